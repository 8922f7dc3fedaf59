// Tests of the list-layout calls: every record kind written and read back, malformed records, write
// failures, displayed text lengths, table colours, tree-view images and recorded viewer calls.
#include <cstdio>
#include <sstream>

#include "platform/brovgrft.h"
#include "platform/brovwin.h"
#include "platform/gsu.h"
#include "platform/zavrecord.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

// Adds nothing to the base fixture; its name serves as the suite name.
class Layout : public talp::test::ScriptedPlatform {};

TEST_F(Layout, EveryRecordKindIsWrittenAndReadBack) {
    const std::string path = tempDir() + "/liste.zav";
    std::FILE* f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // Two directives and three text lines. The leading space before @@ZAV must keep the third text
    // from being taken as a record.
    std::fputs("#SHOWTABLE\n 0 0 0\n0 0 -1 -1\n @@ZAV FLAGS 1 is text\n#END_OF_TEXT\n", f);
    EXPECT_EQ(ZAV_setLayout(f, 4115), 0);
    EXPECT_EQ(ZAV_setFlags(f, 896), 0);
    EXPECT_EQ(ZAV_setYPositionCM(f, 1, -0.38 * 2), 0);
    EXPECT_EQ(ZAV_reserveSpaceCM(f, 16.5), 0);
    EXPECT_EQ(ZAV_storeYPosition(f, 8), 0);
    EXPECT_EQ(ZAV_restoreYPosition(f, 8), 0);
    EXPECT_EQ(ZAV_setMarginsCM(f, 0x10001, 9.5, 0), 0);
    // The overload without flags writes flags 1, which is checked in records[7].
    EXPECT_EQ(ZAV_setMarginsCM(f, 2.0, 1.0), 0);
    EXPECT_EQ(ZAV_setMarginsChar(f, 0x80001, 1.5, 7, 0, 7), 0);
    EXPECT_EQ(ZAV_resetMaxMargin(f), 0);
    EXPECT_EQ(ZAV_setBookmark(f, 3, "1 Bemessung\nder Sohle"), 0);
    EXPECT_EQ(ZAV_setBookmark(f, 15, ""), 0);
    EXPECT_EQ(ZAV_storeYPosition(f, 10), -1);  // slots are 0 to 9
    // Closing flushes the buffered lines, so the file is complete before it is read back.
    std::fclose(f);

    std::istringstream in(talp::test::readFile(path));
    std::string line;
    std::vector<zav::Record> records;
    int directives = 0, texts = 0;
    while (std::getline(in, line)) {
        // The record check comes first, so the other two counters see only lines that are not
        // records.
        if (zav::isRecordLine(line)) {
            auto r = zav::parseRecord(line);
            // Must be an ASSERT, because the next line dereferences the result.
            ASSERT_TRUE(r.has_value()) << line;
            records.push_back(*r);
        } else if (!line.empty() && line[0] == '#') {
            ++directives;
        } else {
            ++texts;
        }
    }
    EXPECT_EQ(directives, 2);
    EXPECT_EQ(texts, 3);  // the text line that looks like a record stays text
    using K = zav::RecordKind;
    // Twelve calls succeeded and the rejected slot 10 left no line. The ASSERT also guards the
    // indexing below.
    ASSERT_EQ(records.size(), 12u);
    EXPECT_EQ(records[0].kind, K::Layout);
    EXPECT_EQ(records[0].flags, 4115);
    EXPECT_EQ(records[1].kind, K::Flags);
    EXPECT_EQ(records[1].flags, 896);
    EXPECT_EQ(records[2].kind, K::YPosition);
    EXPECT_EQ(records[2].mode, 1);
    EXPECT_DOUBLE_EQ(records[2].cm, -0.76);
    EXPECT_EQ(records[3].kind, K::ReserveSpace);
    EXPECT_DOUBLE_EQ(records[3].cm, 16.5);
    EXPECT_EQ(records[4].kind, K::StoreY);
    EXPECT_EQ(records[4].slot, 8);
    EXPECT_EQ(records[5].kind, K::RestoreY);
    EXPECT_EQ(records[6].kind, K::Margins);
    EXPECT_EQ(records[6].flags, 0x10001);
    EXPECT_DOUBLE_EQ(records[6].left, 9.5);
    EXPECT_EQ(records[7].flags, 1);
    EXPECT_DOUBLE_EQ(records[7].right, 1.0);
    EXPECT_EQ(records[8].kind, K::MarginsChar);
    EXPECT_DOUBLE_EQ(records[8].cm, 1.5);
    EXPECT_EQ(records[8].chars2, 7);
    EXPECT_EQ(records[9].kind, K::ResetMaxMargin);
    EXPECT_EQ(records[10].kind, K::Bookmark);
    EXPECT_EQ(records[10].flags, 3);
    // The line break in the bookmark comes back as a space: a record has to stay on one line,
    // since the stream is read line by line.
    EXPECT_EQ(records[10].text, "1 Bemessung der Sohle");
    EXPECT_EQ(records[11].text, "");
}

// Each line breaks one rule: no kind, a missing value, a slot above 9, a value that is no number,
// an unknown kind, a value too many, a leading space, and a directive that is no record.
TEST_F(Layout, MalformedRecordsAreRejected) {
    for (const char* line : {"@@ZAV", "@@ZAV YPOS 1", "@@ZAV STOREY 12", "@@ZAV FLAGS x", "@@ZAV NOPE 1",
                             "@@ZAV RESERVE 1 2", " @@ZAV FLAGS 1", "#SHOWPARA"})
        EXPECT_FALSE(zav::parseRecord(line).has_value()) << line;
}

// Takes the place of fprintf in the table and returns a negative value, as the real one does on an
// error.
int failingPrintf(std::FILE*, const char*, ...) { return -1; }

TEST_F(Layout, WritesGoThroughTheStdioTableAndReportItsFailure) {
    // A copy of the current table, so that only fprintf differs and the shared table is not
    // changed.
    GSU_STDIO_TABLE table = *GSU_STDIO_FCT;
    table.fprintf = &failingPrintf;
    GSUSetStdioFctPtr(&table);
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ZAV_setFlags(f, 640), -1);
    // Here the -1 comes from the null check in write, before the table is used.
    EXPECT_EQ(ZAV_setFlags(nullptr, 640), -1);
    std::fclose(f);
    // Takes the local table out of use, since it ceases to exist when the test returns.
    GSUSetStdioFctPtr(nullptr);
}

struct LengthCase {
    const char* text;
    int length;
};

TEST(MtStringLength, CountsWhatIsShown) {
    // The literals are split because a hex escape swallows the hex digits after it: in "\xCEb" the
    // b would become part of the number. In the bold case the escapes take b and r, which leaves
    // the four letters of "fett". An unclosed drawing counts 0, a lone escape at the end adds
    // nothing, and 0xC0 counts like an ordinary byte.
    const LengthCase cases[] = {
        {"", 0},
        {"Fläche", 6},
        {"\xCE"
         "bfett\xCE"
         "r",
         4},
        {"A\xCE\\s\xCE"
         "r",
         2},
        {"m\xCE/2\xCE"
         "r",
         2},
        {"\xCE{Kreis 3}x", 1},
        {"\xCE{offen", 0},
        {"Ende\xCE", 4},
        {"\xC0"
         "M",
         2},
    };
    for (const LengthCase& c : cases) EXPECT_EQ(MT_String_Length(c.text), c.length) << c.text;
    EXPECT_EQ(MT_String_Length(nullptr), 0);
}

TEST_F(Layout, TableColoursAreFilledAndKept) {
    ZAV_TABLE_COLOURS c{};
    ASSERT_NE(getZAVTableColours(&c), 0);
    EXPECT_EQ(c.colour1, Nearest_RGB_Color(240, 240, 240));
    EXPECT_EQ(c.colour5, BUTTON_CI);
    // Changes one colour of the filled set, then reads into a fresh struct, so RED_CI can only
    // come from the stored copy.
    c.colour3 = RED_CI;
    setZAVTableColours(&c);
    ZAV_TABLE_COLOURS d{};
    getZAVTableColours(&d);
    EXPECT_EQ(d.colour3, RED_CI);
}

TEST_F(Layout, TreeViewImageIsDrawnCentred) {
    const unsigned char bits[] = {0xC0, 0xC0, 0x00};  // 3 rows, two left pixels set in rows 0 and 1
    // Value 0 maps to -1, and the call passes ci -1 as well, so clear bits leave the screen
    // untouched.
    const int palette[] = {-1, RED_CI};
    const TREEVIEW_IMAGE image{3, 3, 1, 1, bits, palette};
    Draw_TreeViewImage(&image, 100, 100, -1);
    // The 3 by 3 image centred on (100, 100) starts at (99, 99). 0xC0 sets columns 0 and 1, so
    // (100, 100) is drawn in row 1 while (101, 100), its column 2, is not; (99, 101) lies in the
    // empty row 2.
    EXPECT_EQ(scripted::pixel(99, 99), RED_CI);
    EXPECT_EQ(scripted::pixel(100, 100), RED_CI);
    EXPECT_NE(scripted::pixel(101, 100), RED_CI);
    EXPECT_NE(scripted::pixel(99, 101), RED_CI);
}

TEST_F(Layout, ViewerCallsAreRecorded) {
    Quick_ZAV_View("/daten/B001", "/daten/B001.ZAV");
    Quick_ZAV_Print("/daten/B001", "/daten/B001_stl.zav");
    // The size is asserted first because the checks below index both calls; the print flag tells a
    // print from a view.
    ASSERT_EQ(scripted::viewerCalls().size(), 2u);
    EXPECT_FALSE(scripted::viewerCalls()[0].print);
    EXPECT_EQ(scripted::viewerCalls()[1].listFile, "/daten/B001_stl.zav");
    EXPECT_TRUE(scripted::viewerCalls()[1].print);
}

}  // namespace
