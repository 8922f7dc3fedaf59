// The sheet loop cut into steps against the body before the cut: the same event scripts run
// through both, and every callback with its arguments, the layout and the pixels at every wait,
// the result and what the sheet leaves behind (pages, descriptor, sheet place) stay the same.
#include "dialog/ivatools.h"

#include <cstdint>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/isva.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"

// Takes the same parameters as VA_EditPropertySheetRegister, so that editieren can hand identical
// arguments to either body; the two signatures have to change together.
int VA_EditPropertySheetRegister_vorher(int height, int width, const char* title, int count, VA_RegisterPage* pages,
                                        void (*infoText)(char* buffer200), const char* helpKey);
int VA_EditPropertySheetRegister2_vorher(VA_SheetDescriptor* descriptor, int count, VA_RegisterPage* pages);

namespace {

// What one run records, and how the callbacks behave in it.
struct Lauf {
    // Chooses the body in editieren and editieren2. Nested sheets opened by event 900 go through
    // editieren2 too, so one run never mixes the two bodies.
    bool alt = false;
    std::ostringstream log;
    // Counts over the whole run, across several sheets and nested ones. The number is written into
    // the page text and the info text, so one fill too many or too few also changes the texts that
    // follow.
    int fills = 0;
    int pruefFehler = 0;        // checks that fail before they pass
    int confirmVetos = 0;       // vetoes left
    int cancelVetos = 0;
    int wechselVetos = 0;
    // The default -1 never matches, because fill raises the count before it compares and so starts
    // at 1.
    int zustandNachFills = -1;  // after this many fills page 1 becomes enabled (state change in a fill)
    int tiefe = 0;              // nested sheets opened by event 900
    bool kippen = false;        // every fill flips the state of page 1
    // Set by event 782. The case that sends this event has to delete the area itself.
    int eigeneFlaeche = -1;
    // Points to the page array on the stack of the running case. It is null until standard or
    // zweite sets it, and a nested sheet leaves it on the outer sheet's pages.
    VA_RegisterPage* seiten = nullptr;
};
// The callbacks are plain function pointers without a context argument and reach their run through
// this pointer. It is valid only between its setting and clearing in laufe; a callback outside
// that span would dereference null.
Lauf* lauf = nullptr;

int editieren(int height, int width, const char* title, int count, VA_RegisterPage* pages, void (*info)(char*),
              const char* help) {
    return lauf->alt ? VA_EditPropertySheetRegister_vorher(height, width, title, count, pages, info, help)
                     : VA_EditPropertySheetRegister(height, width, title, count, pages, info, help);
}
int editieren2(VA_SheetDescriptor* d, int count, VA_RegisterPage* pages) {
    return lauf->alt ? VA_EditPropertySheetRegister2_vorher(d, count, pages)
                     : VA_EditPropertySheetRegister2(d, count, pages);
}

void fill(int area, int table) {
    ++lauf->fills;
    lauf->log << "fill " << area << ' ' << table << " sel " << VA_GetSelectedPage() << '\n';
    int ja = 1;
    VA_Text(5, 15, ("Inhalt " + std::to_string(lauf->fills)).c_str(), &ja);
    // Both switches write to page 1, so a case that uses zustandNachFills or kippen needs at least
    // two pages. The pointer is null in a case that calls the editing functions without standard
    // or zweite.
    if (lauf->seiten && lauf->fills == lauf->zustandNachFills) lauf->seiten[1].state = 1;
    if (lauf->seiten && lauf->kippen) lauf->seiten[1].state = !lauf->seiten[1].state;
}
void init(int table) { lauf->log << "init " << table << '\n'; }
int check(int table) {
    lauf->log << "check " << table << '\n';
    // The counter is compared before it is lowered: with pruefFehler = 1 the first call sees 1 and
    // fails, the next sees 0 and passes, and later ones see negative values and pass as well. The
    // veto counters below work the same way.
    return lauf->pruefFehler-- > 0 ? 1 : 0;
}
// The limit of 200 is the size of the buffer that the sheet functions name in their infoText
// parameter.
void info(char* b) { std::snprintf(b, 200, "Info %d", lauf->fills); }
void extra(int x0, int y0, int x1, int y1) {
    lauf->log << "extra " << x0 << ' ' << y0 << ' ' << x1 << ' ' << y1 << '\n';
}
int confirmVeto() {
    lauf->log << "confirmVeto\n";
    return lauf->confirmVetos-- > 0;
}
int cancelVeto() {
    lauf->log << "cancelVeto\n";
    return lauf->cancelVetos-- > 0;
}
int pageChange(int a, int b) {
    lauf->log << "pageChange " << a << ' ' << b << '\n';
    return lauf->wechselVetos-- > 0;
}
void pageCallback(int p) { lauf->log << "pageCallback " << p << '\n'; }
void end() { lauf->log << "end\n"; }

// Every nested sheet needs pages and a descriptor of its own while the outer ones are still open.
// The index is tiefe after its increment, so it starts at 1 and entry 0 stays unused; a script may
// send event 900 at most kVaMaxLevels times.
VA_RegisterPage verschachtelt[kVaMaxLevels + 1][1];
VA_SheetDescriptor innen[kVaMaxLevels + 1];

int event(int code) {
    // Logged before the switch, so codes that are not handled here are compared as well.
    lauf->log << "event " << code << '\n';
    switch (code) {
    case 555:
        return 1;  // handled
    case 777:
        VA_RequestCancel();
        return 1;
    case 778:
        VA_RequestConfirm();
        return 1;
    case 779:
        // Names pages 0 and 2 directly, so the sheet that receives this event needs three pages.
        VA_SelectPage(0);
        VA_SetPageActive(2, 1);
        VA_SetPageTableFlag(0, 0);
        return 1;
    case 780:
        // The page shown is disabled and a disabled page chosen: the selection goes to the first
        // enabled page.
        VA_SetPageActive(VA_GetSelectedPage(), 0);
        VA_SelectPage(2);
        return 1;
    case 781:
        VA_SetPageTableFlag(VA_GetSelectedPage(), 0);
        return 1;
    case 782:
        // An area of its own becomes current just before the sheet closes: it stays current.
        lauf->eigeneFlaeche = SVA_Create(0, 0, 50, 50, 0, 0);
        VA_SetArea(lauf->eigeneFlaeche);
        VA_RequestConfirm();
        return 1;
    case 783:
        // The shown page loses its fill: it is not filled again.
        lauf->seiten[VA_GetSelectedPage()].fill = nullptr;
        return 1;
    case 900: {
        // A sheet inside this one; at a full stack it is refused.
        const int t = ++lauf->tiefe;
        // The arrays are static and outlive a run. Pages and descriptor are set up afresh here,
        // otherwise the second body would start from what the first one left in them.
        VA_InitRegisterPages(1, verschachtelt[t]);
        verschachtelt[t][0].fill = fill;
        innen[t] = VA_SheetDescriptor{};
        innen[t].title = "Innen " + std::to_string(t);
        // The nested sheet has the same event function, so the next 900 in the queue opens a sheet
        // one level deeper, from within this call.
        innen[t].event = event;
        const int r = editieren2(&innen[t], 1, verschachtelt[t]);
        // Written only after the nested sheet has returned, so these lines appear from the
        // innermost sheet outwards, each with the level that is left at that moment.
        lauf->log << "innen " << t << " -> " << r << " level " << VA_SheetLevel() << '\n';
        return 1;
    }
    default:
        return 0;
    }
}

// The layout and (every second) pixel of the screen at each wait.
void warten() {
    const scripted::SheetLayout l = scripted::sheetLayout();
    std::ostringstream& o = lauf->log;
    o << "wait [" << l.title << "] " << l.x1 << ' ' << l.y1 << ' ' << l.x2 << ' ' << l.y2 << " break " << l.breakCode
      << '\n';
    for (const auto& c : l.controls)
        o << " c " << c.kind << ' ' << c.x1 << ' ' << c.y1 << ' ' << c.x2 << ' ' << c.y2 << " [" << c.text << "]\n";
    for (const auto& t : l.texts)
        o << " t " << t.x1 << ' ' << t.y1 << ' ' << t.x2 << ' ' << t.y2 << ' ' << t.font << " [" << t.text << "]\n";
    // Condenses the screen into one number for the log. Each pixel is xored in and the result
    // multiplied, so the order of the pixels counts and not just their values. The step of 2 in
    // both directions reads one pixel in four; the product wraps, which is well defined for
    // unsigned values.
    std::uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < NPIXEL_Y; y += 2)
        for (int x = 0; x < NPIXEL_X; x += 2) h = (h ^ static_cast<std::uint64_t>(scripted::pixel(x, y))) * 1099511628211ull;
    o << " pixel " << h << '\n';
}

// Puts into text the page fields that are compared after a sheet has closed: the enabled state and
// the scroll position.
std::string seitenText(const VA_RegisterPage* p, int n) {
    std::ostringstream o;
    for (int i = 0; i < n; ++i) o << p[i].state << ' ' << p[i].scrollX << ' ' << p[i].scrollY << ';';
    return o.str();
}

struct Fall {
    const char* name;
    // Called anew for each of the two runs, after the reset, so both find the same queue.
    std::function<void()> ereignisse;      // queued before the run
    // Builds its pages and descriptors inside the call, so the second run does not inherit the
    // changes of the first. It may queue further events between two sheets.
    std::function<void(Lauf&)> ablauf;     // the runs, with their pages and descriptors
};

class VaVergleich : public talp::test::ScriptedPlatform {
protected:
    std::string laufe(const Fall& f, bool alt) {
        // Both resets come first, because the sheet module keeps state between sheets, such as the
        // page chosen last; without them the second run would start differently from the first.
        talp::resetAllModuleState();
        scripted::reset();
        Lauf l;
        l.alt = alt;
        // Has to be set before the wait hook and the callbacks can run, since they all write to
        // this log.
        lauf = &l;
        scripted::setSheetWaitHook(warten);
        f.ereignisse();
        f.ablauf(l);
        int x = 0, y = 0;
        VA_GetSheetPos(&x, &y);
        // The number of events left in the queue shows a body that takes more or fewer events than
        // the other, even if all its callbacks agree.
        l.log << "pos " << x << ' ' << y << " level " << VA_SheetLevel() << " pending " << scripted::pending() << '\n';
        for (const auto& m : scripted::messages()) l.log << "message " << m.title << '\n';
        // The hook goes before the pointer is cleared and the local Lauf ends, as warten would
        // otherwise write through it.
        scripted::setSheetWaitHook(nullptr);
        lauf = nullptr;
        return l.log.str();
    }
};

using scripted::pushDragSheet;

// A sheet code; a code of a page area is followed by a click outside the sheet, which the
// area's own wait takes.
void pushSheetResult(int code) {
    scripted::pushSheetResult(code);
    // For example, 2002 queues three entries, the code, a press and a release at (0, 0), while 555
    // queues one. Cases that want the code without the click call scripted::pushSheetResult
    // directly.
    if (code >= 2000 && code < 3000) {
        scripted::pushPress(0, 0);
        scripted::pushRelease(0, 0);
    }
}

void seiten(VA_RegisterPage* p, int n) {
    // Comes before the callbacks and captions are set; the cases then change single fields on top
    // of this common state.
    VA_InitRegisterPages(n, p);
    for (int i = 0; i < n; ++i) {
        p[i].fill = fill;
        p[i].init = init;
        p[i].check = check;
        p[i].caption2 = "Seite " + std::to_string(i);
    }
}

// Runs a standard sheet and logs what it leaves.
void standard(Lauf& l, VA_RegisterPage* p, int n, const char* title, void (*inf)(char*), const char* help,
              int height = 200, int width = 300) {
    // Has to point to the pages before the sheet opens, because fill and event already use it
    // while the sheet runs.
    l.seiten = p;
    const int r = editieren(height, width, title, n, p, inf, help);
    l.log << "result " << r << " pages " << seitenText(p, n) << '\n';
}
void zweite(Lauf& l, VA_SheetDescriptor& d, VA_RegisterPage* p, int n) {
    l.seiten = p;
    const int r = editieren2(&d, n, p);
    // The descriptor's start page and start event are logged too, as the sheet may write to the
    // caller's descriptor.
    l.log << "result " << r << " pages " << seitenText(p, n) << " start " << d.startPage << ' ' << d.startEvent << '\n';
}
VA_SheetDescriptor beschreibung(int type) {
    // Only the event, page and end callbacks are set. Veto functions, page change, info text and
    // extra drawing keep their defaults unless a case adds them.
    VA_SheetDescriptor d;
    d.type = type;
    d.title = "Blatt " + std::to_string(type);
    d.event = event;
    d.pageCallback = pageCallback;
    d.end = end;
    return d;
}

const Fall kFaelle[] = {
    {"eineSeiteGepruefteBestaetigung", [] { pushSheetResult(2), pushSheetResult(2); },
     [](Lauf& l) {
         VA_RegisterPage p[1];
         seiten(p, 1);
         l.pruefFehler = 1;
         standard(l, p, 1, nullptr, nullptr, nullptr);
     }},
    {"dreiSeitenMitRegister",
     [] {
         // One queue serves all three sheets of this case: an event taken too early by one sheet
         // would shift everything the next ones receive.
         for (int c : {1002, 2002, 1001, 2000, 1000, 999, 3001, 1005, 2001, 1}) pushSheetResult(c);
         pushDragSheet(15, -10);
         pushSheetResult(2);
         for (int c : {1000, 2}) pushSheetResult(c);
     },
     [](Lauf& l) {
         VA_RegisterPage p[3];
         seiten(p, 3);
         p[0].caption1 = "oben";
         // Page 1 starts disabled and becomes enabled in the middle of the sixth fill, through
         // zustandNachFills below.
         p[1].state = 0;
         // The widths and heights of 2000 and 3000 lie far above the 300 by 200 that the second
         // and third sheet ask for.
         p[0].areaX = 5, p[0].areaW = 2000, p[0].areaY = 6, p[0].areaH = 100, p[0].vSlider = 1;
         p[2].areaX = 10, p[2].areaW = 50, p[2].areaY = 8, p[2].areaH = 3000, p[2].hSlider = 1;
         p[2].tableWidth = 80, p[2].tableRecordSize = 8;
         p[0].scrollX = 3, p[0].scrollY = 4;
         l.zustandNachFills = 6;
         standard(l, p, 3, "Drei", info, "HILFE", 5000, 5000);
         // The same sheet again starts on the page chosen last; its scroll positions stay.
         standard(l, p, 3, "Drei", info, "HILFE");
         standard(l, p, 3, "Drei", nullptr, "HILFE");
     }},
    {"ersteSeiteGesperrt", [] { pushSheetResult(1001), pushSheetResult(1); },
     [](Lauf& l) {
         VA_RegisterPage p[2];
         seiten(p, 2);
         // With page 0 disabled before the sheet opens, the choice of the first page shown is
         // compared.
         p[0].state = 0;
         standard(l, p, 2, "Zwei", nullptr, nullptr);
     }},
    {"zweitesBlattStandard",
     [] {
         for (int c : {1002, 1002, 555, 2000, 200, 777, 778}) pushSheetResult(c);
     },
     [](Lauf& l) {
         VA_RegisterPage p[3];
         seiten(p, 3);
         p[1].state = -2;
         p[2].fill = nullptr;
         p[2].caption1 = "x";
         VA_SheetDescriptor d = beschreibung(0);
         d.registerPicture = "REGISTER.BMP";
         d.helpKey = "HILFE2";
         d.infoText = info;
         d.extraDraw = extra;
         d.pageChange = pageChange;
         d.confirmVeto = confirmVeto;
         d.cancelVeto = cancelVeto;
         // A counter of 1 refuses the first call of each veto function and lets later ones pass;
         // the script sends 1002 twice in a row.
         l.wechselVetos = 1;
         l.confirmVetos = 1;
         l.cancelVetos = 1;
         zweite(l, d, p, 3);
     }},
    {"weiterAbbrechen",
     [] {
         // The start event 2000 reaches the page area, whose wait takes the click.
         scripted::pushPress(0, 0);
         scripted::pushRelease(0, 0);
         pushSheetResult(100), pushSheetResult(100);
     },
     [](Lauf& l) {
         VA_RegisterPage p[1];
         seiten(p, 1);
         VA_SheetDescriptor d = beschreibung(1);
         d.registerHeight = 40;
         // This event comes from the descriptor and not from the queue, so pushSheetResult cannot
         // add its click; the script queues press and release by hand.
         d.startEvent = 2000;
         d.cancelVeto = cancelVeto;
         d.infoText = info;
         l.cancelVetos = 1;
         zweite(l, d, p, 1);
     }},
    {"ohneKnoepfe", [] { pushSheetResult(1000), pushSheetResult(779), pushSheetResult(777); },
     [](Lauf& l) {
         VA_RegisterPage p[3];
         seiten(p, 3);
         p[2].state = 0;
         p[0].state = 0;
         VA_SheetDescriptor d = beschreibung(2);
         d.tabWidth = 50;
         d.registerHeight = 25;
         // The start page lies outside the three pages, of which only page 1 is enabled. Event 779
         // later selects the disabled page 0 and then enables page 2.
         d.startPage = 5;
         d.infoText = info;
         zweite(l, d, p, 3);
     }},
    {"weiterBestaetigt", [] { pushSheetResult(1002), pushSheetResult(1000), pushSheetResult(1001), pushSheetResult(200); },
     [](Lauf& l) {
         VA_RegisterPage p[3];
         seiten(p, 3);
         p[2].state = 0;
         p[1].caption1 = "klein";
         VA_SheetDescriptor d = beschreibung(3);
         d.helpKey = "H3";
         zweite(l, d, p, 3);
         // All pages disabled: the selection stays where it is.
         for (auto& s : p) s.state = 0;
         // Queued only now, after the first sheet has returned, so that sheet cannot take these
         // codes. The second one runs with the descriptor and pages as the first left them.
         pushSheetResult(1001);
         pushSheetResult(200);
         zweite(l, d, p, 3);
     }},
    {"ganzerBildschirm", [] { pushSheetResult(1001), pushSheetResult(2001), pushSheetResult(778); },
     [](Lauf& l) {
         VA_RegisterPage p[2];
         seiten(p, 2);
         VA_SheetDescriptor d = beschreibung(4);
         d.startPage = 1;
         d.confirmVeto = confirmVeto;
         d.startEvent = 200;
         l.confirmVetos = 1;
         zweite(l, d, p, 2);
     }},
    {"unbekannteArtUndAnfragen", [] { pushSheetResult(1001), pushSheetResult(778), pushSheetResult(778); },
     [](Lauf& l) {
         VA_RegisterPage p[2];
         seiten(p, 2);
         // A type beyond the 0 to 4 of the cases above.
         VA_SheetDescriptor d = beschreibung(9);
         d.confirmVeto = confirmVeto;
         l.confirmVetos = 1;
         zweite(l, d, p, 2);
     }},
    {"volleEbenen",
     [] {
         // The outer sheet takes one level, so the last of these events meets a full stack and its
         // sheet is refused. That leaves kVaMaxLevels sheets open, and the second loop queues one
         // code 100 for each.
         for (int i = 0; i < kVaMaxLevels; ++i) pushSheetResult(900);
         for (int i = 0; i < kVaMaxLevels; ++i) pushSheetResult(100);
     },
     [](Lauf& l) {
         VA_RegisterPage p[1];
         seiten(p, 1);
         VA_SheetDescriptor d = beschreibung(0);
         zweite(l, d, p, 1);
     }},
    {"fuellungAendertZustaende", [] { pushSheetResult(2); },
     [](Lauf& l) {
         VA_RegisterPage p[2];
         seiten(p, 2);
         p[0].check = nullptr;
         p[0].scrollX = 0, p[0].scrollY = 5;
         // Every fill flips the state of page 1, so the pages change while the sheet is still
         // working with them.
         l.kippen = true;
         standard(l, p, 2, "Kippen", nullptr, nullptr);
     }},
    {"flaechenVoll",
     [] {
         // Queued without clicks: page 1 gets no area here, so no area wait would take them.
         scripted::pushSheetResult(1001);
         scripted::pushSheetResult(2001);
         scripted::pushSheetResult(1000);
         scripted::pushSheetResult(1001);
         scripted::pushSheetResult(2);
     },
     [](Lauf& l) {
         // All scroll areas but one are taken: the second page gets none.
         Define_Prop_Sheet(10, 10, 600, 500, 1, 0, "Unten", 40, 1);
         std::vector<int> belegt;
         for (int i = 0; i < kSvaMaxAreas - 1; ++i) belegt.push_back(SVA_Create(20, 20, 100, 100, 0, 0));
         VA_RegisterPage p[2];
         seiten(p, 2);
         standard(l, p, 2, "Voll", nullptr, nullptr);
         // The areas are given back before the sheet that was defined ahead of them, the reverse
         // of the set-up.
         for (int a : belegt) SVA_Delete(a);
         Undefine_Prop_Sheet();
     }},
    {"ohneEreignisFunktion",
     [] {
         scripted::pushSheetResult(1001);
         // A page area code whose number goes beyond the three pages of this sheet.
         scripted::pushSheetResult(2005);
         scripted::pushSheetResult(2001);
         scripted::pushSheetResult(1002);
         scripted::pushSheetResult(200);
     },
     [](Lauf& l) {
         VA_RegisterPage p[3];
         seiten(p, 3);
         p[1].fill = nullptr;
         // A negative width and a zero height in place of a real area size.
         p[2].areaX = 5, p[2].areaW = -1, p[2].areaY = 5, p[2].areaH = 0;
         VA_SheetDescriptor d = beschreibung(-1);
         d.event = nullptr;
         zweite(l, d, p, 3);
     }},
    {"seitenWechselImEreignis",
     [] {
         // 781 clears the table flag of the page shown and 1001 changes to page 1. 780 disables
         // that page and selects the disabled page 2, so the selection falls to page 0, the only
         // one still enabled, whose fill 783 then removes. 782 ends the sheet with a foreign area
         // current.
         for (int c : {781, 1001, 780, 783, 555, 782}) scripted::pushSheetResult(c);
     },
     [](Lauf& l) {
         VA_RegisterPage p[3];
         seiten(p, 3);
         p[2].state = 0;
         VA_SheetDescriptor d = beschreibung(0);
         zweite(l, d, p, 3);
         l.log << "eigene " << (l.eigeneFlaeche >= 0) << '\n';
         // The area belongs to the case and outlives the sheet, so it is deleted here.
         SVA_Delete(l.eigeneFlaeche);
     }},
    {"ohneFuellung", [] { scripted::pushSheetResult(1001), scripted::pushSheetResult(200); },
     [](Lauf& l) {
         VA_RegisterPage p[2];
         seiten(p, 2);
         p[0].fill = p[1].fill = nullptr;
         VA_SheetDescriptor d = beschreibung(2);
         zweite(l, d, p, 2);
     }},
    {"nichtsZuZeigen", [] {},
     [](Lauf& l) {
         VA_RegisterPage p[1];
         seiten(p, 1);
         VA_SheetDescriptor d = beschreibung(0);
         // Calls with no pages to show: a count of 0, a null page array, a null descriptor.
         // Operands of << are evaluated from left to right since C++17, so the calls run in the
         // written order in both runs. The queue is empty in this case.
         l.log << editieren(100, 100, "x", 0, p, nullptr, nullptr) << editieren(100, 100, "x", 1, nullptr, nullptr, nullptr)
               << editieren2(&d, 0, p) << editieren2(&d, 1, nullptr) << editieren2(nullptr, 1, p) << '\n';
         p[0].fill = nullptr;
         l.log << editieren(100, 100, "x", 1, p, nullptr, nullptr) << '\n';
     }},
};

TEST_F(VaVergleich, DieselbenAblaeufeWieVorher) {
    for (const Fall& f : kFaelle) {
        // All cases share one test, so the name is needed to tell which one differs; EXPECT lets
        // the loop go on to the remaining cases.
        SCOPED_TRACE(f.name);
        const std::string neu = laufe(f, false);
        const std::string alt = laufe(f, true);
        EXPECT_GT(neu.size(), 20u);
        EXPECT_EQ(neu, alt);
    }
}

}  // namespace
