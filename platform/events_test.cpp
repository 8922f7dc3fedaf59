// Tests of the scripted event source: dry and batch scripts to their end, bad script lines and files,
// the order of keys, mouse and messages, drag loops, signal responses and the fixed clock.
#include <cstdlib>

#include "platform/brovwin.h"
#include "platform/gsu.h"
#include "platform/tasten.h"
#include "tests/support/scriptedplatform.h"

namespace {

// Runs the event source through its public calls: tests queue events or load scripts, then read
// them back with the key, mouse, message and sheet waits. Tests in which the process must end run
// those waits in a child process and check its exit code and stderr. Two close functions cover
// both outcomes of a dry script: one asks and ends the program, the other lets it go on until the
// next dry wait aborts. The last tests cover the signal response and the fixed clock.
class Events : public talp::test::ScriptedPlatform {};

// The close handler of the program: asks, and leaves without saving on yes.
int closeHandler() {
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    // The 0x8000 bit tells closeRequest to end the program; the lower bits are 0, so the exit code
    // is 0.
    return Answer_is_Yes(1) ? 0x8000 : 0;
}

// Never sets the 0x8000 bit, so the close request returns and the program keeps waiting.
int stubbornHandler() { return 0; }

// Has no way out of its own: a test that calls it passes only if the process is ended from inside
// the wait.
void waitOnSheet() {
    Define_Prop_Sheet(0, 0, 200, 100, 1, 0, "", 1, 1);
    Activate_Prop_Sheet();
    for (;;) Edit_Prop_Sheet();
}

using EventsDeathTest = Events;

TEST_F(EventsDeathTest, DryScriptEndsThroughTheCloseHandler) {
    // The child starts the test binary anew and runs only this test, so it does not inherit
    // threads or state from the parent.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    setEnv("TALP_VERBOSE", "1");  // the question that the script's end answers is shown
    EXPECT_EXIT(
        {
            GSUSetCloseFct(&closeHandler);
            waitOnSheet();
        },
        testing::ExitedWithCode(0), "Aktuelle Bearbeitung abbrechen");
}

TEST_F(EventsDeathTest, RunStillWaitingAfterTheCloseRequestEndsWithCodeFour) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            GSUSetCloseFct(&stubbornHandler);
            waitOnSheet();
        },
        testing::ExitedWithCode(scripted::kDryScriptExitCode), "Ereignisskript zu Ende");
}

TEST_F(EventsDeathTest, BatchScriptFromTheEnvironmentDrivesTheRunToItsEnd) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string script = tempDir() + "/run.script";
    ASSERT_TRUE(talp::test::writeFile(script,
                                      "# two events, then the script is dry\n"
                                      "sheet 7\n"
                                      "key esc\n"));
    setEnv("TALP_SCRIPT", script);
    EXPECT_EXIT(
        {
            if (Init_Grafik_Mode(0) != 0) std::exit(9);
            GSUSetCloseFct(&closeHandler);
            Define_Prop_Sheet(0, 0, 200, 100, 1, 0, "", 1, 1);
            Activate_Prop_Sheet();
            if (Edit_Prop_Sheet() != 7) std::exit(8);
            if (getkey() != KEY_ESC) std::exit(6);
            for (;;) Edit_Prop_Sheet();
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(Events, BadScriptLineIsReportedWithItsNumber) {
    std::string error;
    EXPECT_FALSE(scripted::loadScriptText("click 1 2\nhop 3\n", &error));
    EXPECT_NE(error.find("Zeile 2"), std::string::npos);
    // The good first line was not queued either: a script is taken whole or not at all.
    EXPECT_EQ(scripted::pending(), 0u);
    EXPECT_TRUE(scripted::loadScriptText("click 1 2\ntext \"Fläche\"\nanswer yes\ntick 2\n", &error));
    // One click, one text, one answer and two ticks make 5.
    EXPECT_EQ(scripted::pending(), 5u);
}

// A script names Tab and Shift-Tab as the window sends them: Tab 9, Shift-Tab 0x10F.
TEST_F(Events, ScriptKeysTabAndShiftTab) {
    std::string error;
    // The mixed case of Shift-Tab shows that key names are compared in lower case.
    ASSERT_TRUE(scripted::loadScriptText("key tab\nkey Shift-Tab\n", &error)) << error;
    EXPECT_EQ(getkey(), KEY_TAB);
    EXPECT_EQ(getkey(), KEY_BACKTAB);
}

// Scripts come from elsewhere: numbers are whole words inside int, and no line or script asks
// for more events than a script can mean.
struct BadScript {
    const char* name;
    std::string text;
    const char* zeile = "Zeile 1";
};

// GoogleTest finds this by argument lookup and prints the short name instead of the raw bytes of
// the struct.
void PrintTo(const BadScript& b, std::ostream* os) { *os << b.name; }

class BadScripts : public Events, public testing::WithParamInterface<BadScript> {};

TEST_P(BadScripts, AreRefusedAndQueueNothing) {
    std::string error;
    EXPECT_FALSE(scripted::loadScriptText(GetParam().text, &error));
    // Position 0 means the message starts with the line number.
    EXPECT_EQ(error.find(GetParam().zeile), 0u) << error;
    EXPECT_EQ(scripted::pending(), 0u);
}

// The embedded NUL needs the explicit length 15, or the string would end after "click 5".
// 4294967297 is 2^32 + 1 and would become 1 if cut to 32 bits. -32768 lies one below the lowest
// coordinate allowed. The ticks reach exactly 200000 after two lines, so only the third is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Reproducers, BadScripts,
    testing::Values(BadScript{"HugeTick", "tick 50000000\n"}, BadScript{"NegativeTick", "tick -1\n"},
                    BadScript{"EmbeddedNul", std::string("click 5\0junk 3\n", 15)},
                    BadScript{"NumberBeyondInt", "click 4294967297 3\n"},
                    // a drag by INT_MAX overflowed the sheet's corners and hung the program
                    BadScript{"DragBeyondAnyScreen", "drag 2147483647 2147483647\n"},
                    BadScript{"ClickBeyondAnyScreen", "move 1 1\nclick -32768 3\n", "Zeile 2"},
                    BadScript{"TooManyTicksInAll", "tick 100000\ntick 100000\ntick 1\n", "Zeile 3"}),
    [](const testing::TestParamInfo<BadScript>& i) { return std::string(i.param.name); });

TEST_F(Events, ScriptFilesMustBeOrdinaryFiles) {
    std::string error;
    // An endless device: it must be refused by its type, since reading it would never finish.
    EXPECT_FALSE(scripted::loadScript("/dev/zero", &error));
    EXPECT_NE(error.find("keine Datei"), std::string::npos) << error;
    EXPECT_FALSE(scripted::loadScript("/", &error));
    EXPECT_EQ(scripted::pending(), 0u);
}

TEST_F(Events, KeysMouseAndMessagesComeInTheirOrder) {
    key(KEY_UP);
    click(30, 40);
    tick();
    // hitkey only looks, so getkey still finds the same key.
    EXPECT_EQ(hitkey(), KEY_UP);
    EXPECT_EQ(getkey(), KEY_UP);
    EXPECT_EQ(hitkey(), -1);  // a click is waiting, no key
    GSU_MESSAGE msg;
    // The click arrives as two messages, press and then release, before the tick gets its turn.
    EXPECT_EQ(GetGSUMessage(0x10022, &msg), GSU_MSG_BUTTON);
    EXPECT_EQ(msg.left, 1);
    EXPECT_EQ(M_XPOS, 30);
    EXPECT_EQ(GetGSUMessage(0x10022, &msg), GSU_MSG_BUTTON);
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(GetGSUMessage(0x40000022, &msg), GSU_MSG_TIMER);
}

TEST_F(Events, DragLoopSeesPressMovesAndRelease) {
    scripted::pushPress(10, 10);
    move(20, 15);
    scripted::pushRelease(25, 18);
    int moves = 0;
    ASSERT_EQ(Get_Mouse_Event(), 1);
    EXPECT_EQ(M_LEFT, 1);
    while (M_LEFT && Get_Mouse_Event()) ++moves;
    // The move and the release each count once; the release clears M_LEFT, which ends the loop
    // before another call.
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(M_XPOS, 25);
    // The queue is dry now and the button is up, so this is the first dry wait: it makes the close
    // request and returns.
    EXPECT_EQ(Get_Mouse_Event(), 0);
}

TEST_F(EventsDeathTest, MouseWaitOnADrySourceEndsTheRun) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            scripted::pushPress(5, 5);
            while (!M_LEFT) Get_Mouse_Event();
            while (M_LEFT) Get_Mouse_Event();  // the dry source releases the button
            for (;;) Get_Mouse_Event();        // and a further wait ends the run
        },
        testing::ExitedWithCode(scripted::kDryScriptExitCode), "Get_Mouse_Event");
}

TEST_F(Events, SignalResponseRunsWhenItsFlagIsSet) {
    // Static, because a lambda used as a plain function pointer cannot capture. Both are set again
    // below since statics keep their values when the test is repeated.
    static volatile int flag;
    static int responses;
    flag = 1;
    responses = 0;
    Put_Signal_Response_to_Event_Loop(&flag, [] {
        flag = 0;
        ++responses;
    });
    nextSheetReturns(2);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    EXPECT_EQ(responses, 1);
}

TEST_F(Events, FixedClockMovesOnlyWithSleeps) {
    scripted::setClock(86400 * 365, 1000);
    EXPECT_EQ(GSUTickMs(), 1000);
    GSUSleep(250);
    Wait_Seconds(1.0);
    // 1000 + 250 + 1000 ms; no real time is added.
    EXPECT_EQ(GSUTickMs(), 2250);
    // The two sleeps make 1.25 s, of which the whole second shows here.
    EXPECT_EQ(GSUTime(), 86400 * 365 + 1);
    EXPECT_EQ(GSULocalTime().tm_year, 71);
}

TEST_F(Events, ClockFromTheEnvironmentIsFixed) {
    setEnv("TALP_CLOCK", "2024-03-01T12:30:00");
    const std::tm t = GSULocalTime();
    // tm_year counts from 1900 and tm_mon from 0, so March 2024 is 124 and 2.
    EXPECT_EQ(t.tm_year, 124);
    EXPECT_EQ(t.tm_mon, 2);
    EXPECT_EQ(t.tm_mday, 1);
    EXPECT_EQ(t.tm_hour, 12);
    // The weekday is not in the text and must be worked out: 1 March 2024 was a Friday, day 5
    // counted from Sunday as 0.
    EXPECT_EQ(t.tm_wday, 5);
}

}  // namespace
