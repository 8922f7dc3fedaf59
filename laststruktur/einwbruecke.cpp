// Bridge schemes of the load assistant: parameter blocks, pages and generators.
#include "laststruktur/einwbruecke.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "dialog/ienv.h"
#include "dialog/isva.h"
#include "laststruktur/einwschema.h"
#include "laststruktur/einwstru.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

// Keeps one parameter block for each of the six bridge schemes (railway, road and footbridge, each
// after DIN 1072 and FB 101), shows it as a page and turns it into actions, folders and load
// cases. Seite limits the lane count and lets BaueSeite lay out the page again only when its rows
// change; the fields and switches are bound directly to the members of the block. Generiere later
// reads the same block and creates the structure through an EinwGenerator. Both sides ask
// MerkmaleVon and Vorspannung what a scheme has, so a change there affects the page and the
// generated loads together.
constexpr int kSchemata = 6;

// The blocks exist side by side, so values entered for one scheme remain while another is shown.
// Grenzen is shared by all schemes and is emptied and filled again with every page that is built.
struct Zustand {
    LASTSCHEMA_BRUECKE Block[kSchemata];
    LastschemaGrenzen Grenzen;  // the count fields of the page built last
};

Zustand& Z() {
    static Zustand z;
    return z;
}

// What a member of the template has.
struct Merkmale {
    // eisenbahn and strasse exclude each other; a footbridge has neither and therefore no lane
    // rows. fb101 adds earth pressure, two more kinds of prestress and earthquake load cases.
    bool eisenbahn, strasse, fb101;
    bool gehwegSchalter;  // the switch "Gehwegflächenlasten"
};

// A value outside the enumeration gets the empty set: no tracks or lanes, no sidewalk switch and
// none of the FB 101 additions.
Merkmale MerkmaleVon(Brueckenschema s) {
    switch (s) {
    case Brueckenschema::EisenbahnDIN1072:
        return {true, false, false, false};
    case Brueckenschema::EisenbahnFB101:
        return {true, false, true, true};
    case Brueckenschema::StrasseDIN1072:
        return {false, true, false, false};
    case Brueckenschema::StrasseFB101:
        return {false, true, true, true};
    case Brueckenschema::GehwegDIN1072:
        return {false, false, false, true};
    case Brueckenschema::GehwegFB101:
        return {false, false, true, true};
    }
    return {};
}

// Decides both whether the page offers the number of prestress load cases and whether the
// generator makes the action. OhneVerbund and Extern count only with FB 101, because the DIN pages
// have no switches for them and a set flag could not be cleared there.
bool Vorspannung(const LASTSCHEMA_BRUECKE& b, const Merkmale& m) {
    return b.SofortigerVerbund || b.NachtraeglicherVerbund || (m.fb101 && (b.OhneVerbund || b.Extern));
}

// NaN needs its own test, as std::min would hand it on. Fractions stay as they are: 2.5 remains
// 2.5 in the block and becomes 3 only when it is counted. Negative values pass through here too.
double Spurzahl(double c) {
    if (std::isnan(c)) return 0;
    return std::min(c, static_cast<double>(kBrueckeSpuren));
}

// The rows a track or lane count gives on the page: one per track or lane that the generator makes
// (ceil(c); 2.5 lanes are 3).  The page is rebuilt when this count changes, so that a count moved
// between 2 and 2.5 neither hides a lane that "fertig" makes with its default positions nor shows
// one that it does not make.
int Zeilen(double c) { return Lastschema_Anzahl(c); }

// After every edit of a count field: a count beyond its bound goes back at once.
void FeldGeaendert(intptr_t) { Z().Grenzen.NachEingabe(); }

constexpr int kNormal = 4096;
// The number fields of the basic values stand a little right of the layout's 140: in this
// platform's sheet font "Anzahl Lagerachsen" reaches to 139.
constexpr int kZahlX = 150;
// The fields of the positions per track or lane stand at 242 (a little right of the layout's 235,
// as the labels end near it), or right of the widest label of their rows where that reaches
// further: "Anzahl Tandem-Stellungen in Spur 9" ends at 243 and hid its lane number behind the
// field.
constexpr int kStellungX = 242;
constexpr int kFeldAbstand = 8;          // the field's frame begins left of its text
constexpr int kBetont = 4096 | 0x10000;  // emphasised

// Lays out the page from top to bottom with y as the running position, 18 per row, so whatever
// follows the lanes moves with their number. The caller must have limited b.Spuren and emptied
// Grenzen before: the lane count is used as an index into Stellungen, and every number field adds
// a new bound.
void BaueSeite(Brueckenschema schema, int f) {
    LASTSCHEMA_BRUECKE& b = Lastschema_Bruecke(schema);
    const Merkmale m = MerkmaleVon(schema);
    SVA_AddText(f, 10, 25, "Basiskennwerte der Brücke", kBetont, BLACK_CI, 0);
    // A count with its label and its bound; the label names it in the range message.
    const auto zahl = [&](int y, const char* text, double* wert, int x, const char* format,
                          int hoechst = kBrueckeHoechstzahl, bool kappen = false) {
        SVA_AddText(f, 10, y, text, kNormal, BLACK_CI, 0);
        SVA_AddFloatField(f, x, y, wert, format, kNormal, BLACK_CI, nullptr);
        SVA_SetCallback(f, FeldGeaendert);
        // Registers the address of the value, so that FeldGeaendert can put back a count beyond
        // its bound in the block itself.
        Z().Grenzen.Neu(wert, hoechst, text, kappen);
    };
    zahl(46, "Anzahl Hauptträger", &b.Hauptraeger, kZahlX, "%2.0f");
    zahl(64, "Anzahl Lagerachsen", &b.Lagerachsen, kZahlX, "%2.0f");
    zahl(82, "Anzahl Felder", &b.Felder, kZahlX, "%2.0f");
    int y = 100;
    if (m.eisenbahn || m.strasse) {
        // The one count with its own bound, kBrueckeSpuren, and with kappen set; the basic values
        // above and the load case counts below use the defaults.
        zahl(y, m.eisenbahn ? "Anzahl Gleise" : "Anzahl Spuren", &b.Spuren, kZahlX, "%2.0f", kBrueckeSpuren, true);
        y += 18;
        static const char* const kBahn[3] = {"Anzahl UIC71-Stellungen in Spur %d", "Anzahl SW/0-Stellungen in Spur %d",
                                             "Anzahl SW/2-Stellungen in Spur %d"};
        static const char* const kSlw[1] = {"Anzahl SLW-Stellungen in Spur %d"};
        static const char* const kFb[2] = {"Anzahl Tandem-Stellungen in Spur %d", "Anzahl LM3-Stellungen in Spur %d"};
        // The table and the number of runs have to match: three texts for railways, two for road
        // FB 101, one for road DIN 1072. The run is also the first index of Stellungen, and
        // Generiere reads the same index, so the order of the texts must agree with the folder
        // tables there.
        const char* const* texte = m.eisenbahn ? kBahn : m.fb101 ? kFb : kSlw;
        const int laeufe = m.eisenbahn ? 3 : m.fb101 ? 2 : 1;
        const int n = Lastschema_Anzahl(b.Spuren);
        int feldX = kStellungX;
        // All labels are measured before the first row is set, so that the fields share one
        // column. A label ending at 243 moves the column from 242 to 243 + 8 = 251.
        for (int lauf = 0; lauf < laeufe; ++lauf)
            for (int t = 1; t <= n; ++t)
                feldX = std::max(
                    feldX, 10 + Env_TextWidthFont(Lastschema_Text(texte[lauf], t).c_str(), kNormal) + kFeldAbstand);
        for (int lauf = 0; lauf < laeufe; ++lauf) {
            // Separates the runs by a gap of 10, but only if there are rows. With two tracks the
            // rows stand at 118 and 136, then at 164 and 182, then at 210 and 228.
            if (n > 0) y += lauf > 0 ? 10 : 0;
            for (int t = 0; t < n; ++t) {
                // The label counts lanes from 1, the array from 0.
                zahl(y, Lastschema_Text(texte[lauf], t + 1).c_str(), &b.Stellungen[lauf][t], feldX, "%3.0f",
                     kLastschemaHoechstzahl);
                y += 18;
            }
        }
    }
    y += 10;
    SVA_AddText(f, 10, y, "Folgende Lastarten werden berücksichtigt", kBetont, BLACK_CI, 0);
    y += 18;
    // Takes y by reference and moves it on, so a switch left out for a scheme leaves no hole in
    // the list.
    const auto schalter = [&](const char* text, int* wert) {
        SVA_AddCheckBox(f, 30, y, text, kNormal, BLACK_CI, wert, nullptr);
        y += 18;
    };
    schalter("Eigengewicht G1", &b.G1);
    schalter("Eigengewicht G2", &b.G2);
    schalter("Eigengewicht G3", &b.G3);
    if (m.fb101) schalter("hor. Erddruck aus Bodeneigengewicht", &b.Erddruck);
    schalter("Vorspannung mit sofortigem Verbund", &b.SofortigerVerbund);
    schalter("Vorspannung mit nachträgl. Verbund", &b.NachtraeglicherVerbund);
    if (m.fb101) {
        schalter("Vorspannung ohne Verbund", &b.OhneVerbund);
        schalter("externe Vorspannung", &b.Extern);
    }
    schalter("wahrscheinliche Stützensenkung", &b.WahrscheinlicheSenkung);
    schalter("mögliche Stützensenkung", &b.MoeglicheSenkung);
    schalter("Lagerwechsel", &b.Lagerwechsel);
    schalter("Temperatur", &b.Temperatur);
    schalter("Windlasten", &b.Wind);
    if (m.gehwegSchalter) schalter("Gehwegflächenlasten", &b.Gehweg);
    y += 12;
    // This row depends on the switches above, which is why Seite compares GebauteVorspannung and
    // builds the page again when the answer changes.
    if (Vorspannung(b, m)) {
        zahl(y, "Anzahl Vorspannungslastfälle", &b.Vorspannungslastfaelle, 199, "%2.0f");
        y += 18;
    }
    if (m.fb101) {
        zahl(y, "Anzahl Erdbebenlastfälle", &b.Erdbebenlastfaelle, 199, "%2.0f");
        y += 18;
    }
    zahl(y, "Anzahl Sonderlastfälle", &b.Sonderlastfaelle, 199, "%2.0f");
}

// Called with first set to build the page, and afterwards with first 0 to follow edits. Those
// later calls rebuild only if the number of lane rows or the presence of the prestress row has
// changed; otherwise the fields stay in place.
void Seite(Brueckenschema schema, int area, int first) {
    LASTSCHEMA_BRUECKE& b = Lastschema_Bruecke(schema);
    const Merkmale m = MerkmaleVon(schema);
    const bool spuren = m.eisenbahn || m.strasse;
    Zustand& z = Z();
    // Asked before the early return and before Leeren() empties the list. A refused count has
    // changed back in the block although the layout is the same, so the page then needs at least a
    // redraw.
    const bool abgelehnt = !first && z.Grenzen.AbgelehntSeitdem();
    // The limited value is written back to the block, so that the field shows the number of lanes
    // actually used.
    if (spuren) b.Spuren = Spurzahl(b.Spuren);
    const int vorspannung = Vorspannung(b, m) ? 1 : 0;
    if (!first) {
        // Compares rows, not values: going from 2.5 to 3 keeps three rows and builds nothing,
        // going from 3 to 3.5 adds a row. Footbridges have no lane rows and look at the prestress
        // alone.
        if ((!spuren || Zeilen(b.Spuren) == b.GebauteSpuren) && vorspannung == b.GebauteVorspannung) {
            if (abgelehnt) SVA_Refresh(area);
            return;
        }
        SVA_Clear(area);
    }
    // Drops the bounds of the previous page before BaueSeite registers those of the new one.
    z.Grenzen.Leeren();
    // Records what is about to be built; the next call compares against these two values.
    b.GebauteSpuren = spuren ? Zeilen(b.Spuren) : 0;
    b.GebauteVorspannung = vorspannung;
    BaueSeite(schema, area);
    if (!first) SVA_Refresh(area);
}

// ---- generator template ---------------------------------------------------------------------------

void Generiere(Brueckenschema schema) {
    Laststruktur& s = Get_Laststruktur();
    const LASTSCHEMA_BRUECKE& b = Lastschema_Bruecke(schema);
    const Merkmale m = MerkmaleVon(schema);
    EinwGenerator gen(s);
    const auto L = Lastschema_Text;
    // Counts beyond the page's bounds make no more than the bounds.
    const int felder = Lastschema_Anzahl(b.Felder, kBrueckeHoechstzahl);
    const int traeger = Lastschema_Anzahl(b.Hauptraeger, kBrueckeHoechstzahl);
    const int achsen = Lastschema_Anzahl(b.Lagerachsen, kBrueckeHoechstzahl);
    const int vorsp = Lastschema_Anzahl(b.Vorspannungslastfaelle, kBrueckeHoechstzahl);
    const bool din = !m.fb101;

    // Permanent loads.
    const bool erddruck = m.fb101 && b.Erddruck;
    // Without any of these switches the action is left out altogether instead of standing empty in
    // the tree.
    if (b.G1 || b.G2 || b.G3 || erddruck) {
        EINW_EINWIRKUNG* e = gen.Einwirkung("ständige Lasten", 1, 1);
        if (b.G1) {
            // The format takes one number; the last argument only fills the second place.
            EINW_ORDNER* o = gen.Ordner(L("G%d", 1, 0), 2, 0, e);
            if (m.fb101) {
                gen.Lastfall("Eg Hauptträger", e, o);
            } else if (m.eisenbahn) {
                gen.Lastfall("Eg (HT)", e, o);
            } else {
                // Only road and footbridges after DIN 1072 get one load case per main girder:
                // three girders give "Eg (HT 1)" to "Eg (HT 3)". The two branches above make a
                // single one whatever the count.
                for (int h = 1; h <= traeger && !gen.Fehler(); ++h) gen.Lastfall(L("Eg (HT %d)", h, 0), e, o);
            }
        }
        if (b.G2) {
            EINW_ORDNER* o = gen.Ordner("G2", 2, 1, e);
            gen.Lastfall("Eg Kappen", e, o);
            gen.Lastfall("Eg Belag", e, o);
        }
        if (b.G3) gen.Lastfall("Eg Lärmschutzwand", e, gen.Ordner("G3", 2, 2, e));
        if (erddruck) gen.Lastfall("aus EG Boden + Auflast", e, gen.Ordner("horizontaler Erddruck", 2, 3, e));
    }
    // Prestress.
    if (Vorspannung(b, m)) {
        EINW_EINWIRKUNG* e = gen.Einwirkung("Vorspannung", 5, 10);
        // One folder per kind that is switched on, each with the full number of load cases: two
        // kinds and a count of 3 give two folders with six load cases. A count of 0 leaves the
        // folder empty.
        const auto art = [&](bool an, const char* ordner, int typ, const char* format) {
            if (!an || gen.Fehler()) return;
            EINW_ORDNER* o = gen.Ordner(ordner, 2, typ, e);
            for (int p = 1; p <= vorsp && !gen.Fehler(); ++p) gen.Lastfall(L(format, p, 0), e, o);
        };
        art(b.SofortigerVerbund, "mit sofortigem Verbund", 4, "Vorsp.m.sof.Verbund %d");
        art(b.NachtraeglicherVerbund, "mit nachträglichem Verbund", 5, "Vorsp.m.ntr.Verbund %d");
        art(m.fb101 && b.OhneVerbund, "ohne Verbund", 25, "Vorsp. ohne Verbund %d");
        art(m.fb101 && b.Extern, "Extern", 26, "Vorspannung extern %d");
    }
    // Support settlements.
    if (b.WahrscheinlicheSenkung || b.MoeglicheSenkung || b.Lagerwechsel) {
        EINW_EINWIRKUNG* e = gen.Einwirkung("Stützensenkung", 2, 10);
        // The same pattern as for the prestress, but with one load case per bearing axis, so all
        // three folders depend on "Anzahl Lagerachsen".
        const auto art = [&](bool an, const char* ordner, int typ, const char* format) {
            if (!an || gen.Fehler()) return;
            EINW_ORDNER* o = gen.Ordner(ordner, 2, typ, e);
            for (int a = 1; a <= achsen && !gen.Fehler(); ++a) gen.Lastfall(L(format, a, 0), e, o);
        };
        art(b.WahrscheinlicheSenkung, "wahrsch. Stützensenkung", 6, "wahrsch. ús (Achse %d)");
        art(b.MoeglicheSenkung, "mögliche Stützensenkung", 7, "mögliche ús (Achse %d)");
        art(b.Lagerwechsel, "Lagerwechsel", 8, "Lagerwechsel (Achse %d)");
    }
    // Temperature and wind: alternative load cases of group 1.
    if (b.Temperatur) {
        EINW_EINWIRKUNG* e = gen.Einwirkung("Temperaturlasten", 2, 9);
        EINW_ORDNER* o = gen.Ordner("gleichmäßige Temperatur", 2, 9, e);
        gen.Lastfall("Temperatur T+", e, o, 2, 1);
        gen.Lastfall("Temperatur T-", e, o, 2, 1);
        o = gen.Ordner("ungleichmäßige Temperatur", 2, 10, e);
        gen.Lastfall("Temperatur úT+", e, o, 2, 1);
        gen.Lastfall("Temperatur úT-", e, o, 2, 1);
    }
    if (b.Wind) {
        EINW_EINWIRKUNG* e = gen.Einwirkung("Windlasten", 2, 8);
        EINW_ORDNER* o = gen.Ordner("alternative Windlasten", 2, 11, e);
        gen.Lastfall("Wind von links", e, o, 2, 1);
        gen.Lastfall("Wind von rechts", e, o, 2, 1);
    }
    // Traffic, always: rest area, sidewalk, tracks or lanes.
    EINW_EINWIRKUNG* v = gen.Einwirkung("Verkehrslasten", 2, 5);
    if (m.eisenbahn || m.strasse) {
        // False only for the railway bridge after DIN 1072, which gets a left and a right load
        // case per span. The others get this pair per girder and span: with two girders and three
        // spans that is 12 load cases instead of 6.
        const bool jeTraeger = !(m.eisenbahn && din);
        EINW_ORDNER* o = gen.Ordner(din ? "Restflächenlasten (3.0 kN/m2)" : "Restflächenlasten (2.5 kN/m2)", 2, 12, v);
        if (!jeTraeger) {
            for (int f = 1; f <= felder && !gen.Fehler(); ++f) {
                gen.Lastfall(L("p=3.0 (Feld %d, links)", f, 0), v, o);
                gen.Lastfall(L("p=3.0 (Feld %d, rechts)", f, 0), v, o);
            }
        } else {
            // The standard changes only the value in the names; girder and span are filled in this
            // order, so both formats must keep it.
            const char* links = din ? "p=3.0 HT%d, Feld%d, links" : "p=2.5 HT%d, Feld%d, links";
            const char* rechts = din ? "p=3.0 HT%d, Feld%d, rechts" : "p=2.5 HT%d, Feld%d, rechts";
            for (int h = 1; h <= traeger && !gen.Fehler(); ++h)
                for (int f = 1; f <= felder && !gen.Fehler(); ++f) {
                    gen.Lastfall(L(links, h, f), v, o);
                    gen.Lastfall(L(rechts, h, f), v, o);
                }
        }
    }
    // The scheme is asked as well as the flag, because the DIN pages for railway and road offer no
    // such switch.
    if (m.gehwegSchalter && b.Gehweg && !gen.Fehler()) {
        EINW_ORDNER* o = gen.Ordner("Gehwegflächenlasten (5.0 kN/m2)", 2, 13, v);
        // Railway and road bridges count by span, footbridges by girder and span.
        if (m.eisenbahn || m.strasse) {
            for (int f = 1; f <= felder && !gen.Fehler(); ++f) {
                gen.Lastfall(L("Gehweg (Feld %d, links)", f, 0), v, o);
                gen.Lastfall(L("Gehweg (Feld %d, rechts)", f, 0), v, o);
            }
        } else {
            for (int h = 1; h <= traeger && !gen.Fehler(); ++h)
                for (int f = 1; f <= felder && !gen.Fehler(); ++f) {
                    gen.Lastfall(L("Gehweg HT%d Feld%d links", h, f), v, o);
                    gen.Lastfall(L("Gehweg HT%d Feld%d rechts", h, f), v, o);
                }
        }
    }
    // Limits the lanes again, independently of the page, because the loops below index Stellungen
    // with this number.
    const int spuren = Lastschema_Anzahl(Spurzahl(b.Spuren), kBrueckeSpuren);
    if (m.eisenbahn) {
        static const char* const kOrdner[3] = {"UIC71-Laststellungen Gleis %d", "SW/0-Laststellungen Gleis %d",
                                               "SW/2-Laststellungen Gleis %d"};
        static const char* const kLf[3] = {"Gleis %d: UIC71 (%d)", "Gleis %d: SW/0 (%d)", "Gleis %d: SW/2 (%d)"};
        for (int t = 1; t <= spuren && !gen.Fehler(); ++t) {
            EINW_ORDNER* gleis = gen.Ordner(L("Gleis %d", t, 0), 2, 21, v);
            for (int k = 0; k < 3 && !gen.Fehler(); ++k) {
                const int n = Lastschema_Anzahl(b.Stellungen[k][t - 1]);
                // A track without positions of this load model gets no folder for it. The road
                // branch below differs: it creates the folder first and leaves it empty when the
                // count is 0.
                if (n == 0) continue;
                // Gives the folder types 22, 23 and 24 for UIC71, SW/0 and SW/2, in the order of
                // the tables above.
                EINW_ORDNER* o = gen.Ordner(L(kOrdner[k], t, 0), 2, 22 + k, v, gleis);
                for (int j = 1; j <= n && !gen.Fehler(); ++j) gen.Lastfall(L(kLf[k], t, j), v, o);
            }
        }
    } else if (m.strasse) {
        // Roads have one level more than railways: a common folder, below it one per main lane,
        // and below that the surcharge and the load positions.
        EINW_ORDNER* alle = gen.Ordner("alternative Spuren", 2, 14, v);
        for (int l = 1; l <= spuren && !gen.Fehler(); ++l) {
            EINW_ORDNER* spur = gen.Ordner(L("Hauptspur %d", l, 0), 2, 15, v, alle);
            EINW_ORDNER* o = gen.Ordner(L("Flächenüberlasten HS%d", l, 0), 2, 16, v, spur);
            // Surcharges are made per lane and span: two lanes and three spans give six load
            // cases, three in each lane's folder.
            for (int f = 1; f <= felder && !gen.Fehler(); ++f) gen.Lastfall(L("Überlast HS%d (Feld %d)", l, f), v, o);
            struct Modell {
                const char* ordner;
                int typ;
                const char* lf;
            };
            static const Modell kDin[1] = {{"SLW-Laststellungen HS%d", 17, "HS%d (SLW %d)"}};
            static const Modell kFb[2] = {{"Tandem-Laststellungen HS%d", 17, "HS%d (Tandem %d)"},
                                          {"LM3-Laststellungen HS%d", 20, "HS%d (LM3 %d)"}};
            const Modell* modelle = din ? kDin : kFb;
            // The bound repeats the length of the table chosen above, 1 for DIN and 2 for FB 101;
            // a new model has to change both. k also selects the row of Stellungen that the page
            // filled.
            for (int k = 0; k < (din ? 1 : 2) && !gen.Fehler(); ++k) {
                EINW_ORDNER* mo = gen.Ordner(L(modelle[k].ordner, l, 0), 2, modelle[k].typ, v, spur);
                const int n = Lastschema_Anzahl(b.Stellungen[k][l - 1]);
                for (int j = 1; j <= n && !gen.Fehler(); ++j) gen.Lastfall(L(modelle[k].lf, l, j), v, mo);
            }
        }
    }
    // Accidental loads.
    const int erdbeben = m.fb101 ? Lastschema_Anzahl(b.Erdbebenlastfaelle, kBrueckeHoechstzahl) : 0;
    const int sonder = Lastschema_Anzahl(b.Sonderlastfaelle, kBrueckeHoechstzahl);
    // The action appears only if at least one of its two folders will get load cases.
    if ((erdbeben > 0 || sonder > 0) && !gen.Fehler()) {
        EINW_EINWIRKUNG* e = gen.Einwirkung("außergewöhnliche Lasten ", 6, 11);
        if (erdbeben > 0) {
            EINW_ORDNER* o = gen.Ordner("Lasten aus Erdbeben", 2, 18, e);
            for (int i = 1; i <= erdbeben && !gen.Fehler(); ++i) gen.Lastfall(L("Erdbeben (%d)", i, 0), e, o);
        }
        if (sonder > 0) {
            EINW_ORDNER* o = gen.Ordner("Sonderlasten", 2, 19, e);
            for (int i = 1; i <= sonder && !gen.Fehler(); ++i) gen.Lastfall(L("Sonderlast (%d)", i, 0), e, o);
        }
    }
    // Set for every scheme alike, after all load cases.
    s.Normtyp = 5;
}

}  // namespace

// Presets every lane, including those not shown yet, so a lane added later starts with 20
// positions per load model. A railway bridge with two tracks left at these values makes 2 * 3 * 20
// = 120 position load cases.
LASTSCHEMA_BRUECKE::LASTSCHEMA_BRUECKE() {
    for (auto& modell : Stellungen)
        for (double& n : modell) n = 20;
}

// A value outside the enumeration is moved to the nearest block, for example 7 to 5, so the index
// stays within the array. The reference points into the static state, and changes made through it
// are seen by page and generator.
LASTSCHEMA_BRUECKE& Lastschema_Bruecke(Brueckenschema schema) {
    return Z().Block[std::clamp(static_cast<int>(schema), 0, kSchemata - 1)];
}

// Assigns a fresh state in place: all six blocks return to their defaults and the bounds are
// dropped, while references to the blocks keep their address.
TALP_MODULE_RESET(Laststruktur, "laststruktur/einwbruecke", [] { Z() = Zustand{}; })

using B = Brueckenschema;

// These entry points only fix the scheme. Page and generator of a scheme must name the same value,
// otherwise the generator would read a block that the user has not edited.
void Dialog_Lastschema_Eisenbahnbruecke_DIN1072(int area, int first) { Seite(B::EisenbahnDIN1072, area, first); }
void Dialog_Lastschema_Eisenbahnbruecke_FB101(int area, int first) { Seite(B::EisenbahnFB101, area, first); }
void Dialog_Lastschema_Strassenbruecke_DIN1072(int area, int first) { Seite(B::StrasseDIN1072, area, first); }
void Dialog_Lastschema_Strassenbruecke_FB101(int area, int first) { Seite(B::StrasseFB101, area, first); }
void Dialog_Lastschema_Gehwegbruecke_DIN1072(int area, int first) { Seite(B::GehwegDIN1072, area, first); }
void Dialog_Lastschema_Gehwegbruecke_FB101(int area, int first) { Seite(B::GehwegFB101, area, first); }

void Generiere_Lastschema_Eisenbahnbruecke_DIN1072() { Generiere(B::EisenbahnDIN1072); }
void Generiere_Lastschema_Eisenbahnbruecke_FB101() { Generiere(B::EisenbahnFB101); }
void Generiere_Lastschema_Strassenbruecke_DIN1072() { Generiere(B::StrasseDIN1072); }
void Generiere_Lastschema_Strassenbruecke_FB101() { Generiere(B::StrasseFB101); }
void Generiere_Lastschema_Gehwegbruecke_DIN1072() { Generiere(B::GehwegDIN1072); }
void Generiere_Lastschema_Gehwegbruecke_FB101() { Generiere(B::GehwegFB101); }
