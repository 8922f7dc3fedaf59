// The setting every sheet walk starts in: the program folder and the component in the test's
// temporary folder, the start-up wiring, an example's data, and the sheet wait hook; and the walk
// through the sheets with its steps.
#include "foundation/blaetter/rundgangumgebung_test.h"

#include <cstdlib>
#include <iostream>

#include "base/ibauteil.h"
#include "foundation/modell/beispiele.h"
#include "platform/cp850.h"
#include "platform/gsu.h"
#include "platform/scripted.h"
#include "steel/profil.h"

// Runs a scripted walk through dialog sheets. The fixture sets up a temporary working copy, then
// clears the shared walk state and installs the wait hook. Opening the first sheet hands control
// to that hook, which at each idle wait records the title and layout findings and runs the next
// queued step, or leaves the sheet once no steps remain. Steps only queue input events, so their
// effect shows at a later wait. The expectations on steps, titles and findings are checked after
// the opening call returns.
void TalpStartEinrichten();

namespace rundgang {

namespace fs = std::filesystem;

void Umgebung::einrichten(const talp::test::TempDir& dir, const std::string& beispiel, const std::string& dataDir,
                          bool profile) {
    // The target folder must be fresh: these copies throw if a file is already there. They also
    // come before the change of working directory.
    fs::copy(talp::test::sourceDir() / "foundation/exec/7Q-TALP", dir.file("7Q-TALP"), fs::copy_options::recursive);
    fs::copy_file(talp::test::sourceDir() / "data" / "NACH0057.DEF", dir.file("NACH0057.DEF"));
    profile_ = profile;
    if (profile_) {
        fs::copy_file(talp::test::sourceDir() / "data" / "PROFIL", fs::path(dataDir) / "PROFIL");
        Reset_PROFIL_Cache();
    }
    // The old directory is stored before the flag is set, so a copy that throws earlier leaves
    // nothing for aufraeumen to restore.
    vorher_ = fs::current_path();
    eingerichtet_ = true;
    fs::current_path(dir.file("7Q-TALP"));
    Set_CurOb_Privat_Datapath(dir.str().c_str());
    SetComponentPath(dir.file("POS1").c_str());
    Set_CurOb_Basicname("POS1");
    TalpStartEinrichten();
    // Runs after the start-up call, so the example's data is set last; a name matching no example
    // leaves the start-up state without any message.
    for (const BEISPIEL& b : Beispiele())
        if (beispiel == b.ordner) b.setzen();
}

void Umgebung::beobachten(void (*warten)()) { scripted::setSheetWaitHook(warten); }

void Umgebung::aufraeumen() {
    scripted::setSheetWaitHook(nullptr);
    // Drops what was read from this test's PROFIL copy, so that a later test does not work with
    // it.
    if (profile_) Reset_PROFIL_Cache();
    if (eingerichtet_) fs::current_path(vorher_);
    eingerichtet_ = false;
}

namespace {

// Leaves the sheet through its close box (or Esc where it has none).
void schliessen(const scripted::SheetLayout& l) {
    if (l.breakCode)
        scripted::pushSheetResult(l.breakCode);
    else
        scripted::pushKey(27);
}

}  // namespace

// The wait hook is a plain function pointer and can carry no context, so hook, steps and fixture
// share this one object.
Rundgang& R() {
    static Rundgang r;
    return r;
}

std::string utf8(const std::string& cp850Text) { return cp850::toUtf8(cp850Text); }

void warten() {
    if (scripted::pending() > 0) return;
    const scripted::SheetLayout l = scripted::sheetLayout();
    if (std::getenv("TALP_TEST_LAYOUT_DUMP")) {
        std::cerr << "== " << utf8(l.title) << "\n";
        for (const scripted::LaidOut& c : l.controls)
            std::cerr << "  " << c.kind << " [" << utf8(c.text) << "] " << c.x1 << "," << c.y1 << "-" << c.x2 << ","
                      << c.y2 << "\n";
    }
    // Only a change of title is recorded: waits on A, A, B, A give A, B, A.
    if (R().titel.empty() || R().titel.back() != l.title) R().titel.push_back(l.title);
    for (const std::string& f : scripted::layoutFaults(l)) R().fehler.insert(l.title + ": " + f);
    if (R().zusatz)
        for (const std::string& f : R().zusatz(l)) R().fehler.insert(l.title + ": " + f);
    if (!R().schritte.empty()) {
        // Moved out and removed before it runs, so the step stays alive whatever happens to the
        // queue.
        Schritt s = std::move(R().schritte.front());
        R().schritte.pop_front();
        s(l);
        return;
    }
    // Counts over the whole walk, not per sheet: the 101st wait without a step fails the test and
    // closes instead of looping forever.
    if (++R().auswege > 100) {
        ADD_FAILURE() << "the sheet \"" << utf8(l.title) << "\" cannot be left";
        scripted::pushClose();
        return;
    }
    schliessen(l);
}

// Controls are searched before texts and the first match wins; x and y stay untouched without one.
// Only Treffer::anfang compares a prefix, the other modes need the whole text.
bool finde(const scripted::SheetLayout& l, const std::string& text, int* x, int* y, Treffer t) {
    auto passt = [&](const scripted::LaidOut& c) {
        return t == Treffer::anfang ? c.text.compare(0, text.size(), text) == 0 : c.text == text;
    };
    for (const auto* liste : {&l.controls, &l.texts})
        for (const scripted::LaidOut& c : *liste)
            if (passt(c)) {
                *x = (c.x1 + c.x2) / 2;
                *y = (c.y1 + c.y2) / 2;
                return true;
            }
    return false;
}

Schritt klick(const std::string& text, Treffer t) {
    // Captures by value, because the step runs long after klick has returned.
    return [text, t](const scripted::SheetLayout& l) {
        int x = 0, y = 0;
        if (!finde(l, text, &x, &y, t)) {
            ADD_FAILURE() << "no \"" << utf8(text) << "\" on the sheet \"" << utf8(l.title) << "\"";
            if (l.breakCode) scripted::pushSheetResult(l.breakCode);
            return;
        }
        if (t == Treffer::mitMaus) scripted::pushMove(x, y);
        scripted::pushClick(x, y);
    };
}

Schritt reiter(int n) {
    return [n](const scripted::SheetLayout& l) {
        int i = 0;
        // Counts from 0 and advances on tabs only: for tab, field, tab, n = 1 picks the third
        // control.
        for (const scripted::LaidOut& c : l.controls)
            if (c.kind == "tab" && i++ == n) {
                scripted::pushClick((c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2);
                return;
            }
        ADD_FAILURE() << "no tab " << n << " on the sheet \"" << utf8(l.title) << "\"";
        if (l.breakCode) scripted::pushSheetResult(l.breakCode);
    };
}

Schritt code(int c) {
    return [c](const scripted::SheetLayout&) { scripted::pushSheetResult(c); };
}

Schritt zurueck() { return schliessen; }

std::ostream& operator<<(std::ostream& o, const Fall& f) { return o << f.name; }

void Gang::SetUp() {
    ScriptedPlatform::SetUp();
    umgebung.einrichten(dir, GetParam().beispiel, profile_ ? dataDir() : std::string(), profile_);
    // Runs after the example is loaded, so it can change that data, but before R() is reset, so
    // anything it put there would be lost.
    if (GetParam().vorher) GetParam().vorher();
    R() = Rundgang{};
    R().zusatz = zusatz_;
    Umgebung::beobachten(warten);
}

void Gang::TearDown() {
    umgebung.aufraeumen();
    ScriptedPlatform::TearDown();
}

void Gang::gehen(const std::function<bool(const std::string& fehler)>& hingenommen) {
    const Fall& f = GetParam();
    // Copied, since the hook consumes its queue while the test parameter is const.
    for (const Schritt& s : f.schritte) R().schritte.push_back(s);
    f.oeffnen();
    EXPECT_TRUE(R().schritte.empty()) << R().schritte.size() << " steps were not taken";
    std::string gesehen;
    for (const std::string& t : R().titel) gesehen += " [" + utf8(t) + "]";
    for (const std::string& b : f.blaetter) {
        bool da = false;
        for (const std::string& t : R().titel) da = da || t == b;
        EXPECT_TRUE(da) << "\"" << utf8(b) << "\" was not shown; shown:" << gesehen;
    }
    // Without a filter each finding fails the test; with one, only those it does not accept.
    for (const std::string& fehler : R().fehler)
        if (!hingenommen || !hingenommen(fehler)) ADD_FAILURE() << utf8(fehler);
}

}  // namespace rundgang
