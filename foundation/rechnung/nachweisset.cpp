// The design-check set of the foundation: the check definitions, the set built from the
// component's load cases, and the design loads of the check groups from the collectives.
#include "foundation/rechnung/nachweisset.h"
#include "lastaustausch/nwgnbrov.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/ingo.h"
#include "dialog/imsg.h"
#include "dialog/imsgfort.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/lastresult.h"
#include "foundation/rechnung/standnachweis.h"
#include "lastaustausch/brovnchw.h"
#include "lastmodell/brovextr.h"
#include "lastmodell/brovnwfc.h"
#include "lastmodell/loadnchw.h"
#include "lastmodell/nwgncalc.h"
#include "nachweisverw/einwirkungsbeiwerte.h"
#include "platform/modulereset.h"
#include "report/ioliwrt.h"

namespace {

// typ is the check type handed to the library and to the factor lookup; a, b and c are the limit
// state, combination rule and combination of that lookup. flags is a mask of the groups the check
// may form, tested in nachweisBauen: 23 = 1 + 2 + 4 + 16 admits the four situation groups, 31 the
// five LF groups, and 1 just the first group.
struct Definition {
    int typ;
    const char* name;
    int a, b, c;
    int flags;
};

constexpr Definition kStahl = {11, "DIN 18800 Tragfähigkeit", 1, 1, 1, 23};
constexpr Definition kBeton[2] = {{1, "DIN 1045 Bemessung", 1, 8, 0, 1}, {31, "DIN 1045-1 Bemessung", 1, 1, 1, 23}};
// The first index is normBoden as passed to Create_TALPA_Nachweise, so the order of the two blocks
// must match it. The order within a block decides the check numbers, which count up from 101 over
// the active checks.
constexpr Definition kBoden[2][6] = {{{401, "DIN 1054 1976 Regelfallbemessung", 1, 8, 0, 31},
                                      {402, "DIN 1054 1976 Kippen Gesamtlast", 1, 8, 0, 31},
                                      {403, "DIN 1054 1976 Kippen ständige Lasten", 2, 8, 4, 1},
                                      {404, "DIN 1054 1976 Gleiten", 1, 8, 0, 31},
                                      {405, "DIN 1054 1976 Grundbruch", 1, 8, 0, 31},
                                      {406, "DIN 1054 1976 Setzungen", 2, 8, 4, 1}},
                                     {{431, "DIN 1054 2005 Regelfallbemessung GZ 2", 1, 8, 0, 31},
                                      {432, "DIN 1054 2005 Kippen Gesamtlast GZ 1A", 1, 8, 0, 31},
                                      {433, "DIN 1054 2005 Kippen ständige Lasten GZ 2", 2, 8, 4, 1},
                                      {434, "DIN 1054 2005 Gleiten GZ 1B", 1, 8, 0, 31},
                                      {435, "DIN 1054 2005 Grundbruch GZ 1B", 1, 8, 0, 31},
                                      {436, "DIN 1054 2005 Setzungen GZ 2", 2, 8, 4, 1}}};

// Situation bits of the steel and concrete groups and their names.
constexpr int kSituationBits[4] = {1, 2, 4, 16};
// Runs parallel to kSituationBits. The fourth bit is 16, not 8, so an index must not be turned
// into a bit by shifting.
constexpr const char* kSituationGruppen[4] = {"standard", "außergewöhnlich", "Erdbeben", "Brand"};
// LF groups of the soil checks.
constexpr int kLfGruppenBits[5] = {1, 2, 4, 8, 16};
constexpr const char* kLfGruppen[5] = {"LF1", "LF2", "LF3", "LF3S", "LF3E"};

// State shared by the build, the walk of the design loads and the accessors at the end of the
// file. A build clears just a part of it; the whole is put back to its defaults by
// ResetNachweisset.
struct Zustand {
    bool erdbebenHinweis = false;
    // Filled by _Set_TeilEinwirkung_ID and emptied again by TeilEinwirkung_ID_Zuruecksetzen; the
    // index is the position of the load case in walk order.
    std::vector<int> gespeicherteLfdNr;  // sequence numbers before the build
    // Walk-order index of the first permanent load case, -1 while none is known. _Exit_Nachweis
    // finds it, and the pocket's own load takes its factors.
    int ersterStaendiger = -1;
    double koechergewicht = 0.0;
    double koecherflaeche = 0.0;
    double koecherlast = 0.0;
    // aggregate of the load cases of one build
    int situationen = 0, lfBits = 0, lfGruppen = 0;
    // Stays empty when a build fails for another reason, for example because a group gave no
    // collectives.
    std::string grenzeUeberschritten;  // the check whose collectives exceeded the limit, of the last build
};

// The function-local static is constructed on the first call, so users do not depend on the
// initialisation order of other static objects.
Zustand& zustand() {
    static Zustand z;
    return z;
}

EinwirkungsGruppe* modell() { return Talp().Lastfaelle; }

// Without a load model the count is 0, so the loops over the load cases simply do not run.
int anzahlLastfaelle() { return modell() ? Count_TeilEinwirkungen_Gesamt(modell()) : 0; }

bool istBemessungsaktion(const Einwirkung* e) { return e && IstBemessungslastEinwirkung(e); }

// Kind of an action (the load library's class: 1 permanent, 2 variable, 6 accidental,
// 7 earthquake); a design-value action counts as variable.
int aktionsArt(const Einwirkung* e) {
    // 0 matches none of the classes compared in this file, so a missing action is neither
    // permanent, accidental nor earthquake.
    if (!e) return 0;
    return istBemessungsaktion(e) ? 2 : e->Klasse;
}

// Identifier of an action: the category (the library's type: 7 snow, 8 wind, 9 temperature ...),
// for a design-value action 1000000 + its situation.
int aktionsKennung(const Einwirkung* e) {
    if (!e) return 0;
    return istBemessungsaktion(e) ? e->Flagwort : e->Typ;
}

// Whether the load case carries no load for the check type.
bool lastfallOhneLast(const TeilEinwirkung* t, int typ) {
    if (!t || !t->Aktion) return true;
    const PARAM& pa = Talp().Param;
    // With this kind of load transfer, accidental load cases and design-value actions of offset 1
    // count as empty whatever values they hold, which keeps them out of the aggregate and of the
    // generation.
    if (pa.LastuebernahmeArt == 0 &&
        (aktionsArt(t->Aktion) == 6 || aktionsKennung(t->Aktion) == kBemessungslastEinwirkung + 1))
        return true;
    int n = Count_Lastbilder(t);
    for (int i = 0; i < n; ++i) {
        const LASTBILD_WERTE* w = LastbildWerte(Get_Lastbild(t, i));
        if (!w) continue;
        // With design values given directly, the concrete check of type 31 ignores the column load
        // record: a load case holding nothing else counts as empty there. Callers that ask
        // independently of a check pass -1, and this exception then does not apply.
        if (typ == 31 && w->Art == LASTBILD_STUETZENLAST && pa.BemessungslastenDirekt == 1) continue;
        for (double v : w->Werte)
            if (v != 0.0) return false;
    }
    return true;
}

// Class codes of the accidental and earthquake load cases: the first two codes of 30 to 39 that no
// other load case uses.
void sonderlastKlassenSetzen() {
    // Marks the codes in use by ordinary load cases. Accidental and earthquake load cases are
    // skipped, since their codes are what is being assigned here.
    bool belegt[100] = {};
    const int n = anzahlLastfaelle();
    for (int i = 0; i < n; ++i) {
        TeilEinwirkung* t = Get_TeilEinwirkung_Gesamt(modell(), i);
        const int art = t ? aktionsArt(t->Aktion) : 0;
        if (!t || !t->Aktion || art == 6 || art == 7) continue;
        const int k = t->Aktion->Flagwort;
        if (k >= 0 && k < 100) belegt[k] = true;
    }
    int b = 0, c = 0;
    // b takes the first free code for accidental, c the second for earthquake. With 30 and 32 in
    // use, b becomes 31 and c becomes 33; the loop ends as soon as c is set.
    for (int k = 30; k <= 39 && !c; ++k) {
        if (belegt[k]) continue;
        if (!b)
            b = k;
        else
            c = k;
    }
    for (int i = 0; i < n; ++i) {
        TeilEinwirkung* t = Get_TeilEinwirkung_Gesamt(modell(), i);
        LASTFALL_DATEN* d = LastfallDaten(t);
        // Load cases without load keep their class, and so does one whose class is already 30 or
        // higher.
        if (!d || lastfallOhneLast(t, -1) || d->Klasse >= 30) continue;
        const int art = aktionsArt(t->Aktion);
        if (art == 6) d->Klasse = b;
        if (art == 7) d->Klasse = c;
    }
}

// Saves the sequence numbers of the load cases and numbers them 1, 2, 3 ... in walk order, so
// that the generated collectives refer to them by position; TeilEinwirkung_ID_Zuruecksetzen gives
// the old numbers back after the run.
void _Set_TeilEinwirkung_ID() {
    Zustand& z = zustand();
    const int n = anzahlLastfaelle();
    // The old numbers are held by position, so the load cases must not be added, removed or
    // reordered before the reset. A second call before the reset would save the new numbers as if
    // they were the old ones.
    z.gespeicherteLfdNr.assign(static_cast<std::size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        TeilEinwirkung* t = Get_TeilEinwirkung_Gesamt(modell(), i);
        z.gespeicherteLfdNr[static_cast<std::size_t>(i)] = t->LfdNr;
        t->LfdNr = i + 1;
    }
}

// Works in three passes: first the own situation and LF bits of a load case, then the union over
// the loaded ones, then the completion from that union. The passes cannot be merged, because the
// completion needs the finished union. Class codes and numbering follow at the end.
void lastfaelleVorbereiten() {
    Zustand& z = zustand();
    TALP_DATEN& td = Talp();
    const int n = anzahlLastfaelle();
    z.situationen = z.lfBits = z.lfGruppen = 0;
    // situations and LF bits
    for (int i = 0; i < n; ++i) {
        TeilEinwirkung* t = Get_TeilEinwirkung_Gesamt(modell(), i);
        LASTFALL_DATEN* d = LastfallDaten(t);
        if (!d || !t->Aktion) continue;
        const Einwirkung* e = t->Aktion;
        // The persistent situation is the default. For design-value actions the offset to
        // kBemessungslastEinwirkung picks the bit instead: 1 gives 2, 2 gives 4 and 4 gives 16,
        // matching kSituationBits; other offsets keep 1.
        d->Situationen = 1;
        if (istBemessungsaktion(e)) {
            if (aktionsKennung(e) == kBemessungslastEinwirkung + 1) d->Situationen = 2;
            if (aktionsKennung(e) == kBemessungslastEinwirkung + 2) d->Situationen = 4;
            if (aktionsKennung(e) == kBemessungslastEinwirkung + 4) d->Situationen = 16;
            // Clearing the low byte removes the LF assignment, so a design-value load case adds
            // nothing to the soil groups counted below.
            d->LfBits &= ~0xFF;
            continue;
        }
        if (aktionsArt(e) == 6) d->Situationen = 2;
        if (aktionsArt(e) == 7) d->Situationen = 4;
        if (aktionsArt(e) == 6 || aktionsArt(e) == 7) {
            // Just the low byte is replaced. The upper bits carry the grouping switch 0x4000000
            // and the state bits 24 and 25, which lastfaelleInGenerierung reads later.
            d->LfBits = (d->LfBits & ~0xFF) | LF_BIT_3;
        } else if (td.LfAutomatisch) {
            // In automatic mode the user's assignment is overwritten by the standard LF; in manual
            // mode it is kept, and LF 1 is filled in where neither LF 1 nor LF 2 is set.
            d->LfBits = (d->LfBits & ~0xFF) | (td.LfStandard == 1 ? LF_BIT_2 : LF_BIT_1);
        } else if ((d->LfBits & (LF_BIT_1 | LF_BIT_2)) == 0) {
            d->LfBits |= LF_BIT_1;
        }
    }
    // aggregate
    for (int i = 0; i < n; ++i) {
        TeilEinwirkung* t = Get_TeilEinwirkung_Gesamt(modell(), i);
        LASTFALL_DATEN* d = LastfallDaten(t);
        if (!d || lastfallOhneLast(t, -1)) continue;
        // The class is taken afresh from the action in each build. Otherwise a code of 30 or more
        // from the previous build would stay, because sonderlastKlassenSetzen leaves such classes
        // alone even if another load case now uses the code.
        d->Klasse = t->Aktion->Flagwort;
        z.situationen |= d->Situationen;
        z.lfBits |= d->LfBits & 0xFF;
        // The bits of lfGruppen are those of kLfGruppenBits: 1 and 2 for LF 1 and LF 2, 4 for load
        // cases that are in LF 3 alone, 8 for accidental and 16 for earthquake. nachweisBauen
        // skips soil groups whose bit is missing.
        if (d->LfBits & LF_BIT_1) z.lfGruppen |= 1;
        if (d->LfBits & LF_BIT_2) z.lfGruppen |= 2;
        if (aktionsArt(t->Aktion) == 6) z.lfGruppen |= 8;
        if (aktionsArt(t->Aktion) == 7) z.lfGruppen |= 16;
        if ((d->LfBits & (LF_BIT_1 | LF_BIT_2 | LF_BIT_3)) == LF_BIT_3) z.lfGruppen |= 4;
    }
    // completion
    for (int i = 0; i < n; ++i) {
        LASTFALL_DATEN* d = LastfallDaten(Get_TeilEinwirkung_Gesamt(modell(), i));
        if (!d) continue;
        // An ordinary load case must also act together with the special ones. With an accidental
        // load case in the model the union is 1 | 2 = 3, so a dead load with 1 becomes 3 and
        // enters the accidental group too. With design values given directly this is left out, and
        // the situations stay separate.
        if (td.Param.BemessungslastenDirekt != 1 && (d->Situationen & 1)) d->Situationen |= z.situationen;
        const int standard = td.LfStandard == 1 ? LF_BIT_2 : LF_BIT_1;
        // The same idea for the soil checks: in automatic mode a load case of the standard LF
        // takes over the LF bits that occur in the model, so dead load with LF 1 also enters the
        // LF 3 groups once an accidental or earthquake load case exists.
        if (td.LfAutomatisch && (d->LfBits & standard)) d->LfBits |= z.lfBits;
    }
    // Must follow the aggregate pass, which resets Klasse from the action and would otherwise wipe
    // out the codes set here.
    sonderlastKlassenSetzen();
    _Set_TeilEinwirkung_ID();
}

// The rows of one group: the generation rows (four ints each) and one factor row per load case
// (load-case number, acting flag, the four factors of the factor callback).
struct Generierungszeilen {
    std::vector<int> zeilen;
    std::vector<LkFaktorzeile> faktoren;
};

// One generation row and one factor row per load case; true when any takes part.  art: 2 steel,
// 1 concrete, 0 soil.
bool lastfaelleInGenerierung(int art, const Definition& def, int index, Generierungszeilen& gz) {
    const PARAM& pa = Talp().Param;
    bool teil = false;
    std::vector<int>& zeilen = gz.zeilen;
    // The caller reuses one object for its groups, so rows of the previous group have to go first.
    zeilen.clear();
    gz.faktoren.clear();
    const int n = anzahlLastfaelle();
    for (int i = 0; i < n; ++i) {
        TeilEinwirkung* t = Get_TeilEinwirkung_Gesamt(modell(), i);
        // Ends the loop instead of skipping, so that row r belongs to load case r without gaps;
        // the selection of the actions below relies on this.
        if (!t || !t->Aktion) break;
        // The state 3 is the starting value of a load case that takes part; 0 marks one that does
        // not.
        int zustandZeile = 3, gruppierung = 0, ergebnis = 0;
        double f[4] = {0, 0, 0, 0};
        const Einwirkung* e = t->Aktion;
        const bool bem = istBemessungsaktion(e);
        // BemessungslastenDirekt 0 shuts out the design-value actions, 1 shuts out the ordinary
        // ones from the steel check, and other values shut out neither. Load cases without load
        // for this check are dropped in each mode.
        bool ausgeschlossen = (pa.BemessungslastenDirekt == 0 && bem) ||
                              (pa.BemessungslastenDirekt == 1 && !bem && def.typ == 11) || lastfallOhneLast(t, def.typ);
        if (!ausgeschlossen) {
            const LASTFALL_DATEN* d = LastfallDaten(t);
            int situation = 0;
            bool passt = true;
            if (d) {
                if (art == 0) {
                    // Bit 0x4000000 switches the load case's grouping off for the soil checks;
                    // steel and concrete use the grouping regardless of it.
                    gruppierung = (d->LfBits & 0x4000000) ? 0 : d->Gruppierung;
                    // Index 3 (LF3S) and index 4 (LF3E) ask for the same LF bit, so they differ in
                    // the situation, 8 or 16, given to the factor lookup, and in the filter below.
                    // At index 2 the entry is 0, so a load case with a data record does not enter
                    // that group.
                    static constexpr int lf[5] = {LF_BIT_1, LF_BIT_2, 0, LF_BIT_3, LF_BIT_3};
                    static constexpr int sit[5] = {1, 2, 4, 8, 16};
                    passt = lf[index] != 0 && (d->LfBits & lf[index]) != 0;
                    situation = sit[index];
                    // Snow, wind and temperature stay out of the earthquake group. The flag makes
                    // ZavHinweisErdbeben print a note on this in the listing.
                    if (passt && index == 4 && aktionsKennung(e) >= 7 && aktionsKennung(e) <= 9) {
                        passt = false;
                        zustand().erdbebenHinweis = true;
                    }
                } else {
                    gruppierung = d->Gruppierung;
                    // Bits 24 and 25 lower the state: bit 24 alone gives 3 - 1 = 2, bit 25 alone 3
                    // - 2 = 1, both together 0, the same value as for a load case that does not
                    // take part.
                    zustandZeile = 3 - ((d->LfBits >> 24) & 3);
                    situation = kSituationBits[index];
                    passt = (d->Situationen & situation) != 0;
                }
            } else {
                // A load case without a data record has no assignment to test, so it is offered to
                // the lookup in whatever group is being built.
                situation = art == 0 ? kLfGruppenBits[index] : kSituationBits[index];
            }
            if (passt) {
                // Starting from the standard request keeps its defaults in the fields that are not
                // set here.
                BEIWERT_ANFRAGE a = Standard_Beiwert_Anfrage;
                a.Nachweistyp = def.typ;
                a.Grenzzustand = def.a;
                a.Kombinationsregel = def.b;
                a.Kombination = def.c;
                a.Bemessungssituation = situation;
                a.Einwirkungsart = aktionsArt(e);
                a.Kategorie = aktionsKennung(e);
                a.Ueberlagerungstyp = Get_Lastfall_Ueberlagerungstyp(nullptr, t);
                a.Flags = pa.Stahlbemessungswerte ? 1 : 0;
                ergebnis = Get_Einwirkung_Beiwerte(&a, &f[0], &f[1], &f[2], &f[3]);
            }
        }
        // A result of 0 covers both cases, excluded beforehand or refused by the lookup. The
        // factors are zeroed because the lookup may have been called with them.
        if (ergebnis != 0) {
            teil = true;
        } else {
            zustandZeile = 0;
            for (double& v : f) v = 0.0;
        }
        // A row is written even for a load case that does not take part, so that the position in
        // both tables remains the walk position.
        zeilen.insert(zeilen.end(), {2, t->Nummer, zustandZeile, gruppierung});
        gz.faktoren.push_back(LkFaktorzeile{
            t->Nummer,
            ergebnis != 0 ? 1 : 0,
            {static_cast<float>(f[0]), static_cast<float>(f[1]), static_cast<float>(f[2]), static_cast<float>(f[3])}});
    }
    // The actions of the taking-part load cases are selected for the generator.
    if (teil) {
        std::vector<int> aktionen;
        // r / 4 gives back the load case index. This holds as long as the action rows have not
        // been put in front, which is why they are collected separately and inserted after the
        // loop.
        for (std::size_t r = 0; r < zeilen.size(); r += 4) {
            if (zeilen[r + 2] == 0) continue;
            const TeilEinwirkung* t = Get_TeilEinwirkung_Gesamt(modell(), static_cast<int>(r / 4));
            const Einwirkung* e = t ? t->Aktion : nullptr;
            if (!e) continue;
            bool da = false;
            // An action appears once even if several of its load cases take part: load cases of
            // actions 3, 3 and 5 give the two rows {1, 3, 1, 0} and {1, 5, 1, 0}.
            for (std::size_t a = 0; a < aktionen.size(); a += 4) da = da || aktionen[a + 1] == e->Nummer;
            if (!da) aktionen.insert(aktionen.end(), {1, e->Nummer, 1, 0});
        }
        zeilen.insert(zeilen.begin(), aktionen.begin(), aktionen.end());
    }
    return teil;
}

// The generation rule of a group takes the check's factor lookup: b selects the combination rule
// (1 DIN 1055-100, 8 the global safety of the older codes), a the limit state (1 ultimate,
// 2 serviceability) and c the combination.
//
// Steel and concrete groups: the generator sets up its standard factor table from them; the
// second table switch names the design situation of the group (0 persistent and transient,
// 1 accidental, 2 earthquake), which lets the accidental and earthquake actions act.
//
// Soil groups: the generator's standard table of the older codes knows no partial factors, so the
// group carries the factors of the factor callback as its own table (switch 1: 2 user-defined,
// switch 2: 2 factors per load case), one row per load case.  The check editor reads the first
// row count of the exchanged table as its load-case rows and the first rows as its action rows;
// the same rows in both sections give it the load-case rows whichever way round it counts (the
// action rows are not looked at with factors per load case).
LkGenerierung_Einstellungen generierungsEinstellungen(const Definition& def, int art, int situation,
                                                      const Generierungszeilen& gz) {
    LkGenerierung_Einstellungen e;
    e.MaskeA = def.b;
    e.MaskeB = def.a;
    e.StaendigMaske = def.c;
    e.Tabellenschalter1 = 1;
    e.Tabellenschalter2 = situation;
    e.AnzahlZeilen = static_cast<int>(gz.zeilen.size() / 4);
    // Zeilen and the factor tables point into gz, so gz must outlive the settings and must not be
    // changed until the generator has been called.
    e.Zeilen = gz.zeilen.data();
    if (art == 0 && !gz.faktoren.empty()) {
        const int n = static_cast<int>(gz.faktoren.size());
        e.Tabellenschalter1 = 2;
        e.Tabellenschalter2 = 2;
        e.Tabellengroesse[0] = n;
        e.Tabellengroesse[1] = n;
        e.Einwirkungszeilen = gz.faktoren.data();
        e.Lastfallzeilen = gz.faktoren.data();
    }
    return e;
}

LastkollektivGruppe* gruppeAnlegen(Nachweis* n, const Definition& def, int art, int nummer, const char* name,
                                   int situation, const Generierungszeilen& gz) {
    const LkGenerierung_Einstellungen e = generierungsEinstellungen(def, art, situation, gz);
    return New_LastkollektivGruppe_Generierung(n, 0, nummer, nummer, name, 0, &e);
}

// Fills the parameter record of a check (made by the library's check operations): the material
// factors of "_BOP.EIN" and the check's options.
void nachweisDatenFuellen(Nachweis_Data* d, const Definition& def) {
    // A missing record, or one with fewer than ten entries in either list, is left untouched; the
    // writes below rely on that size.
    if (!d || d->Reals.size() < 10 || d->Ints.size() < 10) return;
    Get_BOP_Faktoren(def.typ, d->Reals.data());
    // Overwrites the leading entries and leaves the rest of the list as it was made.
    auto ints = [d](std::initializer_list<int> werte) {
        std::size_t i = 0;
        for (int w : werte) d->Ints[i++] = w;
    };
    switch (def.typ) {
    case 1:
        ints({1, 1, 0, 0});
        break;
    case 2:
    case 32:
        ints({1, 1, 1, 1, 1});
        break;
    case 3:
        ints({1});
        break;
    case 11:
    case 12:
        // Must come after Get_BOP_Faktoren, because it replaces the first factor read for the
        // steel types.
        d->Reals[0] = 1.1;
        break;
    case 31:
        ints({1, 1, 1});
        break;
    case 33:
    case 34:
        ints({1, 1, 1, 1});
        break;
    default:
        break;
    }
}

void grenzeMelden(const char* name) {
    const int m = Talp().Param.MaxLastkollektive;
    // The text is kept in plain form for TalpLastaufbauGrund, while the buffer below gets the same
    // message with the markup of the message window.
    zustand().grenzeUeberschritten =
        ZavFormat("beim Nachweis '%s' wird die zulässige Höchstzahl von %d Lastkollektiven überschritten", name, m);
    MsgAddBuffer("^bBeim Nachweis '%s'", name);
    MsgAddBuffer("^bwird die die zulässige Höchstzahl von %d Lastkollektiven", m);
    MsgAddBuffer("%s", "^büberschritten !");
    MsgAddBuffer("%s", "^2");
    MsgAddBuffer("%s", "^b    >> Bitte reduzieren Sie die Anzahl der Lastfälle oder");
    MsgAddBuffer("%s", "^b    >> erhöhen sie die zulässige Höchstzahl.");
}

void keineKollektiveMelden(const char* name) {
    // When the generator has left a reason it is shown; otherwise the message just states that no
    // collectives result. grenzeUeberschritten is not set here, since no limit was exceeded.
    const std::string& grund = LkGenerierungFehler();
    MsgAddBuffer("^bBeim Nachweis '%s'", name);
    if (!grund.empty()) {
        MsgAddBuffer("%s", "^bkönnen die Lastkollektive nicht gebildet werden:");
        MsgAddBuffer("^b%s", grund.c_str());
    } else {
        MsgAddBuffer("%s", "^bergeben sich keine Lastkollektive !");
    }
}

// Builds one check with its groups; false on failure.
bool nachweisBauen(NachweisGruppe* ng, const Definition& def, int nummer, int art, int& gruppenNr, int lfGruppen) {
    Nachweis* n = Create_Nachweis(0, nummer, nummer, def.name, def.typ, nullptr);
    if (!n) return false;
    nachweisDatenFuellen(Get_Nachweis_Daten(n), def);
    if (!Add_Nachweis(ng, n)) {
        // Until it has been added, the check belongs to this function and must be destroyed here.
        // After that it is part of the set, so the later failures return without destroying it.
        Destroy_Nachweis(n);
        return false;
    }
    const int anzahl = art == 0 ? 5 : 4;
    Generierungszeilen zeilen;
    for (int i = 0; i < anzahl; ++i) {
        const int bit = art == 0 ? kLfGruppenBits[i] : kSituationBits[i];
        // Two filters: the definition must allow the group, and for the soil checks the loaded
        // load cases must also call for it.
        if (!(def.flags & bit)) continue;
        if (art == 0 && !(lfGruppen & bit)) continue;
        // Without a load case taking part no group is made, and the running number does not
        // advance.
        if (!lastfaelleInGenerierung(art, def, i, zeilen)) continue;
        ++gruppenNr;
        // Soil groups are numbered by their fixed position, gaps included, because
        // _LastkollektivInGruppe derives the situation from that number. Steel and concrete share
        // one running number: if steel forms two groups, the first concrete group becomes 3.
        const int nr = art == 0 ? i + 1 : gruppenNr;
        // Situation of the group: accidental for "außergewöhnlich" and "LF3S", earthquake for
        // "Erdbeben" and "LF3E".
        const int situation = art == 0 ? (i == 3 ? 1 : i == 4 ? 2 : 0) : (i == 1 ? 1 : i == 2 ? 2 : 0);
        LastkollektivGruppe* g =
            gruppeAnlegen(n, def, art, nr, art == 0 ? kLfGruppen[i] : kSituationGruppen[i], situation, zeilen);
        if (!g) return false;
        const int k = Count_GruppenLastkollektive(g);
        if (k <= 0) {
            // No collective at all is no bound exceeded: the generation failed (its work file
            // could not be written) or the rules gave none.
            keineKollektiveMelden(def.name);
            return false;
        }
        // The limit holds for the single group, not for the sum over the check.
        if (k > Talp().Param.MaxLastkollektive) {
            grenzeMelden(def.name);
            return false;
        }
    }
    return true;
}

// --- the walk of the design loads -------------------------------------------------------------

struct Lauf {
    // Targets of the check being walked. haupt takes the factored loads, zweit the pocket loads
    // beside the concrete check, charakt the unfactored loads beside sliding and ground failure.
    // The last two stay null for other checks, and with haupt null the check is passed over.
    LAST* haupt = nullptr;
    LAST* zweit = nullptr;
    LAST* charakt = nullptr;
    // Index of the next collective within the check. It runs on across the groups, because the
    // target holds the collectives of the check's groups in one list.
    int position = 0;
};

void gruppenWaehlen(int typ, Lauf& w) {
    TALP_DATEN& t = Talp();
    const PARAM& pa = t.Param;
    w.haupt = w.zweit = w.charakt = nullptr;
    // A check fills a target just when its type belongs to the selected code; otherwise the
    // pointers remain null.
    if ((typ == 1 && pa.NormBeton == 0) || (typ == 31 && pa.NormBeton == 1)) {
        w.haupt = &t.LastStahlbeton();
        w.zweit = &t.LastKoecher();
        return;
    }
    if ((typ == 11 || typ == 12) && pa.NormStahl == 0) {
        w.haupt = &t.LastStahl();
        return;
    }
    // The base turns both soil codes into the same numbers 1 to 6: 404 - 400 and 434 - 430 both
    // give 4, sliding. For other codes -100 moves the type to a value no case matches, for example
    // 431 to 531.
    const int basis = pa.NormBoden == 0 ? 400 : pa.NormBoden == 1 ? 430 : -100;
    switch (typ - basis) {
    case 1:
        w.haupt = &t.LastRegelfall();
        break;
    case 2:
        w.haupt = &t.LastAusmitteGesamt();
        break;
    case 3:
        w.haupt = &t.LastAusmitteStaendig();
        break;
    case 4:
        w.haupt = &t.LastGleiten();
        w.charakt = &t.LastGleiten2();
        break;
    case 5:
        w.haupt = &t.LastGrundbruch();
        w.charakt = &t.LastGrundbruch2();
        break;
    case 6:
        w.haupt = &t.LastSetzung();
        break;
    default:
        break;
    }
}

int _Init_Nachweis(NachweisGruppe*, Nachweis* n, void* u) {
    Lauf& w = *static_cast<Lauf*>(u);
    const int anzahl = Count_Nachweis_GruppenLastkollektive(n);
    gruppenWaehlen(n->Typ, w);
    const std::size_t lf = static_cast<std::size_t>(AnzahlLastfaelle());
    for (LAST* g : {w.haupt, w.zweit, w.charakt}) {
        if (!g || !w.haupt) continue;
        // Makes one record per collective over the check's groups, with a zero factor per load
        // case. A load case that does not occur in a collective therefore adds nothing to it.
        g->Kollektive.assign(static_cast<std::size_t>(std::max(anzahl, 0)), LK{});
        for (LK& k : g->Kollektive) {
            InitLK(1, &k);
            k.Faktor.assign(lf, 0.0);
            k.Faktor2.assign(lf, 0.0);
        }
    }
    w.position = 0;
    return 1;
}

// Fillers for the hooks of the walk that have nothing to do here; like the working hooks they
// return 1.
int weiter(NachweisGruppe*, Nachweis*, Extremierung*, void*) { return 1; }
int weiterLk(NachweisGruppe*, Nachweis*, Lastkollektiv*, void*) { return 1; }
int weiterGruppe(NachweisGruppe*, Nachweis*, LastkollektivGruppe*, void*) { return 1; }

// Whether the load case has a load-value record that counts for the pocket group.
bool zaehltFuerKoecher(const TeilEinwirkung* t) {
    const int direkt = Talp().Param.BemessungslastenDirekt;
    const int n = Count_Lastbilder(t);
    for (int i = 0; i < n; ++i) {
        const LASTBILD_WERTE* w = LastbildWerte(Get_Lastbild(t, i));
        if (!w) continue;
        // Kind 0 counts unless design values are given directly, kinds 1 and 2 do not count, and
        // the remaining kinds do. One value other than zero in a counting record is enough.
        const bool zaehlt = (w->Art == 0 && direkt != 1) || (w->Art != 0 && w->Art != 1 && w->Art != 2);
        if (!zaehlt) continue;
        for (double v : w->Werte)
            if (v != 0.0) return true;
    }
    return false;
}

int _LastkollektivInGruppe(NachweisGruppe*, Nachweis*, LastkollektivGruppe* lg, Lastkollektiv* k, void* u) {
    Lauf& w = *static_cast<Lauf*>(u);
    // Counted up before the early return, so the position stays in step with the walk even when
    // nothing is stored.
    const int i = w.position++;
    if (!w.haupt || i < 0 || i >= w.haupt->Anzahl()) return 1;
    const std::size_t ui = static_cast<std::size_t>(i);
    const int direkt = Talp().Param.BemessungslastenDirekt;
    int situation = 0;
    const bool boden = w.haupt->Art != LAST_ART_BETON && w.haupt->Art != LAST_ART_STAHL;
    if (boden) {
        // Goes by the fixed numbers from nachweisBauen: group 1 (LF1) gives 0, group 2 (LF2) gives
        // 1, and groups 3 to 5 give 2.
        situation = lg->Nummer == 2 ? 1 : (lg->Nummer >= 3 && lg->Nummer <= 5) ? 2 : 0;
    } else if (direkt == 1) {
        situation = -1;
        // Searched from the end: the last element that leads to an action decides. A design-value
        // action gives its offset 1 to 4, an ordinary action 0; -1 remains if no element has an
        // action.
        for (int e = Count_LastkollektivElemente(k) - 1; e >= 0; --e) {
            const LastkollektivElement* el = Get_LastkollektivElement(k, e);
            const Einwirkung* a = nullptr;
            if (el->Art == 1)
                a = static_cast<const Einwirkung*>(el->Objekt);
            else if (el->Art == 2 && el->Objekt)
                a = static_cast<const TeilEinwirkung*>(el->Objekt)->Aktion;
            if (!a) continue;
            const int id = istBemessungsaktion(a) ? aktionsKennung(a) - kBemessungslastEinwirkung : 0;
            situation = (id >= 1 && id <= 4) ? id : 0;
            break;
        }
    } else {
        situation = Is_Lastkollektiv_Aussergewoehnlich(k) ? 1 : Is_Lastkollektiv_Erdbeben(k) ? 2 : 0;
    }
    w.haupt->Kollektive[ui].Situation = situation;
    if (LAST* s = boden ? w.charakt : w.zweit) s->Kollektive[ui].Situation = situation;

    for (int e = 0; e < Count_LastkollektivElemente(k); ++e) {
        const LastkollektivElement* el = Get_LastkollektivElement(k, e);
        if (el->Art != 2 || !el->Objekt) continue;
        const auto* t = static_cast<const TeilEinwirkung*>(el->Objekt);
        // LfdNr is the walk position plus 1 because _Set_TeilEinwirkung_ID renumbered the load
        // cases. The old numbers may therefore be restored only after the walk.
        const int kk = t->LfdNr - 1;
        LK& h = w.haupt->Kollektive[ui];
        if (kk < 0 || kk >= static_cast<int>(h.Faktor.size())) continue;
        const std::size_t uk = static_cast<std::size_t>(kk);
        h.Faktor[uk] = el->Faktor1;
        h.Faktor2[uk] = el->Faktor2;
        // The generator weights every action of a steel or concrete group by its standard table;
        // design values are already factored: a load case of a design-value action enters once,
        // with 1.0 (as the factor lookup answers for it), and with the design values given
        // directly an ordinary load case takes no part in the steel check.
        if (!boden) {
            const bool bemessung = istBemessungsaktion(t->Aktion);
            if (bemessung && h.Faktor[uk] * h.Faktor2[uk] > 0.0) {
                h.Faktor[uk] = h.Faktor2[uk] = 1.0;
            } else if (!bemessung && direkt == 1 && w.haupt->Art == LAST_ART_STAHL) {
                h.Faktor[uk] = h.Faktor2[uk] = 0.0;
            }
        }
        if (w.zweit) {
            // A load case whose values do not concern the pocket keeps its factors in the main
            // group but gets 0 here. Pocket collectives can become equal or empty through this;
            // BemessungslastenErmitteln cleans them up afterwards.
            const bool z = zaehltFuerKoecher(t);
            w.zweit->Kollektive[ui].Faktor[uk] = z ? h.Faktor[uk] : 0.0;
            w.zweit->Kollektive[ui].Faktor2[uk] = z ? h.Faktor2[uk] : 0.0;
        }
        if (w.charakt) {
            // The characteristic collective just records whether the load case acts: a factor of
            // 1.35 becomes 1, a factor of 0 stays 0.
            w.charakt->Kollektive[ui].Faktor[uk] = h.Faktor[uk] > 0.0 ? 1.0 : 0.0;
            w.charakt->Kollektive[ui].Faktor2[uk] = 1.0;
        }
    }
    return 1;
}

// The first load-value record of the kind of a load case, or zeros.
LASTBILD_WERTE bildWerte(const TeilEinwirkung* t, int art) {
    LASTBILD_WERTE d;
    d.Art = art;
    if (!t) return d;
    for (int i = 0; i < Count_Lastbilder(t); ++i) {
        const LASTBILD_WERTE* w = LastbildWerte(Get_Lastbild(t, i));
        if (w && w->Art == art) {
            for (int v = 0; v < 6; ++v) d.Werte[v] = w->Werte[v];
            break;
        }
    }
    return d;
}

// Equal means that the difference rounds to zero at three decimals: 1.0002 and 1.0 are equal,
// 1.002 and 1.0 are not.
bool gleich3(double a, double b) { return RundeDezimal(std::fabs(a - b), 3) == 0.0; }

// Runs once the factors of the check's collectives are stored, and turns them into loads: a
// resultant at the column plus lists of point and line loads for each target.
int _Exit_Nachweis(NachweisGruppe*, Nachweis*, void* u) {
    Lauf& w = *static_cast<Lauf*>(u);
    if (!w.haupt) return 1;
    TALP_DATEN& td = Talp();
    const PARAM& pa = td.Param;
    const bool boden = w.haupt->Art != LAST_ART_BETON && w.haupt->Art != LAST_ART_STAHL;
    // Kind 0 is the normal column load record. The design record is taken for steel and concrete
    // with design values given directly, and the moment increase factor applies to them when
    // BemessungslastenDirekt is 0; soil checks use kind 0 and a factor of 1.
    int art = 0;
    double m = 1.0;
    if (!boden) {
        if (pa.BemessungslastenDirekt == 1)
            art = LASTBILD_BEMESSUNG;
        else if (pa.BemessungslastenDirekt == 0)
            m = pa.Momentenzuwachsfaktor;
    }
    const double x = pa.Fundamenttyp == 1 ? td.Platte.PlatteBx / 2.0 : td.Stuetze.StuetzeX;
    const double y = td.Stuetze.StuetzeY;
    // Height of the load's reference level against the plate top, negative upwards: a pocket 0.8
    // high gives -0.8, other column connections give 0.
    const double zref = pa.Stuetzenanschluss == 1 ? -td.Koecher.KoecherHoehe : 0.0;
    const int n = AnzahlLastfaelle();
    for (int i = 0; i < w.haupt->Anzahl(); ++i) {
        const std::size_t ui = static_cast<std::size_t>(i);
        LK& h = w.haupt->Kollektive[ui];
        LK* s = w.zweit ? &w.zweit->Kollektive[ui] : nullptr;
        LK* c = w.charakt ? &w.charakt->Kollektive[ui] : nullptr;
        for (LK* k : {&h, s, c}) {
            if (!k) continue;
            // The loads below are summed up, so the records have to start empty.
            k->Stuetzenlast = STUETZENLAST{};
            k->Einzellasten.clear();
            k->Linienlasten.clear();
        }
        for (int j = 0; j < n; ++j) {
            const std::size_t uj = static_cast<std::size_t>(j);
            const TeilEinwirkung* t = Get_TeilEinwirkung_Gesamt(td.Lastfaelle, j);
            const LASTBILD_WERTE d = bildWerte(t, art);
            int& erster = ErsterStaendigerLastfall();
            // Found while the first collective is summed and kept for the later ones. It has to be
            // set before the pocket load is added further down in the same pass.
            if (erster < 0 && t && aktionsArt(t->Aktion) == 1) erster = j;
            // The weight of the load case is the product of both factors, for example 1.35 * 0.9 =
            // 1.215.
            const double S = uj < h.Faktor.size() ? h.Faktor[uj] * h.Faktor2[uj] : 0.0;
            const double* W = d.Werte;
            STUETZENLAST last;
            last.N = S * W[0];
            // With Unverschieblich the horizontal forces are dropped, while the given moments
            // remain.
            last.Hx = pa.Unverschieblich ? 0.0 : S * W[1];
            last.Hy = pa.Unverschieblich ? 0.0 : S * W[2];
            last.Mx = S * m * W[3];
            last.My = S * m * W[4];
            last.x = x;
            last.y = y;
            last.z = zref + W[5];
            // Collected at the plate top, z = 0, so horizontal forces acting higher up also
            // contribute moments through their lever arm. The pocket's sum below is taken at zref
            // instead.
            h.Stuetzenlast = LastResultierendeSumme(h.Stuetzenlast, last, x, y, 0.0);
            if (s) {
                // The load at the pocket top is the column's; the pocket's own load stands below it,
                // on the plate, with the permanent load case's factor.
                s->Stuetzenlast = LastResultierendeSumme(s->Stuetzenlast, last, x, y, zref);
                if (j == erster) h.Stuetzenlast.N += S * KoecherLastPlatte();
            }
            if (c) {
                const double f = S > 0.0 ? 1.0 : 0.0;
                STUETZENLAST lk;
                lk.N = f * W[0];
                lk.Hx = pa.Unverschieblich ? 0.0 : f * W[1];
                lk.Hy = pa.Unverschieblich ? 0.0 : f * W[2];
                lk.Mx = f * m * W[3];
                lk.My = f * m * W[4];
                lk.x = x;
                lk.y = y;
                // At the height of the factored load: on the pocket top with a pocket (a level
                // below the plate top would turn the lever arm of the horizontal forces round).
                lk.z = zref + W[5];
                c->Stuetzenlast = LastResultierendeSumme(c->Stuetzenlast, lk, x, y, 0.0);
            }
            // Point and line loads are taken over with a positive weight only; for the resultant
            // above, a weight of 0 merely adds zeros.
            if (S <= 0.0 || !t) continue;
            for (int b = 0; b < Count_Lastbilder(t); ++b) {
                const LASTBILD_WERTE* r = LastbildWerte(Get_Lastbild(t, b));
                if (!r) continue;
                if (r->Art == LASTBILD_EINZELLAST) {
                    std::size_t p = 0;
                    // Loads at the same place, to three decimals, are merged into one entry with
                    // summed force instead of being listed per load case.
                    while (p < h.Einzellasten.size() &&
                           !(gleich3(h.Einzellasten[p].x, r->Werte[1]) && gleich3(h.Einzellasten[p].y, r->Werte[2])))
                        ++p;
                    if (p == h.Einzellasten.size()) {
                        EINZELLAST e;
                        e.x = r->Werte[1];
                        e.y = r->Werte[2];
                        h.Einzellasten.push_back(e);
                        // Both lists grow together, so that p means the same place in the factored
                        // and in the characteristic list.
                        if (c) c->Einzellasten.push_back(e);
                    }
                    h.Einzellasten[p].F += S * r->Werte[0];
                    if (c) c->Einzellasten[p].F += r->Werte[0];
                } else if (r->Art == LASTBILD_LINIENLAST) {
                    std::size_t p = 0;
                    auto passt = [&](const LINIENLAST& l) {
                        // The end points are compared in their order, so the same line entered
                        // from its other end becomes an entry of its own.
                        return gleich3(l.x1, r->Werte[1]) && gleich3(l.y1, r->Werte[2]) && gleich3(l.x2, r->Werte[3]) &&
                               gleich3(l.y2, r->Werte[4]);
                    };
                    while (p < h.Linienlasten.size() && !passt(h.Linienlasten[p])) ++p;
                    if (p == h.Linienlasten.size()) {
                        LINIENLAST l;
                        l.x1 = r->Werte[1];
                        l.y1 = r->Werte[2];
                        l.x2 = r->Werte[3];
                        l.y2 = r->Werte[4];
                        h.Linienlasten.push_back(l);
                        if (c) c->Linienlasten.push_back(l);
                    }
                    h.Linienlasten[p].q += S * r->Werte[0];
                    if (c && RundeDezimal(S, 3) > 0.0) c->Linienlasten[p].q += r->Werte[0];
                }
            }
        }
    }
    return 1;
}

// Factors are compared to three decimals, but loads exactly, the column load even bit by bit.
// Collectives with equal loads and different factors are therefore kept apart.
bool lkGleich(const LK& a, const LK& b) {
    if (a.Faktor.size() != b.Faktor.size() || a.Faktor2.size() != b.Faktor2.size()) return false;
    for (std::size_t i = 0; i < a.Faktor.size(); ++i)
        if (!gleich3(a.Faktor[i], b.Faktor[i])) return false;
    for (std::size_t i = 0; i < a.Faktor2.size(); ++i)
        if (!gleich3(a.Faktor2[i], b.Faktor2[i])) return false;
    if (a.Situation != b.Situation) return false;
    const STUETZENLAST &p = a.Stuetzenlast, &q = b.Stuetzenlast;
    const double pa[8] = {p.N, p.Hx, p.Hy, p.Mx, p.My, p.x, p.y, p.z};
    const double qa[8] = {q.N, q.Hx, q.Hy, q.Mx, q.My, q.x, q.y, q.z};
    for (int i = 0; i < 8; ++i)
        if (std::memcmp(&pa[i], &qa[i], sizeof(double)) != 0) return false;
    if (a.Einzellasten.size() != b.Einzellasten.size() || a.Linienlasten.size() != b.Linienlasten.size()) return false;
    for (std::size_t i = 0; i < a.Einzellasten.size(); ++i) {
        const EINZELLAST &e = a.Einzellasten[i], &f = b.Einzellasten[i];
        if (e.F != f.F || e.x != f.x || e.y != f.y) return false;
    }
    for (std::size_t i = 0; i < a.Linienlasten.size(); ++i) {
        const LINIENLAST &e = a.Linienlasten[i], &f = b.Linienlasten[i];
        if (e.q != f.q || e.x1 != f.x1 || e.y1 != f.y1 || e.x2 != f.x2 || e.y2 != f.y2) return false;
    }
    return true;
}

// An empty list counts as all zero.
bool alleNull3(const std::vector<double>& v) {
    for (double d : v)
        if (RundeDezimal(d, 3) != 0.0) return false;
    return true;
}

}  // namespace

int& ErsterStaendigerLastfall() { return zustand().ersterStaendiger; }
// The pocket values are only stored here and set through the returned references. A new build does
// not clear them; ResetNachweisset does.
double& KoecherEigengewicht() { return zustand().koechergewicht; }
double& KoecherGrundflaeche() { return zustand().koecherflaeche; }
double& KoecherLastPlatte() { return zustand().koecherlast; }
// The share of the pocket's own load that _Exit_Nachweis adds to N of a concrete collective:
// factors 1.35 and 1.0 with a load of 40 give 54. It is meaningful after the walk, once the first
// permanent load case is known; without one the result is 0.
double KoecherLastImKollektiv(const LK& lk) {
    const int j = ErsterStaendigerLastfall();
    if (j < 0) return 0.0;
    const std::size_t u = static_cast<std::size_t>(j);
    if (u >= lk.Faktor.size() || u >= lk.Faktor2.size()) return 0.0;
    return lk.Faktor[u] * lk.Faktor2[u] * KoecherLastPlatte();
}

const NachweisOps* GetNachweisGruppeOps(int) { return nullptr; }
const NachweisOps* GetNachweisOps(int) { return Get_Brov_NachweisOps(); }
const LkGruppenOps* GetLastkollektivGruppeOps(int art) { return Get_LkGruppenOps(art); }

int IstNachweisAktiv(int typ) {
    const TALP_DATEN& t = Talp();
    const BODEN& b = t.Boden;
    switch (typ) {
    case 1:
    case 31:
    case 41:
        return t.Platte.InnereTragfaehigkeit ? 1 : 0;
    case 11:
        return (t.Param.Stuetzenanschluss == 2 || t.Param.Stuetzenanschluss == 3) ? 1 : 0;
    default:
        break;
    }
    // The soil checks need the overall stability switch first. With it on, tipping under permanent
    // loads (403, 433) is active without a switch of its own.
    if (!b.Standsicherheit) return 0;
    switch (typ) {
    case 401:
    case 431:
        return b.Regelfall ? 1 : 0;
    case 402:
    case 432:
        return b.Kippen ? 1 : 0;
    case 403:
    case 433:
        return 1;
    case 404:
    case 434:
        // Sliding is also checked when it was not chosen, if the standard case works with a soil
        // pressure taken from an expert report.
        return (b.Gleiten || (b.Regelfall && b.SohldruckAusGutachten)) ? 1 : 0;
    case 405:
    case 435:
        return b.Grundbruch ? 1 : 0;
    case 406:
    case 436:
        return b.Setzungen ? 1 : 0;
    default:
        return 0;
    }
}

// The checks free their parameter records (and the rows the library keeps with them) through the
// library's check operations.
void ZavHinweisErdbeben(std::FILE* l) {
    if (!zustand().erdbebenHinweis || !l) return;
    _ZavTxtZeile(l, "%s", "╬bHinweis zur Bildung der Lastfallkombinationen bei Erdbebenlasten:");
    _ZavTxtZeile(l, "In Anlehnung an [%d] werden die Kombinationen im LF 3 mit den Erdbebenlasten ohne",
                 ZavLiteraturNr("DIN 1055-100: Einwirkung auf Tragwerke, Teil 100, März 2001"));
    _ZavTxtZeile(l, "%s", "Berücksichtigung von Wind-, Schnee-, und Temperaturlastfällen gebildet.");
}

bool ErdbebenHinweisGesetzt() { return zustand().erdbebenHinweis; }

void Destroy_TALPA_Nachweise() { Set_Globale_NachweisGruppe(nullptr); }

NachweisGruppe* TALPA_Nachweise() { return Get_Globale_NachweisGruppe(); }

int Create_TALPA_Nachweise(int normStahl, int normBeton, int normBoden) {
    (void)normStahl;
    Destroy_TALPA_Nachweise();
    NachweisGruppe* ng = Create_NachweisGruppe();
    if (!ng) return 0;
    // The set is made global before its checks are built, so after a failure the partly built set
    // stays there until the next build or a reset replaces it.
    Set_Globale_NachweisGruppe(ng);
    Zustand& z = zustand();
    z.erdbebenHinweis = false;
    z.grenzeUeberschritten.clear();
    // Must come before the first check: the groups read the situations, LF bits and load case
    // numbers prepared here. As the numbers are changed from this point on, the caller has to
    // restore them even if the build fails.
    lastfaelleVorbereiten();
    int gruppenNr = 0;
    if (IstNachweisAktiv(kStahl.typ) && !nachweisBauen(ng, kStahl, kStahl.typ, 2, gruppenNr, 0)) return 0;
    const Definition& beton = normBeton == 0 ? kBeton[0] : normBeton == 1 ? kBeton[1] : kStahl;
    if (IstNachweisAktiv(beton.typ) && !nachweisBauen(ng, beton, beton.typ, 1, gruppenNr, 0)) return 0;
    // No soil definitions exist for these codes, so the build ends successfully with steel and
    // concrete alone.
    if (normBoden > 1) {
        MsgWarten_Update("%s", "Überprüfe Nachweise");
        return 1;
    }
    int nummer = 101;
    for (const Definition& d : kBoden[normBoden < 0 ? 0 : normBoden]) {
        if (!IstNachweisAktiv(d.typ)) continue;
        // The group count starts anew for each soil check, whereas steel and concrete share
        // theirs.
        int g = 0;
        if (!nachweisBauen(ng, d, nummer++, 0, g, z.lfGruppen)) return 0;
    }
    MsgWarten_Update("%s", "Überprüfe Nachweise");
    return 1;
}

void TeilEinwirkung_ID_Zuruecksetzen() {
    Zustand& z = zustand();
    const int n = anzahlLastfaelle();
    // Bounded by the saved list as well, so a call without a preceding renumbering changes
    // nothing.
    for (int i = 0; i < n && i < static_cast<int>(z.gespeicherteLfdNr.size()); ++i)
        Get_TeilEinwirkung_Gesamt(modell(), i)->LfdNr = z.gespeicherteLfdNr[static_cast<std::size_t>(i)];
    z.gespeicherteLfdNr.clear();
}

// Needs the set from Create_TALPA_Nachweise and the load cases still numbered 1, 2, 3 ...; returns
// 1 on success and 0 without a set or when the walk fails.
int BemessungslastenErmitteln() {
    NachweisGruppe* ng = TALPA_Nachweise();
    if (!ng) return 0;
    Lauf w;
    NachweisBesucher b{_Init_Nachweis,         weiter,       weiterLk,       weiterGruppe,
                       _LastkollektivInGruppe, weiterGruppe, _Exit_Nachweis, &w};
    const int r = Visit_NachweisGruppe(ng, &b, nullptr, nullptr);
    MsgWarten_Update("%s", "Bemessungslasten prüfen");
    // Concrete and pocket groups are cleaned separately, so afterwards equal indices no longer
    // have to mean the same collective. The soil groups are not cleaned here, which keeps the
    // characteristic lists of sliding and ground failure parallel to the factored ones.
    if (Talp().LastStahlbeton().Anzahl() > 0) LastkollektiveBereinigen(&Talp().LastStahlbeton());
    if (Talp().LastKoecher().Anzahl() > 0) LastkollektiveBereinigen(&Talp().LastKoecher());
    // Design values given directly leave steel collectives that differed only in the factors of
    // the ordinary load cases alike.
    if (Talp().Param.BemessungslastenDirekt == 1 && Talp().LastStahl().Anzahl() > 0)
        LastkollektiveBereinigen(&Talp().LastStahl());
    return r ? 1 : 0;
}

void LastkollektiveBereinigen(LAST* gruppe) {
    if (!gruppe || gruppe->Kollektive.empty()) return;
    // Refers to the group's own list, so the new list is built beside it and moved in after the
    // loop.
    const std::vector<LK>& alt = gruppe->Kollektive;
    std::vector<LK> neu;
    for (std::size_t i = 0; i < alt.size(); ++i) {
        bool behalten = true;
        // The first collective is kept even if its factors are zero, so a filled group does not
        // become empty. A later one goes if one of its factor lists is all zero or if it equals an
        // earlier collective.
        if (i > 0) {
            if (alleNull3(alt[i].Faktor) || alleNull3(alt[i].Faktor2)) behalten = false;
            for (std::size_t j = 0; behalten && j < i; ++j)
                if (lkGleich(alt[i], alt[j])) behalten = false;
        }
        if (!behalten) continue;
        LK k;
        CopyLK(&k, &alt[i]);
        neu.push_back(std::move(k));
    }
    gruppe->Kollektive = std::move(neu);
}

// Returns 0 on success and 1 on failure, the reverse of the functions it calls. Having no load
// cases counts as success and leaves the load groups empty.
int TalpLastaufbau() {
    TALP_DATEN& t = Talp();
    FreeAlleLAST();
    SetLastTitel();
    if (!t.Lastfaelle) return 0;
    Set_Lastmodell_Extern(t.Lastfaelle);
    // Has to be cleared per build, since _Exit_Nachweis searches just while the value is negative
    // and an index from an earlier model could point to another load case.
    ErsterStaendigerLastfall() = -1;
    int r = 0;
    if (!Create_TALPA_Nachweise(t.Param.NormStahl, t.Param.NormBeton, t.Param.NormBoden)) r = 1;
    if (r == 0) MsgWarten_Update("%s", "Bemessungslasten ermitteln");
    if (r == 0 && !BemessungslastenErmitteln()) r = 1;
    if (r == 0) _SetLastTitelNorm();
    // Reached on failure too, which is why errors are collected in r instead of returned at once:
    // the load cases must get their numbers back and the external model must be released.
    TeilEinwirkung_ID_Zuruecksetzen();
    Set_Lastmodell_Extern(nullptr);
    return r;
}

// The load-structure editor's settings of this program: its flags with the editor's own bits,
// and the family: with flag 0x20 the alternative family (1), else the standard family (0).
int EditEinwirkungenLastfaelle() {
    TALP_DATEN& t = Talp();
    Registriere_TALPA_Nachweisdefinition();
    const Austausch_Einstellungen& e = Get_Austausch_Einstellungen();
    Einwirkungsbearbeitung_Anfrage a;
    a.Flags = e.Editorflags | 0xa40;
    a.Standard = (e.Editorflags & 0x20) ? 1 : 0;
    Set_Lastmodell_Extern(t.Lastfaelle);
    // Without load cases the editor is not opened and the result is 0, the same as for a cancelled
    // edit.
    const bool uebernommen = t.Lastfaelle && Bearbeite_Einwirkungen(&a);
    Set_Lastmodell_Extern(nullptr);
    return uebernommen ? 1 : 0;
}

int EditNachweisVerwaltung() {
    TALP_DATEN& t = Talp();
    Registriere_TALPA_Nachweisdefinition();
    Nachweisbearbeitung_Anfrage a;
    a.Flags = Get_Austausch_Einstellungen().Nachweisflags;
    Set_Lastmodell_Extern(t.Lastfaelle);
    // Unlike the load editor, this one is also called when there are no load cases.
    const bool uebernommen = Bearbeite_Nachweise(&a);
    Set_Lastmodell_Extern(nullptr);
    return uebernommen ? 1 : 0;
}

int SchreibNachweisdaten(std::FILE* f) {
    NachweisGruppe* ng = TALPA_Nachweise();
    // Nothing to write is a success; with a set, a missing file or a failed write gives 0.
    if (!ng) return 1;
    return (f && Schreib_NachweisGruppe(f, ng)) ? 1 : 0;
}

const std::string& TalpLastaufbauGrund() { return zustand().grenzeUeberschritten; }

// Drops the set and puts the shared state back to its defaults, including the pocket values and
// the saved numbers that a new build leaves alone.
void ResetNachweisset() {
    Destroy_TALPA_Nachweise();
    zustand() = Zustand{};
    ResetNachweisdefinition();
}

TALP_MODULE_RESET(FoundationRechnung, "foundation/rechnung/nachweisset", ResetNachweisset)
