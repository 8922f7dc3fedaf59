// The window's steps side by side with the body before it was cut into steps: every case runs
// once with each, from the same state, and everything the window shows, calls and leaves behind
// must be the same.
#include <cstdint>
#include <cstdio>
#include <deque>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "brovextr/nwabfrag.h"
#include "brovextr/nwaustsch.h"
#include "brovextr/nwdefdat.h"
#include "brovextr/nwdialog.h"
#include "brovextr/nwfenster.h"
#include "brovextr/nwgenops.h"
#include "brovextr/nwlisten.h"
#include "brovextr/nwrecord.h"
#include "brovextr/nwseiten.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"

// The cases leave out what they do not need.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

bool NW_VerwaltungDerNachweise_vorher(Nachweiseditor_Auftrag* auftrag);

namespace {

using talp::test::ScriptedPlatform;

std::string gLog;
std::deque<std::function<void()>> gAktionen;
NACHWEISTYP gTyp;
NW_EXTREMIERUNG gLoseRegel;
NW_LASTKOLLEKTIV gLosesKollektiv;
NW_LKGENERIERUNG gLoseRegelGen;

std::uint64_t bildschirm() {
    std::uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x)
            h = (h ^ static_cast<std::uint64_t>(scripted::pixel(x, y) + 1)) * 1099511628211ull;
    return h;
}

void warte() {
    const scripted::SheetLayout l = scripted::sheetLayout();
    std::ostringstream o;
    o << "[" << l.title << " " << l.x1 << "," << l.y1 << "," << l.x2 << "," << l.y2 << " b" << l.breakCode;
    for (const auto& c : l.controls) o << " " << c.kind << ":" << c.text << "@" << c.x1 << "," << c.y1;
    for (const auto& t : l.texts) o << " T" << t.text << "@" << t.x1 << "," << t.y1 << "f" << t.font;
    o << " px" << bildschirm() << "]\n";
    gLog += o.str();
}

NW_NACHWEIS* nachweis(int nr) {
    for (NW_NACHWEIS* n = NW_Editor().ErsterNachweis; n; n = n->next)
        if (n->Nummer == nr) return n;
    return nullptr;
}
template <typename T>
T* nummer(T* erster, int nr) {
    for (T* x = erster; x; x = x->next)
        if (x->Nummer == nr) return x;
    return nullptr;
}
NW_LASTKOLLEKTIV* kollektiv(int nr) { return nummer(nachweis(3)->ErstesLastkollektiv, nr); }

// What the window may be given and asked.
struct Fall {
    const char* name;
    bool mitAuftrag = true;
    int flags = 0;
    int nachweis = -1, regel = -1, kollektiv = -1, generierung = -1;
    bool ohneDefinitionen = false;
    bool ohneLastfaelle = false;
    bool ohneAbschnitte = false;
    bool ohneDienste = false;  // no generator, dialogs and table hook
    bool mitFilter = false;
    int zusatz = 2;  // extra buttons: the first runs the case's actions, the second has none
    // Codes for the sheets; 0 stands for "run the next action" (the first extra button), kJa
    // for the answer yes.
    std::vector<int> codes;
    std::vector<std::function<void()>> aktionen;
};

struct Ergebnis {
    bool ende = false;
    int auftrag[9] = {};
    bool filter = false;
    std::string log;
    std::string nachweise;
    std::string zustand;
    std::size_t offen = 0;
};

int filterAlle(int) { return 1; }
constexpr int kJa = -1000;     // the answer yes to the next question
constexpr int kTaste = -2000;  // kTaste - k: the key k

class Vergleich : public ScriptedPlatform {
protected:
    void aufbau(const Fall& f) {
        talp::resetAllModuleState();
        gLog.clear();
        gAktionen.assign(f.aktionen.begin(), f.aktionen.end());
        scripted::setSheetWaitHook(warte);
        gTyp = NACHWEISTYP{};
        gTyp.Name = NW_Aufgefuellt("Biegung", 50);
        gTyp.Hilfeschluessel = "XNCHW_BIEG";
        gTyp.ExtremierungMaske = 1;
        gTyp.LastkollektivMaske = 1;
        gTyp.AnzahlOptionen = 1;
        gTyp.AnzahlBereiche = 3;
        for (int i = 0; i < 3; ++i) gTyp.Bereiche[i].Name = "Stützen " + std::to_string(i);
        gLoseRegel = NW_EXTREMIERUNG{};
        gLosesKollektiv = NW_LASTKOLLEKTIV{};
        gLoseRegelGen = NW_LKGENERIERUNG{};
        NW_Typen().Gelesen = !f.ohneDefinitionen;
        NW_Typen().Datei = tempDir() + "/fehlt.def";
        for (int nr : {1, 3}) {
            NW_NACHWEIS* n = NW_NeuerNachweis();
            n->Nummer = nr;
            n->Name = "Nachweis " + std::to_string(nr);
            n->Typ = &gTyp;
            n->Flags = 1;
        }
        NW_NACHWEIS* n3 = nachweis(3);
        for (int nr : {1, 2}) {
            NW_EXTREMIERUNG* e = NW_NeueExtremierung(n3);
            e->Nummer = nr;
            e->Name = NW_Aufgefuellt("Regel " + std::to_string(nr), 30);
            ++n3->AnzahlExtremierungen;
        }
        for (int nr : {2, 5}) {
            NW_LASTKOLLEKTIV* k = NW_NeuesLastkollektiv(n3);
            k->Nummer = nr;
            k->Name = NW_Aufgefuellt("LK " + std::to_string(nr), 30);
            ++n3->AnzahlLastkollektive;
        }
        for (int nr : {1, 4}) {
            NW_LKGENERIERUNG* g = NW_NeueLkGenerierungsvorschrift(n3);
            g->Nummer = nr;
            g->Name = NW_Aufgefuellt("Gen " + std::to_string(nr), 30);
        }
        NW_InitEinwirkungsListe(1);
        NW_AddEinwirkung(1, "G", 1, 0, 0, 0);
        if (!f.ohneLastfaelle) {
            NW_InitLastfallListe(1);
            NW_AddLastfall(1, "Eigengewicht", 0, 0);
        }
        if (f.ohneAbschnitte) NW_SetEinstellungsAbschnitte(0);
        if (f.ohneDienste) NW_SetLkGenerator(NW_LkGeneratorOps{});
        if (!f.ohneDienste) {
            NW_LkGeneratorOps ops;
            ops.Init_LkGenerierung_Listen = [] { gLog += "listen\n"; };
            ops.Load_Generierungsvorschrift = [](NW_LKGENERIERUNG* g) {
                gLog += "lade " + std::to_string(g->Nummer) + "\n";
            };
            ops.Apply_Generierungsvorschrift = [](NW_LKGENERIERUNG* g) {
                gLog += "wende an " + std::to_string(g->Nummer) + "\n";
            };
            ops.Generiere_Lastkollektive = [] { gLog += "generiere\n"; };
            ops.Reset_LkGenerierung = [] { gLog += "reset\n"; };
            NW_SetLkGenerator(ops);
            NW_FensterDialoge d;
            d.Dialog_LkGenerierung = [](NW_LKGENERIERUNG* g) {
                gLog += "generator " + std::to_string(g ? g->Nummer : -1) + "\n";
            };
            d.Dialog_LkUebersicht = [](NW_NACHWEIS* n, NW_LKGENERIERUNG* g) {
                gLog += "uebersicht " + std::to_string(n ? n->Nummer : -1) + " " + std::to_string(g ? g->Nummer : -1) +
                        "\n";
            };
            NW_SetFensterDialoge(d);
            NW_SetDialogLkTabellen([](NACHWEISTYP*, NW_LASTKOLLEKTIV* k) {
                gLog += "tabellen " + std::to_string(k ? k->Nummer : -1) + "\n";
            });
        }
        for (int i = 0; i < f.zusatz; ++i)
            NW_RegistriereZusatzknopf(("knopf" + std::to_string(i) + ".bmp").c_str(), "Zusatz",
                                      i == 0 ? NW_ZusatzknopfFct([] {
                                          gLog += "aktion\n";
                                          if (gAktionen.empty()) return;
                                          auto a = gAktionen.front();
                                          gAktionen.pop_front();
                                          a();
                                      })
                                             : nullptr);
        for (int c : f.codes) {
            if (c == kJa)
                answerYes();
            else if (c <= kTaste)
                key(kTaste - c);
            else
                nextSheetReturns(c == 0 ? 46 : c);
        }
    }

    Ergebnis lauf(const Fall& f, bool (*fenster)(Nachweiseditor_Auftrag*)) {
        aufbau(f);
        Nachweiseditor_Auftrag a;
        a.Flags = f.flags;
        a.Nachweis = f.nachweis;
        a.Extremierung = f.regel;
        a.Lastkollektiv = f.kollektiv;
        a.LkGenerierung = f.generierung;
        for (int i = 0; i < 4; ++i) a.Weitere[i] = 7 + i;
        if (f.mitFilter) a.Filter = filterAlle;
        Ergebnis e;
        e.ende = fenster(f.mitAuftrag ? &a : nullptr);
        e.offen = scripted::pending();
        // A second opening finds the window where the first left it.
        nextSheetReturns(8);
        const bool zweites = fenster(nullptr);
        const int werte[9] = {a.Flags,      a.Nachweis,   a.Extremierung, a.Lastkollektiv, a.LkGenerierung,
                              a.Weitere[0], a.Weitere[1], a.Weitere[2],   a.Weitere[3]};
        for (int i = 0; i < 9; ++i) e.auftrag[i] = werte[i];
        e.filter = a.Filter != nullptr;
        for (const auto& m : messages()) {
            gLog += "meldung " + m.kind + " " + m.title + " " + std::to_string(m.answer);
            for (const auto& z : m.lines) gLog += "|" + z;
            gLog += "\n";
        }
        for (const auto& k : scripted::helpKeys()) gLog += "hilfe " + k + "\n";
        e.log = gLog;
        const std::string pfad = tempDir() + "/nachweise.txt";
        if (std::FILE* d = std::fopen(pfad.c_str(), "wb")) {
            NW_SchreibNachweise(d);
            std::fclose(d);
        }
        std::ifstream in(pfad, std::ios::binary);
        e.nachweise.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        int x1, y1, x2, y2;
        NW_FensterRahmen(&x1, &y1, &x2, &y2);
        const NW_EditorAktuell& ed = NW_Editor();
        std::ostringstream z;
        z << zweites << " " << x1 << "," << y1 << "," << x2 << "," << y2 << " aktiv" << NW_FensterAktiv() << " flags"
          << NW_Fensterflags() << " abschnitte" << NW_EinstellungsAbschnitte() << " schnee" << NW_Einstellungen().Snow
          << " merk" << ed.MerkNachweis << "," << ed.MerkExtremierung << "," << ed.MerkLastkollektiv << ","
          << ed.MerkLkGenerierung << " filter" << (ed.Typfilter != nullptr) << " ohneauswahl" << ed.OhneObjektauswahl
          << " anzahl" << NW_AnzahlNachweise();
        for (const NW_NACHWEIS* n = ed.ErsterNachweis; n; n = n->next) {
            z << " N" << n->Nummer << ":" << n->Name << ":" << n->Flags << ":" << n->Optionswerte[0];
            for (const auto& b : n->Bereichsliste) z << ":" << b.size();
        }
        z << " lose" << gLoseRegel.Nummer << "," << gLosesKollektiv.Nummer << "," << gLoseRegelGen.Nummer;
        e.zustand = z.str();
        scripted::setSheetWaitHook(nullptr);
        return e;
    }

    void vergleiche(const Fall& f) {
        SCOPED_TRACE(f.name);
        const Ergebnis alt = lauf(f, NW_VerwaltungDerNachweise_vorher);
        const Ergebnis neu = lauf(f, NW_VerwaltungDerNachweise);
        EXPECT_EQ(alt.ende, neu.ende);
        for (int i = 0; i < 9; ++i) EXPECT_EQ(alt.auftrag[i], neu.auftrag[i]) << "word " << i;
        EXPECT_EQ(alt.filter, neu.filter);
        EXPECT_EQ(alt.log, neu.log);
        EXPECT_EQ(alt.nachweise, neu.nachweise);
        EXPECT_EQ(alt.zustand, neu.zustand);
        EXPECT_EQ(alt.offen, neu.offen);
        EXPECT_EQ(alt.offen, 0u) << "events left over";
        EXPECT_FALSE(alt.log.empty());
    }
};

TEST_F(Vergleich, OpeningAndLeaving) {
    const Fall faelle[] = {
        {.name = "without definitions", .ohneDefinitionen = true, .codes = {}},
        {.name = "without load cases", .ohneLastfaelle = true, .codes = {}},
        {.name = "no record, close", .mitAuftrag = false, .codes = {8}},
        {.name = "no record, end", .mitAuftrag = false, .codes = {11}},
        {.name = "record, end", .nachweis = 3, .codes = {11}},
        {.name = "record naming a collective", .nachweis = 3, .kollektiv = 5, .codes = {11}},
        {.name = "record naming a rule", .nachweis = 3, .regel = 2, .codes = {11}},
        {.name = "record naming a generation rule", .nachweis = 3, .generierung = 4, .codes = {11}},
        {.name = "all restrictions",
         .flags = (1 << 1) | (1 << 2) | (1 << 3) | (1 << 5) | (1 << 6) | (1 << 7) | (1 << 10) | (1 << 11),
         .nachweis = 3,
         .mitFilter = true,
         .codes = {6, 21, 11}},
        {.name = "no sections, no services, no extra buttons",
         .ohneAbschnitte = true,
         .ohneDienste = true,
         .zusatz = 0,
         .codes = {5, 35, 44, 45, 46, 11}},
        {.name = "four extra buttons", .zusatz = 4, .codes = {47, 48, 49, 0, 8}},
        {.name = "tree codes, keys, help, move",
         .nachweis = 3,
         .codes = {50, 57, 9, 9, kTaste - 65, 9, kTaste - 336, 9, kTaste - 328, 10, 12, 0, 0, 8}},
    };
    for (const Fall& f : faelle) vergleiche(f);
}

TEST_F(Vergleich, TheBarsDialogs) {
    const Fall faelle[] = {
        {.name = "new check, cancelled", .codes = {1, 12, 11}},
        {.name = "new rule and collective, cancelled", .nachweis = 3, .codes = {2, 2, 3, 2, 11}},
        {.name = "settings", .codes = {4, 2, 11}},
        {.name = "state check", .codes = {7, 1, 11}},
        {.name = "generator", .codes = {5, 11}},
        {.name = "delete on the start page and of a collective",
         .nachweis = 3,
         .kollektiv = 2,
         .codes = {0, 6, 0, 6, kJa, 11},
         .aktionen = {[] { NW_Startseite(); }, [] { NW_SeiteLastkollektiv(kollektiv(2)); }}},
    };
    for (const Fall& f : faelle) vergleiche(f);
}

TEST_F(Vergleich, TheCheckPage) {
    const Fall faelle[] = {
        {.name = "codes without a check", .codes = {0, 13, 14, 15, 16, 17, 18, 21, 11}, .aktionen = {[] {
                                                                                            NW_Startseite();
                                                                                        }}},
        {.name = "number, name, activation, help",
         .nachweis = 3,
         .codes = {13, 0, 14, 14, 0, 15, 0, 15, 16, 19, 20, 11},
         .aktionen = {[] { NW_Werte().NachweisName = "Nachweis 'neu'"; }, [] { NW_Werte().Aktiviert = 0; },
                      [] { NW_Werte().Aktiviert = 1; }}},
        {.name = "options and scopes", .nachweis = 3, .codes = {17, 1000, 21, 22, 23, 11}},
        {.name = "a check without type",
         .nachweis = 3,
         .codes = {0, 16, 17, 21, 0, 17, 11},
         .aktionen = {[] { nachweis(3)->Typ = nullptr; },
                      [] {
                          nachweis(3)->Typ = &gTyp;
                          gTyp.AnzahlOptionen = 0;
                      }}},
        {.name = "a scope list without scope", .nachweis = 3, .codes = {0, 21, 11}, .aktionen = {[] {
                                                                                        gTyp.AnzahlBereiche = 0;
                                                                                    }}},
    };
    for (const Fall& f : faelle) vergleiche(f);
}

TEST_F(Vergleich, TheRulePages) {
    const Fall faelle[] = {
        {.name = "codes without a rule", .codes = {0, 24, 25, 28, 26, 27, 29, 11}, .aktionen = {[] {
                                                                                       NW_Startseite();
                                                                                   }}},
        {.name = "rule number taken, free, name",
         .nachweis = 3,
         .regel = 1,
         .codes = {0, 24, 0, 24, 0, 25, 26, 27, 29, 11},
         .aktionen = {[] { NW_Werte().ExtremierungNummer = 2; }, [] { NW_Werte().ExtremierungNummer = 7; },
                      [] { NW_Werte().ExtremierungName = "Regel 'sieben'"; }}},
        {.name = "user rule dialog", .nachweis = 3, .regel = 1, .codes = {28, 30, 11}},
        {.name = "a rule without check",
         .codes = {0, 24, 0, 11},
         .aktionen = {[] { NW_Editor().Extremierung = &gLoseRegel; }, [] { NW_Editor().Extremierung = nullptr; }}},
    };
    for (const Fall& f : faelle) vergleiche(f);
}

TEST_F(Vergleich, TheCollectivePages) {
    const Fall faelle[] = {
        {.name = "codes without a collective",
         .codes = {0, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 11},
         .aktionen = {[] { NW_Startseite(); }}},
        {.name = "collective number taken, free, neighbours",
         .nachweis = 3,
         .kollektiv = 5,
         .codes = {0, 30, 0, 30, 31, 33, 32, 32, 33, 33, 11},
         .aktionen = {[] { NW_Werte().LkNummer = 2; }, [] { NW_Werte().LkNummer = 9; }}},
        {.name = "neighbour without tree element",
         .nachweis = 3,
         .kollektiv = 2,
         .codes = {0, 32, 11},
         .aktionen = {[] { kollektiv(5)->Baumelement = nullptr; }}},
        {.name = "duplicate, overview, table modes, tables",
         .nachweis = 3,
         .kollektiv = 2,
         .codes = {34, 35, 36, 38, 39, 40, 37, 41, 11}},
        {.name = "tables without hook", .nachweis = 3, .kollektiv = 2, .ohneDienste = true, .codes = {37, 35, 11}},
        {.name = "a collective without check",
         .codes = {0, 30, 37, 35, 0, 11},
         .aktionen = {[] { NW_Editor().Lastkollektiv = &gLosesKollektiv; },
                      [] { NW_Editor().Lastkollektiv = nullptr; }}},
    };
    for (const Fall& f : faelle) vergleiche(f);
}

TEST_F(Vergleich, TheGenerationPages) {
    const Fall faelle[] = {
        {.name = "codes without a generation rule", .codes = {0, 42, 43, 44, 45, 11}, .aktionen = {[] {
                                                                                          NW_Startseite();
                                                                                      }}},
        {.name = "generation number taken, free, list, dialog",
         .nachweis = 3,
         .generierung = 1,
         .codes = {0, 42, 0, 42, 43, 44, 45, 6, 11},
         .aktionen = {[] { NW_Werte().LkGenNummer = 4; }, [] { NW_Werte().LkGenNummer = 6; }}},
        {.name = "generation without services",
         .nachweis = 3,
         .generierung = 1,
         .ohneDienste = true,
         .codes = {44, 45, 11}},
        {.name = "generation rule without check",
         .codes = {0, 42, 44, 0, 11},
         .aktionen = {[] { NW_Editor().LkGenerierung = &gLoseRegelGen; }, [] { NW_Editor().LkGenerierung = nullptr; }}},
        {.name = "unknown codes", .codes = {-3, 0, 1049, 11}},
    };
    for (const Fall& f : faelle) vergleiche(f);
}

}  // namespace
