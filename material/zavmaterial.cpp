// The list lines of materials: concrete and steel characteristic values, the material block of a
// component and its partial safety factors.
#include "material/zavmaterial.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "base/ingo.h"
#include "platform/brovgrft.h"
#include "report/ioliwrt.h"
#include "report/zavpara.h"
#include "report/zavsymbol.h"

namespace {

// Symbols of the list font.
using zavsymbol::kAlpha;
using zavsymbol::kEpsilon;
using zavsymbol::kGamma;
using zavsymbol::kPromille;
using zavsymbol::kRho;

constexpr const char* kBlockEnde = "0 0 -1 -1\n";
constexpr const char* kTextEnde = "#END_OF_TEXT\n";

// Closes the block that a preceding "#SHOWTABLE" opened. Each block written directly in this file
// needs exactly one call, after its last text line and before the next block or position change.
void ende(std::FILE* f) {
    ZavSchreiben(f, kBlockEnde);
    ZavSchreiben(f, kTextEnde);
}

// Writes exactly one text line in both branches, because callers announce a fixed number of lines
// in the block header. Lightweight concrete appends its density, without decimals, to that same
// line instead of using a second one.
void betonZeile(std::FILE* f, const BETONKLASSE& b) {
    ZavSchreibenF(f, " Betonfestigkeitsklasse ╬b%s╬r", Fremdtext(b.Name).c_str());
    if (b.Leichtbeton)
        ZavSchreibenF(f, " mit %s╬\\c╬r = %.f kg/m╬/3╬r\n", kRho, b.Dichte);
    else
        ZavSchreiben(f, "\n");
}

void faktorZeile(std::FILE* f, double gc, double gs) {
    ZavSchreibenF(f, " Materialsicherheitsbeiwerte %s╬\\c╬r = %.2f, %s╬\\s╬r = %.2f\n", kGamma, gc, kGamma, gs);
}

}  // namespace

// The header's 1 and 7 match the one title line and the seven value lines below, so a value added
// or removed changes the header too. Stresses are divided by 1000 for MN/m² (fck 27000 prints
// 27.0), and strains are multiplied by 1000 for per mille (0.002 prints 2.00).
void ZavBetonkennwerte(std::FILE* f, const BETONKLASSE& b) {
    if (!f) return;
    ZavSchreiben(f, "#SHOWTABLE\n0 1 7\n");
    ZavSchreibenF(f, " Betonfestigkeitsklasse ╬b%s\n", Fremdtext(b.Name).c_str());
    ZavSchreibenF(f, "  charakteristische Zylinderdruckfestigkeit f╬\\ck╬r = %.1f MN/m╬/2╬r\n", b.fck / 1000.0);
    ZavSchreibenF(f, "  Abminderungswert zur Berücksichtigung der Langzeitwirkung %s = %.3f\n", kAlpha, b.alpha);
    ZavSchreibenF(f, "  Dehnung bei Erreichen der Festigkeitsgrenze %s╬\\c2╬r = %.2f %s\n", kEpsilon, 1000.0 * b.eps_c2,
                  kPromille);
    ZavSchreibenF(f, "  maximale Dehnung %s╬\\c2u╬r = %.2f %s\n", kEpsilon, 1000.0 * b.eps_c2u, kPromille);
    ZavSchreibenF(f, "  Exponent in Gl.65 (Parabelabschn. des Parabel-Rechteck Diagr.) n = %.2f\n", b.n);
    ZavSchreibenF(f, "  Dichte %s╬\\c╬r = %.f kg/m╬/3╬r\n", kRho, b.Dichte);
    ZavSchreibenF(f, "  mittlerer Elastizitätsmodul E╬\\cm╬r = %.1f MN/m╬/2╬r\n", b.Ecm / 1000.0);
    ende(f);
    ZAV_setYPositionCM(f, 1, -0.8);
}

// The label only tells two steel blocks of one material apart. A verwendung other than 1 or 2
// gives an empty label. The header's 1 and 4 again match the title line and the four value lines.
void ZavStahlkennwerte(std::FILE* f, const STAHLKLASSE& s, int verwendung) {
    if (!f) return;
    const char* v = verwendung == 1 ? "(Biegebewehrung) " : verwendung == 2 ? "(Schubbewehrung) " : "";
    ZavSchreiben(f, "#SHOWTABLE\n0 1 4\n");
    ZavSchreibenF(f, " Betonstahlsorte %s╬b%s\n", v, Fremdtext(s.Name).c_str());
    ZavSchreibenF(f, "  charakteristischer Wert der Streckgrenze f╬\\yk╬r = %.1f MN/m╬/2╬r\n", s.fyk / 1000.0);
    ZavSchreibenF(f, "  charakteristischer Wert der Zugfestigkeit f╬\\tk╬r = %.1f MN/m╬/2╬r\n", s.ftk / 1000.0);
    ZavSchreibenF(f, "  rechnerische Bruchdehnung %s╬\\su╬r = %.2f %s\n", kEpsilon, 1000.0 * s.eps_su, kPromille);
    ZavSchreibenF(f, "  Elastizitätsmodul E╬\\s╬r = %.1f MN/m╬/2╬r\n", s.Es / 1000.0);
    ende(f);
    ZAV_setYPositionCM(f, 1, -0.8);
}

void ZavMaterialKennwerte(std::FILE* f, const BETONKLASSE& b, const STAHLKLASSE& s, double gc, double gs) {
    if (!f) return;
    // The list position is kept before the concrete block and restored after it, so the steel
    // block starts at the same height with its margin at 9.0. Without the restore it would follow
    // below the concrete. The factor block keeps the 9.0 margin and comes after the steel.
    const int slot = ZavPositionMerken(f);
    ZAV_setMarginsCM(f, 1, 0.0, 0.0);
    ZavBetonkennwerte(f, b);
    ZavPositionZurueck(f, slot);
    ZAV_setMarginsCM(f, 1, 9.0, 0.0);
    ZavStahlkennwerte(f, s, 0);
    ZavSchreiben(f, "#SHOWTABLE\n0 1 0\n");
    faktorZeile(f, gc, gs);
    ende(f);
}

void ZavMaterialKurz(std::FILE* f, const BETONKLASSE& b, const STAHLKLASSE& s, double gc, double gs) {
    if (!f) return;
    ZavSchreiben(f, "#SHOWTABLE\n0 3 0\n");
    betonZeile(f, b);
    ZavSchreibenF(f, " Betonstahlsorte ╬b%s\n", Fremdtext(s.Name).c_str());
    faktorZeile(f, gc, gs);
    ende(f);
}

void ZavSTB_MATERIAL(std::FILE* f, const STB_MATERIAL& m, int neu, const char* ueberschrift) {
    if (!f) return;
    if (ueberschrift && *ueberschrift) {
        ZavSchreiben(f, "#SHOWTABLE\n0 1 0\n");
        ZavSchreibenF(f, " ╬_%s:\n", ueberschrift);
        ende(f);
        ZAV_setYPositionCM(f, 1, -0.8);
    }
    // Decides whether one steel line is enough or bending and shear steel are listed apart. With
    // the old code the grade indices alone decide. With the new codes two steels of equal index
    // still count as different when their fyk differs after rounding to 5 decimals, as two free
    // grades can: 500000 against 420000.
    bool verschieden = m.StahlBiegung != m.StahlSchub;
    if (neu && RundeDezimal(m.StahlBiegungNeu.fyk - m.StahlSchubNeu.fyk, 5) != 0.0) verschieden = true;

    if (neu) {
        auto norm = [](int g) { return g == 3 || g == 4; };
        // A standard grade is known by its name, so names are enough. One grade outside these
        // ranges, concrete or steel, switches the whole material to the full blocks, where the
        // characteristic values are printed.
        const bool standard = m.Betonguete >= 5 && m.Betonguete <= 19 && norm(m.StahlBiegung) && norm(m.StahlSchub);
        if (standard) {
            // The count in the header has to fit the lines that follow: concrete and one steel
            // make 2, concrete and two steels make 3.
            ZavSchreiben(f, verschieden ? "#SHOWTABLE\n0 3 0\n" : "#SHOWTABLE\n0 2 0\n");
            betonZeile(f, m.Beton);
            if (verschieden) {
                ZavSchreibenF(f, " Betonstahlsorte (Biegebewehrung) ╬b%s\n", Fremdtext(m.StahlBiegungNeu.Name).c_str());
                ZavSchreibenF(f, " Betonstahlsorte (Schubbewehrung) ╬b%s\n", Fremdtext(m.StahlSchubNeu.Name).c_str());
            } else {
                ZavSchreibenF(f, " Betonstahlsorte ╬b%s\n", Fremdtext(m.StahlBiegungNeu.Name).c_str());
            }
            ende(f);
        } else {
            ZavBetonkennwerte(f, m.Beton);
            if (verschieden) {
                ZavStahlkennwerte(f, m.StahlBiegungNeu, 1);
                ZavStahlkennwerte(f, m.StahlSchubNeu, 2);
            } else {
                // Both steels are equal by the test above, so the bending steel stands for both
                // and carries no usage label.
                ZavStahlkennwerte(f, m.StahlBiegungNeu, 0);
            }
        }
        return;
    }
    // The old code reads the separate ...Alt records and always uses the short form; there are no
    // full blocks for it.
    ZavSchreiben(f, verschieden ? "#SHOWTABLE\n0 3 0\n" : "#SHOWTABLE\n0 2 0\n");
    ZavSchreibenF(f, " Betonfestigkeitsklasse ╬b%s╬r\n", Fremdtext(m.BetonAlt.Name).c_str());
    if (verschieden) {
        ZavSchreibenF(f, " Betonstahlsorte (Biegebewehrung) ╬b%s\n", Fremdtext(m.StahlBiegungAlt.Name).c_str());
        ZavSchreibenF(f, " Betonstahlsorte (Schubbewehrung) ╬b%s\n", Fremdtext(m.StahlSchubAlt.Name).c_str());
    } else {
        ZavSchreibenF(f, " Betonstahlsorte ╬b%s\n", Fremdtext(m.StahlBiegungAlt.Name).c_str());
    }
    ende(f);
}

// Rows are collected first, because the mask decides how many there are, and then handed over as
// three columns. The heading is written before the mask is evaluated, so a mask of zeros leaves a
// heading without a table.
void ZavSTB_GAMMA(std::FILE* f, int ebene, const STB_GAMMA& g, int typ, int art, const int* maske) {
    if (!f) return;
    ZavUeberschrift(f, ebene, "%s", "Materialsicherheitsbeiwerte");
    STB_GAMMA ref;
    InitSTB_GAMMA(typ, art, &ref);
    // Indexed like gamma_c and gamma_s, so the order of these texts must follow the order of the
    // situations there.
    static const char* const kZeilen[STB_SITUATIONEN] = {"ständig", "außergew.", "Erdbeben.", "Ermüdung", "Brand."};
    constexpr int kTextLaenge = 10;
    std::vector<char> texte;
    std::vector<double> gc, gs;
    std::vector<int> markeC, markeS;
    for (int i = 0; i < STB_SITUATIONEN; ++i) {
        if (maske && !maske[i]) continue;
        // The text column is one continuous buffer with kTextLaenge bytes per row, so row r starts
        // at r * 10. Shorter texts are filled with zeros ("Brand." takes 6 bytes and 4 zeros); a
        // text that fills the cell has no terminating zero.
        char zeile[kTextLaenge] = {};
        std::memcpy(zeile, kZeilen[i], std::min<std::size_t>(std::strlen(kZeilen[i]), kTextLaenge));
        texte.insert(texte.end(), zeile, zeile + kTextLaenge);
        gc.push_back(g.gamma_c[i]);
        gs.push_back(g.gamma_s[i]);
        // Rounded to the two decimals the table prints, so a difference nobody can see sets no
        // mark: 1.504 against 1.5 gives 0, 1.6 against 1.5 gives 1.
        markeC.push_back(RundeDezimal(g.gamma_c[i] - ref.gamma_c[i], 2) != 0.0 ? 1 : 0);
        markeS.push_back(RundeDezimal(g.gamma_s[i] - ref.gamma_s[i], 2) != 0.0 ? 1 : 0);
    }
    const int n = static_cast<int>(gc.size());
    if (n == 0) return;
    std::vector<OLITABSPALTE> spalten;
    InitAllocOLITABSPALTE(3, &spalten);
    spalten[0].Symbol = "Bemessungssit.";
    spalten[0].Typ = "TXT";
    spalten[0].Breite = kTextLaenge;
    spalten[0].Daten = texte.data();
    spalten[1].Symbol = std::string(kGamma) + "╬\\c╬r";
    spalten[2].Symbol = std::string(kGamma) + "╬\\s╬r";
    for (int c = 1; c <= 2; ++c) {
        spalten[c].Typ = "-";
        spalten[c].Breite = 6;
        spalten[c].Nachkomma = 2;
    }
    // The columns hold plain pointers into the local vectors. The vectors must not grow after this
    // point and have to outlive the table call below.
    spalten[1].Daten = gc.data();
    spalten[1].FettZeilen = markeC.data();
    spalten[2].Daten = gs.data();
    spalten[2].FettZeilen = markeS.data();
    ZavTabelleSUEK(f, 3, n, spalten.data(), nullptr, 0, 1, nullptr, nullptr, 0, nullptr);
}
