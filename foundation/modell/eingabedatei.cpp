// Reading and writing the component's input file: every record's fields with their versions and
// bounds, the reinforcement choice, the "#temp" backup section and the safe save.
#include "foundation/modell/eingabedatei.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "base/einheiten.h"
#include "base/idatei.h"
#include "base/ingo.h"
#include "base/iversdat.h"
#include "dialog/imsg.h"
#include "dialog/imsgbuffer.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/nachweisdefinition.h"
#include "foundation/modell/projektdaten.h"
#include "lastaustausch/brovnchw.h"
#include "lastmodell/loadcase.h"
#include "nad/inorm.h"
#include "platform/brovwin.h"
#include "platform/fehlertext.h"
#include "platform/modulereset.h"
#include "stuetzenfuss/fussplatte.h"

namespace {

// The module state.
struct Zustand {
    bool lesenErlaubt = false;
    bool schreibenErlaubt = false;
    double schreibVersion = kTalpDateiVersion;  // data version of the file being written
    std::string abschnitt;                      // the section being read (for the error place)
    std::string lesefehler;                     // where the last read failed, empty after success
    std::string schreibfehler;                  // why the last save failed, empty after success
    std::string sicherungsfehler;               // why the last backup could not be written
};

// Longest lists a file of unknown size (a pipe, a FIFO) may announce: far above what the sheets
// let a user make (an outline of a few dozen corners, a few dozen sections), far below what would
// exhaust the memory.
constexpr long long kMaxListeOhneGroesse = 100000;

Zustand& zustand() {
    static Zustand z;
    return z;
}

constexpr double kImmer = 0.0;  // a field of every accepted file

// A field that failed to read where a word stands that is no number of its kind (a shifted
// line puts "2.500000e+001" where an int belongs, an editor "abc" or "2,5" where a number does):
// the reason names the word.  The stream stands behind what the number reader took of it; the
// word is found back from there (a stream that cannot go back, a pipe, is left without it).
// Failures with a reason of their own (a line cut short, a field behind '#', a bound) keep it.
void keineZahl(char art) {
    std::FILE* f = DatenEingabe();
    if (!f || !zustand().lesefehler.empty() || !DatenFeldFehler().empty() || DatenZahlFehler() != 0 ||
        DatenFeldImKommentar() || DatenZeilensatzKurz())
        return;
    const long pos = std::ftell(f);
    if (pos < 0) return;
    // Only a read that stopped inside a word met one that is no number; one that stands at a
    // blank or at the end of the file met no word at all (a file cut off says so itself).
    const int hier = std::fgetc(f);
    std::fseek(f, pos, SEEK_SET);
    if (hier == EOF || hier <= 0x20) return;
    long anfang = pos;
    while (anfang > 0 && std::fseek(f, anfang - 1, SEEK_SET) == 0) {
        const int c = std::fgetc(f);
        if (c == EOF || c <= 0x20) break;
        --anfang;
    }
    std::string wort;
    if (std::fseek(f, anfang, SEEK_SET) == 0)
        for (int c = std::fgetc(f); c != EOF && c > 0x20 && wort.size() < 40; c = std::fgetc(f))
            wort.push_back(static_cast<char>(c));
    std::fseek(f, pos, SEEK_SET);
    if (wort.empty()) return;
    char* ende = nullptr;
    if (art == 'i') {
        (void)std::strtol(wort.c_str(), &ende, 10);
        if (ende && *ende == '\0') return;  // an int after all: the failure lies elsewhere
        zustand().lesefehler = "\"" + wort + "\" ist keine ganze Zahl";
    } else {
        (void)std::strtod(wort.c_str(), &ende);
        if (ende && *ende == '\0') return;
        zustand().lesefehler = "\"" + wort + "\" ist keine Zahl";
    }
}

// One pass over the fields, reading or writing: both directions walk the same code, so the
// order of the fields can never differ between them.  Every call records the first failure.
class Feldgang {
public:
    explicit Feldgang(bool lesen, double schreibVersion = kTalpDateiVersion)
        : lesen_(lesen), schreibVersion_(schreibVersion) {}

    bool lesen() const { return lesen_; }
    bool ok() const { return fehler_ == 0; }
    int ergebnis() const { return fehler_; }
    // The version of the data: the stored one when reading, the one written when writing.
    double version() const { return lesen_ ? AktuelleDatenversion() : schreibVersion_; }
    void fehler() { fehler_ = 1; }
    // The result of a nested section.
    void pruefe(int r) {
        if (r != 0) fehler_ = 1;
    }

    void i(int& wert, double seit = kImmer, double standard = 0.0) {
        if (!ok() || (!lesen_ && seit > schreibVersion_)) return;
        fehler_ = lesen_ ? LiesDatenfeld(&wert, 'i', seit, standard) : SchreibDatenfeld(&wert, 'i');
        if (fehler_ != 0 && lesen_) keineZahl('i');
    }
    // A choice or a switch: read, it must lie in [von, bis] (a switch: 0 or 1); a value outside
    // is no value any sheet sets, and the record keeps what it held.
    void wahl(int& wert, int von, int bis, double seit = kImmer, double standard = 0.0) {
        if (!ok()) return;
        if (!lesen_) {
            i(wert, seit, standard);
            return;
        }
        fehler_ = LiesDatenfeldImBereich(&wert, seit, standard, von, bis);
        if (fehler_ != 0) keineZahl('i');
    }
    void schalter(int& wert, double seit = kImmer, double standard = 0.0) { wahl(wert, 0, 1, seit, standard); }
    // A choice among a few values (`erlaubt` names them for the message): read, a value not among
    // them is refused and the record keeps what it held.
    void wahlAus(int& wert, std::initializer_list<int> werte, const char* erlaubt, double seit = kImmer,
                 double standard = 0.0) {
        int v = wert;
        if (!gelesenOderGeschrieben(wert, v, seit, standard)) return;
        for (int w : werte)
            if (v == w) {
                wert = v;
                return;
            }
        abgelehnt("Wert " + std::to_string(v) + " ist keiner der zulässigen Werte " + erlaubt);
    }
    // A word of flag bits: read, a value holding a bit outside `maske` is refused (`erlaubt` names
    // the bits) and the record keeps what it held.
    void bits(int& wert, int maske, const char* erlaubt, double seit = kImmer, double standard = 0.0) {
        int v = wert;
        if (!gelesenOderGeschrieben(wert, v, seit, standard)) return;
        if ((v & ~maske) != 0) {
            abgelehnt("Wert " + std::to_string(v) + " hält andere Bits als " + erlaubt);
            return;
        }
        wert = v;
    }
    // An int field whose value is checked before the record takes it: written as it is, or read
    // into `v`. True when `v` was read and waits for its check.
    bool gelesenOderGeschrieben(int& wert, int& v, double seit, double standard) {
        if (!ok()) return false;
        if (!lesen_) {
            i(wert, seit, standard);
            return false;
        }
        fehler_ = LiesDatenfeld(&v, 'i', seit, standard);
        if (fehler_ != 0) keineZahl('i');
        return ok();
    }
    // A field read whole that its record cannot hold: refused with the reason.
    void abgelehnt(const std::string& grund) {
        zustand().lesefehler = grund;
        fehler_ = 1;
    }
    // A count that may be 0 but never negative.
    void mindestens0(int& wert, double seit = kImmer, double standard = 0.0) {
        wahl(wert, 0, 2147483647, seit, standard);
    }
    void d(double& wert, double seit = kImmer, double standard = 0.0) {
        if (!ok() || (!lesen_ && seit > schreibVersion_)) return;
        if (!lesen_) {
            fehler_ = SchreibDatenfeld(&wert, 'd');
            return;
        }
        double v = wert;
        fehler_ = LiesDatenfeld(&v, 'd', seit, standard);
        if (fehler_ != 0) keineZahl('d');
        // "nan", "inf" and numbers beyond the range of a double are no value any sheet takes: the
        // field is refused as damaged and the record keeps what it held.
        if (fehler_ == 0 && !std::isfinite(v)) {
            zustand().lesefehler = "Zahl nicht endlich";
            fehler_ = 1;
        }
        if (fehler_ == 0) wert = v;
    }
    // A number that the sheets hold within [von, bis]: read, a value outside is no value any sheet
    // leaves, and the record keeps what it held.
    void dBereich(double& wert, double von, double bis, double seit = kImmer, double standard = 0.0) {
        if (!ok()) return;
        const double vorher = wert;
        d(wert, seit, standard);
        if (!ok() || !lesen_ || (wert >= von && wert <= bis)) return;
        char grund[160];
        if (bis >= 1e15)
            std::snprintf(grund, sizeof grund, "Wert %g unter dem kleinsten zulässigen Wert %g", wert, von);
        else
            std::snprintf(grund, sizeof grund, "Wert %g außerhalb des zulässigen Bereichs %g bis %g", wert, von, bis);
        wert = vorher;
        abgelehnt(grund);
    }
    // A number that its sheet holds at `grenze` or above, compared as the sheet compares it, on
    // the value rounded in the sheet's unit: what lies less than `toleranz` below is still read.
    void dAb(double& wert, double grenze, double toleranz, double seit = kImmer, double standard = 0.0) {
        if (!ok()) return;
        const double vorher = wert;
        d(wert, seit, standard);
        if (!ok() || !lesen_ || wert > grenze - toleranz) return;
        char grund[160];
        std::snprintf(grund, sizeof grund, "Wert %g unter dem kleinsten zulässigen Wert %g", wert, grenze);
        wert = vorher;
        abgelehnt(grund);
    }
    // A count of list entries read: refused before anything is allocated when the rest of the file
    // cannot hold that many entries of at least `bytes` bytes each.
    void anzahl(int& n, long bytes, double seit = kImmer, double standard = 0.0) {
        i(n, seit, standard);
        if (ok() && lesen_) moeglich(n, bytes);
    }
    // The same for a count of which a negative value, like 0, means no list.
    void anzahlOderKeine(int& n, long bytes, double seit = kImmer, double standard = 0.0) {
        i(n, seit, standard);
        if (ok() && lesen_ && n > 0) moeglich(n, bytes);
    }
    // Whether the rest of the file can hold n entries of at least `bytes` bytes each (where its
    // size is unknown, no more than `grenze`); the failure is recorded otherwise.
    bool moeglich(int n, long bytes, long long grenze = kMaxListeOhneGroesse) {
        if (AnzahlMoeglich(DatenEingabe(), n, bytes, grenze)) return true;
        zustand().lesefehler = "Anzahl " + std::to_string(n) + " unmöglich";
        fehler();
        return false;
    }
    // The end of a line of fields.  When reading, the fields up to the next end are read as a
    // record of one line (each on the line of the one before it): a field missing from its line
    // is refused there, before the fields of the next line shift into its place.
    void zeile() {
        if (!ok()) return;
        if (lesen_) {
            BeginneZeilensatz();
            return;
        }
        fehler_ = SchreibZeilenende();
    }
    // A nested section that writes lines of its own follows: the rest of the line is no longer
    // read as one record.
    void verschachtelt() {
        if (lesen_) EndeZeilensatz();
    }

private:
    bool lesen_;
    double schreibVersion_;
    int fehler_ = 0;
};

// --- nested sections --------------------------------------------------------------------------

void stahlZeile(Feldgang& g, SICHERHEIT_STAHL& rec, double nurNach) {
    if (!g.ok()) return;
    if (g.version() <= nurNach) return;
    g.verschachtelt();
    g.pruefe(g.lesen() ? LiesSICHERHEIT_STAHL(&rec) : SchreibSICHERHEIT_STAHL(&rec));
}

void material(Feldgang& g, STB_MATERIAL& m) {
    if (!g.ok()) return;
    g.verschachtelt();
    const int neu = Talp().Param.NormBeton;
    g.pruefe(g.lesen() ? LiesSTB_MATERIAL(&m, neu) : SchreibSTB_MATERIAL(&m, neu));
}

void param(Feldgang& g, PARAM& p) {
    g.wahl(p.Fundamenttyp, 0, 1, 2.57, 0);
    g.wahl(p.Stuetzenanschluss, 0, 2, 2.58, 0);
    g.schalter(p.Unverschieblich, 5.3, 0);
    g.schalter(p.Ausgesteift, 7.6, 0);
    g.i(p.LastuebernahmeArt, 6.3, 1);
    g.schalter(p.Stahlbemessungswerte, 6.6, 0);
    g.wahl(p.NormBeton, 0, 1, 2.53, 1);
    g.wahl(p.NormStahl, 0, 0, 2.53, 0);
    g.wahl(p.NormBoden, 0, 1, 2.53, 1);
    g.schalter(p.InteraktiveBewehrungswahl, 4.9, 1);
    g.zeile();

    g.schalter(p.BemessungslastenDirekt, 3.1, 0);
    // The loads sheet stores 1 + p/100 of its 0 to 999 %: a factor below 1 would take the
    // moments of the column's second-order analysis off the design moments of the plate.
    g.dBereich(p.Momentenzuwachsfaktor, 1.0, 10.99, 5.0, 1.0);
    g.mindestens0(p.MaxLastkollektive, 7.0, 5000);
    stahlZeile(g, p.GammaStahlM, 6.3);
    stahlZeile(g, p.GammaStahl2, 6.4);
    g.verschachtelt();
    if (g.ok()) g.pruefe(g.lesen() ? LiesSTB_GAMMA(&p.GammaBeton) : SchreibSTB_GAMMA(&p.GammaBeton));
    if (g.ok()) g.pruefe(g.lesen() ? LiesBODEN_GAMMA(&p.GammaBoden) : SchreibBODEN_GAMMA(&p.GammaBoden));
    if (g.ok())
        g.pruefe(g.lesen() ? LiesBODEN_SICHERHEIT_GLOBAL(&p.SicherheitBodenGlobal)
                           : SchreibBODEN_SICHERHEIT_GLOBAL(&p.SicherheitBodenGlobal));
    g.zeile();

    g.i(p.Grenzwerte.Wert1, 2.53, 0);
    g.i(p.Grenzwerte.Wert2, 2.53, 0);
    for (int k = 0; k < 6; ++k) g.d(p.Grenzwerte.Grenze[k], 2.53, (k % 2) ? 99.0 : -99.0);
    // Three pairs of a lower and an upper limit.
    for (int k = 0; k < 6 && g.ok() && g.lesen(); k += 2)
        if (p.Grenzwerte.Grenze[k] > p.Grenzwerte.Grenze[k + 1])
            g.abgelehnt("Grenzwerte: die untere Grenze " + std::to_string(p.Grenzwerte.Grenze[k]) +
                        " liegt über der oberen " + std::to_string(p.Grenzwerte.Grenze[k + 1]));
    int n = static_cast<int>(p.Farbe.size());
    g.anzahlOderKeine(n, 4, 2.53, -1);
    if (g.ok() && g.lesen()) {
        if (n < 0) {
            p.FarbAnzahl = 5;  // the table stays as it is
        } else {
            p.FarbAnzahl = n;
            p.Farbe.assign(n, 0);
            p.FarbNummer.assign(n, 0);
        }
    }
    for (int k = 0; k < n && k < static_cast<int>(p.Farbe.size()); ++k) {
        g.wahl(p.Farbe[k], 0, 255);  // an index of the 256 colours of the screen's palette
        g.mindestens0(p.FarbNummer[k]);
    }
    g.zeile();

    g.schalter(p.SystemgrafikMassstaeblich, 2.53, 1);
    g.schalter(p.SystemgrafikFuellmuster, 2.53, 1);
    g.schalter(p.SystemgrafikGroesseNach, 7.4, 1);
    g.mindestens0(p.SystemgrafikMassstab, 7.4, 1);
    g.d(p.SystemgrafikBreite, 7.3, 7.5);
    g.d(p.SystemgrafikHoehe, 7.3, 7.5);
    g.wahl(p.Querschnittsbeschreibung, 0, 2, 7.1, 1);
    g.schalter(p.AusgabeFaktorisierung, 5.8, 1);
    g.schalter(p.AusgabeKompakt, 5.9, 0);
    g.schalter(p.AusgabeBemessungslasten, 5.7, 1);
    g.schalter(p.AusgabeAlleLastkollektive, 5.7, 1);
    g.schalter(p.AusgabePlattenspannungen, 7.2, 1);
    g.schalter(p.AusgabePlattenspannungenAlle, 7.2, 0);
    g.schalter(p.AusgabePressungen, 7.2, 1);
    g.schalter(p.AusgabePressungenAlle, 7.2, 0);
    g.schalter(p.AusgabeSchweissnaehte, 7.5, 1);
    g.schalter(p.AusgabeErlaeuterungen, 2.53, 1);
    g.schalter(p.AusgabeZusammenfassung, 2.53, 1);
    g.i(p.ReserveParam, 5.2, 0);
    g.mindestens0(p.MaxTabellenLastkollektive, 6.9, 1000);
    g.zeile();
}

// The extent of the plate a section of the file must lie on, in m: the outline's for a single
// footing (the plate's size without one), the width 0 … b across a strip footing; false for an x
// position on a strip footing, which runs on along x.
bool schnittBereich(const PLATTE& p, int art, double* von, double* bis) {
    if (Talp().Param.Fundamenttyp == 1) {
        if (art == 2) return false;
        *von = 0.0;
        *bis = p.PlatteBy;
        return true;
    }
    const std::vector<double>& u = art == 2 ? p.UmrissX : p.UmrissY;
    if (u.size() >= 3) {
        *von = *std::min_element(u.begin(), u.end());
        *bis = *std::max_element(u.begin(), u.end());
    } else {
        *von = 0.0;
        *bis = art == 2 ? p.PlatteBx : p.PlatteBy;
    }
    return true;
}

// A section whose position lies beside the plate would be listed as checked with no force in it:
// the file is refused, naming the section (nr counted from 1), its position and the plate's extent.
void schnittAufPlatte(Feldgang& g, const PLATTE& p, const char* was, int nr, int art, double lage) {
    double von = 0.0, bis = 0.0;
    if (!g.ok() || !g.lesen() || !schnittBereich(p, art, &von, &bis)) return;
    // Compared in cm to two decimals, as the plate sheet compares.
    const double v = RundeDezimal(inCm(lage), 2), a = RundeDezimal(inCm(von), 2), b = RundeDezimal(inCm(bis), 2);
    if (v >= a && v <= b) return;
    char text[200];
    std::snprintf(text, sizeof text, "%s %d bei %s = %g cm liegt außerhalb der Platte (%g bis %g cm)", was, nr,
                  art == 2 ? "x" : "y", v, a, b);
    g.abgelehnt(text);
}

void platte(Feldgang& g, PLATTE& p) {
    g.wahl(p.Plattenform, 0, 2);
    g.wahl(p.Streifenart, 0, 2, 1.9, 0);
    g.d(p.PlatteH);
    g.d(p.PlatteBx);
    g.d(p.PlatteBy);
    int n = p.UmrissAnzahl();
    g.anzahl(n, 4);  // two doubles of at least two bytes each
    if (g.ok() && g.lesen()) {
        p.UmrissX.assign(n, 0.0);
        p.UmrissY.assign(n, 0.0);
    }
    for (int k = 0; k < n && g.ok(); ++k) {
        g.d(p.UmrissX[k]);
        g.d(p.UmrissY[k]);
    }
    g.zeile();

    material(g, p.Material);
    g.d(p.RandXOben);
    g.d(p.RandYOben);
    g.d(p.RandXUnten);
    g.d(p.RandYUnten);
    g.d(p.ReservePlatte1);
    g.d(p.ReservePlatte2);
    g.d(p.GrundbewehrungX);
    g.d(p.GrundbewehrungY);
    g.zeile();

    g.schalter(p.SchnittLage);
    n = static_cast<int>(p.Schnitte.size());
    g.anzahl(n, 10);  // four doubles and an int
    if (g.ok() && g.lesen()) {
        p.Schnitte.assign(n, BIEGESCHNITT{});
    }
    for (int k = 0; k < n && g.ok(); ++k) {
        BIEGESCHNITT& s = p.Schnitte[k];
        g.d(s.x);
        g.d(s.y);
        g.d(s.Breite);
        g.d(s.Winkel);
        g.wahl(s.Art, 1, 2);
    }
    // The extra sections behind the standard ones of the column (two at its centroid, four at
    // its faces), which stand where the column stands.
    for (int k = p.SchnittLage ? 4 : 2; k < static_cast<int>(p.Schnitte.size()); ++k) {
        const BIEGESCHNITT& s = p.Schnitte[k];
        schnittAufPlatte(g, p, "Bemessungsschnitt", k + 1, s.Art, s.Art == 2 ? s.x : s.y);
    }
    g.zeile();

    g.schalter(p.UnbewehrtPruefen);
    g.schalter(p.Teilflaechenbelastung, 2.46, 1);
    g.zeile();
    g.schalter(p.InnereTragfaehigkeit);
    g.schalter(p.SohldruckAusgeben, 5.4, 0);
    g.schalter(p.Mindestbewehrung, 1.8, 1);
    g.schalter(p.Verteilung);
    g.schalter(p.AbhebendeBereiche);
    g.schalter(p.WandendeBemessen, 2.3, 1);
    g.zeile();
    g.schalter(p.Durchstanzen);
    // The punching sheet's limits: a load length below 2.0 would put less load on the perimeter
    // than its loaded area carries.
    g.dBereich(p.Lasteinleitungslaenge, 2.0, 1e15, 2.2, 2.0);
    g.schalter(p.DurchstanzBewehrungsart);
    g.dBereich(p.Aufbiegewinkel, 45.0, 60.0);
    g.schalter(p.LaengsbewehrungZweck);
    g.zeile();
    g.wahl(p.SchubspannungNach, 0, 2);
    g.d(p.Erhoehungsfaktor);
    g.zeile();
    g.schalter(p.Heft525Hinweise, 1.7, 1);
    g.schalter(p.AcritRegel, 2.45, 1);
    g.dBereich(p.Bewehrungsbereich, 0.5, 1.5);
    g.wahl(p.ErsteReiheArt, 1, 2);
    g.dBereich(p.ErsteReihe, 0.3, 0.5);
    g.dBereich(p.Reihenabstand, 0.5, 0.75);
    g.wahl(p.BetaArt, 0, 3);
    g.d(p.Beta);
    g.zeile();

    g.schalter(p.Schubbemessung, 2.52, 0);
    n = static_cast<int>(p.Schubschnitte.size());
    g.anzahlOderKeine(n, 8, 2.52, 0);  // a negative count has always been read as no section
    if (g.ok() && g.lesen() && n > 0) p.Schubschnitte.assign(n, SCHUBSCHNITTLAGE{});
    for (int k = 0; k < n && g.ok(); ++k) {
        SCHUBSCHNITTLAGE& s = p.Schubschnitte[k];
        g.d(s.x);
        g.d(s.y);
        g.d(s.Winkel);
        g.wahl(s.Art, 1, 2);
    }
    for (int k = 0; k < static_cast<int>(p.Schubschnitte.size()); ++k) {
        const SCHUBSCHNITTLAGE& s = p.Schubschnitte[k];
        schnittAufPlatte(g, p, "Schubschnitt", k + 1, s.Art, s.Art == 2 ? s.x : s.y);
    }
    g.zeile();
}

void stuetzeKoecher(Feldgang& g, STUETZE& s, KOECHER& k, bool mitKoecher) {
    g.schalter(s.Querschnitt);
    g.d(s.StuetzeBx);
    g.d(s.StuetzeBy);
    g.d(s.StuetzeX);
    g.d(s.StuetzeY);
    g.d(s.Wandabstand, 2.0, 0.0);
    g.zeile();
    material(g, s.StuetzeMaterial);
    if (g.ok() && g.lesen()) {
        s.StuetzeMaterial.StahlSchub = s.StuetzeMaterial.StahlBiegung;
        s.StuetzeMaterial.StahlSchubAlt = s.StuetzeMaterial.StahlBiegungAlt;
        s.StuetzeMaterial.StahlSchubNeu = s.StuetzeMaterial.StahlBiegungNeu;
    }
    g.wahl(k.Fuge, 1, 2);  // 1 "glatt", 2 "verzahnt"
    g.zeile();
    g.schalter(k.Achsensymmetrisch);
    g.schalter(k.Konisch);
    g.d(k.WandObenX);
    g.d(k.WandObenY);
    g.d(k.WandUntenX);
    g.d(k.WandUntenY);
    g.zeile();
    // The pocket sheet's own sign checks, made on centimetres rounded to two decimals: a joint,
    // a height or depth, an edge or leg distance below zero, a provided column reinforcement below
    // zero and a largest bar below 6 mm are no pocket it leaves (a negative edge distance of the
    // column bars lengthens their lever arm and shortens the steel designed).  Only a footing
    // with a pocket is designed on them; another keeps whatever its file holds there.
    constexpr double kHalberHundertstelZentimeter = 0.00005;  // m
    const auto ab = [&g, mitKoecher](double& wert, double grenze, double toleranz) {
        if (mitKoecher)
            g.dAb(wert, grenze, toleranz);
        else
            g.d(wert);
    };
    ab(k.KoecherHoehe, 0.0, kHalberHundertstelZentimeter);
    ab(k.KoecherTiefe, 0.0, kHalberHundertstelZentimeter);
    g.zeile();
    ab(k.FugeObenX, 0.0, kHalberHundertstelZentimeter);
    ab(k.FugeObenY, 0.0, kHalberHundertstelZentimeter);
    ab(k.FugeUnten, 0.0, kHalberHundertstelZentimeter);
    g.zeile();
    material(g, k.KoecherMaterial);
    ab(k.RandStuetzenbewehrung, 0.0, kHalberHundertstelZentimeter);
    g.schalter(k.StuetzenbewehrungGegeben, 5.5, 1);
    g.d(k.AsErf1, 5.5, 0.00251);
    g.d(k.AsErf2, 5.5, 0.00251);
    g.d(k.AsErf3, 5.5, 0.00251);
    g.d(k.AsErf4, 5.5, 0.00251);
    constexpr double kHalbesHundertstelQuadratzentimeter = 0.0000005;  // m²
    ab(k.AsVorh1, 0.0, kHalbesHundertstelQuadratzentimeter);
    ab(k.AsVorh2, 0.0, kHalbesHundertstelQuadratzentimeter);
    ab(k.AsVorh3, 0.0, kHalbesHundertstelQuadratzentimeter);
    ab(k.AsVorh4, 0.0, kHalbesHundertstelQuadratzentimeter);
    ab(k.DsMax, 0.006, 0.000005);  // 6 mm, rounded to 0.01 mm
    g.schalter(k.Verbund1);
    g.wahlAus(k.Verbund2, {0, 1, 3}, "0 (gerade), 1 (Haken) und 3 (Schlaufen)");
    g.d(k.CnomStuetze);
    g.zeile();
    g.schalter(k.Bemessungsmodell);
    g.d(k.Druckstrebenwinkel);
    g.schalter(k.Mindesteinbindung, 5.6, 1);
    g.d(k.Heft411Wert);
    g.schalter(k.BauzustandDurchstanzen);
    g.d(k.BauzustandLast);
    g.zeile();
    g.wahl(k.KoecherSchalter, 1, 2);  // 1 block, 2 walls
    ab(k.RandKoecherbewehrung, 0.0, kHalberHundertstelZentimeter);
    ab(k.Schenkelabstand, 0.0, kHalberHundertstelZentimeter);
    g.i(k.KoecherSchalter2);
    g.zeile();
}

// The values of the stability sheet are read within the ranges its fields hold: a sole friction
// angle of 90° gives tan δ_s without bound and a sliding check that always passes, an embedment
// or a ground-water level above the ground (negative depths) and a mobilisation of the passive
// earth pressure beyond 100 % are no input the checks of DIN 1054 are made for, nor are a wall
// friction factor δ_p/φ beyond the list's 0 to 1 or a raise of the table pressure for high
// strength beyond the field's 50 %.  A negative unit weight of the plate would take load off the
// soil.
void boden(Feldgang& g, BODEN& b) {
    g.schalter(b.Standsicherheit);
    g.dBereich(b.WichtePlatte, 0.0, 1e15);
    g.dBereich(b.Einbindetiefe, 0.0, 1000.0);
    g.zeile();
    g.dBereich(b.Grundwasser, 0.0, 1000.0);
    g.verschachtelt();
    if (g.ok()) {
        if (g.version() > 3.8) g.pruefe(g.lesen() ? LiesBODEN_PROFIL(1, &b.Profil) : SchreibBODEN_PROFIL(1, &b.Profil));
    }
    g.schalter(b.Erdwiderstand, 4.2, 0);
    g.wahl(b.ErddruckModus, 0, 2, 4.3, 0);
    g.dBereich(b.MindestReibungswinkel, 0.0, 99.0, 4.4, 30.0);
    g.dBereich(b.Wandreibungsfaktor, 0.0, 1.0, 3.6, 2.0 / 3.0);  // δ_p/φ: 0, 1/3, 2/3 or 1
    g.wahl(b.Nachweisfuehrung, 0, 2);
    g.schalter(b.SohldruckAusGutachten, 1.1, 0);
    g.d(b.SigmaZul, 1.1, 250.0);
    g.zeile();
    g.schalter(b.Kippen, 4.0, 1);
    g.schalter(b.KippenSohldruck, 3.3, 1);
    g.schalter(b.KippenStahlbetonLasten, 7.7, 0);
    g.dBereich(b.MobilKippen, 0.0, 1.0, 3.5, 0.0);
    g.zeile();
    g.schalter(b.Regelfall, 3.2, 1);
    g.mindestens0(b.Baugrund);
    g.d(b.WichteUeberPlatte);
    g.schalter(b.Setzungsempfindlich);
    g.schalter(b.HoheFestigkeit, 6.0, 0);
    // Up to 7.7 the factor was stored as an int token (a factor of 1.5 came back as 1); from 7.8
    // on it is a double.
    if (g.version() < kTalpDateiVersionFaktorDouble) {
        int alt = static_cast<int>(b.HoheFestigkeitFaktor);
        g.i(alt, 6.0, 1);
        if (g.ok() && g.lesen()) b.HoheFestigkeitFaktor = alt;
    } else {
        g.dBereich(b.HoheFestigkeitFaktor, 1.0, 1.5, kTalpDateiVersionFaktorDouble, 1.0);  // 0 to 50 %
    }
    g.wahl(b.Bodenzusammensetzung, 0, 3);
    g.wahl(b.Bodenkonsistenz, 0, 2);
    g.schalter(b.Lagerungszustand);
    g.schalter(b.Gesteinszustand);
    g.zeile();
    g.schalter(b.Grundbruch, 3.2, 1);
    g.wahl(b.Bezugsgroesse, 1, 3);
    g.dBereich(b.MobilGrundbruch, 0.0, 1.0, 3.5, 0.5);
    g.zeile();
    g.schalter(b.Gleiten, 3.2, 1);
    // The sheet takes 1° to 45°; a 0 of a component set up before the angle had a default of its
    // own still opens (it leaves the sliding check without resistance, on the safe side).
    g.dBereich(b.Sohlreibungswinkel, 0.0, 45.0);
    g.dBereich(b.MobilGleiten, 0.0, 1.0);
    g.zeile();
    g.schalter(b.Resultierende, 3.2, 1);
    g.schalter(b.ResultierendeSohldruck, 3.4, 1);
    g.zeile();
    g.schalter(b.Setzungen, 1.3, 1);
    g.schalter(b.GrenztiefeVorgeben, 4.1, 0);
    g.d(b.Grenztiefe);
    g.d(b.SetzungZul);
    g.d(b.SchiefstellungX);
    g.d(b.SchiefstellungY);
    g.d(b.MobilSetzung, 3.5, 0.0);
    g.zeile();
    g.d(b.MobilZusatz, 6.2, 0.0);
    g.zeile();
}

void editionsHinweis() {
    const int n = MsgBuffer_Open();
    if (n < 0) return;
    MsgBuffer_SetTitle(n, "Hinweis zu Ausgabe 2001 der DIN 1045-1 ");
    MsgAddBuffer("%s", "Die Ausgabe der DIN 1045-1 von 2001 wird ");
    MsgAddBuffer("%s", "vom Programm nicht weiter unterstützt!");
    MsgAddBuffer("%s", "");
    MsgAddBuffer("%s", "Die Berechnung erfolgt stattdessen auf Basis");
    MsgAddBuffer("%s", "der Ausgabe 2008 von DIN 1045-1.");
    MsgBuffer_SetBackColor(Nearest_Color_Index(255, 255, 120));
    MsgBuffer_Show(n, 4);
    MsgBuffer_Close(n);
}

// The steel-base sections just read, from their heading line "# STAHL_FUSSPLATTE" to the end of
// the line of their last field, taken from the stream between `anfang` (behind the field before
// them) and the current position, which is left as it was.  Empty where the stream cannot tell
// its positions (a pipe) or the bytes are not laid out as a save writes them: the sections are
// then written from the records.
std::string stahlfussText(std::FILE* f, long anfang) {
    constexpr long kGroesstesText = 1L << 20;  // far beyond the sections' some 30 kB
    const long ende = f ? std::ftell(f) : -1;
    if (anfang < 0 || ende <= anfang || ende - anfang > kGroesstesText) return {};
    std::string text(static_cast<std::size_t>(ende - anfang), '\0');
    bool ok = std::fseek(f, anfang, SEEK_SET) == 0 && std::fread(text.data(), 1, text.size(), f) == text.size();
    // The rest of the last line: blanks up to its line break.
    for (int c = ok ? std::fgetc(f) : EOF;; c = std::fgetc(f)) {
        if (c == ' ') {
            text += ' ';
        } else {
            ok = ok && c == '\n';
            if (ok) text += '\n';
            break;
        }
    }
    std::clearerr(f);
    if (std::fseek(f, ende, SEEK_SET) != 0) return {};
    if (!ok) return {};
    const std::string kopf = "# STAHL_FUSSPLATTE\n";
    const std::size_t start = text.find(kopf);
    if (start == std::string::npos || text.find_first_not_of(" \n", 0) != start) return {};
    return text.substr(start);
}

// Groups after the version line; the load cases and what follows them are handled by the callers.
void abschnitt(const Feldgang& g, const char* name) {
    if (g.lesen() && g.ok()) zustand().abschnitt = name;
}

int datensatz(Feldgang& g) {
    TALP_DATEN& t = Talp();
    abschnitt(g, "Parameter");
    param(g, t.Param);
    abschnitt(g, "Fundamentplatte");
    platte(g, t.Platte);
    abschnitt(g, "Stütze und Köcher");
    stuetzeKoecher(g, t.Stuetze, t.Koecher, t.Param.Fundamenttyp == 0 && t.Param.Stuetzenanschluss == 1);
    abschnitt(g, "Boden");
    boden(g, t.Boden);
    abschnitt(g, "Bewehrungswahl");
    g.verschachtelt();
    if (g.ok()) g.pruefe(g.lesen() ? LiesBEWEHRUNGSWAHL() : SchreibBEWEHRUNGSWAHL());
    if (g.ok() && g.version() > 6.6) {
        SetFussPlatteBetonNorm(t.Param.NormBeton);
        abschnitt(g, "Stahlstützenfuß");
        g.verschachtelt();
        if (g.lesen()) {
            std::FILE* ein = DatenEingabe();
            const long anfang = ein ? std::ftell(ein) : -1;
            g.pruefe(LiesSTAHL_FUSSPLATTE(&StahlFussPlatte()));
            if (g.ok()) g.pruefe(LiesSTAHL_FUSSPLATTE_TALPA(&StahlFussPlatteTalpa()));
            MerkeFussPlatteText(g.ok() ? stahlfussText(ein, anfang) : std::string());
        } else if (const std::string* text = FussPlatteText(); text && g.version() == kTalpDateiVersion) {
            // Nothing changed since the read: the sections go back as they were read.
            std::FILE* aus = DatenAusgabe();
            g.pruefe(aus && std::fwrite(text->data(), 1, text->size(), aus) == text->size() && !std::ferror(aus) ? 0
                                                                                                                 : 1);
        } else {
            g.pruefe(SchreibSTAHL_FUSSPLATTE(&StahlFussPlatte()));
            if (g.ok()) g.pruefe(SchreibSTAHL_FUSSPLATTE_TALPA(&StahlFussPlatteTalpa()));
        }
    }
    return g.ergebnis();
}

}  // namespace

// --- BEWEHRUNGSWAHL ---------------------------------------------------------------------------

namespace {

int bewwahl(bool lesen, BEWEHRUNGSWAHL& w) {
    Feldgang g(lesen, zustand().schreibVersion);
    auto liste = [&](int n, BEWWAHLPOS* p) {
        g.verschachtelt();
        if (g.ok()) g.pruefe(lesen ? LiesBEWWAHLPOS(n, p) : SchreibBEWWAHLPOS(n, p));
    };
    // A list of three positions of which only the first is kept.
    auto ersteVonDrei = [&](BEWWAHLPOS& erste, const BEWWAHLPOS& zweite) {
        BEWWAHLPOS drei[3] = {erste, zweite, w.ObenX};
        liste(3, drei);
        if (lesen && g.ok()) erste = drei[0];
    };
    g.i(w.KoecherEinheitlich, 4.7, 0);
    liste(3, w.Koecher);
    liste(3, w.Stuetze);
    g.i(w.ObenEinheitlich, 4.7, 0);
    g.i(w.UntenEinheitlich, 4.7, 0);
    ersteVonDrei(w.ObenX, w.ObenX);
    ersteVonDrei(w.UntenX, w.ObenX);
    g.schalter(w.StreifenXEinheitlich, 4.6, 0);
    g.wahl(w.StreifenXAnzahl, 0, 8, 4.5, 0);
    liste(8, w.StreifenX);
    liste(1, &w.ObenY);
    liste(1, &w.UntenY);
    g.schalter(w.StreifenYEinheitlich, 4.6, 0);
    g.wahl(w.StreifenYAnzahl, 0, 8, 4.5, 0);
    liste(8, w.StreifenY);
    g.i(w.RundschnittEinheitlich, 4.7, 0);
    liste(2, w.Rundschnitt);
    liste(3, w.Durchstanz);
    liste(1, &w.DurchstanzZusatz);
    g.i(w.ReihenEinheitlich, 4.6, 0);
    int n = 15;
    g.i(n);
    if (g.ok()) {
        if (n < 0) return 1;
        if (lesen) {
            // Every position takes at least one field of two bytes: a count beyond what the rest
            // of the file can hold (or, where its size is unknown, beyond 65536) is damage.
            if (!g.moeglich(n, 2, 65536)) return 1;
            std::vector<BEWWAHLPOS> reihen(n);
            liste(n, reihen.data());
            for (int k = 0; k < n && k < 15; ++k) w.Reihen[k] = reihen[k];
        } else {
            liste(15, w.Reihen);
        }
    }
    g.zeile();
    return g.ergebnis();
}

}  // namespace

int LiesBEWEHRUNGSWAHL() { return bewwahl(true, Talp().Bewehrungswahl); }
int SchreibBEWEHRUNGSWAHL() { return bewwahl(false, Talp().Bewehrungswahl); }

// --- the data set -----------------------------------------------------------------------------

void SetDatensatzLesenErlaubt(int erlaubt) { zustand().lesenErlaubt = erlaubt != 0; }
void SetDatensatzSchreibenErlaubt(int erlaubt) { zustand().schreibenErlaubt = erlaubt != 0; }
void ResetTalpDatei() { zustand() = Zustand{}; }

int InitDatensatz() {
    TALP_DATEN& t = Talp();
    RegistriereLastfallDaten();
    t.Din1045Ausgabe2008 = 1;
    SetNormAusgabe(0);
    InitPARAM(&t.Param);
    InitPLATTE(&t.Platte);
    InitSTUETZE(&t.Stuetze);
    InitKOECHER(&t.Koecher);
    InitBODEN(&t.Boden);
    SetLastTitel();
    InitBEWEHRUNGSWAHL(&t.Bewehrungswahl);
    SetFussPlatteBetonNorm(t.Param.NormBeton);
    InitSTAHL_FUSSPLATTE(&StahlFussPlatte());
    InitSTAHL_FUSSPLATTE_TALPA(&StahlFussPlatteTalpa());
    MerkeFussPlatteText(std::string());
    ResetFussPlatteErgebnisse();
    t.LfAutomatisch = 1;
    t.LfStandard = 0;
    t.LfVorgabeNeu = 2;
    return 0;
}

namespace {

// What may follow a data set without load cases: nothing but white space, a comment line or the
// "#temp" line of a backup, or the rest of a blanked backup (its data version line, of which the
// blanking left the word "Datenversionsnummer").  Anything else (a number) is data the count
// would leave unread: the fields before it were shifted, and the file is damaged.
bool nichtsDahinter(std::FILE* f, const char* wo) {
    int c = std::fgetc(f);
    while (c != EOF && c <= 0x20) c = std::fgetc(f);
    if (c == EOF) return true;
    std::ungetc(c, f);
    if (c == '#' || c == 'D') return true;
    zustand().lesefehler = std::string("Daten hinter ") + wo;
    return false;
}

// The line of the stream's position (from 1), or 0 where the stream cannot go back (a pipe).
long zeileAn(std::FILE* f) {
    const long pos = std::ftell(f);
    if (pos < 0 || std::fseek(f, 0, SEEK_SET) != 0) return 0;
    long zeile = 1;
    for (long k = 0; k < pos; ++k) {
        const int c = std::fgetc(f);
        if (c == EOF) break;
        if (c == '\n') ++zeile;
    }
    std::fseek(f, pos, SEEK_SET);
    return zeile;
}

// Whether nothing but blanks and comment lines follows the position of the stream (which it
// leaves behind them): a read that failed there met the end of a file cut short.
bool nurNochLeeres(std::FILE* f) {
    for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f)) {
        if (c == '#') {
            while (c != '\n' && c != EOF) c = std::fgetc(f);
            if (c == EOF) break;
        } else if (c > 0x20) {
            std::ungetc(c, f);
            return false;
        }
    }
    return true;
}

// The version of the data, which the file's first line carries: a file without one (empty, or
// another file's text) and a version this program cannot read are named as what they are.
int liesDatensatz(std::FILE* f) {
    MerkeFussPlatteText(std::string());
    const long anfang = f ? std::ftell(f) : -1;
    const int version = LiesDatenversion(f, kTalpDateiVersion);
    char grund[160];
    if (version == 2) {
        std::snprintf(grund, sizeof grund, "Datenversion %g neuer als die des Programms (%g)", AktuelleDatenversion(),
                      kTalpDateiVersion);
        zustand().lesefehler = grund;
        return 1;
    }
    if (version != 0) {
        // (A stream that cannot go back, a pipe, is left without the reason.)
        if (f && anfang >= 0 && std::fseek(f, anfang, SEEK_SET) == 0)
            zustand().lesefehler =
                nurNochLeeres(f) ? "die Datei ist leer" : "die Datei beginnt nicht mit der Nummer ihrer Datenversion";
        return 1;
    }
    if (AktuelleDatenversion() < kTalpDateiAeltesteVersion) {
        MsgM(kMsgBox, "%s", "Alte Fundamentversion nicht lesbar!");
        std::snprintf(grund, sizeof grund, "Datenversion %g älter als %g", AktuelleDatenversion(),
                      kTalpDateiAeltesteVersion);
        zustand().lesefehler = grund;
        return 1;
    }
    Feldgang g(true);
    g.zeile();
    if (datensatz(g) != 0) return 1;

    TALP_DATEN& t = Talp();
    int ausgabe = 0;
    g.i(ausgabe, 3.8, 0);
    if (!g.ok()) return 1;
    if (ausgabe == 0) editionsHinweis();
    t.Din1045Ausgabe2008 = 1;
    SetNormAusgabe(0);

    int anzahl = 0;
    zustand().abschnitt = "Anzahl der Lastfälle";
    g.i(anzahl, 4.8, 1);
    g.verschachtelt();
    if (!g.ok()) return 1;
    if (anzahl <= 0) {
        if (!nichtsDahinter(f, "der Lastfallanzahl 0")) return 1;
        // The data set stands on its own: it holds no load case, so none of a data set read
        // before stays, nor the checks built from those, and the situation settings (not stored
        // behind a count of 0) are those of a new data set, as the program start reads it.
        if (t.Lastfaelle) Destroy_EinwirkungsGruppe(t.Lastfaelle);
        t.Lastfaelle = nullptr;
        Set_Globale_NachweisGruppe(nullptr);
        t.LfAutomatisch = 1;
        t.LfStandard = 0;
        t.LfVorgabeNeu = 2;
        return 0;
    }
    zustand().abschnitt = "Lastfälle";
    LastfallDatenLeseFehler(true);
    EinwirkungsGruppe* gruppe = nullptr;
    {
        // The load model as the program writes it, every field in its range.
        StrengeLesart streng;
        gruppe = Lies_EinwirkungsGruppe_Ops(f, TalpLastOpsTabelle());
    }
    if (!gruppe || LastfallDatenLeseFehler(true)) {
        if (gruppe) Destroy_EinwirkungsGruppe(gruppe);
        return 1;
    }
    if (t.Lastfaelle) Destroy_EinwirkungsGruppe(t.Lastfaelle);
    t.Lastfaelle = gruppe;

    int nachweisdaten = 1;
    zustand().abschnitt = "Nachweisdaten";
    g.i(nachweisdaten, 5.1, 1);
    if (!g.ok()) return 1;
    if (nachweisdaten == 0) {
        // The file carries no checks: those built from the load cases replaced above go with them
        // (the calculation builds them anew).
        Set_Globale_NachweisGruppe(nullptr);
        Registriere_TALPA_Nachweisdefinition();
    } else {
        // The check data as the program writes it, every count and kind in its range.
        StrengeLesart streng;
        if (LiesNachweisdaten(f) != 0) return 1;
    }
    zustand().abschnitt = "Bemessungssituationen";
    g.schalter(t.LfAutomatisch, 6.1, 0);
    g.schalter(t.LfStandard, 6.1, 0);  // 0 "LF 1", 1 "LF 2"
    g.bits(t.LfVorgabeNeu, kLfBitsErlaubt, kLfBitsErlaubtText, 3.7, 2);
    if (!g.ok()) return 1;
    // The last field: what follows can only be a backup or a comment, as behind a count of 0.
    return nichtsDahinter(f, "dem letzten Feld") ? 0 : 1;
}

}  // namespace

int LiesDatensatz(std::FILE* f) {
    if (!zustand().lesenErlaubt) return 0;
    Zustand& z = zustand();
    z.lesefehler.clear();
    z.abschnitt = "Datenversion";
    if (!f) {
        z.lesefehler = "Datei nicht geöffnet";
        return 1;
    }
    const double grenze = DatenZahlgrenze();
    SetDatenZahlgrenze(kGroessteZahl);
    const int r = liesDatensatz(f);
    EndeZeilensatz();
    SetDatenZahlgrenze(grenze);
    if (r == 0) {
        z.lesefehler.clear();
        return 0;
    }
    std::string ort;
    if (const long zeile = zeileAn(f); zeile > 0) ort = "Zeile " + std::to_string(zeile) + ", ";
    ort += "Abschnitt \"" + z.abschnitt + "\"";
    // A number refused by the bound of the data set, in whichever section it stood.
    if (z.lesefehler.empty() && DatenZahlFehler() == 1) z.lesefehler = "Zahl nicht endlich";
    if (z.lesefehler.empty() && DatenZahlFehler() == 2) z.lesefehler = "Betrag der Zahl über 1e15";
    if (z.lesefehler.empty() && DatenFeldImKommentar())
        z.lesefehler =
            "ein Feld steht hinter # am Zeilenanfang (als Kommentar gelesen, die Felder dahinter verschöben sich)";
    if (z.lesefehler.empty() && !DatenFeldFehler().empty()) z.lesefehler = DatenFeldFehler();
    // A file that ends before its last field: cut off (by a full disk, a copy broken off).
    if (z.lesefehler.empty() && nurNochLeeres(f)) z.lesefehler = "die Datei endet vor dem letzten Feld (abgeschnitten)";
    if (z.lesefehler.empty() && DatenZeilensatzKurz())
        z.lesefehler =
            "der Zeile fehlt ein Feld (Zeile geteilt oder ein Teil auskommentiert, die Felder dahinter "
            "verschöben sich)";
    if (!z.lesefehler.empty()) ort += ": " + z.lesefehler;
    z.lesefehler = ort;
    return 1;
}

const std::string& DatensatzLesefehler() { return zustand().lesefehler; }

int SchreibDatensatz(std::FILE* f) {
    if (!zustand().schreibenErlaubt) return 0;
    return SchreibDatensatzAlsVersion(f, kTalpDateiVersion);
}

int SchreibDatensatzAlsVersion(std::FILE* f, double version) {
    if (!f) return 1;
    if (SchreibDatenversion(f, version) != 0) return 1;
    zustand().schreibVersion = version;
    struct Zurueck {
        ~Zurueck() { zustand().schreibVersion = kTalpDateiVersion; }
    } zurueck;
    Feldgang g(false, version);
    if (datensatz(g) != 0) return 1;
    TALP_DATEN& t = Talp();
    int ausgabe = t.Din1045Ausgabe2008;
    g.i(ausgabe, 3.8);
    int anzahl = AnzahlLastfaelle();
    g.i(anzahl, 4.8);
    g.zeile();
    if (!g.ok()) return 1;
    if (anzahl <= 0 && version >= 4.8) return std::ferror(f) ? 1 : 0;
    // Files without the count always hold a container.
    EinwirkungsGruppe* leer = t.Lastfaelle ? nullptr : Create_EinwirkungsGruppe();
    const int geschrieben = Schreib_EinwirkungsGruppe(f, t.Lastfaelle ? t.Lastfaelle : leer);
    if (leer) Destroy_EinwirkungsGruppe(leer);
    if (!geschrieben) return 1;
    int nachweisdaten = 0;
    g.i(nachweisdaten, 5.1);
    g.zeile();
    g.i(t.LfAutomatisch, 6.1);
    g.i(t.LfStandard, 6.1);
    g.i(t.LfVorgabeNeu, 3.7);
    g.zeile();
    if (!g.ok()) return 1;
    return std::ferror(f) ? 1 : 0;
}

// --- files ------------------------------------------------------------------------------------

int SpeichereDatensatz(const std::string& pfad) {
    // Before the program start enabled writing, the file is left as it is.
    if (!zustand().schreibenErlaubt) return 0;
    std::string& grund = zustand().schreibfehler;
    grund.clear();
    if (pfad.empty()) {
        grund = "kein Dateiname";
        return 1;
    }
    // Through a side file in the same folder that replaces the old file only when complete.
    SichereDatei datei(pfad);
    if (!datei.datei()) {
        grund = "Die Eingabedatei kann nicht geschrieben werden: " + datei.grund();
        return 1;
    }
    if (SchreibDatensatz(datei.datei()) != 0) {
        grund = "Die Eingabedatei kann nicht geschrieben werden: " +
                (std::ferror(datei.datei()) ? SchreibfehlerUrsache(datei.datei()) : std::string("Datenfehler"));
        return 1;
    }
    if (datei.Abschliessen() != 0) {
        grund = "Die Eingabedatei kann nicht geschrieben werden: " + datei.grund();
        return 1;
    }
    return 0;
}

const std::string& DatensatzSchreibfehler() { return zustand().schreibfehler; }
const std::string& TempSicherungFehler() { return zustand().sicherungsfehler; }

int LadeDatensatz(const std::string& pfad) {
    // Only an ordinary file: a FIFO would wait, a device would give bytes for ever.
    std::string grund;
    std::FILE* f = OeffneNormaleDatei(pfad.c_str(), "rb", &grund);
    if (!f) {
        zustand().lesefehler = grund;
        return 1;
    }
    const int r = LiesDatensatz(f);
    std::fclose(f);
    return r;
}

long AnhaengenTempSicherung(const std::string& pfad) { return SchreibTempSicherung(pfad, -1); }

long SchreibTempSicherung(const std::string& pfad, long an) {
    // A file without write rights stays as it is, also for the superuser, who could open it: the
    // save refuses it likewise.  Nor is anything appended to what is no ordinary file.
    std::string& grund = zustand().sicherungsfehler;
    grund.clear();
    if (SchreibZielPruefen(pfad) != SchreibZielArt::Datei) {
        grund = IstNormaleDatei(pfad.c_str()) ? "keine Schreibrechte" : "keine normale Datei";
        return -1;
    }
    std::FILE* f = OeffneNormaleDatei(pfad.c_str(), "r+b", &grund);
    if (!f) return -1;
    long position = -1;
    if (std::fseek(f, 0, SEEK_END) == 0) position = std::ftell(f);
    // Over the earlier backup: the file is cut back first, so nothing of it stays behind.
    if (an >= 0 && position >= an && std::fflush(f) == 0 && ::ftruncate(fileno(f), static_cast<off_t>(an)) == 0 &&
        std::fseek(f, an, SEEK_SET) == 0)
        position = an;
    bool ok = position >= 0 && std::fputs("\n#temp\n", f) != EOF && SchreibDatensatz(f) == 0 && std::fflush(f) == 0 &&
              ::fsync(fileno(f)) == 0;
    if (!ok) grund = std::ferror(f) ? SchreibfehlerUrsache(f) : platform::fehlerText(errno ? errno : EIO);
    if (std::fclose(f) != 0) {
        if (ok) grund = platform::fehlerText(errno ? errno : EIO);
        ok = false;
    }
    if (ok) return position;
    // A backup that could not be written whole (a full disk, a file size limit) is cut back out
    // at once: closing has flushed what stdio still held, so the cut is the last word.  A half
    // section behind the regular data would be offered at the next start and could not be read.
    if (position >= 0) {
        struct stat st {};
        if (::stat(pfad.c_str(), &st) == 0 && st.st_size > position)
            ::truncate(pfad.c_str(), static_cast<off_t>(position));
    }
    return -1;
}

int LeerenTempSicherung(const std::string& pfad, long position) {
    if (position < 0) return 1;
    std::FILE* f = OeffneNormaleDatei(pfad.c_str(), "r+b");
    if (!f) return 1;
    static const char leer[] = "\n                 \n";  // 19 bytes
    bool ok = std::fseek(f, position, SEEK_SET) == 0 && std::fwrite(leer, 1, 19, f) == 19 && std::fflush(f) == 0;
    if (std::fclose(f) != 0) ok = false;
    return ok ? 0 : 1;
}

int EntfernenTempSicherung(const std::string& pfad, long position) {
    if (position < 0) return 1;
    struct stat st {};
    if (::stat(pfad.c_str(), &st) != 0 || st.st_size < position) return 1;
    return ::truncate(pfad.c_str(), static_cast<off_t>(position)) == 0 ? 0 : 1;
}

int FindeTempSicherung(std::FILE* f, long* position) {
    if (!f) return -1;
    if (LiesDatensatz(f) != 0) return -1;
    // The rest of the regular data: look for a line that is exactly "#temp".
    std::string zeile;
    long zeilenStart = std::ftell(f);
    for (int c = std::fgetc(f);; c = std::fgetc(f)) {
        if (c == EOF || c == '\n') {
            if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
            if (zeile == "#temp") {
                if (position) *position = zeilenStart - 1;
                return 1;
            }
            if (c == EOF) return 0;
            zeile.clear();
            zeilenStart = std::ftell(f);
            continue;
        }
        zeile.push_back(static_cast<char>(c));
    }
}

TALP_MODULE_RESET(FoundationModell, "foundation/modell/eingabedatei", ResetTalpDatei)
