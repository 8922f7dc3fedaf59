// Pocket design after DAfStb Heft 411: horizontal stirrups from the design force B_h, vertical
// stirrups from a box-section design of the pocket at the plate top, minimum reinforcement and
// the checks of embedment depth, wall thickness and wall inclination.
#include "foundation/rechnung/koecher411.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <string>

#include "base/einheiten.h"
#include "base/ingo.h"
#include "concrete/biegeadapter.h"
#include "dialog/imsg.h"
#include "foundation/rechnung/bemhilfen.h"
#include "foundation/rechnung/koecher.h"
#include "foundation/rechnung/koecherintern.h"
#include "foundation/rechnung/urteil.h"
#include "material/vergleich.h"
#include "material/zavbewwahl.h"
#include "platform/brovgrft.h"
#include "report/ioliwrt.h"
#include "report/zavsymbol.h"
#include "werkstoffe/bewwahlpos.h"

namespace {

// Sizes the stirrups of a foundation pocket that holds a column and writes the result to the list,
// in two passes that share the record from KoecherErgebnis(). KoecherBemessungHeft411 goes first:
// for each load and plane it turns the column bars' tension into a horizontal force and a stirrup
// area, then bends a hollow box for the vertical bars. ZavKoecherHeft411 reads that record, so it
// needs a design run that returned 0 before it; the checks of embedment and wall thickness are
// worked out there and not in the design pass. The x results pair My with Hx, the y results Mx
// with Hy. Areas stay in m2 until they are printed.
constexpr const char* kHeft411 =
    "DAfStb Heft 411: Untersuchung über das Tragverhalten von Köcherfundamenten, Beuth Verlag, 1990";

// Eccentricity |M/N|.  A column force that rounds to no force carries the moment at an infinite
// lever arm, which puts the collective into the high-eccentricity branch.
double exzentrizitaet(double M, double N) {
    // Without a moment the result is 0 and not the huge arm, so an unloaded direction does not
    // slip into the high-eccentricity branch. The bound of 1e-6 kN also keeps the division below
    // away from zero. Example: M = 300 kNm and N = 1000 kN give 0.30 m.
    if (std::fabs(N) < 1e-6) return std::fabs(M) < 1e-9 ? 0.0 : 1e100;
    return std::fabs(M / N);
}

// Declared separately so that the format attribute can be attached; the compiler then checks the
// arguments against the format string.
std::string fmt(const char* f, ...) __attribute__((format(printf, 1, 2)));
std::string fmt(const char* f, ...) {
    // vsnprintf cuts longer text off at 599 characters and still terminates it, so an overlong
    // line is shortened and does not overrun the buffer.
    char b[600];
    va_list ap;
    va_start(ap, f);
    std::vsnprintf(b, sizeof b, f, ap);
    va_end(ap);
    return b;
}

}  // namespace

void ZavKoecherLiteraturHeft411(std::FILE* l) {
    // The source number is looked up by the full title text. The embedment check in
    // ZavKoecherHeft411 uses the same constant, so both places cite the same entry.
    const int lit = ZavLiteraturNr(kHeft411);
    if (Talp().Koecher.Fuge == 1)
        ZavHinweisZeile(l, "Bemessung eines glatt geschalten Köchers nach [%d], Abschn. 11", lit);
    else
        ZavHinweisZeile(l, "Bemessung eines profilierten Köchers nach [%d], Abschn. 11", lit);
}

// Runs in two loops: the first stores the loads, the eccentricities and the horizontal areas, the
// second takes the stored moments and shears for the vertical bars. A failure returns at once with
// its code, which leaves the record partly filled; it must not be listed then.
int KoecherBemessungHeft411(int n, const std::vector<STUETZENLAST>& lasten) {
    KOECHER_ERGEBNIS& e = KoecherErgebnis();
    const TALP_DATEN& t = Talp();
    const KOECHER& k = t.Koecher;
    const STUETZE& s = t.Stuetze;
    // Limits the count to the loads handed in, so lasten[j] stays in range in both loops. It has
    // to be set before AllocErgMem, which provides the result arrays for the loads.
    e.n = std::min<int>(n, static_cast<int>(lasten.size()));
    e.MinAshX = e.MinAshY = e.MinAsv = 0.0;
    AllocErgMem();
    // A wall counts as conical when it is thicker at the bottom by at least a centimetre after
    // rounding: 0.30 - 0.25 = 0.05 m is conical, a difference of 0.004 m rounds to 0.00 and is
    // not. The flag goes into the force B_h of its own plane.
    const int konischX = RundeDezimal(k.WandUntenX - k.WandObenX, 2) > 0.0;
    const int konischY = RundeDezimal(k.WandUntenY - k.WandObenY, 2) > 0.0;
    // Must run before the loop, which reads the tension areas AsStZugX and AsStZugY from the
    // record. Its error code, such as 1 for a moment on sides without bars, is passed on
    // unchanged.
    int r = _KoecherStuetzenbewehrung(lasten);
    if (r != 0) return r;
    const int glatt = k.Fuge == 1;
    e.MaxRelExz = 0.0;
    auto situation = [&](int j) {
        // lasten is a separate argument and can be longer than the pocket group; a load without a
        // collective there takes situation 0 instead of reading past the end.
        return j < t.Gruppen[LAST_KOECHER].Anzahl() ? t.Gruppen[LAST_KOECHER].Kollektive[j].Situation : 0;
    };
    for (int j = 0; j < e.n; ++j) {
        const STUETZENLAST& L = lasten[j];
        const double gs = KoecherGammaS(situation(j));
        const double fSt = KoecherStahlfestigkeit(s.StuetzeMaterial, t.Param.NormBeton, gs);
        const double fK = KoecherStahlfestigkeit(k.KoecherMaterial, t.Param.NormBeton, gs);
        // Written as a negated comparison so that NaN is refused as well as zero and negative
        // values. It has to stand before the divisions by fK below.
        if (!(fK > 0.0) || !(fSt > 0.0)) return KoecherStahlFehlt();
        e.N[j] = L.N;
        e.Hx[j] = L.Hx;
        e.Hy[j] = L.Hy;
        e.Mx[j] = L.Mx;
        e.My[j] = L.My;
        // Tension Z_s in the column bars at full design strength: 10 cm2 of BSt 500 give 0.001 *
        // 434783 = 434.8 kN.
        e.FsX[j] = e.AsStZugX[j] * fSt;
        e.eX[j] = exzentrizitaet(L.My, L.N);
        // A column width of zero is treated as an unbounded relative eccentricity, which avoids
        // the division and leads to the high-eccentricity force.
        const double rx = s.StuetzeBx != 0.0 ? e.eX[j] / s.StuetzeBx : 1e100;
        e.BhX[j] = KoecherBhHeft411(glatt, konischX, rx, L.N, L.Hx, e.FsX[j]);
        // The two walls parallel to the force share B_h, so this is the area for one wall. With
        // B_h = 400 kN and fK = 434783 kN/m2 it is 200 / 434783 = 4.6e-4 m2, or 4.6 cm2.
        e.AshX[j] = e.BhX[j] / 2.0 / fK;
        e.FsY[j] = e.AsStZugY[j] * fSt;
        e.eY[j] = exzentrizitaet(L.Mx, L.N);
        const double ry = s.StuetzeBy != 0.0 ? e.eY[j] / s.StuetzeBy : 1e100;
        e.BhY[j] = KoecherBhHeft411(glatt, konischY, ry, L.N, L.Hy, e.FsY[j]);
        e.AshY[j] = e.BhY[j] / 2.0 / fK;
        e.MaxRelExz = std::max(e.MaxRelExz, std::max(rx, ry));
    }
    // 0.3 % of one wall's vertical section: half the sum of top and bottom thickness is the mean,
    // hence 0.0015. The x force is tied by the walls that run in x, and their thickness is
    // measured in y, so the Y sizes belong here. Example: 0.0015 * (0.25 + 0.30) * 0.90 = 7.4e-4
    // m2.
    e.MinAshX = 0.0015 * (k.WandObenY + k.WandUntenY) * k.KoecherHoehe;
    e.MinAshY = 0.0015 * (k.WandObenX + k.WandUntenX) * k.KoecherHoehe;
    // Compares the largest value of all loads and both planes, so one load at or above 0.33 is
    // enough to suppress the message. The design carries on after the message.
    if (RundeDezimal(e.MaxRelExz - 0.33, 3) < 0.0) {
        MsgHinweis("%s\n%s\n \n%s\n \n                   vorh (e/d) = %.2f < 0.33  !",
                   "Das Bemessungsmodell für den Köcher nach Heft 411 ist erst",
                   "ab einer bezogenen Exzentrizität von (e/d) " ZAV_GROESSER_GLEICH " 0.33 gültig.",
                   "Die maximal vorhanden Exzentrizität beträgt aber nur:", e.MaxRelExz);
    }
    // Box section of the pocket at the plate top.
    const double Bx = 2.0 * (k.WandObenX + k.FugeObenX) + s.StuetzeBx;
    // The outer size is built from the top dimensions because the taper lies on the inner face, so
    // it holds at the plate top too: 2 * (0.25 + 0.075) + 0.45 = 1.10 m.
    const double By = 2.0 * (k.WandObenY + k.FugeObenY) + s.StuetzeBy;
    // The walls' two-legged stirrups: the bars' centre lies half the leg distance further in.
    // Whether the pocket has walls follows from its height, as for the strut-and-tie model, not
    // from the variant stored by that model's last run (the Heft 411 design does not set it).
    const bool waende = RundeDezimal(k.KoecherHoehe - 0.1, 3) >= 0.0;
    const double wand = waende ? k.Schenkelabstand / 2.0 : 0.0;
    // Distance of the bars' centre from the outer face. The edge distance of the pocket bars is
    // measured from the inner face, so it is taken off the wall thickness: 0.30 - 0.04 - 0.075 =
    // 0.185 m.
    const double dx = k.WandUntenX - k.RandKoecherbewehrung - wand;
    const double dy = k.WandUntenY - k.RandKoecherbewehrung - wand;
    const double f = k.Heft411Wert;
    for (int j = 0; j < e.n; ++j) {
        const int sit = situation(j);
        const double gc = KoecherGammaC(k.KoecherMaterial, sit), gs = KoecherGammaS(sit);
        // Designs the box for one plane: h is its depth in the bending plane, b its width across
        // it, tw the walls across the plane (both flanges), tq the walls along it and d the bar
        // distance from the outer face, equal on both sides. The area for one flange wall goes to
        // as; the return value is 0 or the error of the box design.
        auto kasten = [&](double h, double b, double tw, double tq, double d, double M, double* as) {
            double o1 = 0, u1 = 0, o0 = 0, u0 = 0;
            // Under DIN 1045 (7.88) the pocket's loads are service loads, as for its stirrups (beta_s /
            // 1.75): the box takes the code's variable global safety instead of partial factors.
            auto box = [&](int modus, double* o, double* u) {
                if (t.Param.NormBeton == 0)
                    return BiegeBemKastenIntDIN1045(h, b, tw, tw, tq, d, d, k.KoecherMaterial, 0.0, M, modus, o, u);
                // The normal force is passed as 0.0 here and in the other branch: the column load
                // N is left out and the box is designed for bending alone.
                return BiegeBemKastenInt(h, b, tw, tw, tq, d, d, k.KoecherMaterial, gc, gs, 0.0, M, 0, modus, o, u);
            };
            // Positive codes are errors. The second mode runs if the first gave none, and a
            // failure of either ends the whole design.
            int rr = box(1, &o1, &u1);
            if (rr <= 0) rr = box(0, &o0, &u0);
            if (rr > 0) {
                MsgFehler("%s", "Bemessung der vertikalen Köcherbewehrung nicht möglich");
                return rr;
            }
            // The box gives its areas per metre of flange width: the wall across the bending plane
            // is b wide and takes b times that.
            *as = b * std::min(std::max(o1, u1), std::max(o0, u0));
            return 0;
        };
        // Moves the moment from the pocket top down to the plate top and raises it by f. Hx and My
        // enter with opposite signs, Hy and Mx below with equal ones, as right-handed axes with z
        // downwards require. With a height of 0.90 m, My = 320, Hx = 55 and f = 1.2: (320 - 49.5)
        // * 1.2 = 324.6 kNm.
        e.M22X[j] = (e.My[j] - k.KoecherHoehe * e.Hx[j]) * f;
        r = kasten(Bx, By, k.WandUntenX, k.WandUntenY, dx, e.M22X[j], &e.AsvX[j]);
        if (r != 0) return r;
        e.M22Y[j] = (k.KoecherHoehe * e.Hy[j] + e.Mx[j]) * f;
        // For the y plane depth and width change places, and so do the two wall thicknesses;
        // swapping one pair alone would describe a different box.
        r = kasten(By, Bx, k.WandUntenY, k.WandUntenX, dy, e.M22Y[j], &e.AsvY[j]);
        if (r != 0) return r;
    }
    // 0.3 % of the whole ring, the outer rectangle less the opening at the wall foot: 0.003 *
    // (1.10 * 1.10 - 0.50 * 0.50) = 28.8e-4 m2. AsvX and AsvY are areas of a single wall, so a
    // comparison needs twice their sum.
    e.MinAsv = 0.003 * (Bx * By - (Bx - 2.0 * k.WandUntenX) * (By - 2.0 * k.WandUntenY));
    return 0;
}

namespace {

// Prints the table of one plane. Ah is the governing area over both planes and both minimum
// values; whichever printed figure equals it is underlined.
void horizontalEbene(std::FILE* l, int L, bool x, double Ah) {
    KOECHER_ERGEBNIS& e = KoecherErgebnis();
    ZavUeberschrift(l, L + 2, "%s", x ? "Belastung in x/z-Ebene" : "Belastung in y/z-Ebene");
    ZavZeilenVorschub(l, 0.3);
    const std::vector<double>& ash = x ? e.AshX : e.AshY;
    // Without any required area the table and the minimum line are both replaced by a sentence
    // saying that there is no load in this direction.
    if (std::fabs(KoecherMaximum(ash)) > 1e-6) {
        _KoecherZavStuetzenbewehrung(l, x ? 12 : 34);
        std::vector<double> halb(e.n);
        const std::vector<double>& bh = x ? e.BhX : e.BhY;
        for (int j = 0; j < e.n; ++j) halb[j] = bh[j] * 0.5;
        std::vector<OLITABSPALTE> sp;
        InitAllocOLITABSPALTE(9, &sp);
        KoecherSpalteLK(sp[0], e.n);
        KoecherSpalte(sp[1], "Z╬\\s", "kN", 2, x ? e.FsX.data() : e.FsY.data(), 1.0);
        KoecherSpalte(sp[2], "N", "kN", 1, e.N.data(), 1.0);
        KoecherSpalte(sp[3], x ? "H╬\\x" : "H╬\\y", "kN", 1, x ? e.Hx.data() : e.Hy.data(), 1.0);
        KoecherSpalte(sp[4], x ? "M╬\\y" : "M╬\\x", "kNm", 1, x ? e.My.data() : e.Mx.data(), 1.0);
        KoecherSpalte(sp[5], "e", "m", 2, x ? e.eX.data() : e.eY.data(), 1.0);
        KoecherSpalte(sp[6], "B╬\\h", "kN", 1, bh.data(), 1.0);
        KoecherSpalte(sp[7], "B╬\\h╬r/2", "kN", 1, halb.data(), 1.0);
        KoecherSpalte(sp[8], "erf A╬\\s,h", "cm╬/2", 2, ash.data(), kCm2JeM2);
        // The exact comparison of doubles works because Ah was picked by std::max from these very
        // values, without further arithmetic.
        if (KoecherMaximum(ash) == Ah) sp[8].Unterstrichen = 1;
        ZavTabelleSUEK(l, 9, e.n, sp.data(), KoecherAuswahl(), 0, 0, nullptr, nullptr, 0, nullptr);
        const double mn = x ? e.MinAshX : e.MinAshY;
        _ZavTxtZeile(l, "Mindestbew.grad von 0.3%%%%: min A╬\\s,h╬r = %s%.2f╬r cm╬/2╬r  (je Köcherseitenwand)\n",
                     mn == Ah ? "╬u" : "", inCm2(mn));
    } else {
        _ZavTxtZeile(l, "%s", "╬bKeine horizontale Belastung des Köchers in dieser Richtung.");
    }
}

// Counterpart of horizontalEbene for the vertical bars. The caller decides whether the calculated
// area governs, since that depends on both planes together; Av serves here to tell a loaded plane
// from an unloaded one.
void vertikalEbene(std::FILE* l, int L, bool x, double Av, bool massgebend) {
    KOECHER_ERGEBNIS& e = KoecherErgebnis();
    ZavUeberschrift(l, L + 2, "%s", x ? "Belastung in x/z-Ebene" : "Belastung in y/z-Ebene");
    if (std::fabs(Av) > 1e-6) {
        std::vector<OLITABSPALTE> sp;
        InitAllocOLITABSPALTE(5, &sp);
        KoecherSpalteLK(sp[0], e.n);
        KoecherSpalte(sp[1], x ? "H╬\\x" : "H╬\\y", "kN", 1, x ? e.Hx.data() : e.Hy.data(), 1.0);
        KoecherSpalte(sp[2], x ? "M╬\\y" : "M╬\\x", "kNm", 1, x ? e.My.data() : e.Mx.data(), 1.0);
        KoecherSpalte(sp[3], x ? "M╬\\y╬/2-2╬/.╬rf" : "M╬\\x╬/2-2╬/.╬rf", "kNm", 1, x ? e.M22X.data() : e.M22Y.data(),
                      1.0);
        KoecherSpalte(sp[4], "erf A╬\\s,v", "cm╬/2", 2, x ? e.AsvX.data() : e.AsvY.data(), kCm2JeM2);
        if (massgebend) sp[4].Unterstrichen = 1;
        ZavTabelleSUEK(l, 5, e.n, sp.data(), KoecherAuswahl(), 0, 0, nullptr, nullptr, 0, nullptr);
    } else {
        ZavZeilenVorschub(l, 0.3);
        _ZavTxtZeile(l, "%s", "╬bKeine Momentenbelastung des Köchers in dieser Richtung.");
    }
}

// Factors of the embedment depth for the grades of the pocket (the concrete and steel into
// which the column is set).
struct GUETE {
    // A factor of 1 and an empty text are the neutral state: the depth is unchanged and the
    // printed formula gets no extra term.
    double beton = 1.0, stahl = 1.0;
    std::string betonText, stahlText;
};

// Compares the pocket's grades with the reference grades B45 and BSt 420 S and writes a line to
// the list for each one that differs unfavourably. Both factors stay at 1 or above, so a stronger
// concrete or a softer steel does not shorten the embedment.
GUETE guetefaktoren(std::FILE* l) {
    const TALP_DATEN& t = Talp();
    const STB_MATERIAL& m = t.Koecher.KoecherMaterial;
    GUETE g;
    if (t.Param.NormBeton == 0) {
        const double bR = m.BetonAlt.beta_R, bS = m.StahlBiegungAlt.beta_S;
        // The lower bound keeps a missing strength out of the division. Strengths are in kN/m2, so
        // 27000 stands for 27 N/mm2.
        if (bR > 0.0 && bR < 27000.0) {
            _ZavTxtZeile(l, "╬/o╬r Betongüte schlechter als %s", "B45");
            g.beton = 27000.0 / bR;
            g.betonText = fmt("╬/.╬r%s╬\\r,%s╬r/%s╬\\r╬r", zavsymbol::kBeta, "B45", zavsymbol::kBeta);
        }
        if (bS > 420000.0) {
            _ZavTxtZeile(l, "╬/o╬r Stahlgüte besser als %s", "BSt 420 S");
            g.stahl = bS / 420000.0;
            g.stahlText = fmt("╬/.╬r%s╬\\s╬r/%s╬\\s,%s╬r", zavsymbol::kBeta, zavsymbol::kBeta, "420");
        }
    } else {
        const double fck = m.Beton.fck, fyk = m.StahlBiegungNeu.fyk;
        // 0.78125 * 45000 is 35156.25, the numerator of the factor below, so the factor starts
        // from 1 at the limit without a jump. For C25/30 it is 35156.25 / 25000 = 1.406.
        if (fck > 0.0 && fck < 0.78125 * 45000.0) {
            _ZavTxtZeile(l, "╬/o╬r Betongüte schlechter als %s (f╬\\ck,%s╬r ¸ %.1f N/mm╬/2╬r)", "B45", "B45", 35.2);
            g.beton = 35156.25 / fck;
            g.betonText = fmt("╬/.╬rf╬\\ck,%s╬r/f╬\\ck╬r", "B45");
        }
        // BSt 500 gives 500000 / 420000 = 1.19.
        if (fyk > 420000.0) {
            _ZavTxtZeile(l, "╬/o╬r Stahlgüte besser als %s (f╬\\yk,%s╬r = %.0f N/mm╬/2╬r)", "BSt 420 S", "420", 420.0);
            g.stahl = fyk / 420000.0;
            g.stahlText = fmt("╬/.╬rf╬\\yk╬r/f╬\\yk,%s╬r", "420");
        }
    }
    return g;
}

}  // namespace

// The floor of 0.5 m is applied after the grade factors and is not raised by them. A 0.45 m column
// with factors 1.40625 and 1.19048 needs 1.130 m; a 0.30 m column with factors of 1 would need
// 0.45 m and gets 0.5 m.
double KoecherEinspanntiefeErf(double hStMax, double betonFaktor, double stahlFaktor) {
    return std::max(stahlFaktor * 1.5 * hStMax * betonFaktor, 0.5);
}

// Prints in a fixed order: horizontal stirrups, vertical stirrups, bar choice, then the dimension
// checks. A check that is not met is reported in the list; the return value stays 0.
int ZavKoecherHeft411(std::FILE* l, int L) {
    TALP_DATEN& t = Talp();
    KOECHER_ERGEBNIS& e = KoecherErgebnis();
    const KOECHER& k = t.Koecher;
    const STUETZE& s = t.Stuetze;
    const bool alt = t.Param.NormBeton == 0;
    const char* sym = alt ? "d" : "h";
    const bool glatt = k.Fuge == 1;

    ZavUeberschrift(l, L + 1, "%s", "Horizontalbügel");
    // These formulas are fixed text, while the numbers in the tables come from KoecherBhHeft411. A
    // change to its coefficients or limits has to be repeated here, or the list explains a
    // different calculation.
    if (glatt) {
        ZavHinweisZeile(l,
                        "Bemessungskraft bei hoher Exzentrizität (e/%s╬\\St╬r%s0.67)   B╬\\h╬r = "
                        "0.53╬/.╬r(Z╬\\s╬r+2H+ |N| )",
                        sym, zavsymbol::kGroesserGleich);
        ZavHinweisZeile(l,
                        "Bemessungskraft bei niedriger Exzentrizität (e/%s╬\\St╬r<0.67)   B╬\\h╬r = "
                        "(0.276+0.883╬/.╬re/%s╬\\St╬r)╬/.╬rN %s 0.3 N  (für konischen Köcher %s 0.35 N)",
                        sym, sym, zavsymbol::kGroesserGleich, zavsymbol::kGroesserGleich);
    } else {
        ZavHinweisZeile(l,
                        "Bemessungskraft bei hoher Exzentrizität (e/%s╬\\St╬r%s0.67)   B╬\\h╬r = "
                        "0.42╬/.╬r(Z╬\\s╬r+2H+ |N| )",
                        sym, zavsymbol::kGroesserGleich);
        ZavHinweisZeile(l,
                        "Bemessungskraft bei niedriger Exzentrizität (e/%s╬\\St╬r<0.67)   B╬\\h╬r = "
                        "(0.276+0.641╬/.╬re/%s╬\\St╬r)╬/.╬rN %s 0.4 N",
                        sym, sym, zavsymbol::kGroesserGleich);
    }
    if (alt) {
        ZavHinweisZeile(l, "Stahlzugkraft in der Stütze   Z╬\\s╬r = erf A╬\\s,St╬,Zugr╬/.╬r%s╬\\s,St╬r/1.75\n",
                        zavsymbol::kBeta);
        ZavHinweisZeile(l, "Erf. Bewehrung je Köcherwandseite   erf A╬\\s,h╬r = B╬\\h╬r/(2╬/.╬r%s╬\\s,K╬r/1.75)\n",
                        zavsymbol::kBeta);
    } else {
        ZavHinweisZeile(l, "%s", "Stahlzugkraft in der Stütze   Z╬\\s╬r = erf A╬\\s,St╬,Zugr╬/.╬rf╬\\yd,St╬r\n");
        ZavHinweisZeile(l, "%s", "Erf. Bewehrung je Köcherwandseite   erf A╬\\s,h╬r = B╬\\h╬r/(2╬/.╬rf╬\\yd,K╬r)\n");
    }
    // Chooses the load rows to print from the four area columns. It must come before the tables,
    // which fetch it through KoecherAuswahl(), and is released at the end of the function; an
    // early return in between would leave it set.
    KoecherAuswahlSetzen({&e.AshX, &e.AshY, &e.AsvX, &e.AsvY});
    // One value serves the horizontal stirrups of all the walls: the largest requirement of both
    // planes, but no less than either minimum.
    const double Ah = std::max({e.MinAshX, e.MinAshY, KoecherMaximum(e.AshX), KoecherMaximum(e.AshY)});
    horizontalEbene(l, L, true, Ah);
    horizontalEbene(l, L, false, Ah);

    ZavUeberschrift(l, L + 1, "%s", "Vertikalbügel");
    ZavHinweisZeile(l, "%s",
                    "Bemessung für das wirksame auf Moment im Schnitt 2-2 und N=0 mit einer Erhöhung des "
                    "Rechenwertes um den Faktor f");
    ZavHinweisZeile(l, "%s", "Schnitt 1-1: Köcheroberkante");
    ZavHinweisZeile(l, "%s", "Schnitt 2-2: Oberkante der Fundamentplatte");
    ZavZeilenVorschub(l, 0.3);
    _ZavTxtZeile(l, "Erhöhungsfaktor f=%.1f", k.Heft411Wert);
    double Avx = KoecherMaximum(e.AsvX), Avy = KoecherMaximum(e.AsvY);
    const double Av = Avx + Avy;
    // Twice the sum covers the four walls and is set against the minimum of the whole ring. With
    // 7.56 and 0 cm2 the walls have 15.1 cm2 against 28.8 cm2, so the minimum governs and is
    // underlined; at equality the calculated areas do.
    const bool vertMassg = !(e.MinAsv > 2.0 * Av);
    // The tables are printed before Avx and Avy are raised to the minimum below, so they show the
    // calculated requirement.
    vertikalEbene(l, L, true, Avx, vertMassg);
    vertikalEbene(l, L, false, Avy, vertMassg);
    ZavUeberschrift(l, L + 2, "%s", "Mindestbewehrung");
    _ZavTxtZeile(l, "Mindestbew.grad von 0.3%%%%: min A╬\\s,v╬r = %s%.2f╬r cm╬/2╬r  (im Köcherquerschnitt)\n",
                 vertMassg ? "" : "╬u", inCm2(e.MinAsv));
    const double Bx = 2.0 * (k.WandObenX + k.FugeObenX) + s.StuetzeBx;
    const double By = 2.0 * (k.WandObenY + k.FugeObenY) + s.StuetzeBy;
    if (2.0 * Av < e.MinAsv) {
        if (RundeDezimal(2.0 * Av, 8) <= 0.0) {
            Avx = By * e.MinAsv / (Bx + By);
            Avy = Bx * e.MinAsv / (Bx + By);
        } else {
            // Scales both planes alike, which keeps their ratio and brings the four walls exactly
            // to the minimum: 28.8 / 15.12 = 1.905 turns 7.56 cm2 into 14.4 cm2, and twice that is
            // 28.8 cm2. Av is above zero in this branch, so the quotient is finite.
            const double f = e.MinAsv / (2.0 * Av);
            Avx *= f;
            Avy *= f;
        }
    }
    if (t.Param.InteraktiveBewehrungswahl) {
        BEWWAHLPOS* p = t.Bewehrungswahl.Koecher;
        // The order is horizontal, vertical x, vertical y and has to match the three positions in
        // p. A horizontal area of practically zero is handed over as -1.
        const double erf[3] = {std::fabs(Ah) <= 1e-7 ? -1.0 : Ah, Avx, Avy};
        BewWahlBerechnen(3, p, erf, 0);
        ZavBEWWAHLPOS_Gewaehlt(l, KoecherStahlName(), 3, p);
    }

    ZavUeberschrift(l, L + 1, "%s", "Köcherabmessungen");
    // Depth below the plate top plus height above it, less the joint under the column: 0 + 1.30 -
    // 0.05 = 1.25 m.
    const double tVorh = k.KoecherTiefe + k.KoecherHoehe - k.FugeUnten;
    _ZavTxtZeile(l, "Vorhandene Einspanntiefe der Stütze  t╬\\vorh╬r = %.0f cm", inCm(tVorh));
    const double dwx = (k.WandObenX + k.WandUntenX) / 2.0, dwy = (k.WandObenY + k.WandUntenY) / 2.0;
    // The thinner direction governs the wall check at the end, using the mean of top and bottom
    // thickness.
    const double dwMin = std::min(dwx, dwy);
    // The conical flag alone is not enough: unless a thickness differs by at least a millimetre
    // there is no slope to check.
    if (k.Konisch && (RundeDezimal(k.WandObenX, 3) != RundeDezimal(k.WandUntenX, 3) ||
                      RundeDezimal(k.WandObenY, 3) != RundeDezimal(k.WandUntenY, 3))) {
        _ZavTxtZeile(l, "Vorhandene mittlerer Köcherwanddicken  d╬\\wx,vorh╬r/d╬\\wy,vorh╬r = %.1f/%.1f cm", inCm(dwx),
                     inCm(dwy));
        // Horizontal growth of the wall per metre of height, the larger of the two directions:
        // (0.30 - 0.25) / 0.90 = 5.6 %, printed as 6 against the limit of 10. A pocket without
        // height counts as having no slope.
        const double i = k.KoecherHoehe != 0.0 ? std::max((k.WandUntenX - k.WandObenX) / k.KoecherHoehe,
                                                          (k.WandUntenY - k.WandObenY) / k.KoecherHoehe)
                                               : 0.0;
        // The sign and the verdict from the inclination as printed (whole per cent).
        const GezeigterVergleich neigung = ZavGezeigterVergleich(i * 100.0, "<=", 10.0, 0);
        const bool steil = !neigung.gilt;
        const std::string z = fmt("Wandneigung der Köcherinnenseite = %s%.0f %c %.0f%%%%", steil ? "╬b" : "", i * 100.0,
                                  neigung.zeichen, 10.0);
        ZavTxtZeileMarkiert(l, z.c_str(), steil ? 0 : 1);
        if (steil) ZavListeZeile(1, "%s", "Die Wandneigung der Köcherinnenseite ist nicht steil genug.");
    }
    ZavZeilenVorschub(l, 0.3);
    _ZavTxtZeile(l, "%s", "╬berforderliche Einspanntiefe der Stütze für bezogene Exzentrizitäten bis 2.5");
    const double rx = s.StuetzeBx != 0.0 ? KoecherMaximum(e.eX) / s.StuetzeBx : 0.0;
    const double ry = s.StuetzeBy != 0.0 ? KoecherMaximum(e.eY) / s.StuetzeBy : 0.0;
    const double r = rx > ry ? rx : ry;
    double grenze, faktor = 1.0;
    bool fett, marke;
    // The ranges and the line's sign from the eccentricity as printed (two decimals).
    const char* relation = "<=";
    // Three ranges follow: below 0.33 the model does not apply and the line is marked, up to 2.5
    // nothing is reported, and above that the line is marked for a smooth joint, which would need
    // profiling.
    if (!ZavGezeigterVergleich(r, ">=", 0.33, 2).gilt) {
        ZavListeZeile(1, "Köcherbemessungsmodell ist für Exzentrizitäten von e╬\\s╬r/%s╬\\St╬r < 0.33 nicht geeignet.",
                      sym);
        grenze = 0.33;
        relation = ">=";
        fett = marke = true;
    } else if (ZavGezeigterVergleich(r, "<=", 2.5, 2).gilt) {
        grenze = 2.5;
        fett = marke = false;
    } else {
        grenze = 2.5;
        faktor = 0.4 * r;
        fett = marke = glatt;
        if (glatt)
            ZavListeZeile(
                1, "Exzentrizität der Stützenlast von e╬\\s╬r/%s╬\\St╬r > 2.5 erfordern eine Köcherprofilierung.", sym);
    }
    const std::string ez =
        fmt("╬/o╬r maximale Exzentrizität e╬\\s╬r/%s╬\\St╬r = %s%s%.2f %c %.2f", sym, r > 2.5 ? "╬b" : "",
            fett ? "╬b" : "", r, ZavGezeigterVergleich(r, relation, grenze, 2).zeichen, grenze);
    ZavTxtZeileMarkiert(l, ez.c_str(), marke ? 0 : 1);
    (void)faktor;
    // The call also prints the lines on the grades, so its place here puts them between the
    // eccentricity and the depth formula.
    const GUETE g = guetefaktoren(l);
    const double hMax = std::max(s.StuetzeBx, s.StuetzeBy);
    const double tErf = KoecherEinspanntiefeErf(hMax, g.beton, g.stahl);
    // The available depth is printed in whole centimetres: at that resolution the sign and the
    // verdict are taken.
    const GezeigterVergleich tiefe = ZavGezeigterVergleich(inCm(tErf), "<=", inCm(tVorh), 0);
    const bool zuKurz = !tiefe.gilt;
    const std::string tz = fmt("t╬\\erf╬r = max{ 1.5╬/.╬r%s╬\\St,max╬r%s, 50 cm } = ╬b%.1f╬r%s%s╬r cm", sym,
                               (g.betonText + g.stahlText).c_str(), inCm(tErf), zuKurz ? "╬b" : "",
                               fmt(" %c %.0f", tiefe.zeichen, inCm(tVorh)).c_str());
    ZavTxtZeileMarkiert(l, tz.c_str(), zuKurz ? 0 : 1);
    if (zuKurz)
        NachweisNichtEingehalten(l, "erforderliche Einspanntiefe der Stütze nicht eingehalten.",
                                 "Die Einspanntiefe der Stütze ist nicht ausreichend.");
    ZavLegendeEintrag(fmt("%s╬\\St,max╬r", sym).c_str(), "%s", "maximale Stützenbreite");
    if (r > 2.5) {
        // Beyond a relative eccentricity of 2.5 the embedment grows with it, t_erf (e/h)/2.5.  A
        // pocket shallower than that does not hold the column: the comparison is listed in either
        // case, and a depth that falls short is a check not met, not a note.
        const double t2 = tErf * 0.4 * r;
        // Both depths are printed with one decimal in cm: the verdict follows them.
        const GezeigterVergleich tiefe2 = ZavGezeigterVergleich(inCm(t2), "<=", inCm(tVorh), 1);
        const bool flach = !tiefe2.gilt;
        ZavZeilenVorschub(l, 0.3);
        _ZavTxtZeile(l, "%s", "╬berforderliche Einspanntiefe der Stütze für bezogene Exzentrizitäten größer 2.5");
        const std::string z2 = fmt("t╬\\erf╬r╬/.╬r(e╬\\s╬r/%s╬\\St╬r)/2.5 = ╬b%.1f╬r%s %c %.1f╬r cm", sym, inCm(t2),
                                   flach ? "╬b" : "", tiefe2.zeichen, inCm(tVorh));
        ZavTxtZeileMarkiert(l, z2.c_str(), flach ? 0 : 1);
        if (flach) {
            // One verdict for the depth: the one of t_erf stands already when that fell short.
            ZavListeZeile(0, "Für bezogene Exzentrizitäten > 2.5 wird in [%d] gefordert, den Mindestwert der ",
                          ZavLiteraturNr(kHeft411));
            ZavListeZeile(0, "%s", "+Einspanntiefe höher anzusetzen.");
            if (!zuKurz)
                NachweisNichtEingehalten(l, "erforderliche Einspanntiefe der Stütze nicht eingehalten.",
                                         "Die Einspanntiefe der Stütze ist nicht ausreichend.");
        }
    }
    ZavZeilenVorschub(l, 0.3);
    _ZavTxtZeile(l, "%s", "╬berforderliche Wanddicken");
    // The wall must be at least half as thick as the widest column side: 0.225 m for a 0.45 m
    // column, which a mean thickness of 0.275 m meets.
    const double dwErf = 0.5 * hMax;
    const GezeigterVergleich wand = ZavGezeigterVergleich(inCm(dwErf), "<=", inCm(dwMin), 1);
    const bool duenn = !wand.gilt;
    const std::string wz = fmt("%s╬\\w,erf╬r = 0.5╬/.╬rd╬\\St,max╬r = ╬b%.1f╬r%s %c %.1f╬r cm", "d", inCm(dwErf),
                               duenn ? "╬b" : "", wand.zeichen, inCm(dwMin));
    ZavTxtZeileMarkiert(l, wz.c_str(), duenn ? 0 : 1);
    if (duenn)
        NachweisNichtEingehalten(l, "erforderliche Köcherwanddicke nicht eingehalten.",
                                 "Die Köcherwanddicke ist nicht ausreichend.");
    KoecherAuswahlFreigeben();
    return 0;
}
