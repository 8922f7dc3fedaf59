// Two checks of different folders in one process: a punching check with its list and a soil
// check by the table method.  Each gives the same list whether it runs alone or after the other,
// in either order; the one reset of all module state starts each test.
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/ibauteil.h"
#include "boden/standsicherheit.h"
#include "dialog/imsg.h"
#include "durchst/durchst.h"
#include "durchst/durchst1.h"
#include "durchst/durchstliste.h"
#include "platform/modulereset.h"
#include "report/ioliwrt.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::readFile;

class NachweisFolge : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        MsgSetMode(kMsgVerwerfen);
    }

    // Punching check of a base plate after DIN 1045-1 (2008 edition), with its list.
    std::string durchstanzen() {
        SetDurchstanzAusgabe2008(1);
        SetComponentPath(dir_.file("BT01").c_str());
        ZavSetListenSuffix("_DS.ZAV");
        SetDurchstanzListenKopf("1", "Durchstanzen");
        DQM p;
        p.a[0] = p.b[0] = 0.4;
        p.h = 0.6;
        p.dm = 0.5;
        p.Beton.fck = 30000.0;
        p.Beton.alpha = 0.85;
        p.Beton.Dichte = 2200.0;
        p.Beton.eps_c2 = -0.002;
        p.Beton.eps_c2u = -0.0035;
        p.Beton.n = 2.0;
        p.Stahl.fyk = 500000.0;
        p.Stahl.ftk = 525000.0;
        p.Stahl.eps_su = 0.025;
        p.Stahl.Es = 200000000.0;
        DQM_LAST l;
        l.VEd[0] = 800.0;
        DQM_OPTION o;
        o.asx = o.asy = 0.005 * 1.9 * 0.5;
        auto r = std::make_unique<DQM_ERGEBNIS>();
        EXPECT_EQ(DurchstanzListe(&p, &l, &o, r.get()), 0);
        return readFile(dir_.file("BT01_DS.ZAV"));
    }

    // Admissible soil pressure by the table method: a cohesive strip, settlement-sensitive.
    std::string boden() {
        STAND s;
        Init_STAND(&s);
        s.Form = STAND_STREIFEN;
        s.x = {1.0};
        s.y = {2.0};
        s.BodenWichte = 0.0;
        s.KraftBuchstabe = 'n';
        s.MomentBuchstabe = 'm';
        s.t = 1.5;
        STAND_REGELFALL o;
        Init_STAND_REGELFALL(&o);
        o.Bodenart = 1;
        o.Setzungsempfindlich = 1;
        o.BindigTyp = 3;
        o.Konsistenz = 2;
        STAND_LAST l;
        l.N = 100.0;
        l.Mx = 12.5;
        double eta = 0.0;
        const std::string pfad = dir_.file("boden.zav");
        std::FILE* f = std::fopen(pfad.c_str(), "w");
        EXPECT_NE(f, nullptr);
        if (!f) return {};
        // The soil section starts a list of its own here: its citation and legend registers start
        // empty, as the punching list empties them itself (they number per list).
        ZavLiteraturLoeschen();
        ZavLegendeLoeschen();
        StandRegelfallbem(f, 2, &s, 1, &l, &o, 1, 3, &eta);
        std::fclose(f);
        return readFile(pfad);
    }

    talp::test::TempDir dir_;
};

TEST_F(NachweisFolge, EachCheckGivesItsOwnListInEitherOrder) {
    // Alone, each after a reset.
    const std::string durchstanzenAllein = durchstanzen();
    talp::resetAllModuleState();
    MsgSetMode(kMsgVerwerfen);
    const std::string bodenAllein = boden();
    ASSERT_NE(durchstanzenAllein.find("Durchstanznachweis"), std::string::npos);
    ASSERT_NE(bodenAllein.find("#SHOWTABLE"), std::string::npos);

    // Punching first, then the soil.
    talp::resetAllModuleState();
    MsgSetMode(kMsgVerwerfen);
    EXPECT_EQ(durchstanzen(), durchstanzenAllein);
    EXPECT_EQ(boden(), bodenAllein);

    // The soil first, then punching.
    talp::resetAllModuleState();
    MsgSetMode(kMsgVerwerfen);
    EXPECT_EQ(boden(), bodenAllein);
    EXPECT_EQ(durchstanzen(), durchstanzenAllein);
}

}  // namespace
