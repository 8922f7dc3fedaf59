// The calculation of a foundation component: the start entry, the design run step by step into
// the output list, its side lists, the history line, and the messages at the end of a run.
#include "foundation/rechnung/berechnung.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "base/einheiten.h"
#include "base/ibauteil.h"
#include "base/idatei.h"
#include "base/ingo.h"
#include "boden/standerdwiderstand.h"
#include "boden/standsicherheit.h"
#include "dialog/imsg.h"
#include "dialog/imsgbuffer.h"
#include "dialog/imsgfort.h"
#include "foundation/liste/belastung.h"
#include "foundation/liste/lastliste.h"
#include "foundation/liste/sohldrliste.h"
#include "foundation/liste/zavsystem.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/plattenwerte.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/modell/standregeln.h"
#include "foundation/rechnung/bemhilfen.h"
#include "foundation/rechnung/durchstanzen.h"
#include "foundation/rechnung/fortschritt.h"
#include "foundation/rechnung/fundbieg.h"
#include "foundation/rechnung/koecherschritt.h"
#include "foundation/rechnung/nachweisset.h"
#include "foundation/rechnung/schubbemessung.h"
#include "foundation/rechnung/stahlstuetzenfuss.h"
#include "foundation/rechnung/standnachweis.h"
#include "foundation/rechnung/unbewehrt.h"
#include "lastaustausch/nwgnbrov.h"
#include "laststruktur/einwdatei.h"
#include "material/zavmaterial.h"
#include "nad/inorm.h"
#include "platform/brovgrft.h"
#include "platform/brovwin.h"
#include "platform/cp850.h"
#include "platform/cp850utf8.h"
#include "platform/fehlertext.h"
#include "platform/gsu.h"
#include "platform/hookregistry.h"
#include "platform/modulereset.h"
#include "platform/window.h"
#include "report/ioliwrt.h"
#include "report/zavtext.h"
#include "stuetzenfuss/fussplatte.h"
#include "stuetzenfuss/stahlprofil.h"
#include "stuetzenfuss/zavfusseingabe.h"

namespace {

TalpSchrittErgebnis biegung(std::FILE* l, double g);
TalpSchrittErgebnis schub(std::FILE* l, double g);
TalpSchrittErgebnis bodensituation(std::FILE* l, double);
// The check whether the plate may stay unreinforced: its 1 says that it may.
TalpSchrittErgebnis unbewehrt(std::FILE* l, double) {
    ZavLegendeLoeschen();
    const int r = UnbewBemZulaessig(l);
    ZavLegende(l);
    return r == 1 ? SCHRITT_OHNE_BEWEHRUNG : TalpSchrittErgebnis::ausCode(r);
}
// The steps of the other files, whose checks answer with a code.
TalpSchrittErgebnis stahlstuetzenfuss(std::FILE* l, double g) {
    return TalpSchrittErgebnis::ausCode(StahlStuetzenfussSchritt(l, g));
}
TalpSchrittErgebnis durchstanzen(std::FILE* l, double g) { return TalpSchrittErgebnis::ausCode(DurchstanzenInt(l, g)); }
TalpSchrittErgebnis standsicherheit(std::FILE* l, double g) {
    return TalpSchrittErgebnis::ausCode(StandsicherheitSchritt(l, g));
}

// Size and time of the last change of the input file, to tell whether anything else wrote it.
struct SicherungsStand {
    long long groesse = -1;
    long long zeit = 0;
    bool operator==(const SicherungsStand&) const = default;
};

SicherungsStand sicherungsStand(const std::string& pfad) {
    struct stat st {};
    if (pfad.empty() || ::stat(pfad.c_str(), &st) != 0) return {};
    return {static_cast<long long>(st.st_size),
            static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + static_cast<long long>(st.st_mtim.tv_nsec)};
}

// The lines of the collected lists 0 (notes) and 1 (the summary's points) from a mark on.
struct Sammelpunkte {
    std::vector<std::string> zeilen[2];

    static Sammelpunkte ab(const int (&von)[2]) {
        Sammelpunkte p;
        for (int k = 0; k < 2; ++k)
            for (int i = von[k]; i < ZavListeAnzahl(k); ++i) p.zeilen[k].emplace_back(ZavListeEintrag(k, i));
        return p;
    }
    void anhaengen() const {
        for (int k = 0; k < 2; ++k)
            for (const std::string& z : zeilen[k]) ZavListeZeile(k, "%s", z.c_str());
    }
};

struct CalcZustand {
    // What a batch run says on standard error; held back while a pass runs that a second pass
    // with the chosen reinforcement may follow, so that only the last pass speaks.
    bool konsoleHalten = false;
    std::string konsole;
    std::FILE* liste = nullptr;
    std::FILE* ausgabe = nullptr;
    std::FILE* fehler = nullptr;
    long sicherung = -1;  // offset of the "#temp" backup of the last calculation, -1 none
    std::string sicherungsDatei;
    SicherungsStand stand;
    // The load builder and the design steps of this library (the order of TalpSchritt); a test may
    // put a stand-in in their place.
    TalpLastaufbauFn lastaufbau = &TalpLastaufbau;
    TalpBewehrungswahlFn bewehrungswahl = nullptr;
    TalpSchrittFn schritte[SCHRITT_ANZAHL] = {&stahlstuetzenfuss, &KoecherInt, &unbewehrt,       &biegung,
                                              &durchstanzen,      &schub,      &standsicherheit, &bodensituation};
    // The step whose error ended the last run (TALP_SCHRITT_FEHLER), and its own code.
    TalpSchrittFehler schrittfehler;
    int bewehrungBemessen = 0;
    PLATTENBEWEHRUNG bewehrung;
    int gz2Ueberschrift = 0;     // the soil checks of the side list wrote their second level-1 heading
    bool abgebrochen = false;    // a calculation of this run ended with an error
    bool nichtErfuellt = false;  // the last calculation went through, but checks were not met
    bool historieFehlt = false;  // a calculation's history line could not be written
    std::string fehlerzeilen;    // the lines the error list of the last calculation held
    // What the notes (0) and the summary's points (1) held after the load set-up of the first pass,
    // and what the step of each side list added to them: a later pass starts from the former and
    // takes the latter over with a side list it does not write again.
    Sammelpunkte nachAufbau;
    std::map<std::string, Sammelpunkte> seitenlisten;
};

// Bytes of the head that the list writer puts into a new error list.
constexpr long kLeereFehlerliste = static_cast<long>(sizeof("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n") - 1);

CalcZustand& Z() {
    static CalcZustand z;
    return z;
}

// The reinforcement choice as the program wires it at start-up: a reset of the calculation puts
// it back, not to none (the steps and the load builder go back to the calculation's own).
TalpBewehrungswahlFn& startBewehrungswahl() {
    static TalpBewehrungswahlFn f = nullptr;
    return f;
}

std::string modusTeil();

// The component's list of this mode.
std::string listenPfad() {
    const TALP_PROGRAMM& p = TalpProgramm();
    if (p.Modus == 1) return std::string(GetComponentPath() ? GetComponentPath() : "") + "_tal.ZAV";
    const char* name = ComponentFileName((modusTeil() + ".ZAV").c_str());
    return name ? name : "";
}

// The PDF beside the component's list (the list name with ".pdf").
std::string pdfPfad() {
    const std::string liste = listenPfad();
    return liste.size() < 4 ? std::string() : liste.substr(0, liste.size() - 4) + ".pdf";
}

// Removes what stands at the path only when it is an ordinary file the user may write, as a save
// would replace it: a symlink stays (a save writes through it), and a device, a FIFO, a folder or
// a read-only file is left as it is (the viewer refuses to write there and says so).
bool normaleDateiEntfernen(const std::string& pfad) {
    struct stat st {};
    if (pfad.empty() || ::lstat(pfad.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    if (SchreibZielPruefen(pfad) != SchreibZielArt::Datei) return false;
    return std::remove(pfad.c_str()) == 0;
}

void pdfEntfernen() { normaleDateiEntfernen(pdfPfad()); }

// Why the list could not be opened: what stands at its name, else the system's cause.
std::string ergebnisDateiGrund(const std::string& pfad, int fehlernummer) {
    const std::string ziel = SchreibZiel(pfad);
    if (SchreibZielPruefen(ziel) == SchreibZielArt::Abgelehnt) {
        struct stat st {};
        return ::stat(ziel.c_str(), &st) == 0 && S_ISREG(st.st_mode) ? "keine Schreibrechte" : "keine normale Datei";
    }
    return platform::fehlerText(fehlernummer ? fehlernummer : EIO);
}

// A run whose list could not be written whole leaves neither the list nor the PDF of an earlier
// run beside it, as if they were its result.
void alteListeEntfernen() {
    if (normaleDateiEntfernen(listenPfad()))
        std::fprintf(stderr, "%s\n",
                     cp850::toUtf8("Die Liste der vorigen Berechnung wurde entfernt: " + listenPfad()).c_str());
    pdfEntfernen();
}

std::string modusTeil() {
    const TALP_PROGRAMM& p = TalpProgramm();
    return ComponentModePart(p.Modus == 2 ? 2 : (p.Modus == 1 ? 1 : 0), p.ProzessNr);
}

bool hatKollektive(const LAST& g) { return g.Anzahl() > 0; }

// The history line of a run; false when it could not be written (the file and the cause are on
// standard error).
bool historie(TalpErgebnis ergebnis, int pass) {
    const int modus = TalpProgramm().Modus;
    if (ergebnis != TALP_ERFOLG) {
        return AppendHistory(modus == 1   ? "Fundamentberechnung mit Fehler abgebrochenührt"
                             : modus == 2 ? "Stützenfußberechnung mit Fehler abgebrochen"
                                          : "Berechnung mit Fehler abgebrochen") == 0;
    } else if (pass == 0) {
        return AppendHistory(modus == 1   ? "Fundamentberechnung durchgeführt"
                             : modus == 2 ? "Stützenfußberechnung durchgeführt"
                                          : "Berechnung durchgeführt") == 0;
    }
    return true;
}

void inhaltsblock(std::FILE* l, const std::string& titel) {
    TALP_DATEN& t = Talp();
    const PARAM& pa = t.Param;
    const PLATTE& pl = t.Platte;
    const BODEN& bo = t.Boden;
    const int modus = TalpProgramm().Modus;
    const bool stahl = pa.Fundamenttyp == 0 && pa.Stuetzenanschluss == 2;
    const bool beton = pl.InnereTragfaehigkeit || pl.Durchstanzen;
    if (modus == 0) {
        std::fprintf(l, "#CONTENTS\n");
        // The component's name is a file name (UTF-8); the list is code page 850.
        const char* name = CurOb_Basicname();
        std::fprintf(l, " %s\n", Fremdtext(cp850::fromUtf8(name ? name : "")).c_str());
    } else if (modus == 1) {
        std::fprintf(l, "#CONTENTS\n");
        const char* text = std::strcmp(TalpProgramm().Aufrufer, "7Q-KORV") == 0 ? "Fundamentbemessung für Auflager A"
                                                                                : "Fundamentbemessung";
        std::fprintf(l, " %s\n", text);
        ZAV_setBookmark(l, 3, text);
        ZAV_setBookmark(l, 15, "");
    }
    ZAV_AUSGABESCHALTER& s = ZavAusgabeSchalter();
    s.hinweis = s.legende = s.literatur = pa.AusgabeErlaeuterungen ? 1 : 0;
    ZavInitUeberschriften(3, 1, modus == 1 ? 2 : 0);
    int zeilen = bo.Standsicherheit + (stahl ? 1 : 0) + (beton ? 1 : 0);
    std::fprintf(l, modus == 1 ? "#SHOWTABLE\n 0 %d %d\n" : "#SHOWTABLE\n 1 %d %d\n", zeilen, titel.empty() ? 0 : 1);
    if (modus != 1) {
        if (pa.Fundamenttyp == 1) {
            std::fprintf(l, "%s",
                         pl.Streifenart == 1   ? " Streifenfundament mit Wandende\n"
                         : pl.Streifenart == 2 ? " Streifenfundament mit Wandlücke\n"
                                               : " Streifenfundament\n");
        } else if (pa.Stuetzenanschluss == 2) {
            std::fprintf(l, "%s",
                         (beton || bo.Standsicherheit) ? " Stahlstützenfuß mit Fußplatte auf Einzelfundament\n"
                                                       : " Stahlstützenfuß mit Fußplatte\n");
        } else if (pa.Stuetzenanschluss == 1) {
            std::fprintf(l, " Einzelfundament mit Köcher\n");
        } else {
            std::fprintf(l, " Einzelfundament\n");
        }
    }
    if (stahl) std::fprintf(l, " Stahlnachweise nach %s\n", "DIN 18800-1 (11.08)");
    if (beton)
        std::fprintf(l, " Stahlbetonbemessung nach %s\n", NormName(pa.NormBeton ? NORM_DIN1045_1 : NORM_DIN1045, 1, 0));
    if (bo.Standsicherheit) {
        std::fprintf(l, " Standsicherheit nach %s", pa.NormBoden == 1 ? "DIN 1054 (1.05)" : "DIN 1054 (11.76)");
        if (bo.Grundbruch || bo.Setzungen) std::fprintf(l, ",");
        if (bo.Grundbruch) std::fprintf(l, " %s", pa.NormBoden == 1 ? "DIN 4017 (3.06)" : "DIN 4017 (8.79)");
        if (bo.Grundbruch && bo.Setzungen) std::fprintf(l, " und");
        if (bo.Setzungen) std::fprintf(l, " %s", "DIN 4019 (4.79/2.81)");
        std::fprintf(l, "\n");
    }
    if (!titel.empty()) std::fprintf(l, " (%s)\n", titel.c_str());
    std::fprintf(l, " 0 0 -1 -1\n#END_OF_TEXT\n");
}

// A column position in cm as the value it is: one decimal, two where the position has a second
// one (a centred column on a = 280.5 cm stands at 140.25 cm, not "140.2").
std::string lageCm(double m) {
    const double cm = inCm(m);
    return ZavFormat(RundeDezimal(cm, 1) == RundeDezimal(cm, 2) ? "%.1f" : "%.2f", cm);
}

void abmessungen(std::FILE* l) {
    TALP_DATEN& t = Talp();
    const PLATTE& p = t.Platte;
    const STUETZE& s = t.Stuetze;
    ZavZeilenVorschub(l, -2.0);
    ZAV_setBookmark(l, 2, "Abmessungen");
    ZAV_setBookmark(l, 15, "");
    if (t.Param.Fundamenttyp == 0 && t.Param.Stuetzenanschluss == 2) ZavStuetzenfussEingabe(l);
    if (t.Param.Fundamenttyp == 1) {
        _ZavTxtZeile(l, "Fundamentbreite  b = %.1f cm,  Höhe  h = %.1f cm", inCm(p.PlatteBy), inCm(p.PlatteH));
        _ZavTxtZeile(l, "Wanddicke  d = %.1f cm,  Lage der Wand  y = %s cm", inCm(s.StuetzeBy),
                     lageCm(s.StuetzeY).c_str());
    } else {
        if (PlatteIstKreis(p, false)) {
            // A circular plate by the diameter of its outline's area, as its sheet shows it.
            double d = 0.0, mx = 0.0, my = 0.0;
            PlattenKreis(p, &d, &mx, &my);
            _ZavTxtZeile(l, "Platte  D/h = %.1f/%.1f cm", inCm(d), inCm(p.PlatteH));
        } else {
            _ZavTxtZeile(l, "Platte  b╬\\x╬r/b╬\\y╬r/h = %.1f/%.1f/%.1f cm", inCm(p.PlatteBx), inCm(p.PlatteBy),
                         inCm(p.PlatteH));
        }
        if (t.Param.Fundamenttyp == 0 && t.Param.Stuetzenanschluss == 2) {
            // A steel column: its section and base plate are those of the column-base records
            // (mm there), not the concrete column's dimensions.
            const STAHL_FUSSPLATTE& f = StahlFussPlatte();
            _ZavTxtZeile(l, "Stütze  %s,  Fußplatte  b╬\\x╬r/b╬\\y╬r/t = %.1f/%.1f/%.1f cm  bei  x/y = %s/%s cm",
                         Fremdtext(Get_STAHLPROFIL_Name(&f.Profil)), f.bx / 10.0, f.by / 10.0, f.tp / 10.0,
                         lageCm(s.StuetzeX).c_str(), lageCm(s.StuetzeY).c_str());
        } else if (s.Querschnitt == 1)
            _ZavTxtZeile(l, "Stütze  D = %.1f cm  bei  x/y = %s/%s cm", inCm(s.StuetzeBx), lageCm(s.StuetzeX).c_str(),
                         lageCm(s.StuetzeY).c_str());
        else
            _ZavTxtZeile(l, "Stütze  b╬\\x╬r/b╬\\y╬r = %.1f/%.1f cm  bei  x/y = %s/%s cm", inCm(s.StuetzeBx),
                         inCm(s.StuetzeBy), lageCm(s.StuetzeX).c_str(), lageCm(s.StuetzeY).c_str());
    }
    // The drawing of the footing; when no scale fits it, the blocks below it are left out.
    int ohneZeichnung = 0;
    if (t.Param.SystemgrafikMassstaeblich && (p.InnereTragfaehigkeit || t.Boden.Standsicherheit)) {
        ZavZeilenVorschub(l, 0.5);
        if (t.Param.Fundamenttyp == 0 && t.Param.Stuetzenanschluss == 2)
            _ZavTxtZeile(l, "%s", "Ansicht, Draufsicht Einzelfundament");
        ohneZeichnung = ZavPlotSystem(l, 1.0);
    }
    if (ohneZeichnung == 0 && (p.InnereTragfaehigkeit || p.Durchstanzen)) {
        ZavZeilenVorschub(l, 0.5);
        ZavSTB_MATERIAL(l, p.Material, t.Param.NormBeton, "");
    }
    ZavSetLinkerRand(l, 0.0);
    ZAV_setYPositionCM(l, 4, -0.8);
}

// The soil situation under the footing: self-weight of the plate, soil cover, embedment and
// ground water (with the buoyancy), the layer table when the checks need the soil's values and
// the passive earth pressure.  A positive code of its listings ends the run.
TalpSchrittErgebnis bodensituation(std::FILE* l, double) {
    TALP_DATEN& t = Talp();
    ZavUeberschrift(l, 1, "%s", "Bodensituation");
    STAND s;
    Init_STAND(&s);
    _SetStand(&s);
    int r = ZavEigengewichtErdauflast(l, 2, &s, 2);
    if (r > 0) return TalpSchrittErgebnis::ausCode(r);
    if (BodenkennwerteErforderlich()) ZavBodenSchichtProtokollTab(l, s.nSchichten, s.Schicht.data(), 2);
    if (t.Boden.Erdwiderstand) {
        r = ZavErdwiderstand(l, 2, &s, 2);
        if (r > 0) return TalpSchrittErgebnis::ausCode(r);
    }
    return SCHRITT_DURCHGELAUFEN;
}

// Bending of the plate.  With the sections at the faces of a toothed pocket without depth below
// the plate top the four outer faces of the pocket become the design sections of the run.
TalpSchrittErgebnis biegung(std::FILE* l, double g) {
    TALP_DATEN& t = Talp();
    PLATTE& p = t.Platte;
    const STUETZE& s = t.Stuetze;
    const KOECHER& k = t.Koecher;
    Z().bewehrung = PLATTENBEWEHRUNG{};
    ZavLegendeLoeschen();
    if (p.SchnittLage == 1 && t.Param.Stuetzenanschluss == 1 && k.Fuge == 2 && std::fabs(k.KoecherTiefe) < 0.001) {
        const double ox = k.FugeObenX + k.WandObenX, oy = k.FugeObenY + k.WandObenY;
        p.Schnitte.assign(4, BIEGESCHNITT{});
        p.Schnitte[0] = {s.StuetzeX, s.StuetzeY - oy - s.StuetzeBy / 2.0, 2.0 * oy + s.StuetzeBy, 0.0, 1};
        p.Schnitte[1] = {s.StuetzeX, s.StuetzeY + oy + s.StuetzeBy / 2.0, 2.0 * oy + s.StuetzeBy, 0.0, 1};
        p.Schnitte[2] = {s.StuetzeX - ox - s.StuetzeBx / 2.0, s.StuetzeY, 2.0 * ox + s.StuetzeBx, 0.0, 2};
        p.Schnitte[3] = {s.StuetzeX + ox + s.StuetzeBx / 2.0, s.StuetzeY, 2.0 * ox + s.StuetzeBx, 0.0, 2};
    }
    const double d = p.PlatteH - (p.RandXUnten + p.RandYUnten) / 2.0;
    const double a = t.Param.NormBeton == 1 ? 1.5 * d : 0.5 * d;
    const LAST& grp = t.LastStahlbeton();
    int r = BiegeBemRechteck(l, grp.Anzahl(), grp.Kollektive.data(), g, t.Boden.MobilZusatz, a, &Z().bewehrung);
    if (r == 0) ZavLegende(l);
    return TalpSchrittErgebnis::ausCode(r);
}

// Shear in the shear sections, with the bars of the bending and punching steps.
TalpSchrittErgebnis schub(std::FILE* l, double g) {
    ZavLegendeLoeschen();
    const int r = _SchubInt(l, Talp().LastStahlbeton().Anzahl(), &Z().bewehrung, g, Talp().Boden.MobilZusatz);
    if (r == 0) ZavLegende(l);
    return TalpSchrittErgebnis::ausCode(r);
}

// A step the run needs and nobody set up fails the run with its own code, naming the step: a
// missing step must not read as one that went through.
// The result is the run's (TalpLaufergebnis), a step's error kept as its detail; the step's own
// result goes to *eigenes.
TalpErgebnis schritt(TalpSchritt k, double g, TalpSchrittErgebnis* eigenes = nullptr) {
    if (TalpSchrittFn f = Z().schritte[k]) {
        const TalpSchrittErgebnis r = f(Z().liste, g);
        if (eigenes) *eigenes = r;
        const TalpErgebnis ergebnis = TalpLaufergebnis(k, r);
        if (ergebnis == TALP_SCHRITT_FEHLER) Z().schrittfehler = {k, r.code};
        return ergebnis;
    }
    ZavListeZeile(2, "Der Bemessungsschritt \"%s\" ist im Programm nicht eingerichtet.", TalpSchrittName(k));
    return TALP_SCHRITT_FEHLT;
}

// Side lists of the column base and the soil checks: a step writes into its side list unless
// this run wrote it in an earlier pass, whose list is then taken as it stands (only the heading
// numbers the step would have used are counted on).  A file at the name that this run did not
// write is never taken as a result: it is replaced as a save would replace it (a symlink is
// written through), and a device, a FIFO, a folder or a file without write rights refuses the
// run.  Either way the output list includes it.  A step that fails leaves the output list
// current, so that the error block goes there; its side list is included as far as it got and
// dropped by the next run.
constexpr const char* kSeitenlisteStahl = "_stl.zav";
constexpr const char* kSeitenlisteBoden = "_grd.zav";

TalpErgebnis seitenliste(const char* suffix, TalpSchritt k, double g, int legende, void (*vorhanden)()) {
    CalcZustand& z = Z();
    const char* n = ComponentFileName(suffix);
    const std::string name = n ? n : "";
    if (name.empty()) {
        ZavListeZeile(2, "Der Dateiname der Liste %s ist zu lang.", suffix);
        return TALP_LISTE_NICHT_GEOEFFNET;
    }
    auto nichtGeschrieben = [&](int fehlernummer) {
        const std::string grund = ergebnisDateiGrund(name, fehlernummer);
        ZavListeZeile(2, "Die Liste %s kann nicht geschrieben werden (%s).", Fremdtext(name), Fremdtext(grund));
        std::fprintf(stderr, "talp: %s: %s\n", name.c_str(), cp850::toUtf8(grund).c_str());
        return TALP_LISTE_NICHT_GEOEFFNET;
    };
    TalpErgebnis r = TALP_ERFOLG;
    const auto eigene = z.seitenlisten.find(suffix);
    if (ComponentFileExists(suffix) && !IstNormaleDatei(name.c_str())) {
        // A folder or a device of that name is no list to include (the output list reads it back
        // by its name), and none can be written there.
        return nichtGeschrieben(0);
    }
    if (eigene == z.seitenlisten.end() || !ComponentFileExists(suffix)) {
        std::FILE* s = ZavListeDateiOeffnen(name.c_str());
        if (!s) return nichtGeschrieben(errno);
        z.liste = s;
        ZavSetLinkerRand(s, 0.0);
        if (legende) ZavLegendeLoeschen();
        const int vorher[2] = {ZavListeAnzahl(0), ZavListeAnzahl(1)};
        r = schritt(k, g);
        z.seitenlisten[suffix] = Sammelpunkte::ab(vorher);
        if (legende && r == 0) ZavLegende(s);
        z.liste = z.ausgabe;
        if (ZavListeSchliessen(s) != 0 && r == 0) {
            r = TALP_LISTE_UNVOLLSTAENDIG;
            if (!ZavListenFehler().empty())
                ZavListeZeile(2, "%s.", Fremdtext(ZavListenFehler()));
            else
                ZavListeZeile(2, "Die Liste %s konnte nicht vollständig geschrieben werden (Schreibfehler).",
                              Fremdtext(name));
        }
    } else {
        // The side list of an earlier pass of this run stands as it was written: what its checks
        // found wanting is said in this summary too.
        eigene->second.anhaengen();
        if (vorhanden) vorhanden();
    }
    // Only a side list that is there whole is included: a failed one left no file.
    if (ComponentFileExists(suffix) && ZavListeEinbinden(z.ausgabe, name.c_str()) != 0 && r == 0)
        r = TALP_LISTE_UNVOLLSTAENDIG;
    return r;
}

// Why the checks and their design loads could not be built: the definition file that cannot be
// read, the exchange of the generation of the collectives that failed, else the definition
// file's content.
std::string lastaufbauUrsache() {
    const std::string vorne = "Die Nachweise und ihre Bemessungslasten können nicht erstellt werden (";
    const char* daten = CurOb_Privat_Datapath();
    const std::string definition = std::string(daten ? daten : ".") + "/" + kTalpaNachweisDatei;
    if (std::FILE* d = std::fopen(definition.c_str(), "r")) {
        std::fclose(d);
    } else {
        return vorne + "Definitionsdatei " + definition + " fehlt: " + platform::fehlerText(errno) + ").";
    }
    // A check whose collectives exceed the settings' limit.
    if (!TalpLastaufbauGrund().empty()) return vorne + TalpLastaufbauGrund() + ").";
    // The exchange of the generation of the collectives, with the cause it met.
    if (!LkGenerierungFehler().empty()) return vorne + LkGenerierungFehler() + ").";
    // The structure of actions and load cases that came back from the generation.
    if (Get_EINWIRK_Lesestatus() == EinwLesestatus::Beschaedigt)
        return vorne + "die Struktur von Einwirkungen und Lastfällen ist unvollständig oder fehlerhaft gespeichert).";
    return vorne + "Definitionsdatei " + kTalpaNachweisDatei + " fehlt oder ist fehlerhaft).";
}

// The soil layers as the calculation takes them: a layer of negative thickness would put the
// layers below above the ground (and be drawn with a level of "--0.80").  Where the checks take
// the soil's values, a value no soil has is refused as well, before any check works with it: a
// negative unit weight lifts the soil cover off the plate and makes the overburden pull, a
// friction angle of 75° gives bearing factors a hundred times those of the densest gravel, a
// negative cohesion or compression modulus turns resistances and settlements round.  The ranges
// hold every natural soil and rock the checks of DIN 1054 and DIN 4017 are meant for: φ from 0°
// (undrained clay) to 50°, γ and γ' above 0 up to 30 kN/m³, c and E_m not negative (a layer
// without a modulus has the settlement check's own message).
std::vector<std::string> bodenEingabefehler() {
    std::vector<std::string> fehler;
    const BODEN_PROFIL& p = Talp().Boden.Profil;
    const int n = std::min<int>(p.Anzahl, static_cast<int>(p.Schicht.size()));
    for (int i = 0; i < n; ++i)
        if (p.Schicht[static_cast<std::size_t>(i)].d < 0.0)
            fehler.push_back("Eingabefehler (Schichtdicke der Bodenschicht " + std::to_string(i + 1) +
                             "): Negative Schichtdicke nicht zulässig");
    const BODEN& b = Talp().Boden;
    // The admissible pressure of the soil report is what the simple check compares with; a value
    // of 0 or less there stood for "not given", and the check then took the table values of
    // DIN 1054 in place of the report without a word.
    const bool regelfall = b.Nachweisfuehrung == 0 || (b.Nachweisfuehrung == 2 && b.Regelfall);
    if (b.Standsicherheit && regelfall && b.SohldruckAusGutachten && !(RundeDezimal(b.SigmaZul, 2) > 0.0))
        fehler.push_back(
            "Eingabefehler (Aufnehmbarer Sohldruck aus Bodengutachten): Der aufnehmbare Sohldruck muß "
            "größer Null sein");
    if (!BodenkennwerteErforderlich()) {
        // Without the layers the soil cover on the plate weighs what its mean unit weight gives: a
        // negative one took load off the plate's design.
        const double w = b.WichteUeberPlatte;
        const double v = std::isfinite(w) ? RundeDezimal(w, 2) : -1.0;
        if (b.Einbindetiefe - Talp().Platte.PlatteH > 0.0 && (v < 0.0 || v > 30.0))
            fehler.push_back(std::string("Eingabefehler (Mittlere Wichte des Bodens über OK Platte): ") +
                             (v < 0.0 ? "Negative Wichte nicht zulässig" : "Wichte zu groß") +
                             " (Wichte: zulässig 0.0 bis 30.0 kN/m³)");
        return fehler;
    }
    struct Kennwert {
        const char* name;
        double BODEN_SCHICHT::*wert;
        double min, max;  // max above 1e299: no upper limit
        bool nullVerboten;
        const char* einheit;
        const char* vorzeichenText;  // a value below zero (or zero where refused)
    };
    static const Kennwert kennwerte[] = {
        {"Wichte", &BODEN_SCHICHT::Gamma, 0.0, 30.0, true, "kN/m³", "Wichte muß größer Null sein"},
        {"Wichte unter Auftrieb", &BODEN_SCHICHT::GammaS, 0.0, 30.0, true, "kN/m³",
         "Wichte unter Auftrieb muß größer Null sein"},
        {"Reibungswinkel", &BODEN_SCHICHT::Phi, 0.0, 50.0, false, "°", "Negativer Reibungswinkel nicht zulässig"},
        {"Kohäsion", &BODEN_SCHICHT::c, 0.0, 1e300, false, "kN/m²", "Negative Kohäsion nicht zulässig"},
        {"Zusammendrückungsmodul", &BODEN_SCHICHT::EmO, 0.0, 1e300, false, "MN/m²",
         "Negativer Zusammendrückungsmodul nicht zulässig"},
    };
    const auto zahl = [](double v) {
        char b[32];
        std::snprintf(b, sizeof b, "%.1f", v);
        return std::string(b);
    };
    for (int i = 0; i < n; ++i) {
        const BODEN_SCHICHT& s = p.Schicht[static_cast<std::size_t>(i)];
        for (const Kennwert& k : kennwerte) {
            const double w = s.*k.wert;
            const bool endlich = std::isfinite(w);
            const double v = endlich ? RundeDezimal(w, 2) : 0.0;
            const bool klein = endlich && (v < k.min || (k.nullVerboten && v <= k.min));
            const bool gross = endlich && v > k.max;
            if (endlich && !klein && !gross) continue;
            std::string grund;
            if (klein)
                grund = k.vorzeichenText;
            else
                grund = std::string(k.name) + (endlich ? " zu groß" : " ist keine Zahl");
            std::string bereich = k.max > 1e299 ? std::string("nicht negativ")
                                                : "zulässig " + zahl(k.min) + " bis " + zahl(k.max) + " " + k.einheit;
            if (k.nullVerboten) bereich = "zulässig über " + zahl(k.min) + " bis " + zahl(k.max) + " " + k.einheit;
            fehler.push_back("Eingabefehler (" + std::string(k.name) + " der Bodenschicht " + std::to_string(i + 1) +
                             "): " + grund + " (" + k.name + ": " + bereich + ")");
        }
    }
    // The passive earth resistance takes a layer's own wall friction angle and coefficient as
    // given.  A wall friction angle above the soil's own friction angle is no friction the soil
    // can take (DIN 4085: |δ_p| ≤ φ; with φ = 30° a δ_p of 45° raised K_pgh for plane sliding
    // surfaces from 5.74 to 24.9), and a coefficient outside the 0 to 50 of the layer table was
    // taken as "determine automatically" (below 0) or without bound.
    if (!b.Erdwiderstand) return fehler;
    for (int i = 0; i < n; ++i) {
        const BODEN_SCHICHT& s = p.Schicht[static_cast<std::size_t>(i)];
        const std::string schicht = " der Bodenschicht " + std::to_string(i + 1) + "): ";
        if (s.EigenDeltaP &&
            (!std::isfinite(s.DeltaP) || RundeDezimal(std::fabs(s.DeltaP) - std::max(s.Phi, 0.0), 2) > 0.0)) {
            char t[160];
            std::snprintf(t, sizeof t,
                          "Der Wandreibungswinkel darf den Reibungswinkel der Schicht von %.1f° nicht "
                          "überschreiten",
                          s.Phi);
            fehler.push_back("Eingabefehler (Wandreibungswinkel (Passivseite)" + schicht + t);
        }
        if (s.EigenKpgh && (!std::isfinite(s.Kpgh) || s.Kpgh < 0.0 || s.Kpgh > 50.0))
            fehler.push_back(
                "Eingabefehler (horiz. Erddruckbeiwert (Passivseite)" + schicht + "Kpgh darf den Wert " +
                (std::isfinite(s.Kpgh) && s.Kpgh < 0.0 ? "0.000 nicht unterschreiten" : "50.000 nicht überschreiten") +
                " (zulässig 0.000 bis 50.000)");
    }
    return fehler;
}

// The material grades as the chosen design code knows them.  Under DIN 1045 (7.88) only the old
// classes B 15 to B 55, the steels BSt 220/340 to BSt 500 S and the free definitions exist; a grade
// of DIN 1045-1 (left when the code was switched without choosing the grades again) has no values
// of the old code, and its design would fail section by section with causes the list cannot name.
std::vector<std::string> materialEingabefehler() {
    std::vector<std::string> fehler;
    const TALP_DATEN& t = Talp();
    if (t.Param.NormBeton != 0) return fehler;
    const auto pruefe = [&fehler](const STB_MATERIAL& m, const char* bauteil) {
        const int g = m.Betonguete;
        if (g >= BETONKLASSEN_ALT_ANZAHL && g != BETONGUETE_FREI) {
            const int index = BetonklassenIndex(g);
            const std::string name =
                index >= 0 ? std::string(BetonklassenTabelle[index].name) : "Nr. " + std::to_string(g);
            fehler.push_back(std::string("Eingabefehler (Betongüte ") + bauteil + "): " + name +
                             " ist keine Betongüte nach DIN 1045 (7.88)");
        }
        const struct {
            int guete;
            const char* art;
        } staehle[] = {{m.StahlBiegung, "Biegebewehrung"}, {m.StahlSchub, "Schubbewehrung"}};
        for (const auto& s : staehle)
            if (s.guete >= STAHLKLASSEN_ALT_ANZAHL && s.guete != STAHLGUETE_FREI) {
                const std::string name = s.guete == 3   ? std::string("BSt 500 S(A)")
                                         : s.guete == 4 ? std::string("BSt 500 S(B)")
                                                        : "Nr. " + std::to_string(s.guete);
                fehler.push_back(std::string("Eingabefehler (Stahlgüte der ") + s.art + " " + bauteil + "): " + name +
                                 " ist keine Stahlgüte nach DIN 1045 (7.88)");
            }
    };
    if (t.Platte.InnereTragfaehigkeit || t.Platte.Durchstanzen) pruefe(t.Platte.Material, "der Fundamentplatte");
    if (t.Param.Fundamenttyp == 0 && t.Param.Stuetzenanschluss == 1) {
        pruefe(t.Koecher.KoecherMaterial, "des Köchers");
        pruefe(t.Stuetze.StuetzeMaterial, "der Stütze");
    }
    return fehler;
}

// The plate sheet's input checks on the project records as they stand, each as "Eingabefehler
// (field): message"; the field is named as the sheet labels it.
std::vector<std::string> plattenEingabefehler() {
    const bool streifen = Talp().Param.Fundamenttyp == 1;
    const auto feldname = [streifen](int feld) -> std::string {
        switch (feld) {
        case 101:
            return streifen ? "Länge der Wandlücke" : "Abmessungen der Stütze in x-Richtung";
        case 102:
            return streifen ? "Dicke der Wand" : "Abmessungen der Stütze in y-Richtung";
        case 103:
            return streifen ? "Randabstand des Wandendes" : "Position der Stütze in x-Richtung";
        case 104:
            return "Abmessungen der Platte in y-Richtung";
        case 105:
            return "Höhe der Fundamentplatte";
        case 106:
            return streifen ? "Position der Wand auf der Platte" : "Position der Stütze in y-Richtung";
        case 107:
            return "Abmessungen der Platte in x-Richtung";
        case 201:
            return "Stahlrandabstand in y-Richtung, oben";
        case 202:
            return "Stahlrandabstand in x-Richtung, oben";
        case 203:
            return "Stahlrandabstand in y-Richtung, unten";
        case 204:
            return "Stahlrandabstand in x-Richtung, unten";
        default:
            return "Fundamentplatte";
        }
    };
    PlattenWerteOeffnen();
    std::vector<std::string> texte;
    // The values no footing can have (each field outside its range on its own); a column beside
    // or larger than the plate is the geometry check's (TalpGeometriePruefen).
    for (const PLATTEN_FEHLER& f : PlattenwerteFehler())
        if (f.Bereich) texte.push_back("Eingabefehler (" + feldname(f.Feld) + "): " + f.Text);
    return texte;
}

void stahlVorhanden() {
    MsgFortschritt_TextStep(0, "Stützenanschluss");
    MsgFortschritt_SetCount(1, 0);
    ZavUeberschriftZaehlen(1);
}

void bodenVorhanden() {
    MsgFortschritt_TextStep(0, "Grundbaunachweise");
    MsgFortschritt_SetCount(1, 0);
    ZavUeberschriftZaehlen(1);
    if (Z().gz2Ueberschrift) ZavUeberschriftZaehlen(1);
}

// A line of the batch run's standard error, code page 850 bytes shown as the sheets and lists show
// them (held back while a first pass may be followed by a second).
void konsole(const std::string& zeile) {
    const std::string t = cp850::symbolTextToUtf8(zeile) + "\n";
    if (Z().konsoleHalten)
        Z().konsole += t;
    else
        std::fputs(t.c_str(), stderr);
}

// The texts of the error block as plain lines on standard error, so that a batch run says why it
// stopped: the error list of the run and the collected error texts, without list markup.
void konsolenZeilen(std::FILE* quelle) {
    std::rewind(quelle);
    std::string zeile;
    auto ausgeben = [&] {
        std::string t;
        for (std::size_t i = 0; i < zeile.size(); ++i) {
            if (zeile[i] == '╬') {  // a font switch and its letter
                ++i;
                continue;
            }
            t += zeile[i];
        }
        const std::size_t a = t.find_first_not_of(' ');
        // Table heads of the list ("0 0 0", "0 0 -1 -1") carry no text.
        const bool kopf = t.find_first_not_of(" 0123456789-") == std::string::npos;
        if (a != std::string::npos && t[0] != '#' && !kopf) {
            t = t.substr(a);
            if (t.compare(0, 4, ">>> ") == 0) t = t.substr(4);
            konsole(t);
        }
        zeile.clear();
    };
    for (int c = std::fgetc(quelle); c != EOF; c = std::fgetc(quelle)) {
        if (c == '\n')
            ausgeben();
        else
            zeile += static_cast<char>(c);
    }
    if (!zeile.empty()) ausgeben();
}

void listeAufKonsole(int liste) {
    if (ZavListeAnzahl(liste) < 1) return;
    std::FILE* t = std::tmpfile();
    if (!t) return;
    ZavListe(liste, 0, t);
    konsolenZeilen(t);
    std::fclose(t);
}

void fehlerAufKonsole(std::FILE* fehlerliste) {
    if (fehlerliste && std::fflush(fehlerliste) == 0) konsolenZeilen(fehlerliste);
    listeAufKonsole(2);
}

// A message buffer shown when something is over: as its sheet when the program has a screen to
// show it on; a run without one (a batch run) writes its lines to standard error instead, so that
// no sheet waits for an answer nobody gives.
void pufferZeigen(int puffer, int farbe) {
    if (MsgBuffer_Count(puffer) <= 0) return;
    if (window::isOpen()) {
        MsgBuffer_SetBackColor(farbe);
        MsgBuffer_Show(puffer, kMsgZeichnen);
        return;
    }
    konsole(std::string(MsgBuffer_Title(puffer)) + ":");
    for (int i = 0; i < MsgBuffer_Count(puffer); ++i) {
        std::string z = MsgSkipFormatPairs(MsgBuffer_Line(puffer, i));
        while (!z.empty() && z.back() == '\n') z.pop_back();
        // Format pairs inside the text ("^b", "^p", "^2") are the sheet's own.
        std::string t;
        for (std::size_t k = 0; k < z.size(); ++k) {
            if (z[k] == '^' && k + 1 < z.size()) {
                ++k;
                continue;
            }
            t += z[k];
        }
        if (!t.empty()) konsole("  " + t);
    }
}

// The messages of a run are collected in a buffer of their own, titled "Fehler und Warnungen",
// and shown together when the run is over.  The output mode and the current buffer of the caller
// are put back afterwards.
struct LaufMeldungen {
    int puffer = -1;
    int modus = kMsgBox;
    int vorher = 0;
    LaufMeldungen() {
        modus = MsgGetMode();
        vorher = MsgBuffer_Current();
        puffer = MsgBuffer_Open();
        if (puffer < 0) return;  // every buffer taken: the messages go where they went
        MsgBuffer_SetTitle(puffer, "Fehler und Warnungen");
        MsgSetMode(kMsgPuffer);
    }
    LaufMeldungen(const LaufMeldungen&) = delete;
    LaufMeldungen& operator=(const LaufMeldungen&) = delete;
    void zeigen() {
        if (puffer < 0) return;
        MsgSetMode(modus);
        pufferZeigen(puffer, Nearest_RGB_Color(255, 150, 150));
        MsgBuffer_Close(puffer);
        MsgBuffer_Select(vorher);
        puffer = -1;
    }
    ~LaufMeldungen() {
        if (puffer >= 0) {
            MsgBuffer_Close(puffer);
            MsgBuffer_Select(vorher);
            MsgSetMode(modus);
        }
    }
};

// A shear connector of given length that does not reach through the mortar joint: the check
// finds a length of its own, and the engineer is told so before the run goes on.
void duebelHinweis() {
    const STAHL_FUSSPLATTE& f = StahlFussPlatte();
    if (!(f.DuebelLaenge > 0.0) || RundeDezimal(f.DuebelLaenge - f.tF, 2) > 0.0) return;
    const int modus = MsgGetMode();
    const int vorher = MsgBuffer_Current();
    const int n = MsgBuffer_Open();
    if (n < 0) return;
    MsgBuffer_SetTitle(n, "Hinweis: Dübellänge zu kurz");
    MsgSetMode(kMsgPuffer);
    MsgText("Die Vorgegebene Dübellänge ist kleiner als die Höhe der Mörtelfuge");
    MsgText("Vom Programm wird eine ausreichende Länge ermittelt.");
    MsgSetMode(modus);
    pufferZeigen(n, Nearest_RGB_Color(255, 255, 120));
    MsgBuffer_Close(n);
    MsgBuffer_Select(vorher);
}

}  // namespace

TalpErgebnis TalpGeometriePruefen() {
    const TALP_DATEN& t = Talp();
    const PLATTE& p = t.Platte;
    const STUETZE& s = t.Stuetze;
    constexpr double eps = 1e-6;
    if (t.Param.Fundamenttyp == 1) {
        if (s.StuetzeY - s.StuetzeBy / 2.0 < -eps || s.StuetzeY + s.StuetzeBy / 2.0 > p.PlatteBy + eps) {
            ZavListeZeile(2, "%s", "Die Wand steht nicht vollständig auf dem Streifenfundament.");
            return TALP_GEOMETRIE;
        }
        return TALP_ERFOLG;
    }
    if (p.UmrissX.empty() || p.UmrissX.size() != p.UmrissY.size()) return TALP_ERFOLG;
    const auto [x0, x1] = std::minmax_element(p.UmrissX.begin(), p.UmrissX.end());
    const auto [y0, y1] = std::minmax_element(p.UmrissY.begin(), p.UmrissY.end());
    // On a steel base plate the plate stands in the column's place (the run designs the footing
    // with it as its column), so it is the plate that has to stand on the footing.
    const bool fussplatte = t.Param.Stuetzenanschluss == 2;
    const double bx = fussplatte ? StahlFussPlatte().bx / 2000.0 : s.StuetzeBx / 2.0;
    const double by =
        fussplatte ? StahlFussPlatte().by / 2000.0 : (s.Querschnitt == 1 ? s.StuetzeBx : s.StuetzeBy) / 2.0;
    const bool rund = !fussplatte && s.Querschnitt == 1;
    const char* text = fussplatte ? "Die Fußplatte steht nicht vollständig auf der Fundamentplatte."
                                  : "Die Stütze steht nicht vollständig auf der Fundamentplatte.";
    bool daneben = s.StuetzeX - bx < *x0 - eps || s.StuetzeX + bx > *x1 + eps || s.StuetzeY - by < *y0 - eps ||
                   s.StuetzeY + by > *y1 + eps;
    if (!daneben && PlatteIstKreis(p, false)) {
        // A circular plate: the column stands within the circle (of the outline's area, as the
        // plate is designed and listed), not only within its extent, whose corners lie beside
        // the plate.  The tolerance takes the polygon of the outline for the circle.
        double D = 0.0, mx = 0.0, my = 0.0;
        PlattenKreis(p, &D, &mx, &my);
        const double R = D / 2.0 + 1e-4;
        if (rund) {
            daneben = std::hypot(s.StuetzeX - mx, s.StuetzeY - my) + bx > R;
        } else {
            const double ex = std::fabs(s.StuetzeX - mx) + bx, ey = std::fabs(s.StuetzeY - my) + by;
            daneben = std::hypot(ex, ey) > R;
        }
    }
    if (daneben) {
        ZavListeZeile(2, "%s", text);
        return TALP_GEOMETRIE;
    }
    return TALP_ERFOLG;
}

TalpErgebnis TalpLaufergebnis(TalpSchritt k, TalpSchrittErgebnis r) {
    switch (r.art) {
    case TalpSchrittErgebnis::DURCHGELAUFEN:
    case TalpSchrittErgebnis::OHNE_BEWEHRUNG:
        return TALP_ERFOLG;
    case TalpSchrittErgebnis::PARAMETER_UNZULAESSIG:
        return TALP_KOECHER_PARAMETER;
    case TalpSchrittErgebnis::FEHLER:
        break;
    }
    // Whatever the check whether the plate may stay unreinforced found, the run goes on or is done.
    return k == SCHRITT_UNBEWEHRT ? TALP_ERFOLG : TALP_SCHRITT_FEHLER;
}

TalpSchrittFehler TalpLetzterSchrittfehler() { return Z().schrittfehler; }

const char* TalpSchrittName(TalpSchritt k) {
    static constexpr const char* kNamen[SCHRITT_ANZAHL] = {"Stahlstützenfuß", "Köcher",        "unbewehrte Platte",
                                                           "Biegung",         "Durchstanzen",  "Querkraft",
                                                           "Standsicherheit", "Bodensituation"};
    return k >= 0 && k < SCHRITT_ANZAHL ? kNamen[k] : "?";
}

TalpLaufstand TalpLaufstandLesen() { return {Z().abgebrochen, Z().nichtErfuellt, Z().historieFehlt}; }
bool TalpBerechnungAbgebrochen() { return TalpLaufstandLesen().berechnungAbgebrochen; }
bool TalpNachweiseNichtErfuellt() { return TalpLaufstandLesen().nachweiseNichtErfuellt; }
std::FILE* TalpListe() { return Z().liste; }
std::FILE* TalpFehlerliste() { return Z().fehler; }
const std::string& TalpLetzteFehlerzeilen() { return Z().fehlerzeilen; }
namespace {

// The weight of the soil cover on the plate per m² (kN/m²).
double ueberdeckung() {
    const TALP_DATEN& t = Talp();
    const BODEN& b = t.Boden;
    const double q = std::max(b.Einbindetiefe - t.Platte.PlatteH, 0.0);
    double c = b.WichteUeberPlatte;
    if (BodenkennwerteErforderlich()) {
        int n = 0;
        std::vector<STAND_SCHICHT> schichten;
        _ConvertBODEN_SCHICHT2STAND_SCHICHT(&n, &schichten);
        // Without a layer the checks stop with their own message; the cover keeps the sheet's value.
        if (n > 0) c = StandMittlereWichte(n, schichten.data(), b.Grundwasser, q);
    }
    return c * q;
}

}  // namespace

double TalpFlaechenlast() {
    TALP_DATEN& t = Talp();
    BODEN& b = t.Boden;
    if (!BodenkennwerteErforderlich()) b.MobilZusatz = 0.0;
    return t.Platte.PlatteH * b.WichtePlatte + ueberdeckung();
}

void SetTalpLastaufbau(TalpLastaufbauFn fn) { Z().lastaufbau = fn; }
int TalpGruppenBelassen() { return 0; }
void SetTalpBewehrungswahl(TalpBewehrungswahlFn fn) { talp::setHook(Z().bewehrungswahl, startBewehrungswahl(), fn); }
void SetTalpSchritt(TalpSchritt k, TalpSchrittFn fn) {
    if (k >= 0 && k < SCHRITT_ANZAHL) Z().schritte[k] = fn;
}
void TalpCalcReset() {
    Z() = CalcZustand{};
    Z().bewehrungswahl = startBewehrungswahl();
    ResetTalpProgramm();
}
PLATTENBEWEHRUNG& TalpPlattenbewehrung() { return Z().bewehrung; }

void TalpArbeitsdatenAnpassen() {
    TALP_DATEN& t = Talp();
    PARAM& pa = t.Param;
    PLATTE& pl = t.Platte;
    STUETZE& st = t.Stuetze;
    BODEN& bo = t.Boden;
    if (TalpProgramm().Modus == 2) {
        pa.Fundamenttyp = 0;
        pa.Stuetzenanschluss = 2;
        pa.BemessungslastenDirekt = 1;
        pa.InteraktiveBewehrungswahl = 0;
        pl.InnereTragfaehigkeit = pl.Durchstanzen = pl.Schubbemessung = 0;
        bo.Standsicherheit = 0;
    }
    if (pa.Fundamenttyp == 1) {
        pa.Stuetzenanschluss = 0;
        st.Querschnitt = 0;
        if (pl.Streifenart == 1 || pl.Streifenart == 2) {
            double d = pl.PlatteH - (pl.RandXUnten + pl.RandYUnten) / 2.0;
            double Y = StreifenLasteinleitungsbreite(d, st.StuetzeBy);
            st.StuetzeBx = Y / 2.0;
            pl.PlatteBx = st.Wandabstand + Y / 2.0;
            st.StuetzeX = st.Wandabstand + Y / 4.0;
        } else {
            pl.Durchstanzen = 0;
            pl.PlatteBx = 1.0;
            st.StuetzeX = 0.5;
        }
        pl.UmrissX = {0.0, pl.PlatteBx, pl.PlatteBx, 0.0};
        pl.UmrissY = {pl.PlatteBy, pl.PlatteBy, 0.0, 0.0};
        pl.Verteilung = 0;
    }
    if (pa.Fundamenttyp == 0 && pa.Stuetzenanschluss == 2) duebelHinweis();
    if (st.Querschnitt == 1) st.StuetzeBy = st.StuetzeBx;
    if (pa.Stuetzenanschluss == 1) pl.UnbewehrtPruefen = 0;
    if (bo.Erdwiderstand) {
        const double m[5] = {bo.MobilKippen, bo.MobilGrundbruch, bo.MobilGleiten, bo.MobilSetzung, bo.MobilZusatz};
        bool alleNull = true;
        for (double v : m) alleNull = alleNull && RundeDezimal(std::fabs(v), 2) == 0.0;
        if (alleNull) bo.Erdwiderstand = 0;
    } else {
        bo.MobilKippen = bo.MobilGrundbruch = bo.MobilGleiten = bo.MobilSetzung = bo.MobilZusatz = 0.0;
    }
    // The pocket stands on the plate with its outer footprint and its weight (concrete 25 kN/m³).
    KoecherGrundflaeche() = KoecherEigengewicht() = 0.0;
    if (pa.Fundamenttyp == 0 && pa.Stuetzenanschluss == 1) {
        const KOECHER& k = t.Koecher;
        const double a =
            (2.0 * (k.FugeObenY + k.WandObenY) + st.StuetzeBy) * (2.0 * (k.FugeObenX + k.WandObenX) + st.StuetzeBx);
        KoecherGrundflaeche() = a;
        KoecherEigengewicht() = a * 25.0 * k.KoecherHoehe;
    }
    // On the plate the pocket stands in place of the cover over its footprint, which the surface
    // load of plate and cover already holds: its load there is its weight (less its buoyancy, as
    // the soil checks take it) less that cover.
    KoecherLastPlatte() = 0.0;
    if (pa.Fundamenttyp == 0 && pa.Stuetzenanschluss == 1) {
        double w = KoecherEigengewicht();
        const double e = bo.Einbindetiefe - bo.Grundwasser - pl.PlatteH;
        if (e > 0.0) w -= 10.0 * KoecherGrundflaeche() * std::min(e, t.Koecher.KoecherHoehe);
        KoecherLastPlatte() = w - ueberdeckung() * KoecherGrundflaeche();
    }
}

namespace {

// The title text of the contents block: the first line of the product's version file (at most
// 200 characters), in the column-base mode under the column-base program's name.
std::string listentitel() {
    std::string titel;
    if (const char* v = LiesVersionsDatei("7Q-TALP")) titel = std::string(v).substr(0, 200);
    if (TalpProgramm().Modus == 2) {
        std::size_t k = titel.find("7Q-TALP");
        if (k != std::string::npos) titel = "7Q-TORVE-FEM-Stützenfuß" + titel.substr(k + 7);
    }
    return titel;
}

// The collected lists of a run: a first pass starts the notes, the summary's points and the
// literature afresh, and the side lists of an earlier run go (stale results are never taken over
// into a new list, whichever way the calculation was started); every pass empties the error texts.
void sammellistenLeeren(int pass) {
    CalcZustand& z = Z();
    if (pass == 0) {
        ZavListeLoeschen(1);
        ZavListeLoeschen(0);
        ZavLiteraturLoeschen();
        RemoveComponentList(kSeitenlisteStahl);
        RemoveComponentList(kSeitenlisteBoden);
        z.gz2Ueberschrift = 0;
        z.seitenlisten.clear();
    }
    ZavListeLoeschen(2);
}

// The values the plate sheet refuses are refused here too, whatever wrote them (a file from
// elsewhere, an edited input file): nothing is calculated on them.  Checked in the first pass of a
// foundation.
std::vector<std::string> eingabefehlerSammeln(int pass) {
    if (TalpProgramm().Modus == 2 || pass != 0) return {};
    std::vector<std::string> fehler = plattenEingabefehler();
    for (const std::string& e : bodenEingabefehler()) fehler.push_back(e);
    for (const std::string& e : materialEingabefehler()) fehler.push_back(e);
    return fehler;
}

// The start of a pass: refused input ends it; the first pass builds the check set and its design
// loads.  A later pass designs again: its notes and points start from those of the load set-up, so
// that nothing of the pass before is said twice or stays when it no longer holds.
TalpErgebnis nachweiseAufbauen(int pass, const std::vector<std::string>& eingabefehler) {
    CalcZustand& z = Z();
    TalpErgebnis ergebnis = TALP_ERFOLG;
    if (pass != 0) {
        ZavListeLoeschen(0);
        ZavListeLoeschen(1);
        z.nachAufbau.anhaengen();
    }
    if (!eingabefehler.empty()) {
        ergebnis = TALP_EINGABEFEHLER;
        for (const std::string& e : eingabefehler) ZavListeZeile(2, "%s", e.c_str());
    }
    // Building the check set takes a while with many load cases: the wait box says so.
    const bool aufbauen = ergebnis == TALP_ERFOLG && pass == 0;
    const bool warten = aufbauen && z.lastaufbau && AnzahlLastfaelle() > 6;
    if (warten) MsgWarten("%s", "Erstelle Nachweise");
    const int aufbau = aufbauen && z.lastaufbau ? z.lastaufbau() : 0;
    if (warten) MsgWarten_Close();
    if (aufbauen && !z.lastaufbau) {
        // No builder: the groups would stand as an earlier run left them, a list of stale loads.
        ergebnis = TALP_NACHWEISE_NICHT_ERSTELLT;
        ZavListeZeile(2, "%s",
                      "Der Aufbau der Nachweise und ihrer Bemessungslasten ist im Programm nicht eingerichtet.");
    } else if (aufbau != 0) {
        // The list is written all the same, with the error block, so that no list of an earlier
        // run stays behind as if it were the result.  The block names what failed.
        ergebnis = TALP_NACHWEISE_NICHT_ERSTELLT;
        ZavListeZeile(2, "%s", Fremdtext(lastaufbauUrsache()));
    }
    if (pass == 0) {
        const int anfang[2] = {0, 0};
        z.nachAufbau = Sammelpunkte::ab(anfang);
    }
    return ergebnis;
}

// A strip footing is one metre of a wall along x: what acts across the wall (the wall's h and m,
// Hy and Mx) is designed for, the components along the wall (Hx, My) and the extra loads of a
// single-footing plan take no part.
void streifenlastenQuerZurWand() {
    TALP_DATEN& t = Talp();
    for (int g : {LAST_KOECHER, LAST_STAHLBETON, LAST_AUSMITTE_STAENDIG, LAST_AUSMITTE_GESAMT, LAST_REGELFALL,
                  LAST_GRUNDBRUCH, LAST_GRUNDBRUCH2, LAST_GLEITEN, LAST_GLEITEN2, LAST_SETZUNG}) {
        for (LK& lk : t.Gruppen[g].Kollektive) {
            lk.Stuetzenlast.My = 0.0;
            lk.Stuetzenlast.Hx = 0.0;
            lk.Einzellasten.clear();
            lk.Linienlasten.clear();
            if (g == LAST_KOECHER || g == LAST_STAHLBETON) lk.LkKennung = 0;
        }
    }
}

// The output list of the mode, opened for writing; null when it cannot be opened: the message
// (its text as it stands; which file, and why, on standard error), and the list of an earlier run
// goes.
std::FILE* ausgabelisteOeffnen(const std::string& teil) {
    const TALP_PROGRAMM& p = TalpProgramm();
    std::FILE* l = nullptr;
    if (p.Modus == 1) {
        std::string name = std::string(GetComponentPath() ? GetComponentPath() : "") + "_tal.ZAV";
        l = ZavListeDateiOeffnen(name.c_str());
    } else if (p.Modus == 2) {
        ZavSetListenSuffix((teil + ".ZAV").c_str());
        l = ZavListeOeffnen(p.PositionNr, p.PositionTitel, 1);
    } else {
        ZavSetListenSuffix((teil + ".ZAV").c_str());
        const char* name = ComponentFileName((teil + ".ZAV").c_str());
        l = name ? ZavListeDateiOeffnen(name) : nullptr;
    }
    if (!l) {
        const int e = errno;
        PrintMessage("Fehler beim öffnen des Ergebnisfiles!");
        std::fprintf(stderr, "talp: %s: %s\n", listenPfad().c_str(),
                     cp850::toUtf8(ergebnisDateiGrund(listenPfad(), e)).c_str());
        alteListeEntfernen();
    }
    return l;
}

// The head of the list: its layout, the contents block, the dimensions with the drawing and the
// materials, then the geometry check (a foundation only, and only while nothing failed).  Without
// any load case the list ends after the dimensions and says why: true then.
bool listenkopfSchreiben(std::FILE* l, const std::string& titel, TalpErgebnis& ergebnis) {
    TALP_DATEN& t = Talp();
    ZAV_setLayout(l, 4115);
    ZAV_setFlags(l, 896);
    ZavPositionenLoeschen();
    ZavSetTabZeilenGrenze(8);
    ZAV_reserveSpaceCM(l, 16.5);
    inhaltsblock(l, titel);
    abmessungen(l);
    if (ergebnis == TALP_ERFOLG && TalpProgramm().Modus != 2) ergebnis = TalpGeometriePruefen();
    if (ergebnis != TALP_ERFOLG || t.Lastfaelle || t.LastStahlbeton().Anzahl() != 0) return false;
    ZavZeilenVorschub(l, 1.0);
    _ZavTxtZeile(l, "%s", "╬bEs sind keine Lastfälle vorhanden: es wird nichts nachgewiesen.");
    std::fprintf(stderr, "%s\n",
                 cp850::toUtf8("Es sind keine Lastfälle vorhanden: es wird nichts nachgewiesen.").c_str());
    return true;
}

// The loads of the run and, when the plate or the soil is checked, the soil situation.
TalpErgebnis belastungUndBodensituation(std::FILE* l) {
    const TALP_DATEN& t = Talp();
    ZavProtokollBelastung(l, 1);
    if (t.Platte.InnereTragfaehigkeit || t.Boden.Standsicherheit) return schritt(SCHRITT_BODENSITUATION, 0.0);
    return TALP_ERFOLG;
}

// The steel column base of a single footing with a base plate: its step into the list (the
// column-base mode) or into its side list; the footing's column is then the base plate.  Without
// a collective of its own (design values switched on and none entered, or load cases without
// load) the column base is not checked, and the summary says so, as it does for the plate: a run
// that checked nothing of it must not end as if all its checks were passed.
TalpErgebnis stahlstuetzenfussBemessen() {
    TALP_DATEN& t = Talp();
    if (t.Param.Fundamenttyp != 0 || t.Param.Stuetzenanschluss != 2) return TALP_ERFOLG;
    TalpErgebnis ergebnis = TALP_ERFOLG;
    if (hatKollektive(t.LastStahl())) {
        if (TalpProgramm().Modus == 2)
            ergebnis = schritt(SCHRITT_STUETZENFUSS, 0.0);
        else
            ergebnis = seitenliste(kSeitenlisteStahl, SCHRITT_STUETZENFUSS, 0.0, 0, &stahlVorhanden);
    } else {
        ZavListeZeile(1, "%s", "Für den Nachweis des Stahlstützenfußes liegen keine Bemessungslasten vor.");
    }
    t.Stuetze.StuetzeBx = StahlFussPlatte().bx / 1000.0;
    t.Stuetze.StuetzeBy = StahlFussPlatte().by / 1000.0;
    t.Stuetze.Querschnitt = 0;
    return ergebnis;
}

// The plate's design under the surface load g: its loads (and the soil pressure), the check
// whether it may stay unreinforced, then bending, punching and shear; the reinforcement counts as
// designed when all of them went through.
TalpErgebnis fundamentplatteBemessen(std::FILE* l, double g) {
    CalcZustand& z = Z();
    TALP_DATEN& t = Talp();
    const PLATTE& pl = t.Platte;
    ZavSetLinkerRand(l, 0.0);
    ZavUeberschrift(l, 1, "%s", "Bemessung der Fundamentplatte");
    // Load cases from the first transferred design-value load case on are marked.
    SetKoecherLastPlatteHinweis(ErsterStaendigerLastfall() >= 0 ? KoecherLastPlatte() : 0.0);
    ZavProtokollLastkollektive(l, 2, t.Param.NormBeton == 1 ? "d" : "", t.LastStahlbeton(), nullptr,
                               ErsterUebernommenerBemessungslastfall() - 1, t.Boden.MobilZusatz, 1, nullptr);
    if (pl.SohldruckAusgeben) _ZavSohldruck(l, g, t.Boden.MobilZusatz);
    if (pl.UnbewehrtPruefen && t.Param.Stuetzenanschluss == 0) {
        TalpSchrittErgebnis unbewehrt = SCHRITT_DURCHGELAUFEN;
        if (const TalpErgebnis r = schritt(SCHRITT_UNBEWEHRT, g, &unbewehrt); r != TALP_ERFOLG) return r;
        if (unbewehrt == SCHRITT_OHNE_BEWEHRUNG) return TALP_ERFOLG;
    }
    TalpErgebnis ergebnis = TALP_ERFOLG;
    if (pl.InnereTragfaehigkeit) ergebnis = schritt(SCHRITT_BIEGUNG, g);
    if (ergebnis == TALP_ERFOLG && pl.Durchstanzen) ergebnis = schritt(SCHRITT_DURCHSTANZEN, g);
    if (ergebnis == TALP_ERFOLG && t.Param.NormBeton == 1 && pl.Schubbemessung) ergebnis = schritt(SCHRITT_SCHUB, g);
    // The shear sections are designed after DIN 1045-1 only: under DIN 1045 (7.88) the list says
    // that they were left to the engineer, instead of passing over them without a word.
    if (ergebnis == TALP_ERFOLG && t.Param.NormBeton == 0 && pl.Schubbemessung && pl.InnereTragfaehigkeit)
        ZavListeZeile(0, "%s",
                      "Die Querkrafttragfähigkeit der Fundamentplatte wird nur nach DIN 1045-1 "
                      "nachgewiesen; nach DIN 1045 (7.88) ist sie gesondert nachzuweisen.");
    if (ergebnis == TALP_ERFOLG) z.bewehrungBemessen = 1;
    return ergebnis;
}

// The reinforced-concrete design: the pocket first (the force from the column into the footing),
// then the plate; without design loads the summary says so instead.
TalpErgebnis stahlbetonBemessen(std::FILE* l) {
    TALP_DATEN& t = Talp();
    Z().bewehrungBemessen = 0;
    if (!hatKollektive(t.LastStahlbeton())) {
        ZavListeZeile(1, "%s", "Für die Stahlbetonbemessung liegen keine Bemessungslasten vor.");
        return TALP_ERFOLG;
    }
    const double g = TalpFlaechenlast();
    TalpErgebnis ergebnis = TALP_ERFOLG;
    if (t.Param.Stuetzenanschluss == 1) {
        ZavSetLinkerRand(l, 0.0);
        ZavUeberschrift(l, 1, "%s", "Kraftübertragung von der Stütze auf das Fundament");
        ergebnis = schritt(SCHRITT_KOECHER, g);
    }
    if (ergebnis == TALP_ERFOLG) ergebnis = fundamentplatteBemessen(l, g);
    return ergebnis;
}

// Whether one of the groups of the soil checks holds collectives.
bool standsicherheitHatLasten() {
    TALP_DATEN& t = Talp();
    return hatKollektive(t.LastAusmitteStaendig()) || hatKollektive(t.LastAusmitteGesamt()) ||
           hatKollektive(t.LastRegelfall()) || hatKollektive(t.LastGrundbruch()) || hatKollektive(t.LastGleiten()) ||
           hatKollektive(t.LastSetzung());
}

// The soil checks, into their side list.
TalpErgebnis standsicherheitNachweisen(std::FILE* l) {
    CalcZustand& z = Z();
    ZavSetLinkerRand(l, 0.0);
    const bool neu = !ComponentFileExists(kSeitenlisteBoden);
    const TalpErgebnis ergebnis = seitenliste(kSeitenlisteBoden, SCHRITT_STANDSICHERHEIT, 0.0, 1, &bodenVorhanden);
    if (neu) z.gz2Ueberschrift = StandnachweisZustand().GZ2Ueberschrift;
    return ergebnis;
}

// The design steps in the order of the list: the loads and the soil situation, the column base,
// the reinforced concrete, the soil checks.  The first step that fails ends the run with its code.
TalpErgebnis bemessungsschritte(std::FILE* l) {
    const TALP_DATEN& t = Talp();
    const PLATTE& pl = t.Platte;
    TalpErgebnis ergebnis = belastungUndBodensituation(l);
    if (ergebnis == TALP_ERFOLG) TalpFortschrittOeffnen();
    if (ergebnis == TALP_ERFOLG) ergebnis = stahlstuetzenfussBemessen();
    if (ergebnis == TALP_ERFOLG && (pl.InnereTragfaehigkeit || pl.Durchstanzen || pl.Schubbemessung))
        ergebnis = stahlbetonBemessen(l);
    // The soil checks switched on without a collective in any of their groups (design values only,
    // which carry no characteristic load for the soil, or load cases without load) are not made:
    // the summary names them, in place of passing over them as if they had been met.
    if (ergebnis == TALP_ERFOLG && t.Boden.Standsicherheit) {
        if (standsicherheitHatLasten())
            ergebnis = standsicherheitNachweisen(l);
        else
            ZavListeZeile(1, "%s", "Für die Standsicherheitsnachweise liegen keine Lastkollektive vor.");
    }
    return ergebnis;
}

// The summary of a run that went through: the points not passed or not made, or that all went.
void zusammenfassungSchreiben(std::FILE* l) {
    ZavSetLinkerRand(l, 0.0);
    ZavUeberschrift(l, 1, "%s", TalpProgramm().Modus == 1 ? "Zusammenfassung Fundamentbemessung" : "Zusammenfassung");
    if (ZavListeAnzahl(1) > 0) {
        // The points as text lines of the report's own font, one bullet each (a line that goes on
        // from the one before it starts with '+').
        for (int i = 0; i < ZavListeAnzahl(1); ++i) {
            const char* z = ZavListeEintrag(1, i);
            if (!z) continue;
            const std::string t = z;
            if (t.find_first_not_of(' ') == std::string::npos) {
                ZavZeilenVorschub(l, 0.5);
                continue;
            }
            const bool weiter = t[0] == '+';
            _ZavTxtZeile(l, "%s%s", weiter ? "   " : "╬/o╬r ", weiter ? t.c_str() + 1 : t.c_str());
        }
        ZavZeilenVorschub(l, 0.3);
        _ZavTxtZeile(l, "%s", "╬bBemessung konnte ╬_nicht╬r╬b erfolgreich durchgeführt werden!");
    } else {
        _ZavTxtZeile(l, "%s", "╬bAlle geführten Nachweise und Bemessungen konnten erfolgreich durchgeführt werden.");
    }
    ZavZeilenVorschub(l, 2.0);
}

// The notes of the run and the literature.
void anmerkungenSchreiben(std::FILE* l) {
    if (ZavListeAnzahl(0) > 0) {
        // The heading as a text line of the list; a bare line outside a block would be a broken
        // record that the list shows as damage.
        _ZavTxtZeile(l, "%s", "╬bAnmerkungen:");
        ZavListe(0, 1, l);
    }
    ZavSetLinkerRand(l, 0.0);
    ZavLiteratur(l);
}

// The end of a run that failed: the error block into the list (when it is open).
void fehlerblockSchreiben(std::FILE* l, TalpErgebnis ergebnis) {
    CalcZustand& z = Z();
    if (ergebnis == TALP_ERFOLG || !l) return;
    ZavSetLinkerRand(l, 0.0);
    ZavZeilenVorschub(l, 3.0);
    _ZavTxtZeile(l, "%s", "╬bAbbruch der Berechnung nach folgendem Fehler im Bemessungsprozeß:\n");
    // The error list's table only when a step wrote a line into it (an empty table says nothing).
    if (z.fehler && std::fflush(z.fehler) == 0 && std::fseek(z.fehler, 0, SEEK_END) == 0 &&
        std::ftell(z.fehler) > kLeereFehlerliste)
        ZavDateiAnhaengen(l, z.fehler);
    if (ZavListeAnzahl(2) > 0) ZavListe(2, 3, l);
}

// What a batch run says on standard error: why the run stopped, or which points of the summary
// were not passed or not made although the run went through.
void konsolenmeldungen(std::FILE* l, bool fertig, TalpErgebnis ergebnis) {
    if (ergebnis != TALP_ERFOLG) {
        // A step's error is named with the step and its own code, apart from the run's codes.
        if (const TalpSchrittFehler f = Z().schrittfehler; ergebnis == TALP_SCHRITT_FEHLER)
            konsole(ZavFormat("Berechnung mit Fehler abgebrochen (%d: Bemessungsschritt %s, Fehler %d)", ergebnis,
                              TalpSchrittName(f.schritt), f.code));
        else
            konsole(ZavFormat("Berechnung mit Fehler abgebrochen (%d)", ergebnis));
        fehlerAufKonsole(Z().fehler);
    } else if (l && !fertig && ZavListeAnzahl(1) > 0) {
        konsole("Bemessung konnte nicht erfolgreich durchgeführt werden:");
        listeAufKonsole(1);
    }
}

void fehlerlisteSchliessen(const std::string& teil) {
    CalcZustand& z = Z();
    if (!z.fehler) return;
    // The lines behind the head are kept for the sheet that shows a failed run's error list.
    z.fehlerzeilen.clear();
    if (std::fflush(z.fehler) == 0 && std::fseek(z.fehler, kLeereFehlerliste, SEEK_SET) == 0) {
        char puffer[512];
        std::size_t n;
        while ((n = std::fread(puffer, 1, sizeof puffer, z.fehler)) > 0) z.fehlerzeilen.append(puffer, n);
    }
    std::fclose(z.fehler);
    RemoveComponentFile((teil + ".ERR").c_str());
    z.fehler = nullptr;
}

// Closes the output list: a list not written whole fails the run (unless it failed before) and
// takes the list of the previous run away; a new list that took the old one's place takes the PDF
// rendered from the old one away (the viewer renders the new one).
TalpErgebnis ausgabelisteSchliessen(std::FILE* l, TalpErgebnis ergebnis) {
    if (ZavListeSchliessen(l) != 0) {
        if (ergebnis == TALP_ERFOLG) ergebnis = TALP_LISTE_UNVOLLSTAENDIG;
        if (!ZavListenFehler().empty()) std::fprintf(stderr, "talp: %s\n", cp850::toUtf8(ZavListenFehler()).c_str());
        alteListeEntfernen();
    } else {
        pdfEntfernen();
    }
    return ergebnis;
}

}  // namespace

TalpErgebnis CalcTalpa(int pass) {
    CalcZustand& z = Z();
    const std::string titel = listentitel();
    if (!TalpProgramm().Veraltet) {
        if (pass == 0 && !historie(TALP_ERFOLG, 0)) z.historieFehlt = true;
        MsgFortschritt_Close();
        return TALP_ERFOLG;
    }
    TalpProgramm().Veraltet = 0;
    z.schrittfehler = {};
    SetNormAusgabe(Talp().Din1045Ausgabe2008 ? 0 : 1);

    // The run calculates on its working copy of the data set, which it adapts below; the user's
    // records stay as entered and take over what the run made when it ends.
    std::optional<TalpArbeitsstand> arbeit(std::in_place);
    TALP_DATEN& t = Talp();  // the working copy, until arbeit ends
    sammellistenLeeren(pass);
    const std::string teil = modusTeil();
    LaufMeldungen meldungen;
    z.fehlerzeilen.clear();
    z.fehler = ZavTempListeOeffnen((teil + ".ERR").c_str());

    const std::vector<std::string> eingabefehler = eingabefehlerSammeln(pass);
    TalpArbeitsdatenAnpassen();
    // The footing as the block under a steel base plate, and the list options of the column base.
    const StuetzenfussLauf stuetzenfuss(t, TalpProgramm().Modus, TalpProgramm().ProzessNr);

    TalpErgebnis ergebnis = nachweiseAufbauen(pass, eingabefehler);
    if (ergebnis == TALP_ERFOLG && t.Param.Fundamenttyp == 1) streifenlastenQuerZurWand();

    // A failed set-up and refused input still get their list, with the error block, so that no
    // list of an earlier run stays behind as if it were the result.
    std::FILE* l = nullptr;
    if (ergebnis == TALP_ERFOLG || ergebnis == TALP_NACHWEISE_NICHT_ERSTELLT || ergebnis == TALP_EINGABEFEHLER) {
        l = ausgabelisteOeffnen(teil);
        if (!l && ergebnis == TALP_ERFOLG) ergebnis = TALP_LISTE_NICHT_GEOEFFNET;
    }
    z.ausgabe = z.liste = l;
    const bool fertig = l && listenkopfSchreiben(l, titel, ergebnis);  // the run ended before the summary
    if (l && ergebnis == TALP_ERFOLG && !fertig) ergebnis = bemessungsschritte(l);
    // A step that wrote into a side list hands the output list back before anything else.
    z.liste = l;
    if (l && ergebnis == TALP_ERFOLG && !fertig) {
        if (t.Param.AusgabeZusammenfassung) zusammenfassungSchreiben(l);
        anmerkungenSchreiben(l);
    }
    fehlerblockSchreiben(l, ergebnis);
    konsolenmeldungen(l, fertig, ergebnis);
    const bool punkteOffen = l && !fertig && ZavListeAnzahl(1) > 0;  // points of the summary not passed

    fehlerlisteSchliessen(teil);
    if (l) ergebnis = ausgabelisteSchliessen(l, ergebnis);
    z.liste = z.ausgabe = nullptr;
    meldungen.zeigen();
    if (TalpFehlgeschlagen(ergebnis)) z.abgebrochen = true;
    z.nichtErfuellt = ergebnis == TALP_ERFOLG && punkteOffen;

    arbeit.reset();  // t is the user's data set no more
    if (ergebnis != TALP_ERFOLG) TalpProgramm().Veraltet = 1;
    if (!historie(ergebnis, pass)) z.historieFehlt = true;
    MsgFortschritt_Close();
    return ergebnis;
}

int StartCalc(int flags) {
    CalcZustand& z = Z();
    const std::string teil = modusTeil();
    const std::string eingabe =
        ComponentFileName((teil + ".INP").c_str()) ? ComponentFileName((teil + ".INP").c_str()) : "";
    // The backup goes over the one of the previous calculation unless the file was written by
    // anything else since (then it is appended at the end).
    const SicherungsStand vorher = sicherungsStand(eingabe);
    const bool ueber = z.sicherung >= 0 && z.sicherungsDatei == eingabe && vorher == z.stand;
    long pos = eingabe.empty() ? -1 : SchreibTempSicherung(eingabe, ueber ? z.sicherung : -1);
    struct stat eingabeStat {};
    if (pos < 0 && !eingabe.empty() && ::stat(eingabe.c_str(), &eingabeStat) == 0) {
        // The file is there but the backup could not be written whole (it was cut out again): the
        // calculation runs without it, and the user is told.
        Init_Message("Schreibfehler");
        Fill_Message("Die temporäre Sicherung der Eingabedaten konnte");
        Fill_Message("nicht vollständig geschrieben werden und wurde");
        Fill_Message("wieder entfernt:");
        Fill_Message(eingabe.c_str());
        if (!TempSicherungFehler().empty()) Fill_Message(TempSicherungFehler().c_str());
        Draw_Message();
    }
    z.sicherung = pos;
    z.sicherungsDatei = eingabe;
    if (TalpProgramm().Veraltet) {
        RemoveComponentList(kSeitenlisteStahl);
        RemoveComponentList(kSeitenlisteBoden);
    }
    z.bewehrungBemessen = 0;
    // The interactive reinforcement choice: the user chooses bars for what the first pass found
    // necessary; a confirmed change is calculated once more with the chosen bars.  What the first
    // pass would say on standard error waits until it is known whether the second one follows.
    const TALP_DATEN& t = Talp();
    const bool interaktiv = t.Param.InteraktiveBewehrungswahl &&
                            (t.Platte.InnereTragfaehigkeit || t.Platte.Durchstanzen || t.Platte.Schubbemessung);
    z.konsole.clear();
    z.konsoleHalten = interaktiv;
    TalpErgebnis r = CalcTalpa(0);
    z.konsoleHalten = false;
    if (r == TALP_ERFOLG && interaktiv && z.bewehrungBemessen && z.bewehrungswahl && z.bewehrungswahl()) {
        TalpProgramm().Veraltet = 1;
        z.konsole.clear();
        r = CalcTalpa(1);
    }
    std::fputs(z.konsole.c_str(), stderr);
    z.konsole.clear();
    if (r != TALP_ERFOLG) {
        // The calculation ended under control, with the data still in the program: its backup is
        // not needed, and the input file is cut back to what it was.
        if (pos >= 0 && EntfernenTempSicherung(eingabe, pos) == 0) z.sicherung = -1;
        z.stand = sicherungsStand(eingabe);
        return 1;
    }
    // A list that cannot be shown or printed (its PDF not written; the viewer said why) is a
    // failed output: a scripted run must not end as if it had its report.
    int gezeigt = 0;
    if (flags & 1) {
        gezeigt = Quick_ZAV_View(GetComponentPath(), (teil + ".ZAV").c_str());
    } else if (flags & 2) {
        gezeigt = Quick_ZAV_Print(GetComponentPath(), (teil + ".ZAV").c_str());
    }
    if (gezeigt != 0) z.abgebrochen = true;
    // The backup is not needed any more: the file is cut back to what it was, or, where that
    // fails, its marker is blanked so that no "#temp" line remains.
    if (pos >= 0 && EntfernenTempSicherung(eingabe, pos) == 0)
        z.sicherung = -1;
    else if (pos >= 0)
        LeerenTempSicherung(eingabe, pos);
    z.stand = sicherungsStand(eingabe);
    return 0;
}

TALP_MODULE_RESET(FoundationRechnung, "foundation/rechnung/berechnung", TalpCalcReset)
TALP_HOOK(FoundationRechnung, "SetTalpBewehrungswahl", [] { return Z().bewehrungswahl != nullptr; })
