// The steel column base POS4 of the examples, from an input text written into the test's folder
// through the program's start-up into a finished list, and the readers of that list's text that
// the hand checks of the column base use.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "base/ibauteil.h"
#include "dialog/imsg.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/berechnung.h"
#include "foundation/shell/verdrahtung.h"
#include "listensatz/zavrender.h"
#include "platform/cp850.h"
#include "platform/gsu.h"
#include "platform/scripted.h"
#include "steel/profilgen.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace talp::test {

class Stuetzenfussrechnung : public ScriptedPlatform {
protected:
    // The shipped input file of POS4.
    static std::string beispielEingabe() {
        bool ok = false;
        std::string inp = readFile((sourceDir() / "examples" / "fussplatte" / "POS4.INP").string(), &ok);
        EXPECT_TRUE(ok);
        return inp;
    }

    // Writes `inp` as POS4.INP into the test's folder, reads it, lets `vorher` change the
    // component, and calculates it into its list, whose text `text` then holds; `ergebnis` gets
    // the calculation's result.
    void rechneEingabe(const std::string& inp, const std::function<void()>& vorher, int* ergebnis) {
        MsgSetMode(kMsgVerwerfen);
        ASSERT_TRUE(Schreib_PROFIL_Datei(dataDir() + "/PROFIL", PROFIL_Standardsaetze()));
        std::filesystem::copy_file(sourceDir() / "data" / "NACH0057.DEF", dir.file("NACH0057.DEF"));
        ASSERT_TRUE(writeFile(dir.file("POS4.INP"), inp));
        Set_CurOb_Privat_Datapath(dir.str().c_str());
        SetComponentPath(dir.file("POS4").c_str());
        Set_CurOb_Basicname("POS4");
        SetDatensatzLesenErlaubt(1);
        TalpStartEinrichten();
        ASSERT_EQ(LadeDatensatz(dir.file("POS4.INP")), 0);
        if (vorher) vorher();
        TalpProgramm().Veraltet = 1;
        scripted::pushSheetResult(200);
        const int e = StartCalc(0);
        if (ergebnis) *ergebnis = e;
        std::vector<std::string> schaden;
        text = zavrender::textOf(dir.file("POS4.ZAV"), &schaden);
        ASSERT_TRUE(schaden.empty());
    }

    void TearDown() override {
        Set_CurOb_Privat_Datapath(nullptr);
        SetComponentPath(nullptr);
        ScriptedPlatform::TearDown();
    }

    // The position of the first occurrence of `was` (a CP850 text) at or after `ab`.
    std::size_t finde(const char* was, std::size_t ab = 0) const { return text.find(cp850::toUtf8(was), ab); }
    bool hat(const char* was) const { return finde(was) != std::string::npos; }

    // The numbers of the row of collective `lk` in the first table at or after `ab`.  A cell
    // without a value ("---") is NAN.
    std::vector<double> zeileAb(std::size_t ab, int lk) const {
        while (ab != std::string::npos && ab < text.size()) {
            const std::size_t nl = text.find('\n', ab);
            const std::string z = text.substr(ab, nl == std::string::npos ? std::string::npos : nl - ab);
            ab = nl == std::string::npos ? nl : nl + 1;
            std::istringstream w(z);
            int nr = 0;
            if (!(w >> nr) || nr != lk) continue;
            std::vector<double> v;
            std::string x;
            while (w >> x) v.push_back(x == "---" ? NAN : std::strtod(x.c_str(), nullptr));
            if (!v.empty()) return v;
        }
        return {};
    }
    // The numbers of the row of collective `lk` in the first table after `abschnitt`.
    std::vector<double> zeile(const char* abschnitt, int lk) const {
        const std::size_t p = finde(abschnitt);
        return p == std::string::npos ? std::vector<double>{} : zeileAb(p, lk);
    }

    // The text of the section that begins with `kopf`, up to the next heading `bis`, its lines
    // joined by blanks (the list breaks a long sentence between words).
    std::string abschnitt(const char* kopf, const char* bis) const {
        const std::size_t a = finde(kopf);
        if (a == std::string::npos) return {};
        const std::size_t b = finde(bis, a + 1);
        std::string s = text.substr(a, b == std::string::npos ? std::string::npos : b - a);
        std::replace(s.begin(), s.end(), '\n', ' ');
        return s;
    }

    TempDir dir;
    std::string text;
};

}  // namespace talp::test
