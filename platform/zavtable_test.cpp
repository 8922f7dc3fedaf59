// Tests of the table sheet: the block read at the stream's position and shown, and null without a block.
#include "platform/zavtable.h"

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

TEST(ZavTableSheet, ReadsTheBlockAtThePositionAndShowsIt) {
    resetZavTableSheetCalls();
    std::FILE* f = std::tmpfile();
    // The block starts after a blank line. "0 0 1" announces one caption, and the four-number
    // column line gives no head lines, so both lines after it are rows.
    const std::string text =
        "\n#SHOWTABLE\n 0 0 1\n Fehler im Bemessungsprozeß\n0 0 -1 -1\n ╬bFEHLER: Grundbruch╬r\n"
        " zweite Zeile\n#END_OF_TEXT\nnachher\n";
    std::fwrite(text.data(), 1, text.size(), f);
    std::rewind(f);
    ZAV_TABLE_HANDLE t = readZAVTableFromFILE(f);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->captions.size(), 1u);
    EXPECT_EQ(t->rows.size(), 2u);
    ZAV_TABLE_LAYOUT layout;
    EXPECT_EQ(ZAVTablePropSheet("Fehlermeldungen", 0, t, &layout), 0);
    deleteZAVTable(t);
    ASSERT_EQ(zavTableSheetCalls().size(), 1u);
    EXPECT_EQ(zavTableSheetCalls()[0].title, "Fehlermeldungen");
    // Lines are recorded as captions, head, rows; with one caption and no head, index 1 is the
    // first row, without its escapes.
    EXPECT_EQ(zavTableSheetCalls()[0].lines[1], "FEHLER: Grundbruch");
    // The stream stands after the block.
    char rest[16] = {};
    ASSERT_NE(std::fgets(rest, sizeof rest, f), nullptr);
    EXPECT_STREQ(rest, "nachher\n");
    std::fclose(f);
    EXPECT_EQ(readZAVTableFromFILE(nullptr), nullptr);
}

TEST(ZavTableSheet, NoBlockGivesNull) {
    std::FILE* f = std::tmpfile();
    // The first line that is not blank decides: any directive other than the table's gives null.
    std::fputs("#SHOWPARA\n", f);
    std::rewind(f);
    EXPECT_EQ(readZAVTableFromFILE(f), nullptr);
    std::fclose(f);
}
