// Tests of the result records: their layouts, a rule evaluated and accumulated into a check result with
// its origins, the row views and the index records.
#include "lastmodell/extrresult.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// Two result rows; a load case's value in row r is its number times (r + 1).
double gPuffer[2];
// The block handed out points into the shared gPuffer, so its values hold only until the next call
// for another load case. With stride 1 and one component, row 1 stands at gPuffer[1]: load case 5
// gives 5 and 10.
int WertLastfall(int nummer, int, void*, Lin_Result_Block* v) {
    gPuffer[0] = nummer;
    gPuffer[1] = 2.0 * nummer;
    v->values = gPuffer;
    v->rows = 2;
    v->components = 1;
    v->stride = 1;
    return 1;
}

// The B value of a state is twice its A value.
int Doppelt(Nachweis_Data*, int, int, int, double* fuellen, const double* aktuell, Extremierung*, Extr_Result_Item*) {
    fuellen[0] = 2.0 * aktuell[0];
    // A non-zero answer makes the filled vector count and is or-ed into the row's mask; the tests
    // below expect just this 4 in the masks.
    return 4;
}

// Answer of the before-rule hook. SetUp puts it back to 1, so a test that stops the evaluation
// with 0 does not affect the next one.
int gVorRegel = 1;
int VorRegel(Nachweis_Data*, Nachweis*, Extremierung*, void*, int) { return gVorRegel; }

Nachweis_A_Teil gA = [] {
    Nachweis_A_Teil a;
    a.Komponenten = 1;
    a.Wert1 = WertLastfall;
    return a;
}();
Nachweis_Row_Hooks gB = [] {
    Nachweis_Row_Hooks b;
    b.Komponenten = 1;
    b.GruppenExtrem = Doppelt;
    return b;
}();
Nachweis_Eval_Hooks gHooks = [] {
    Nachweis_Eval_Hooks h;
    h.VorRegel = VorRegel;
    return h;
}();

// Type 1 has two rows with A part, B part and evaluation hooks; every other type has three rows
// and only the B part. The descriptions are static because the callers keep the address.
const Nachweis_Beschreibung* Beschreibung(int typ) {
    static Nachweis_Beschreibung mitA = [] {
        Nachweis_Beschreibung b;
        b.Zeilen = 2;
        b.TeilA = &gA;
        b.TeilB = &gB;
        b.Auswertung = &gHooks;
        return b;
    }();
    static Nachweis_Beschreibung ohneA = [] {
        Nachweis_Beschreibung b;
        b.Zeilen = 3;
        b.TeilB = &gB;
        return b;
    }();
    return typ == 1 ? &mitA : &ohneA;
}

// The model is freed by its own destroy function, which also takes down the actions, load cases
// and lists that a plain delete would leave.
struct ModellWeg {
    void operator()(EinwirkungsGruppe* g) const { Destroy_EinwirkungsGruppe(g); }
};

// Each test gets one action with load cases 3 and 5 and one check of type 1 whose rule holds an
// element for either load case. The origin switch and the current check are global, so they are
// set afresh here.
class Ergebnisse : public ::testing::Test {
protected:
    void SetUp() override {
        Set_Extr_Herkunft_Schalter(0);
        Set_Extr_Aktueller_Nachweis(nullptr);
        gVorRegel = 1;
        modell.reset(Create_EinwirkungsGruppe());
        Einwirkung* q = Create_Add_Einwirkung(modell.get(), 1, 2, 1, 1, 1, "Q", 0, nullptr);
        Create_Add_TeilEinwirkung(q, 31, 3, 3, "q3", 0, nullptr, nullptr);
        Create_Add_TeilEinwirkung(q, 31, 5, 5, "q5", 0, nullptr, nullptr);
        nw = Create_Nachweis(0, 1, 1, "N", 0, Create_Nachweis_Data(1, 10, 10, Beschreibung));
        r = New_Extremierung(nw, 0, 1, 1, "E");
        for (int i = 0; i < 2; ++i) Create_ExtremierungsElement(r, 2, Get_TeilEinwirkung(q, i), 1, 1, 1, 1);
    }
    void TearDown() override {
        // The data record goes first and its pointer is cleared, so that Destroy_Nachweis cannot
        // reach a freed record. The model follows after TearDown with its unique_ptr, once no rule
        // element points to its load cases any more.
        Destroy_Nachweis_Data(Get_Nachweis_Daten(nw));
        nw->Daten = nullptr;
        Destroy_Nachweis(nw);
        Set_Extr_Herkunft_Schalter(0);
    }
    std::unique_ptr<EinwirkungsGruppe, ModellWeg> modell;
    Nachweis* nw = nullptr;
    Extremierung* r = nullptr;
};

TEST_F(Ergebnisse, RecordLayouts) {
    Extremierung_Result* e = Create_Extremierung_Result(nw, -1);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->A.stride, 2 + 2 + 2);  // 2n², 2nm, 2m² with n = m = 1
    // Within a row the B extremes follow the 2n² A extremes and the 2nm B vectors: 2 + 2 = 4
    // values behind the start.
    EXPECT_EQ(e->B.values - e->A.values, 4);
    Destroy_Extremierung_Result(e);

    Nachweis_Data* d = Get_Nachweis_Daten(nw);
    d->Beschreibung = Beschreibung(2);  // no A part: the rows hold only the B extremes
    e = Create_Extremierung_Result(nw, -1);
    ASSERT_NE(e, nullptr);
    // With n = 0 only 2m² = 2 values are left in a row, while the masks still count one for each
    // of the three rows.
    EXPECT_EQ(e->B.stride, 2);
    EXPECT_EQ(e->A.components, 0);
    EXPECT_EQ(e->masken.size(), 3u);
    Destroy_Extremierung_Result(e);
    EXPECT_EQ(Create_Extremierung_Result(nullptr, -1), nullptr);
    EXPECT_EQ(Create_Nachweis_Result(nw, 5), nullptr);  // no such sub-description

    // A negative width gives a total without values, yet with one mask for each of its rows.
    Nachweis_Total_Result* t = Create_Nachweis_Total_Result(4, -1);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->werte, nullptr);
    EXPECT_EQ(t->masken.size(), 4u);
    Destroy_Nachweis_Total_Result(t);
}

TEST_F(Ergebnisse, RuleEvaluationAndAccumulation) {
    Nachweis_Result* nr = Create_Nachweis_Result(nw, -1);
    ASSERT_NE(nr, nullptr);
    // An empty collective result adds nothing.
    Lastkollektiv_Result* leer = Create_Lastkollektiv_Result(nw, -1);
    // An uninitialised partial result counts as done (1) and must leave the check result
    // uninitialised; a null one is a failure (0).
    EXPECT_EQ(Add_Lastkollektiv_Result(leer, nr), 1);
    EXPECT_EQ(nr->initialisiert, 0);
    EXPECT_EQ(Add_Lastkollektiv_Result(nullptr, nr), 0);

    Extremierung_Result* e = nullptr;
    // One call both hands back the rule's own result in e and envelopes it into nr, so the checks
    // below read from either record.
    ASSERT_EQ(Eval_Extremierung(nw, r, nr, &e, -1), 1);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->initialisiert, 1);
    // Load cases 3 and 5 are alternatives: row 0 holds 3 .. 5, row 1 6 .. 10.
    EXPECT_DOUBLE_EQ(Extr_Max_Row(&nr->A, 1)[0], 10);
    EXPECT_DOUBLE_EQ(Extr_Min_Row(&nr->A, 1)[0], 6);
    // The B values come from the group extreme hook, twice the A extremes, with its mask bits.
    EXPECT_DOUBLE_EQ(Extr_Max_Row(&e->B, 0)[0], 10);
    // Row 0 has the A extremes 3 and 5, which the hook doubles to 6 and 10; row 1 has 6 and 10,
    // hence 20 as the largest B value in the check result.
    EXPECT_DOUBLE_EQ(Extr_Min_Row(&e->B, 0)[0], 6);
    EXPECT_EQ(e->maske[0], 4);
    EXPECT_DOUBLE_EQ(Extr_Max_Row(&nr->B, 1)[0], 20);
    EXPECT_EQ(nr->maske[1], 4);

    // A collective result envelopes into the initialised check result.
    Lastkollektiv_Result* k = Create_Lastkollektiv_Result(nw, -1);
    Lin_Row(&k->A, 0)[0] = 7;
    Lin_Row(&k->A, 1)[0] = 1;
    // The values are put in by hand, so the mark must be set by hand too, or the result would be
    // passed over like the empty one above. Row 0 then grows from 5 to 7 at the top and row 1
    // falls from 6 to 1 at the bottom.
    k->initialisiert = 1;
    EXPECT_EQ(Add_Lastkollektiv_Result(k, nr), 1);
    EXPECT_DOUBLE_EQ(Extr_Max_Row(&nr->A, 0)[0], 7);
    EXPECT_DOUBLE_EQ(Extr_Min_Row(&nr->A, 1)[0], 1);
    Destroy_Lastkollektiv_Result(k);
    Destroy_Lastkollektiv_Result(leer);
    Destroy_Extremierung_Result(e);

    // A before-rule hook that answers 0 stops the evaluation before anything is made.
    gVorRegel = 0;
    Extremierung_Result* nichts = nullptr;
    EXPECT_EQ(Eval_Extremierung(nw, r, nr, &nichts, -1), 0);
    EXPECT_EQ(nichts, nullptr);
    Destroy_Nachweis_Result(nr);
}

TEST_F(Ergebnisse, OriginsOfARuleInTheCheckResult) {
    // The switch must be on before the result is created, because the origin tables come with the
    // record.
    Set_Extr_Herkunft_Schalter(1);
    Nachweis_Result* nr = Create_Nachweis_Result(nw, -1);
    ASSERT_NE(nr->herkunftA, nullptr);
    Extremierung_Result* e = nullptr;
    ASSERT_EQ(Eval_Extremierung(nw, r, nr, &e, -1), 1);
    char text[100];
    // The last index is the side: 1 for the maximum, 0 for the minimum. The maximum of row 1 comes
    // from load case 5, the minimum of row 0 from load case 3.
    Sprint_Extr_Result_Item(text, sizeof text, Get_Extr_Result_Item(nr->herkunftA, 1, 0, 1), 0, nullptr);
    EXPECT_STREQ(text, "Ex1:Lf5");
    Sprint_Extr_Result_Item(text, sizeof text, Get_Extr_Result_Item(nr->herkunftA, 0, 0, 0), 0, nullptr);
    EXPECT_STREQ(text, "Ex1:Lf3");

    // A row item of a total: a copy, or behind the current check's record.
    Extr_Result_Info* total = Create_Extr_Result_Info(1, 0, 2);
    const Extr_Result_Item* quelle = Get_Extr_Result_Item(nr->herkunftA, 1, 0, 1);
    EXPECT_EQ(Put_Extr_Result_RowItem(quelle, total, 0, 0), 1);
    Set_Extr_Aktueller_Nachweis(nw);
    EXPECT_EQ(Put_Extr_Result_RowItem(quelle, total, 0, 1), 1);
    Set_Extr_Aktueller_Nachweis(nullptr);
    // The table has two places, so index 2 is refused.
    EXPECT_EQ(Put_Extr_Result_RowItem(quelle, total, 0, 2), 0);
    Sprint_Extr_Result_Item(text, sizeof text, Get_Extr_Result_RowItem(total, 0, 0), 0, nullptr);
    EXPECT_STREQ(text, "Ex1:Lf5");
    Sprint_Extr_Result_Item(text, sizeof text, Get_Extr_Result_RowItem(total, 0, 1), 0, nullptr);
    EXPECT_STREQ(text, "Nw1:Ex1:Lf5");
    Destroy_Extr_Result_Info(total);
    Destroy_Extremierung_Result(e);
    Destroy_Nachweis_Result(nr);
}

TEST_F(Ergebnisse, RowViewsAndIndexRecords) {
    auto hook = [](void*, int, int, Lin_Result_Block* v) {
        v->values = gPuffer;
        v->rows = 2;
        v->components = 1;
        v->stride = 1;
        return 1;
    };
    gPuffer[0] = 1;
    gPuffer[1] = 2;
    Lin_Result_Block v;
    // Narrowing to row 1 leaves a block of one row that starts at the second value of the buffer,
    // hence 2. Row 2 does not exist and empties the view.
    EXPECT_EQ(Get_Result_Row_Lin(hook, nullptr, 0, 1, 0, &v), 1);
    EXPECT_EQ(v.rows, 1);
    EXPECT_EQ(v.values[0], 2);
    EXPECT_EQ(Get_Result_Row_Lin(hook, nullptr, 0, 2, 0, &v), 0);
    EXPECT_EQ(v.values, nullptr);
    EXPECT_EQ(Get_Result_Row_Lin(nullptr, nullptr, 0, 0, 0, &v), 0);

    Global_Nachweis_Data g;
    // The first argument sets the number of zeros, the second the length of the two counting
    // lists.
    ASSERT_EQ(Init_Global_Nachweis_Data(2, 3, &g), 1);
    EXPECT_EQ(g.nullen, (std::vector<int>{0, 0}));
    EXPECT_EQ(g.einsBisN, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(g.nullBisN, (std::vector<int>{0, 1, 2}));
    Exit_Global_Nachweis_Data(&g);
    EXPECT_EQ(g.n, 0);
    Global_Extremierung_Data x;
    ASSERT_EQ(Init_Global_Extremierung_Data(0, 4, &x), 1);
    EXPECT_EQ(x.index, (std::vector<int>{1, 2, 3, 4}));
}

}  // namespace
