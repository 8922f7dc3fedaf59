// Tests of the message boxes on the scripted platform: answers from the script and by letter, the screen
// restored, unanswered questions, printed and drawn messages, menus, and help boxes and their files.
#include "platform/brovwin.h"
#include "platform/frage.h"
#include "platform/gsu.h"
#include "platform/laufkonfig.h"
#include "platform/layer.h"
#include "tests/support/scriptedplatform.h"

namespace {

class Messages : public talp::test::ScriptedPlatform {};

TEST_F(Messages, YesNoQuestionIsAnsweredByTheScript) {
    answerYes();
    answerNo();
    Init_Message();
    Set_Message_Title("Nachfrage");
    Fill_Message("Datei überschreiben?");
    EXPECT_NE(Answer_is_Yes(1), 0);
    EXPECT_EQ(Answer_is_Yes(1), 0);
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[0].title, "Nachfrage");
    EXPECT_EQ(messages()[0].lines, std::vector<std::string>{"Datei überschreiben?"});
    EXPECT_TRUE(messages()[0].scripted);
}

// The box stands over the screen while it waits and leaves it as it was, pixel for pixel.
TEST_F(Messages, AnAnsweredBoxLeavesTheScreenUnderItAsItWas) {
    auto patternAt = [](int x, int y) { return (x * 5 + y * 11) % 230; };
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x) layer::setRawPixel(x, y, patternAt(x, y));
    answerYes();
    Init_Message();
    Set_Message_Title("Nachfrage");
    Fill_Message("Datei überschreiben?");
    EXPECT_NE(Answer_is_Yes(1), 0);
    int wrong = 0;
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x) wrong += scripted::pixel(x, y) != patternAt(x, y);
    EXPECT_EQ(wrong, 0);
}

// In a batch run that nobody looks at (pictures off, no window) a box that no queued event can
// answer takes its answer, its record and its line on standard error as a drawn box does, and
// leaves the screen as it was, without being drawn (none of its texts is drawn). A box that an
// event answers, and every box where pictures are painted, is drawn.
TEST_F(Messages, ABoxThatNobodySeesAndNothingAnswersIsAnsweredWithoutBeingDrawn) {
    auto patternAt = [](int x, int y) { return (x * 3 + y * 7) % 220; };
    struct Lauf {
        int answer = -1;
        std::string err, title;
        bool byScript = false;
        std::size_t texts = 0;
        int wrong = 0;
    };
    auto lauf = [&](bool bilder, bool ereignis, bool frage) {
        scripted::setPicturesPainted(bilder);
        for (int y = 0; y < NPIXEL_Y; ++y)
            for (int x = 0; x < NPIXEL_X; ++x) layer::setRawPixel(x, y, patternAt(x, y));
        layer::forgetDrawnTexts();
        if (ereignis) answerNo();
        Lauf l;
        testing::internal::CaptureStderr();
        if (frage) {
            Init_Message();
            Set_Message_Title("Nachfrage");
            Fill_Message("Datei überschreiben?");
            l.answer = Answer_is_Yes(1);
        } else {
            PrintMessage("Die Datei fehlt.");
            l.answer = 1;
        }
        l.err = testing::internal::GetCapturedStderr();
        l.title = messages().back().title;
        l.byScript = messages().back().scripted;
        l.texts = layer::drawnTexts().size();
        for (int y = 0; y < NPIXEL_Y; ++y)
            for (int x = 0; x < NPIXEL_X; ++x) l.wrong += scripted::pixel(x, y) != patternAt(x, y);
        return l;
    };
    for (bool frage : {true, false}) {
        SCOPED_TRACE(frage ? "question" : "message");
        const Lauf gesehen = lauf(true, false, frage);
        const Lauf ungesehen = lauf(false, false, frage);
        EXPECT_GT(gesehen.texts, 0u);
        EXPECT_EQ(ungesehen.texts, 0u);
        EXPECT_EQ(ungesehen.answer, gesehen.answer);
        EXPECT_EQ(ungesehen.err, gesehen.err);
        EXPECT_FALSE(gesehen.err.empty());
        EXPECT_EQ(ungesehen.title, gesehen.title);
        EXPECT_FALSE(ungesehen.byScript);
        EXPECT_EQ(gesehen.wrong, 0);
        EXPECT_EQ(ungesehen.wrong, 0);
    }
    const Lauf beantwortet = lauf(false, true, true);
    EXPECT_GT(beantwortet.texts, 0u);  // an event may click on it: the box is drawn
    EXPECT_EQ(beantwortet.answer, 0);
    EXPECT_TRUE(beantwortet.byScript);
    EXPECT_TRUE(beantwortet.err.empty());
    EXPECT_EQ(beantwortet.wrong, 0);
}

TEST_F(Messages, UnansweredQuestionSaysNoAndGoesToStandardError) {
    Init_Message();
    Fill_Message("Fußplatte speichern?");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Answer_is_Yes(1), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    // The terminal reads UTF-8: the text goes through the code page map.
    EXPECT_NE(err.find(reinterpret_cast<const char*>(u8"Fußplatte speichern?")), std::string::npos) << err;
    EXPECT_FALSE(messages().back().scripted);
}

TEST_F(Messages, AnswerIsTakenOnlyWhenItIsNextInTheQueue) {
    nextSheetReturns(3);
    Init_Message();
    Fill_Message("Weiter?");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Answer_is_Yes(1), 0);  // the sheet result stays for the sheet
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(scripted::pending(), 1u);
}

TEST_F(Messages, PrintMessageSplitsLinesAndDrawMessageWaitsForOk) {
    scripted::pushAnswer(1);
    PrintMessage("System instabil !\n2. Berechnung");
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].kind, "print");
    EXPECT_EQ(messages()[0].lines.size(), 2u);
    key(KEY_ENTER);
    Init_Message();
    Fill_Message("Lesefehler !!!");
    EXPECT_EQ(Draw_Message(), 1);
    EXPECT_TRUE(messages().back().scripted);
}

TEST_F(Messages, HelpviewShowsTheSectionOfItsKeyOrANotice) {
    ASSERT_TRUE(talp::test::writeFile(dataDir() + "/TALP.hlp", "[Index]\nErste Zeile\n[Anker]\nAnker\n"));
    Init_Helpview(dataDir().c_str(), "talp.HLP");  // found without regard to case
    Helpview("Index");
    Helpview("Fehlt");
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[0].lines, std::vector<std::string>{"Erste Zeile"});
    EXPECT_EQ(messages()[1].lines.size(), 1u);
    EXPECT_EQ(scripted::helpKeys(), (std::vector<std::string>{"Index", "Fehlt"}));
}

TEST_F(Messages, MenuTakesTheEntryOfTheAnsweredCode) {
    static int handled;
    handled = 0;
    MENUE sub{
        {{"aufsteigend", 11, 1, [] { handled = MENUE_EXEC_DATA; }, nullptr}, {"absteigend", 12, 0, nullptr, nullptr}}};
    MENUE menu{{{"Spalte sortieren", 0, 1, nullptr, &sub}, {"Spalte belegen", 2, 1, nullptr, nullptr}}};
    scripted::pushAnswer(11);
    EXPECT_EQ(Menue_Manager(&menu), 11);
    EXPECT_EQ(handled, 11);
    scripted::pushAnswer(12);  // disabled
    EXPECT_EQ(Menue_Manager(&menu), -1);
    EXPECT_EQ(Menue_Manager(&menu), -1);  // nothing queued
}

}  // namespace

namespace {

TEST_F(Messages, TheButtonsLettersAnswerTheBox) {
    struct Fall {
        int taste;
        int antwort;
    };
    for (const Fall f : {Fall{'j', 1}, Fall{'J', 1}, Fall{'n', 0}, Fall{KEY_ENTER, 1}, Fall{KEY_ESC, 0}}) {
        key(f.taste);
        Init_Message();
        Fill_Message("Eintrag wirklich löschen?");
        EXPECT_EQ(Answer_is_Yes(1) != 0, f.antwort == 1) << f.taste;
        EXPECT_TRUE(messages().back().scripted) << f.taste;
    }
}

TEST_F(Messages, AQuestionThatMustBeAnsweredTakesOnlyAnAnswerOrTheEnvironment) {
    auto frage = [] {
        Init_Message();
        Fill_Message("Soll die temporäre Sicherung geladen werden?");
        return Answer_is_Yes_Explicitly(talp::laufKonfiguration().sicherung);
    };
    setEnv("TALP_SICHERUNG", std::nullopt);
    move(273, 23);  // an event meant for the sheet after the question
    EXPECT_EQ(frage(), -1);
    EXPECT_EQ(scripted::pending(), 1u);  // the move stays
    for (const auto& [wert, antwort] : {std::pair{"ja", 1}, {"Nein", 0}, {"1", 1}, {"vielleicht", -1}}) {
        setEnv("TALP_SICHERUNG", std::string(wert));
        testing::internal::CaptureStderr();
        EXPECT_EQ(frage(), antwort) << wert;
        testing::internal::GetCapturedStderr();
    }
    // An answer at the front of the events goes before the environment.
    setEnv("TALP_SICHERUNG", std::string("ja"));
    answerNo();
    EXPECT_EQ(frage(), 0);
    EXPECT_EQ(scripted::pending(), 0u);
    EXPECT_TRUE(messages().back().scripted);
}

}  // namespace

namespace {

TEST_F(Messages, HelpComesFromTheAppendedFileWhenTheHelpFileLacksItAndAMissingFileIsNamed) {
    ASSERT_TRUE(talp::test::writeFile(dataDir() + "/eigen.hlp", "[Index]\nDie Leiste oben links:\n"));
    Init_Helpview(dataDir().c_str(), "TALP.hlp");  // not there
    Append_Helpfile((dataDir() + "/eigen.hlp").c_str());
    Helpview("Index");
    Helpview("Koecher");
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[0].lines, std::vector<std::string>{"Die Leiste oben links:"});
    ASSERT_EQ(messages()[1].lines.size(), 2u);
    EXPECT_EQ(messages()[1].lines[1], "Die Hilfedatei " + dataDir() + "/TALP.hlp fehlt.");
}

}  // namespace

namespace {

// The title of a help box is the one its section line gives after the key, else the key in words.
TEST_F(Messages, AHelpBoxIsTitledInWords) {
    ASSERT_TRUE(talp::test::writeFile(dataDir() + "/TALP.hlp",
                                      "[Sicherheitsbeiwerte_1054] Sicherheitsbeiwerte des Baugrunds\nText\n"
                                      "[FEM_Parameter]\nText\n[Beiwerte_1054]\nText\n"));
    Init_Helpview(dataDir().c_str(), "TALP.hlp");
    struct Fall {
        const char* key;
        const char* titel;
    };
    for (const Fall& f :
         {Fall{"Sicherheitsbeiwerte_1054", "Sicherheitsbeiwerte des Baugrunds"}, Fall{"FEM_Parameter", "FEM Parameter"},
          Fall{"Beiwerte_1054", "Beiwerte"}, Fall{"Fehlt_2", "Fehlt"}}) {
        Helpview(f.key);
        EXPECT_EQ(messages().back().title, f.titel) << f.key;
    }
    EXPECT_EQ(messages().front().lines, std::vector<std::string>{"Text"});
}

// What a batch run says about its boxes on standard error: a box the script answers, and the
// close question that the script's end (or its "close" line with nothing behind it) answers with
// yes, are not echoed; a box nothing answered is.  TALP_VERBOSE=1 echoes every box with its answer.
struct Echo {
    const char* name;
    bool verbose;
    bool inClose;       // asked by the close handler of the environment's close request
    bool scriptAnswer;  // the script answers "no"
    bool echoed;
    const char* shown;  // the answer on standard error when echoed
};

class MessageEcho : public talp::test::ScriptedPlatform, public testing::WithParamInterface<Echo> {};

int frageErgebnis = -1;
int schliessFrage() {
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    frageErgebnis = Answer_is_Yes(1);
    return 0;  // the program goes on
}

TEST_P(MessageEcho, OnlyWhatTheScriptDidNotAnswerIsEchoedUnlessVerbose) {
    const Echo& c = GetParam();
    setEnv("TALP_VERBOSE", c.verbose ? std::optional<std::string>("1") : std::nullopt);
    if (c.scriptAnswer) answerNo();
    frageErgebnis = -1;
    testing::internal::CaptureStderr();
    if (c.inClose) {
        GSUSetCloseFct(schliessFrage);
        layer::closeRequest();
        GSUSetCloseFct(nullptr);
    } else {
        schliessFrage();
    }
    const std::string err = testing::internal::GetCapturedStderr();
    // Yes when the close request asks and nothing answers, no when asked elsewhere or by the script.
    EXPECT_EQ(frageErgebnis, c.inClose && !c.scriptAnswer ? 1 : 0);
    if (c.echoed) {
        EXPECT_NE(err.find(std::string("Aktuelle Bearbeitung abbrechen? -> ") + c.shown), std::string::npos) << err;
    } else {
        EXPECT_EQ(err, "");
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, MessageEcho,
                         testing::Values(Echo{"CloseAtTheScriptsEnd", false, true, false, false, ""},
                                         Echo{"CloseAtTheScriptsEndVerbose", true, true, false, true, "Ja"},
                                         Echo{"CloseAnsweredByTheScript", false, true, true, false, ""},
                                         Echo{"AnsweredByTheScript", false, false, true, false, ""},
                                         Echo{"AnsweredByTheScriptVerbose", true, false, true, true, "Nein"},
                                         Echo{"NothingAnswersOutsideTheClose", false, false, false, true, "Nein"}),
                         [](const testing::TestParamInfo<Echo>& i) { return std::string(i.param.name); });

}  // namespace
