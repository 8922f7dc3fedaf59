// Bridge schemes of the load assistant: railway, road and foot bridges after DIN 1072 or the
// DIN-Fachbericht 101.  Six independent static parameter blocks of one layout, one page template
// ("Basiskennwerte der Brücke") and one generator template that appends actions, bridge-specific
// folders and load cases named after girders, spans, bearing axes, tracks and lanes.
#pragma once

constexpr int kBrueckeSpuren = 9;  // tracks or lanes a block holds
// The largest count the two-digit fields of a bridge page take (format "%2.0f"): main girders,
// bearing axes, spans, prestress, earthquake and accidental load cases.  The rest-area and
// sidewalk load cases go with girders times spans (2 x 99 x 99 at most); the positions per track
// or lane are three-digit fields up to kLastschemaHoechstzahl.
constexpr int kBrueckeHoechstzahl = 99;

// The six schemes.
enum class Brueckenschema {
    EisenbahnDIN1072,
    EisenbahnFB101,
    StrasseDIN1072,
    StrasseFB101,
    GehwegDIN1072,
    GehwegFB101,
};

struct LASTSCHEMA_BRUECKE {
    double Hauptraeger = 1;
    double Lagerachsen = 3;
    double Felder = 2;
    double Spuren = 2;  // tracks (railway) or lanes (road)
    // Per track: UIC71, SW/0, SW/2; per lane: SLW (DIN 1072) or tandem and LM3 (FB 101).
    double Stellungen[3][kBrueckeSpuren];
    int G1 = 1, G2 = 1, G3 = 0;
    int Erddruck = 0;
    int SofortigerVerbund = 0, NachtraeglicherVerbund = 1, OhneVerbund = 0, Extern = 0;
    int WahrscheinlicheSenkung = 1, MoeglicheSenkung = 0, Lagerwechsel = 0;
    int Temperatur = 1;
    int Wind = 0;
    int Gehweg = 1;
    double Vorspannungslastfaelle = 1;
    double Erdbebenlastfaelle = 0;
    double Sonderlastfaelle = 0;
    int GebauteSpuren = 0;       // track or lane rows of the page's last build
    int GebauteVorspannung = 0;  // prestress state of the last build

    LASTSCHEMA_BRUECKE();
};

LASTSCHEMA_BRUECKE& Lastschema_Bruecke(Brueckenschema schema);

// Parameter pages (contract of the assistant's page functions).  A track or lane count above 9
// is set to 9 (below 0 to 0) with the range message; any other count edited below 0 or beyond its
// bound is refused with that message and goes back to its value before the edit.
void Dialog_Lastschema_Eisenbahnbruecke_DIN1072(int area, int first);
void Dialog_Lastschema_Eisenbahnbruecke_FB101(int area, int first);
void Dialog_Lastschema_Strassenbruecke_DIN1072(int area, int first);
void Dialog_Lastschema_Strassenbruecke_FB101(int area, int first);
void Dialog_Lastschema_Gehwegbruecke_DIN1072(int area, int first);
void Dialog_Lastschema_Gehwegbruecke_FB101(int area, int first);

// Generators: append to the editor's lists and set the standard family to 5.  Ids and numbers
// continue the structure's counters; a failed creation stops the generation.
void Generiere_Lastschema_Eisenbahnbruecke_DIN1072();
void Generiere_Lastschema_Eisenbahnbruecke_FB101();
void Generiere_Lastschema_Strassenbruecke_DIN1072();
void Generiere_Lastschema_Strassenbruecke_FB101();
void Generiere_Lastschema_Gehwegbruecke_DIN1072();
void Generiere_Lastschema_Gehwegbruecke_FB101();
