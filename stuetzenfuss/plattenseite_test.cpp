// Tests of the plate page: values no base plate can have are refused where they are typed, the
// message naming the field and the limit in the field's own digits.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/isva.h"
#include "dialog/ivatools.h"
#include "stuetzenfuss/fussplatte.h"
#include "stuetzenfuss/fussseiten.h"
#include "tests/support/scriptedplatform.h"

namespace {

struct Absurd {
    const char* name;
    double* (*wert)();
    double eingabe;
    double danach;
    const char* meldung;
};

double* bx() { return &StahlFussPlatte().bx; }
double* by() { return &StahlFussPlatte().by; }
double* tp() { return &StahlFussPlatte().tp; }
double* tF() { return &StahlFussPlatte().tF; }
double* anteil() { return &StahlFussPlatte().AnteilPressung; }

class PlattenSeiteAbsurd : public talp::test::ScriptedPlatform, public ::testing::WithParamInterface<Absurd> {};

// A value typed into a field shows the page again with its limit: the value is set back to it and
// the message gives the limit and the range as the field would show them (it printed 1e100 as a 300-digit number
// cut at 63 characters, and took plates of 1e100 mm).
TEST_P(PlattenSeiteAbsurd, IsRefusedWithItsLimit) {
    const Absurd& a = GetParam();
    *a.wert() = a.eingabe;
    const int area = SVA_Create(0, 0, 900, 600, 0, 0);
    VA_SetArea(area);
    Fussplatte_Init(0);
    Fussplatte_Seite(area, -1);
    SVA_Delete(area);
    EXPECT_EQ(*a.wert(), a.danach);
    std::vector<std::string> zeilen;
    for (const auto& m : messages())
        for (const auto& l : m.lines) zeilen.push_back(l);
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(zeilen[0], a.meldung);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, PlattenSeiteAbsurd,
    ::testing::Values(
        Absurd{"BreiteRiesig", bx, 1e308, 3000.0,
               "HINWEIS: Die Breite der Fußplatte darf den Wert 3000 nicht überschreiten (zulässig 50 bis 3000 mm)."},
        Absurd{"LaengeWinzig", by, 0.5, 50.0,
               "HINWEIS: Die Länge der Fußplatte darf den Wert 50 nicht unterschreiten (zulässig 50 bis 3000 mm)."},
        Absurd{"DickeRiesig", tp, 1e100, 200.0,
               "HINWEIS: Die Dicke der Fußplatte darf den Wert 200 nicht überschreiten (zulässig 5 bis 200 mm)."},
        Absurd{"MoertelfugeNegativ", tF, -5.0, 0.0,
               "HINWEIS: Die Dicke der Mörtelfuge darf den Wert 0 nicht unterschreiten (zulässig 0 bis 100 mm)."},
        Absurd{"MoertelfugeRiesig", tF, 1e308, 100.0,
               "HINWEIS: Die Dicke der Mörtelfuge darf den Wert 100 nicht überschreiten (zulässig 0 bis 100 mm)."},
        // The share of strongly pressed area, a percentage.
        Absurd{"AnteilUeberHundert", anteil, 150.0, 100.0,
               "HINWEIS: Der zulässige Anteil starker Pressungen darf den Wert 100 nicht überschreiten "
               "(zulässig 0 bis 100 %)."}),
    [](const auto& i) { return std::string(i.param.name); });

}  // namespace
