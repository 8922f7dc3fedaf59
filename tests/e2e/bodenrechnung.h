// A shipped example component, optionally changed in its input text, calculated from its input
// file through the program's start-up into a finished list whose text the hand checks read.
#pragma once

#include <gtest/gtest.h>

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

class Bodenrechnung : public ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        MsgSetMode(kMsgVerwerfen);
        ASSERT_TRUE(Schreib_PROFIL_Datei(dataDir() + "/PROFIL", PROFIL_Standardsaetze()));
        std::filesystem::copy_file(sourceDir() / "data" / "NACH0057.DEF", dir.file("NACH0057.DEF"));
    }
    void TearDown() override {
        Set_CurOb_Privat_Datapath(nullptr);
        SetComponentPath(nullptr);
        ScriptedPlatform::TearDown();
    }

    // Calculates examples/`ordner`/`name`.INP; `aendern` may change the input text (CP850 bytes,
    // one line per record) before it is read, `daten` the component's records after it was read.
    void rechne(const char* ordner, const char* name,
                const std::function<void(std::vector<std::string>&)>& aendern = nullptr,
                const std::function<void(TALP_DATEN&)>& daten = nullptr) {
        const std::string inp = dir.file(std::string(name) + ".INP");
        std::string roh = readFile((sourceDir() / "examples" / ordner / (std::string(name) + ".INP")).string());
        if (aendern) {
            std::vector<std::string> zeilen;
            std::istringstream in(roh);
            for (std::string z; std::getline(in, z);) zeilen.push_back(z);
            aendern(zeilen);
            roh.clear();
            for (const std::string& z : zeilen) roh += z + "\n";
        }
        writeFile(inp, roh);
        Set_CurOb_Privat_Datapath(dir.str().c_str());
        SetComponentPath(dir.file(name).c_str());
        Set_CurOb_Basicname(name);
        SetDatensatzLesenErlaubt(1);
        TalpStartEinrichten();
        ASSERT_EQ(LadeDatensatz(inp), 0);
        if (daten) daten(Talp());
        TalpProgramm().Veraltet = 1;
        // The reinforcement choice between the passes takes the bars as proposed.
        scripted::pushSheetResult(200);
        ASSERT_EQ(StartCalc(0), 0);
        std::vector<std::string> schaden;
        text = zavrender::textOf(dir.file(std::string(name) + ".ZAV"), &schaden);
        ASSERT_TRUE(schaden.empty());
    }

    // The position of the first occurrence of `was` (a CP850 text) at or after `ab`.
    std::size_t finde(const char* was, std::size_t ab = 0) const { return text.find(cp850::toUtf8(was), ab); }

    // The numbers of the table row of collective `lk` in the first table at or after `ab`; `ende`
    // gets the position after that row.
    std::vector<double> zeileAb(std::size_t ab, int lk, std::size_t* ende = nullptr) const {
        while (ab != std::string::npos && ab < text.size()) {
            const std::size_t nl = text.find('\n', ab);
            const std::string z = text.substr(ab, nl == std::string::npos ? std::string::npos : nl - ab);
            ab = nl == std::string::npos ? nl : nl + 1;
            std::istringstream w(z);
            int nr = 0;
            if (!(w >> nr) || nr != lk) continue;
            std::vector<double> v;
            double x = 0.0;
            while (w >> x) v.push_back(x);
            if (v.empty()) continue;
            if (ende) *ende = ab;
            return v;
        }
        return {};
    }

    // The numbers of the row of collective `lk` in the first table after the heading `abschnitt`
    // (from the line after it: a heading "5.3.2." would read as collective 5).
    std::vector<double> zeile(const char* abschnitt, int lk) const {
        const std::size_t p = finde(abschnitt);
        return p == std::string::npos ? std::vector<double>{} : zeileAb(text.find('\n', p), lk);
    }

    // The text between the heading `abschnitt` and the next heading line of its level or above
    // (a line that starts with a digit and a dot).
    std::string abschnittText(const char* abschnitt) const {
        const std::size_t p = finde(abschnitt);
        if (p == std::string::npos) return {};
        std::size_t e = text.find('\n', p);
        while (e != std::string::npos && e + 1 < text.size()) {
            const char c = text[e + 1];
            if (c >= '1' && c <= '9' && text.find(". ", e + 1) < text.find('\n', e + 1)) break;
            e = text.find('\n', e + 1);
        }
        return text.substr(p, e == std::string::npos ? std::string::npos : e - p);
    }

    TempDir dir;
    std::string text;
};

}  // namespace talp::test
