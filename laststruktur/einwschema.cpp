// Building schemes of the load assistant: parameter blocks, pages and generators.
#include "laststruktur/einwschema.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "dialog/imsg.h"
#include "dialog/isva.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

// Holds the parameters of two building schemes, shows them as input pages and turns the entered
// counts into actions, folders, load cases and imperfections. The fields of a page write straight
// into the parameter blocks, and the generators read the same blocks, so an index such as
// Anzahl[6] must mean the same on the page and in the generator. Both sides round counts with
// Lastschema_Anzahl, so the page shows as many lane rows as will be made. A page function builds
// on its first call; later calls put refused counts back and rebuild only when the number of lane
// or runway rows changes. EinwGenerator remembers the first failed creation and makes nothing
// after it.
struct Zustand {
    LASTSCHEMA_HOCHBAU Hochbau;
    LASTSCHEMA_STAHLBAU Stahlbau;
    // Bit 8 hides the imperfection row of the pages (see ImperfektionsZeile), so by default it is
    // not shown.
    int Vorgaben = 8;
    LastschemaGrenzen Grenzen;  // the count fields of the page built last
};

// Fields and bounds hold pointers into this object, so its address must stay the same for the
// whole run. A reset therefore assigns a new value in place.
Zustand& Z() {
    static Zustand z;
    return z;
}

// A count limited to a capacity (a value that is not a number counts as 0).
double Begrenzt(double c, int kapazitaet) {
    // The negated comparison also catches NaN. Negative counts pass through unchanged and become 0
    // only in Lastschema_Anzahl: with a capacity of 9, 12 gives 9 and -2 stays -2.
    if (!(c > 0)) return std::isnan(c) ? 0 : c;
    return std::min(c, static_cast<double>(kapazitaet));
}

int Blau() { return Nearest_Color_Index(0, 0, 220); }
int Gruen() { return Nearest_Color_Index(0, 170, 0); }
int Rot() { return Nearest_Color_Index(220, 0, 0); }

constexpr int kNormal = 4096;
constexpr int kBetont = 4096 | 0x10000;  // emphasised

// After every edit of a count field: a count beyond its bound goes back at once.
void FeldGeaendert(intptr_t) { Z().Grenzen.NachEingabe(); }

// A count field of the page with its bound; `name` is the field's name in the range message.
void Zahlfeld(int f, int x, int y, double* wert, const char* format, int hoechst, const std::string& name) {
    // The field and its bound share the pointer `wert`: the field writes the entry there, and the
    // callback then checks it at the same place. `wert` must outlive the page.
    SVA_AddFloatField(f, x, y, wert, format, kNormal, BLACK_CI, nullptr);
    SVA_SetCallback(f, FeldGeaendert);
    Z().Grenzen.Neu(wert, hoechst, name);
}

// Page rows in the 18-pixel rhythm.
struct Seite {
    int f;
    int y;
    void Kopf() {
        SVA_AddText(f, 7, 25, "Bitte geben Sie die Anzahl der Lastfälle für die", kNormal, BLACK_CI, 0);
        // The words "Anzahl der Lastfälle" once more, emphasised, over their place in the line.
        SVA_AddText(f, 7 + SVA_TextWidthN("Bitte geben Sie die ", 20), 25, "Anzahl der Lastfälle", kBetont, BLACK_CI,
                    0);
        SVA_AddText(f, 7, 41, "unterschiedlichen Einwirkungstypen ein.", kNormal, BLACK_CI, 0);
    }
    // A row of a count of load cases; `name` names the count in the range message where
    // "Anzahl der Lastfälle" and the label do not (or do not tell it from another row).
    void Zeile(double* wert, const char* text, int farbe, bool ueberschrift, const char* name = nullptr) {
        // Without `name` the message text is built from the label, for example "Anzahl der
        // Lastfälle Dachlasten".
        Zahlfeld(f, 16, y, wert, "%3.0f", kLastschemaHoechstzahl,
                 name ? std::string(name) : std::string("Anzahl der Lastfälle ") + text);
        SVA_AddText(f, 60, y, text, ueberschrift ? kBetont : kNormal, farbe, 0);
        y += 18;
    }
    void Ueberschrift(const char* text, int farbe) {
        SVA_AddText(f, 16, y, text, kBetont, farbe, 0);
        y += 18;
    }
    // Switch "alternativ" on the row just added.
    void Schalter(int x, int* wert, int farbe) {
        // Zeile has already moved y to the next row, so 18 is taken off again. The switch must
        // follow its row before any gap or other row is added.
        SVA_AddCheckBox(f, x, y - 18, "alternativ", kNormal, farbe, wert, nullptr);
    }
    void Abstand(int n = 6) { y += n; }
};

}  // namespace

// Roof, snow and wind loads (6 to 8) start as alternative. Of the lanes up to 30 kN the first nine
// do, and of those up to 160 kN all do.
LASTSCHEMA_HOCHBAU::LASTSCHEMA_HOCHBAU() {
    Alternativ[6] = Alternativ[7] = Alternativ[8] = 1;
    for (int n = 0; n < kSpuren30kN; ++n) Alternativ30[n] = n < 9 ? 1 : 0;
    for (int& a : Alternativ160) a = 1;
}

// Indices 2 to 4 are roof, snow and wind loads here, unlike 6 to 8 in the other scheme. Each
// runway starts with 10 positions, so entering two runways gives 20 load cases without further
// input.
LASTSCHEMA_STAHLBAU::LASTSCHEMA_STAHLBAU() {
    Alternativ[2] = Alternativ[3] = Alternativ[4] = 1;
    for (double& s : Stellungen) s = 10;
}

LASTSCHEMA_HOCHBAU& Lastschema_Hochbau() { return Z().Hochbau; }
LASTSCHEMA_STAHLBAU& Lastschema_Stahlbau() { return Z().Stahlbau; }
void Set_Lastschema_Vorgaben(int vorgaben) { Z().Vorgaben = vorgaben; }
int Get_Lastschema_Vorgaben() { return Z().Vorgaben; }

TALP_MODULE_RESET(Laststruktur, "laststruktur/einwschema", [] { Z() = Zustand{}; })

int Lastschema_Anzahl(double c, int hoechst) {
    // Zero, negative values and NaN give 0. The bound is applied before the conversion, because
    // converting a double too large for int is undefined. Fractions round up: with a bound of 9,
    // 0.1 gives 1, 2.5 gives 3 and 40 gives 9.
    if (!(c > 0) || hoechst <= 0) return 0;
    return static_cast<int>(std::ceil(std::min(c, static_cast<double>(hoechst))));
}

// A null pointer is ignored, and a value that is already registered keeps its first entry, so the
// list must be emptied before a page is built anew.
void LastschemaGrenzen::Neu(double* wert, int hoechst, const std::string& name, bool kappen) {
    if (!wert) return;
    for (Eintrag& e : e_)
        if (e.wert == wert) return;
    const double v = *wert;
    const bool gueltig = v >= 0 && v <= hoechst;  // false for NaN
    // The fallback must itself be in range, since Pruefe writes it back after a refused entry. If
    // the starting value is out of range, 0 takes its place; the field's value is not touched
    // here.
    e_.push_back({wert, hoechst, name, kappen, gueltig ? v : 0.0});
}

// Checks every registered value and repairs those out of range, with one message for each. With a
// bound of 20, an accepted 5 and an entry of 30, the value becomes 20 if `kappen` is set and
// otherwise returns to 5. As the repaired value is in range, another call does not repeat the
// message.
bool LastschemaGrenzen::Pruefe() {
    bool abgelehnt = false;
    for (Eintrag& e : e_) {
        const double v = *e.wert;
        if (v >= 0 && v <= e.hoechst) {
            e.angenommen = v;
            continue;
        }
        // The range message of the toolkit's checked number fields.
        const bool drueber = v > e.hoechst;
        const std::string grenze = std::to_string(drueber ? e.hoechst : 0);
        MsgHinweisM(0, "%s darf den Wert %s %s (zulässig 0 bis %d)", e.name.c_str(), grenze.c_str(),
                    drueber ? "nicht überschreiten" : "nicht unterschreiten", e.hoechst);
        *e.wert = e.kappen ? (drueber ? e.hoechst : 0.0) : e.angenommen;
        e.angenommen = *e.wert;
        abgelehnt = true;
    }
    return abgelehnt;
}

// The format may use one or two %d; an unused second argument is ignored. Text beyond 127
// characters is cut off.
std::string Lastschema_Text(const char* format, int a, int b) {
    char puffer[128];
    std::snprintf(puffer, sizeof puffer, format, a, b);
    return puffer;
}

// ---- creation ---------------------------------------------------------------------------------

namespace {

// The number of the node just appended: the highest number of the list plus 1, as
// EinwListe_NeueNummer gives it.  The highest is taken from the list once; after that each new
// number is the highest, and the next one follows it.  Only a list whose highest number is the
// largest integer is walked for every node (for the smallest free number).
template <class T>
int NaechsteNummer(const EinwListe<T>& l, int* hoechste, bool* bekannt) {
    // If the highest number is 7, the first call gives 8 and the next 9 without another walk. This
    // holds only while nothing else numbers nodes of the list during the run.
    if (!*bekannt) {
        *hoechste = EinwListe_HoechsteNummer(l);
        *bekannt = true;
    }
    // The test comes before the increment because going past the largest int is undefined.
    if (*hoechste < std::numeric_limits<int>::max()) return ++*hoechste;
    return EinwListe_NeueNummer(l);
}

}  // namespace

// Only a reference is kept, so the structure must outlive the generator. The highest numbers are
// remembered per generator, so each run should use a new one.
EinwGenerator::EinwGenerator(Laststruktur& s) : s_(s) {}

// After one failure all creating methods return null at once, so callers can test a pointer or
// Fehler() and leave their loops without cleaning up.
EINW_EINWIRKUNG* EinwGenerator::Einwirkung(const std::string& name, int art, int typ) {
    if (fehler_) return nullptr;
    EINW_EINWIRKUNG* e = Create_Editor_Einwirkung(s_);
    if (!e) {
        fehler_ = true;
        return nullptr;
    }
    // The counter lives in the structure, so ids continue over several runs. It moves only after a
    // successful creation, and a failed one uses up no id.
    e->Id = ++s_.EinwirkungsId;
    e->Nummer = NaechsteNummer(s_.Einwirkungen, &einwHoechste_, &einwBekannt_);
    e->Bezeichnung = Einw_Name(name, kEinwNameLaenge);
    e->Art = art;
    e->Typ = typ;
    e->Baumzustand = 2;
    e->Baumelement = nullptr;
    return e;
}

// A folder gets neither an id nor a number; it is tied to its action and its upper folder by
// pointers.
EINW_ORDNER* EinwGenerator::Ordner(const std::string& name, int ordnertyp, int brueckentyp, EINW_EINWIRKUNG* e,
                                   EINW_ORDNER* ober) {
    if (fehler_) return nullptr;
    EINW_ORDNER* o = Create_Editor_Ordner(s_);
    if (!o) {
        fehler_ = true;
        return nullptr;
    }
    o->Bezeichnung = Einw_Name(name, kOrdnerNameLaenge);
    o->Ordnertyp = ordnertyp;
    o->Brueckentyp = brueckentyp;
    o->Einwirkung = e;
    o->Oberordner = ober;
    o->Baumzustand = 2;
    o->Baumelement = nullptr;
    return o;
}

// A load case in a folder keeps its own pointer to the action as well. The checks look only at
// that pointer and would otherwise report the action as unused and the load case as unassigned.
EINW_LASTFALL* EinwGenerator::Lastfall(const std::string& name, EINW_EINWIRKUNG* e, EINW_ORDNER* o, int typ,
                                       int gruppe) {
    if (fehler_) return nullptr;
    EINW_LASTFALL* l = Create_Editor_Lastfall(s_);
    if (!l) {
        fehler_ = true;
        return nullptr;
    }
    l->Id = ++s_.LastfallId;
    l->Nummer = NaechsteNummer(s_.Lastfaelle, &lfHoechste_, &lfBekannt_);
    l->Bezeichnung = Einw_Name(name, kEinwNameLaenge);
    l->Einwirkung = e;
    l->Ordner = o;
    l->Lastfalltyp = typ;
    l->Gruppe = gruppe;
    l->Baumelement = nullptr;
    return l;
}

// The number comes from the caller and is not derived from the list, unlike those of actions and
// load cases.
EINW_IMPERFEKTION* EinwGenerator::Imperfektion(const std::string& name, int nummer) {
    if (fehler_) return nullptr;
    EINW_IMPERFEKTION* i = Create_Editor_Imperfektion(s_);
    if (!i) {
        fehler_ = true;
        return nullptr;
    }
    i->Id = ++s_.ImperfektionsId;
    i->Nummer = nummer;
    i->Bezeichnung = Einw_Name(name, kEinwNameLaenge);
    // Type 1 needs no load collective, so Pruefe_Imperfektionen passes over these entries. The
    // count 0 and the emptied vector agree with each other.
    i->Imperfektionstyp = 1;
    i->AnzahlFaktoren = 0;
    i->Faktoren.clear();
    i->Reserve = 1;
    i->Eigenform = 1;
    i->Ausmitte = 0;
    i->Kriechzahl = 2.5;
    i->Baumelement = nullptr;
    return i;
}

// ---- pages ------------------------------------------------------------------------------------

namespace {

// Both must hold: the default settings do not suppress the row, and the current structure knows
// kinds of imperfection.
bool ImperfektionsZeile() { return !(Z().Vorgaben & 8) && Get_Laststruktur().Imperfektionsarten != 0; }

// Draws the field for the number of lanes and below it one row per lane, moving s.y so that
// whatever follows shifts down. The title goes into every message name, because "Spur 1" exists
// for both vehicle classes.
void SpurZeilen(Seite& s, double* spuren, int kapazitaet, double* lastfaelle, int* alternativ, const char* titel) {
    const int blau = Blau();
    SVA_AddText(s.f, 16, s.y, titel, kNormal, blau, 0);
    Zahlfeld(s.f, 200, s.y, spuren, "%1.0f", kapazitaet, std::string("Anzahl der Spuren ") + titel);
    SVA_AddText(s.f, 223, s.y, "Spuren", kNormal, blau, 0);
    s.y += 18;
    // The capacity bounds the loop, so lastfaelle[i] and alternativ[i] stay inside their arrays
    // even if the field holds a larger value.
    const int n = Lastschema_Anzahl(Begrenzt(*spuren, kapazitaet), kapazitaet);
    for (int i = 0; i < n; ++i) {
        Zahlfeld(s.f, 16, s.y, &lastfaelle[i], "%3.0f", kLastschemaHoechstzahl,
                 std::string("Anzahl der Lastfälle ") + titel + ", Spur " + std::to_string(i + 1));
        SVA_AddText(s.f, 60, s.y, Lastschema_Text("- Spur %d", i + 1).c_str(), kNormal, blau, 0);
        SVA_AddCheckBox(s.f, 140, s.y, "alternativ", kNormal, blau, &alternativ[i], nullptr);
        s.y += 18;
    }
}

// The indices of Anzahl are shared with Generiere_Lastschema_Hochbau, so a row moved to another
// index must be moved there too. Indices 4 and 5 are not used on the page, as the two vehicle
// classes keep their counts per lane.
void BaueHochbau(int f) {
    LASTSCHEMA_HOCHBAU& p = Z().Hochbau;
    const int blau = Blau(), gruen = Gruen(), rot = Rot();
    Seite s{f, 66};
    s.Kopf();
    s.Zeile(&p.Anzahl[0], "ständige Lasten", BLACK_CI, true);
    s.Abstand();
    s.Ueberschrift("veränderliche Nutzlasten", blau);
    s.Zeile(&p.Anzahl[1], "Wohn-, Büroräume", blau, false);
    s.Zeile(&p.Anzahl[2], "Versammlungs-, Verkaufsräume", blau, false);
    s.Zeile(&p.Anzahl[3], "Lagerräume", blau, false);
    s.Abstand();
    s.Ueberschrift("veränderliche Verkehrslasten", blau);
    SpurZeilen(s, &p.Spuren30, kSpuren30kN, p.Lastfaelle30, p.Alternativ30, "Fahrzeuge bis 30 kN");
    SpurZeilen(s, &p.Spuren160, kSpuren160kN, p.Lastfaelle160, p.Alternativ160, "Fahrzeuge bis 160 kN");
    s.Abstand();
    s.Zeile(&p.Anzahl[6], "Dachlasten", blau, true);
    s.Schalter(155, &p.Alternativ[6], blau);
    s.Zeile(&p.Anzahl[7], "Schneelasten", blau, true);
    s.Schalter(170, &p.Alternativ[7], blau);
    s.Zeile(&p.Anzahl[8], "Windlasten", blau, true);
    s.Schalter(155, &p.Alternativ[8], blau);
    s.Zeile(&p.Anzahl[9], "Temperaturlasten", blau, true);
    s.Zeile(&p.Anzahl[10], "Baugrundsetzungen", blau, true);
    s.Zeile(&p.Anzahl[11], "sonstige veränderliche Lasten", blau, true);
    s.Abstand();
    s.Zeile(&p.Anzahl[12], "Flüssigkeitsdruck / Maschinenlasten", BLACK_CI, true);
    s.Abstand();
    s.Ueberschrift("Zwangslasten", gruen);
    // The same label stands among the variable loads above, so the range message needs a name that
    // tells the two apart.
    s.Zeile(&p.Anzahl[13], "Temperaturlasten", gruen, false, "Anzahl der Lastfälle Temperaturlasten (Zwang)");
    s.Zeile(&p.Anzahl[14], "Baugrundsetzungen", gruen, false, "Anzahl der Lastfälle Baugrundsetzungen (Zwang)");
    s.Zeile(&p.Anzahl[15], "sonstige Zwangslasten", gruen, false);
    s.Abstand();
    s.Zeile(&p.Anzahl[16], "Vorspannungslastfälle", BLACK_CI, true, "Anzahl der Vorspannungslastfälle");
    s.Zeile(&p.Anzahl[17], "Sonderlasten", rot, true);
    s.Zeile(&p.Anzahl[18], "Erdbeben", rot, true);
    if (ImperfektionsZeile()) {
        // The line is drawn 6 pixels above the current position, and the row then moves down by 6,
        // which leaves 12 pixels between them.
        SVA_AddLine(f, 10, s.y - 6, 270, s.y - 6, BLACK_CI);
        s.y += 6;
        s.Zeile(&p.Anzahl[19], "Imperfektionen", BLACK_CI, true, "Anzahl der Imperfektionen");
    }
}

// Same layout as the other page but with its own index order, which Generiere_Lastschema_Stahlbau
// follows. Only the runway rows vary in number.
void BaueStahlbau(int f) {
    LASTSCHEMA_STAHLBAU& p = Z().Stahlbau;
    const int blau = Blau(), rot = Rot();
    Seite s{f, 66};
    s.Kopf();
    s.Zeile(&p.Anzahl[0], "ständige Lasten", BLACK_CI, true);
    s.Abstand();
    s.Zeile(&p.Anzahl[1], "allgemeine additive Verkehrslasten", blau, true);
    s.Abstand();
    SVA_AddText(f, 16, s.y, "Anzahl unabhängiger Kranbahnen", kNormal, blau, 0);
    Zahlfeld(f, 230, s.y, &p.Kranbahnen, "%1.0f", kKranbahnen, "Anzahl unabhängiger Kranbahnen");
    s.y += 18;
    const int n = Lastschema_Anzahl(Begrenzt(p.Kranbahnen, kKranbahnen), kKranbahnen);
    // One row per runway, with the same rounding as the generator: an entry of 1.5 shows two. The
    // bound keeps Stellungen[r] inside its array.
    for (int r = 0; r < n; ++r) {
        const std::string text = Lastschema_Text("alternative Stellungen Kranbahn %d", r + 1);
        s.Zeile(&p.Stellungen[r], text.c_str(), blau, true,
                Lastschema_Text("Anzahl der alternativen Stellungen Kranbahn %d", r + 1).c_str());
    }
    s.Abstand();
    s.Zeile(&p.Anzahl[2], "Dachlasten", blau, true);
    s.Schalter(155, &p.Alternativ[2], blau);
    s.Zeile(&p.Anzahl[3], "Schneelasten", blau, true);
    s.Schalter(170, &p.Alternativ[3], blau);
    s.Zeile(&p.Anzahl[4], "Windlasten", blau, true);
    s.Schalter(155, &p.Alternativ[4], blau);
    s.Zeile(&p.Anzahl[5], "Temperaturlasten", blau, true);
    s.Zeile(&p.Anzahl[6], "Baugrundsetzungen", blau, true);
    s.Abstand();
    s.Zeile(&p.Anzahl[7], "Sonderlasten", rot, true);
    if (ImperfektionsZeile()) {
        SVA_AddLine(f, 10, s.y - 6, 270, s.y - 6, BLACK_CI);
        s.y += 6;
        s.Zeile(&p.Anzahl[8], "Imperfektionen", BLACK_CI, true, "Anzahl der Imperfektionen");
    }
}

// The rows a lane or runway number gives on the page: one per lane or runway that the generator
// makes (ceil(c); 2.5 lanes are 3).  The page is rebuilt when this count changes, so that a number
// moved between 2 and 2.5 neither hides a lane that "fertig" makes nor shows one that it does not.
int Zeilen(double c) { return Lastschema_Anzahl(c); }

}  // namespace

namespace {

// Before the page function looks at the counts: a count edited beyond its bound goes back (a
// first build starts a new set of fields).  True when a refused count is to be shown again.
bool GrenzenVorher(int first) { return !first && Z().Grenzen.AbgelehntSeitdem(); }

}  // namespace

void Dialog_Lastschema_Hochbau(int area, int first) {
    LASTSCHEMA_HOCHBAU& p = Z().Hochbau;
    // This comes before the limiting below, which would otherwise cut an excessive count without a
    // message and without going back to the accepted value.
    const bool abgelehnt = GrenzenVorher(first);
    p.Spuren30 = Begrenzt(p.Spuren30, kSpuren30kN);
    p.Spuren160 = Begrenzt(p.Spuren160, kSpuren160kN);
    if (!first) {
        // Compares row counts, not the entered values. Going from 2 to 2.5 means 3 rows instead of
        // 2 and a rebuild; going from 2.5 to 3 leaves the page standing. A refused count then only
        // needs a redraw to show the restored value.
        if (Zeilen(p.Spuren30) == p.GebauteSpuren30 && Zeilen(p.Spuren160) == p.GebauteSpuren160) {
            if (abgelehnt) SVA_Refresh(area);
            return;
        }
        SVA_Clear(area);
    }
    // Must run before the build: Neu skips registered pointers, and the bounds of lanes no longer
    // shown would stay in the list.
    Z().Grenzen.Leeren();
    // Remembers what the page is built with; the next call compares against it.
    p.GebauteSpuren30 = Zeilen(p.Spuren30);
    p.GebauteSpuren160 = Zeilen(p.Spuren160);
    BaueHochbau(area);
    if (!first) SVA_Refresh(area);
}

// Works like the page function above, with the number of runways as the only count that changes
// the layout.
void Dialog_Lastschema_Stahlbau(int area, int first) {
    LASTSCHEMA_STAHLBAU& p = Z().Stahlbau;
    const bool abgelehnt = GrenzenVorher(first);
    p.Kranbahnen = Begrenzt(p.Kranbahnen, kKranbahnen);
    if (!first) {
        if (Zeilen(p.Kranbahnen) == p.GebauteKranbahnen) {
            if (abgelehnt) SVA_Refresh(area);
            return;
        }
        SVA_Clear(area);
    }
    // The old bounds go before BaueStahlbau registers those of the new fields, including runways
    // that have just appeared.
    Z().Grenzen.Leeren();
    p.GebauteKranbahnen = Zeilen(p.Kranbahnen);
    BaueStahlbau(area);
    if (!first) SVA_Refresh(area);
}

// ---- generators -------------------------------------------------------------------------------

namespace {

// Names an alternative group: the next group (at most 10) takes the name behind its prefix.
int NeueGruppe(Laststruktur& s, int* g, const char* name) {
    // *g is the number of groups named so far. The schemes name at most five and four groups, so
    // the limit of ten is not reached by them.
    if (*g < 10) ++*g;
    std::string& text = s.Gruppenname[*g - 1];
    // The first three characters of the stored name stay as the prefix, and the new name is
    // limited to the remaining length so that both fit together.
    text = text.substr(0, 3) + Einw_Name(name, kGruppennameLaenge - 3);
    return *g;
}

// One action with its load cases "format" (j from 1); alternative with a group name when given.
void ArtErzeugen(EinwGenerator& gen, int* g, double anzahl, const char* einw, int art, int typ, const char* format,
                 const char* gruppe, int formatArg = -1) {
    const int n = Lastschema_Anzahl(anzahl);
    // A count of 0 leaves before the action is made; otherwise Pruefe_Einwirkungen would report an
    // action without load cases.
    if (n == 0) return;
    EINW_EINWIRKUNG* e = gen.Einwirkung(einw, art, typ);
    if (!e) return;
    int typLf = 1, gruppeLf = 1;
    // A group is taken only now, when the count is positive and the action exists, so kinds that
    // are not used leave no gap. With no roof, two snow and three wind loads, snow gets group 1
    // and wind group 2.
    if (gruppe) {
        typLf = 2;
        gruppeLf = NeueGruppe(gen.Struktur(), g, gruppe);
    }
    for (int j = 1; j <= n && !gen.Fehler(); ++j) {
        // formatArg fills the first %d and the running number the second: with 2 and j = 1,
        // "Nutzlasten (%d/%d)" becomes "Nutzlasten (2/1)".
        const std::string name = formatArg >= 0 ? Lastschema_Text(format, formatArg, j) : Lastschema_Text(format, j);
        gen.Lastfall(name, e, nullptr, typLf, gruppeLf);
    }
}

// All lanes of a vehicle class share one action, and each lane gets its own folder. Whether a lane
// is alternative is recorded in the folder type (1 or 0), so its load cases are made without a
// type or group of their own.
void Fahrzeuge(EinwGenerator& gen, double spuren, int kapazitaet, const double* lastfaelle, const int* alternativ,
               const char* einw, int typ, const char* format) {
    const int n = Lastschema_Anzahl(Begrenzt(spuren, kapazitaet));
    if (n == 0) return;
    EINW_EINWIRKUNG* e = gen.Einwirkung(einw, 2, typ);
    for (int spur = 1; spur <= n && e && !gen.Fehler(); ++spur) {
        EINW_ORDNER* o = gen.Ordner(Lastschema_Text("Spur %d", spur), alternativ[spur - 1] ? 1 : 0, 0, e);
        const int m = Lastschema_Anzahl(lastfaelle[spur - 1]);
        for (int j = 1; j <= m && o && !gen.Fehler(); ++j) gen.Lastfall(Lastschema_Text(format, spur, j), e, o);
    }
}

void Imperfektionen(EinwGenerator& gen, double anzahl) {
    const int m = Lastschema_Anzahl(anzahl);
    // The loop index is both the number in the name and the number of the imperfection, starting
    // at 1.
    for (int i = 1; i <= m && !gen.Fehler(); ++i) gen.Imperfektion(Lastschema_Text("Imperfektion (%d)", i), i);
}

}  // namespace

// Adds to the structure as it stands; nothing is cleared here. The calls follow the order of the
// page, and that order decides both the numbering and which group a kind of load gets.
void Generiere_Lastschema_Hochbau() {
    Laststruktur& s = Get_Laststruktur();
    const LASTSCHEMA_HOCHBAU& p = Z().Hochbau;
    EinwGenerator gen(s);
    int g = 0;
    // Returns null when the switch is off, which ArtErzeugen takes as the sign for additive load
    // cases without a group.
    const auto alt = [&](int k, const char* name) { return p.Alternativ[k] ? name : nullptr; };
    ArtErzeugen(gen, &g, p.Anzahl[0], "ständige Lasten", 1, 1, "Eigengewicht (%d)", nullptr);
    // k serves as index, type and first number in the names. A count of 3 at k = 2 gives the
    // action "Nutzlasten (2)" with load cases (2/1) to (2/3).
    for (int k = 1; k <= 3; ++k)
        ArtErzeugen(gen, &g, p.Anzahl[k], Lastschema_Text("Nutzlasten (%d) ", k).c_str(), 2, k, "Nutzlasten (%d/%d)",
                    nullptr, k);
    Fahrzeuge(gen, p.Spuren30, kSpuren30kN, p.Lastfaelle30, p.Alternativ30, "Verkehr 30 kN Fahrzeuge ", 4,
              "30 kN Fahrzeug (%d/%d)");
    Fahrzeuge(gen, p.Spuren160, kSpuren160kN, p.Lastfaelle160, p.Alternativ160, "Verkehr 160 kN Fahrzeuge ", 5,
              "160 kN Fahrzeug (%d/%d)");
    ArtErzeugen(gen, &g, p.Anzahl[6], "Dachlasten", 2, 6, "Dachlast (%d)", alt(6, "Dachlast-Stellungen"));
    ArtErzeugen(gen, &g, p.Anzahl[7], "Schneelasten", 2, 7, "Schneelast (%d)", alt(7, "unterschiedliche Schneefelder"));
    ArtErzeugen(gen, &g, p.Anzahl[8], "Windlasten", 2, 8, "Windlast (%d)", alt(8, "unterschiedliche Windrichtungen"));
    ArtErzeugen(gen, &g, p.Anzahl[9], "Temperaturlasten", 2, 9, "Temperatur (%d)", nullptr);
    ArtErzeugen(gen, &g, p.Anzahl[10], "Baugrundsetzungen", 2, 10, "Setzung (%d)", nullptr);
    ArtErzeugen(gen, &g, p.Anzahl[11], "Sonst. veränderl. Lasten", 2, 11, "Sonstige (%d)", nullptr);
    ArtErzeugen(gen, &g, p.Anzahl[12], "Flüssigkeit, Maschinen", 3, 1, "Flüssigkeit (%d)", nullptr);
    // The constraint loads repeat the types 9 to 11 of the variable loads; the kind 4 instead of 2
    // keeps them apart, and the asterisk does so in the load-case names.
    ArtErzeugen(gen, &g, p.Anzahl[13], "Temperatur (Zwang)", 4, 9, "Temperatur* (%d)", nullptr);
    ArtErzeugen(gen, &g, p.Anzahl[14], "Setzungen (Zwang)", 4, 10, "Setzung* (%d)", nullptr);
    ArtErzeugen(gen, &g, p.Anzahl[15], "Sonstige Zwangslasten", 4, 11, "Sonstige* (%d)", nullptr);
    ArtErzeugen(gen, &g, p.Anzahl[16], "Vorspannung", 5, 1, "Vorspannung (%d)", nullptr);
    // Special and earthquake loads have no switch on the page: a group name is passed every time,
    // so they are always alternative.
    ArtErzeugen(gen, &g, p.Anzahl[17], "Sonderlasten", 6, 1, "Sonderlast (%d)", "unterschiedliche Sonderlasten");
    ArtErzeugen(gen, &g, p.Anzahl[18], "Erdbeben", 7, 1, "Erdbebenlast (%d)", "unterschiedliche Erdbebenlasten");
    Imperfektionen(gen, p.Anzahl[19]);
    s.Normtyp = 0;
}

void Generiere_Lastschema_Stahlbau() {
    Laststruktur& s = Get_Laststruktur();
    const LASTSCHEMA_STAHLBAU& p = Z().Stahlbau;
    EinwGenerator gen(s);
    int g = 0;
    const auto alt = [&](int k, const char* name) { return p.Alternativ[k] ? name : nullptr; };
    ArtErzeugen(gen, &g, p.Anzahl[0], "ständige Lasten", 1, 1, "Eigengewicht (%d)", nullptr);
    ArtErzeugen(gen, &g, p.Anzahl[1], "allg. Verkehrslasten", 2, 3, "Verkehr (%d)", nullptr);
    const int bahnen = Lastschema_Anzahl(Begrenzt(p.Kranbahnen, kKranbahnen));
    // Each runway gets its own action, unlike the lanes of a vehicle class, with one alternative
    // folder for its positions. Two runways with the initial 10 positions give two actions, two
    // folders and 20 load cases.
    for (int r = 1; r <= bahnen && !gen.Fehler(); ++r) {
        const int m = Lastschema_Anzahl(p.Stellungen[r - 1]);
        // Left before anything is created, so a runway without positions leaves no empty action or
        // folder. The names keep the runway number, so runway 3 is still called 3 when 2 is
        // skipped.
        if (m == 0) continue;
        EINW_EINWIRKUNG* e = gen.Einwirkung(Lastschema_Text("Kranbahn %d", r), 2, 11);
        // The folder needs its action; if either fails, the inner loop does not start and Fehler()
        // ends the outer one.
        EINW_ORDNER* o = e ? gen.Ordner(Lastschema_Text("alt. Stellungen Kranbahn %d", r), 1, 0, e) : nullptr;
        for (int j = 1; j <= m && o && !gen.Fehler(); ++j)
            gen.Lastfall(Lastschema_Text("Kranbahn (%d/%d)", r, j), e, o);
    }
    ArtErzeugen(gen, &g, p.Anzahl[2], "Dachlasten", 2, 6, "Dachlast (%d)",
                alt(2, "unterschiedliche Dachlast-Stellungen"));
    ArtErzeugen(gen, &g, p.Anzahl[3], "Schneelasten", 2, 7, "Schneelast (%d)", alt(3, "unterschiedliche Schneefelder"));
    ArtErzeugen(gen, &g, p.Anzahl[4], "Windlasten", 2, 8, "Windlast (%d)", alt(4, "unterschiedliche Windrichtungen"));
    ArtErzeugen(gen, &g, p.Anzahl[5], "Temperatur", 2, 9, "Temperatur (%d)", nullptr);
    ArtErzeugen(gen, &g, p.Anzahl[6], "Baugrundsetzungen", 2, 10, "Baugrundsetzung (%d)", nullptr);
    ArtErzeugen(gen, &g, p.Anzahl[7], "Sonderlasten", 6, 11, "Sonderlast (%d)", "unterschiedliche Sonderlasten");
    Imperfektionen(gen, p.Anzahl[8]);
    s.Normtyp = 2;
}
