// Helpers of the tests that walk a modal sheet: the user's work inside it as a queue of steps run
// at its waits, a look at each sheet that waits (its layout faults and a snapshot), and the path of
// a snapshot to be looked at.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace talp::test {

// TALP_LOOK_DIR/NAME.png, or the test's temporary folder when TALP_LOOK_DIR is unset.
std::string lookPath(const std::string& name);

// The user's work inside a dialog: one step at each wait of a sheet with nothing queued.  Set
// schritteWarten as the sheet-wait hook (scripted::setSheetWaitHook) and the steps with
// schritteSetzen before the dialog runs; schritteSetzen({}) empties the queue.
void schritteSetzen(std::vector<std::function<void()>> schritte);
void schritteWarten();

// A look at each sheet that waits with nothing queued: its layout faults (no text cut or covered,
// no control over another) are collected under its title, the first gets the snapshot asked for,
// and the sheet is left through its close box or cancel.  Set blattAnsehen as the sheet-wait hook.
void blattAnsehen();
// Empties the collected faults and asks for a snapshot of the next sheet (none for an empty path).
void blattSchauBeginnen(const std::string& pngPath);
const std::vector<std::string>& blattFehler();
// True while the snapshot asked for is not taken (no sheet waited yet).
bool blattBildOffen();

}  // namespace talp::test
