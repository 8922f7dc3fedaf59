// The check editor's records for the calculation: collectives and generation rules written for the engine
// and the generated-collective file, option values by button, and the update of the standard factors.
#include "nachweisverw/nwrechen.h"

#include <algorithm>
#include <string>

#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwfaktab.h"
#include "nachweisverw/nwgenops.h"
#include "nachweisverw/nwlisten.h"
#include "nachweisverw/nwobjaus.h"

namespace {

// Names stand between apostrophes in these records: an apostrophe in a name becomes a backquote.
std::string Maskiert(const std::string& name) {
    // Filled up before the replacement, which swaps one character for one and so keeps the length.
    // An apostrophe left in the name would end the quoted field early.
    std::string s = NW_Aufgefuellt(name, 30);
    for (char& c : s)
        if (c == '\'') c = '`';
    return s;
}

// Rows whose number finds no load case, or whose load case has no action, are passed over.
bool HatArt(const NW_LASTKOLLEKTIV* k, int art) {
    if (!k) return false;
    for (const NW_LkZeile& z : k->Zeilen)
        if (const NW_LASTFALL* l = NW_FindLastfall(z.Lastfall); l && l->Einwirkung && l->Einwirkung->Art == art)
            return true;
    return false;
}

// The generator's own test takes precedence if it is installed; otherwise an action of kind 99
// among the rows decides.
bool Sonderlast(const NW_LASTKOLLEKTIV* k) {
    const NW_LkGeneratorOps& o = NW_LkGenerator();
    return o.Has_Lastkollektiv_Sonderlast ? o.Has_Lastkollektiv_Sonderlast(k) != 0 : HatArt(k, 99);
}

// Same choice as in Sonderlast, with kind 100 as the fallback.
bool Erdbebenlast(const NW_LASTKOLLEKTIV* k) {
    const NW_LkGeneratorOps& o = NW_LkGenerator();
    return o.Has_Lastkollektiv_Erdbebenlast ? o.Has_Lastkollektiv_Erdbebenlast(k) != 0 : HatArt(k, 100);
}

// Types 121 and 125 take the longer record of NW_SchreibLkHolz. A missing check or type counts as
// no.
bool Holztyp(const NW_NACHWEIS* n) { return n && n->Typ && (n->Typ->Id == 121 || n->Typ->Id == 125); }

void Zeilen(std::FILE* f, const NW_LASTKOLLEKTIV* k) {
    // A row with load case 5, Psi 1 and Gamma 1.5 is written as "5 1.000000 1.500000 /" after the
    // indent.
    for (const NW_LkZeile& z : k->Zeilen) std::fprintf(f, "        %d %f %f /\n", z.Lastfall, z.Psi, z.Gamma);
}

// True when every hook needed to generate, read and reset is installed.
// Create_Generierungsvorschrift is not among them and has to be tested separately.
bool GeneratorDa() {
    const NW_LkGeneratorOps& o = NW_LkGenerator();
    return o.Load_Generierungsvorschrift && o.Init_LkGenerierung_Listen && o.Apply_Generierungsvorschrift &&
           o.Generiere_Lastkollektive && o.Ergebnisliste && o.Reset_LkGenerierung;
}

}  // namespace

// The two flags add up independently: a collective with both kinds of load gets 256 + 512 = 768.
int NW_LastkollektivFlags(const NW_LASTKOLLEKTIV* k) { return (Sonderlast(k) ? 256 : 0) + (Erdbebenlast(k) ? 512 : 0); }

void NW_SchreibLkHolz(std::FILE* f, const NW_LASTKOLLEKTIV* k, int flags) {
    if (!f || !k) return;
    const NW_EINSTELLUNGEN& s = NW_Einstellungen();
    // The order decides when both kinds occur: the special load wins, and GammaM[2] is used.
    double gammaM = Sonderlast(k) ? s.GammaM[2] : Erdbebenlast(k) ? s.GammaM[1] : s.GammaM[0];
    double kmod = NW_MaxLastfallBeiwert(static_cast<int>(k->Zeilen.size()), k->Zeilen.data());
    // Differs from the ordinary header by the 1 after the name and by the two lines that follow it
    // before the rows.
    std::fprintf(f, "    %d %d %d '%s' 1 /\n", k->Nummer, flags, static_cast<int>(k->Zeilen.size()),
                 Maskiert(k->Name).c_str());
    std::fprintf(f, "    0 2 0 %f %f \n", gammaM, kmod);
    std::fputs(" / #EOF\n", f);
    Zeilen(f, k);
}

// Returns 1 on every path, even if f or k is null and nothing was written, so the result is no
// proof of output.
int NW_SchreibLastkollektiv(std::FILE* f, const NW_NACHWEIS* n, const NW_LASTKOLLEKTIV* k, int flags) {
    if (!f || !k) return 1;
    if (Holztyp(n)) {
        NW_SchreibLkHolz(f, k, flags);
        return 1;
    }
    std::fprintf(f, "    %d %d %d '%s' /\n", k->Nummer, flags, static_cast<int>(k->Zeilen.size()),
                 Maskiert(k->Name).c_str());
    Zeilen(f, k);
    return 1;
}

int NW_SchreibGenerierteLastkollektive(NW_NACHWEIS* n, NW_LKGENERIERUNG* g, std::FILE* f) {
    if (!n || !g || !f || !GeneratorDa()) return 0;
    const NW_LkGeneratorOps& o = NW_LkGenerator();
    // The hooks build on each other: the rule is loaded, the lists are prepared, the rule is
    // applied, and then the collectives are generated. The number in g is read only after that.
    o.Load_Generierungsvorschrift(g);
    o.Init_LkGenerierung_Listen();
    o.Apply_Generierungsvorschrift(g);
    o.Generiere_Lastkollektive();
    if (g->AnzahlLastkollektive <= 0) return 0;
    std::fprintf(f, " %d /\n", g->AnzahlLastkollektive);
    for (const NW_LASTKOLLEKTIV* k = o.Ergebnisliste(); k; k = k->next) {
        int flags = NW_LastkollektivFlags(k);
        if (Holztyp(n))
            NW_SchreibLkHolz(f, k, flags);
        else
            NW_SchreibLastkollektiv(f, n, k, flags);
    }
    // Comes after the loop because the collectives written there belong to the generator's result
    // list.
    o.Reset_LkGenerierung();
    return g->AnzahlLastkollektive;
}

int NW_SchreibLkGenVorschrift(std::FILE* f, NW_NACHWEIS* n, NW_LKGENERIERUNG* g, int flags) {
    if (!f || !g) return 1;
    // Same header shape as a collective; the 0 stands where a collective gives its number of rows.
    std::fprintf(f, "    %d %d %d '%s' /\n", g->Nummer, flags, 0, Maskiert(g->Name).c_str());
    // A rule without collectives still gets its count line, so that the reader keeps its place.
    if (NW_SchreibGenerierteLastkollektive(n, g, f) <= 0) std::fputs(" 0 /\n", f);
    return 1;
}

// Sorts values given in button order into places by button Id. With Ids 3 and 1, both of kind 1,
// the values 7 and 9 give ziel[2] = 7 and ziel[0] = 9, and 2 is returned. The result is the
// highest index filled, so 0 means either the first place or none.
int NW_OptionswerteVerteilen(int typ, const int* werte, int anzahl, int* ziel, int zielanzahl) {
    if (!ziel || zielanzahl <= 0) return 0;
    // Cleared before the further exits, so the caller gets zeros even if the type is unknown.
    for (int i = 0; i < zielanzahl; ++i) ziel[i] = 0;
    if (!werte || !NW_LiesDefinitionen()) return 0;
    const NACHWEISTYP* t = NW_FindNachweistyp(typ);
    if (!t) return 0;
    // The smaller number keeps p inside both the values and the buttons.
    int n = anzahl < t->AnzahlOptionen ? anzahl : t->AnzahlOptionen;
    int letzte = 0;
    for (int j = 1; j <= zielanzahl; ++j)
        for (int p = 0; p < n; ++p) {
            const NW_Optionsknopf& k = t->IndivNachweisPropsButtons[p];
            // The first button with this Id and kind 1 or 2 supplies the value; later ones with
            // the same Id are ignored.
            if (k.Id == j && (k.Art == 1 || k.Art == 2)) {
                ziel[j - 1] = werte[p];
                letzte = j - 1;
                break;
            }
        }
    return letzte;
}

// Reverse of NW_OptionswerteVerteilen: with Ids 3 and 1, the values 9, 0, 7 become 7, 9 in button
// order. Returns the number of button places covered, including those left at 0.
int NW_OptionswerteSammeln(int typ, const int* werte, int anzahl, int* ziel, int zielanzahl) {
    if (!ziel || zielanzahl <= 0) return 0;
    for (int i = 0; i < zielanzahl; ++i) ziel[i] = 0;
    if (!werte || !NW_LiesDefinitionen()) return 0;
    const NACHWEISTYP* t = NW_FindNachweistyp(typ);
    if (!t) return 0;
    // Limited by zielanzahl here, since p now indexes the target.
    int n = zielanzahl < t->AnzahlOptionen ? zielanzahl : t->AnzahlOptionen;
    for (int i = 1; i <= anzahl; ++i)
        for (int p = 0; p < n; ++p) {
            const NW_Optionsknopf& k = t->IndivNachweisPropsButtons[p];
            if (k.Id == i && (k.Art == 1 || k.Art == 2)) {
                ziel[p] = werte[i - 1];
                break;
            }
        }
    return n;
}

int NW_StandardFaktorenAktualisieren() {
    if (NW_AnzahlLastfaelle() == 0 || !NW_Editor().ErsterNachweis) return 0;
    bool geaendert = false;
    const NW_LkGeneratorOps& o = NW_LkGenerator();
    for (NW_NACHWEIS* n = NW_Editor().ErsterNachweis; n; n = n->next) {
        for (NW_EXTREMIERUNG* e = n->ErsteExtremierung; e; e = e->next) {
            // Tables in other modes keep their rows; only mode 1 follows the standard.
            if (e->Modus != 1) continue;
            int regel = e->Regel, basis = 0, art = 0, komb = 0;
            std::vector<NW_Faktorzeile> neu = NW_StandardFaktorenExtremierung(n, &regel, &basis, &art, &komb);
            // Has to stand before the move below, which takes the rows out of neu. Once a
            // difference is known, further comparisons are skipped.
            if (!geaendert && NW_FaktortabellenVergleich(e->Zeilen.data(), static_cast<int>(e->Zeilen.size()),
                                                         neu.data(), static_cast<int>(neu.size())))
                geaendert = true;
            e->Zeilen = std::move(neu);
            // The call receives regel by address, so the value it leaves there is stored, in both
            // fields.
            e->Regel = e->Regel2 = regel;
        }
        if (n->ErsteLkGenerierung && GeneratorDa() && o.Create_Generierungsvorschrift) {
            for (NW_LKGENERIERUNG* g = n->ErsteLkGenerierung; g; g = g->next) {
                o.Load_Generierungsvorschrift(g);
                o.Init_LkGenerierung_Listen();
                o.Apply_Generierungsvorschrift(g);
                o.Generiere_Lastkollektive();
                // Needs the generated state and therefore runs before the reset, which clears the
                // way for the next rule.
                o.Create_Generierungsvorschrift(n, g);
                o.Reset_LkGenerierung();
            }
            // Set without a comparison: one check with generation rules is enough for the result 1
            // when the hooks are there.
            geaendert = true;
        }
        // Selected objects that the object list of their scope's kind no longer holds are dropped.
        // A kind whose list was never set up (nothing here hands objects of that kind to the editor)
        // says nothing about which objects exist: its selection is kept, or every synchronisation
        // would empty the choice read from the input file.
        if (n->Typ) {
            const int bereiche = std::clamp(n->Typ->AnzahlBereiche, 0, NW_MAX_BEREICHE);
            for (int b = 0; b < bereiche; ++b) {
                const int art = n->Typ->Bereiche[b].Objektart;
                if (n->Bereichsmodus[b] == 2 && NW_ObjAuswahlAngelegt(art))
                    n->Bereichsliste[b] = NW_ObjAuswahlBereinigen(n->Bereichsliste[b], art);
            }
        }
    }
    return geaendert ? 1 : 0;
}

int NW_StandardFaktorenPruefen() { return NW_StandardFaktorenAktualisieren(); }

// Both arguments are positions counted from 0, not the Nummer fields: 0 and 1 mean the second rule
// of the first check. A position past the end gives 0 and writes nothing.
int NW_SchreibLkGenerierung(int nachweis, int regel, std::FILE* f) {
    if (nachweis < 0 || regel < 0 || !f) return 0;
    NW_NACHWEIS* n = NW_Editor().ErsterNachweis;
    for (int i = 0; n && i < nachweis; ++i) n = n->next;
    if (!n) return 0;
    NW_LKGENERIERUNG* g = n->ErsteLkGenerierung;
    for (int i = 0; g && i < regel; ++i) g = g->next;
    if (!g) return 0;
    return NW_SchreibGenerierteLastkollektive(n, g, f);
}
