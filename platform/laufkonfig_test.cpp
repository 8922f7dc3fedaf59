// Tests of the run's configuration: read once, the same for every module that reads it, read
// again on request.
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/brovwin.h"
#include "platform/gsu.h"
#include "platform/laufkonfig.h"
#include "platform/layer.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"

namespace {

class LaufKonfig : public talp::test::ScriptedPlatform {};

// The clock and the screen both take their setting from the record: a change of the environment
// after the record was read reaches neither of them, however often they are set up again; once
// the record is read again, both take the new values.
TEST_F(LaufKonfig, EveryReaderSeesTheValueReadAndTheReReadTakesAChange) {
    setEnv("TALP_CLOCK", "2024-03-01T12:30:00");  // setEnv resets the platform, which reads the record
    setEnv("TALP_SCREEN", "400x300");
    layer::resetScreen();
    EXPECT_EQ(talp::laufKonfiguration().uhr, "2024-03-01T12:30:00");
    EXPECT_EQ(GSULocalTime().tm_year, 124);
    EXPECT_EQ(NPIXEL_X, 400);

    ::setenv("TALP_CLOCK", "2030-07-15T08:00:00", 1);
    ::setenv("TALP_SCREEN", "640x480", 1);
    layer::resetClock();
    layer::resetScreen();
    EXPECT_EQ(talp::laufKonfiguration().uhr, "2024-03-01T12:30:00");
    EXPECT_EQ(talp::laufKonfiguration().bildschirm, "400x300");
    EXPECT_EQ(GSULocalTime().tm_year, 124);
    EXPECT_EQ(NPIXEL_X, 400);

    talp::laufKonfigurationNeuLesen();
    layer::resetClock();
    layer::resetScreen();
    EXPECT_EQ(talp::laufKonfiguration().uhr, "2030-07-15T08:00:00");
    const std::tm t = GSULocalTime();
    EXPECT_EQ(t.tm_year, 130);
    EXPECT_EQ(t.tm_mon, 6);
    EXPECT_EQ(t.tm_mday, 15);
    EXPECT_EQ(NPIXEL_X, 640);
    EXPECT_EQ(NPIXEL_Y, 480);

    setEnv("TALP_SCREEN", std::nullopt);
    layer::resetScreen();
    EXPECT_EQ(NPIXEL_X, 1024);
}

// Unset and empty stay apart: a module that tells them apart (the font folder of the list
// renderer) still can.
TEST_F(LaufKonfig, UnsetAndEmptyStayApart) {
    setEnv("TALP_VERBOSE", "");
    setEnv("TALP_SCRIPT", std::nullopt);
    const talp::LaufKonfiguration& k = talp::laufKonfiguration();
    ASSERT_TRUE(k.gespraechig.has_value());
    EXPECT_EQ(*k.gespraechig, "");
    EXPECT_FALSE(talp::LaufKonfiguration::belegt(k.gespraechig));
    EXPECT_FALSE(k.skript.has_value());
    EXPECT_FALSE(talp::LaufKonfiguration::belegt(k.skript));
}

// The desktop environment's own values are read when asked for: a folder changed by the caller
// is seen at once.
TEST_F(LaufKonfig, EnvironmentValuesByName) {
    setEnv("KOLT", "/erster/ordner");
    EXPECT_EQ(talp::umgebung("KOLT"), "/erster/ordner");
    ::setenv("KOLT", "/zweiter/ordner", 1);
    EXPECT_EQ(talp::umgebung("KOLT"), "/zweiter/ordner");
    setEnv("KOLT", std::nullopt);
    EXPECT_EQ(talp::umgebung("KOLT"), std::nullopt);
    EXPECT_EQ(talp::umgebung(""), std::nullopt);
    EXPECT_EQ(talp::umgebung(nullptr), std::nullopt);
}

// Every variable of the table is read into its own field, and the folders the modules ask the
// desktop environment for by name are the record's too: a change of DATA after the record was read
// reaches neither the record nor GSUGetEnv until the record is read again.
TEST_F(LaufKonfig, EveryVariableOfTheTableIsItsFieldAndTheFoldersAreReadOnce) {
    std::set<std::string> namen;
    std::vector<std::optional<std::string> talp::LaufKonfiguration::*> felder;
    for (const talp::LaufVariable& v : talp::laufVariablen()) {
        EXPECT_TRUE(namen.insert(v.name).second) << v.name;
        EXPECT_EQ(std::count(felder.begin(), felder.end(), v.feld), 0) << v.name;
        felder.push_back(v.feld);
        setEnv(v.name, std::string("wert-") + v.name);
    }
    for (const talp::LaufVariable& v : talp::laufVariablen())
        EXPECT_EQ(talp::laufKonfiguration().*(v.feld), std::string("wert-") + v.name) << v.name;
    for (const char* name : {"DATA", "EXEC", "TEMP", "KOLT", "TALP_SICHERUNG", "TALP_THREADS", "RIRERID"})
        EXPECT_TRUE(namen.count(name)) << name;
    EXPECT_EQ(sizeof(talp::LaufKonfiguration), felder.size() * sizeof(std::optional<std::string>));

    ::setenv("DATA", "/anderer/ordner", 1);
    EXPECT_EQ(talp::laufKonfiguration().data, "wert-DATA");
    EXPECT_STREQ(GSUGetEnv("DATA"), "wert-DATA");
    talp::laufKonfigurationNeuLesen();
    EXPECT_STREQ(GSUGetEnv("DATA"), "/anderer/ordner");
}

// The help's table has a line for each variable, in the table's order, its meaning in one column
// (a meaning of two lines goes on in that column).
TEST_F(LaufKonfig, TheHelpListsEveryVariableInItsOrder) {
    std::istringstream hilfe(talp::laufVariablenHilfe());
    std::vector<std::string> namen;
    for (std::string zeile; std::getline(hilfe, zeile);) {
        ASSERT_GT(zeile.size(), 22u) << zeile;
        EXPECT_NE(zeile[22], ' ') << zeile;
        if (zeile[2] != ' ') namen.push_back(zeile.substr(2, zeile.find(' ', 2) - 2));
    }
    std::vector<std::string> erwartet;
    for (const talp::LaufVariable& v : talp::laufVariablen()) erwartet.emplace_back(v.name);
    EXPECT_EQ(namen, erwartet);
}

}  // namespace
