// The error list of a failed calculation as the table sheet "Fehlermeldungen": what the steps
// wrote into the error list and the error texts, and no sheet after a run that went through.
#include "foundation/shell/fehlerblatt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/ibauteil.h"
#include "foundation/modell/beispiele.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/berechnung.h"
#include "platform/cp850.h"
#include "platform/gsu.h"
#include "platform/zavtable.h"
#include "report/ioliwrt.h"
#include "tests/support/testsupport.h"

namespace {

TalpSchrittErgebnis ausgelassen(std::FILE*, double) { return SCHRITT_DURCHGELAUFEN; }

// A step that fails as the plate solver of a column base does on a system without support: a line
// of its own in the run's error list and the solver's text among the error texts.
TalpSchrittErgebnis singulaer(std::FILE*, double) {
    ZavFehlerZeile(TalpFehlerliste(), 0, "Stützenfuß: Lastkollektiv 1 ohne Auflager");
    ZavListeZeile(2, "%s", " Fehler bei der FE-Berechnung (LK 1): Gleichungssystem singulär");
    return TalpSchrittErgebnis::ausCode(7);
}

class Fehlerblatt : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        SetComponentPath(dir.file("POS1").c_str());
        Set_CurOb_Basicname("POS1");
        SetzeStandardeingabe();
        for (TalpSchritt k : {SCHRITT_STUETZENFUSS, SCHRITT_KOECHER, SCHRITT_UNBEWEHRT, SCHRITT_BIEGUNG,
                              SCHRITT_DURCHSTANZEN, SCHRITT_SCHUB, SCHRITT_STANDSICHERHEIT})
            SetTalpSchritt(k, &ausgelassen);
        SetTalpLastaufbau(&TalpGruppenBelassen);
        Talp().Boden.Standsicherheit = 0;
        LK a;
        a.Stuetzenlast = {900.0, 0.0, 0.0, 0.0, 0.0, 1.5, 1.5, 0.8};
        Talp().LastStahlbeton().Kollektive = {a};
    }
    talp::test::TempDir dir;
};

TEST_F(Fehlerblatt, AFailedRunShowsItsErrorListAndTheErrorTexts) {
    SetTalpSchritt(SCHRITT_BIEGUNG, &singulaer);
    ASSERT_EQ(CalcTalpa(0), TALP_SCHRITT_FEHLER);
    resetZavTableSheetCalls();
    EXPECT_TRUE(FehlerlisteZeigen());
    ASSERT_EQ(zavTableSheetCalls().size(), 1u);
    const ZAV_TABLE_SHEET_CALL& blatt = zavTableSheetCalls().back();
    EXPECT_EQ(blatt.title, "Fehlermeldungen");
    std::string text;
    for (const std::string& z : blatt.lines) text += z + "\n";
    EXPECT_NE(text.find(cp850::toUtf8("Stützenfuß: Lastkollektiv 1 ohne Auflager")), std::string::npos) << text;
    EXPECT_NE(text.find(cp850::toUtf8(">>>  Fehler bei der FE-Berechnung (LK 1): Gleichungssystem singulär !")),
              std::string::npos)
        << text;  // the table sheet's lines are UTF-8
    // The scratch list of the sheet is gone again, as the run's own error list is.
    for (const auto& e : std::filesystem::directory_iterator(dir.str()))
        EXPECT_NE(e.path().extension(), ".ERR") << e.path();
}

TEST_F(Fehlerblatt, ARunThatWentThroughShowsNoSheet) {
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    resetZavTableSheetCalls();
    EXPECT_FALSE(FehlerlisteZeigen());
    EXPECT_TRUE(zavTableSheetCalls().empty());
}

}  // namespace
