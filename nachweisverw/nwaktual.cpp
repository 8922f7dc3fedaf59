// Takes the values of the check editor's pages into its records: rule and collective tables, modes,
// numbers and names, the duplicate of a collective, and the rebuilt tree.
#include "nachweisverw/nwaktual.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "lastmodell/lastio.h"
#include "nachweisverw/nwbaum.h"
#include "nachweisverw/nwfaktab.h"
#include "nachweisverw/nwseiten.h"
#include "platform/brovwin.h"

namespace {

// Empty tree, the change, the tree built again, redrawn and the node's item shown; the screen is
// buffered meanwhile.
template <typename Aenderung, typename Knoten>
void mitNeuemBaum(Aenderung aenderung, Knoten* knoten) {
    // The value returned here goes back to pxBuff at the end, which restores the buffering found
    // on entry.
    const int puffer = pxBuff(-1);
    // The tree is emptied before the records change, so no item stands for a record while it is
    // renamed, renumbered or moved.
    NW_LeereNachweisbaum(0);
    aenderung();
    NW_BaueNachweisbaum(0);
    redrawTreeView(NW_Nachweisbaum());
    // Baumelement is read only after the rebuild, so it is the new item. A record created inside
    // the change cannot be passed as knoten, because the pointer is taken before the change runs.
    if (knoten && knoten->Baumelement)
        showTreeViewElement(NW_Nachweisbaum(), static_cast<TREEVIEW_ELEMENT*>(knoten->Baumelement), 1);
    pxBuff(puffer);
}

}  // namespace

void NW_UebernimmExtremierungstabelle() {
    NW_EXTREMIERUNG* e = NW_Editor().Extremierung;
    if (!e) return;
    // The tables have to be read first, since the rows copied next come from NW_Werte().
    NW_LiesSeitentabellen();
    e->Zeilen = NW_Werte().Extremierungstabelle;
}

// Keeps Faktor = Psi * Gamma by computing one value from the other two: mode 1 the factor, mode 2
// Psi, mode 3 Gamma. Psi 0.7 and Gamma 1.5 give 1.05 in mode 1; 1.05 and Gamma 1.5 give Psi 0.7 in
// mode 2. Other modes leave the three values alone but still set Wert2.
void NW_LkTabelleVervollstaendigen(int modus, std::vector<NW_LkZeile>* zeilen) {
    if (!zeilen) return;
    for (NW_LkZeile& z : *zeilen) {
        z.Wert2 = 1;
        switch (modus) {
        case 1:
            z.Faktor = z.Psi * z.Gamma;
            break;
        case 2:
            // A zero divisor is replaced in the row itself, so the product still holds: Gamma 0
            // with factor 1.5 becomes Gamma 1 and Psi 1.5.
            if (z.Gamma == 0.0) z.Gamma = 1.0;
            z.Psi = z.Faktor / z.Gamma;
            break;
        case 3:
            if (z.Psi == 0.0) z.Psi = 1.0;
            z.Gamma = z.Faktor / z.Psi;
            break;
        default:
            break;
        }
    }
}

void NW_UebernimmLastkollektivtabelle() {
    NW_LASTKOLLEKTIV* k = NW_Editor().Lastkollektiv;
    if (!k) return;
    NW_LiesSeitentabellen();
    NW_Seitenwerte& w = NW_Werte();
    std::vector<NW_LkZeile> zeilen = w.Lastkollektivtabelle;
    NW_LkTabelleVervollstaendigen(w.LkTabellenModus, &zeilen);
    // The record gets its copy before the move below takes the rows out of the local vector.
    k->Zeilen = zeilen;
    w.Lastkollektivtabelle = std::move(zeilen);  // the table shows the completed rows again
    // Filling the columns anew leaves the rows the table shows where they were: its scroll
    // position needs no saving before and restoring after.
    NW_FuelleLastkollektivtabelle();
}

void NW_ExtremierungModus(int modus) {
    NW_EXTREMIERUNG* e = NW_Editor().Extremierung;
    // Choosing the mode already set ends here, so the question about the table is not asked again.
    if (!e || e->Modus == modus) return;
    e->Modus = modus;
    if (modus == 1) {
        int regel = 0, basis = 0, art = 0, kombination = 0;
        std::vector<NW_Faktorzeile> standard =
            NW_StandardFaktorenExtremierung(e->Nachweis, &regel, &basis, &art, &kombination);
        // A result other than 0 means the rows differ from the standard ones, and only then is the
        // user asked, because a yes discards the rows.
        if (NW_FaktortabellenVergleich(standard.data(), static_cast<int>(standard.size()), e->Zeilen.data(),
                                       static_cast<int>(e->Zeilen.size())) != 0) {
            Init_Message();
            Fill_Message("Soll der Tabelleninhalt auf");
            Fill_Message("\"Standard\"");
            Fill_Message("zurückgesetzt werden?");
            if (!Answer_is_Yes()) {
                // The mode was already set to 1 above, so a no has to put both the record and the
                // page value on 2 to keep them in step.
                e->Modus = 2;
                NW_Werte().ExtremierungModus = 2;
            } else {
                // The rows change together with the settings they belong to, and each setting and
                // its second field get the same value.
                e->Zeilen = std::move(standard);
                e->Regel = e->Regel2 = regel;
                e->Basis = e->Basis2 = basis;
                e->Art = e->Art2 = art;
                e->Kombination = e->Kombination2 = kombination;
                e->GammaWahl = e->GammaWahl2 = 0;
            }
        }
    }
    NW_SeiteExtremierung(e);
}

void NW_NummerGeaendert() {
    NW_NACHWEIS* n = NW_Editor().Nachweis;
    if (!n) return;
    NW_Seitenwerte& w = NW_Werte();
    // An entry below 1 becomes 1 and then passes the same tests as a typed 1, so it is still
    // refused when another check has that number.
    if (w.NachweisNummer < 1.0) {
        w.NachweisNummer = 1.0;
        if (const int feld = NW_SeitenKontrolle(13)) Change_Activity_PS(feld, 1);  // shows the 1
    }
    // This test has to come before the cast below: converting a double outside the range of int is
    // undefined.
    if (!NW_NummerPasst(w.NachweisNummer)) {
        w.NachweisNummer = n->Nummer;
        if (const int feld = NW_SeitenKontrolle(13)) Change_Activity_PS(feld, 1);  // shows the old number
        return;
    }
    const int nummer = static_cast<int>(w.NachweisNummer);
    if (nummer == n->Nummer) return;
    // Checks are found by their number: a number that another check has is refused.
    for (const NW_NACHWEIS* m = NW_Editor().ErsterNachweis; m; m = m->next)
        if (m != n && m->Nummer == nummer) {
            NW_MeldeNummerVergeben("Die Nachweisnummer", nummer);
            w.NachweisNummer = n->Nummer;
            if (const int feld = NW_SeitenKontrolle(13)) Change_Activity_PS(feld, 1);  // shows the old number
            return;
        }
    mitNeuemBaum(
        [&] {
            // Renumbering and sorting both happen while the tree is empty, so the rebuilt tree
            // follows the new order.
            n->Nummer = nummer;
            NW_SortiereNachweise();
        },
        n);
    // The check is remembered by its number, which therefore has to follow the renumbering.
    NW_Editor().MerkNachweis = nummer;
}

void NW_LkNameGeaendert() {
    NW_LASTKOLLEKTIV* k = NW_Editor().Lastkollektiv;
    if (!k || NW_Werte().LkName == k->Name) return;
    std::string name = NW_Werte().LkName;
    Mask_Hochkomma(&name);
    mitNeuemBaum([&] { k->Name = name; }, k);
    // The page takes the masked name too; otherwise the comparison at the top would see a
    // difference on the next call and rebuild the tree for nothing.
    NW_Werte().LkName = name;
}

void NW_LkGenNameGeaendert() {
    NW_LKGENERIERUNG* g = NW_Editor().LkGenerierung;
    if (!g || NW_Werte().LkGenName == g->Name) return;
    // The quotes are masked in a local copy, so the record receives only the finished name.
    std::string name = NW_Werte().LkGenName;
    Mask_Hochkomma(&name);
    mitNeuemBaum([&] { g->Name = name; }, g);
    NW_Werte().LkGenName = name;
}

void NW_LastkollektivDuplizieren() {
    NW_LASTKOLLEKTIV* k = NW_Editor().Lastkollektiv;
    if (!k || !k->Nachweis) return;
    NW_NACHWEIS* n = k->Nachweis;
    // Declared outside the change so that the new collective can be shown after the tree is
    // rebuilt; it stays null when none was created.
    NW_LASTKOLLEKTIV* kopie = nullptr;
    mitNeuemBaum(
        [&] {
            kopie = NW_NeuesLastkollektiv(n);
            if (!kopie) return;
            // The new number follows the highest one, not the count: after 1, 2 and 5 comes 6,
            // which no other collective of the check has.
            int groesste = 0;
            for (NW_LASTKOLLEKTIV* p = n->ErstesLastkollektiv; p; p = p->next) groesste = std::max(groesste, p->Nummer);
            kopie->Nummer = groesste + 1;
            kopie->Name = NW_Aufgefuellt("Lastkollektiv " + std::to_string(kopie->Nummer), 30);
            kopie->Regel = k->Regel, kopie->Regel2 = k->Regel2;
            kopie->EineEinwirkung = k->EineEinwirkung, kopie->EineEinwirkung2 = k->EineEinwirkung2;
            kopie->Art = k->Art, kopie->Art2 = k->Art2;
            kopie->Kombination = k->Kombination, kopie->Kombination2 = k->Kombination2;
            kopie->GammaWahl = k->GammaWahl, kopie->GammaWahl2 = k->GammaWahl2;
            // The vector is copied, so later edits to the rows of one collective leave the other
            // alone.
            kopie->Zeilen = k->Zeilen;
            // The count is kept by hand beside the linked list and has to rise with each
            // collective added.
            ++n->AnzahlLastkollektive;
            // Sorting can change both ends of the list, so the addresses of the first and last
            // pointers are passed.
            NW_SortiereLastkollektive(&n->ErstesLastkollektiv, &n->LetztesLastkollektiv);
        },
        static_cast<NW_LASTKOLLEKTIV*>(nullptr));
    if (kopie) {
        if (kopie->Baumelement)
            showTreeViewElement(NW_Nachweisbaum(), static_cast<TREEVIEW_ELEMENT*>(kopie->Baumelement), 1);
        NW_SeiteLastkollektiv(kopie);
    }
}

// The fraction is dropped before comparing, as the later cast does: 2147483647.9 passes and
// 2147483648 is refused. NaN fails both comparisons and is refused as too large.
bool NW_NummerPasst(double feld) {
    const double t = std::trunc(feld);
    if (t >= static_cast<double>(INT_MIN) && t <= static_cast<double>(INT_MAX)) return true;
    Init_Message();
    Fill_Message("Die eingegebene Nummer");
    Fill_Message(t < 0.0 ? "ist zu klein!" : "ist zu groß!");
    Draw_Message();
    return false;
}

// The caller supplies article and noun, so "Die Nachweisnummer" and 7 give "Die Nachweisnummer 7"
// on the first line. Putting the old number back into the field is left to the caller.
void NW_MeldeNummerVergeben(const char* was, int nummer) {
    const std::string z1 = std::string(was) + " " + std::to_string(nummer);
    Init_Message();
    Fill_Message(z1.c_str());
    Fill_Message("ist bereits vergeben!");
    Draw_Message();
}
