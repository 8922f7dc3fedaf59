// The listing of the design loads of one check group: the factor table of the collectives, the
// column (or wall) loads, the single and line loads and the whole design-load section.
#include "foundation/liste/lastliste.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "base/einheiten.h"
#include "base/ingo.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/nachweisdefinition.h"
#include "lastmodell/loadcase.h"
#include "nad/inorm.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "report/ioliwrt.h"

namespace {

// Lists the design loads of one check group, from the heading down to the single and line loads.
// ZavProtokollLastkollektive decides from the output settings and the number of collectives
// whether to write a count per situation or the tables. The table functions gather values into
// local arrays, describe them as columns that only point at those arrays, and hand them to
// Spaltentabelle while the arrays still live. The one state kept between calls is the pocket
// weight held here: SetKoecherLastPlatteHinweis must set it before the listing that is to mention
// it.
double& koecherLastHinweis() {
    static double g = 0.0;
    return g;
}

constexpr const char* kMal = "╬/.╬r";
constexpr const char* kMarke = "╬/*╬r";
constexpr const char* kFussnote = "*) ohne Berücksichtigung der Stützenlast";

// Number the user sees of load case k (sequence index), k + 1 when it cannot be found.
int LastfallNummer(int k) {
    // The tree may be absent; then, as for an index it does not hold, index 0 is shown as 1.
    const TeilEinwirkung* t = Talp().Lastfaelle ? Get_TeilEinwirkung_Gesamt(Talp().Lastfaelle, k) : nullptr;
    return t ? t->Nummer : k + 1;
}

std::string ZahlText(double v) { return formatNumber(v, 0x372, 20, 5, 2); }

// Visible characters of a list text: a markup sequence "╬x" shows nothing, "╬/x" shows x.
int Sichtbar(const std::string& s) {
    // Only the first byte of the marker is compared and the next byte is taken as its code, so the
    // count relies on a character set in which the marker is one byte. A marker at the very end
    // has no code and counts as visible.
    const char marke = "╬"[0];
    int n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == marke && i + 1 < s.size()) {
            if (s[i + 1] == '/' && i + 2 < s.size()) {
                ++n;
                i += 2;
            } else {
                ++i;
            }
            continue;
        }
        ++n;
    }
    return n;
}

// Art 2 shares the situation names and the range 0 to 4 with concrete, while the counting text
// gives it a standard of its own.
bool Beton(const LAST& g) { return g.Art == LAST_ART_BETON || g.Art == 2; }

const char* SituationKurz(const LAST& g, int s) {
    if (Beton(g)) return BemessungssituationKurz(s);
    switch (s) {
    case 0:
        return "LF 1";
    case 1:
        return "LF 2";
    case 2:
        return "LF 3";
    default:
        return "????";
    }
}

// The leading comma continues the index already begun in the symbol: "d" becomes ",d". Null gives
// no addition, and longer suffixes are cut to four bytes to keep the column heads narrow.
std::string SuffixText(const char* suffix) {
    if (!suffix) return {};
    return "," + std::string(suffix).substr(0, 4);
}

// No data is attached here, unlike the LK columns of the single and line loads, where a number can
// repeat. The width grows with the digits of n but stays at least 3.
OLITABSPALTE LkSpalte(int n) {
    OLITABSPALTE s;
    s.Titel = "LK";
    s.Symbol = "Nr";
    s.Typ = "ZZ";
    s.Breite = std::max(3, AnzahlZiffern(n));
    s.Nachkomma = 1;
    return s;
}

bool Streifen() { return Talp().Param.Fundamenttyp == 1; }

}  // namespace

// Situation 0 and unknown numbers both end in the default, so a caller cannot tell them apart by
// the text.
const char* BemessungssituationKurz(int s) {
    switch (s) {
    case 1:
        return "außergew.";
    case 2:
        return "Erdbeben";
    case 3:
        return "Ermüdung";
    case 4:
        return "Brand";
    default:
        return "ständig";
    }
}

// The list writer counts the columns it was given room for.
void Spaltentabelle(std::FILE* l, const std::vector<OLITABSPALTE>& spalten, int zeilen, int flags, int nFuss,
                    const char* const* fuss) {
    // The copied columns still point at the caller's data, which must therefore live until the
    // table is written.
    std::vector<OLITABSPALTE> tab;
    InitAllocOLITABSPALTE(static_cast<int>(spalten.size()), &tab);
    std::copy(spalten.begin(), spalten.end(), tab.begin());
    ZavTabelleSUEK(l, static_cast<int>(tab.size()), zeilen, tab.data(), nullptr, 0, flags, nullptr, nullptr, nFuss,
                   fuss);
}

void StuetzenlastSpalten(std::vector<OLITABSPALTE>& sp, bool wand, bool mitH, bool mitM, const std::string& s,
                         const std::vector<double>& N, const std::vector<double>& Hx, const std::vector<double>& Hy,
                         const std::vector<double>& Mx, const std::vector<double>& My) {
    // A wall is listed per metre with the force across it and one moment, so only Hy and Mx are
    // used; Hx and My are ignored. A column gets both directions, and mitH and mitM drop them in
    // pairs.
    if (wand) {
        sp.push_back(Zahlspalte("n╬\\W" + s, "kN/m", 8, 2, N));
        if (mitH) sp.push_back(Zahlspalte("h╬\\W" + s, "kN/m", 7, 2, Hy));
        if (mitM) sp.push_back(Zahlspalte("m╬\\W" + s, "kNm/m", 8, 2, Mx));
        return;
    }
    sp.push_back(Zahlspalte("N╬\\St" + s, "kN", 8, 2, N));
    if (mitH) {
        sp.push_back(Zahlspalte("H╬\\x,St" + s, "kN", 7, 2, Hx));
        sp.push_back(Zahlspalte("H╬\\y,St" + s, "kN", 7, 2, Hy));
    }
    if (mitM) {
        sp.push_back(Zahlspalte("M╬\\x,St" + s, "kNm", 8, 2, Mx));
        sp.push_back(Zahlspalte("M╬\\y,St" + s, "kNm", 8, 2, My));
    }
}

OLITABSPALTE Zahlspalte(const std::string& symbol, const char* einheit, int breite, int nachkomma,
                        const std::vector<double>& daten, double faktor) {
    OLITABSPALTE s;
    s.Titel = "";
    s.Symbol = symbol;
    s.Typ = einheit;
    s.Breite = breite;
    s.Nachkomma = nachkomma;
    // Only the address is kept: the vector must not be a temporary and must not grow before the
    // table is written. Faktor converts for display, as kCmJeM does for coordinates.
    s.Daten = daten.data();
    s.Faktor = faktor;
    return s;
}

// Gathers load cases with the same pair of factors into one term. Factors 1.35, 1.5, 1.5 with all
// second factors 1 give 1.35 times Lf1 plus 1.5 times (Lf2+Lf3). An index out of range gives an
// empty text.
std::string LastkollektivFaktorText(const LAST& g, int k, int limit, bool* fussnote) {
    std::string t;
    if (k < 0 || k >= g.Anzahl()) return t;
    const LK& lk = g.Kollektive[static_cast<std::size_t>(k)];
    const std::size_t n = std::min(lk.Faktor.size(), lk.Faktor2.size());
    std::vector<char> offen(n, 1);
    for (std::size_t i = 0; i < n; ++i) {
        // A zero in either factor cancels the load case, so it does not appear; one already taken
        // into an earlier group is passed over.
        if (!offen[i] || lk.Faktor[i] == 0.0 || lk.Faktor2[i] == 0.0) continue;
        std::vector<std::size_t> genommen;
        for (std::size_t j = i; j < n; ++j) {
            // The factors are compared exactly, so values that differ only by rounding form
            // separate terms.
            if (offen[j] && lk.Faktor[j] == lk.Faktor[i] && lk.Faktor2[j] == lk.Faktor2[i]) genommen.push_back(j);
        }
        const bool eins = lk.Faktor[i] == 1.0 && lk.Faktor2[i] == 1.0;
        if (lk.Faktor2[i] != 1.0) t += ZahlText(lk.Faktor2[i]) + kMal;
        if (lk.Faktor[i] != 1.0) t += ZahlText(lk.Faktor[i]) + kMal;
        // Brackets are needed only where a factor stands before several load cases; with both
        // factors 1 the sum is written plainly.
        const bool klammer = genommen.size() > 1 && !eins;
        if (klammer) t += "(";
        for (std::size_t j : genommen) {
            const int nr = LastfallNummer(static_cast<int>(j));
            // The limit is compared with the number the user sees, not with the index. The
            // footnote flag is only ever set here, so one flag can collect over several calls and
            // the caller must clear it first.
            const bool markiert = nr <= limit;
            if (markiert && fussnote) *fussnote = true;
            t += "Lf" + std::to_string(nr) + (markiert ? kMarke : "") + "+";
            offen[j] = 0;
        }
        // The group holds at least load case i, so there is a trailing plus to take off before the
        // bracket closes.
        t.pop_back();
        if (klammer) t += ")";
        t += "+";
    }
    if (!t.empty()) t.pop_back();
    return t;
}

// A negative index writes the table of all collectives, an index from 0 a one-line note on that
// collective. An index past the end leaves just the two line feeds.
void ZavProtokollLastkollektiveFaktorisierung(std::FILE* l, const LAST& g, int index, int limit, double before,
                                              double after) {
    const PARAM& pa = Talp().Param;
    // The note would repeat a row of the full table, so it is left out, line feeds included, when
    // that table is part of the output.
    if (index >= 0 && pa.AusgabeFaktorisierung && g.Anzahl() <= pa.MaxTabellenLastkollektive) return;
    ZavZeilenVorschub(l, before);
    bool fussnote = false;
    if (index < 0) {
        const int n = g.Anzahl();
        std::vector<std::string> texte;
        int sichtbar = 10, laenge = 10;
        for (int k = 0; k < n; ++k) {
            texte.push_back(LastkollektivFaktorText(g, k, limit, &fussnote));
            sichtbar = std::max(sichtbar, Sichtbar(texte.back()));
            laenge = std::max(laenge, static_cast<int>(texte.back().size()));
        }
        sichtbar = std::min(sichtbar, 75);
        // A cell holds the text and its terminator; the writer steps by the larger of the width
        // and the cell size.
        laenge = std::max(std::min(laenge, 75) + 1, std::max(sichtbar + 1, 15));
        constexpr int kSituation = 16;
        // Cells of a fixed size; a longer text is cut.
        std::vector<char> faktoren(static_cast<std::size_t>(n) * static_cast<std::size_t>(laenge), '\0');
        std::vector<char> situationen(static_cast<std::size_t>(n) * kSituation, '\0');
        for (int k = 0; k < n; ++k) {
            const std::string& s = texte[static_cast<std::size_t>(k)];
            // At most laenge - 1 bytes are copied into a buffer filled with zeros, so each cell
            // keeps its terminator even when the text is cut.
            std::copy_n(s.begin(), std::min<std::size_t>(s.size(), static_cast<std::size_t>(laenge - 1)),
                        faktoren.begin() + static_cast<std::ptrdiff_t>(k) * laenge);
            const std::string sit = SituationKurz(g, g.Kollektive[static_cast<std::size_t>(k)].Situation);
            std::copy_n(sit.begin(), std::min<std::size_t>(sit.size(), 10u),
                        situationen.begin() + static_cast<std::ptrdiff_t>(k) * kSituation);
        }
        std::vector<OLITABSPALTE> sp(3);
        sp[0] = LkSpalte(n);
        sp[1].Titel = "Bemessungssit.";
        sp[1].Symbol = "";
        sp[1].Typ = "TXT";
        // The heads are wider than the texts: the columns take the width of their heads.
        sp[1].Breite = 15;
        // In a text column this field carries the cell size in bytes, not decimals; it must match
        // the step used to fill the buffer.
        sp[1].Nachkomma = kSituation;
        sp[1].Daten = situationen.data();
        sp[2].Titel = "Faktorisierung";
        sp[2].Symbol = "";
        sp[2].Typ = "TXT";
        sp[2].Breite = std::max(sichtbar + 1, 15);
        sp[2].Nachkomma = laenge;
        sp[2].Daten = faktoren.data();
        const char* fuss[] = {kFussnote};
        Spaltentabelle(l, sp, n, pa.AusgabeKompakt ? 9 : 1, fussnote ? 1 : 0, fuss);
    } else if (index < g.Anzahl()) {
        const std::string t = LastkollektivFaktorText(g, index, limit, &fussnote);
        ZavHinweisZeile(l, "(Faktorisierung für maßgeb. LK %d: %s,  Bemessungssit.'%s')", index + 1, t.c_str(),
                        SituationsName(g.Art, g.Kollektive[static_cast<std::size_t>(index)].Situation));
    }
    ZavZeilenVorschub(l, after);
}

void _ZavProtokollLastkollektiveStuetzenlast(std::FILE* l, const LAST& g, const char* suffix) {
    const int n = g.Anzahl();
    const std::string s = SuffixText(suffix);
    // A footing held horizontally has no use for the horizontal forces, so their columns go; the
    // moments stay in any case.
    const bool fest = Talp().Param.Unverschieblich != 0;
    std::vector<double> N, Hx, Hy, Mx, My;
    for (const LK& k : g.Kollektive) {
        N.push_back(k.Stuetzenlast.N);
        Hx.push_back(k.Stuetzenlast.Hx);
        Hy.push_back(k.Stuetzenlast.Hy);
        Mx.push_back(k.Stuetzenlast.Mx);
        My.push_back(k.Stuetzenlast.My);
    }
    std::vector<OLITABSPALTE> sp{LkSpalte(n)};
    StuetzenlastSpalten(sp, Streifen(), !fest, true, s, N, Hx, Hy, Mx, My);
    Spaltentabelle(l, sp, n);
}

// Flattens the loads into one row each and repeats the collective's number: two loads in the first
// and one in the second give 1, 1, 2. Returns the number of rows, and with none writes no table.
int _ZavProtokollLastkollektiveEinzellasten(std::FILE* l, const LAST& g, const char* suffix) {
    std::vector<double> nr, x, y, q;
    for (int k = 0; k < g.Anzahl(); ++k) {
        for (const EINZELLAST& e : g.Kollektive[static_cast<std::size_t>(k)].Einzellasten) {
            nr.push_back(k + 1);
            x.push_back(e.x);
            y.push_back(e.y);
            q.push_back(e.F);
        }
    }
    const int zeilen = static_cast<int>(nr.size());
    if (zeilen == 0) return 0;
    const int w = std::max(3, AnzahlZiffern(g.Anzahl()));
    std::vector<OLITABSPALTE> sp{Zahlspalte("LK", "-", w, 0, nr), Zahlspalte("x", "cm", 6, 1, x, kCmJeM),
                                 Zahlspalte("y", "cm", 6, 1, y, kCmJeM),
                                 Zahlspalte("Q" + SuffixText(suffix), "kN", 8, 2, q)};
    Spaltentabelle(l, sp, zeilen);
    return zeilen;
}

int _ZavProtokollLastkollektiveLinienlasten(std::FILE* l, const LAST& g, const char* suffix) {
    std::vector<double> nr, x1, y1, x2, y2, q;
    for (int k = 0; k < g.Anzahl(); ++k) {
        for (const LINIENLAST& e : g.Kollektive[static_cast<std::size_t>(k)].Linienlasten) {
            nr.push_back(k + 1);
            x1.push_back(e.x1);
            y1.push_back(e.y1);
            x2.push_back(e.x2);
            y2.push_back(e.y2);
            q.push_back(e.q);
        }
    }
    const int zeilen = static_cast<int>(nr.size());
    if (zeilen == 0) return 0;
    // The width follows the number of collectives, since the column shows their numbers and not
    // the row count.
    const int w = std::max(3, AnzahlZiffern(g.Anzahl()));
    std::vector<OLITABSPALTE> sp{Zahlspalte("LK", "-", w, 0, nr),
                                 Zahlspalte("x╬\\a", "cm", 6, 1, x1, kCmJeM),
                                 Zahlspalte("y╬\\a", "cm", 6, 1, y1, kCmJeM),
                                 Zahlspalte("x╬\\e", "cm", 6, 1, x2, kCmJeM),
                                 Zahlspalte("y╬\\e", "cm", 6, 1, y2, kCmJeM),
                                 Zahlspalte("q" + SuffixText(suffix), "kN/m", 7, 2, q)};
    Spaltentabelle(l, sp, zeilen);
    return zeilen;
}

// Writes the heading, then the counts or the tables, the earth resistance and the loads. A note
// ends the section early and takes the place of the tables.
void ZavProtokollLastkollektive(std::FILE* l, int level, const char* suffix, const LAST& g, const LAST* charakt,
                                int limit, double e, int mitLasten, const char* note) {
    const TALP_DATEN& t = Talp();
    const PARAM& pa = t.Param;
    const int n = g.Anzahl();
    const bool tabellen = n <= pa.MaxTabellenLastkollektive;
    ZavUeberschrift(l, level, "Bemessungswerte %s", Fremdtext(g.Titel));
    // The counts stand in when neither table is wanted or when there are too many collectives to
    // list.
    if ((!pa.AusgabeFaktorisierung && !pa.AusgabeBemessungslasten) || !tabellen) {
        int anzahl[10] = {};
        int gesamt = 0;
        for (const LK& k : g.Kollektive) {
            // Keeps the index inside the ten counters; a collective outside that range is missing
            // from the total as well.
            if (k.Situation < 0 || k.Situation > 9) continue;
            ++anzahl[k.Situation];
            ++gesamt;
        }
        int belegt = 0, groesste = gesamt;
        for (int a : anzahl) {
            if (a > 0) ++belegt;
            groesste = std::max(groesste, a);
        }
        const int w = AnzahlZiffern(groesste);
        ZavZeilenVorschub(l, 0.5);
        std::string norm;
        if (g.Art == LAST_ART_BETON)
            norm = pa.NormBeton == 0 ? NormName(0, 1, 0) : "DIN 1055-100";
        else if (g.Art == 2)
            norm = "DIN 1055-100";
        else
            norm = pa.NormBoden == 0 ? "DIN 1054 (11.76)" : "DIN 1054 (1.05)";
        _ZavTxtZeile(l, "Die Anzahl der zu berechnenden Lastkollektive beträgt nach %s:", norm.c_str());
        char format[80];
        // The doubled percent signs survive this first formatting: w = 3 yields "%3d ... '%s'",
        // which lines up the counts below each other.
        std::snprintf(format, sizeof format, "%%%dd Lastkollektive der Bemessungssituation '%%s'", w);
        const int bis = Beton(g) ? 4 : 2;
        for (int s = 0; s <= bis; ++s) {
            if (anzahl[s] == 0) continue;
            char zeile[200];
            std::snprintf(zeile, sizeof zeile, format, anzahl[s], SituationsName(g.Art, s));
            _ZavTxtZeile(l, "%s", zeile);
        }
        // With a single situation the total would only repeat the line above.
        if (belegt > 1) _ZavTxtZeile(l, "%d Lastkollektive insgesamt", gesamt);
        ZavZeilenVorschub(l, 0.5);
    }
    // The value is judged as it would be printed: 0.004 rounds to 0.00 and counts as neglected. A
    // negative e writes neither sentence.
    if (e >= 0.0 && std::fabs(RundeDezimal(e, 2)) == 0.0)
        _ZavTxtZeile(l, "%s", "Die Einwirkung aus Erdwiderstand wird vernachlässigt.");
    else if (e > 0.0)
        _ZavTxtZeile(l, "Der mobilisierte Erdwiderstand wird mit e╬\\phg,mob╬r = %.2f╬/.╬re╬\\phg╬r angenommen.", e);
    if (note) {
        ZavZeilenVorschub(l, 0.5);
        _ZavTxtZeile(l, "%s", note);
        return;
    }
    if (pa.AusgabeFaktorisierung && tabellen) {
        ZavUeberschrift(l, level + 1, "%s", "Faktorisierung der Lastfallkombinationen");
        ZavProtokollLastkollektiveFaktorisierung(l, g, -1, limit, 0.0, 0.0);
    }
    if (pa.AusgabeBemessungslasten && tabellen) {
        ZavUeberschrift(l, level + 1, "%s", Streifen() ? "Wandlast" : "Stützenlast");
        if (pa.Stuetzenanschluss == 1 && t.Koecher.KoecherHoehe > 0.01) {
            ZavHinweisZeile(l, "%s",
                            &g == &Talp().LastKoecher() ? "Im Schwerpunkt der Stütze, auf OK Köcher"
                                                        : "Im Schwerpunkt der Stütze, auf OK Platte");
            if (&g == &Talp().LastStahlbeton() && std::fabs(RundeDezimal(koecherLastHinweis(), 2)) > 0.0)
                ZavHinweisZeile(l,
                                "N╬\\St╬r einschließlich Köcherlast G╬\\K╬r = %.2f kN (Eigengewicht abzüglich "
                                "verdrängter Bodenüberdeckung) mit dem Faktor der ständigen Last",
                                koecherLastHinweis());
        }
        _ZavProtokollLastkollektiveStuetzenlast(l, g, suffix);
        if (charakt) {
            _ZavTxtZeile(l, "%s", "Zugehörige charakteristische Werte");
            _ZavProtokollLastkollektiveStuetzenlast(l, *charakt, "k");
        }
        if (mitLasten && n > 0) {
            auto hat = [&g](bool einzel) {
                for (const LK& k : g.Kollektive)
                    if (einzel ? !k.Einzellasten.empty() : !k.Linienlasten.empty()) return true;
                return false;
            };
            // The design group alone decides whether a section appears; the characteristic values
            // only follow inside it.
            if (hat(true)) {
                ZavUeberschrift(l, level + 1, "%s", "Einzellasten");
                _ZavProtokollLastkollektiveEinzellasten(l, g, suffix);
                if (charakt) {
                    _ZavTxtZeile(l, "%s", "Zugehörige charakteristische Werte");
                    _ZavProtokollLastkollektiveEinzellasten(l, *charakt, "k");
                }
            }
            if (hat(false)) {
                ZavUeberschrift(l, level + 1, "%s", "Linienlasten");
                _ZavProtokollLastkollektiveLinienlasten(l, g, suffix);
                if (charakt) {
                    _ZavTxtZeile(l, "%s", "Zugehörige charakteristische Werte");
                    _ZavProtokollLastkollektiveLinienlasten(l, *charakt, "k");
                }
            }
        }
    }
}

void SetKoecherLastPlatteHinweis(double G) { koecherLastHinweis() = G; }

// Zero suppresses the note on the pocket weight, so after a reset it stays away until a new weight
// is set.
TALP_MODULE_RESET(FoundationListe, "foundation/liste/lastliste", [] { koecherLastHinweis() = 0.0; })
