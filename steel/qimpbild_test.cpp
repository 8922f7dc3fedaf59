// Tests of the imported-section pictures: a golden list with its labels beside walls, sizes, walls without
// length, incomplete models, the prepared outlines and the drawing on the scripted screen.
#include "steel/qimpbild.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::writtenBy;

QImport* Neu(int kind, const char* name, const std::string& text, bool markiert = true) {
    QImport* q = Make_QImport();
    q->kind = kind;
    q->name = QImport_Name24(name);
    q->text = text;
    q->textLaenge = static_cast<int>(text.size()) + 1;
    q->listMarke = markiert ? 1 : 0;
    return q;
}

// A channel standing upright, with a wall of no length at its upper corner.
const char* kRinne =
    "\nOBJECT\n1 1000 1001\n\xAERinne                   \xAF\n"
    "\nNODES 5\n1 0 0\n2 10 0\n3 10 20\n4 0 20\n5 10 20\n"
    "\nLINES 4\n1 1 2 1.5\n2 2 3 1.0\n3 3 4 1.5\n4 3 5 1.0\n"
    "\nVALUES\n.EY_ 6.0\n.EZ_ 10.0\n.A__ 50.0\n";

// A T lying flat: wider than high.
const char* kFlach =
    "\nNODES 4\n1 0 0\n2 20 0\n3 10 0\n4 10 8\n"
    "\nLINES 3\n1 1 3 1.2\n2 3 2 1.2\n3 3 4 0.8\n"
    "\nVALUES\n.EY_ 10.0\n.EZ_ 1.5\n";

class ImportBilder : public talp::test::FreshState {};

TEST_F(ImportBilder, ListOfMarkedSectionsMatchesGolden) {
    Neu(1, "Rinne", kRinne);
    Neu(1, "nicht markiert", kRinne, false);
    Neu(1, "Flach", kFlach);
    Neu(2, "Voll", "\nVALUES\n.A__ 12.5\n.ALF 3.25\n.W1+ 10\n.W1- -11.5\n");
    const std::string liste = writtenBy([](std::FILE* f) { Write_QImports_to_ZAV(f); });
    EXPECT_EQ(liste.find("nicht markiert"), std::string::npos);
    EXPECT_TRUE(talp::test::matchesGolden(liste, "steel/testdata/qimport_liste.zav"));
}

// The position of the first drawing text with the given content.
bool TextLage(const std::string& liste, const std::string& text, double* y, double* z) {
    const std::size_t p = liste.find("\xAE" + text + "\xAF");
    if (p == std::string::npos) return false;
    const std::size_t a = liste.rfind("\n", p) + 1;
    return std::sscanf(liste.c_str() + a, " 9 %lf %lf", y, z) == 2;
}

// The axis labels keep off the walls and their numbers: in the channel the label of the m axis,
// whose arrow ends at the web, does not stand on one line with the web's number; in the flat T the
// label of the n axis, whose arrow runs down the web, stands beside the web.
TEST_F(ImportBilder, AxisLabelsStandBesideWallsAndNumbers) {
    double my = 0, mz = 0, wy = 0, wz = 0;
    Neu(1, "Rinne", kRinne);
    const std::string rinne = writtenBy([](std::FILE* f) { Write_QImports_to_ZAV(f); });
    ASSERT_TRUE(TextLage(rinne, "m", &my, &mz));
    ASSERT_TRUE(TextLage(rinne, "2 ", &wy, &wz));  // the web from (10, 0) to (10, 20)
    EXPECT_GT(std::fabs(mz - wz), 10.0) << my << " " << mz;

    talp::resetAllModuleState();
    double ny = 0, nz = 0;
    Neu(1, "Flach", kFlach);
    const std::string flach = writtenBy([](std::FILE* f) { Write_QImports_to_ZAV(f); });
    ASSERT_TRUE(TextLage(flach, "n", &ny, &nz));
    EXPECT_GT(std::fabs(ny - 100.0), 8.0) << ny << " " << nz;  // the web at y = 10 cm, 0.8 cm thick
}

// The picture is 7 cm wide for a section wider than 7/9 of its height, else 9 cm high; the box is
// enlarged so that the picture frames one and a half times the section's area.
TEST_F(ImportBilder, PictureSizeFollowsTheSectionsProportions) {
    struct Fall {
        const char* text;
        const char* groesse;
        const char* rand;
    } faelle[] = {
        {"\nNODES 2\n1 0 0\n2 20 10\n\nLINES 1\n1 1 2 0\n", "\n47403\n", "#SETMARGINS\n257 8.500000 0\n"},
        {"\nNODES 2\n1 0 0\n2 10 20\n\nLINES 1\n1 1 2 0\n", "\n78360\n", "#SETMARGINS\n257 6.591673 0\n"},
    };
    for (const Fall& fall : faelle) {
        QImport* q = Neu(1, "Box", fall.text);
        const std::string liste = writtenBy([q](std::FILE* f) { Write_QImport1_to_ZAV(f, q); });
        EXPECT_NE(liste.find(fall.groesse), std::string::npos) << fall.text;
        EXPECT_NE(liste.find(fall.rand), std::string::npos) << fall.text;
    }
    // The picture factor scales the size number.
    Set_QImport_Picture_Factor(1000);
    QImport* q = Neu(1, "Box", faelle[0].text);
    EXPECT_NE(writtenBy([q](std::FILE* f) { Write_QImport1_to_ZAV(f, q); }).find("\n27721\n"), std::string::npos);
}

TEST_F(ImportBilder, ZeroLengthWallStaysOnlyInTheTable) {
    QImport* q = Neu(1, "Rinne", kRinne);
    const std::string liste = writtenBy([q](std::FILE* f) { Write_QImport1_to_ZAV(f, q); });
    auto zaehle = [&liste](const std::string& s) {
        int n = 0;
        for (size_t p = liste.find(s); p != std::string::npos; p = liste.find(s, p + 1)) ++n;
        return n;
    };
    EXPECT_EQ(zaehle("18 4\n"), 3);
    EXPECT_EQ(zaehle(" 6 0.03\n"), 3);
    EXPECT_EQ(liste.find("\xAE"
                         "4 \xAF"),
              std::string::npos);
    EXPECT_NE(liste.find(" \xCE"
                         "b   4\xCEr     3    5   10.0\n"),
              std::string::npos);
}

TEST_F(ImportBilder, IncompleteLineModelWritesNothing) {
    const char* faelle[] = {
        "\nLINES 1\n1 1 2 1\n",
        "\nNODES 2\n1 0 0\n2 1 0\n",
        "\nNODES 0\n\nLINES 0\n",
        "\nNODES 2\n1 0 0\n2 1 0\n\nLINES 1\n1 1 7 1\n",
    };
    for (const char* text : faelle) {
        QImport* q = Neu(1, "X", text);
        EXPECT_EQ(writtenBy([q](std::FILE* f) { Write_QImport1_to_ZAV(f, q); }), "") << text;
        EXPECT_EQ(Prepare_Qimport_FotoArea1(q), 0) << text;
    }
}

TEST_F(ImportBilder, ThickWalledSectionWithoutValuesHasOnlyItsTitle) {
    QImport* q = Neu(2, "Block", "\nPOLYS 0\n1\n");
    EXPECT_EQ(writtenBy([q](std::FILE* f) { Write_QImport2_to_ZAV(f, q); }),
              "#SHOWTABLE\n1 0 1\n Sonderquerschnitt: Block                   \n"
              " importiert aus dem Programm \xCEH\xCE_7Q-MIRL\xCEr,  Typ: dickwandig (ohne Abbildung)\n"
              " 1 0 -1 -1 0\n Kennwerte\n#END_OF_TEXT\n");
}

TEST_F(ImportBilder, WallSidesAndCorners) {
    QImport* q = Neu(1, "Rinne", kRinne);
    ASSERT_EQ(Prepare_Qimport_FotoArea1(q), 4);
    EXPECT_EQ(Get_QImport_Line_Sides(q, 0), 4);
    EXPECT_EQ(Get_QImport_Line_Sides(q, 4), 0);
    EXPECT_EQ(Get_QImport_Line_Sides(q, -1), 0);
    // Wall 1 runs along +y; relative to the centre of gravity (6, 10) it lies at z = -10.
    struct Seite {
        int seite;
        double y, z;
    } seiten[] = {{0, 0, -1}, {1, 1, 0}, {2, 0, 1}, {3, -1, 0}, {4, 0, -1}};
    for (const Seite& s : seiten) {
        QImport_Vektor v;
        ASSERT_EQ(Get_QImport_Line_Normal(q, 0, s.seite, &v), 1) << s.seite;
        EXPECT_EQ(v.x, 0.0);
        EXPECT_NEAR(v.y, s.y, 1e-12) << s.seite;
        EXPECT_NEAR(v.z, s.z, 1e-12) << s.seite;
    }
    const double r = 0.7071067811865475;
    struct Ecke {
        int ecke;
        double py, pz, dy, dz;
    } ecken[] = {{0, -6, -10.75, -r, -r},
                 {1, 4, -10.75, r, -r},
                 {2, 4, -9.25, r, r},
                 {3, -6, -9.25, -r, r},
                 {4, -6, -10.75, -r, -r}};
    for (const Ecke& e : ecken) {
        int flag = 0;
        QImport_Vektor p, d;
        ASSERT_EQ(Get_QImport_Line_Corner(q, 0, e.ecke, &flag, &p, &d), 1) << e.ecke;
        EXPECT_EQ(flag, 1);
        EXPECT_NEAR(p.y, e.py, 1e-12) << e.ecke;
        EXPECT_NEAR(p.z, e.pz, 1e-12) << e.ecke;
        EXPECT_NEAR(d.y, e.dy, 1e-12) << e.ecke;
        EXPECT_NEAR(d.z, e.dz, 1e-12) << e.ecke;
    }
    QImport_Vektor v;
    int flag = 0;
    EXPECT_EQ(Get_QImport_Line_Normal(q, 0, 5, &v), 0);
    // The wall of no length has sides but no direction.
    EXPECT_EQ(Get_QImport_Line_Normal(q, 3, 1, &v), 0);
    EXPECT_EQ(Get_QImport_Line_Corner(q, 3, 1, &flag, &v, &v), 0);
    // Another node is not the prepared one until it is prepared; a failed preparation drops it.
    QImport* anderer = Neu(1, "Flach", kFlach);
    EXPECT_EQ(Get_QImport_Line_Sides(anderer, 0), 0);
    EXPECT_EQ(Prepare_Qimport_FotoArea1(anderer), 3);
    EXPECT_EQ(Get_QImport_Line_Sides(q, 0), 0);
    EXPECT_EQ(Prepare_Qimport_FotoArea1(Neu(1, "kaputt", "\nNODES 1\n1 0 0\n\nLINES 1\n1 1 2 1\n")), 0);
    EXPECT_EQ(Get_QImport_Line_Sides(anderer, 0), 0);
}

// An arc value of 0.5 on a chord of 2 is a half circle: 15 points on the circle over the chord's
// middle, bent to the left of the edge's direction.
TEST_F(ImportBilder, ArcBecomesPointsOnTheCircle) {
    QImport* q = Neu(2, "Halbkreis", "\nPOLYS 0\n2\n1 0 0 0.5\n2 2 0 0\n");
    ASSERT_EQ(Prepare_Qimport_FotoArea2(q), 1);
    ASSERT_EQ(Get_QImport_Poly_Points(q, 0), 17);
    EXPECT_EQ(Get_QImport_Poly_Points(q, 1), 0);
    for (int j = 0; j < 17; ++j) {
        QImport_Vektor n;
        ASSERT_EQ(Get_QImport_Edge_Normal(q, 0, j, &n), 1) << j;
        EXPECT_NEAR(std::hypot(n.y, n.z), 1.0, 1e-12);
        int flag = 0;
        QImport_Vektor p, d;
        ASSERT_EQ(Get_QImport_Vertex_Bisector(q, 0, j, &flag, &p, &d), 1);
        if (j > 0 && j < 16) {
            EXPECT_NEAR(std::hypot(p.y - 1, p.z), 1.0, 1e-12) << j;
            EXPECT_GT(p.z, 0.0) << j;
            // The normal of an arc edge points out of the half disc.
            EXPECT_LT(n.z, 0.0) << j;
        }
    }
    // The straight closing edge from (2, 0) back to (0, 0) has the normal (0, 0, 1).
    QImport_Vektor n;
    ASSERT_EQ(Get_QImport_Edge_Normal(q, 0, 16, &n), 1);
    EXPECT_NEAR(n.y, 0.0, 1e-12);
    EXPECT_NEAR(n.z, 1.0, 1e-12);
    EXPECT_EQ(Get_QImport_Edge_Normal(q, 0, 17, &n), 0);
    // Vertex 17 is vertex 0; its bisector points into the half disc.
    int flag = 0;
    QImport_Vektor p, d;
    ASSERT_EQ(Get_QImport_Vertex_Bisector(q, 0, 17, &flag, &p, &d), 1);
    EXPECT_EQ(flag, -1);
    EXPECT_EQ(p.y, 0.0);
    EXPECT_GT(d.y, 0.0);
    EXPECT_GT(d.z, 0.0);
    EXPECT_NEAR(std::hypot(d.y, d.z), 1.0, 1e-12);
    EXPECT_EQ(Get_QImport_Vertex_Bisector(q, 0, 18, &flag, &p, &d), 0);
}

TEST_F(ImportBilder, PolygonContoursAreBoundedAndComplete) {
    std::string text = "\nVALUES\n.EY_ 1\n.EZ_ 2\n\nPOLYS 150\n";
    for (int c = 0; c <= 150; ++c) text += "3\n1 0 0 0\n2 4 0 0\n3 0 3 0\n";
    QImport* q = Neu(2, "Viele", text);
    ASSERT_EQ(Prepare_Qimport_FotoArea2(q), 100);
    EXPECT_EQ(Get_QImport_Poly_Points(q, 99), 3);
    EXPECT_EQ(Get_QImport_Poly_Points(q, 100), 0);
    // Points are relative to the centre of gravity; a straight vertex of a triangle has a bisector.
    int flag = 0;
    QImport_Vektor p, d;
    ASSERT_EQ(Get_QImport_Vertex_Bisector(q, 0, 0, &flag, &p, &d), 1);
    EXPECT_EQ(p.y, -1.0);
    EXPECT_EQ(p.z, -2.0);
    EXPECT_NE(flag, 0);
    // A contour that ends early drops everything.
    QImport* kurz = Neu(2, "kurz", "\nPOLYS 1\n3\n1 0 0 0\n2 4 0 0\n3 0 3 0\n3\n1 0 0 0\n");
    EXPECT_EQ(Prepare_Qimport_FotoArea2(kurz), 0);
    EXPECT_EQ(Get_QImport_Poly_Points(q, 0), 0);
    EXPECT_EQ(Prepare_Qimport_FotoArea2(nullptr), 0);
}

// A node that is freed takes its prepared outline with it: a new node, even at the same address,
// is prepared from its own text.
TEST_F(ImportBilder, FreedNodeLeavesNoPreparedOutline) {
    QImport* q = Neu(1, "Rinne", kRinne);
    ASSERT_EQ(Prepare_Qimport_FotoArea1(q), 4);
    QImport* p = Neu(2, "Halbkreis", "\nPOLYS 0\n2\n1 0 0 0.5\n2 2 0 0\n");
    ASSERT_EQ(Prepare_Qimport_FotoArea2(p), 1);
    Free_QImport(q);
    Free_QImport(p);
    QImport* neu = Neu(1, "Flach", kFlach);
    EXPECT_EQ(Get_QImport_Line_Sides(neu, 0), 0);
    EXPECT_EQ(Prepare_Qimport_FotoArea1(neu), 3);
    QImport* poly = Neu(2, "Dreieck", "\nPOLYS 1\n3\n1 0 0 0\n2 4 0 0\n3 0 3 0\n3\n1 0 0 0\n2 1 0 0\n3 0 1 0\n");
    EXPECT_EQ(Get_QImport_Poly_Points(poly, 0), 0);
    EXPECT_EQ(Prepare_Qimport_FotoArea2(poly), 2);
    Free_All_QImports();
    QImport* letzter = Neu(1, "Rinne", kRinne);
    EXPECT_EQ(Get_QImport_Line_Sides(letzter, 3), 0);
    EXPECT_EQ(Get_QImport_Poly_Points(letzter, 0), 0);
}

class ImportBildSchirm : public talp::test::ScriptedPlatform {};

TEST_F(ImportBildSchirm, DrawsWallsAndPolygonsIntoTheRectangle) {
    const int aussen = scripted::pixel(99, 200);
    QImport* duenn = Neu(1, "Winkel", "\nPICTURE 2\n-0.4 0.4 0.4 0.4 0.1\n-0.4 0.4 -0.4 -0.4 0.1\n");
    Draw_QImport_Picture(duenn, 100, 100, 300, 300, 10, 3);
    QImport* voll = Neu(2, "Ring",
                        "\nPICTURE 1\n4\n-0.4 -0.4\n0.4 -0.4\n0.4 0.4\n-0.4 0.4\n4\n-0.1 -0.1\n0.1 -0.1\n"
                        "0.1 0.1\n-0.1 0.1\n");
    Draw_QImport_Picture(voll, 400, 100, 600, 300, 10, 2);
    // The kind filter keeps the thin-walled picture out of the third rectangle.
    Draw_QImport_Picture(duenn, 700, 100, 900, 300, 10, 2);
    const int hintergrund = Nearest_Color_Index(255, 251, 240);
    const int wand = Nearest_Color_Index(128, 192, 192);
    // s = 180, centre (200, 200): the lower wall z = 0.4 lies at y pixel 272.
    EXPECT_EQ(scripted::pixel(200, 272), wand);
    EXPECT_EQ(scripted::pixel(200, 200), hintergrund);
    EXPECT_EQ(scripted::pixel(105, 105), hintergrund);
    EXPECT_EQ(scripted::pixel(460, 200), Nearest_Color_Index(200, 200, 170));
    EXPECT_EQ(scripted::pixel(500, 200), hintergrund);
    EXPECT_EQ(scripted::pixel(800, 272), hintergrund);
    // Nothing outside the rectangle.
    EXPECT_EQ(scripted::pixel(99, 200), aussen);
}

}  // namespace
