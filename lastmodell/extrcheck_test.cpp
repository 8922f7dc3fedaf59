// Tests of the check level of the extreme-value engine on small load models: spooled against direct
// evaluation, empty groups, hooks, masks and totals, the B values of a group and the node data record.
#include "lastmodell/extrcheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "base/ibauteil.h"
#include "tests/support/testsupport.h"

namespace {

// Two result rows; a load case's value in row r is its number times (r + 1); number 99 has none.
double gPuffer[2];
int WertLastfall(int nummer, int, void*, Lin_Result_Block* v) {
    if (nummer == 99) return 0;
    gPuffer[0] = nummer;
    gPuffer[1] = 2.0 * nummer;
    *v = Lin_Result_Block{gPuffer, 2, 1, 1};
    return 1;
}

struct Aufnahme {
    std::vector<double> a;
    std::vector<std::string> texte;
    int beginn = 1;
    int mischAufrufe = 0;
};
Aufnahme gAuf;

int Beginn(Nachweis_Data*, Nachweis*, void*, int) { return gAuf.beginn; }
int Ende(Nachweis_Data*, Nachweis*, Nachweis_Result* nr, void*, int) {
    gAuf.a.clear();
    gAuf.texte.clear();
    if (!nr) return 1;
    for (int r = 0; r < nr->A.rows; ++r)
        for (int s = 0; s <= 1; ++s) {
            gAuf.a.push_back((s ? Extr_Max_Row(&nr->A, r) : Extr_Min_Row(&nr->A, r))[0]);
            char t[200] = "";
            Sprint_Extr_Result_Item(t, sizeof t, Get_Extr_Result_Item(nr->herkunftA, r, 0, s), 0, nullptr);
            gAuf.texte.push_back(t);
        }
    return 1;
}
int Zeilenauswertung(Nachweis_Data*, int, void*) { return 1; }
int Gruppenextrem(Nachweis_Data*, int, int, int, double* f, const double* a, Extremierung*, Extr_Result_Item*) {
    f[0] = a[0];
    return 4;
}
int Mischen(int, Nachweis_Data*, int, const double*, double*, Extr_Result_Item*, Extr_Result_Info*) {
    ++gAuf.mischAufrufe;
    return 16;
}

Nachweis_A_Teil gA = [] {
    Nachweis_A_Teil a;
    a.Komponenten = 1;
    a.Wert1 = WertLastfall;
    return a;
}();
Nachweis_Row_Hooks gDirekt = [] {
    Nachweis_Row_Hooks b;
    b.Komponenten = 1;
    b.GruppenExtrem = Gruppenextrem;
    b.Mischen = Mischen;
    return b;
}();
Nachweis_Row_Hooks gSpool = [] {
    Nachweis_Row_Hooks b;
    b.Komponenten = 1;
    b.ZeilenAuswertung = Zeilenauswertung;
    return b;
}();
Nachweis_Eval_Hooks gHooks = [] {
    Nachweis_Eval_Hooks h;
    h.BeginNachweis = Beginn;
    h.EndeNachweis = Ende;
    return h;
}();
// Collective by collective: the B value of a member is twice its A value.  The origin items the
// hook is handed (with their text) are kept.
std::vector<std::string> gZeilenHerkunft;
int KollektivZeile(Nachweis_Data*, int, const double* a, double* b, Lastkollektiv*, Extr_Result_Item* herkunft) {
    b[0] = 2.0 * a[0];
    char t[200] = "-";
    if (herkunft) Sprint_Extr_Result_Item(t, sizeof t, herkunft, 0, nullptr);
    gZeilenHerkunft.push_back(t);
    return 8;
}
Nachweis_Row_Hooks gEinzeln = [] {
    Nachweis_Row_Hooks b;
    b.Komponenten = 1;
    b.KollektivZeile = KollektivZeile;
    return b;
}();
const int kZeilenObjekte[] = {0, 1};
const int kObjektNummern[] = {1, 2};

const Nachweis_Beschreibung* Beschreibung(int typ) {
    static Nachweis_Beschreibung b[3];
    for (int i = 0; i < 3; ++i) {
        b[i].Zeilen = 2;
        b[i].TeilA = &gA;
        b[i].TeilB = i == 0 ? &gDirekt : (i == 1 ? &gSpool : &gEinzeln);
        b[i].Auswertung = &gHooks;
        b[i].ZeilenObjekte = kZeilenObjekte;
        b[i].AnzahlObjekte = 2;
        b[i].ObjektNummern = kObjektNummern;
    }
    return &b[typ == 2 ? 1 : (typ == 3 ? 2 : 0)];
}

struct ModellWeg {
    void operator()(EinwirkungsGruppe* g) const { Destroy_EinwirkungsGruppe(g); }
};

class Nachweisebene : public ::testing::Test {
protected:
    void SetUp() override {
        gAuf = Aufnahme{};
        SetComponentPath(dir.file("POS1").c_str());
        modell.reset(Create_EinwirkungsGruppe());
        g = Create_Add_Einwirkung(modell.get(), 0, 1, 1, 1, 1, "G", 0, nullptr);
        q = Create_Add_Einwirkung(modell.get(), 1, 2, 1, 2, 2, "Q", 0, nullptr);
        Create_Add_TeilEinwirkung(g, 1, 1, 1, "g", 0, nullptr, nullptr);
        Create_Add_TeilEinwirkung(q, 31, 3, 3, "q3", 0, nullptr, nullptr);
        Create_Add_TeilEinwirkung(q, 31, 5, 5, "q5", 0, nullptr, nullptr);
        Create_Add_TeilEinwirkung(q, 1, 99, 99, "leer", 0, nullptr, nullptr);
    }
    void TearDown() override {
        for (Nachweis* n : nachweise) {
            Destroy_Nachweis_Data(Get_Nachweis_Daten(n));
            n->Daten = nullptr;
            Destroy_Nachweis(n);
        }
        Set_Extr_Herkunft_Schalter(0);
    }
    // A check of two rules and one collective.
    Nachweis* Neu(int typ) {
        Nachweis* n = Create_Nachweis(0, 1, 1, "N", 0, Create_Nachweis_Data(typ, 10, 10, Beschreibung));
        Markiere_Nachweisobjekte_Alle(Get_Nachweis_Daten(n));
        Extremierung* r = New_Extremierung(n, 0, 1, 1, "E1");
        Create_ExtremierungsElement(r, 2, Find_TeilEinwirkung_Nummer(modell.get(), 3), 1, 1, 1, 1);
        Create_ExtremierungsElement(r, 2, Find_TeilEinwirkung_Nummer(modell.get(), 5), 1, 1, 1, 1);
        Extremierung* r2 = New_Extremierung(n, 0, 2, 2, "E2");
        Create_ExtremierungsElement(r2, 1, g, 1.0, 1.35, 1.0, 1.0);
        Create_ExtremierungsElement(r2, 2, Find_TeilEinwirkung_Nummer(modell.get(), 3), 0.0, 1.5, 0.7, 1.0);
        Lastkollektiv* k = New_Lastkollektiv(n, 0, 4, 4, "K");
        Create_LastkollektivElement(k, 2, Find_TeilEinwirkung_Nummer(modell.get(), 5), 1.35, 1.0);
        nachweise.push_back(n);
        return n;
    }
    talp::test::TempDir dir;
    std::unique_ptr<EinwirkungsGruppe, ModellWeg> modell;
    Einwirkung *g = nullptr, *q = nullptr;
    std::vector<Nachweis*> nachweise;
};

TEST_F(Nachweisebene, SpooledEvaluationEqualsDirectEvaluation) {
    Set_Extr_Herkunft_Schalter(1);
    ASSERT_EQ(Eval_Nachweis(Neu(1), nullptr, -1), 1);
    const Aufnahme direkt = gAuf;
    ASSERT_EQ(Eval_Nachweis(Neu(2), nullptr, -1), 1);
    EXPECT_TRUE(std::filesystem::exists(dir.file("POS1temp.xtr")));
    ASSERT_EQ(direkt.a.size(), 4u);
    EXPECT_EQ(gAuf.a, direkt.a);
    EXPECT_EQ(gAuf.texte, direkt.texte);
    // Row 0: the collective's 1.35 * 5 above E2's 1.35 * 1 + 1.5 * 3; the min from E2's permanent part.
    EXPECT_DOUBLE_EQ(direkt.a[1], 6.75);
    EXPECT_DOUBLE_EQ(direkt.a[0], 1.0);
    // Row 1 (values doubled).
    EXPECT_DOUBLE_EQ(direkt.a[3], 13.5);
    EXPECT_DOUBLE_EQ(direkt.a[2], 2.0);
    EXPECT_EQ(direkt.texte[3], "Lk4:1.35*Lf5");
    EXPECT_EQ(direkt.texte[2], "Ex2:Lf1");
    EXPECT_EQ(direkt.texte[1], "Lk4:1.35*Lf5");
}

TEST_F(Nachweisebene, AGroupWithoutCollectivesLeavesTheExtremes) {
    Nachweis* n = Neu(1);
    New_LastkollektivGruppe(n, 0, 9, 9, "leer", 4711, nullptr);
    ASSERT_EQ(Eval_Nachweis(n, nullptr, -1), 1);
    // Zeros of a group that produced nothing would have become the minimum of row 0.
    EXPECT_DOUBLE_EQ(gAuf.a[0], 1.0);
    EXPECT_DOUBLE_EQ(gAuf.a[1], 6.75);
}

TEST_F(Nachweisebene, HooksMasksAndTotals) {
    Nachweis* n = Neu(1);
    Nachweis_Total_Result* total = Create_Nachweis_Total_Result(2, 1);
    gAuf.beginn = 0;
    EXPECT_EQ(Eval_Nachweis(n, total, -1), 0);
    EXPECT_EQ(total->initialisiert, 0);
    gAuf.beginn = 1;
    // Row 1's model item is not selected: no row hooks and no merge hook there.
    Get_Nachweis_Daten(n)->Marken = {1, 0};
    ASSERT_EQ(Eval_Nachweis(n, total, -1), 1);
    EXPECT_EQ(total->initialisiert, 1);
    EXPECT_EQ(gAuf.mischAufrufe, 2);  // row 0: min and max sub-row
    EXPECT_EQ(total->maske[0], 16 | 4);
    EXPECT_EQ(total->maske[1], 0);

    // A collective without values makes the check answer 0; the later collective is skipped.
    Lastkollektiv* leer = New_Lastkollektiv(n, 0, 5, 5, "leer");
    Create_LastkollektivElement(leer, 2, Find_TeilEinwirkung_Nummer(modell.get(), 99), 1, 1);
    Remove_Lastkollektiv(n, Count_Lastkollektive(n) - 1);
    Insert_Lastkollektiv(n, 0, leer);
    Get_Nachweis_Daten(n)->Marken = {1, 1};
    EXPECT_EQ(Eval_Nachweis(n, nullptr, -1), 0);
    EXPECT_DOUBLE_EQ(gAuf.a[1], 5.85);  // E2 only: the collective's 6.75 is not there
    EXPECT_DOUBLE_EQ(gAuf.a[0], 1.0);
    Destroy_Nachweis_Total_Result(total);
}

// A group of the collectives K4 (1.35 * Lf5) and K6 (Lf3); the group kind 1 works collective by
// collective, kind 2 over the group's extremes.
Lastkollektiv* gMitglieder[2];
int MitgliederZahl(LastkollektivGruppe*, const LkGruppenOps*) { return 2; }
Lastkollektiv* Mitglied(LastkollektivGruppe*, int i, const LkGruppenOps*) { return gMitglieder[i]; }
int Einzeln(LastkollektivGruppe*, const LkGruppenOps*) { return 1; }
const LkGruppenOps kEinzeln{1, nullptr, nullptr, nullptr, nullptr, nullptr, MitgliederZahl, Mitglied, Einzeln};
const LkGruppenOps kExtreme{2, nullptr, nullptr, nullptr, nullptr, nullptr, MitgliederZahl, Mitglied, nullptr};
const LkGruppenOps* GruppenArt(int art) { return art == 1 ? &kEinzeln : (art == 2 ? &kExtreme : nullptr); }

TEST_F(Nachweisebene, AGroupGivesTheBValuesOfItsExtremesOrOfEachMember) {
    // Row r: K4 = 1.35 * 5 * (r + 1), K6 = 3 * (r + 1); so A is 3 / 6.75 in row 0, 6 / 13.5 in
    // row 1.  Over the extremes the type's hook takes B = the A extreme (mask 4): B as A.
    // Member by member B = 2 * A of the member (mask 8): 6 / 13.5 in row 0, 12 / 27 in row 1.
    struct Fall {
        int typ, art;
        double bMin[2], bMax[2];
        int maske;
    };
    const Fall faelle[] = {
        {1, 2, {3.0, 6.0}, {6.75, 13.5}, 4},
        {3, 1, {6.0, 12.0}, {13.5, 27.0}, 8},
    };
    NachweisOpsLookups l;
    l.LkGruppe = GruppenArt;
    Set_Programm_NachweisOps(l);
    for (int herkunft : {0, 1}) {
        Set_Extr_Herkunft_Schalter(herkunft);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(testing::Message() << "type " << f.typ << " origins " << herkunft);
            Nachweis* n = Neu(f.typ);
            gMitglieder[0] = Find_Lastkollektiv_Nummer(n, 4);
            gMitglieder[1] = New_Lastkollektiv(n, 0, 6, 6, "K6");
            Create_LastkollektivElement(gMitglieder[1], 2, Find_TeilEinwirkung_Nummer(modell.get(), 3), 1.0, 1.0);
            LastkollektivGruppe* g = New_LastkollektivGruppe(n, 0, 9, 9, "G", f.art, nullptr);
            ASSERT_TRUE(g);
            Nachweis_Result* nr = Create_Nachweis_Result(n, -1);
            ASSERT_EQ(Eval_Nachweis_LastkollektivGruppe(n, g, nr, -1), 1);
            EXPECT_EQ(nr->initialisiert, 1);
            for (int r = 0; r < 2; ++r) {
                EXPECT_DOUBLE_EQ(Extr_Min_Row(&nr->A, r)[0], 3.0 * (r + 1));
                EXPECT_DOUBLE_EQ(Extr_Max_Row(&nr->A, r)[0], 6.75 * (r + 1));
                EXPECT_DOUBLE_EQ(Extr_Min_Row(&nr->B, r)[0], f.bMin[r]);
                EXPECT_DOUBLE_EQ(Extr_Max_Row(&nr->B, r)[0], f.bMax[r]);
                EXPECT_EQ(nr->maske[r], f.maske);
                if (herkunft) {
                    EXPECT_GT(Get_Extr_Result_Item(nr->herkunftB, r, 0, 1)->count, 0);
                    EXPECT_GT(Get_Extr_Result_Item(nr->herkunftA, r, 0, 0)->count, 0);
                }
            }
            Destroy_Nachweis_Result(nr);
        }
    }
    Set_Programm_NachweisOps({});
}

TEST_F(Nachweisebene, NodeDataLayoutAndSpoolRecord) {
    Nachweis* n = Neu(2);
    Nachweis_Node_Data nd;
    ASSERT_EQ(Fill_Nachweis_Node_Data(n, &nd), 1);
    EXPECT_EQ(nd.anzahl, 2 * 2 + 1);
    EXPECT_EQ(nd.wertAnzahl, 2 * (2 + 2) + (1 + 1));
    EXPECT_EQ(nd.knoten[1].seite, 1);
    EXPECT_EQ(nd.knoten[1].a - nd.knoten[0].a, 1);  // max part after the min part
    EXPECT_EQ(nd.knoten[4].komponente, -1);
    nd.zeile = 1;
    nd.werte[3] = 2.5;
    nd.flags[9] = 7;
    FILE* f = std::tmpfile();
    ASSERT_EQ(Write_Nachweis_Node_Data(f, &nd), 1);
    EXPECT_EQ(std::ftell(f), 4 + 8 * nd.wertAnzahl + 8 * nd.anzahl);
    Clear_Nachweis_Node_Data(&nd);
    std::rewind(f);
    ASSERT_EQ(Read_Nachweis_Node_Data(f, &nd), 1);
    EXPECT_EQ(nd.zeile, 1);
    EXPECT_EQ(nd.werte[3], 2.5);
    EXPECT_EQ(nd.flags[9], 7);
    EXPECT_EQ(Read_Nachweis_Node_Data(f, &nd), 0);
    std::fclose(f);
    Free_Nachweis_Node_Data(&nd);
    EXPECT_TRUE(nd.knoten.empty());
    Nachweis_Node x;
    EXPECT_EQ(Is_Knoten_Aussergewoehnlich(&x), 0);
}

// The collective hooks of a group evaluated collective by collective: with bit 0x10000000 of the
// group's flag word the filter selects the members and the collective result hook receives each
// member's own result (its A values, the B values of the row hook and their masks), in the direct
// and in the spooled evaluation; without the bit neither hook is asked.
struct KollektivGesehen {
    int nummer = 0;
    std::vector<double> a, b;
    std::vector<int> maske;
    int initialisiert = 0;
};
std::vector<KollektivGesehen> gGesehen;
int gFilterNein = -1;  // the collective number the filter refuses
int gErgebnisAntwort = 1;
int Filter(Nachweis_Data*, Nachweis*, LastkollektivGruppe*, Lastkollektiv* k, void*, int teil) {
    EXPECT_EQ(teil, -1);
    return k->Nummer != gFilterNein;
}
int Ergebnis(Nachweis_Data*, Nachweis*, LastkollektivGruppe*, Lastkollektiv* k, Lastkollektiv_Result* e, void*,
             int teil) {
    EXPECT_EQ(teil, -1);
    KollektivGesehen g;
    g.nummer = k->Nummer;
    g.initialisiert = e->initialisiert;
    for (int r = 0; r < e->A.rows; ++r) {
        g.a.push_back(Lin_Row(&e->A, r)[0]);
        g.b.push_back(Lin_Row(&e->B, r)[0]);
        g.maske.push_back(e->maske[r]);
    }
    gGesehen.push_back(g);
    return gErgebnisAntwort;
}
int EinzelnMitHaken(LastkollektivGruppe*, const LkGruppenOps*) { return 0x10000001; }
const LkGruppenOps kEinzelnMitHaken{3,       nullptr,        nullptr,  nullptr,        nullptr,
                                    nullptr, MitgliederZahl, Mitglied, EinzelnMitHaken};
const LkGruppenOps* GruppenArtMitHaken(int art) { return art == 3 ? &kEinzelnMitHaken : GruppenArt(art); }

TEST_F(Nachweisebene, CollectiveHooksOfAGroupEvaluatedCollectiveByCollective) {
    // Members K4 = 1.35*Lf5 (6.75, 13.5 in rows 0 and 1) and K6 = Lf3 (3, 6).  Directly (type 3)
    // the row hook gives B = 2 A with mask 8; spooled (type 2) the row evaluation leaves the B
    // values empty.
    struct Fall {
        const char* name;
        int typ, art;
        int filterNein;
        std::vector<int> nummern;  // the collectives the result hook receives
    };
    const Fall faelle[] = {
        {"direkt", 3, 3, -1, {4, 6}},   {"direkt, K6 gefiltert", 3, 3, 6, {4}},   {"ohne Bit 0x10000000", 3, 1, 6, {}},
        {"gespoolt", 2, 3, -1, {4, 6}}, {"gespoolt, K4 gefiltert", 2, 3, 4, {6}},
    };
    NachweisOpsLookups l;
    l.LkGruppe = GruppenArtMitHaken;
    Set_Programm_NachweisOps(l);
    gHooks.KollektivFilter = Filter;
    gHooks.KollektivErgebnis = Ergebnis;
    for (int herkunft : {0, 1}) {
        Set_Extr_Herkunft_Schalter(herkunft);
        for (const Fall& f : faelle) {
            SCOPED_TRACE(testing::Message() << f.name << ", origins " << herkunft);
            gGesehen.clear();
            gZeilenHerkunft.clear();
            gFilterNein = f.filterNein;
            Nachweis* n = Neu(f.typ);
            gMitglieder[0] = Find_Lastkollektiv_Nummer(n, 4);
            gMitglieder[1] = New_Lastkollektiv(n, 0, 6, 6, "K6");
            Create_LastkollektivElement(gMitglieder[1], 2, Find_TeilEinwirkung_Nummer(modell.get(), 3), 1.0, 1.0);
            LastkollektivGruppe* g = New_LastkollektivGruppe(n, 0, 9, 9, "G", f.art, nullptr);
            ASSERT_TRUE(g);
            if (f.typ == 2) {
                ASSERT_EQ(Eval_Nachweis(n, nullptr, -1), 1);
            } else {
                Nachweis_Result* nr = Create_Nachweis_Result(n, -1);
                ASSERT_EQ(Eval_Nachweis_LastkollektivGruppe(n, g, nr, -1), 1);
                // A member the filter refuses adds no B values to the group's extremes.
                EXPECT_DOUBLE_EQ(Extr_Max_Row(&nr->B, 0)[0], 13.5);
                EXPECT_DOUBLE_EQ(Extr_Min_Row(&nr->B, 0)[0], f.filterNein == 6 && f.art == 3 ? 13.5 : 6.0);
                Destroy_Nachweis_Result(nr);
                // The row hook gets the member's origin item (its elements) while origins are
                // kept, rows 0 and 1 of each member the filter lets through.
                std::vector<std::string> erwartet;
                for (Lastkollektiv* k : gMitglieder) {
                    if (f.art == 3 && k->Nummer == f.filterNein) continue;
                    const char* t = herkunft ? (k->Nummer == 4 ? "1.35*Lf5" : "Lf3") : "-";
                    erwartet.insert(erwartet.end(), {t, t});
                }
                EXPECT_EQ(gZeilenHerkunft, erwartet);
            }
            ASSERT_EQ(gGesehen.size(), f.nummern.size());
            for (std::size_t i = 0; i < gGesehen.size(); ++i) {
                const KollektivGesehen& k = gGesehen[i];
                EXPECT_EQ(k.nummer, f.nummern[i]);
                EXPECT_EQ(k.initialisiert, 1);
                const double a0 = k.nummer == 4 ? 6.75 : 3.0;
                ASSERT_EQ(k.a.size(), 2u);
                EXPECT_DOUBLE_EQ(k.a[0], a0);
                EXPECT_DOUBLE_EQ(k.a[1], 2.0 * a0);
                EXPECT_DOUBLE_EQ(k.b[0], f.typ == 3 ? 2.0 * a0 : 0.0);
                EXPECT_DOUBLE_EQ(k.b[1], f.typ == 3 ? 4.0 * a0 : 0.0);
                EXPECT_EQ(k.maske, (std::vector<int>(2, f.typ == 3 ? 8 : 0)));
            }
        }
    }
    // A refusing collective result hook makes the evaluation answer 0.
    gFilterNein = -1;
    gErgebnisAntwort = 0;
    for (int typ : {3, 2}) {
        SCOPED_TRACE(typ);
        Nachweis* n = Neu(typ);
        gMitglieder[0] = Find_Lastkollektiv_Nummer(n, 4);
        gMitglieder[1] = gMitglieder[0];
        LastkollektivGruppe* g = New_LastkollektivGruppe(n, 0, 9, 9, "G", 3, nullptr);
        ASSERT_TRUE(g);
        if (typ == 2)
            EXPECT_EQ(Eval_Nachweis(n, nullptr, -1), 0);
        else
            EXPECT_EQ(Eval_Nachweis_LastkollektivGruppe(n, g, nullptr, -1), 0);
    }
    gErgebnisAntwort = 1;
    gHooks.KollektivFilter = nullptr;
    gHooks.KollektivErgebnis = nullptr;
    Set_Programm_NachweisOps({});
}

}  // namespace
