// Generation rules and their factor tables: loading a rule into the generator, applying and storing its
// factors, the standard rule and factors, and the factor table's text form.
#include "nachweisverw/lkgenvor.h"

#include <algorithm>
#include <string>
#include <vector>

#include "lastmodell/lastio.h"
#include "nachweisverw/lkgen.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwfaktab.h"
#include "nachweisverw/nwlisten.h"

namespace {

// Writes one text line per row, with the number and the effect flag as integers and the four
// factors through %f. Six decimals survive, so 1.35 is stored as 1.350000. LiesZeilen reads the
// same six values in the same order, so both must change together.
void SchreibZeilen(FILE* f, const std::vector<Faktorzeile>& zeilen) {
    for (const Faktorzeile& z : zeilen) {
        std::fprintf(f, " %d %d %f %f %f %f\n", z.Nummer, z.Wirkt, z.F[0], z.F[1], z.F[2], z.F[3]);
    }
}

// Appends up to anzahl rows to ziel and returns false at the first value that cannot be read. Each
// row is built in a local and pushed only once its six values are in, so a half-read row is not
// stored. A count of zero or less reads nothing and succeeds.
bool LiesZeilen(FILE* f, int anzahl, std::vector<Faktorzeile>* ziel) {
    for (int i = 0; i < anzahl; ++i) {
        Faktorzeile z;
        if (!lastio::ReadInt(f, &z.Nummer) || !lastio::ReadInt(f, &z.Wirkt) || !lastio::ReadDouble(f, &z.F[0]) ||
            !lastio::ReadDouble(f, &z.F[1]) || !lastio::ReadDouble(f, &z.F[2]) || !lastio::ReadDouble(f, &z.F[3])) {
            return false;
        }
        ziel->push_back(z);
    }
    return true;
}

}  // namespace

void Schreib_Faktortabelle(FILE* f, const NW_LKGENERIERUNG* regel) {
    if (!f || !regel) return;
    // Only definition 2 carries its own factors. Other rules are written as definition 1 with zero
    // row counts, because Apply_Generierungsvorschrift recomputes their factors.
    if (regel->Definition != 2) {
        std::fprintf(f, "%d %d %d %d %d\n", 0, 0, 1, regel->Situation, 0);
        return;
    }
    std::fprintf(f, "%d %d %d %d %d\n", static_cast<int>(regel->Lastfalltabelle.size()),
                 static_cast<int>(regel->Einwirkungstabelle.size()), regel->Definition, regel->Situation,
                 static_cast<int>(regel->Imperfektionstabelle.size()));
    SchreibZeilen(f, regel->Einwirkungstabelle);
    SchreibZeilen(f, regel->Lastfalltabelle);
    SchreibZeilen(f, regel->Imperfektionstabelle);
}

int Lies_Faktortabelle(FILE* f, NW_LKGENERIERUNG* regel) {
    if (!regel) return 0;
    // The reset comes before the file check, so even a null file leaves the rule in a defined
    // state.
    regel->Lastfalltabelle.clear();
    regel->Einwirkungstabelle.clear();
    regel->Imperfektionstabelle.clear();
    regel->Definition = 1;
    regel->Situation = 1;
    if (!f) return 0;
    int nLf = 0, nEw = 0, def = 0, sit = 0, nImp = 0;
    if (!lastio::ReadInt(f, &nLf) || !lastio::ReadInt(f, &nEw) || !lastio::ReadInt(f, &def) ||
        !lastio::ReadInt(f, &sit) || !lastio::ReadInt(f, &nImp)) {
        return 0;
    }
    // Definition and situation are taken over only after all five header values were read, so a
    // broken header cannot leave a mixture of old and new values.
    regel->Definition = def;
    regel->Situation = sit;
    // The header gives the load-case count first, but the action rows come first in the body. This
    // order must match Schreib_Faktortabelle, since the rows carry no mark of the table they
    // belong to.
    if (!LiesZeilen(f, nEw, &regel->Einwirkungstabelle)) return 0;
    if (!LiesZeilen(f, nLf, &regel->Lastfalltabelle)) return 0;
    if (!LiesZeilen(f, nImp, &regel->Imperfektionstabelle)) return 0;
    return 1;
}

// ---------------------------------------------------------------------------------------------
// Rules and the generator.

namespace {

// Turns a pointer to an element of v into its index. Null, an empty vector or a pointer outside
// the vector's storage gives -1, which callers use as "not found".
template <class T>
int IndexIn(const std::vector<T>& v, const T* p) {
    if (!p || v.empty() || p < v.data() || p >= v.data() + v.size()) return -1;
    return static_cast<int>(p - v.data());
}

// Modes 1 and 2 map to windows 0 and 1; other values, including 3 and 0, go to window 2.
int Fensterindex(int modus) { return (modus == 1 || modus == 2) ? modus - 1 : 2; }

// Converts a zero-based choice into a single-bit mask: 0 gives 1, 3 gives 8. An index outside 0 to
// 7 gives 0, no bit at all.
int Bitwert(int index) { return index >= 0 && index < 8 ? 1 << index : 0; }

// Inverse of Bitwert for the first anzahl bits: with anzahl 4, the value 4 gives index 2. A
// combined value such as 3 matches no single bit and falls back to 0.
int IndexVonBit(int bits, int anzahl) {
    for (int i = 0; i < anzahl; ++i) {
        if (bits == (1 << i)) return i;
    }
    return 0;
}

// Walks the linked list AktNachweis steps from the first entry. An index beyond the end falls back
// to the first entry, and an empty list gives null, which callers must handle.
NW_NACHWEIS* AktuellerNachweis() {
    NW_NACHWEIS* n = NW_Editor().ErsterNachweis;
    NW_NACHWEIS* akt = n;
    for (int i = 0; i < Get_LkGenerierung().AktNachweis && akt; ++i) akt = akt->next;
    return akt ? akt : n;
}

void Leeren(LkGenFaktorzeile& z) {
    z.Wirkt = 0;
    for (double& f : z.F) f = 0.0;
}

}  // namespace

// Rebuilds the generator's state from a stored rule: modes and groups per load case and
// imperfection first, then the window lists derived from them, then the options. Call it before
// Apply_Generierungsvorschrift, whose standard factors depend on the Regel, Grenzzustand,
// Kombination and AktNachweis set here.
void Load_Generierungsvorschrift(NW_LKGENERIERUNG* regel) {
    LkGenerierung& g = Get_LkGenerierung();
    NW_Laststruktur& nw = NW_Listen();
    Init_LkGen_Fenster();
    // Preselection by type; the rule's lines of Art 1 overwrite it below. With a null rule this
    // preselection and the initialised state are what remains.
    for (NW_EINWIRKUNG& e : nw.Einwirkungen) e.Ausgewaehlt = (e.Art == 2 || e.Art == 4) ? 1 : 0;
    if (!regel) return;
    // Lines refer to objects by number, not by position. A line whose object is no longer in the
    // lists is skipped, and an object without a line keeps its initial values.
    for (const NW_Generierungszeile& z : regel->Zeilen) {
        if (z.Art == 2) {
            const int i = IndexIn(nw.Lastfaelle, static_cast<const NW_LASTFALL*>(NW_FindLastfall(z.Referenz)));
            if (i < 0) continue;
            g.LfModus[static_cast<std::size_t>(i)] = z.Wert;
            g.LfGruppierung[static_cast<std::size_t>(i)] = z.Gruppierung;
        } else if (z.Art == 3) {
            const int i =
                IndexIn(nw.Imperfektionen, static_cast<const NW_IMPERFEKTION*>(NW_FindImperfektion(z.Referenz)));
            if (i < 0) continue;
            g.ImpModus[static_cast<std::size_t>(i)] = z.Wert;
            g.ImpGruppierung[static_cast<std::size_t>(i)] = z.Gruppierung;
        } else if (z.Art == 1) {
            if (NW_EINWIRKUNG* e = NW_FindEinwirkung(z.Referenz)) e->Ausgewaehlt = z.Wert;
        }
    }
    g.Unzugeordnet.clear();
    for (auto& f : g.Fenster) f.clear();
    // Group numbers are 1 to 9 in the rule and 0 to 8 in the arrays; other values mean no group. A
    // group takes the mode of the member entered last. If a load case with mode 1 and an
    // imperfection with mode 2 share group 3, the group ends with mode 2, since imperfections are
    // entered after load cases.
    auto einordnen = [&g](int art, int index, int gruppierung, int modus) {
        if (gruppierung >= 1 && gruppierung <= 9) {
            g.Gruppierungslisten[gruppierung - 1].push_back({art, index});
            g.Gruppierungen[gruppierung - 1].Modus = modus;
        } else {
            g.Unzugeordnet.push_back({art, index});
        }
    };
    for (std::size_t i = 0; i < nw.Lastfaelle.size(); ++i)
        einordnen(2, static_cast<int>(i), g.LfGruppierung[i], g.LfModus[i]);
    for (std::size_t i = 0; i < nw.Imperfektionen.size(); ++i) {
        einordnen(3, static_cast<int>(i), g.ImpGruppierung[i], g.ImpModus[i]);
    }
    // Groups go into the windows ahead of the single entries, and empty groups are left out. In a
    // window entry Art 1 marks a group with its zero-based index, whereas in the rule's lines Art
    // 1 marks an action.
    for (int k = 0; k < 9; ++k) {
        if (!g.Gruppierungslisten[k].empty()) g.Fenster[Fensterindex(g.Gruppierungen[k].Modus)].push_back({1, k});
    }
    for (const LkGenEintrag& e : g.Unzugeordnet) {
        const int modus =
            e.Art == 2 ? g.LfModus[static_cast<std::size_t>(e.Index)] : g.ImpModus[static_cast<std::size_t>(e.Index)];
        g.Fenster[Fensterindex(modus)].push_back(e);
    }
    // The check is kept as a list index, which AktuellerNachweis later turns back into a pointer.
    g.AktNachweis = NW_NachweisIndex(regel->Nachweis);
    g.Regel = regel->Regel;
    g.Grenzzustand = regel->Grenzzustand;
    g.Kombination = regel->Kombination;
    g.OhneImperfektionen = regel->OhneImperfektionen;
    g.MehrereImperfektionen = regel->MehrereImperfektionen;
    g.ImperfektionVorzeichen = regel->ImperfektionVorzeichen;
    g.LeitendUnguenstig = regel->LeitendUnguenstig;
    g.Hauptkombinationen = regel->Hauptkombinationen;
}

// Puts the rule's factors into the generator's working tables: computed afresh for a standard
// rule, copied by number for definition 2.
void Apply_Generierungsvorschrift(NW_LKGENERIERUNG* regel) {
    if (!regel) return;
    LkGenerierung& g = Get_LkGenerierung();
    g.Definition = regel->Definition;
    // The rule has one field for two meanings: with definition 2 Situation holds the basis,
    // otherwise the situation. Speichere_Faktortabelle packs it the same way.
    if (g.Definition == 2) {
        g.Basis = regel->Situation;
        g.Situation = 0;
    } else {
        g.Situation = regel->Situation;
        g.Basis = 1;
    }
    // A stored situation 1 or 2 falls back to 0 when the generator's matching flag, Sonderlast or
    // Erdbeben, is not set. This must happen before the standard factors are computed, because
    // they depend on the situation.
    if ((g.Situation == 1 && !g.Sonderlast) || (g.Situation == 2 && !g.Erdbeben)) g.Situation = 0;
    if (g.Definition != 2) {
        Setze_Standardfaktoren();
        return;
    }
    // Matches rows by number, and the first match wins. The working table decides which rows
    // exist: those without a stored counterpart stay at zero, and stored rows without a working
    // row are dropped. The working rows must therefore already be in place with their numbers.
    auto uebernehmen = [](std::vector<LkGenFaktorzeile>& arbeit, const std::vector<Faktorzeile>& tabelle) {
        for (LkGenFaktorzeile& z : arbeit) {
            Leeren(z);
            for (const Faktorzeile& t : tabelle) {
                if (t.Nummer == z.Nummer) {
                    z.Wirkt = t.Wirkt;
                    for (int k = 0; k < 4; ++k) z.F[k] = t.F[k];
                    break;
                }
            }
        }
    };
    uebernehmen(g.Lastfalltabelle, regel->Lastfalltabelle);
    uebernehmen(g.Einwirkungstabelle, regel->Einwirkungstabelle);
    uebernehmen(g.Imperfektionstabelle, regel->Imperfektionstabelle);
}

// Fills the three working tables in dependent order: action rows from the computed standard
// factors, load-case rows copied from their action, imperfection rows with fixed values. The
// selection flags of the actions are borrowed for the computation and put back afterwards.
void Setze_Standardfaktoren() {
    LkGenerierung& g = Get_LkGenerierung();
    NW_Laststruktur& nw = NW_Listen();
    NW_NACHWEIS* n = AktuellerNachweis();
    const NACHWEISTYP* t = n ? n->Typ : nullptr;
    // Under rule 3 the check type's factor scales both gamma values but not the psi values. With a
    // factor of 0.9, a gamma of 1.5 becomes 1.35.
    const double massstab = (g.Regel == 3 && t) ? t->Faktor : 1.0;
    const int typId = t ? t->Id : 0;
    const bool ohneSonder = typId == 71 || typId == 72 || typId == 81 || typId == 82 || typId == 124;
    g.Einwirkungstabelle.resize(nw.Einwirkungen.size());
    std::vector<int> merk(nw.Einwirkungen.size());
    for (std::size_t i = 0; i < nw.Einwirkungen.size(); ++i) {
        NW_EINWIRKUNG& e = nw.Einwirkungen[i];
        // The user's selection is saved here because the flag is overwritten for the computation.
        // Type 99 takes part only in situation 1 and type 100 only in situation 2, neither for the
        // five check types listed above; types over 100 are left out.
        merk[i] = e.Ausgewaehlt;
        int wirkt = 1;
        if (e.Art == 99)
            wirkt = g.Situation == 1 && !ohneSonder;
        else if (e.Art == 100)
            wirkt = g.Situation == 2 && !ohneSonder;
        else if (e.Art > 99)
            wirkt = 0;
        e.Ausgewaehlt = wirkt;
    }
    std::vector<NW_Faktorzeile> zeilen;
    if (n) {
        NW_VerwaltungDerNachweise& v = NW_Verwaltung();
        // The flag is shared state, so its earlier value is restored right after the call.
        const int leise = v.Standardfaktorflag;
        v.Standardfaktorflag = 1;
        // The zero-based choices are passed as bit masks, and the combination additionally as a
        // plain index.
        zeilen = NW_StandardFaktorenLastkollektiv(n, Bitwert(g.Regel), 0, Bitwert(g.Grenzzustand),
                                                  Bitwert(g.Kombination), g.Kombination);
        v.Standardfaktorflag = leise;
    }
    // Counts r over the selected actions only, taking zeilen to hold one row per selected action
    // in list order. With types 1, 99 (deselected) and 4, the type 4 action has r = 1, so
    // zeilen[1] gets 1.5. It has to run before the selection is restored.
    if (g.Regel == 0 && g.Grenzzustand == 0 && g.Situation == 0 && t && t->Rechenmodus == 2) {
        std::size_t r = 0;
        for (const NW_EINWIRKUNG& e : nw.Einwirkungen) {
            if (!e.Ausgewaehlt) continue;
            if (r >= zeilen.size()) break;
            if (e.Art == 4) zeilen[r].GammaSup = 1.5;
            ++r;
        }
    }
    for (std::size_t i = 0; i < nw.Einwirkungen.size(); ++i) {
        NW_EINWIRKUNG& e = nw.Einwirkungen[i];
        // Restores the saved selection. An action without a computed row keeps zero factors and
        // Wirkt 0; without a current check this applies to every action.
        e.Ausgewaehlt = merk[i];
        LkGenFaktorzeile& z = g.Einwirkungstabelle[i];
        z.Nummer = e.Nummer;
        Leeren(z);
        for (const NW_Faktorzeile& r : zeilen) {
            if (r.Nummer == e.Nummer) {
                z.Wirkt = 1;
                z.F[0] = r.PsiDom;
                z.F[1] = r.PsiSub;
                z.F[2] = r.GammaSup * massstab;
                z.F[3] = r.GammaInf * massstab;
                break;
            }
        }
    }
    g.Lastfalltabelle.resize(nw.Lastfaelle.size());
    for (std::size_t i = 0; i < nw.Lastfaelle.size(); ++i) {
        LkGenFaktorzeile& z = g.Lastfalltabelle[i];
        z.Nummer = nw.Lastfaelle[i].Nummer;
        Leeren(z);
        // A load case inherits the finished row of its action, scaling included, so the action
        // table must be complete by now. A load case without an action in the list stays at zero.
        const int e = IndexIn(nw.Einwirkungen, static_cast<const NW_EINWIRKUNG*>(nw.Lastfaelle[i].Einwirkung));
        if (e >= 0) {
            const LkGenFaktorzeile& q = g.Einwirkungstabelle[static_cast<std::size_t>(e)];
            z.Wirkt = q.Wirkt;
            for (int k = 0; k < 4; ++k) z.F[k] = q.F[k];
        }
    }
    g.Basis = 1;
    g.Imperfektionstabelle.resize(nw.Imperfektionen.size());
    for (std::size_t i = 0; i < nw.Imperfektionen.size(); ++i) {
        LkGenFaktorzeile& z = g.Imperfektionstabelle[i];
        z.Nummer = nw.Imperfektionen[i].Nummer;
        z.Wirkt = 1;
        for (double& f : z.F) f = 1.0;
    }
}

// Counterpart of Apply_Generierungsvorschrift. For a standard rule just the definition and
// situation are kept and the tables stay empty, so its factors follow later changes to the load
// cases and actions.
void Speichere_Faktortabelle(NW_LKGENERIERUNG* regel) {
    if (!regel) return;
    const LkGenerierung& g = Get_LkGenerierung();
    regel->Lastfalltabelle.clear();
    regel->Einwirkungstabelle.clear();
    regel->Imperfektionstabelle.clear();
    regel->Definition = g.Definition;
    if (g.Definition != 2) {
        regel->Situation = g.Situation;
        return;
    }
    regel->Situation = g.Basis;
    auto kopieren = [](const std::vector<LkGenFaktorzeile>& arbeit, std::vector<Faktorzeile>* ziel) {
        for (const LkGenFaktorzeile& z : arbeit) {
            Faktorzeile f;
            f.Nummer = z.Nummer;
            f.Wirkt = z.Wirkt;
            for (int k = 0; k < 4; ++k) f.F[k] = z.F[k];
            ziel->push_back(f);
        }
    };
    kopieren(g.Lastfalltabelle, &regel->Lastfalltabelle);
    kopieren(g.Einwirkungstabelle, &regel->Einwirkungstabelle);
    kopieren(g.Imperfektionstabelle, &regel->Imperfektionstabelle);
}

// Writes the generator's state into a rule, creating one when regel is null. An existing rule
// keeps its number and name while its lines and factor tables are rebuilt. Returns null if no new
// rule could be obtained.
NW_LKGENERIERUNG* Create_Generierungsvorschrift(NW_NACHWEIS* n, NW_LKGENERIERUNG* regel) {
    const LkGenerierung& g = Get_LkGenerierung();
    const NW_Laststruktur& nw = NW_Listen();
    const bool neu = regel == nullptr;
    if (neu) {
        regel = NW_NeueLkGenerierungsvorschrift(n);
        if (!regel) return nullptr;
        regel->Nummer = NW_MaxLkGenNummer(n) + 1;
        char name[40];
        std::snprintf(name, sizeof name, "Generierungsvorschrift %d", regel->Nummer);
        regel->Name = name;
        // Brings the name to a fixed 30 characters: "Generierungsvorschrift 4" has 24 and gets six
        // trailing blanks.
        regel->Name.resize(30, ' ');
    }
    regel->Zeilen.clear();
    // A negative count marks a result above the maximum: 1200 with a maximum of 1000 is stored as
    // -1200, so readers must take the sign into account.
    regel->AnzahlLastkollektive = g.Ergebnis > g.Maximum ? -g.Ergebnis : g.Ergebnis;
    regel->Regel = g.Regel;
    regel->Grenzzustand = g.Grenzzustand;
    regel->Kombination = g.Kombination;
    regel->OhneImperfektionen = g.OhneImperfektionen;
    regel->MehrereImperfektionen = g.MehrereImperfektionen;
    regel->ImperfektionVorzeichen = g.ImperfektionVorzeichen;
    regel->LeitendUnguenstig = g.LeitendUnguenstig;
    regel->Hauptkombinationen = g.Hauptkombinationen;
    if (n) regel->Nachweis = n;
    // Searches the group lists for an entry and returns its group as 1 to 9, or 0 if it is in
    // none. This is the numbering Load_Generierungsvorschrift expects.
    auto gruppierung = [&g](int art, int index) {
        for (int k = 0; k < 9; ++k) {
            for (const LkGenEintrag& e : g.Gruppierungslisten[k]) {
                if (e.Art == art && e.Index == index) return k + 1;
            }
        }
        return 0;
    };
    for (const NW_EINWIRKUNG& e : nw.Einwirkungen) regel->Zeilen.push_back({1, e.Nummer, e.Ausgewaehlt, 0});
    for (std::size_t i = 0; i < nw.Lastfaelle.size(); ++i) {
        // Load cases beyond the end of the mode list get mode 3, which Fensterindex sends to
        // window 2.
        const int modus = i < g.LfModus.size() ? g.LfModus[i] : 3;
        regel->Zeilen.push_back({2, nw.Lastfaelle[i].Nummer, modus, gruppierung(2, static_cast<int>(i))});
    }
    for (std::size_t i = 0; i < nw.Imperfektionen.size(); ++i) {
        const int modus = i < g.ImpModus.size() ? g.ImpModus[i] : 3;
        regel->Zeilen.push_back({3, nw.Imperfektionen[i].Nummer, modus, gruppierung(3, static_cast<int>(i))});
    }
    Speichere_Faktortabelle(regel);
    if (neu && n) ++n->AnzahlLkGenerierungen;
    return regel;
}

// Builds a rule from the check type's defaults instead of the generator's current choices. The
// check is dereferenced here, so n must not be null once a rule has been obtained.
NW_LKGENERIERUNG* Create_Standardgenerierungsvorschrift(NW_NACHWEIS* n) {
    NW_LKGENERIERUNG* regel = NW_NeueLkGenerierungsvorschrift(n);
    if (!regel) return nullptr;
    const LkGenerierung& g = Get_LkGenerierung();
    const NW_Laststruktur& nw = NW_Listen();
    regel->Nummer = 1;
    regel->Name = "Standardgenerierungsvorschrift";
    regel->AnzahlLastkollektive = 0;
    const NACHWEISTYP* t = n->Typ;
    // Defaults outside the expected bit values give the first entry.
    regel->Regel = t ? IndexVonBit(t->StandardRegel, 4) : 0;
    regel->Grenzzustand = t ? IndexVonBit(t->StandardNachweisart, 2) : 0;
    // For the first rule and first limit state the combination comes from the settings, where
    // GammaWahl counts from 1: 2 gives index 1, and 0 is held at 0.
    if (regel->Regel == 0 && regel->Grenzzustand == 0) {
        regel->Kombination = std::max(0, NW_Einstellungen().GammaWahl - 1);
    } else {
        regel->Kombination = t ? IndexVonBit(t->StandardKombination, 3) : 0;
    }
    regel->OhneImperfektionen = g.Vorgaben[0];
    regel->MehrereImperfektionen = g.Vorgaben[1];
    regel->ImperfektionVorzeichen = g.Vorgaben[2];
    regel->LeitendUnguenstig = g.Vorgaben[3];
    regel->Hauptkombinationen = g.Vorgaben[4];
    for (const NW_EINWIRKUNG& e : nw.Einwirkungen) regel->Zeilen.push_back({1, e.Nummer, e.Ausgewaehlt, 0});
    // Load cases and imperfections start ungrouped with mode 3, while the actions above keep their
    // current selection.
    for (const NW_LASTFALL& l : nw.Lastfaelle) regel->Zeilen.push_back({2, l.Nummer, 3, 0});
    for (const NW_IMPERFEKTION& i : nw.Imperfektionen) regel->Zeilen.push_back({3, i.Nummer, 3, 0});
    // Definition 1 needs no stored factor rows, as Apply_Generierungsvorschrift computes them when
    // the rule is used.
    regel->Definition = 1;
    regel->Situation = 0;
    return regel;
}
