// The text form of a section with every kind of element: the round trip, the records as written,
// refused damaged input, straight edges without sagitta and reported write errors.
#include "masque/btntext.h"

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/testsupport.h"

namespace {

struct Strom {
    std::FILE* f = std::tmpfile();
    ~Strom() {
        if (f) std::fclose(f);
    }
    std::string text() {
        std::fflush(f);
        std::rewind(f);
        std::string s;
        for (int c; (c = std::fgetc(f)) != EOF;) s.push_back(static_cast<char>(c));
        std::rewind(f);
        return s;
    }
    static Strom aus(const std::string& s) {
        Strom st;
        std::fputs(s.c_str(), st.f);
        std::rewind(st.f);
        return st;
    }
};

// A section with every kind of element: nodes, a straight and a curved edge, an own line, a
// predefined line and a line referring to the own one, and a group of each kind.
BTN_Querschnitt* Beispiel() {
    BTN_Querschnitt* q = Create_BTN_QuerschnittEx(7, 0);
    Querschnittsknoten* k[3];
    const double yz[3][2] = {{0, 0}, {0.3, 0}, {0.3, 0.5}};
    for (int i = 0; i < 3; ++i) {
        k[i] = Create_BTN_Querschnittsknoten(10 + i, yz[i][0], yz[i][1]);
        Add_BTN_Querschnitt_Knoten(q, k[i]);
    }
    Querschnittskante* e1 = Create_BTN_Querschnittskante(20, k[0], k[1], 0.0);
    Querschnittskante* e2 = Create_BTN_Querschnittskante(21, k[1], k[2], 0.05);
    Add_BTN_Querschnitt_Kante(q, e1);
    Add_BTN_Querschnitt_Kante(q, e2);
    const double p[10] = {-20000, 2000, -2, 0.1, -3.5, 0, 2, 1.05, 0, 0};
    Spannungsdehnungslinie* eigen = Create_BTN_Spannungsdehnungslinie(30, 1, "Beton", p);
    Add_BTN_Querschnitt_Linie(q, eigen);
    const Spannungsdehnungslinie* vor = Suche_BTN_Spannungsdehnungslinie("BSt 500 S");
    EXPECT_NE(vor, nullptr);
    const double pv[10] = {vor->p.betaD, vor->p.betaZ,    vor->p.epsD,     vor->p.epsZ,   vor->p.epsu,
                           vor->p.epsV,  vor->p.exponent, vor->p.steigung, vor->p.kappaV, vor->p.alphaV};
    Spannungsdehnungslinie* extern_ = Create_BTN_Spannungsdehnungslinie(31, vor->flags, "BSt 500 S", pv);
    Add_BTN_Querschnitt_Linie(q, extern_);
    Spannungsdehnungslinie* bezug = Create_BTN_Spannungsdehnungslinie(32, 1, nullptr, p);
    Link_BTN_Spannungsdehnungslinie(bezug, eigen, 0.85);
    Add_BTN_Querschnitt_Linie(q, bezug);
    Querschnittsgruppe* punkte = Create_BTN_Querschnittspunktgruppe(40, extern_);
    Add_BTN_Querschnittspunkt(punkte, k[0], 0.0002);
    Add_BTN_Querschnittspunkt(punkte, k[2], 0.0003);
    Add_BTN_Querschnitt_Gruppe(q, punkte);
    Querschnittsgruppe* flaeche = Create_BTN_Querschnittsflaeche(41, eigen);
    Add_BTN_Querschnittskante(flaeche, e1);
    Add_BTN_Querschnittskante(flaeche, e2);
    Add_BTN_Querschnitt_Gruppe(q, flaeche);
    Add_BTN_Querschnitt_Gruppe(q, Create_BTN_Querschnittskreis(42, bezug, k[1], 0.125));
    Querschnittsgruppe* linien = Create_BTN_Querschnittsliniengruppe(43, eigen);
    Add_BTN_Querschnittslinie(linien, e2, 0.015);
    Add_BTN_Querschnitt_Gruppe(q, linien);
    return q;
}

std::string Text(const BTN_Querschnitt* q) {
    Strom s;
    EXPECT_EQ(Schreib_BTN_Querschnitt(s.f, q), 1);
    return s.text();
}

std::string Liste(const BTN_Querschnitt* q) {
    Strom s;
    Liste_BTN_Querschnitt(s.f, q);
    return s.text();
}

// Written and read again, the section has the same elements, ids, numbers, coordinates,
// parameters, links and group contents; the reference counts are those the adding builds.
TEST(QuerschnittText, WrittenAndReadAgainTheSectionIsTheSame) {
    BTN_Querschnitt* q = Beispiel();
    const std::string text = Text(q);
    Strom s = Strom::aus(text);
    BTN_Querschnitt* r = Lies_BTN_Querschnitt(s.f);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Text(r), text);
    EXPECT_EQ(Liste(r), Liste(q));  // the listing shows ids, numbers and reference counts
    EXPECT_EQ(r->max_nummer, q->max_nummer);
    const Spannungsdehnungslinie* bezug = Get_BTN_Querschnitt_Linie(r, 2);
    ASSERT_NE(bezug->verweis, nullptr);
    EXPECT_EQ(bezug->verweis, Get_BTN_Querschnitt_Linie(r, 0));
    EXPECT_DOUBLE_EQ(bezug->faktor, 0.85);
    EXPECT_EQ(Get_BTN_Querschnitt_Linie(r, 0)->kopf.referenzen, Get_BTN_Querschnitt_Linie(q, 0)->kopf.referenzen);
    EXPECT_EQ(Get_BTN_Querschnitt_Gruppe(r, 2)->radius, 0.125);
    Destroy_BTN_Querschnitt(r);
    Destroy_BTN_Querschnitt(q);
}

TEST(QuerschnittText, TheRecordsAsWritten) {
    BTN_Querschnitt* q = Beispiel();
    const std::string text = Text(q);
    EXPECT_TRUE(talp::test::matchesGolden(text, "masque/testdata/querschnitt.txt"));
    EXPECT_EQ(text.rfind("Q 7 0\n3\nN 10 1\n0 0\nN 11 2\n0.3 0\n", 0), 0u) << text;
    EXPECT_NE(text.find("E 21 5\n1 2 3 0.05\n"), std::string::npos);
    // the predefined line without its parameters, the referring line with factor and number
    EXPECT_NE(text.find("M 31 7\n32770 \xAE"
                        "BSt 500 S\xAF\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("M 32 8\n8388609 \xAE???\xAF -20000 2000 -2 0.1 -3.5 0 2 1.05 0 0\n 0.850000 6\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("G 42 11\n2 8\n2 0.125\n"), std::string::npos);
    const std::string liste = Liste(q);
    EXPECT_NE(
        liste.find(" Querschnitt 7 (0, R0)\n Groesste interne Elementnummer: 12\n *** 3 Querschnittsknoten ***\n"),
        std::string::npos)
        << liste;
    EXPECT_NE(liste.find("     type = 1, anf = 11, end = 12, stich = 0.05\n"), std::string::npos);
    EXPECT_NE(liste.find("     typ = 2, fkt = 0 (extern)\n     name = BSt 500 S\n"), std::string::npos) << liste;
    EXPECT_NE(liste.find(" Querschnittskreis mit Radius 0.125 und  Querschnittsknoten 11 (2, R3)\n"), std::string::npos)
        << liste;
    EXPECT_NE(liste.find(" Dicke 0.015 bei  Querschnittskante 21 (5, R2)\n"), std::string::npos) << liste;
    Destroy_BTN_Querschnitt(q);
}

// Damaged or foreign input is refused as a whole.
TEST(QuerschnittText, DamagedInputIsRefused) {
    BTN_Querschnitt* q = Beispiel();
    const std::string text = Text(q);
    Destroy_BTN_Querschnitt(q);
    struct Fall {
        const char* name;
        std::string von, nach;
    };
    const Fall faelle[] = {
        {"unknown predefined line", "BSt 500 S", "BSt 999 S"},
        {"reference to a later line", " 0.850000 6\n", " 0.850000 9\n"},
        {"wrong tag", "N 11 2", "X 11 2"},
        {"edge to a missing node", "1 2 3 0.05", "1 2 99 0.05"},
        {"negative count", "Q 7 0\n3\n", "Q 7 0\n-3\n"},
        {"two nodes with one number", "N 11 2", "N 11 1"},
        {"not a number", "0.3 0.5", "0.3 nan"},
        {"unclosed name", "\xAF -20000", " -20000"},
    };
    for (const Fall& f : faelle) {
        std::string t = text;
        const size_t pos = t.find(f.von);
        ASSERT_NE(pos, std::string::npos) << f.name;
        t.replace(pos, f.von.size(), f.nach);
        Strom s = Strom::aus(t);
        EXPECT_EQ(Lies_BTN_Querschnitt(s.f), nullptr) << f.name;
    }
    // Cut anywhere before its last item, the file is refused.
    for (size_t n = 0; n + 8 < text.size(); n += 7) {
        Strom s = Strom::aus(text.substr(0, n));
        EXPECT_EQ(Lies_BTN_Querschnitt(s.f), nullptr) << n;
    }
}

// An edge stored with type 1 but no sagitta reads back as a straight edge.
TEST(QuerschnittText, AnEdgeWithoutSagittaIsStraight) {
    BTN_Querschnitt* q = Create_BTN_QuerschnittEx(1, 0);
    Strom s = Strom::aus("N 1 1\n0 0\nN 2 2\n1 0\nE 3 3\n1 1 2 0\n");
    ASSERT_NE(Lies_BTN_Querschnittsknoten(s.f, q), nullptr);
    ASSERT_NE(Lies_BTN_Querschnittsknoten(s.f, q), nullptr);
    Querschnittskante* e = Lies_BTN_Querschnittskante(s.f, q);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->type, 0);
    EXPECT_EQ(e->anf->kopf.referenzen, 1);
    Destroy_BTN_Querschnitt(q);
}

// A full disk is a failed write.
TEST(QuerschnittText, AWriteErrorIsReported) {
    const talp::test::FailingWrites platte;
    std::FILE* voll = platte.stream(true);
    ASSERT_NE(voll, nullptr);
    BTN_Querschnitt* q = Beispiel();
    EXPECT_EQ(Schreib_BTN_Querschnitt(voll, q), 0);
    EXPECT_EQ(Schreib_BTN_Querschnitt(nullptr, q), 0);
    EXPECT_EQ(Schreib_BTN_Querschnitt(voll, nullptr), 0);
    std::fclose(voll);
    Destroy_BTN_Querschnitt(q);
}

}  // namespace
