// The interactive window (SDL2): shows the framebuffer one to one and turns the window's mouse and
// keys into events of the layer's queue; the list viewer's page window.  A build without SDL2
// keeps the same calls, and the window cannot be opened there.
//
// SDL2 is loaded when a window is first opened, not linked: it brings some thirty shared libraries
// (sound, input, display servers) whose loading would slow every start, and a batch run draws
// only into the framebuffer.  Without the library the window cannot be opened, as without a display.
#include "platform/window.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/brovwin.h"
#include "platform/cp850.h"
#include "platform/gsu.h"
#include "platform/laufkonfig.h"
#include "platform/layer.h"
#include "platform/scripted.h"
#include "platform/tasten.h"

#if TALP_HAVE_SDL2
#include <SDL.h>
#include <cairo.h>
#include <dlfcn.h>
#include <unistd.h>

#include "platform/listendruck.h"
#endif

namespace {
struct Wanted {
    bool on = false;
};
Wanted& W() {
    static Wanted w;
    return w;
}
}  // namespace

namespace window {
void request(bool on) { W().on = on; }
bool requested() { return W().on; }

int viewerScrollMax(int pageHeight, int viewHeight, int lineHeight) {
    return std::max(0, kViewerMargin + pageHeight + lineHeight + 2 * kViewerLineGap - viewHeight);
}
}  // namespace window

#if !TALP_HAVE_SDL2

namespace window {
bool available() { return false; }
void useLibrary(const std::string&) {}
bool open(std::string* why) {
    if (why) *why = "dieses Programm wurde ohne Fenster (SDL2) gebaut";
    return false;
}
void close() {}
bool isOpen() { return false; }
void present() {}
bool pump(bool) { return false; }
bool viewPages(const std::string&, const std::string&, std::string* why) {
    if (why) *why = "dieses Programm wurde ohne Fenster (SDL2) gebaut";
    return false;
}
int keyCode(int) { return 0; }
}  // namespace window

namespace layer {
bool windowInput(bool) { return false; }
}  // namespace layer

#else

namespace {

// The functions of SDL2 the window uses, looked up in the library when it is loaded.
#define TALP_SDL_FUNCTIONS(X) \
    X(CreateRenderer)         \
    X(CreateTexture)          \
    X(CreateWindow)           \
    X(Delay)                  \
    X(DestroyRenderer)        \
    X(DestroyTexture)         \
    X(DestroyWindow)          \
    X(FlushEvents)            \
    X(GetError)               \
    X(GetRendererOutputSize)  \
    X(InitSubSystem)          \
    X(PollEvent)              \
    X(QuitSubSystem)          \
    X(RaiseWindow)            \
    X(RenderClear)            \
    X(RenderCopy)             \
    X(RenderPresent)          \
    X(SetRenderDrawColor)     \
    X(SetWindowInputFocus)    \
    X(SetWindowTitle)         \
    X(StartTextInput)         \
    X(StopTextInput)          \
    X(UpdateTexture)          \
    X(WaitEvent)              \
    X(WaitEventTimeout)

struct SdlLibrary {
    void* handle = nullptr;
#define TALP_SDL_MEMBER(name) decltype(&::SDL_##name) name = nullptr;
    TALP_SDL_FUNCTIONS(TALP_SDL_MEMBER)
#undef TALP_SDL_MEMBER
};

std::string& libraryName() {
    static std::string name = "libSDL2-2.0.so.0";
    return name;
}

SdlLibrary& sdlTable() {
    static SdlLibrary lib;
    return lib;
}

// The loaded library's functions (only after loadSdl succeeded).
const SdlLibrary& sdl() { return sdlTable(); }

// Loads SDL2 once; false with the reason when the library or one of its functions is missing.  A
// loaded library stays for the rest of the run.
bool loadSdl(std::string* why) {
    SdlLibrary& lib = sdlTable();
    if (lib.handle) return true;
    void* handle = ::dlopen(libraryName().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* err = ::dlerror();
        if (why)
            *why = "die Bibliothek " + libraryName() + " lässt sich nicht laden: " + (err ? err : "unbekannter Fehler");
        return false;
    }
    SdlLibrary loaded;
    std::string missing;
#define TALP_SDL_LOOKUP(name)                                                               \
    loaded.name = reinterpret_cast<decltype(&::SDL_##name)>(::dlsym(handle, "SDL_" #name)); \
    if (!loaded.name && missing.empty()) missing = "SDL_" #name;
    TALP_SDL_FUNCTIONS(TALP_SDL_LOOKUP)
#undef TALP_SDL_LOOKUP
    if (!missing.empty()) {
        ::dlclose(handle);
        if (why) *why = "der Bibliothek " + libraryName() + " fehlt " + missing;
        return false;
    }
    loaded.handle = handle;
    lib = loaded;
    return true;
}

}  // namespace

namespace window {
void useLibrary(const std::string& soname) {
    if (!sdlTable().handle) libraryName() = soname;
}
}  // namespace window

namespace {

// Ticks are queued after this long without input, so that timers and hover help go on.
constexpr int kIdleTickMs = 100;

struct Win {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    std::vector<std::uint32_t> shown;  // the frame last shown (0xRRGGBB)
    bool forceNext = true;
    std::string title;  // UTF-8 title last set
    int snapshotNumber = 0;
    // What the window gave the program, for a session driven from outside (TALP_SNAPSHOT_DIR):
    // keys (typed characters and keys), presses and releases of the left button, the last mouse
    // position, and the number of waits for input with nothing left to do.
    long keys = 0, buttons = 0, waits = 0;
    int mouseX = -1, mouseY = -1;
    bool closeQueued = false;  // the close event of the window came, its quit not yet
};
Win& V() {
    static Win v;
    return v;
}

void setTitle() {
    Win& v = V();
    std::string t = cp850::toUtf8(GSUGetFrameTitle());
    if (t.empty()) t = "talp";
    if (t != v.title) {
        v.title = t;
        sdl().SetWindowTitle(v.window, t.c_str());
    }
}

// Copies the framebuffer; true when it differs from the frame last shown.  With TALP_SNAPSHOT_DIR
// set, a changed frame is also written there as window.png, taken under the same drawing lock, so
// that it is exactly the frame the window shows.
bool grabFrame() {
    Win& v = V();
    layer::DrawGuard lock(layer::drawLock());
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(v.w) * v.h);
    for (int y = 0; y < v.h; ++y)
        for (int x = 0; x < v.w; ++x) {
            const int p = layer::rawPixel(x, y);
            frame[static_cast<std::size_t>(y) * v.w + x] = p < 0 ? 0u : layer::paletteRGB(p);
        }
    if (!v.forceNext && frame == v.shown) return false;
    v.forceNext = false;
    v.shown.swap(frame);
    if (const talp::LaufKonfiguration& k = talp::laufKonfiguration(); talp::LaufKonfiguration::belegt(k.bilderOrdner)) {
        // Written beside and renamed, so that a reader never finds half a picture.
        const std::string png = *k.bilderOrdner + "/window.png";
        if (scripted::savePng(png + ".neu")) std::rename((png + ".neu").c_str(), png.c_str());
        ++v.snapshotNumber;
    }
    return true;
}

// With TALP_SNAPSHOT_DIR set, each wait for input with nothing left to do writes the file
// "warten" there: "WAITS KEYS BUTTONS MOUSEX MOUSEY FRAMES", one line, renamed into place.  A
// session driven from outside waits for the program to have taken its input and to wait again,
// instead of for a fixed time.
void writeWaitState() {
    const talp::LaufKonfiguration& k = talp::laufKonfiguration();
    if (!talp::LaufKonfiguration::belegt(k.bilderOrdner)) return;
    Win& v = V();
    ++v.waits;
    const std::string path = *k.bilderOrdner + "/warten";
    if (std::FILE* f = std::fopen((path + ".neu").c_str(), "wb")) {
        std::fprintf(f, "%ld %ld %ld %d %d %d\n", v.waits, v.keys, v.buttons, v.mouseX, v.mouseY, v.snapshotNumber);
        const bool ok = std::fclose(f) == 0;
        if (ok) std::rename((path + ".neu").c_str(), path.c_str());
    }
}

void showFrame() {
    Win& v = V();
    setTitle();
    if (!grabFrame()) return;
    sdl().UpdateTexture(v.texture, nullptr, v.shown.data(), v.w * static_cast<int>(sizeof(std::uint32_t)));
    sdl().RenderClear(v.renderer);
    sdl().RenderCopy(v.renderer, v.texture, nullptr, nullptr);
    sdl().RenderPresent(v.renderer);
}

// UTF-8 text of the window's text input, as CP850 (characters the code page lacks are dropped).
std::string cp850Of(const char* utf8) {
    std::string out;
    const auto* s = reinterpret_cast<const unsigned char*>(utf8);
    while (*s) {
        char32_t cp;
        int n;
        if (*s < 0x80) {
            cp = *s;
            n = 1;
        } else if ((*s & 0xE0) == 0xC0) {
            cp = *s & 0x1F;
            n = 2;
        } else if ((*s & 0xF0) == 0xE0) {
            cp = *s & 0x0F;
            n = 3;
        } else {
            cp = *s & 0x07;
            n = 4;
        }
        int k = 1;
        for (; k < n && (s[k] & 0xC0) == 0x80; ++k) cp = (cp << 6) | (s[k] & 0x3F);
        if (k == n) {
            const int b = cp850::fromUnicode(cp);
            if (b >= 0x20) out.push_back(static_cast<char>(b));
        }
        s += k;
    }
    return out;
}

// One event of the window as events of the queue; true when something was queued.
bool queueEvent(const SDL_Event& ev) {
    Win& v = V();
    if (ev.type == SDL_MOUSEBUTTONDOWN || ev.type == SDL_KEYDOWN) v.closeQueued = false;  // no quit came
    switch (ev.type) {
    case SDL_QUIT:
        // The window manager's close button gives the close event of the window and then, as it
        // was the last window, a quit: one close request, or the question it asks would be
        // answered by the second before the user saw it.
        if (v.closeQueued) {
            v.closeQueued = false;
            return false;
        }
        scripted::pushClose();
        return true;
    case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_CLOSE) {
            v.closeQueued = true;
            scripted::pushClose();
            return true;
        }
        if (ev.window.event == SDL_WINDOWEVENT_EXPOSED) v.forceNext = true;
        return false;
    case SDL_MOUSEWHEEL:
        if (ev.wheel.y == 0) return false;
        scripted::pushWheel(ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -ev.wheel.y : ev.wheel.y);
        return true;
    case SDL_MOUSEMOTION:
        scripted::pushMove(ev.motion.x, ev.motion.y);
        v.mouseX = ev.motion.x;
        v.mouseY = ev.motion.y;
        return true;
    case SDL_MOUSEBUTTONDOWN:
        v.mouseX = ev.button.x;
        v.mouseY = ev.button.y;
        if (ev.button.button == SDL_BUTTON_RIGHT) {
            scripted::pushMove(ev.button.x, ev.button.y);
            scripted::pushKey(window::kMenuKey);
            return true;
        }
        if (ev.button.button != SDL_BUTTON_LEFT) return false;
        scripted::pushPress(ev.button.x, ev.button.y);
        ++v.buttons;
        return true;
    case SDL_MOUSEBUTTONUP:
        if (ev.button.button != SDL_BUTTON_LEFT) return false;
        scripted::pushRelease(ev.button.x, ev.button.y);
        ++v.buttons;
        return true;
    case SDL_TEXTINPUT: {
        // Each typed character is a key of its own, so that the field being edited shows it at once.
        const std::string typed = cp850Of(ev.text.text);
        for (const char c : typed) scripted::pushKey(static_cast<unsigned char>(c));
        v.keys += static_cast<long>(typed.size());
        return !typed.empty();
    }
    case SDL_KEYDOWN: {
        const SDL_Keycode sym = ev.key.keysym.sym;
        const bool shift = (ev.key.keysym.mod & KMOD_SHIFT) != 0;
        const int code = sym == SDLK_F10 && shift   ? window::kMenuKey
                         : sym == SDLK_TAB && shift ? KEY_BACKTAB
                                                    : window::keyCode(sym);
        if (code == 0) return false;
        // Printable keys arrive as text input.
        if (code >= 0x20 && code < 0x100) return false;
        scripted::pushKey(code);
        ++v.keys;
        return true;
    }
    default:
        return false;
    }
}

// ----- the list viewer's page window

struct Page {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
};

// The page line of the viewer ("Seite 2 von 5  ..."), drawn by cairo into a texture.
SDL_Texture* pageLine(SDL_Renderer* r, const std::string& utf8, int* w, int* h) {
    *h = 24;  // as kLineHeight of the view
    double textW = 400;
    {  // measured first, so that the line holds the whole text
        cairo_surface_t* m = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
        cairo_t* mc = cairo_create(m);
        cairo_select_font_face(mc, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(mc, 13.0);
        cairo_text_extents_t e;
        cairo_text_extents(mc, utf8.c_str(), &e);
        textW = e.x_advance;
        cairo_destroy(mc);
        cairo_surface_destroy(m);
    }
    *w = static_cast<int>(textW) + 18;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, *w, *h);
    cairo_t* c = cairo_create(s);
    cairo_set_source_rgb(c, 1.0, 1.0, 224.0 / 255.0);
    cairo_paint(c);
    cairo_set_source_rgb(c, 0.25, 0.25, 0.25);
    cairo_rectangle(c, 0.5, 0.5, *w - 1, *h - 1);
    cairo_set_line_width(c, 1.0);
    cairo_stroke(c);
    cairo_select_font_face(c, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(c, 13.0);
    cairo_set_source_rgb(c, 0, 0, 0);
    cairo_move_to(c, 8, 17);
    cairo_show_text(c, utf8.c_str());
    cairo_destroy(c);
    cairo_surface_flush(s);
    SDL_Texture* t = sdl().CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, *w, *h);
    if (t) sdl().UpdateTexture(t, nullptr, cairo_image_surface_get_data(s), cairo_image_surface_get_stride(s));
    cairo_surface_destroy(s);
    return t;
}

SDL_Texture* loadPage(SDL_Renderer* r, const std::string& png, int* w, int* h) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    cairo_surface_flush(s);
    *w = cairo_image_surface_get_width(s);
    *h = cairo_image_surface_get_height(s);
    SDL_Texture* t = sdl().CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, *w, *h);
    if (t) sdl().UpdateTexture(t, nullptr, cairo_image_surface_get_data(s), cairo_image_surface_get_stride(s));
    cairo_surface_destroy(s);
    return t;
}

}  // namespace

namespace window {

bool available() { return true; }

int keyCode(int sym) {
    switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return KEY_ENTER;
    case SDLK_ESCAPE:
        return KEY_ESC;
    case SDLK_UP:
        return KEY_UP;
    case SDLK_DOWN:
        return KEY_DOWN;
    case SDLK_LEFT:
        return KEY_LEFT;
    case SDLK_RIGHT:
        return KEY_RIGHT;
    case SDLK_DELETE:
        return KEY_DELETE;
    case SDLK_TAB:
        return 9;
    case SDLK_BACKSPACE:
        return 8;
    case SDLK_HOME:
        return 0x147;
    case SDLK_END:
        return 0x14F;
    case SDLK_PAGEUP:
        return 0x149;
    case SDLK_PAGEDOWN:
        return 0x151;
    case SDLK_INSERT:
        return 0x152;
    case SDLK_APPLICATION:
        return kMenuKey;
    default:
        break;
    }
    if (sym >= SDLK_F1 && sym <= SDLK_F10) return 0x13B + (sym - SDLK_F1);
    if (sym >= 0x20 && sym < 0x7F) return sym;
    return 0;
}

bool open(std::string* why) {
    Win& v = V();
    if (v.window) return true;
    const talp::LaufKonfiguration& k = talp::laufKonfiguration();
    if (!talp::LaufKonfiguration::belegt(k.display) && !talp::LaufKonfiguration::belegt(k.wayland)) {
        if (why) *why = "kein Bildschirm (DISPLAY ist nicht gesetzt)";
        return false;
    }
    if (std::string reason; !loadSdl(&reason)) {
        if (why) *why = "kein Bildschirm (" + reason + ")";
        return false;
    }
    if (sdl().InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (why) *why = std::string("kein Bildschirm (") + sdl().GetError() + ")";
        return false;
    }
    v.w = NPIXEL_X;
    v.h = NPIXEL_Y;
    v.window = sdl().CreateWindow("talp", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, v.w, v.h, 0);
    if (v.window) v.renderer = sdl().CreateRenderer(v.window, -1, SDL_RENDERER_SOFTWARE);
    if (v.renderer)
        v.texture = sdl().CreateTexture(v.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, v.w, v.h);
    if (!v.texture) {
        if (why) *why = std::string("das Fenster kann nicht geöffnet werden (") + sdl().GetError() + ")";
        close();
        return false;
    }
    sdl().StartTextInput();
    v.forceNext = true;
    showFrame();
    return true;
}

void close() {
    Win& v = V();
    if (v.texture) sdl().DestroyTexture(v.texture);
    if (v.renderer) sdl().DestroyRenderer(v.renderer);
    if (v.window) {
        sdl().DestroyWindow(v.window);
        sdl().QuitSubSystem(SDL_INIT_VIDEO);
    }
    v = Win{};
}

bool isOpen() { return V().window != nullptr; }

void present() {
    if (isOpen()) showFrame();
}

bool pump(bool block) {
    if (!isOpen()) return false;
    bool queued = false;
    for (;;) {
        showFrame();
        SDL_Event ev;
        while (sdl().PollEvent(&ev)) queued = queueEvent(ev) || queued;
        if (queued || !block) break;
        writeWaitState();
        if (sdl().WaitEventTimeout(&ev, kIdleTickMs)) {
            queued = queueEvent(ev);
            continue;
        }
        scripted::pushTick(1);
        queued = true;
        break;
    }
    if (!queued && !block) sdl().Delay(5);  // a poll in a loop does not spin
    return true;
}

bool viewPages(const std::string& listPath, const std::string& title, std::string* why) {
    namespace fs = std::filesystem;
    const bool ownVideo = !isOpen();
    if (std::string reason; !loadSdl(&reason)) {
        if (why) *why = "kein Bildschirm (" + reason + ")";
        return false;
    }
    if (ownVideo && sdl().InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (why) *why = std::string("kein Bildschirm (") + sdl().GetError() + ")";
        return false;
    }
    std::error_code ec;
    const fs::path dir = fs::temp_directory_path(ec) / ("talp-view-" + std::to_string(::getpid()));
    fs::create_directories(dir, ec);
    auto cleanup = [&] {
        fs::remove_all(dir, ec);
        if (ownVideo) sdl().QuitSubSystem(SDL_INIT_VIDEO);
    };
    if (!layer::listenDruck().png) {
        if (why) *why = "kein Listensatz eingerichtet";
        cleanup();
        return false;
    }
    const layer::ListenAusgabe r = layer::listenDruck().png(listPath, (dir / "seite").string(), 100.0);
    if (!r.ok || r.files.empty()) {
        if (why) *why = r.error.empty() ? "die Liste hat keine Seite" : r.error;
        cleanup();
        return false;
    }
    const int ww = std::max(NPIXEL_X, 640), wh = std::max(NPIXEL_Y, 480);
    SDL_Window* w =
        sdl().CreateWindow("Liste", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww, wh, SDL_WINDOW_RESIZABLE);
    SDL_Renderer* rd = w ? sdl().CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!rd) {
        if (why) *why = std::string("das Listenfenster kann nicht geöffnet werden (") + sdl().GetError() + ")";
        if (w) sdl().DestroyWindow(w);
        cleanup();
        return false;
    }
    std::vector<Page> pages;
    for (const std::string& f : r.files) {
        Page p;
        p.texture = loadPage(rd, f, &p.w, &p.h);
        if (p.texture) pages.push_back(p);
    }
    int page = 0;
    double zoom = 0.0;  // 0: the page's width fits the window
    int scrollY = 0, scrollX = 0;
    bool running = !pages.empty();
    auto draw = [&] {
        int cw = 0, ch = 0;
        sdl().GetRendererOutputSize(rd, &cw, &ch);
        const Page& p = pages[static_cast<std::size_t>(page)];
        const double z = zoom > 0 ? zoom : std::max(0.1, (cw - 20.0) / p.w);
        const int dw = static_cast<int>(p.w * z), dh = static_cast<int>(p.h * z);
        // The page line stands at the view's foot: the page scrolls until its foot is above it.
        constexpr int kLineHeight = 24;
        scrollY = std::clamp(scrollY, 0, viewerScrollMax(dh, ch, kLineHeight));
        scrollX = std::clamp(scrollX, 0, std::max(0, dw + 20 - cw));
        sdl().SetRenderDrawColor(rd, 128, 128, 128, 255);
        sdl().RenderClear(rd);
        const SDL_Rect dst{std::max(10, (cw - dw) / 2) - scrollX, kViewerMargin - scrollY, dw, dh};
        sdl().RenderCopy(rd, p.texture, nullptr, &dst);
        // The page number stands in the view itself, at its bottom, as well as in the title.
        char line[96];
        std::snprintf(line, sizeof line, "Seite %d von %zu   (%d %%)   Bild auf/ab: blättern, Esc: schließen", page + 1,
                      pages.size(), static_cast<int>(z * 100 + 0.5));
        int lw = 0, lh = 0;
        if (SDL_Texture* lt = pageLine(rd, cp850::toUtf8(line), &lw, &lh)) {
            const SDL_Rect at{(cw - lw) / 2, ch - lh - kViewerLineGap, lw, lh};
            sdl().RenderCopy(rd, lt, nullptr, &at);
            sdl().DestroyTexture(lt);
        }
        sdl().RenderPresent(rd);
        char t[64];
        std::snprintf(t, sizeof t, " - Seite %d/%zu (%d %%)", page + 1, pages.size(), static_cast<int>(z * 100 + 0.5));
        sdl().SetWindowTitle(w, (title + t).c_str());
    };
    auto zoomBy = [&](double f) {
        int cw = 0, ch = 0;
        sdl().GetRendererOutputSize(rd, &cw, &ch);
        const Page& p = pages[static_cast<std::size_t>(page)];
        const double z = zoom > 0 ? zoom : (cw - 20.0) / p.w;
        zoom = std::clamp(z * f, 0.2, 4.0);
    };
    while (running) {
        draw();
        SDL_Event ev;
        if (!sdl().WaitEvent(&ev)) break;
        const int last = static_cast<int>(pages.size()) - 1;
        switch (ev.type) {
        case SDL_QUIT:
            running = false;
            break;
        case SDL_WINDOWEVENT:
            if (ev.window.event == SDL_WINDOWEVENT_CLOSE) running = false;
            break;
        case SDL_MOUSEWHEEL:
            scrollY -= ev.wheel.y * 60;
            break;
        case SDL_KEYDOWN:
            ++V().keys;  // the viewer's keys count with the program's
            switch (ev.key.keysym.sym) {
            case SDLK_ESCAPE:
            case SDLK_q:
                running = false;
                break;
            case SDLK_PAGEDOWN:
            case SDLK_RIGHT:
            case SDLK_SPACE:
                if (page < last) {
                    ++page;
                    scrollY = 0;
                }
                break;
            case SDLK_PAGEUP:
            case SDLK_LEFT:
                if (page > 0) {
                    --page;
                    scrollY = 0;
                }
                break;
            case SDLK_HOME:
                page = 0;
                scrollY = 0;
                break;
            case SDLK_END:
                page = last;
                scrollY = 0;
                break;
            case SDLK_DOWN:
                scrollY += 60;
                break;
            case SDLK_UP:
                scrollY -= 60;
                break;
            case SDLK_PLUS:
            case SDLK_KP_PLUS:
            case SDLK_EQUALS:
                zoomBy(1.25);
                break;
            case SDLK_MINUS:
            case SDLK_KP_MINUS:
                zoomBy(0.8);
                break;
            case SDLK_0:
                zoom = 0.0;
                scrollX = 0;
                break;
            default:
                break;
            }
            break;
        default:
            break;
        }
    }
    for (Page& p : pages) sdl().DestroyTexture(p.texture);
    sdl().DestroyRenderer(rd);
    sdl().DestroyWindow(w);
    cleanup();
    if (isOpen()) {
        Win& v = V();
        v.forceNext = true;
        sdl().FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // what the view used stays with the view
        // The keyboard comes back to the program's window: it is raised and takes the input focus,
        // and its text input starts anew (the view's window had both).
        sdl().RaiseWindow(v.window);
        sdl().SetWindowInputFocus(v.window);
        sdl().StopTextInput();
        sdl().StartTextInput();
        showFrame();
    }
    return true;
}

}  // namespace window

namespace layer {
bool windowInput(bool block) { return window::pump(block); }
}  // namespace layer

#endif
