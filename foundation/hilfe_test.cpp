// The program's own short help: every sheet, page and bar entry of the program finds a topic in
// the help files shipped in its folder, under a title in words.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/brovwin.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

class Hilfe : public talp::test::ScriptedPlatform {
protected:
    // The help of a mode as the program sets it up: the private help file (absent here), then, in
    // the column-base mode, the column base's own topics, then the program's short help.
    static void einrichten(bool stuetzenfuss) {
        const std::string ordner = (talp::test::sourceDir() / "foundation/exec/7Q-TALP").string();
        Init_Helpview(ordner.c_str(), stuetzenfuss ? "DAVODUV.hlp" : "TALP.hlp");
        if (stuetzenfuss) Append_Helpfile((ordner + "/TALPFUSS.hlp").c_str());
        Append_Helpfile((ordner + "/TALPHILF.hlp").c_str());
    }
    // The box Helpview shows for a key: its title and its lines.
    static scripted::ShownMessage zeige(const char* key) {
        Helpview(key);
        return scripted::messages().back();
    }
};

// The keys of the sheets and pages (their help buttons), of the bars' "Hilfe" and of the dialogs
// of the load structure and the checks.
const char* const kSchluessel[] = {
    "Index",
    "Allgemeine_Einstellungen",
    "Hauptfenster",
    "Fundamentplatte",
    "Koecher",
    "Standsicherheit",
    "Belastung",
    "Bewehrungswahl",
    "Stuetzenfuss",
    "Stuetze",
    "Fussplatte",
    "Anker",
    "Schub",
    "FEM_Parameter",
    "Ausnutzung",
    "Ankerkoordinaten",
    "Typquerschnitte",
    "Sicherheitsbeiwerte_1054",
    "ps_lastimport",
    "FINISH_BTN_000",
    "XEINW_GLOBAL",
    "XEINW_VIEW",
    "XEINW_ALTGROUPTEXT",
    "XEINW_RENUMBER",
    "LKOM_GENERATION",
    "XNCHW_GLOBAL",
    "XNCHW_GLOBALS",
    "XNCHW_NEWNCHW",
    "XNCHW_OBJSELECT",
    "XNCHW_UDEFEXTR",
    "XNCHW_UDEFLKOM",
};

TEST_F(Hilfe, EveryKeyOfTheProgramHasATopicWithATitleInWords) {
    for (const bool stuetzenfuss : {false, true}) {
        einrichten(stuetzenfuss);
        for (const char* key : kSchluessel) {
            SCOPED_TRACE(std::string(key) + (stuetzenfuss ? " (Stützenfuß)" : ""));
            const scripted::ShownMessage m = zeige(key);
            ASSERT_FALSE(m.lines.empty());
            EXPECT_NE(m.lines.front(), "Zu diesem Thema ist keine Hilfe vorhanden.");
            EXPECT_EQ(m.title.find_first_of("_0123456789"), std::string::npos) << m.title;
            EXPECT_EQ(m.title.find("XEINW"), std::string::npos) << m.title;
            EXPECT_EQ(m.title.find("XNCHW"), std::string::npos) << m.title;
        }
    }
}

// The column-base mode has its own loads page and start page; the foundation's topics of the
// same keys describe the foundation's sheets.
TEST_F(Hilfe, TheColumnBaseModeShowsItsOwnLoadsAndStartTopics) {
    einrichten(false);
    const scripted::ShownMessage lastbilder = zeige("Belastung");
    const scripted::ShownMessage index = zeige("Index");
    einrichten(true);
    const scripted::ShownMessage lasten = zeige("Belastung");
    EXPECT_EQ(lastbilder.title, "Lastbilder");
    EXPECT_EQ(lasten.title, "Stützenfuß: Belastung");
    EXPECT_NE(lasten.lines, lastbilder.lines);
    EXPECT_NE(zeige("Index").lines, index.lines);
    EXPECT_EQ(zeige("Anker").title, "Stützenfuß: Anker");  // from the program's short help
}

}  // namespace
