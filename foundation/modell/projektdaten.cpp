// The component's project records: defaults and copies of parameters, plate, column, pocket,
// soil, reinforcement choice, column loads and collectives, and their data-file sections.
#include "foundation/modell/projektdaten.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/iversdat.h"
#include "lastmodell/loadcase.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

// The module state: the user's data set and, during a calculation run, the run's working copy.
struct Datenstand {
    // Keeps its address for the whole program run: a finished run is moved into it, so references
    // from TalpEingabe() stay valid. Pointers into its vectors do not.
    TALP_DATEN eingabe;
    // Null outside a run. Whether it is set is the only switch Talp() looks at.
    std::unique_ptr<TALP_DATEN> arbeit;
};

// The function-local static is built on first call, so callers in other source files need not care
// about the order of static initialisation.
Datenstand& stand() {
    static Datenstand s;
    return s;
}

// Clears all column flags, then sets nine of them. Index 29 is the highest used, so Spalten needs
// at least 30 entries.
void initSchichtSpalten(BODEN_PROFIL* profil) {
    profil->Spalten.fill(0);
    for (int spalte : {1, 3, 4, 5, 6, 7, 19, 25, 29}) profil->Spalten[spalte] = 1;
}

}  // namespace

// The target changes when a run begins or ends. Fetch the reference anew after either event: one
// taken inside a run refers to a destroyed object once the run is over.
TALP_DATEN& Talp() {
    Datenstand& s = stand();
    return s.arbeit ? *s.arbeit : s.eingabe;
}

TALP_DATEN& TalpEingabe() { return stand().eingabe; }

// Destroys both data sets' containers and restores the member defaults. The Init functions are not
// called, so the plate outline, the design sections and the colour table are empty until
// InitPLATTE and InitPARAM fill them.
void ResetTalpDaten() {
    Datenstand& s = stand();
    // The working copy shares the user's load-case container unless the run made a new one.
    if (s.arbeit && s.arbeit->Lastfaelle && s.arbeit->Lastfaelle != s.eingabe.Lastfaelle)
        Destroy_EinwirkungsGruppe(s.arbeit->Lastfaelle);
    s.arbeit.reset();
    TALP_DATEN& d = s.eingabe;
    if (d.Lastfaelle) Destroy_EinwirkungsGruppe(d.Lastfaelle);
    d = TALP_DATEN{};
}

TalpArbeitsstand::TalpArbeitsstand() {
    Datenstand& s = stand();
    if (s.arbeit) return;
    // A member-wise copy: vectors and strings are duplicated, but Lastfaelle is a raw pointer, so
    // both sets refer to the same container until the run replaces its own.
    s.arbeit = std::make_unique<TALP_DATEN>(s.eingabe);
    aktiv_ = true;
}

// Merges the run into the user's data: starts from the working copy, puts the five entered records
// back over it and stores the result. If a run cuts PlatteBx from 3.0 to 1.0 and fills Gruppen,
// the user's set ends with PlatteBx 3.0 and the new Gruppen.
TalpArbeitsstand::~TalpArbeitsstand() {
    Datenstand& s = stand();
    if (!aktiv_ || !s.arbeit) return;  // not the one that began the run, or a reset came between
    TALP_DATEN ergebnis = std::move(*s.arbeit);
    // From here Talp() yields the user's data set again; the run's results live only in the local
    // variable until the last assignment.
    s.arbeit.reset();
    const TALP_DATEN& e = s.eingabe;
    CopyPARAM(&ergebnis.Param, &e.Param);
    CopyPLATTE(&ergebnis.Platte, &e.Platte);
    CopyBODEN(&ergebnis.Boden, &e.Boden);
    ergebnis.Stuetze = e.Stuetze;
    ergebnis.Koecher = e.Koecher;
    s.eingabe = std::move(ergebnis);
}

void Init_STUETZENLAST(STUETZENLAST* last) {
    if (last) *last = STUETZENLAST{};
}

void CopySTUETZENLAST(STUETZENLAST* dst, const STUETZENLAST* src) {
    if (dst && src) *dst = *src;
}

// --- PARAM ------------------------------------------------------------------------------------

void InitSICHERHEIT_STAHL_M(int /*normStahl*/, SICHERHEIT_STAHL* rec) {
    if (!rec) return;
    const double w[5] = {1.1, 1.0, 1.0, 1.1, 1.0};
    std::copy(w, w + 5, rec->Wert);
}

void InitSICHERHEIT_STAHL_2(int /*normStahl*/, SICHERHEIT_STAHL* rec) {
    if (!rec) return;
    std::fill(rec->Wert, rec->Wert + 5, 1.2);
}

void CopySICHERHEIT_STAHL(SICHERHEIT_STAHL* dst, const SICHERHEIT_STAHL* src) {
    if (dst && src) *dst = *src;
}

void CopyDreiWerte(double* dst, const double* src) {
    if (dst && src) std::copy(src, src + 3, dst);
}

int LiesSICHERHEIT_STAHL(SICHERHEIT_STAHL* rec) {
    if (!rec || LiesStrukturversion(1.0) != 0) return 1;
    int r = 0;
    // Stops at the first field that fails and keeps its code in r. Values read before that stay in
    // rec, so after a failure the record may be half old, half new.
    for (int i = 0; i < 5 && r == 0; ++i) r = LiesDatenfeld(&rec->Wert[i], 'd');
    // Also reached after a failed field, so a structure that was opened is closed in either case.
    EndeStrukturversion();
    return r;
}

int SchreibSICHERHEIT_STAHL(const SICHERHEIT_STAHL* rec) {
    if (!rec || SchreibStrukturversion(1.0) != 0) return 1;
    for (int i = 0; i < 5; ++i)
        if (SchreibDatenfeld(&rec->Wert[i], 'd') != 0) return 1;
    return SchreibZeilenende();
}

void InitPARAM(PARAM* p) {
    if (!p) return;
    *p = PARAM{};
    // Must follow the reset above, which sets all the steel factors to 1.0.
    InitSICHERHEIT_STAHL_M(p->NormStahl, &p->GammaStahlM);
    InitSICHERHEIT_STAHL_2(p->NormStahl, &p->GammaStahl2);
    InitSTB_GAMMA(1, 0, &p->GammaBeton);
    InitBODEN_GAMMA(&p->GammaBoden, 1, 1, BODEN_GAMMA_FLAGS_PROJEKT);
    InitBODEN_SICHERHEIT_GLOBAL(&p->SicherheitBodenGlobal);
    p->FarbAnzahl = 5;
    const int rgb[5][3] = {{230, 210, 180}, {208, 208, 179}, {227, 204, 193}, {255, 200, 160}, {236, 198, 159}};
    // The reset left both vectors empty. Their length has to match FarbAnzahl, which is stored
    // separately.
    p->Farbe.resize(5);
    p->FarbNummer.resize(5);
    for (int i = 0; i < 5; ++i) {
        // Stores an index into the colour table, not the RGB value itself.
        p->Farbe[i] = Nearest_Color_Index(rgb[i][0], rgb[i][1], rgb[i][2]);
        p->FarbNummer[i] = i + 1;
    }
}

void CopyPARAM(PARAM* dst, const PARAM* src) {
    if (dst && src && dst != src) *dst = *src;
}

// --- PLATTE -----------------------------------------------------------------------------------

void SetPlattenUmriss(PLATTE* p) {
    // Writes a rectangle whatever Plattenform says. The outline does not follow later changes of
    // PlatteBx or PlatteBy, so call this again after changing them.
    if (!p) return;
    p->UmrissX = {0.0, p->PlatteBx, p->PlatteBx, 0.0};
    p->UmrissY = {p->PlatteBy, p->PlatteBy, 0.0, 0.0};
}

void InitPLATTE(PLATTE* p) {
    if (!p) return;
    *p = PLATTE{};
    // Needs the default dimensions already in place: with 3.0 by 3.0 the points are (0, 3), (3,
    // 3), (3, 0), (0, 0).
    SetPlattenUmriss(p);
    InitSTB_MATERIAL(&p->Material, 1);
    p->Schnitte.assign(2, BIEGESCHNITT{});
    // atan(1) is π/4, about 0.785 rad or 45°. The first section keeps the defaults, angle 0 and
    // kind 1.
    p->Schnitte[1].Winkel = std::atan(1.0);
    p->Schnitte[1].Art = 2;
    p->Schubschnitte.assign(1, SCHUBSCHNITTLAGE{});
}

void CopyPLATTE(PLATTE* dst, const PLATTE* src) {
    if (dst && src && dst != src) *dst = *src;
}

// --- STUETZE, KOECHER -------------------------------------------------------------------------

void InitSTUETZE(STUETZE* s) {
    if (!s) return;
    // Read before the reset, so s must point to a constructed record, not to raw memory.
    const int sheetWert = s->StuetzeSheetWert;  // neither initialised nor stored
    *s = STUETZE{};
    s->StuetzeSheetWert = sheetWert;
    InitSTB_MATERIAL(&s->StuetzeMaterial, 1);
}

// Unlike InitSTUETZE, this carries StuetzeSheetWert over from the source.
void CopySTUETZE(STUETZE* dst, const STUETZE* src) {
    if (dst && src && dst != src) *dst = *src;
}

void CopySTUETZE_Platte2(STUETZE* dst, const STUETZE* src) { CopySTUETZE(dst, src); }

void InitKOECHER(KOECHER* k) {
    if (!k) return;
    *k = KOECHER{};
    InitSTB_MATERIAL(&k->KoecherMaterial, 1);
}

void CopyKOECHER(KOECHER* dst, const KOECHER* src) {
    if (dst && src && dst != src) *dst = *src;
}

// --- BODEN ------------------------------------------------------------------------------------

void InitBODEN(BODEN* b) {
    if (!b) return;
    *b = BODEN{};
    InitBODEN_PROFIL(&b->Profil);
    initSchichtSpalten(&b->Profil);
}

void CopyBODEN(BODEN* dst, const BODEN* src) {
    if (!dst || !src || dst == src) return;
    // Sets the destination's own profile aside, because the assignment below would overwrite it.
    // CopyBODEN_PROFIL then works on the profile dst had before and decides alone what is taken
    // over.
    BODEN_PROFIL profil = std::move(dst->Profil);
    *dst = *src;
    dst->Profil = std::move(profil);
    CopyBODEN_PROFIL(&dst->Profil, &src->Profil);
}

// --- BEWEHRUNGSWAHL ---------------------------------------------------------------------------

namespace {

void position(BEWWAHLPOS* p, const char* name, int schnitte) {
    // A null name leaves the present one in place.
    if (name) p->name = name;
    p->schnitte = schnitte;
}

void positionen(BEWWAHLPOS* p, int n, int schnitte) {
    for (int i = 0; i < n; ++i) p[i].schnitte = schnitte;
}

}  // namespace

void InitBEWEHRUNGSWAHL(BEWEHRUNGSWAHL* w) {
    if (!w) return;
    *w = BEWEHRUNGSWAHL{};
    // These initialisers come first, since the calls further down only put name and schnitte on
    // top of what they set up.
    InitBEWWAHLPOS(3, w->Koecher);
    InitBEWWAHLPOS(3, w->Stuetze);
    InitBEWWAHLPOS1(&w->ObenX);
    InitBEWWAHLPOS1(&w->UntenX);
    InitBEWWAHLPOS(8, w->StreifenX);
    InitBEWWAHLPOS1(&w->ObenY);
    InitBEWWAHLPOS1(&w->UntenY);
    InitBEWWAHLPOS(8, w->StreifenY);
    InitBEWWAHLPOS(2, w->Rundschnitt);
    InitBEWWAHLPOS(3, w->Durchstanz);
    InitBEWWAHLPOS1(&w->DurchstanzZusatz);
    InitBEWWAHLPOS(15, w->Reihen);

    w->KoecherEinheitlich = 0;
    position(&w->Koecher[0], "horizontal je Köcherseitenwand", 2);
    position(&w->Koecher[1], "vertikal für Wand 1 und 2 jeweils", 2);
    position(&w->Koecher[2], "vertikal für Wand 3 und 4 jeweils", 2);
    position(&w->Stuetze[0], "vertikal für Seite 1 und 2 jeweils", -1);
    position(&w->Stuetze[1], "vertikal für Seite 3 und 4 jeweils", -1);
    position(&w->Stuetze[2], "horizontale Umfassungsbügel", 1);
    w->ObenEinheitlich = 1;
    w->UntenEinheitlich = 1;
    position(&w->ObenX, "in x-Richtung gleichmäßig zu verteilen", -1);
    position(&w->UntenX, "in x-Richtung gleichmäßig zu verteilen", -1);
    w->StreifenXAnzahl = 0;
    w->StreifenXEinheitlich = 1;
    positionen(w->StreifenX, 8, -1);
    position(&w->ObenY, "in y-Richtung gleichmäßig zu verteilen", -1);
    w->StreifenYAnzahl = 0;
    position(&w->UntenY, "in y-Richtung gleichmäßig zu verteilen", -1);
    w->StreifenYEinheitlich = 1;
    positionen(w->StreifenY, 8, -1);
    w->RundschnittEinheitlich = 1;
    positionen(w->Rundschnitt, 2, -1);
    positionen(w->Durchstanz, 3, -1);
    // Only the third of these entries is given a name here; positionen() sets just schnitte.
    w->Durchstanz[2].name = "Durchstanzbewehrung";
    position(&w->DurchstanzZusatz, nullptr, 1);
    w->ReihenEinheitlich = 1;
    positionen(w->Reihen, 15, 2);
}

void CopyBEWEHRUNGSWAHL(BEWEHRUNGSWAHL* dst, const BEWEHRUNGSWAHL* src) {
    if (dst && src && dst != src) *dst = *src;
}

// --- LK, LAST ---------------------------------------------------------------------------------

int AnzahlLastfaelle() {
    // Counts the partial actions over all actions: two actions with 3 and 1 parts give 4. Inside a
    // run it is the working copy's container that counts.
    const EinwirkungsGruppe* g = Talp().Lastfaelle;
    if (!g) return 0;
    int n = 0;
    for (int i = 0; i < Count_Einwirkungen(g); ++i) n += Count_TeilEinwirkungen(Get_Einwirkung(g, i));
    return n;
}

void InitLK(int n, LK* lk) {
    if (!lk) return;
    // The new collectives have empty factor vectors; they are not sized to the number of load
    // cases.
    for (int i = 0; i < n; ++i) lk[i] = LK{};
}

// The result depends on the current data set as well as on src: without a load-case container n is
// 0 and both factor lists come out empty.
void CopyLK(LK* dst, const LK* src) {
    if (!dst || !src || dst == src) return;
    const std::size_t n = static_cast<std::size_t>(std::max(0, AnzahlLastfaelle()));
    auto faktoren = [n](std::vector<double>& ziel, const std::vector<double>& quelle) {
        // Fills with zeros first, then copies the shorter of the two lengths. With 4 load cases, a
        // source of {1.35, 1.5} becomes {1.35, 1.5, 0, 0}; a source of 6 factors loses its last
        // two.
        ziel.assign(n, 0.0);
        std::copy_n(quelle.begin(), std::min(n, quelle.size()), ziel.begin());
    };
    dst->Name = src->Name;
    faktoren(dst->Faktor, src->Faktor);
    faktoren(dst->Faktor2, src->Faktor2);
    dst->Stuetzenlast = src->Stuetzenlast;
    dst->Einzellasten = src->Einzellasten;
    dst->Linienlasten = src->Linienlasten;
    dst->LkWert = src->LkWert;
    dst->Situation = src->Situation;
    dst->LkKennung = src->LkKennung;
}

// Also empties every group, so calling it just to refresh the titles after a change of NormBoden
// drops the collectives.
void SetLastTitel() {
    struct Titel {
        const char* basis;
        const char* zusatz;
        int art;
    };
    // Row i belongs to Gruppen[i], so the rows must keep the order of LastGruppe. A new group
    // needs its row here: a missing one would hold null pointers, from which no std::string may be
    // built.
    static const Titel titel[LAST_GRUPPEN] = {
        {"Stahlnachweise", "", LAST_ART_STAHL},
        {"Köcherbemessung", "", LAST_ART_BETON},
        {"Stahlbetonbemessung", "", LAST_ART_BETON},
        {"Ausmitte unter ständiger Last", " (GZ 2)", LAST_ART_BODEN},
        {"Ausmitte unter Gesamtlast", " (GZ 1A)", LAST_ART_BODEN},
        {"Regelfallbemessung", " (GZ 2)", LAST_ART_BODEN},
        {"Grundbruch", " (GZ 1B)", LAST_ART_BODEN},
        {"Grundbruch", " (GZ 2)", LAST_ART_BODEN},
        {"Gleiten", " (GZ 1B)", LAST_ART_BODEN},
        {"Gleiten", " (GZ 2)", LAST_ART_BODEN},
        {"Setzung", " (GZ 2)", LAST_ART_BODEN},
    };
    TALP_DATEN& d = Talp();
    const bool gz = d.Param.NormBoden == 1;
    for (int i = 0; i < LAST_GRUPPEN; ++i) {
        LAST& g = d.Gruppen[i];
        g.Titel = std::string(titel[i].basis) + (gz ? titel[i].zusatz : "");
        g.Art = titel[i].art;
        g.Kollektive.clear();
    }
}

void CopyLAST(LAST* dst, const LAST* src) {
    if (!dst || !src || dst == src) return;
    // Clearing before the resize makes each element a fresh LK instead of reusing old ones.
    dst->Kollektive.clear();
    dst->Titel = src->Titel;
    dst->Art = src->Art;
    dst->Kollektive.resize(src->Kollektive.size());
    // Goes through CopyLK rather than a vector assignment, so the factor lists are fitted to the
    // current number of load cases.
    for (std::size_t i = 0; i < src->Kollektive.size(); ++i) CopyLK(&dst->Kollektive[i], &src->Kollektive[i]);
}

void FreeLAST(LAST* group) {
    if (group) {
        group->Kollektive.clear();
        // clear() alone keeps the capacity; this asks for the memory back. Titel and Art stay as
        // they are.
        group->Kollektive.shrink_to_fit();
    }
}

void FreeAlleLAST() {
    // During a run this empties the working copy's groups, and the user's set takes over the empty
    // groups when the run ends.
    for (LAST& g : Talp().Gruppen) FreeLAST(&g);
}

TALP_MODULE_RESET(FoundationModell, "foundation/modell/projektdaten", ResetTalpDaten)
