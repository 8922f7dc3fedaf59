// Tests of the load model: byte-for-byte round trips of a fixture and its every cut, old forms and broken
// references, headers, parameter blocks, lists, searches, walkers, deletion, copies and the sum hooks.
#include "lastmodell/loadcase.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "tests/support/testsupport.h"

namespace {

using namespace std::string_literals;

// ---------------------------------------------------------------------------------------------
// Type operations in the form the host program gives its load cases and load pictures.
struct Einstellung {
    // LfCreate hands out these defaults as they stand; LfRead replaces them only for text of
    // version 1 or 2, so a version of 0 or below still yields 1 1 0 0.
    int w[4] = {1, 1, 0, 0};
};
struct Lastwert {
    int art = 0;
    double v[6] = {0, 0, 0, 0, 0, 0};
};

// The library holds user data as void*, so LfCreate, LfRead, LfWrite and LfDestroy must agree on
// the type behind it; what is made here with new ends in the delete of LfDestroy.
void* LfCreate(void*) { return new Einstellung; }
void LfDestroy(void* d, const LastObjektOps*) { delete static_cast<Einstellung*>(d); }
// Takes the version first: form 2 has one more number before the four settings, which is read
// over, while form 1 goes straight to them. The line "2   0 1 1 0 0" therefore gives skip = 0 and
// w = 1, 1, 0, 0.
void* LfRead(FILE* f, void*) {
    auto* e = new Einstellung;
    int version = 0, skip = 0;
    bool ok = std::fscanf(f, " %d", &version) == 1;
    if (ok && version == 2) ok = std::fscanf(f, " %d", &skip) == 1;
    if (ok && (version == 1 || version == 2))
        for (int& w : e->w) ok = ok && std::fscanf(f, " %d", &w) == 1;
    // The half-filled object is known only here, so it has to go before null reports the failure.
    // A version above 2 fails as well, because the layout behind it is unknown.
    if (!ok || version > 2) {
        delete e;
        return nullptr;
    }
    return e;
}
// Writes form 2 whatever form was read, with 0 in the place LfRead skips. The blanks count too,
// even the one before the line end, since the fixture test compares byte for byte.
int LfWrite(FILE* f, void* d, const LastObjektOps*) {
    auto* e = static_cast<Einstellung*>(d);
    if (!e) return 0;
    return std::fprintf(f, "%d   %d %d %d %d %d \n", 2, 0, e->w[0], e->w[1], e->w[2], e->w[3]) > 0;
}
void* LbCreate(void*) { return new Lastwert; }
void LbDestroy(void* d, const LastObjektOps*) { delete static_cast<Lastwert*>(d); }
// Reads two counted blocks, first ints, then doubles. The text "1 5", then "6 0 0 -2.5 0 0 0"
// gives art = 5 and v[2] = -2.5.
void* LbRead(FILE* f, void*) {
    auto* l = new Lastwert;
    int n = 0;
    bool ok = std::fscanf(f, " %d", &n) == 1;
    for (int i = 0; ok && i < n; ++i) {
        int v = 0;
        ok = std::fscanf(f, " %d", &v) == 1;
        // Only the first int is kept, but the others must still be consumed, or the next number
        // read would not be the count of the doubles.
        if (i == 0) l->art = v;
    }
    // n is used again, now for the doubles. With a count of 0 or below the loop does not run and
    // the values stay 0.
    ok = ok && std::fscanf(f, " %d", &n) == 1;
    for (int i = 0; ok && i < n; ++i) {
        double v = 0;
        ok = std::fscanf(f, " %lf", &v) == 1;
        // The count comes from the text and may exceed the array; values from the seventh on are
        // read but not stored.
        if (i < 6) l->v[i] = v;
    }
    if (!ok) {
        delete l;
        return nullptr;
    }
    return l;
}
// Mirrors the layout of LbRead: one int, then six doubles with four decimals. -2.5 becomes "
// -2.5000", and a value with finer digits comes back rounded, so only values of up to four
// decimals survive a round trip.
int LbWrite(FILE* f, void* d, const LastObjektOps*) {
    auto* l = static_cast<Lastwert*>(d);
    if (!l) return 0;
    if (std::fprintf(f, "%d %d\n%d", 1, l->art, 6) < 0) return 0;
    for (double v : l->v)
        if (std::fprintf(f, " %.4lf", v) < 0) return 0;
    return std::fputs("\n", f) != EOF;
}

// The entries are filled by position: type code, Create, Destroy, Read, Write, Summe. The lookups
// hand out the addresses of these constants, which therefore have to outlive the objects using
// them.
const LastObjektOps kLastfallOps{1, LfCreate, LfDestroy, LfRead, LfWrite, nullptr};
const LastObjektOps kLastbildOps{100, LbCreate, LbDestroy, LbRead, LbWrite, nullptr};
// Both lookups ignore the type code, so a load case or picture finds operations even with type
// code 0.
const LastObjektOps* LookupLastfall(int) { return &kLastfallOps; }
const LastObjektOps* LookupLastbild(int) { return &kLastbildOps; }

using Stream = talp::test::MemoryFile;

// A failed write marks the test as failed but does not end it; the caller still gets the text
// written so far and compares that.
std::string Schreib(const EinwirkungsGruppe* g) {
    Stream s;
    EXPECT_EQ(Schreib_EinwirkungsGruppe(s.f(), g), 1);
    return s.text();
}

// The group owns its actions and the sum through raw pointers, so a plain delete would free only
// the outer struct and leave the tree below it.
struct GruppeLoeschen {
    void operator()(EinwirkungsGruppe* g) const { Destroy_EinwirkungsGruppe(g); }
};
using GruppePtr = std::unique_ptr<EinwirkungsGruppe, GruppeLoeschen>;

// The pointer is empty when the reading failed, which is how the tests tell a refused text from an
// empty group.
GruppePtr Lies(const std::string& text) {
    Stream s(text);
    return GruppePtr(Lies_EinwirkungsGruppe(s.f()));
}

class LoadCaseTest : public talp::test::FreshState {
protected:
    // The whole state of these modules, more than the registry puts back.
    void alsoReset() override { Reset_LoadCase_Zustand(); }
    // Registers load cases and pictures only; actions and folders stay without operations and so
    // without user data. Tests call it before they read a text, because the user data of that text
    // can only be parsed by these operations.
    void MitProgrammOps() {
        LastOpsTabelle t;
        t.TeilEinwirkung = LookupLastfall;
        t.Lastbild = LookupLastbild;
        Set_Programm_LastOps(t);
    }
};

// A missing fixture is recorded without stopping the caller, so the tests using it check for
// themselves that they got something to work on.
std::string Fixture() {
    bool ok = false;
    std::string s =
        talp::test::readFile((talp::test::sourceDir() / "lastmodell/testdata/einwirkungsgruppe.txt").string(), &ok);
    EXPECT_TRUE(ok);
    return s;
}

// ---------------------------------------------------------------------------------------------

TEST_F(LoadCaseTest, FixtureRoundTripsByteForByte) {
    MitProgrammOps();
    std::string text = Fixture();
    GruppePtr g = Lies(text);
    ASSERT_TRUE(g);
    ASSERT_EQ(Count_Einwirkungen(g.get()), 1);
    Einwirkung* e = Get_Einwirkung(g.get(), 0);
    EXPECT_EQ(*e->Name, "Eigengewicht");
    ASSERT_EQ(Count_TeilEinwirkungen(e), 1);
    TeilEinwirkung* t = Get_TeilEinwirkung(e, 0);
    // The text refers to a folder by a number, and the reader has to turn that into the pointer of
    // the folder held by the same action.
    EXPECT_EQ(t->Ordner, Get_TeilEinwirkungsGruppe(e, 0));
    EXPECT_EQ(t->Aktion, e);
    ASSERT_EQ(Count_Lastbilder(t), 1);
    auto* lw = static_cast<Lastwert*>(Get_Lastbild(t, 0)->Daten);
    ASSERT_NE(lw, nullptr);
    EXPECT_DOUBLE_EQ(lw->v[2], -2.5);
    EXPECT_EQ(Get_Lastbild(t, 0)->Besitzer, t);
    std::string einmal = Schreib(g.get());
    EXPECT_EQ(einmal, text);
    // Reading the program's own output once more shows that writing is stable and not merely right
    // for the text the fixture happens to hold.
    EXPECT_EQ(Schreib(Lies(einmal).get()), text);
}

TEST_F(LoadCaseTest, EveryCutOfTheFixtureFailsCleanly) {
    MitProgrammOps();
    std::string text = Fixture();
    // Without this check a fixture that could not be read would leave the loop below nothing to
    // cut, and the test would pass without testing.
    ASSERT_GT(text.size(), 10u);
    // From the picture's type code on, the picture's own reader may give up without failing the
    // group (its user data is then missing).
    std::size_t letzteZeile = text.find("\n100\n") + 1;
    // Starts with the empty text. The longest cut has letzteZeile - 1 characters and lacks the
    // line end just before the picture's type code, so the reader still expects a picture it
    // cannot find.
    for (std::size_t n = 0; n < letzteZeile; ++n) {
        GruppePtr g = Lies(text.substr(0, n));
        EXPECT_FALSE(g) << "cut at " << n;
    }
}

TEST_F(LoadCaseTest, EmptyAndNegativeCountsGiveEmptyGroups) {
    // No StrengeLesart lives here, so the lenient rule holds and -3 means none. The writer puts
    // out the real count, which turns "-3" into "0".
    for (const char* text : {"0\n", "-3\n"}) {
        GruppePtr g = Lies(text);
        ASSERT_TRUE(g) << text;
        EXPECT_EQ(Count_Einwirkungen(g.get()), 0);
        EXPECT_EQ(Schreib(g.get()), "0\n");
    }
    // No number at all is different from a count of 0: both texts fail instead of giving an empty
    // group.
    EXPECT_FALSE(Lies(""));
    EXPECT_FALSE(Lies("x"));
}

// The literals are split after \xAE because a hexadecimal escape takes in every hex digit that
// follows; the a of "alt" would otherwise become part of the character code.
TEST_F(LoadCaseTest, OldFormActionIsWrittenWithFolderCountZero) {
    // In the old form the type line holds the type code alone. The count of load cases follows at
    // once, with no folder count before it, and the load case goes from its header straight to
    // type code and picture count.
    GruppePtr g = Lies(
        "1\n0x0 1 \xAE"
        "alt\xAF 1\n0\n1\n0x0 5 \xAE"
        "LF\xAF 5\n0\n0\n");
    ASSERT_TRUE(g);
    Einwirkung* e = Get_Einwirkung(g.get(), 0);
    EXPECT_EQ(e->Klasse, 0);
    EXPECT_EQ(e->Flags, 1);
    // Flags is 1, so the writer uses the folder form: the type line grows to five fields (type
    // code, class, type, flags, setting), a folder count of 0 follows it, and the load case gains
    // the line -1 for no folder.
    EXPECT_EQ(Schreib(g.get()),
              "1\n0x0 1 \xAE"
              "alt\xAF 1\n0 0 0 1 0\n0\n1\n0x0 5 \xAE"
              "LF\xAF 5\n-1\n0\n0\n");
}

// Each text is complete apart from one reference on the line after a header, where -1 would mean
// none. The reader has to refuse the whole group and not quietly drop the link.
TEST_F(LoadCaseTest, BadFolderReferencesFailTheWholeGroup) {
    // load case refers to folder 7, which the action does not have
    EXPECT_FALSE(
        Lies("1\n0x0 1 \xAE"
             "A\xAF 1\n0 1 1 1 0\n1\n0x0 1 \xAE"
             "O\xAF 1\n-1\n0 0\n1\n0x0 1 \xAE"
             "L\xAF 1\n7\n0\n0\n"));
    // folder whose parent comes later in the list
    EXPECT_FALSE(
        Lies("1\n0x0 1 \xAE"
             "A\xAF 1\n0 1 1 1 0\n2\n0x0 1 \xAE"
             "O1\xAF 1\n2\n0 0\n0x0 2 \xAE"
             "O2\xAF 2\n-1\n0 0\n0\n"));
}

TEST_F(LoadCaseTest, ActionTypeLineWithoutOperations) {
    GruppePtr g(Create_EinwirkungsGruppe());
    Einwirkung* e = Create_Add_Einwirkung(g.get(), 1, 2, 1, 4, 9, "Wind", 0, nullptr);
    ASSERT_TRUE(e);
    // The type line reads type code 0, class 2, type 1, the default Flags 1 and setting 0. The two
    // zeros after it are the counts of folders and load cases.
    EXPECT_EQ(Schreib(g.get()), "1\n0x1 4 \xAEWind\xAF 9\n0 2 1 1 0\n0\n0\n");
}

TEST_F(LoadCaseTest, PicturesWithoutOperations) {
    GruppePtr g(Create_EinwirkungsGruppe());
    Einwirkung* e = Create_Add_Einwirkung(g.get(), 0, 1, 1, 1, 1, "G", 0, nullptr);
    TeilEinwirkung* t = Create_Add_TeilEinwirkung(e, 0, 1, 1, "g", 0, nullptr, nullptr);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Create_Add_Lastbild(t, 0, nullptr));
    std::string text = Schreib(g.get());
    // A picture without operations is written as its type code alone, so the count 3 is followed
    // by three bare zeros and no user data.
    EXPECT_NE(text.find("3\n0\n0\n0\n"), std::string::npos);
    GruppePtr h = Lies(text);
    ASSERT_TRUE(h);
    TeilEinwirkung* u = Get_TeilEinwirkung(Get_Einwirkung(h.get(), 0), 0);
    ASSERT_EQ(Count_Lastbilder(u), 3);
    EXPECT_EQ(Get_Lastbild(u, 2)->Daten, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Header and parameter block

TEST_F(LoadCaseTest, HeaderLines) {
    struct Fall {
        const char* text;
        int flagwort, nummer, lfdnr;
        const char* name;
    };
    // The flag word follows the C rules for number prefixes, so 0x means hexadecimal and "010"
    // gives 8. In the third case 12 is the sequence number and the 13 behind it is passed over, as
    // the lenient reading allows.
    const Fall faelle[] = {
        {"0x0 0 \xAE\xAF 0\n", 0, 0, 0, ""},
        {"0x80000 3 \xAEName\xAF\n", 0x80000, 3, 0, "Name"},  // no sequence number
        {"010 -2 \xAE"
         "a b\xAF 12 13\n",
         8, -2, 12, "a b"},                                 // octal flag word
        {"0x10000000 1 \xAE\xAF 5", 0x10000000, 1, 5, ""},  // no line end
    };
    for (const Fall& f : faelle) {
        Stream s(f.text);
        LastName k;
        ASSERT_EQ(Lies_LastName(s.f(), &k), 1) << f.text;
        EXPECT_EQ(k.Flagwort, f.flagwort) << f.text;
        EXPECT_EQ(k.Nummer, f.nummer) << f.text;
        EXPECT_EQ(k.LfdNr, f.lfdnr) << f.text;
        EXPECT_EQ(k.Name.value_or("?"), f.name) << f.text;
    }
    // A name without its opening guillemet (a file converted to UTF-8 has C2 AB there) or without
    // its closing one is no name: the reading fails instead of taking an empty name and reading on
    // from inside the name.
    for (const char* kaputt : {"", "0x1", "abc 1", "17 4 xyz 9\n",
                               "0x0 1 \xC2\xAB"
                               "Eigengewicht\xC2\xBB 1\n",
                               "0x0 1 \xAEohne Ende 1\n"}) {
        Stream s(kaputt);
        LastName k;
        EXPECT_EQ(Lies_LastName(s.f(), &k), 0) << kaputt;
    }
    Stream s;
    // This header has no name at all, yet it is written with an empty pair of guillemets. The text
    // has no separate form for nullopt, so such a name reads back as an empty string.
    LastName leer;
    ASSERT_EQ(Schreib_LastName(s.f(), &leer), 1);
    EXPECT_EQ(s.text(), "0x0 0 \xAE\xAF 0\n");
    // Long names come back whole (they were cut to 199 characters without a word once).
    for (const std::size_t laenge : {200u, 250u, 254u, 255u, 256u, 300u, 4000u, 5000u}) {
        LastName lang;
        Set_LastName(0, 1, 1, std::string(laenge, 'n').c_str(), &lang);
        Stream t;
        Schreib_LastName(t.f(), &lang);
        // The same stream is written and then read, so it has to go back to its start; C also
        // demands a repositioning when a stream changes from output to input.
        std::rewind(t.f());
        LastName zurueck;
        ASSERT_EQ(Lies_LastName(t.f(), &zurueck), 1) << laenge;
        EXPECT_EQ(*zurueck.Name, std::string(laenge, 'n'));
        EXPECT_EQ(zurueck.LfdNr, 1);
    }
    // A name from a file keeps to one line and carries no list escape, NUL or control byte.
    Stream v;
    // The s suffix keeps the length of the literal, NUL included; as a plain char pointer it would
    // end at the x. For the same reason fwrite gets the size explicitly.
    const std::string roh = "0x0 1 \xAEWind\n#INCLUDE x\0y\xCE{z\x01\xAF 1\n"s;
    std::fwrite(roh.data(), 1, roh.size(), v.f());
    std::rewind(v.f());
    LastName fremd;
    ASSERT_EQ(Lies_LastName(v.f(), &fremd), 1);
    // The line break, the NUL and the byte 01 each became a blank and the byte CE a plus sign,
    // while the brace stayed. The name keeps its length, since each byte is replaced by exactly
    // one.
    EXPECT_EQ(*fremd.Name, "Wind #INCLUDE x y+{z ");
    // One beyond any sensible length (64 KiB) is a damaged file: the reading fails instead of
    // cutting it.
    LastName riesig;
    Set_LastName(0, 1, 1, std::string(64 * 1024 + 1, 'n').c_str(), &riesig);
    Stream u;
    Schreib_LastName(u.f(), &riesig);
    std::rewind(u.f());
    LastName nichts;
    EXPECT_EQ(Lies_LastName(u.f(), &nichts), 0);
}

TEST_F(LoadCaseTest, ParameterBlockText) {
    LastParam p;
    // Slots added by Realloc_LastParam start at zero. The text gives the three counts, then one
    // line for the ints and one for the doubles; with no strings there is no third line.
    Realloc_LastParam(&p, 10, 10, 0);
    Stream s;
    ASSERT_EQ(Schreib_LastParam(s.f(), &p), 1);
    EXPECT_EQ(s.text(),
              "10 10 0\n 0 0 0 0 0 0 0 0 0 0\n 0.000000e+00 0.000000e+00 0.000000e+00 0.000000e+00 0.000000e+00 "
              "0.000000e+00 0.000000e+00 0.000000e+00 0.000000e+00 0.000000e+00\n");
    EXPECT_EQ(Belegt_LastParam(&p), 0);
    // The size of the block does not matter to Belegt_LastParam: twenty zeros count as empty, and
    // a single non-zero double is enough to change the answer.
    p.Doubles[3] = 0.5;
    EXPECT_EQ(Belegt_LastParam(&p), 1);

    struct Fall {
        const char* text;
        int ok;
        int int9;
        double dbl1;
    };
    // Each text is read for 10 ints, 10 doubles and no strings. Twelve ints are read and cut to
    // ten, so Ints[9] is 10; eight are filled up with 0. A count of -1 passes for the ints but
    // fails for the doubles, and a promised number that is missing fails too.
    const Fall faelle[] = {
        {"12 10 0\n1 2 3 4 5 6 7 8 9 10 11 12\n0 1.5 0 0 0 0 0 0 0 0\n", 1, 10, 1.5},
        {"8 10 0\n1 2 3 4 5 6 7 8\n0 2 0 0 0 0 0 0 0 0\n", 1, 0, 2.0},
        {"-1 2 0\n0.7 1.0\n", 1, 0, 1.0},
        {"2 2 0\n1\n", 0, 0, 0.0},
        {"0 -1 0\n", 0, 0, 0.0},
        {"0 1 1\n0.5\n\xAE\xAF\n", 1, 0, 0.0},  // empty string reads back
    };
    for (const Fall& f : faelle) {
        Stream in(f.text);
        LastParam q;
        EXPECT_EQ(Lies_LastParam(in.f(), 10, 10, 0, &q), f.ok) << f.text;
        // After a failed reading nothing is promised about the contents of q, so the sizes and
        // values are checked only for the good cases.
        if (!f.ok) continue;
        ASSERT_EQ(q.Ints.size(), 10u);
        ASSERT_EQ(q.Doubles.size(), 10u);
        EXPECT_EQ(q.Ints[9], f.int9) << f.text;
        EXPECT_DOUBLE_EQ(q.Doubles[1], f.dbl1) << f.text;
    }
}

TEST_F(LoadCaseTest, ParameterBlockStringsOfAnyLengthRoundTrip) {
    LastParam p;
    // Strings[2] is left without a value on purpose: it comes back as an empty string, because the
    // text cannot tell the two apart.
    Realloc_LastParam(&p, 1, 0, 3);
    p.Strings[0] = std::string(150, 's');
    p.Strings[1] = std::string();
    Stream s;
    ASSERT_EQ(Schreib_LastParam(s.f(), &p), 1);
    std::rewind(s.f());
    LastParam q;
    ASSERT_EQ(Lies_LastParam(s.f(), 1, 0, 3, &q), 1);
    EXPECT_EQ(q.Strings[0]->size(), 150u);
    EXPECT_EQ(*q.Strings[1], "");
    EXPECT_EQ(*q.Strings[2], "");

    // Shrinking keeps the leading entries, here the first string with its 150 characters.
    Realloc_LastParam(&p, 1, 0, 1);
    EXPECT_EQ(p.Strings.size(), 1u);
    EXPECT_EQ(p.Strings[0]->size(), 150u);
    int ints[5];
    const int defaults[5] = {7, 7, 7, 7, 7};
    LastParam r;
    Realloc_LastParam(&r, 3, 0, 0);
    r.Ints = {1, 2, 3};
    // The block holds three ints but five are asked for, so positions 3 and 4 come from the
    // defaults, giving 1, 2, 3, 7, 7. A count of 0 allows null for the doubles and strings.
    Get_LastParam(&r, ints, defaults, 5, nullptr, nullptr, 0, nullptr, nullptr, 0);
    EXPECT_EQ(ints[3], 7);
    EXPECT_EQ(ints[2], 3);
}

// ---------------------------------------------------------------------------------------------
// Lists, queries and walkers

GruppePtr ZweiAktionen() {
    // The shared model has three actions with 2, 3 and 2 load cases. In the second, q2 has number
    // 5 and sequence number 4 and q3 the reverse, so a mix-up of the two keys shows.
    GruppePtr g(Create_EinwirkungsGruppe());
    Einwirkung* a = Create_Add_Einwirkung(g.get(), 0, 1, 1, 1, 1, "G", 0, nullptr);
    Einwirkung* b = Create_Add_Einwirkung(g.get(), 1, 2, 1, 2, 2, "Q", 0, nullptr);
    Einwirkung* c = Create_Add_Einwirkung(g.get(), 1, 2, 1, 3, 3, "Imperfektionen", 0, nullptr);
    // Bit 1 marks the action as holding the imperfections, which takes it out of the maxima.
    c->Flags |= 2;
    Create_Add_TeilEinwirkung(a, 0, 1, 1, "g1", 0, nullptr, nullptr);
    Create_Add_TeilEinwirkung(a, 0, 2, 2, "g2", 0, nullptr, nullptr);
    Create_Add_TeilEinwirkung(b, 1, 3, 3, "q1", 0, nullptr, nullptr);
    Create_Add_TeilEinwirkung(b, 1, 5, 4, "q2", 0, nullptr, nullptr);
    Create_Add_TeilEinwirkung(b, 1, 4, 5, "q3", 0, nullptr, nullptr);
    Create_Add_TeilEinwirkung(c, 1, 50001, 50001, "i1", 0, nullptr, nullptr);
    Create_Add_TeilEinwirkung(c, 1, 50002, 50002, "i2", 0, nullptr, nullptr);
    return g;
}

TEST_F(LoadCaseTest, MaximaAndRunningIndex) {
    GruppePtr g = ZweiAktionen();
    // The action with number 3 holds the imperfections and is left out, so the maximum is 2; for
    // the same reason the load-case maxima are 5 and not 50002.
    EXPECT_EQ(Max_Einwirkung_Nummer(g.get()), 2);
    EXPECT_EQ(Max_TeilEinwirkung_Nummer(g.get()), 5);
    EXPECT_EQ(Max_TeilEinwirkung_LfdNr(g.get()), 5);
    EXPECT_EQ(Count_TeilEinwirkungen_Gesamt(g.get()), 7);
    // The running index goes through the actions in list order: 0 and 1 lie in the first, 2 to 4
    // in the second, 5 and 6 in the third. Index 2 is therefore the first load case of the second
    // action.
    TeilEinwirkung* q1 = Get_TeilEinwirkung_Gesamt(g.get(), 2);
    ASSERT_TRUE(q1);
    EXPECT_EQ(*q1->Name, "q1");
    EXPECT_EQ(IndexOf_TeilEinwirkung_Gesamt(g.get(), q1), 2);
    EXPECT_EQ(Get_TeilEinwirkung_Gesamt(g.get(), 7), nullptr);
    EXPECT_EQ(Get_TeilEinwirkung_Gesamt(g.get(), -1), nullptr);
    // Unlike the maxima, the search also covers the imperfections.
    EXPECT_EQ(Find_TeilEinwirkung_Nummer(g.get(), 50002)->LfdNr, 50002);
    EXPECT_EQ(Max_Einwirkung_Nummer(nullptr), 0);
}

TEST_F(LoadCaseTest, ListOperationsAtTheEdges) {
    GruppePtr g = ZweiAktionen();
    Einwirkung* b = Get_Einwirkung(g.get(), 1);
    Einwirkung fremd;
    EXPECT_EQ(IndexOf_Einwirkung(g.get(), &fremd), -1);
    // With three items the index 4 lies past the end and is refused. Had it been taken, the group
    // would hold the same action twice.
    EXPECT_EQ(Insert_Einwirkung(g.get(), 4, b), 0);
    EXPECT_EQ(Swap_TeilEinwirkungen(b, 0, 3), 0);
    Sort_TeilEinwirkungen(b);
    // The numbers were 3, 5, 4 in order of creation; after sorting, the 5 stands last.
    EXPECT_EQ(Get_TeilEinwirkung(b, 2)->Nummer, 5);
    EXPECT_EQ(Einwirkung_Find_TeilEinwirkung_Name(b, "q3")->Nummer, 4);
    // Names are compared whole, so the beginning of a name does not match.
    EXPECT_EQ(Einwirkung_Find_TeilEinwirkung_Name(b, "q"), nullptr);
}

// The searches of actions, load cases and folders by number, sequence number and name: the item
// found, null for a value no item has and without an owner.
TEST_F(LoadCaseTest, SearchesByNumberSequenceNumberAndName) {
    GruppePtr g = ZweiAktionen();
    Einwirkung* a = Get_Einwirkung(g.get(), 0);
    Einwirkung* b = Get_Einwirkung(g.get(), 1);
    TeilEinwirkungsGruppe* o1 = Create_Add_TeilEinwirkungsGruppe(b, 0, 0, 7, 8, "Wind", 0, nullptr, nullptr);
    TeilEinwirkungsGruppe* o2 = Create_Add_TeilEinwirkungsGruppe(b, 0, 0, 9, 6, "Schnee", 0, nullptr, nullptr);
    ASSERT_TRUE(o1 && o2);
    // The results are of three unrelated pointer types; as const void* they fit one table, and
    // only identity is compared.
    struct Fall {
        const void* gefunden;
        const void* erwartet;
    };
    // In the second action the key 5 leads to different load cases: as number to the one at index
    // 1, as sequence number to the one at index 2. The folders, with 7 and 8 against 9 and 6,
    // separate the keys likewise.
    const Fall faelle[] = {
        {Find_Einwirkung_Nummer(g.get(), 2), b},
        {Find_Einwirkung_LfdNr(g.get(), 1), a},
        {Find_Einwirkung_Name(g.get(), "Q"), b},
        {Find_Einwirkung_Nummer(g.get(), 4), nullptr},
        {Find_Einwirkung_Name(nullptr, "G"), nullptr},
        {Einwirkung_Find_TeilEinwirkung_Nummer(b, 5), Get_TeilEinwirkung(b, 1)},
        {Einwirkung_Find_TeilEinwirkung_LfdNr(b, 5), Get_TeilEinwirkung(b, 2)},
        {Einwirkung_Find_TeilEinwirkung_Nummer(a, 5), nullptr},
        {Einwirkung_Find_TeilEinwirkung_LfdNr(nullptr, 1), nullptr},
        {Find_TeilEinwirkungsGruppe_Nummer(b, 9), o2},
        {Find_TeilEinwirkungsGruppe_LfdNr(b, 8), o1},
        {Find_TeilEinwirkungsGruppe_Name(b, "Wind"), o1},
        {Find_TeilEinwirkungsGruppe_Name(a, "Wind"), nullptr},
        {Find_TeilEinwirkungsGruppe_Nummer(nullptr, 7), nullptr},
    };
    for (std::size_t i = 0; i < std::size(faelle); ++i)
        EXPECT_EQ(faelle[i].gefunden, faelle[i].erwartet) << "case " << i;
    EXPECT_EQ(Count_TeilEinwirkungsGruppen(b), 2);
    EXPECT_EQ(IndexOf_TeilEinwirkungsGruppe(b, o2), 1);
    EXPECT_EQ(Count_TeilEinwirkungsGruppen(nullptr), 0);
    EXPECT_EQ(IndexOf_TeilEinwirkungsGruppe(b, nullptr), -1);
}

int AlleLoeschen(void*, int*, void* zaehler) {
    ++*static_cast<int*>(zaehler);
    return -1;
}

TEST_F(LoadCaseTest, WalkersDestroyOnMinusOne) {
    GruppePtr g = ZweiAktionen();
    int n = 0;
    // Destroying the visited item shortens the list under the walk. All 2 + 3 + 2 load cases must
    // still be visited, so none may be skipped when the next one moves up.
    EXPECT_EQ(ForEach_TeilEinwirkung(g.get(), AlleLoeschen, &n), -1);
    EXPECT_EQ(n, 7);
    EXPECT_EQ(Count_TeilEinwirkungen_Gesamt(g.get()), 0);
    n = 0;
    ForEach_Einwirkung(g.get(), AlleLoeschen, &n);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(Count_Einwirkungen(g.get()), 0);
    // On an empty list the visitor is not called, so there is no last answer and the walk gives 0.
    EXPECT_EQ(ForEach_Einwirkung(g.get(), AlleLoeschen, &n), 0);
}

// Takes Daten as a letter stored in the pointer value and appends it, so the string records the
// order of the visits. The pointer is not followed.
int Zaehle(void* bild, int*, void* liste) {
    static_cast<std::string*>(liste)->push_back(
        static_cast<char>(reinterpret_cast<std::intptr_t>(static_cast<Lastbild*>(bild)->Daten)));
    return 1;
}

TEST_F(LoadCaseTest, PictureLevels) {
    GruppePtr g(Create_EinwirkungsGruppe());
    Einwirkung* e = Create_Add_Einwirkung(g.get(), 0, 1, 1, 1, 1, "G", 0, nullptr);
    Einwirkung* q = Create_Add_Einwirkung(g.get(), 1, 2, 1, 2, 2, "Q", 0, nullptr);
    TeilEinwirkung* t = Create_Add_TeilEinwirkung(e, 0, 1, 1, "g", 0, nullptr, nullptr);
    TeilEinwirkung* tq = Create_Add_TeilEinwirkung(q, 1, 2, 2, "q", 0, nullptr, nullptr);
    Create_Add_Lastbild(t, 0, reinterpret_cast<void*>('o'));
    Create_Add_Lastbild(tq, 0, reinterpret_cast<void*>('q'));
    // The load case owns its sub-action and the group owns its sum, so both trees go when the
    // group is destroyed.
    t->Unteraktion = Create_Einwirkung(0, 1, 1, 0, 0, "U", 0, nullptr);
    TeilEinwirkung* u = Create_Add_TeilEinwirkung(t->Unteraktion, 0, 1, 1, "u", 0, nullptr, nullptr);
    Create_Add_Lastbild(u, 0, reinterpret_cast<void*>('u'));
    g->Summe = Create_Einwirkung(0, 1, 1, 0, 0, "S", 0, nullptr);
    TeilEinwirkung* s = Create_Add_TeilEinwirkung(g->Summe, 98, 0, 0, "S", 0, nullptr, nullptr);
    Create_Add_Lastbild(s, 0, reinterpret_cast<void*>('s'));
    struct Fall {
        int flags;
        const char* folge;
    };
    // With 2 the sub-action's pictures take the place of the load case's own, and adding 1 keeps
    // the own ones behind them. With 8 the sum stands in for the permanent action, and adding 4
    // keeps that action's own pictures. The variable action's q comes last each time.
    for (const Fall& f : {Fall{0, "oq"}, Fall{2, "uq"}, Fall{3, "uoq"}, Fall{8, "sq"}, Fall{12, "soq"}}) {
        std::string folge;
        ForEach_Lastbild(g.get(), Zaehle, &folge, f.flags);
        EXPECT_EQ(folge, f.folge) << f.flags;
    }
    // the pictures carry no real user data; let them go without a destroy entry
}

TEST_F(LoadCaseTest, DeleteByIdentity) {
    GruppePtr g = ZweiAktionen();
    GruppePtr h = ZweiAktionen();
    // This load case has the same number and name as one in g but belongs to the other group, so a
    // deletion by value would wrongly succeed.
    TeilEinwirkung* fremd = Get_TeilEinwirkung(Get_Einwirkung(h.get(), 0), 0);
    EXPECT_EQ(Delete_TeilEinwirkung(g.get(), fremd), 0);
    EXPECT_EQ(Count_TeilEinwirkungen_Gesamt(g.get()), 7);
    TeilEinwirkung* q2 = Get_TeilEinwirkung_Gesamt(g.get(), 3);
    EXPECT_EQ(Delete_TeilEinwirkung(g.get(), q2), 1);
    EXPECT_EQ(Count_TeilEinwirkungen_Gesamt(g.get()), 6);
    EXPECT_EQ(Delete_Einwirkung(g.get(), Get_Einwirkung(g.get(), 2)), 1);
    EXPECT_EQ(Count_Einwirkungen(g.get()), 2);
}

TEST_F(LoadCaseTest, CleanUpWithFlags) {
    // Only the address matters, as a mark for a picture that has data; no operations are
    // registered that would free it.
    static int daten = 1;
    for (int flags : {0, 3}) {
        GruppePtr g(Create_EinwirkungsGruppe());
        Einwirkung* a = Create_Add_Einwirkung(g.get(), 0, 1, 1, 2, 2, "A", 0, nullptr);
        Einwirkung* b = Create_Add_Einwirkung(g.get(), 0, 1, 1, 1, 1, "B", 0, nullptr);
        TeilEinwirkung* ta = Create_Add_TeilEinwirkung(a, 0, 1, 1, "a", 0, nullptr, nullptr);
        TeilEinwirkung* tb = Create_Add_TeilEinwirkung(b, 0, 2, 2, "b", 0, nullptr, nullptr);
        Create_Add_Lastbild(ta, 0, nullptr);  // a picture whose load was lost
        Lastbild* gut = Create_Add_Lastbild(tb, 0, &daten);
        // The owner link is cleared so that the check after the clean-up shows it was set again.
        gut->Besitzer = nullptr;
        // With flags 0 only the picture without data goes and both actions stay. With 3 the load
        // case and the action emptied by this go too, leaving one.
        int n = Bereinige_EinwirkungsGruppe(g.get(), flags);
        if (flags == 0) {
            EXPECT_EQ(n, 2);
            EXPECT_EQ(Count_Lastbilder(ta), 0);
            EXPECT_EQ(Count_TeilEinwirkungen(a), 1);
            EXPECT_EQ(Get_Einwirkung(g.get(), 0)->Nummer, 1);  // sorted by number
        } else {
            // ta and a must not be used in this branch, as their action is no longer in the group.
            EXPECT_EQ(n, 1);
            EXPECT_EQ(*Get_Einwirkung(g.get(), 0)->Name, "B");
        }
        EXPECT_EQ(gut->Besitzer, tb);
    }
    EXPECT_EQ(Bereinige_EinwirkungsGruppe(nullptr, 0), -1);
}

// ---------------------------------------------------------------------------------------------
// Copy

TEST_F(LoadCaseTest, DeepCopyIsIndependentAndKeepsSequenceNumbers) {
    MitProgrammOps();
    GruppePtr g = Lies(Fixture());
    ASSERT_TRUE(g);
    GruppePtr k(Copy_EinwirkungsGruppe(g.get(), nullptr, nullptr, 0));
    ASSERT_TRUE(k);
    // Copying must leave the installed type table as it was before.
    EXPECT_EQ(Get_LastOpsTabelle(), &Standard_LastOpsTabelle);
    Einwirkung* ke = Get_Einwirkung(k.get(), 0);
    TeilEinwirkung* kt = Get_TeilEinwirkung(ke, 0);
    EXPECT_NE(ke, Get_Einwirkung(g.get(), 0));
    EXPECT_EQ(kt->Ordner, Get_TeilEinwirkungsGruppe(ke, 0));
    EXPECT_EQ(kt->Aktion, ke);
    EXPECT_EQ(Get_Lastbild(kt, 0)->Besitzer, kt);
    // fresh user data made by the create entries, not shared
    EXPECT_NE(kt->Daten, Get_TeilEinwirkung(Get_Einwirkung(g.get(), 0), 0)->Daten);
    ASSERT_NE(Get_Lastbild(kt, 0)->Daten, nullptr);
    std::string vorher = Schreib(g.get());
    // Remove only takes the load case out of the list and passes it to the caller, who has to
    // destroy it. Neither this nor the new name may show in the original's text.
    Destroy_TeilEinwirkung(Remove_TeilEinwirkung(ke, 0));
    *ke->Name = "geaendert";
    EXPECT_EQ(Schreib(g.get()), vorher);
    // The original goes first, so a name or pointer still shared with it would show up in the next
    // line.
    g.reset();
    EXPECT_EQ(*Get_Einwirkung(k.get(), 0)->Name, "geaendert");
}

TEST_F(LoadCaseTest, CopyFlags) {
    GruppePtr g = ZweiAktionen();
    Einwirkung* a = Get_Einwirkung(g.get(), 0);
    TeilEinwirkungsGruppe* o = Create_Add_TeilEinwirkungsGruppe(a, 1, 0, 1, 7, "O", 0, nullptr, nullptr);
    TeilEinwirkungsGruppe* o2 = Create_Add_TeilEinwirkungsGruppe(a, 1, 0, 2, 8, "O2", 0, nullptr, o);
    // The load case lies in the nested folder, so the copy has to redirect both the parent link
    // and the folder link to its own folders.
    Get_TeilEinwirkung(a, 0)->Ordner = o2;
    Create_Add_Lastbild(Get_TeilEinwirkung(a, 0), 0, nullptr);

    GruppePtr k0(Copy_EinwirkungsGruppe(g.get(), nullptr, nullptr, 0));
    Einwirkung* ka = Get_Einwirkung(k0.get(), 0);
    ASSERT_EQ(Count_TeilEinwirkungsGruppen(ka), 2);
    EXPECT_EQ(Get_TeilEinwirkungsGruppe(ka, 1)->Eltern, Get_TeilEinwirkungsGruppe(ka, 0));
    EXPECT_EQ(Get_TeilEinwirkung(ka, 0)->Ordner, Get_TeilEinwirkungsGruppe(ka, 1));
    EXPECT_EQ(Get_TeilEinwirkung(ka, 0)->Ordner->LfdNr, 8);

    GruppePtr k2(Copy_EinwirkungsGruppe(g.get(), nullptr, nullptr, 2));
    EXPECT_EQ(Count_TeilEinwirkungsGruppen(Get_Einwirkung(k2.get(), 0)), 0);
    // Without copied folders the link must be null; a pointer to the original's folder would
    // dangle once that group is destroyed.
    EXPECT_EQ(Get_TeilEinwirkung(Get_Einwirkung(k2.get(), 0), 0)->Ordner, nullptr);

    GruppePtr k4(Copy_EinwirkungsGruppe(g.get(), nullptr, nullptr, 4));
    EXPECT_EQ(Count_TeilEinwirkungen_Gesamt(k4.get()), 0);
    EXPECT_EQ(Count_Einwirkungen(k4.get()), 3);

    // The two bits together drop the imperfections, leaving 2 of 3 actions and 5 of 7 load cases,
    // and also the pictures.
    GruppePtr k108(Copy_EinwirkungsGruppe(g.get(), nullptr, nullptr, 0x108));
    EXPECT_EQ(Count_Einwirkungen(k108.get()), 2);
    EXPECT_EQ(Count_TeilEinwirkungen_Gesamt(k108.get()), 5);
    EXPECT_EQ(Count_Lastbilder(Get_TeilEinwirkung(Get_Einwirkung(k108.get(), 0), 0)), 0);
    EXPECT_EQ(Get_Einwirkung(k108.get(), 1)->LfdNr, 2);

    GruppePtr k1(Copy_EinwirkungsGruppe(g.get(), nullptr, nullptr, 1));
    EXPECT_EQ(Count_Einwirkungen(k1.get()), 0);
}

TEST_F(LoadCaseTest, SumOfPermanentLoadsNeedsASumHook) {
    GruppePtr g = ZweiAktionen();
    // No operations are registered, so no action has a sum hook; the call gives 0 and leaves no
    // half-built sum behind.
    EXPECT_EQ(Erzeuge_Summe_Staendig(g.get()), 0);
    EXPECT_EQ(g->Summe, nullptr);
}

TEST_F(LoadCaseTest, SuperpositionTypeOfLoadCase) {
    GruppePtr g = ZweiAktionen();
    Einwirkung* a = Get_Einwirkung(g.get(), 0);
    TeilEinwirkung* t = Get_TeilEinwirkung(a, 0);
    EXPECT_EQ(Get_Lastfall_Ueberlagerungstyp(nullptr, t), -1);
    TeilEinwirkungsGruppe* bruecke = Create_Add_TeilEinwirkungsGruppe(a, 1000, 13, 1, 1, "B", 0, nullptr, nullptr);
    t->Ordner = bruecke;
    // For a folder of kind 1000 the answer is 101 plus the folder type, here 101 + 13 = 114. Once
    // the flag word is 30 the plain type 13 comes back, and the category turns from 1 to 56.
    EXPECT_EQ(Get_Lastfall_Ueberlagerungstyp(nullptr, t), 114);
    EXPECT_EQ(Ueberlagerung_TeilEinwirkung(t), 1);
    bruecke->Flagwort = 30;
    EXPECT_EQ(Ueberlagerung_TeilEinwirkung(t), 56);
    EXPECT_EQ(Get_Lastfall_Ueberlagerungstyp(nullptr, t), 13);
}

// The hook has no user pointer, so it counts in a global that the test has to set back before
// summing.
int gSummiert = 0;
int SummenHook(void* bild, void* ziel) {
    ++gSummiert;
    return (bild && ziel) ? 1 : 0;
}
// Only the sum entry is set; the other operations stay null, so the actions are created and
// written without user data.
const LastObjektOps kAktionMitSumme{0, nullptr, nullptr, nullptr, nullptr, SummenHook};
const LastObjektOps* LookupAktion(int) { return &kAktionMitSumme; }

TEST_F(LoadCaseTest, SumOfPermanentLoadsWithAHook) {
    LastOpsTabelle t;
    t.Einwirkung = LookupAktion;
    Set_Programm_LastOps(t);
    GruppePtr g(Create_EinwirkungsGruppe());
    Einwirkung* a = Create_Add_Einwirkung(g.get(), 0, 1, 1, 1, 1, "G", 0, nullptr);
    Einwirkung* q = Create_Add_Einwirkung(g.get(), 1, 2, 1, 2, 2, "Q", 0, nullptr);
    TeilEinwirkung* t1 = Create_Add_TeilEinwirkung(a, 0, 1, 1, "g1", 0, nullptr, nullptr);
    TeilEinwirkung* t2 = Create_Add_TeilEinwirkung(a, 31, 2, 2, "g2", 0, nullptr, nullptr);
    TeilEinwirkung* t3 = Create_Add_TeilEinwirkung(q, 0, 3, 3, "q1", 0, nullptr, nullptr);
    Create_Add_Lastbild(t1, 0, nullptr);
    Create_Add_Lastbild(t2, 0, nullptr);
    Create_Add_Lastbild(t3, 0, nullptr);
    gSummiert = 0;
    ASSERT_EQ(Erzeuge_Summe_Staendig(g.get()), 1);
    ASSERT_TRUE(g->Summe);
    // One picture each of g1 and g2 reaches the hook; q1 has kind 0 too, but its action is a
    // variable one.
    EXPECT_EQ(gSummiert, 2);  // the variable action is passed over
    // The sum action holds the collecting load case first, then a separate one for g2, because its
    // kind is 31.
    ASSERT_EQ(Count_TeilEinwirkungen(g->Summe), 2);
    EXPECT_EQ(Get_TeilEinwirkung(g->Summe, 0)->Flagwort, 98);
    EXPECT_EQ(Get_TeilEinwirkung(g->Summe, 1)->Nummer, 2);         // own copy of the kind-31 load case
    EXPECT_EQ(Schreib(g.get()).find("Summe"), std::string::npos);  // never written
}

TEST_F(LoadCaseTest, ReadWithATableRestoresTheTableOnFailure) {
    // The table is a local object. If it stayed installed after the failed reading, the library
    // would keep a pointer to it beyond the end of the test.
    LastOpsTabelle eigen;
    eigen.TeilEinwirkung = LookupLastfall;
    // The text ends after the load case's type code, so LfRead finds no version, gives null, and
    // the failure comes deep inside the nested reading.
    Stream s(
        "1\n0x0 1 \xAE"
        "A\xAF 1\n0 1 1 1 0\n0\n1\n0x0 1 \xAE"
        "L\xAF 1\n-1\n1\n");
    EXPECT_EQ(Lies_EinwirkungsGruppe_Ops(s.f(), &eigen), nullptr);
    EXPECT_EQ(Get_LastOpsTabelle(), &Standard_LastOpsTabelle);
}

}  // namespace

// « and » in a name would end it early or open a new one in the file ("a«b»c" came back as "a«b",
// the rest read as its running number 5 instead of 1): they are written as quotes, and the name,
// its running number and what follows read back.
TEST_F(LoadCaseTest, GuillemetsInANameAreMaskedOnWriting) {
    LastName k;
    Set_LastName(0x1, 1, 1,
                 "a\xAE"
                 "b\xAF"
                 "c",
                 &k);
    Stream s;
    ASSERT_EQ(Schreib_LastName(s.f(), &k), 1);
    // The second header is there to be what follows the name: it can only be read if the first one
    // ended exactly where it should.
    ASSERT_EQ(Schreib_LastName(s.f(), &k), 1);
    EXPECT_EQ(s.text(),
              "0x1 1 \xAE"
              "a\"b\"c\xAF 1\n0x1 1 \xAE"
              "a\"b\"c\xAF 1\n");
    std::rewind(s.f());
    for (int i = 0; i < 2; ++i) {
        LastName zurueck;
        ASSERT_EQ(Lies_LastName(s.f(), &zurueck), 1);
        EXPECT_EQ(*zurueck.Name, "a\"b\"c");
        EXPECT_EQ(zurueck.LfdNr, 1);
    }
}
