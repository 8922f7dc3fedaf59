// The interactive window: the framebuffer shown in an SDL2 window whose mouse and keys feed the
// same event queue that scripts and tests fill, and the list viewer's page window.
//
// A program asks for the window before it opens the graphic mode (window::request).  Init_Grafik_Mode
// then opens it, unless an event script is given (TALP_SCRIPT): a scripted run stays headless.
// Without a display (or in a build without SDL2) the opening fails with a reason, and the program
// can only run with a script.  Tests never ask for the window, so they always run headless.
#pragma once

#include <string>

namespace window {

// True in a build that has the window (SDL2 found).
bool available();

// The shared library of the window, loaded when the window is first opened (libSDL2-2.0.so.0);
// tests name one that does not exist.  No effect once the library is loaded.
void useLibrary(const std::string& soname);

// The program wants the window when it opens the graphic mode without a script.
void request(bool on);
// True when the window was asked for (the last request was true).
bool requested();

// Opens the window over the framebuffer (NPIXEL_X x NPIXEL_Y, one window pixel per screen pixel).
// False with the reason (UTF-8) when there is no display or the build has no window.
bool open(std::string* why);
void close();
// True while the window is open (never in a build without the window).
bool isOpen();

// Shows the framebuffer now (the window also shows it whenever the program waits for input).
void present();

// Waits for input of the window and queues it as events.  block: until at least one event is
// queued (a tick when the layer timer runs out); otherwise only what is there.  False when the
// window is not open.
bool pump(bool block);

// Shows the pages of a list in a window of its own: Page Up/Down (or Left/Right) turn the pages,
// the arrow keys and the wheel scroll, '+' and '-' zoom, '0' fits the page width, Esc or 'q'
// (or closing the window) ends the view.  False with the reason when it cannot be shown.
bool viewPages(const std::string& listPath, const std::string& title, std::string* why);

// The list viewer's page stands kViewerMargin pixels below the view's top; the page line (its
// number and keys) stands kViewerLineGap pixels above the view's foot.  How far the page of that
// height scrolls down in a view of that height: so far that its foot comes to stand the gap above
// the page line, never under it.
constexpr int kViewerMargin = 10;
constexpr int kViewerLineGap = 6;
int viewerScrollMax(int pageHeight, int viewHeight, int lineHeight);

// The key that opens the menu of the sheet that waits (the menu key of the keyboard, Shift+F10);
// a right click in the window moves the mouse there and gives this key.
constexpr int kMenuKey = 0x15D;

// The mapping of the window's key symbols to the program's key codes (0 for a key the program
// does not know); exposed for tests.
int keyCode(int sdlKeycode);

}  // namespace window
