// Test support of the walks through the input sheets: the setting every walk starts in and the
// walk itself.  The run's working folder is a copy of the program folder with its pictures; the
// component POS1 lies in the test's temporary folder beside the check definition; the program's
// start-up wiring is in place and the example component's data are set.  Whenever a sheet waits
// with no event queued, its layout is checked and the walk's next step queues its events; after
// the last step each sheet is left through its close box (or Esc).
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace rundgang {

class Umgebung {
public:
    // Sets up the walk in dir on the example of that folder below examples/; with profile the
    // standard steel sections are copied into the data folder dataDir (as the DATA folder holds
    // them), for the column base's sheets.
    void einrichten(const talp::test::TempDir& dir, const std::string& beispiel, const std::string& dataDir = {},
                    bool profile = false);
    // The walk's look at each sheet that waits.
    static void beobachten(void (*warten)());
    // Switches the look off and goes back to the folder the test ran in.
    void aufraeumen();

private:
    std::filesystem::path vorher_;
    bool profile_ = false;
    bool eingerichtet_ = false;
};

// One step of a walk: it looks at the waiting sheet and queues the events that go on from it.
using Schritt = std::function<void(const scripted::SheetLayout&)>;

// Faults a walk looks for on each sheet beyond the common layout check.
using Zusatzpruefung = std::vector<std::string> (*)(const scripted::SheetLayout&);

// The state of the running walk.
struct Rundgang {
    std::deque<Schritt> schritte;
    std::vector<std::string> titel;  // the sheets waited in, in order
    std::set<std::string> fehler;    // "title: fault"
    int auswege = 0;
    Zusatzpruefung zusatz = nullptr;
};
Rundgang& R();

// The sheet wait hook of the walk: checks the waiting sheet's layout and takes the next step.
// With TALP_TEST_LAYOUT_DUMP set the sheet's controls are written to stderr.
void warten();

std::string utf8(const std::string& cp850Text);

// How a click finds its caption.
enum class Treffer {
    genau,    // the control or text of exactly that caption
    anfang,   // the first control or text whose caption begins with that text
    mitMaus,  // as genau; the mouse comes to the control first, as a hand brings it (an area
              // that follows the mouse takes the press in its own loop)
};

// The middle of the control (else the text) of that caption on the sheet (CP850 text).
bool finde(const scripted::SheetLayout& l, const std::string& text, int* x, int* y, Treffer t = Treffer::genau);

// A click on the control or text of that caption.
Schritt klick(const std::string& text, Treffer t = Treffer::genau);
// A click on the n-th tab of the sheet (from 0, in the order the sheet shows them).
Schritt reiter(int n);
// The sheet returns this code as if one of its buttons had been clicked.
Schritt code(int c);
// Leaves the sheet through its close box (or Esc).
Schritt zurueck();

// A walk's case: the sheet it opens on an example, its steps and the sheets it must show.
struct Fall {
    const char* name;
    const char* beispiel;  // folder of the example component below examples/
    std::function<void()> oeffnen;
    std::vector<Schritt> schritte;
    std::vector<std::string> blaetter;  // titles of sheets the walk must have shown
    std::function<void()> vorher = {};  // settings made before the sheet opens
};

std::ostream& operator<<(std::ostream& o, const Fall& f);

// The fixture of a walk: the setting set up for the case's example, the walk's look switched on.
class Gang : public talp::test::ScriptedPlatform, public ::testing::WithParamInterface<Fall> {
protected:
    // With profile the standard steel sections are in the data folder; zusatz is the walk's own
    // look at each sheet.
    explicit Gang(bool profile = false, Zusatzpruefung zusatz = nullptr) : profile_(profile), zusatz_(zusatz) {}
    void SetUp() override;
    void TearDown() override;
    // Takes the case's steps on its sheet, checks that every step was taken and every sheet named
    // was shown, and reports each fault found on the way that hingenommen does not accept.
    void gehen(const std::function<bool(const std::string& fehler)>& hingenommen = {});

    talp::test::TempDir dir;
    Umgebung umgebung;

private:
    bool profile_;
    Zusatzpruefung zusatz_;
};

}  // namespace rundgang
