// Project records of a foundation component: parameters, plate, column, pocket, soil and stability,
// the chosen reinforcement, the load collectives and the eleven check groups of a calculation.
//
// Units as stored: lengths m, areas m², reinforcement per length m²/m, forces kN, moments kNm,
// unit weights kN/m³, angles in degrees unless a field says radians.  The sheets show cm (× 100)
// and cm² (× 10000) where they say so, turned by the helpers of base/einheiten.h.
//
// Every record owns its arrays (std::vector / std::string), so a copy never shares memory with its
// source.  The global instances live in one place, `Talp()`, reset by `ResetTalpDaten()`.
#pragma once

#include <array>
#include <string>
#include <vector>

#include <numbers>
#include "boden/boden.h"
#include "werkstoffe/bewwahlpos.h"
#include "werkstoffe/stbmaterial.h"

struct EinwirkungsGruppe;

// ---------------------------------------------------------------------------------------------
// Resultant of a load collective.
// ---------------------------------------------------------------------------------------------

// N, Hx, Hy (kN), Mx, My (kNm) about the reference point x, y, z (m).  For a strip footing N, Hy
// and Mx are the wall loads n, h and m per metre.
struct STUETZENLAST {
    double N = 0.0;
    double Hx = 0.0;
    double Hy = 0.0;
    double Mx = 0.0;
    double My = 0.0;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

void Init_STUETZENLAST(STUETZENLAST* last);
void CopySTUETZENLAST(STUETZENLAST* dst, const STUETZENLAST* src);

// ---------------------------------------------------------------------------------------------
// PARAM
// ---------------------------------------------------------------------------------------------

// γ_M / γ_µ of the steel column base, one value per design situation (0 persistent and transient,
// 1 accidental, 2 earthquake, 3 fatigue, 4 fire).
struct SICHERHEIT_STAHL {
    double Wert[5] = {1.0, 1.0, 1.0, 1.0, 1.0};
};

// The initialisers take the steel code first and ignore it.
void InitSICHERHEIT_STAHL_M(int normStahl, SICHERHEIT_STAHL* rec);  // 1.1, 1.0, 1.0, 1.1, 1.0
void InitSICHERHEIT_STAHL_2(int normStahl, SICHERHEIT_STAHL* rec);  // 1.2 five times
void CopySICHERHEIT_STAHL(SICHERHEIT_STAHL* dst, const SICHERHEIT_STAHL* src);
void CopyDreiWerte(double* dst, const double* src);
// File form: structure version 1.0, five doubles, a line break.  0 ok, 1 failure.
int LiesSICHERHEIT_STAHL(SICHERHEIT_STAHL* rec);
int SchreibSICHERHEIT_STAHL(const SICHERHEIT_STAHL* rec);

// Two ints and three (lower, upper) pairs; stored and copied only.
struct GRENZWERTE {
    int Wert1 = 0;
    int Wert2 = 0;
    double Grenze[6] = {-99.0, 99.0, -99.0, 99.0, -99.0, 99.0};
};

struct PARAM {
    int Fundamenttyp = 0;       // 0 "Einzelfundament", 1 "Streifenfundament"
    int Stuetzenanschluss = 0;  // 0 "monolithisch", 1 "mit Köcher", 2 "mit Fußplatte"
    int Unverschieblich = 0;    // horizontally fixed
    int Ausgesteift = 0;        // stiffened against bending
    int LastuebernahmeArt = 1;  // taken over from the load-transfer data (Normkennung)
    int Stahlbemessungswerte = 0;
    int NormBeton = 1;  // 0 DIN 1045 (7.88), 1 DIN 1045-1
    int NormStahl = 0;  // 0 DIN 18800-1 (11.08)
    int NormBoden = 1;  // 0 DIN 1054 (11.76), 1 DIN 1054 (1.05)
    int InteraktiveBewehrungswahl = 1;
    int BemessungslastenDirekt = 0;  // 1: design values of the column load given directly
    std::string Nachweisname;        // at most 99 bytes; not stored in the file
    double Momentenzuwachsfaktor = 1.1;
    int MaxLastkollektive = 50000;
    SICHERHEIT_STAHL GammaStahlM;
    SICHERHEIT_STAHL GammaStahl2;
    STB_GAMMA GammaBeton;
    BODEN_GAMMA GammaBoden;
    BODEN_SICHERHEIT_GLOBAL SicherheitBodenGlobal;
    GRENZWERTE Grenzwerte;
    // Colour table: FarbAnzahl entries of colour index and number; stored and copied only.
    int FarbAnzahl = 5;
    std::vector<int> Farbe;
    std::vector<int> FarbNummer;
    int SystemgrafikMassstaeblich = 1;
    int SystemgrafikFuellmuster = 1;
    int SystemgrafikGroesseNach = 1;   // 0 "Maßstab", 1 "Abmessungen"
    int SystemgrafikMassstab = 1;      // index into the list of scales
    double SystemgrafikBreite = 7.5;   // cm
    double SystemgrafikHoehe = 7.5;    // cm
    int Querschnittsbeschreibung = 1;  // 0 "nie", 1 "nur für nicht normierte Querschnitte", 2 "immer"
    int AusgabeFaktorisierung = 1;
    int AusgabeKompakt = 0;
    int AusgabeBemessungslasten = 1;
    int AusgabePlattenspannungen = 1;
    int AusgabePlattenspannungenAlle = 0;
    int AusgabePressungen = 1;
    int AusgabePressungenAlle = 0;
    int AusgabeAlleLastkollektive = 1;
    int AusgabeSchweissnaehte = 1;
    int AusgabeErlaeuterungen = 1;
    int AusgabeZusammenfassung = 1;
    int ReserveParam = 0;
    int MaxTabellenLastkollektive = 100;
};

// ---------------------------------------------------------------------------------------------
// PLATTE
// ---------------------------------------------------------------------------------------------

// A design section of the bending design: kind 2 a section of the x design, kind 1 of the y design.
struct BIEGESCHNITT {
    double x = 1.5;
    double y = 1.5;
    double Breite = 0.4;
    double Winkel = 0.0;  // radians; stored only
    int Art = 1;
};

// A shear section: kind 1 "x-Schnitt" at the given y, kind 2 "y-Schnitt" at the given x.
struct SCHUBSCHNITTLAGE {
    double x = 0.5;
    double y = 0.5;
    double Winkel = 0.0;
    int Art = 1;
};

struct PLATTE {
    int Plattenform = 0;  // 0 rectangle, 2 circle; non-zero: the soil checks use the outline
    int Streifenart = 0;  // strip footing: 0 through wall, 1 wall end, 2 wall gap
    double PlatteH = 0.8;
    double PlatteBx = 3.0;
    double PlatteBy = 3.0;        // also the width of a strip footing
    std::vector<double> UmrissX;  // outline, as many x as y
    std::vector<double> UmrissY;
    STB_MATERIAL Material;
    double RandXOben = 0.05;
    double RandYOben = 0.06;
    double RandXUnten = 0.05;
    double RandYUnten = 0.06;
    double ReservePlatte1 = 0.0;
    double ReservePlatte2 = 1.5707963267948966;
    std::string PlatteText;        // at most 31 bytes; not stored
    double GrundbewehrungX = 0.0;  // m²/m
    double GrundbewehrungY = 0.0;
    int SchnittLage = 0;  // 0 column (wall) centre, 1 column (pocket) edge / wall face
    std::vector<BIEGESCHNITT> Schnitte;
    int UnbewehrtPruefen = 1;
    int Teilflaechenbelastung = 1;
    int InnereTragfaehigkeit = 1;
    int SohldruckAusgeben = 0;
    int Mindestbewehrung = 1;
    int Verteilung = 0;  // 0 "gleichmäßig", 1 "nach Heft 240"
    int AbhebendeBereiche = 1;
    int WandendeBemessen = 1;
    int Durchstanzen = 1;
    double Lasteinleitungslaenge = 2.0;
    int DurchstanzBewehrungsart = 0;  // 0 vertical stirrups, 1 bent-up bars
    double Aufbiegewinkel = 60.0;
    int LaengsbewehrungZweck = 1;
    int SchubspannungNach = 1;  // 0 "DIN 1045", 1 "Heft 326", 2 "Heft 399"
    double Erhoehungsfaktor = 1.4;
    int Heft525Hinweise = 1;
    int AcritRegel = 1;
    double Bewehrungsbereich = 1.5;
    int ErsteReiheArt = 1;  // 1 automatic, 2 given
    double ErsteReihe = 0.5;
    double Reihenabstand = 0.75;
    int BetaArt = 1;
    double Beta = 2.0;
    int Schubbemessung = 1;
    std::vector<SCHUBSCHNITTLAGE> Schubschnitte;

    // Number of outline points.
    int UmrissAnzahl() const { return static_cast<int>(UmrissX.size()); }
};

// ---------------------------------------------------------------------------------------------
// STUETZE, KOECHER
// ---------------------------------------------------------------------------------------------

struct STUETZE {
    int Querschnitt = 0;  // 0 "Rechteck", 1 "Kreis"
    double StuetzeBx = 0.4;
    double StuetzeBy = 0.4;  // wall thickness of a strip footing
    double StuetzeX = 1.5;   // from the plate's corner
    double StuetzeY = 1.5;
    double Wandabstand = 0.0;  // distance of a wall end or length of a wall gap
    int StuetzeSheetWert = 0;  // pocket sheet: the column takes the plate's materials; not stored
    STB_MATERIAL StuetzeMaterial;
};

struct KOECHER {
    int Fuge = 2;  // 2 "verzahnt", 1 "glatt"
    int Achsensymmetrisch = 0;
    int Konisch = 1;
    double WandObenX = 0.25;
    double WandObenY = 0.25;
    double WandUntenX = 0.35;
    double WandUntenY = 0.3;
    double KoecherHoehe = 1.0;
    double KoecherTiefe = 0.0;
    double FugeObenX = 0.15;
    double FugeObenY = 0.1;
    double FugeUnten = 0.05;
    STB_MATERIAL KoecherMaterial;
    double RandStuetzenbewehrung = 0.05;
    int StuetzenbewehrungGegeben = 1;
    double AsErf1 = 0.00251, AsErf2 = 0.00251, AsErf3 = 0.00251, AsErf4 = 0.00251;
    double AsVorh1 = 0.00251, AsVorh2 = 0.00251, AsVorh3 = 0.00251, AsVorh4 = 0.00251;
    double DsMax = 0.02;
    int Verbund1 = 1;
    int Verbund2 = 0;
    double CnomStuetze = 0.03;
    int Bemessungsmodell = 1;  // 0 "Heft 411", 1 "DBV "
    double Druckstrebenwinkel = 45.0;
    int Mindesteinbindung = 0;
    double Heft411Wert = 1.2;
    int BauzustandDurchstanzen = 0;
    double BauzustandLast = 0.0;
    int KoecherSchalter = 1;  // 1 block, 2 walls
    double RandKoecherbewehrung = 0.04;
    double Schenkelabstand = 0.15;
    int KoecherSchalter2 = 1;
};

// ---------------------------------------------------------------------------------------------
// BODEN
// ---------------------------------------------------------------------------------------------

// Sliding-check default of the base friction angle where no value was ever given (degrees).
constexpr double kSohlreibungswinkelStandard = 30.0;

struct BODEN {
    int Standsicherheit = 1;
    double WichtePlatte = 25.0;
    double Einbindetiefe = 3.0;
    double Grundwasser = 2.5;
    BODEN_PROFIL Profil;
    int Erdwiderstand = 0;  // 0 "vernachlässigen", 1 "berücksichtigen"
    int ErddruckModus = 0;
    double MindestReibungswinkel = 30.0;
    double Wandreibungsfaktor = 2.0 / 3.0;
    int Nachweisfuehrung = 0;
    int SohldruckAusGutachten = 0;
    double SigmaZul = 250.0;
    int Kippen = 1;
    int KippenSohldruck = 1;
    int KippenStahlbetonLasten = 1;
    double MobilKippen = 0.0;
    int Regelfall = 1;
    int Baugrund = 0;
    double WichteUeberPlatte = 19.0;
    int Setzungsempfindlich = 1;
    int HoheFestigkeit = 0;
    double HoheFestigkeitFaktor = 1.5;
    int Bodenzusammensetzung = 0;
    int Bodenkonsistenz = 0;
    int Lagerungszustand = 0;
    int Gesteinszustand = 0;
    int Grundbruch = 1;
    int Bezugsgroesse = 3;
    double MobilGrundbruch = 0.5;
    int Gleiten = 1;
    double Sohlreibungswinkel = kSohlreibungswinkelStandard;
    double MobilGleiten = 0.5;
    int Resultierende = 1;
    int ResultierendeSohldruck = 1;
    int Setzungen = 1;
    int GrenztiefeVorgeben = 0;
    double Grenztiefe = 2.0;
    double SetzungZul = 0.05;
    double SchiefstellungX = 0.5 * std::numbers::pi / 180.0;  // radians
    double SchiefstellungY = 0.5 * std::numbers::pi / 180.0;
    double MobilSetzung = 0.0;
    double MobilZusatz = 0.0;
};

// ---------------------------------------------------------------------------------------------
// BEWEHRUNGSWAHL
// ---------------------------------------------------------------------------------------------

struct BEWEHRUNGSWAHL {
    int KoecherEinheitlich = 0;
    BEWWAHLPOS Koecher[3];
    BEWWAHLPOS Stuetze[3];
    int ObenEinheitlich = 1;
    int UntenEinheitlich = 1;
    BEWWAHLPOS ObenX;
    BEWWAHLPOS UntenX;
    int StreifenXAnzahl = 0;
    int StreifenXEinheitlich = 1;
    BEWWAHLPOS StreifenX[8];
    BEWWAHLPOS ObenY;
    int StreifenYAnzahl = 0;
    BEWWAHLPOS UntenY;
    int StreifenYEinheitlich = 1;
    BEWWAHLPOS StreifenY[8];
    int RundschnittEinheitlich = 1;
    BEWWAHLPOS Rundschnitt[2];
    BEWWAHLPOS Durchstanz[3];
    BEWWAHLPOS DurchstanzZusatz;
    int ReihenEinheitlich = 1;
    BEWWAHLPOS Reihen[15];
};

// ---------------------------------------------------------------------------------------------
// Load collectives and check groups.
// ---------------------------------------------------------------------------------------------

struct EINZELLAST {
    double F = 0.0;  // kN
    double x = 0.0;
    double y = 0.0;
};

struct LINIENLAST {
    double q = 0.0;  // kN/m
    double x1 = 0.0, y1 = 0.0;
    double x2 = 0.0, y2 = 0.0;
};

struct LK {
    std::string Name = "neues Lastkollektiv";  // at most 103 bytes
    std::vector<double> Faktor;                // per load case, indexed by sequence number - 1
    std::vector<double> Faktor2;
    STUETZENLAST Stuetzenlast;
    std::vector<EINZELLAST> Einzellasten;
    std::vector<LINIENLAST> Linienlasten;
    double LkWert = 0.0;
    int Situation = 0;  // concrete/steel: 0..4 (-1 none decides); soil: 0 LF 1, 1 LF 2, 2 LF 3
    int LkKennung = 0;

    // Numbers of the single and the line loads.
    int EinzellastAnzahl() const { return static_cast<int>(Einzellasten.size()); }
    int LinienlastAnzahl() const { return static_cast<int>(Linienlasten.size()); }
};

// Kinds of a check group.
constexpr int LAST_ART_BETON = 0;
constexpr int LAST_ART_BODEN = 1;
constexpr int LAST_ART_STAHL = 2;

struct LAST {
    std::string Titel;  // at most 99 bytes
    int Art = 0;        // 0 concrete and pocket, 1 soil, 2 steel
    std::vector<LK> Kollektive;

    // Number of collectives.
    int Anzahl() const { return static_cast<int>(Kollektive.size()); }
};

// The eleven check groups, in the order of the calculation.
enum LastGruppe : int {
    LAST_STAHL = 0,
    LAST_KOECHER,
    LAST_STAHLBETON,
    LAST_AUSMITTE_STAENDIG,
    LAST_AUSMITTE_GESAMT,
    LAST_REGELFALL,
    LAST_GRUNDBRUCH,
    LAST_GRUNDBRUCH2,
    LAST_GLEITEN,
    LAST_GLEITEN2,
    LAST_SETZUNG,
    LAST_GRUPPEN
};

// ---------------------------------------------------------------------------------------------
// The global data set of the component.
// ---------------------------------------------------------------------------------------------

struct TALP_DATEN {
    PARAM Param;
    PLATTE Platte;
    STUETZE Stuetze;
    KOECHER Koecher;
    BODEN Boden;
    BEWEHRUNGSWAHL Bewehrungswahl;
    int Din1045Ausgabe2008 = 1;               // 1 = edition 2008 of DIN 1045-1 (the only one calculated)
    EinwirkungsGruppe* Lastfaelle = nullptr;  // the load-case container; null: no load cases
    int LfAutomatisch = 1;                    // situation of the stability checks chosen automatically
    int LfStandard = 0;                       // 0 "LF 1", 1 "LF 2"
    int LfVorgabeNeu = 2;                     // bits 2 "LF 1", 4 "LF 2", 8 "LF 3" for new load cases
    std::array<LAST, LAST_GRUPPEN> Gruppen;

    LAST& LastStahl() { return Gruppen[LAST_STAHL]; }
    LAST& LastKoecher() { return Gruppen[LAST_KOECHER]; }
    LAST& LastStahlbeton() { return Gruppen[LAST_STAHLBETON]; }
    LAST& LastAusmitteStaendig() { return Gruppen[LAST_AUSMITTE_STAENDIG]; }
    LAST& LastAusmitteGesamt() { return Gruppen[LAST_AUSMITTE_GESAMT]; }
    LAST& LastRegelfall() { return Gruppen[LAST_REGELFALL]; }
    LAST& LastGrundbruch() { return Gruppen[LAST_GRUNDBRUCH]; }
    LAST& LastGrundbruch2() { return Gruppen[LAST_GRUNDBRUCH2]; }
    LAST& LastGleiten() { return Gruppen[LAST_GLEITEN]; }
    LAST& LastGleiten2() { return Gruppen[LAST_GLEITEN2]; }
    LAST& LastSetzung() { return Gruppen[LAST_SETZUNG]; }
};

// The component's data set (one per run).  While a calculation runs (a TalpArbeitsstand lives) it
// is the run's working copy, which the run adapts to what it calculates; the user's data set stays
// as entered beside it (TalpEingabe()).
TALP_DATEN& Talp();
// The user's data set as entered: Talp() outside a run, the records the run started from inside.
TALP_DATEN& TalpEingabe();
// Back to a freshly constructed data set; the load-case container is destroyed (for tests and
// the state registry).
void ResetTalpDaten();

// The working copy of one calculation run.  While it lives, Talp() is a copy of the user's data
// set, on which the run adapts the parameters, plate, column, pocket and soil to what it
// calculates (a strip's working slice, the column's connection, ...) and builds its design
// loads.  At its end the user's data set takes over what the run made (the design loads, the load
// cases, the reinforcement choice and the rest of the set) with its own parameters, plate,
// column, pocket and soil as entered.  One lives at a time; a second one while one lives does
// nothing.
class TalpArbeitsstand {
public:
    TalpArbeitsstand();
    ~TalpArbeitsstand();
    TalpArbeitsstand(const TalpArbeitsstand&) = delete;
    TalpArbeitsstand& operator=(const TalpArbeitsstand&) = delete;

private:
    bool aktiv_ = false;
};

// ---------------------------------------------------------------------------------------------
// Defaults, copies, release.
// ---------------------------------------------------------------------------------------------

void InitPARAM(PARAM* p);
void InitPLATTE(PLATTE* p);
void InitSTUETZE(STUETZE* s);
void InitKOECHER(KOECHER* k);
// Also resets Erdwiderstand (0) and Sohlreibungswinkel (kSohlreibungswinkelStandard): a new
// component never runs the sliding check with a friction angle of 0.
void InitBODEN(BODEN* b);
void InitBEWEHRUNGSWAHL(BEWEHRUNGSWAHL* w);

void CopyPARAM(PARAM* dst, const PARAM* src);
void CopyPLATTE(PLATTE* dst, const PLATTE* src);
void CopySTUETZE(STUETZE* dst, const STUETZE* src);
void CopyKOECHER(KOECHER* dst, const KOECHER* src);
void CopyBODEN(BODEN* dst, const BODEN* src);
void CopyBEWEHRUNGSWAHL(BEWEHRUNGSWAHL* dst, const BEWEHRUNGSWAHL* src);
// The column record as the second plate sheet keeps it.
void CopySTUETZE_Platte2(STUETZE* dst, const STUETZE* src);

// Sets the outline of the plate to the rectangle (0, by), (bx, by), (bx, 0), (0, 0).
void SetPlattenUmriss(PLATTE* p);

void InitLK(int n, LK* lk);
// Copies a collective; both factor arrays get AnzahlLastfaelle() entries taken from the source
// (missing source entries count 0).
void CopyLK(LK* dst, const LK* src);

// Title, kind, no collectives for all eleven groups; the soil titles carry " (GZ …)" with
// NormBoden 1.
void SetLastTitel();
void CopyLAST(LAST* dst, const LAST* src);
void FreeLAST(LAST* group);
void FreeAlleLAST();

// Number of load cases of the component's container (0 without a container).
int AnzahlLastfaelle();
