#include "brovextr/nwdialog.h"

#include "brovextr/nwbaum.h"
#include "brovextr/nwrecord.h"
#include "brovextr/nwseiten.h"
#include "platform/brovwin.h"

namespace {

bool frage(const char* text) {
    Init_Message();
    Fill_Message(text);
    return Answer_is_Yes() != 0;
}

// Empty tree, the change, the tree built again and redrawn: the common frame of every change.
template <typename Aenderung>
void mitNeuemBaum(Aenderung aenderung) {
    const int puffer = pxBuff(-1);
    NW_LeereNachweisbaum(0);
    aenderung();
    NW_BaueNachweisbaum(0);
    redrawTreeView(NW_Nachweisbaum());
    pxBuff(puffer);
}

// The node of a check's list that takes the place of a deleted one: its successor, else its
// predecessor.
template <typename T>
T* nachfolger(T* x) {
    return x->next ? x->next : x->prev;
}

// Deletes a child node of a check; afterwards the successor (or predecessor) of the same kind
// is shown, else the check, else the start page.
template <typename T, typename Seite, typename Free>
void loescheKind(T* x, Seite seite, Free freigeben) {
    NW_NACHWEIS* n = x->Nachweis;
    T* danach = nachfolger(x);
    mitNeuemBaum([&] { freigeben(x); });
    if (danach && danach->Baumelement) {
        NW_ZeigeBaumelement(danach->Baumelement);
    } else if (danach) {
        seite(danach);
    } else if (n && n->Baumelement) {
        NW_ZeigeBaumelement(n->Baumelement);
    } else {
        NW_Startseite();
    }
}

}  // namespace

void NW_Loeschen() {
    NW_EditorAktuell& ed = NW_Editor();
    if (ed.Loeschsperre) return;
    if (NW_NACHWEIS* n = ed.Nachweis) {
        if (!frage("aktuellen Nachweis löschen?")) return;
        NW_VerlasseSeiteNachweis();
        NW_NACHWEIS* danach = nachfolger(n);
        mitNeuemBaum([&] { NW_FreeNachweis(n); });
        if (danach && danach->Baumelement)
            NW_ZeigeBaumelement(danach->Baumelement);
        else if (danach)
            NW_SeiteNachweis(danach);
        else
            NW_Startseite();
        return;
    }
    if (NW_EXTREMIERUNG* e = ed.Extremierung) {
        if (!frage("aktuelle Extremalbildungsvorschrift löschen?")) return;
        NW_VerlasseSeiteExtremierung();
        loescheKind(e, NW_SeiteExtremierung, NW_FreeExtremierung);
        return;
    }
    if (NW_LASTKOLLEKTIV* k = ed.Lastkollektiv) {
        if (!frage("aktuelles Lastkollektiv löschen?")) return;
        NW_VerlasseSeiteLastkollektiv();
        loescheKind(k, NW_SeiteLastkollektiv, NW_FreeLastkollektiv);
        return;
    }
    if (NW_LKGENERIERUNG* g = ed.LkGenerierung) {
        if (!frage("aktuelle Lastkollektiv-Generierungsvorschrift löschen?")) return;
        NW_VerlasseSeiteLkGenerierung();
        loescheKind(g, NW_SeiteLkGenerierungsvorschrift, NW_FreeLkGenerierungsvorschrift);
    }
}
