// Row logic of the reinforcement choice table.
#include "material/bewwahl.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/isva.h"
#include "dialog/ivatools.h"
#include "tests/support/scriptedplatform.h"
#include "werkstoffe/staebe.h"

namespace {

class BewWahlKopf : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        area_ = SVA_Create(0, 0, 900, 300, 0, 0);
        VA_SetArea(area_);
    }
    // x of the first text item exactly equal to `text`, -1 when none.
    int textX(const std::string& text) const {
        const Scrollable_View_Area* a = SVA_GetArea(area_);
        for (const SVA_Item* it = a ? a->first : nullptr; it; it = it->next)
            if (it->text == text) return it->x1;
        return -1;
    }
    // Whether the field bound to `value` takes input (-1 when there is none).
    int editierbar(const int* value) const {
        const Scrollable_View_Area* a = SVA_GetArea(area_);
        for (const SVA_Item* it = a ? a->first : nullptr; it; it = it->next)
            if (it->value == value) return it->state && *it->state > 0;
        return -1;
    }
    int area_ = -1;
};

TEST_F(BewWahlKopf, RowRecomputesAndReturnsItsWidth) {
    BEWWAHLPOS p;
    p.as_erf = 0.0004;
    p.kommentar = "Notiz";
    int state = 1;
    const int w = VA_BEWWAHLPOS(10, 60, &p, 0, &state);
    EXPECT_EQ(p.anzahl, 4);
    EXPECT_DOUBLE_EQ(p.as_vorh, 0.000452);
    EXPECT_EQ(textX("Position"), 10);
    EXPECT_EQ(textX("   4.52  >    4.00"), 10 + 300 + 59 + 55 + 47);
    const int xk = textX("Notiz");
    EXPECT_EQ(xk, 10 + 300 + 59 + 55 + 47 + 170);
    EXPECT_EQ(w, xk - 10 + VA_TextWidth("Notiz", VA_GetFont()));
    EXPECT_EQ(editierbar(&p.dm_index), 1);
}

// A row without a comment shows "Kein Kommentar" inside the table: it ends before the header's
// right end (x + 731 with the cuts column, 684 without), in the sheet font or, where that draws it
// wider than its column of 100 pixels, in the small one.  Before, it ran past the table's end and
// out of the page of the pocket's reinforcement.
TEST_F(BewWahlKopf, AnEmptyCommentEndsInsideTheTable) {
    for (const int flags : {0, BEWWAHL_OHNE_SCHNITTE}) {
        SCOPED_TRACE(flags);
        SVA_Clear(area_);
        BEWWAHLPOS p;
        p.as_erf = 0.0004;
        int state = 1;
        const int w = VA_BEWWAHLPOS(10, 60, &p, flags, &state);
        const int breite = BewWahlBreite(flags);
        const Scrollable_View_Area* a = SVA_GetArea(area_);
        const SVA_Item* link = nullptr;
        for (const SVA_Item* it = a ? a->first : nullptr; it; it = it->next)
            if (it->text == "Kein Kommentar") link = it;
        ASSERT_NE(link, nullptr);
        EXPECT_LE(link->x1 + VA_TextWidth("Kein Kommentar", link->font), 10 + breite);
        EXPECT_LE(w, breite);
    }
}

TEST_F(BewWahlKopf, ClickedCommentIsEditedAtTheNextDrawing) {
    struct Fall {
        int code;  // 2 cancel, 3 confirm
        const char* danach;
    };
    for (const Fall f : {Fall{2, "  Notiz "}, Fall{3, "Notiz"}}) {
        SCOPED_TRACE(f.code);
        ResetBewWahl();
        SVA_Clear(area_);
        BEWWAHLPOS p;
        p.kommentar = "  Notiz ";
        int state = 1;
        VA_BEWWAHLPOS(0, 20, &p, 0, &state);
        const int xk = textX(p.kommentar);
        int* ziel = nullptr;
        const Scrollable_View_Area* a = SVA_GetArea(area_);
        for (const SVA_Item* it = a->first; it; it = it->next)
            if (it->kind == SVA_CLICKAREA && it->x1 == xk) ziel = it->target;
        ASSERT_NE(ziel, nullptr);
        *ziel = 1;  // what a click on the link stores
        nextSheetReturns(f.code);
        SVA_Clear(area_);
        VA_BEWWAHLPOS(0, 20, &p, 0, &state);
        EXPECT_EQ(p.kommentar, f.danach);
    }
}

TEST_F(BewWahlKopf, FollowersTakeTheReferenceAndAreNotEditable) {
    BEWWAHLPOS ref, folger;
    ref.dm_index = 5;  // 16 mm
    ref.schnitte = 2;
    ref.as_erf = folger.as_erf = 0.0008;
    BewWahlSetReferenz(&ref);
    int state = 1;
    VA_BEWWAHLPOS(0, 20, &ref, BEWWAHL_REFERENZ, &state);
    VA_BEWWAHLPOS(0, 40, &folger, BEWWAHL_REFERENZ, &state);
    EXPECT_EQ(folger.dm_index, 5);
    EXPECT_EQ(folger.schnitte, 2);
    EXPECT_EQ(folger.schnitte_wahl, 1);
    EXPECT_DOUBLE_EQ(folger.as_vorh, ref.as_vorh);
    EXPECT_EQ(editierbar(&ref.dm_index), 1);
    EXPECT_EQ(editierbar(&ref.schnitte_wahl), 1);
    EXPECT_EQ(editierbar(&folger.dm_index), 0);
    EXPECT_EQ(editierbar(&folger.schnitte_wahl), 0);
}

TEST_F(BewWahlKopf, ColumnsByModeAndCutsFlag) {
    struct Fall {
        int flags;
        int breite;
        const char* wert;   // title of the count or spacing column
        const char* fehlt;  // title of the other mode, not shown
        bool schnitte;
    };
    const Fall faelle[] = {
        {0, 731, "Anzahl", "Abstand [cm]", true},
        {BEWWAHL_NACH_ABSTAND, 747, "Abstand [cm]", "Anzahl", true},
        {BEWWAHL_OHNE_SCHNITTE, 684, "Anzahl", "Abstand [cm]", false},
        {BEWWAHL_NACH_ABSTAND | BEWWAHL_OHNE_SCHNITTE, 700, "Abstand [cm]", "Anzahl", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.flags);
        SVA_Clear(area_);
        int state = 1;
        EXPECT_EQ(BewWahlKopfzeile(10, 40, f.flags, &state), f.breite);
        EXPECT_EQ(textX("Lage der Bewehrung"), 10);
        EXPECT_EQ(textX(f.wert), 10 + 305);
        EXPECT_EQ(textX(f.fehlt), -1);
        const int dm = 10 + 300 + ((f.flags & BEWWAHL_NACH_ABSTAND) ? 75 : 59);
        EXPECT_EQ(textX("\x8C"), dm + 10);
        EXPECT_EQ(textX("Schnit-") >= 0, f.schnitte);
        EXPECT_EQ(textX("tigkeit") >= 0, f.schnitte);
        // The comment title stands 170 pixels after the start of the area column.
        EXPECT_EQ(textX("Kommentar"), dm + 55 + (f.schnitte ? 47 : 0) + 170);
    }
}

// The titles of the header line stand apart in every mode: the units of the area titles do not
// run into the required-area title or into the comment title, which stays where the rows put
// their comments.
TEST_F(BewWahlKopf, HeaderTitlesDoNotOverlap) {
    for (int flags : {0, BEWWAHL_NACH_ABSTAND, BEWWAHL_OHNE_SCHNITTE, BEWWAHL_NACH_ABSTAND | BEWWAHL_OHNE_SCHNITTE}) {
        SCOPED_TRACE(flags);
        SVA_Clear(area_);
        int state = 1;
        BewWahlKopfzeile(10, 40, flags, &state);
        struct Titel {
            int x, breite;
            std::string text;
        };
        std::vector<Titel> titel;
        const Scrollable_View_Area* a = SVA_GetArea(area_);
        for (const SVA_Item* it = a ? a->first : nullptr; it; it = it->next)
            if (it->kind == 1 && it->y1 >= 40 - 7 - 1 && it->y1 <= 40 - 7 + 1)
                titel.push_back(
                    {it->x1, VA_TextWidth(it->text.c_str(), it->font | (it->x2 ? 0x10000 : 0)) - 3, it->text});
        std::sort(titel.begin(), titel.end(), [](const Titel& l, const Titel& r) { return l.x < r.x; });
        ASSERT_GE(titel.size(), 8u);
        for (std::size_t i = 1; i < titel.size(); ++i)
            EXPECT_LT(titel[i - 1].x + titel[i - 1].breite, titel[i].x)
                << titel[i - 1].text << " / " << titel[i].text << " " << titel[i - 1].x << "+" << titel[i - 1].breite
                << " " << titel[i].x;
        const int dm = 10 + 300 + ((flags & BEWWAHL_NACH_ABSTAND) ? 75 : 59);
        EXPECT_EQ(textX("Kommentar"), dm + 55 + ((flags & BEWWAHL_OHNE_SCHNITTE) ? 0 : 47) + 170);
    }
}

// The count or spacing field lies in its own column: after the switch, before the diameter list.
TEST_F(BewWahlKopf, CountAndSpacingFieldsLieBetweenSwitchAndDiameter) {
    struct Fall {
        int flags;
        int zeichen;  // characters of the field
    } faelle[] = {{0, 3}, {BEWWAHL_NACH_ABSTAND, 5}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.flags);
        SVA_Clear(area_);
        BEWWAHLPOS p;
        p.as_erf = 0.0004;
        int state = 1;
        VA_BEWWAHLPOS(10, 60, &p, f.flags, &state);
        const SVA_Item *schalter = nullptr, *feld = nullptr, *dm = nullptr;
        for (const SVA_Item* it = SVA_GetArea(area_)->first; it; it = it->next) {
            if (it->kind == SVA_CHECKBOX && it->value == &p.automatik) schalter = it;
            if (it->kind == SVA_FLOAT && !feld) feld = it;
            if (it->kind == SVA_STRLST && it->value == &p.dm_index) dm = it;
        }
        ASSERT_TRUE(schalter && feld && dm);
        const int spalte = 10 + 300;                  // the count or spacing column
        const int schalterRechts = schalter->x1 - 8;  // the switch box is drawn left of its item
        const int feldLinks = feld->x1 - 7, feldRechts = feldLinks + f.zeichen * 8 + 15 - 1;
        EXPECT_GE(schalterRechts, spalte);
        EXPECT_EQ(feldLinks, schalterRechts + 13);
        EXPECT_LT(feldRechts, dm->x1);
    }
}

class BewWahlZeile : public talp::test::FreshState {};

TEST_F(BewWahlZeile, AutomaticCountMadeEvenAndFixedCountKept) {
    BEWWAHLPOS p;
    p.as_erf = 5 * AsStaebe(1, 0.012) - 1e-6;  // five 12 mm bars
    BewWahlZeileBerechnen(&p, 0);
    EXPECT_EQ(p.anzahl, 5);
    BewWahlZeileBerechnen(&p, BEWWAHL_GERADE);
    EXPECT_EQ(p.anzahl, 6);
    EXPECT_DOUBLE_EQ(p.as_vorh, AsStaebe(6, 0.012));
    p.automatik = 0;
    p.anzahl = 3;
    BewWahlZeileBerechnen(&p, 0);
    EXPECT_EQ(p.anzahl, 3);
    EXPECT_DOUBLE_EQ(p.as_vorh, 0.000339);
}

TEST_F(BewWahlZeile, SpacingAndClearedRequirements) {
    BEWWAHLPOS p;
    p.as_erf = 0.0007;
    BewWahlZeileBerechnen(&p, BEWWAHL_NACH_ABSTAND);
    EXPECT_EQ(p.modus, 1);
    EXPECT_EQ(p.anzahl, -1);
    EXPECT_DOUBLE_EQ(p.abstand, 0.16);
    BEWWAHLPOS_AsErfLoeschen(&p);
    BewWahlZeileBerechnen(&p, BEWWAHL_NACH_ABSTAND);
    EXPECT_DOUBLE_EQ(p.abstand, 0.0);
    // A cleared requirement with a count left to compute gives no bars (not an overflow).
    BEWWAHLPOS q;
    q.automatik = 0;
    BEWWAHLPOS_AsErfLoeschen(&q);
    BewWahlZeileBerechnen(&q, 0);
    EXPECT_EQ(q.anzahl, 0);
    EXPECT_EQ(AnzahlStaebe(1e100, 0.012), INT_MAX);
    EXPECT_EQ(AnzahlStaebeSchnitte(0.0005, 0.012, 0), INT_MAX);
}

TEST_F(BewWahlZeile, SharedCutsChoiceKeepsEachSignAndReferenceIsFollowed) {
    BEWWAHLPOS a, b, r;
    a.schnitte = 2;
    b.schnitte = -1;
    BewWahlZeileBerechnen(&a, 0);
    BewWahlZeileBerechnen(&b, 0);
    EXPECT_EQ(a.schnitte_wahl, 1);
    EXPECT_EQ(b.schnitte_wahl, 0);
    b.schnitte_wahl = 1;  // the user picks "2" in one row
    a.schnitte_wahl = 1;
    BewWahlSchnitteUebernehmen();
    EXPECT_EQ(a.schnitte, 2);
    EXPECT_EQ(b.schnitte, -2);

    r.dm_index = 6;
    r.schnitte = 2;
    BewWahlSetReferenz(&r);
    BEWWAHLPOS c;
    c.as_erf = 0.0004;
    BewWahlZeileBerechnen(&c, BEWWAHL_REFERENZ);
    EXPECT_EQ(c.dm_index, 6);
    EXPECT_EQ(c.schnitte, 2);
    EXPECT_EQ(c.anzahl, 1);  // one 20 mm bar per cut
}

// A footing plate 3.00 m wide and 0.60 m thick whose only bottom bars are chosen by count: they
// stand at most s_max = h = 0.60 m, held to 0.15 ... 0.25 m, so 0.25 m apart (DIN 1045-1
// 13.3.2 (1)), n >= 3.00 / 0.25 = 12 bars.  The area asks for fewer: 8.50 cm² / 1.131 cm² per
// 12 mm bar = 7.5, 8 bars.  The calculation takes 12 (13.57 cm²); the table shows the bars the
// calculation takes, whatever diameter the user picks there:
//   16 mm: 8.50 / 2.011 = 4.2, 5 bars by area, 12 by spacing: 12 (24.13 cm²);
//   8 mm: 8.50 / 0.503 = 16.9, 17 bars by area (above 12): 17 (8.55 cm²).
TEST_F(BewWahlKopf, AutomaticCountKeepsTheBarsHeldToTheLargestSpacing) {
    BEWWAHLPOS p;
    p.as_erf = 8.50e-4;
    p.dm_index = 3;  // 12 mm
    p.anzahl = 12;
    p.as_vorh = AsStaebe(12, 0.012);
    int state = 1;
    VA_BEWWAHLPOS(10, 60, &p, BEWWAHL_OHNE_SCHNITTE, &state);
    EXPECT_EQ(p.anzahl, 12);
    EXPECT_NE(textX("  13.57  >    8.50"), -1);
    struct Fall {
        int dm;
        int anzahl;
        double vorh;  // cm²
    };
    for (const Fall f : {Fall{5, 12, 24.13}, Fall{1, 17, 8.55}, Fall{3, 12, 13.57}}) {
        SCOPED_TRACE(f.dm);
        p.dm_index = f.dm;
        SVA_Clear(area_);
        VA_BEWWAHLPOS(10, 60, &p, BEWWAHL_OHNE_SCHNITTE, &state);
        EXPECT_EQ(p.anzahl, f.anzahl);
        EXPECT_NEAR(p.as_vorh * 1e4, f.vorh, 0.005);
    }
    // Fixed at 5 bars and left to the choice again: 12 as before.
    p.automatik = 0;
    p.anzahl = 5;
    BewWahlZeileBerechnen(&p, BEWWAHL_OHNE_SCHNITTE);
    EXPECT_EQ(p.anzahl, 5);
    p.automatik = 1;
    BewWahlZeileBerechnen(&p, BEWWAHL_OHNE_SCHNITTE);
    EXPECT_EQ(p.anzahl, 12);
}

// The least count belongs to the run that set the row.  A count the area asks for sets none:
// 8.50 cm² in 8 bars of 12 mm, with 16 mm 5 bars.  A new run on a plate 2.00 m wide
// (n >= 2.00 / 0.25 = 8) for 5.00 cm² (4.4, 5 bars of 12 mm) sets 8 bars of 12 mm: with 16 mm
// 8 bars (by area 2.5, 3), not the 12 of the run before.
TEST_F(BewWahlZeile, LeastCountFollowsTheRunThatSetTheRow) {
    BEWWAHLPOS a;
    a.as_erf = 8.50e-4;
    a.anzahl = 8;
    a.as_vorh = AsStaebe(8, 0.012);
    BewWahlZeileBerechnen(&a, 0);
    EXPECT_EQ(a.anzahl, 8);
    a.dm_index = 5;
    BewWahlZeileBerechnen(&a, 0);
    EXPECT_EQ(a.anzahl, 5);

    BEWWAHLPOS p;
    p.as_erf = 8.50e-4;
    p.anzahl = 12;
    p.as_vorh = AsStaebe(12, 0.012);
    BewWahlZeileBerechnen(&p, 0);
    EXPECT_EQ(p.anzahl, 12);
    // The next run.
    p.dm_index = 3;
    p.as_erf = 5.00e-4;
    p.anzahl = 8;
    p.as_vorh = AsStaebe(8, 0.012);
    BewWahlZeileBerechnen(&p, 0);
    EXPECT_EQ(p.anzahl, 8);
    p.dm_index = 5;
    BewWahlZeileBerechnen(&p, 0);
    EXPECT_EQ(p.anzahl, 8);
    EXPECT_NEAR(p.as_vorh * 1e4, 16.08, 0.005);  // 8 x 2.011 cm²
}

TEST_F(BewWahlZeile, AreaTexts) {
    BEWWAHLPOS p;
    p.anzahl = 4;
    p.as_vorh = 0.000452;
    struct Fall {
        double erf;
        const char* text;
        int rot;
        const char* zusatz;
    };
    const Fall faelle[] = {
        {-1.0, "   4.52     ???", 0, ""},      {1e100, "   4.52  < \xEC", 1, ""},
        {0.0, "   4.52", 0, "(konstruktiv)"},  {0.0004, "   4.52  >    4.00", 0, ""},
        {0.0005, "   4.52  <    5.00", 1, ""},
    };
    for (const Fall& f : faelle) {
        p.as_erf = f.erf;
        int rot = -1;
        std::string zusatz = "x";
        EXPECT_EQ(BewWahlFlaechenText(&p, &rot, &zusatz), f.text) << f.erf;
        EXPECT_EQ(rot, f.rot) << f.erf;
        EXPECT_EQ(zusatz, f.zusatz) << f.erf;
    }
    p.zeige_flaechen = 0;
    EXPECT_EQ(BewWahlFlaechenText(&p, nullptr, nullptr), "   4.52");
}

}  // namespace
