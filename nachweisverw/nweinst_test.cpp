// Tests of the general-settings dialog on the scripted platform: sections opened and closed, the timber
// standards of a service class, and cancel against confirm.
#include "nachweisverw/nweinst.h"

#include <cstdlib>
#include <string>

#include "nachweisverw/nwabfrag.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwrecord.h"
#include "platform/brovwin.h"
#include "tests/support/scriptedplatform.h"

namespace {

using talp::test::ScriptedPlatform;

class GeneralSettings : public ScriptedPlatform {
protected:
    static std::string look(const std::string& name) {
        const char* dir = std::getenv("TALP_LOOK_DIR");
        return std::string(dir ? dir : ::testing::TempDir().c_str()) + "/" + name + ".png";
    }
};

TEST_F(GeneralSettings, AClickOnASectionBarClosesAndOpensItsSection) {
    NW_SetEinstellungsAbschnitte(31);
    // The sheet is centred; its scroll area starts at (9, 41), the first bar's sign at (20, 12).
    // The area reacts to the press and lets the release go.
    const int x = NPIXEL_X / 2 - 180 + 9 + 24, y = NPIXEL_Y / 2 - 250 + 41;
    auto bar = [&](int dy) {
        scripted::pushPress(x, y + dy);
        scripted::pushRelease(x, y + dy);
    };
    bar(16);  // the first bar: "Höhe über NN:" closes
    bar(34);  // the second bar, moved up under the first: closes too
    nextSheetReturns(2);
    NW_DialogAllgemeineEinstellungen();
    EXPECT_FALSE(NW_EinstellungsAbschnittOffen(0));
    EXPECT_FALSE(NW_EinstellungsAbschnittOffen(1));
    // The sections stay closed for the next opening.
    snapshotAtNextWait(look("einstellungen-geschlossen"));
    bar(16);  // the first opens again
    nextSheetReturns(2);
    NW_DialogAllgemeineEinstellungen();
    EXPECT_FALSE(snapshotPending());
    EXPECT_TRUE(NW_EinstellungsAbschnittOffen(0));
    EXPECT_FALSE(NW_EinstellungsAbschnittOffen(1));
    EXPECT_TRUE(NW_EinstellungsAbschnittOffen(2));
    EXPECT_TRUE(NW_EinstellungsAbschnittOffen(3));
    EXPECT_TRUE(NW_EinstellungsAbschnittOffen(4));
}

TEST_F(GeneralSettings, WithoutSectionsNothingOpens) {
    NW_SetEinstellungsAbschnitte(0);
    nextSheetReturns(1);
    NW_DialogAllgemeineEinstellungen();
    EXPECT_EQ(scripted::pending(), 1u);
}

TEST_F(GeneralSettings, TheStandardBoxesOfTimberGiveTheValuesOfTheServiceClass) {
    NW_EINSTELLUNGEN w;
    w.Nutzungsklasse = 2;
    w.GammaM[0] = 9;
    NW_EinstellungenStandards(&w, true);
    const double kmod[5] = {0.5, 0.55, 0.65, 0.7, 0.9};
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(w.Kmod[i], kmod[i]);
    EXPECT_DOUBLE_EQ(w.Kdef, 2.0);
    EXPECT_DOUBLE_EQ(w.GammaM[0], 1.3);
    EXPECT_DOUBLE_EQ(w.Beton[2], 1.3);
    w.KmodStandard = 0;
    w.Nutzungsklasse = 1;
    w.Kmod[0] = 0.42;
    NW_EinstellungenStandards(&w, false);
    EXPECT_DOUBLE_EQ(w.Kmod[0], 0.42);  // an unticked box keeps the typed values
    w.KmodStandard = 1;
    NW_EinstellungenStandards(&w, false);
    EXPECT_DOUBLE_EQ(w.Kmod[0], 0.6);
    EXPECT_DOUBLE_EQ(w.Kdef, 0.8);
}

TEST_F(GeneralSettings, CancelKeepsEverythingConfirmStoresAndSetsTheSteelTypes) {
    NW_EINSTELLUNGEN& s = NW_Einstellungen();
    s.Nutzungsklasse = 2;
    s.Kmod[0] = 0.42;
    s.StahlRegel = 1;
    s.Snow = -1;
    NACHWEISTYP* stahl = new NACHWEISTYP;
    stahl->Material = 2;
    stahl->StandardRegel = 4;
    NW_Typen().Kopf = NW_Typen().Ende = stahl;
    NW_Typen().Anzahl = 1;
    snapshotAtNextWait(look("einstellungen"));
    nextSheetReturns(2);
    NW_DialogAllgemeineEinstellungen();
    EXPECT_DOUBLE_EQ(s.Kmod[0], 0.42);
    EXPECT_EQ(s.Snow, -1);
    EXPECT_EQ(stahl->StandardRegel, 4);
    nextSheetReturns(1);
    NW_DialogAllgemeineEinstellungen();
    EXPECT_DOUBLE_EQ(s.Kmod[0], 0.5);  // the ticked standard box for service class 3
    EXPECT_DOUBLE_EQ(s.Kdef, 2.0);
    EXPECT_EQ(s.Snow, 0);
    EXPECT_EQ(s.StahlRegel, 1);
    EXPECT_EQ(stahl->StandardRegel, 1);
}

}  // namespace
