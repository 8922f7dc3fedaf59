// The control sheet with its register pages, driven by scripted events: tabs and the page that
// takes the clicks, confirmation through the page checks, moved nested sheets and refused ones.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/ipstools.h"
#include "dialog/isva.h"
#include "dialog/itabtools.h"
#include "dialog/ivatools.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"

namespace {

// What the callbacks saw.
struct Log {
    int x = 0, y = 0;  // corner given to the draw function
    std::vector<int> events, fills, inits, checks;
    int checkRefusals = 0, confirmRefusals = 0;
    int flag[3] = {0, 0, 0};
    std::vector<int> areaX, areaY;
    int registerMember = -1;
    std::string png;
};
Log* gLog = nullptr;

void fillPage(int page, int area, int table) {
    gLog->fills.push_back(page);
    (void)table;
    SVA_AddCheckBox(area, 40, 30, "Nachweis", 4096, BLACK_CI, &gLog->flag[page], nullptr);
    SVA_AddText(area, 20, 60, "Seite", 4096, BLACK_CI, 0);
    int ox = 0, oy = 0;
    SVA_GetScreenOrigin(area, &ox, &oy);
    gLog->areaX.push_back(ox);
    gLog->areaY.push_back(oy);
    gLog->registerMember = Inquire_Selected_Register_Member();
}
void fill0(int area, int table) { fillPage(0, area, table); }
void fill1(int area, int table) { fillPage(1, area, table); }
void fill2(int area, int table) { fillPage(2, area, table); }
void initPage(int table) { gLog->inits.push_back(table); }
int checkPage(int table) {
    gLog->checks.push_back(table);
    return gLog->checkRefusals-- > 0;
}
void row(int, int area, int x, int y, void*) { SVA_AddText(area, x, y + 14, "Zeile", 4096, BLACK_CI, 0); }

class Cntrl : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        gLog = &log;
        VA_InitRegisterPages(3, pages);
        pages[0].caption2 = "Allgemein";
        pages[1].caption2 = "Lasten";
        pages[2].caption2 = "Boden";
        pages[0].fill = fill0;
        pages[1].fill = fill1;
        pages[2].fill = fill2;
        d.height = 300;
        d.width = 400;
        d.title = "Steuerung";
        d.helpKey = "Steuerung";
        d.registerWidth = 380;
        d.registerHeight = 230;
        d.registerX = 10;
        d.registerY = 25;
        d.pageCount = 1;
        d.pages = pages;
        d.draw = [](int x, int y, int n) {
            gLog->x = x;
            gLog->y = y;
            EXPECT_EQ(n, 100);
        };
        d.event = [](int code) { gLog->events.push_back(code); };
        d.confirm = [](int) { return gLog->confirmRefusals-- > 0 ? 1 : 0; };
    }
    void TearDown() override {
        gLog = nullptr;
        ScriptedPlatform::TearDown();
    }
    Log log;
    VA_RegisterPage pages[3];
    PS_CntrlDescriptor d;
};

TEST_F(Cntrl, OnePageHasNoTabsAndPassesTabCodesToTheEventFunction) {
    nextSheetReturns(1000);
    nextSheetReturns(2);
    EXPECT_EQ(PS_Cntrl(&d), 1);
    EXPECT_EQ(log.events, std::vector<int>{900});
    EXPECT_EQ(log.fills, (std::vector<int>{0, 0}));
    EXPECT_EQ(log.registerMember, 0);  // no register
    // Placed around the screen centre; the area 10 + 40 pixels into the register.
    EXPECT_EQ(log.x, NPIXEL_X / 2 - 200);
    EXPECT_EQ(log.y, NPIXEL_Y / 2 - 150);
    EXPECT_EQ(log.areaX[0], log.x + 10 + 10);
    EXPECT_EQ(log.areaY[0], log.y + 25 + 40);
    nextSheetReturns(1);
    EXPECT_EQ(PS_Cntrl(&d), 0);
    EXPECT_EQ(PS_CntrlLevel(), 0);
}

TEST_F(Cntrl, RegisterAlignment) {
    struct Case {
        int alignX, alignY, dx, dy;
    } cases[] = {{0, 0, 10, 25}, {1, 0, 10 - 380, 25}, {4, 4, 10 - 190, 25 - 115}, {0, 2, 10, 25 - 230}};
    d.pageCount = 2;
    for (const Case& c : cases) {
        d.alignX = c.alignX;
        d.alignY = c.alignY;
        log.areaX.clear();
        log.areaY.clear();
        nextSheetReturns(1);
        PS_Cntrl(&d);
        ASSERT_EQ(log.areaX.size(), 1u);
        EXPECT_EQ(log.areaX[0], log.x + c.dx + 10) << c.alignX;
        EXPECT_EQ(log.areaY[0], log.y + c.dy + 40) << c.alignY;
    }
}

TEST_F(Cntrl, TabsChooseThePageThatTakesTheClicks) {
    d.pageCount = 3;
    d.infoText = [](char* text) { std::snprintf(text, 200, "Seite mit Knopf"); };
    // The events are queued once the sheet's place is known.
    d.init = [](int) {
        const int tw = (380 + 1 - 3) / 3;
        click(gLog->x + 10 + 2 * (tw + 1) + 20, gLog->y + 25 + 12);  // third tab
        const int ax = gLog->x + 20, ay = gLog->y + 65;
        scripted::pushPress(ax + 20, ay + 30);  // the check box of the shown page
        scripted::pushRelease(ax + 20, ay + 30);
        nextSheetReturns(2);
    };
    log.png = tempDir() + "/steuerung.png";
    snapshotAtNextWait(log.png);
    EXPECT_EQ(PS_Cntrl(&d), 1);
    EXPECT_EQ(log.flag[0], 0);
    EXPECT_EQ(log.flag[2], 1);
    EXPECT_EQ(log.fills.front(), 0);
    EXPECT_EQ(log.fills.back(), 2);
    EXPECT_EQ(log.events, (std::vector<int>{902, 1902}));
    if (const char* dir = std::getenv("TALP_LOOK_DIR"))
        std::filesystem::copy_file(log.png, std::string(dir) + "/steuerung.png",
                                   std::filesystem::copy_options::overwrite_existing);
    // The next sheet on this level starts on the page shown last.
    d.init = nullptr;
    log.fills.clear();
    nextSheetReturns(1);
    PS_Cntrl(&d);
    EXPECT_EQ(log.fills, std::vector<int>{2});
}

TEST_F(Cntrl, ConfirmWaitsForThePageChecksAndTheConfirmFunction) {
    struct Case {
        int checkRefusals, confirmRefusals, fills;
    } cases[] = {{0, 0, 1}, {1, 0, 2}, {0, 2, 3}, {1, 1, 3}};
    // Page 0 has a table; it is the first table of the run (slot 0) and still gets its init and
    // checks.
    pages[0].rowDraw = row;
    pages[0].init = initPage;
    pages[0].check = checkPage;
    for (const Case& c : cases) {
        log = Log{};
        log.checkRefusals = c.checkRefusals;
        log.confirmRefusals = c.confirmRefusals;
        for (int i = 0; i < c.fills; ++i) nextSheetReturns(2);
        EXPECT_EQ(PS_Cntrl(&d), 1);
        EXPECT_EQ(static_cast<int>(log.fills.size()), c.fills);
        EXPECT_EQ(log.inits, std::vector<int>{0});
        EXPECT_EQ(log.checks, std::vector<int>(static_cast<size_t>(c.fills), 0));  // at every confirmation
        EXPECT_EQ(scripted::pending(), 0u);
    }
}

TEST_F(Cntrl, MovedNestedSheetReopensAroundTheNewCentre) {
    static PS_CntrlDescriptor* inner;
    static std::vector<std::pair<int, int>> corners;
    static std::vector<int> levels;
    PS_CntrlDescriptor in = d;
    inner = &in;
    corners.clear();
    levels.clear();
    in.width = 200;
    in.height = 150;
    in.draw = [](int x, int y, int) { corners.emplace_back(x, y); };
    in.init = [](int) { levels.push_back(PS_CntrlLevel()); };
    in.confirm = [](int) { return 1; };  // never lets go
    d.event = [](int code) {
        if (code == 5 - 100) PS_Cntrl(inner);
    };
    nextSheetReturns(5);
    scripted::pushDragSheet(40, 30);
    nextSheetReturns(2);  // refused
    nextSheetReturns(1);
    nextSheetReturns(5);
    nextSheetReturns(1);
    nextSheetReturns(1);
    EXPECT_EQ(PS_Cntrl(&d), 0);
    ASSERT_EQ(corners.size(), 2u);
    EXPECT_EQ(corners[1].first, corners[0].first + 40);
    EXPECT_EQ(corners[1].second, corners[0].second + 30);
    EXPECT_EQ(levels, (std::vector<int>{2, 2}));
    EXPECT_EQ(PS_CntrlLevel(), 0);
}

TEST_F(Cntrl, SheetsWithoutPagesOrTooDeepAreNotOpened) {
    d.pageCount = 0;
    EXPECT_EQ(PS_Cntrl(&d), 0);
    d.pageCount = 1;
    d.pages = nullptr;
    EXPECT_EQ(PS_Cntrl(&d), 0);
    EXPECT_EQ(PS_Cntrl(nullptr), 0);
    // Sixteen sheets inside one another open; the seventeenth does not.
    static PS_CntrlDescriptor* self;
    static int opened, refused;
    self = &d;
    opened = refused = 0;
    d.pages = pages;
    d.init = [](int) {
        ++opened;
        if (PS_CntrlLevel() == kPsCntrlMaxLevels) {
            refused += PS_Cntrl(self) == 0;
            return;
        }
        PS_Cntrl(self);
    };
    for (int i = 0; i < kPsCntrlMaxLevels; ++i) nextSheetReturns(1);
    EXPECT_EQ(PS_Cntrl(&d), 0);
    EXPECT_EQ(opened, kPsCntrlMaxLevels);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(scripted::pending(), 0u);
    EXPECT_EQ(PS_CntrlLevel(), 0);
}

}  // namespace
