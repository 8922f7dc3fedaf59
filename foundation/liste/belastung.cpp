// The chapter "Belastung" of the output list: load structure, design situations, load direction,
// the column or wall loads and their design values, the bearing notes and the extra loads.
#include "foundation/liste/belastung.h"
#include "foundation/liste/zavzusatzlast.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/ilesen.h"
#include "foundation/liste/lastliste.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/laufzustand.h"
#include "foundation/modell/projektdaten.h"
#include "lastmodell/loadcase.h"
#include "laststruktur/lastgraf.h"
#include "platform/brovgrft.h"
#include "report/ioliwrt.h"
#include "report/listenbilder.h"

namespace {

bool streifen() { return Talp().Param.Fundamenttyp == 1; }
// A pocket lower than 0.1 counts as none here: the picture and the notes on the point of load
// application then refer to the top of the plate instead of the top of the pocket.
bool koecherHoch() {
    const TALP_DATEN& d = Talp();
    return d.Param.Stuetzenanschluss == 1 && d.Koecher.KoecherHoehe >= 0.1;
}

// Flattens the load structure into one list; without a structure the list is empty. The position
// in this list is also the index that name() takes, so a caller that skips entries must keep
// counting the skipped ones.
std::vector<TeilEinwirkung*> lastfaelle() {
    std::vector<TeilEinwirkung*> v;
    const EinwirkungsGruppe* g = Talp().Lastfaelle;
    if (!g) return v;
    for (int i = 0; i < Count_TeilEinwirkungen_Gesamt(g); ++i) v.push_back(Get_TeilEinwirkung_Gesamt(g, i));
    return v;
}

// Takes the position in lastfaelle(), not the load-case number t->Nummer. ZavProtokollBelastung
// calls Init_LastfallNamen before the first use.
std::string name(int i) {
    std::string s = Get_LastfallName(i);
    TrimString(s, 3);
    return s;
}

// The record of the load case that gives its column-load row: the first of kind 0 or 3.
const LASTBILD_WERTE* ersterWert(const TeilEinwirkung* t) {
    // The search stops at the first match, so this one record decides whether the load case goes
    // to the characteristic table or to the design table. A load case with nothing but extra loads
    // yields nullptr.
    for (int j = 0; j < Count_Lastbilder(t); ++j) {
        const LASTBILD_WERTE* w = LastbildWerte(Get_Lastbild(t, j));
        if (w && (w->Art == LASTBILD_STUETZENLAST || w->Art == LASTBILD_BEMESSUNG)) return w;
    }
    return nullptr;
}

OLITABSPALTE lastfallSpalte(const std::vector<double>& nr) {
    OLITABSPALTE s;
    s.Titel = "";
    s.Symbol = "Lastf.";
    s.Typ = "-";
    s.Breite = 6;  // the width of its head
    s.Nachkomma = 0;
    // The column keeps a pointer into nr, so the vector must outlive the table output and must not
    // grow once the column is built.
    s.Daten = nr.data();
    return s;
}

void tabelle(std::FILE* l, const std::vector<OLITABSPALTE>& spalten, int zeilen) { Spaltentabelle(l, spalten, zeilen); }

// The stride of the design situations' texts in their table column.
constexpr int kSituationsText = 16;

// The column-load rows (values 1 to 5 and h = -value 6) as columns.
struct Lastzeilen {
    // Parallel vectors with one entry per row; add() extends all of them together, so they stay
    // equally long. The caller appends the situation text itself, and does so just for the
    // design-value table.
    std::vector<double> nr, N, Hx, Hy, Mx, My, h;
    std::string situationen;  // kSituationsText characters per row
    void add(int nummer, const double* w) {
        nr.push_back(nummer);
        N.push_back(w[0]);
        Hx.push_back(w[1]);
        Hy.push_back(w[2]);
        Mx.push_back(w[3]);
        My.push_back(w[4]);
        // Subtracting from 0.0 turns a stored 0 into +0.0, where a plain sign change would give
        // -0.0 and could print a minus sign. A stored -0.8 becomes h = 0.80.
        h.push_back(0.0 - w[5]);
    }
    int n() const { return static_cast<int>(nr.size()); }
};

// The fixed and braced settings are passed on inverted, as the switches for the horizontal forces
// and the moments. The height h is left out for a fixed footing, and also beside the design
// situations, because design values are stated at the top of the plate or pocket. The columns
// point into z, which has to live until the table is written.
void lastTabelle(std::FILE* l, const Lastzeilen& z, bool wand, bool mitSituation) {
    const PARAM& p = Talp().Param;
    const bool fest = p.Unverschieblich != 0, steif = p.Ausgesteift != 0;
    std::vector<OLITABSPALTE> sp{lastfallSpalte(z.nr)};
    StuetzenlastSpalten(sp, wand, !fest, !steif, "", z.N, z.Hx, z.Hy, z.Mx, z.My);
    if (!fest && !mitSituation) sp.push_back(Zahlspalte("h", "m", 6, 2, z.h));
    if (mitSituation) {
        OLITABSPALTE s;
        s.Titel = "";
        s.Symbol = "-Bemessungssit.";
        s.Typ = "TXT";
        // The head "Bemessungssit." whole; a text cell is read as wide as its column, so the
        // texts stand a column and their end apart.
        s.Breite = kSituationsText - 1;
        s.Nachkomma = kSituationsText;
        // The rows lie in one block without separators: row 0 starts at character 0, row 1 at 16,
        // row 2 at 32. Each text must therefore fill exactly kSituationsText characters.
        s.Daten = z.situationen.data();
        sp.push_back(s);
    }
    tabelle(l, sp, z.n());
}

// Lists which of LF 1 to LF 3 each load case takes part in, for the stability checks. Numbers,
// names and marks are collected in step, one entry per printed row, while load cases without data
// and design-value load cases are passed over.
void situationenTabelle(std::FILE* l, int ebene) {
    const std::vector<TeilEinwirkung*> faelle = lastfaelle();
    std::vector<double> nr;
    std::vector<std::string> namen;
    std::string lf1, lf2, lf3;
    bool mitLf3 = false;
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        const TeilEinwirkung* t = faelle[i];
        const LASTFALL_DATEN* d = LastfallDaten(t);
        if (!d || IstBemessungslastEinwirkung(t->Aktion)) continue;
        // LF 3 belongs to the special loads and earthquakes: the action's kind (6, 7), not its
        // type, which is the load category (6 roof loads, 7 snow) and takes part in LF 1 and LF 2.
        if (t->Aktion && (t->Aktion->Klasse == 6 || t->Aktion->Klasse == 7)) mitLf3 = true;
        nr.push_back(t->Nummer);
        // The index i counts the skipped load cases too, as name() expects; the row number would
        // pick the wrong name after the first skip.
        namen.push_back(Fremdtext(name(static_cast<int>(i))).str());
        // One character per row, a blank included: leaving out the blank would shift the marks of
        // the rows below.
        lf1 += (d->LfBits & LF_BIT_1) ? 'x' : ' ';
        lf2 += (d->LfBits & LF_BIT_2) ? 'x' : ' ';
        lf3 += (d->LfBits & LF_BIT_3) ? 'x' : ' ';
    }
    ZavUeberschrift(l, ebene, "%s", "Bemessungssituation der Lastfälle für äußere Standsicherheit");
    // Without rows the heading stands alone and no table is written.
    if (nr.empty()) return;
    std::size_t laengste = 0;
    for (const std::string& s : namen) laengste = std::max(laengste, s.size());
    // At least 12: short names would otherwise cut the column's head "Bezeichnung".
    const int breite = static_cast<int>(std::min<std::size_t>(std::max<std::size_t>(laengste + 2, 12), 50));
    std::string texte;
    for (const std::string& s : namen) {
        std::string t = s.substr(0, static_cast<std::size_t>(breite));
        // Padding with zero characters gives each name the same stride of breite + 1 and at least
        // one terminator. At a width of 12, "Wind" takes 4 characters and 9 zeros, and the next
        // row starts at 13.
        t.resize(static_cast<std::size_t>(breite) + 1, '\0');
        texte += t;
    }
    std::vector<OLITABSPALTE> sp{lastfallSpalte(nr)};
    OLITABSPALTE b;
    b.Titel = "";
    b.Symbol = "-Bezeichnung";
    b.Typ = "TXT";
    b.Breite = breite;
    b.Nachkomma = breite + 1;
    b.Daten = texte.data();
    sp.push_back(b);
    // The column refers to the characters of the string passed in, so the argument has to be a
    // named string that lives until the table is written, not a temporary.
    auto zeichen = [](const char* titel, const std::string& daten) {
        OLITABSPALTE s;
        s.Titel = "";
        s.Symbol = titel;
        s.Typ = "CHAR";
        s.Breite = 5;
        s.Daten = daten.data();
        return s;
    };
    sp.push_back(zeichen("LF 1", lf1));
    sp.push_back(zeichen("LF 2", lf2));
    if (mitLf3) sp.push_back(zeichen("LF 3", lf3));
    tabelle(l, sp, static_cast<int>(nr.size()));
}

// Draws the load-direction picture on the right and then returns to the remembered position, so
// that the load table that follows starts beside the picture instead of below it.
void lastRichtung(std::FILE* l) {
    // Space is reserved before the position is remembered; a page break between the two would
    // leave the position on the previous page.
    ZAV_reserveSpaceCM(l, 3.5);
    const int pos = ZavPositionMerken(l);
    ZavZeilenVorschub(l, -1.5);
    const double rand = ZavGetLinkerRand();
    ZavSetLinkerRand(l, rand + 11.5);
    const PARAM& p = Talp().Param;
    ZavBildLastRichtung(l, 3.0, 5.0,
                        streifen()      ? LastBildArt::Wand
                        : koecherHoch() ? LastBildArt::Koecher
                                        : LastBildArt::Stuetze,
                        p.Unverschieblich == 0, p.Ausgesteift == 0);
    // The margin is restored whether or not a position was remembered, or the rest of the list
    // would stay indented by 11.5.
    ZavSetLinkerRand(l, rand);
    if (pos >= 0) {
        ZavPositionZurueck(l, pos);
        ZavPositionFreigeben(pos);
    }
}

}  // namespace

// The id includes the offset kBemessungslastEinwirkung; what remains after the subtraction is the
// number of the design situation.
const char* BemessungssituationText(int id) { return BemessungssituationKurz(id - kBemessungslastEinwirkung); }

// Also serves as the callback by which ZavLastStrukturGrafik recognises design-value load cases.
// An unknown number or an absent load structure gives 0.
int IstBemessungslastfallLfdNr(int lfdnr) {
    const EinwirkungsGruppe* g = Talp().Lastfaelle;
    const TeilEinwirkung* t = g ? Find_TeilEinwirkung_LfdNr(g, lfdnr) : nullptr;
    return t && IstBemessungslastEinwirkung(t->Aktion) ? 1 : 0;
}

// Writes the chapter from the global project data, with subheadings one level below ebene. Mode 1
// (called by another program) and mode 2 (column base) change which sections appear and how they
// are titled. The load structure decides about the characteristic loads further down, and the
// picture has to come directly before the load tables.
void ZavProtokollBelastung(std::FILE* l, int ebene) {
    TALP_DATEN& d = Talp();
    const PARAM& p = d.Param;
    const TALP_PROGRAMM& prog = TalpProgramm();
    const bool aufgerufen = prog.Modus == 1;
    const bool stuetzenfuss = prog.Modus == 2;
    const bool innen = d.Platte.InnereTragfaehigkeit || d.Platte.Durchstanzen || d.Platte.Schubbemessung;
    Init_LastfallNamen(50);
    ZavUeberschrift(l, ebene, "%s", "Belastung");
    const int u = ebene + 1;

    // Load structure.
    bool struktur = false;
    // The structure is left out when another program calls, and when there is no stability check
    // and the design values are entered directly. With a stability check it appears even for
    // direct design values.
    if (!aufgerufen && !(d.Boden.Standsicherheit == 0 && p.BemessungslastenDirekt == 1)) {
        ZavPlatzReservieren(l, 5);
        ZavUeberschrift(l, u, "%s", "Einwirkungsstruktur");
        ZavZeilenVorschub(l, -0.5);
        ZavLastStrukturGrafik(l, 0, IstBemessungslastfallLfdNr);
        struktur = true;
    }
    // Characteristic loads are thus missing in just one case: a run of the program's own with
    // direct design values and no stability check.
    const bool charakteristisch = aufgerufen || struktur;

    // Called by 7Q-KORV.
    if (aufgerufen && std::string(prog.Aufrufer) == "7Q-KORV") {
        ZavUeberschrift(l, u, "%s", "Einwirkungseigenschaften der Lastfälle");
        if (innen) {
            ZavUeberschrift(l, u + 1, "   Lastfälle bis Lastfall %d", LetzterUebernommenerLastfall());
            _ZavTxtZeile(l, "%s", "  Siehe STRUKTUR DER BELASTUNG");
            // Both conditions are needed before the number is printed, since a negative first
            // number or a count of 0 means that no design load case was taken over.
            if (ErsterUebernommenerBemessungslastfall() >= 0 && AnzahlBemessungslastfaelle() > 0) {
                ZavUeberschrift(l, u + 1, "  Bemessungslastfälle ab Lastfall %d",
                                ErsterUebernommenerBemessungslastfall());
                _ZavTxtZeile(l, "%s",
                             "  Diese Lastfälle enthalten die Bemessungswerte der Lagerreaktionen am Stützenfuß ");
                _ZavTxtZeile(l, "  (Auflager A) aus den Lastkollektiven des Nachweises '%s'.",
                             Fremdtext(p.Nachweisname));
                _ZavTxtZeile(l, "%s", "  Mit diesen wird die Stahlbetonbemessung durchgeführt. ");
                _ZavTxtZeile(l, "%s", "  Die Bemessungslastfälle werden alternativ zueinander angesetzt.");
            } else if (p.BemessungslastenDirekt == 1) {
                ZavUeberschrift(l, u + 1, "%s", "  Bemessungslastfälle");
                ZavZeilenVorschub(l, 0.3);
                _ZavTxtZeile(l, "%s", "╬bEs liegen keine Bemessungslastfälle vor.");
                ZavTxtZeileMarkiert(l, "╬bEine Stahlbetonbemessung kann daher nicht durchgeführt werden.", 0);
                ZavZeilenVorschub(l, 0.5);
            }
        } else {
            _ZavTxtZeile(l, "%s", "  Siehe STRUKTUR DER BELASTUNG");
        }
        if (p.LastuebernahmeArt == 0) {
            ZavZeilenVorschub(l, 0.5);
            ZavTitelZeile(l, "%s", "  ╬bHinweis:");
            _ZavTxtZeile(l, "%s",
                         "  Alle Einwirkungen vom Typ 'außergewöhnlich' werden bei der Fundamentbemessung ╬_nicht╬r "
                         "berücksichtigt!");
            ZavZeilenVorschub(l, 0.5);
        }
    }

    // Design situations of the stability checks.
    if (d.Boden.Standsicherheit) {
        ZAV_setFlags(l, 640);
        situationenTabelle(l, u);
        ZAV_setFlags(l, 896);
    }

    if (!stuetzenfuss) lastRichtung(l);

    // Characteristic loads.
    const std::vector<TeilEinwirkung*> faelle = lastfaelle();
    if (charakteristisch) {
        const bool wand = streifen();
        const bool neu = p.NormBeton == 1;
        const char* titel = wand ? (neu ? "Charakteristische Wandlast" : "Wandlast")
                                 : (neu ? "Charakteristische Stützenlast" : "Stützenlast");
        ZavUeberschrift(l, u, "%s", titel);
        const char* hinweis = nullptr;
        if (p.Unverschieblich)
            hinweis = wand ? "Angriffspunkt im Schwerpunkt der Wand" : "Angriffspunkt im Schwerpunkt der Stütze";
        else if (wand)
            hinweis = "Angriffspunkt im Schwerpunkt der Wand mit Abstand h über OK Fundamentplatte";
        else if (koecherHoch())
            hinweis = "Angriffspunkt im Schwerpunkt der Stütze mit Abstand h über OK Köcher";
        else
            hinweis = "Angriffspunkt im Schwerpunkt der Stütze mit Abstand h über OK Fundamentplatte";
        ZavHinweisZeile(l, "%s", hinweis);
        Lastzeilen z;
        const double null[6] = {0, 0, 0, 0, 0, 0};
        for (const TeilEinwirkung* t : faelle) {
            const LASTBILD_WERTE* w = ersterWert(t);
            // A load case whose first record holds design values belongs to the table below. One
            // without any column load still gets a row, filled with zeros, so its number does not
            // vanish from the list.
            if (w && w->Art == LASTBILD_BEMESSUNG) continue;
            z.add(t->Nummer, w ? w->Werte : null);
        }
        lastTabelle(l, z, wand, false);
    }

    // Design values.
    if (p.BemessungslastenDirekt == 1 && (d.Platte.InnereTragfaehigkeit || p.Stuetzenanschluss == 2)) {
        // Filled in the same order as the situation texts, one text per row added.
        Lastzeilen z;
        for (const TeilEinwirkung* t : faelle) {
            const LASTBILD_WERTE* w = ersterWert(t);
            if (!w || w->Art != LASTBILD_BEMESSUNG) continue;
            // A column-base position shows its engineer no load case but these, on its loads
            // page, numbered by their row there: the list numbers them the same way, not by
            // the load-case numbers they take behind the load cases of the input that the
            // position never shows (a position started from a footing's input carries them).
            z.add(stuetzenfuss ? z.n() + 1 : t->Nummer, w->Werte);
            std::string s = BemessungssituationText(t->Aktion ? t->Aktion->Flagwort : 0);
            // Pads short texts and cuts long ones to the fixed stride, so the text of row k begins
            // at 16 * k.
            s.resize(kSituationsText, '\0');
            z.situationen += s;
        }
        if (z.n() > 0) {
            if (aufgerufen)
                ZavUeberschrift(l, u, "Bemessungswerte Stützenlast aus '%s' für Stahlbetonbemessung",
                                Fremdtext(p.Nachweisname));
            else if (stuetzenfuss || !charakteristisch)
                ZavUeberschrift(l, u, "%s", "Bemessungswerte der Stützenlast");
            else
                ZavUeberschrift(l, u, "Bemessungswerte der Stützenlast für Lasteinleitung %s",
                                d.Platte.InnereTragfaehigkeit ? "und Bemessung der Fundamentplatte" : "");
            if (!stuetzenfuss)
                ZavHinweisZeile(l, "%s",
                                koecherHoch() ? "Angriffspunkt im Schwerpunkt der Stütze auf OK Köcher"
                                              : "Angriffspunkt im Schwerpunkt der Stütze auf OK Fundamentplatte");
            lastTabelle(l, z, false, true);
        }
    }

    // Notes on the bearing.
    if (p.Unverschieblich) {
        ZavHinweisZeile(l, "%s", "Das Fundament ist horizontal unverschieblich gelagert.");
        ZavHinweisZeile(l, "%s", "ê Eingeleitete Horizontalkräfte werden bei der Bemessung nicht berücksichtigt.");
    }
    if (p.Ausgesteift) {
        if (p.Unverschieblich) ZavZeilenVorschub(l, 0.3);
        ZavHinweisZeile(l, "%s", "Das Fundament ist gegen Biegung ausgesteift.");
        ZavHinweisZeile(l, "%s", "ê Die Bodenpressungen werden als gleichmäßig verteilt angenommen.");
    }

    // Moment increase: the design moments of the concrete checks and of the steel column base are
    // raised (the column's second-order effects act on the base plate as on the footing); the
    // heading names the checks it applies to.
    const bool stahl = p.Fundamenttyp == 0 && p.Stuetzenanschluss == 2;
    // With directly entered design values the factor is not listed. Otherwise it appears as soon
    // as one of the concrete checks or the steel column base is to be designed.
    if ((innen || stahl) && p.BemessungslastenDirekt == 0) {
        ZavUeberschrift(l, u, "%s",
                        innen && stahl ? "Erhöhungsfaktor für Momente bei Stahlbeton und Stahl"
                        : stahl        ? "Erhöhungsfaktor für Momente bei Stahlbemessung"
                                       : "Erhöhungsfaktor für Momente bei Stahlbetonbemessung");
        ZavHinweisZeile(l, "%s", "Zur Berücksichtigung des Momentenzuwachses aus nichtlinearen Effekten");
        ZavZeilenVorschub(l, 0.3);
        // The factor is printed as its surplus over 1: a factor of 1.10 gives 10%.
        _ZavTxtZeile(l, "úM╬\\St,TH.II.O╬r = M╬\\St╬/.╬r╬b%.0f%%", (p.Momentenzuwachsfaktor - 1.0) * 100.0);
        ZavZeilenVorschub(l, 1.0);
    }

    // Extra single and line loads.
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        const TeilEinwirkung* t = faelle[i];
        std::vector<double> einzel, linie;
        for (int j = 0; j < Count_Lastbilder(t); ++j) {
            const LASTBILD_WERTE* w = LastbildWerte(Get_Lastbild(t, j));
            if (!w) continue;
            // Loads are strung together without gaps, 3 values for a single load and 5 for a line
            // load. The counts passed below come from these lengths: two single loads make 6
            // values, and 6 / 3 = 2.
            if (w->Art == LASTBILD_EINZELLAST) einzel.insert(einzel.end(), w->Werte, w->Werte + 3);
            if (w->Art == LASTBILD_LINIENLAST) linie.insert(linie.end(), w->Werte, w->Werte + 5);
        }
        // Load cases without extra loads produce no heading, and the heading is repeated for each
        // load case that has some.
        if (einzel.empty() && linie.empty()) continue;
        ZavUeberschrift(l, u, "%s", "Zusätzliche Einzel- und Linienlasten");
        _ZavTxtZeile(l, "╬bLastfall %d: %s", t->Nummer, Fremdtext(name(static_cast<int>(i))));
        _ZavZusatzlast(l, static_cast<int>(einzel.size() / 3), einzel.data(), static_cast<int>(linie.size() / 5),
                       linie.data());
    }
}
