// The data sets the program ships: the default input of a new component and the seven example
// components of the tree, from the single footing with a column stub to the one after Heft 240.
#include "foundation/modell/beispiele.h"

#include "foundation/modell/eingabedatei.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/projektdaten.h"
#include "lastmodell/loadcase.h"
#include "stuetzenfuss/fussplatte.h"

namespace {

// Action kinds and categories of the action library.
constexpr int kStaendig = 1;
constexpr int kVeraenderlich = 2;
constexpr int kKatBuero = 1;
constexpr int kKatSchnee = 7;
constexpr int kKatWind = 8;

struct Lastfall {
    const char* name;
    double N, Hx, Hy, Mx, My;
};

// Adds an action with its load cases, each carrying one characteristic column load.
void einwirkung(const char* name, int art, int kategorie, std::initializer_list<Lastfall> faelle) {
    TALP_DATEN& t = Talp();
    if (!t.Lastfaelle) t.Lastfaelle = Create_EinwirkungsGruppe();
    const int nummer = Max_Einwirkung_Nummer(t.Lastfaelle) + 1;
    // The action's class is its kind, its type the category within the class; the flag word is 0
    // for a permanent action.
    Einwirkung* e =
        Create_Add_Einwirkung(t.Lastfaelle, art == kStaendig ? 0 : 1, art, kategorie, nummer, nummer, name, 0, nullptr);
    for (const Lastfall& f : faelle) {
        const int lf = Max_TeilEinwirkung_LfdNr(t.Lastfaelle) + 1;
        // Several load cases of one variable action exclude each other (alternative group 1): the
        // wind blows from one direction at a time.
        const int art = (kategorie == kKatWind && faelle.size() > 1) ? 30 : 1;
        Create_Add_TeilEinwirkung(e, art, lf, lf, f.name, kLastfallDatenTypcode, nullptr, nullptr);
        LASTBILD_WERTE w;
        InitLASTBILD_WERTE(LASTBILD_STUETZENLAST, &w);
        const double werte[5] = {f.N, f.Hx, f.Hy, f.Mx, f.My};
        for (int i = 0; i < 5; ++i) w.Werte[i] = werte[i];
        AddLastbildWerteNr(lf, &w);
    }
}

void schicht(BODEN_SCHICHT& s, const char* name, const char* kurz, int typ, double d, double gamma, double gammaS,
             double phi, double c, double es) {
    InitBODEN_SCHICHT(&s);
    s.Name = name;
    s.KurzName = kurz;
    s.Typ = typ;
    s.d = d;
    s.Gamma = gamma;
    s.GammaS = gammaS;
    s.Phi = phi;
    s.c = c;
    s.EModus = 1;
    s.EsO = s.EsU = es;
    s.Kappa = 1.0;
    s.EmO = s.EmU = es;
}

// Fill over medium dense sand over stiff boulder clay, groundwater 3.5 m below ground.
void geschichteterBoden(double einbindetiefe) {
    BODEN& b = Talp().Boden;
    b.Einbindetiefe = einbindetiefe;
    b.Grundwasser = 3.5;
    b.Sohlreibungswinkel = 30.0;
    // Each check chosen on its own: overturning, bearing capacity, sliding, settlement and the
    // resultant's position, on the values of the layers.
    b.Nachweisfuehrung = 2;
    BODEN_PROFIL& p = b.Profil;
    p.Oberkante = 0.0;
    p.Anzahl = 3;
    p.Schicht.resize(3);
    schicht(p.Schicht[0], "Auffüllung, Sand schluffig", "A", BODEN_NICHTBINDIG, 0.8, 18.0, 10.0, 27.5, 0.0, 20000.0);
    schicht(p.Schicht[1], "Sand, mitteldicht gelagert", "S", BODEN_NICHTBINDIG, 3.0, 19.0, 11.0, 32.5, 0.0, 60000.0);
    schicht(p.Schicht[2], "Geschiebemergel, steif", "Mg", BODEN_BINDIG, 6.0, 21.0, 11.0, 27.5, 10.0, 30000.0);
    // The tables of the admissible soil pressure hold only for ground of about one kind down to
    // twice the width below the base (at least 2 m): the boulder clay begins 3.80 m below the
    // ground, within that depth under the footings on this profile, so the simple case is not
    // checked there; the bearing capacity, sliding and settlement are checked directly.
    b.Regelfall = 0;
}

void neu() {
    ResetTalpDaten();
    InitDatensatz();
}

void einzelfundamentStuetze() {
    neu();
    TALP_DATEN& t = Talp();
    t.Platte.PlatteBx = t.Platte.PlatteBy = 2.6;
    t.Platte.PlatteH = 0.7;
    SetPlattenUmriss(&t.Platte);
    for (BIEGESCHNITT& s : t.Platte.Schnitte) s.x = s.y = 1.3;
    t.Stuetze.StuetzeBx = t.Stuetze.StuetzeBy = 0.4;
    t.Stuetze.StuetzeX = t.Stuetze.StuetzeY = 1.3;
    t.Platte.Schubschnitte[0].x = t.Platte.Schubschnitte[0].y = 0.5;
    geschichteterBoden(1.2);
    einwirkung("Eigengewicht", kStaendig, 0, {{"g Eigengewicht und Ausbau", 820.0, 0, 0, 0, 0}});
    einwirkung("Nutzlast Büro", kVeraenderlich, kKatBuero, {{"q Nutzlast Kat. B", 380.0, 0, 0, 0, 25.0}});
    einwirkung("Schnee", kVeraenderlich, kKatSchnee, {{"s Schnee", 95.0, 0, 0, 0, 0}});
    einwirkung("Wind", kVeraenderlich, kKatWind,
               {{"w Wind in +x", 0.0, 18.0, 0, 0, 42.0}, {"w Wind in -x", 0.0, -18.0, 0, 0, -42.0}});
}

void streifenfundament() {
    neu();
    TALP_DATEN& t = Talp();
    t.Param.Fundamenttyp = 1;
    t.Platte.Streifenart = 0;
    t.Platte.PlatteBx = 1.0;  // one metre of the strip
    t.Platte.PlatteBy = 1.0;  // strip width
    t.Platte.PlatteH = 0.5;
    SetPlattenUmriss(&t.Platte);
    for (BIEGESCHNITT& s : t.Platte.Schnitte) s.x = s.y = 0.5;
    t.Platte.Durchstanzen = 0;
    t.Stuetze.StuetzeBx = 1.0;
    t.Stuetze.StuetzeBy = 0.24;  // wall thickness
    t.Stuetze.StuetzeX = 0.5;
    t.Stuetze.StuetzeY = 0.5;
    // The section of the design across the wall rounds the moment over the wall's thickness.
    t.Platte.Schnitte[0].Breite = t.Stuetze.StuetzeBy;
    geschichteterBoden(0.8);
    // Under the strip of 1.00 m the tables need the sand down to 2 m below the base (2.80 m below
    // the ground); the boulder clay begins at 3.80 m: they hold.
    t.Boden.Regelfall = 1;
    // Loads per metre of wall.
    einwirkung("Eigengewicht", kStaendig, 0, {{"g Mauerwerk und Decken", 145.0, 0, 0, 0, 0}});
    einwirkung("Nutzlast Wohnen", kVeraenderlich, kKatBuero, {{"q Nutzlast Kat. A", 60.0, 0, 0, 0, 0}});
    einwirkung("Schnee", kVeraenderlich, kKatSchnee, {{"s Schnee", 18.0, 0, 0, 0, 0}});
    einwirkung("Wind", kVeraenderlich, kKatWind, {{"w Wind quer zur Wand", 0.0, 0, 6.0, 9.0, 0}});
}

// A wide strip under a heavily loaded wall: too thin to stay unreinforced, so the plate is
// designed for bending and for shear in a section at the distance d from the wall face.
void streifenfundamentBewehrt() {
    neu();
    TALP_DATEN& t = Talp();
    t.Param.Fundamenttyp = 1;
    t.Platte.Streifenart = 0;
    t.Platte.PlatteBx = 1.0;
    t.Platte.PlatteBy = 2.2;
    t.Platte.PlatteH = 0.45;
    SetPlattenUmriss(&t.Platte);
    for (BIEGESCHNITT& s : t.Platte.Schnitte) s.x = s.y = 1.1;
    t.Platte.Durchstanzen = 0;
    t.Platte.SohldruckAusgeben = 1;
    t.Platte.Schubschnitte.assign(1, SCHUBSCHNITTLAGE{0.5, 1.1 + 0.15 + 0.39, 0.0, 1});
    t.Stuetze.StuetzeBx = 1.0;
    t.Stuetze.StuetzeBy = 0.3;
    t.Stuetze.StuetzeX = 0.5;
    t.Stuetze.StuetzeY = 1.1;
    t.Platte.Schnitte[0].Breite = t.Stuetze.StuetzeBy;  // rounded over the wall's thickness
    geschichteterBoden(1.0);
    einwirkung("Eigengewicht", kStaendig, 0, {{"g Stahlbetonwand und Decken", 310.0, 0, 0, 0, 0}});
    einwirkung("Nutzlast Büro", kVeraenderlich, kKatBuero, {{"q Nutzlast Kat. B", 120.0, 0, 0, 0, 0}});
    einwirkung("Schnee", kVeraenderlich, kKatSchnee, {{"s Schnee", 25.0, 0, 0, 0, 0}});
    einwirkung("Wind", kVeraenderlich, kKatWind, {{"w Windsog und -druck auf das Dach", 18.0, 0, 0, 0, 0}});
}

void koecherfundament() {
    neu();
    TALP_DATEN& t = Talp();
    t.Param.Stuetzenanschluss = 1;
    t.Platte.PlatteBx = t.Platte.PlatteBy = 2.8;
    t.Platte.PlatteH = 0.8;
    SetPlattenUmriss(&t.Platte);
    // The design sections run through the column's centre and are as wide as the column.
    for (BIEGESCHNITT& s : t.Platte.Schnitte) {
        s.x = s.y = 1.4;
        s.Breite = 0.45;
    }
    t.Stuetze.StuetzeBx = t.Stuetze.StuetzeBy = 0.45;
    t.Stuetze.StuetzeX = t.Stuetze.StuetzeY = 1.4;
    KOECHER& k = t.Koecher;
    k.KoecherHoehe = 0.9;
    k.WandObenX = k.WandObenY = 0.25;
    k.WandUntenX = k.WandUntenY = 0.3;
    k.FugeObenX = k.FugeObenY = 0.075;
    k.FugeUnten = 0.05;
    k.DsMax = 0.025;
    geschichteterBoden(1.5);
    einwirkung("Eigengewicht", kStaendig, 0, {{"g Binder, Dach und Stütze", 1150.0, 0, 0, 0, 0}});
    einwirkung("Nutzlast Lager", kVeraenderlich, 3, {{"q Kranbahn und Lager", 420.0, 12.0, 0, 0, 35.0}});
    einwirkung("Schnee", kVeraenderlich, kKatSchnee, {{"s Schnee", 160.0, 0, 0, 0, 0}});
    einwirkung("Wind", kVeraenderlich, kKatWind,
               {{"w Wind in +x", 0.0, 35.0, 0, 0, 180.0}, {"w Wind in +y", 0.0, 0, 28.0, -150.0, 0}});
}

void fussplattenfundament() {
    neu();
    TALP_DATEN& t = Talp();
    t.Param.Stuetzenanschluss = 2;
    t.Platte.PlatteBx = t.Platte.PlatteBy = 2.2;
    t.Platte.PlatteH = 0.6;
    SetPlattenUmriss(&t.Platte);
    for (BIEGESCHNITT& s : t.Platte.Schnitte) s.x = s.y = 1.1;
    t.Stuetze.StuetzeBx = 0.3;
    t.Stuetze.StuetzeBy = 0.6;
    t.Stuetze.StuetzeX = t.Stuetze.StuetzeY = 1.1;
    StahlFussPlatte().Profil.Bezeichnung = "HE240B";
    // A square plate that reaches well beyond the section, so that the concrete under it carries
    // the column force by contact and the welds carry the moment; the horizontal force goes by
    // friction into the grout.
    StahlFussPlatte().bx = StahlFussPlatte().by = 450.0;
    StahlFussPlatte().NahtAnteilN = 0.0;
    StahlFussPlatte().Schubart = 0;
    // The four anchors at the edge distances of the plate (60 mm).
    const double a = 450.0 / 2.0 - 60.0;
    const double lage[4][2] = {{-a, -a}, {a, -a}, {-a, a}, {a, a}};
    for (int i = 0; i < 4; ++i) {
        StahlFussPlatte().Anker[i].x = lage[i][0];
        StahlFussPlatte().Anker[i].y = lage[i][1];
    }
    StahlFussPlatteTalpa().BlockBx = StahlFussPlatteTalpa().BlockBy = 2.2;
    StahlFussPlatteTalpa().BlockH = 0.6;
    geschichteterBoden(1.0);
    einwirkung("Eigengewicht", kStaendig, 0, {{"g Hallendach und Stütze", 420.0, 0, 0, 0, 0}});
    einwirkung("Nutzlast", kVeraenderlich, 5, {{"q Nutzlast Bühne", 260.0, 0, 0, 0, 0}});
    einwirkung("Schnee", kVeraenderlich, kKatSchnee, {{"s Schnee", 110.0, 0, 0, 0, 0}});
    einwirkung("Wind", kVeraenderlich, kKatWind, {{"w Wind in +x", -35.0, 30.0, 0, 0, 45.0}});
}

// A square footing under a heavy column that stands in the ground water: the water is 0.6 m
// below the ground, above the base at 1.5 m, so the footing lies entirely in the water (its
// buoyancy) and the soil cover on the plate is partly under buoyancy.
void einzelfundamentGrundwasser() {
    neu();
    TALP_DATEN& t = Talp();
    t.Platte.PlatteBx = t.Platte.PlatteBy = 2.8;
    t.Platte.PlatteH = 0.7;
    SetPlattenUmriss(&t.Platte);
    // The design sections run through the column's centre and are as wide as the column.
    for (BIEGESCHNITT& s : t.Platte.Schnitte) {
        s.x = s.y = 1.4;
        s.Breite = 0.45;
    }
    t.Platte.SohldruckAusgeben = 1;
    t.Stuetze.StuetzeBx = t.Stuetze.StuetzeBy = 0.45;
    t.Stuetze.StuetzeX = t.Stuetze.StuetzeY = 1.4;
    t.Platte.Schubschnitte[0].x = t.Platte.Schubschnitte[0].y = 0.6;
    geschichteterBoden(1.5);
    t.Boden.Grundwasser = 0.6;
    // The table values of the simple cases do not hold for ground water above the base: the
    // bearing capacity, sliding and settlement are checked directly.
    t.Boden.Regelfall = 0;
    einwirkung("Eigengewicht", kStaendig, 0, {{"g Decken, Dach und Stütze", 980.0, 0, 0, 0, 0}});
    einwirkung("Nutzlast Büro", kVeraenderlich, kKatBuero, {{"q Nutzlast Kat. B", 410.0, 0, 0, 0, 30.0}});
    einwirkung("Schnee", kVeraenderlich, kKatSchnee, {{"s Schnee", 85.0, 0, 0, 0, 0}});
    einwirkung("Wind", kVeraenderlich, kKatWind,
               {{"w Wind in +y", 0.0, 0, 22.0, -48.0, 0}, {"w Wind in -y", 0.0, 0, -22.0, 48.0, 0}});
}

// A single footing whose column stands off its centre, towards one edge in x (beside a
// neighbour's wall): the bottom reinforcement is distributed over strips after Heft 240, the
// strips on the column's near side narrower than on its far side.
void einzelfundamentHeft240() {
    neu();
    TALP_DATEN& t = Talp();
    t.Platte.PlatteBx = 3.0;
    t.Platte.PlatteBy = 2.6;
    t.Platte.PlatteH = 0.7;
    SetPlattenUmriss(&t.Platte);
    t.Stuetze.StuetzeBx = t.Stuetze.StuetzeBy = 0.4;
    t.Stuetze.StuetzeX = 1.1;
    t.Stuetze.StuetzeY = 1.3;
    // The design sections run through the column's centre.
    for (BIEGESCHNITT& s : t.Platte.Schnitte) {
        s.x = 1.1;
        s.y = 1.3;
    }
    t.Platte.Verteilung = 1;
    t.Platte.Schubschnitte[0].x = t.Platte.Schubschnitte[0].y = 0.5;
    geschichteterBoden(1.2);
    einwirkung("Eigengewicht", kStaendig, 0, {{"g Eigengewicht und Ausbau", 900.0, 0, 0, 0, 0}});
    einwirkung("Nutzlast Büro", kVeraenderlich, kKatBuero, {{"q Nutzlast Kat. B", 420.0, 0, 0, 0, 20.0}});
    einwirkung("Schnee", kVeraenderlich, kKatSchnee, {{"s Schnee", 110.0, 0, 0, 0, 0}});
    einwirkung("Wind", kVeraenderlich, kKatWind,
               {{"w Wind in +x", 0.0, 15.0, 0, 0, 35.0}, {"w Wind in -x", 0.0, -15.0, 0, 0, -35.0}});
}

}  // namespace

void SetzeStandardeingabe() {
    neu();
    einwirkung("Eigengewicht", kStaendig, 0, {{"Lastfall 1", 0, 0, 0, 0, 0}});
}

const std::vector<BEISPIEL>& Beispiele() {
    // No module reset: the examples are a constant table built at the first call.
    static const std::vector<BEISPIEL> beispiele = {
        {"einzelfundament-stuetze", "POS1.INP", einzelfundamentStuetze},
        {"streifenfundament", "POS2.INP", streifenfundament},
        {"koecherfundament", "POS3.INP", koecherfundament},
        {"fussplatte", "POS4.INP", fussplattenfundament},
        {"streifenfundament-bewehrt", "POS5.INP", streifenfundamentBewehrt},
        {"einzelfundament-grundwasser", "POS6.INP", einzelfundamentGrundwasser},
        {"einzelfundament-heft240", "POS7.INP", einzelfundamentHeft240},
    };
    return beispiele;
}
