#include "brovextr/nwseiten.h"

#include "brovextr/nwrecord.h"
#include "platform/modulereset.h"

namespace {

struct Seiten {
    NW_Seite seite = NW_Seite::Keine;
    NW_Seitenwerte werte;
    int fensterflags = 0;
};

Seiten& S() {
    static Seiten s;
    return s;
}

void resetSeiten() { S() = Seiten{}; }

// The node of the page becomes current; its number is remembered, the other kinds are forgotten;
// deleting is locked when the window's flags forbid it for this kind (flag bit b is 1 << b).
void zeige(NW_Seite seite, int nummer, int sperrbit) {
    NW_EditorAktuell& ed = NW_Editor();
    ed.MerkNachweis = seite == NW_Seite::Nachweis ? nummer : -1;
    ed.MerkExtremierung = seite == NW_Seite::Extremierung ? nummer : -1;
    ed.MerkLastkollektiv = seite == NW_Seite::Lastkollektiv ? nummer : -1;
    ed.MerkLkGenerierung = seite == NW_Seite::LkGenerierung ? nummer : -1;
    ed.Loeschsperre = (S().fensterflags >> sperrbit) & 1;
    S().seite = seite;
}

void verlasseAndere(NW_Seite bleibt) {
    if (bleibt != NW_Seite::Nachweis) NW_VerlasseSeiteNachweis();
    if (bleibt != NW_Seite::Extremierung) NW_VerlasseSeiteExtremierung();
    if (bleibt != NW_Seite::Lastkollektiv) NW_VerlasseSeiteLastkollektiv();
    if (bleibt != NW_Seite::LkGenerierung) NW_VerlasseSeiteLkGenerierung();
}

}  // namespace

TALP_MODULE_RESET(Checks, "brovextr/nwseiten", resetSeiten)

NW_Seitenwerte& NW_Werte() { return S().werte; }

void NW_SeiteNachweis(NW_NACHWEIS* n) {
    if (!n) return;
    verlasseAndere(NW_Seite::Nachweis);
    NW_Werte().NachweisNummer = n->Nummer;
    NW_Werte().NachweisName = n->Name;
    NW_Werte().Aktiviert = n->Flags & 1;
    NW_Editor().Nachweis = n;
    zeige(NW_Seite::Nachweis, n->Nummer, 1);
}

void NW_SeiteExtremierung(NW_EXTREMIERUNG* e) {
    if (!e) return;
    verlasseAndere(NW_Seite::Extremierung);
    NW_Werte().ExtremierungNummer = e->Nummer;
    NW_Werte().ExtremierungName = e->Name;
    NW_Werte().ExtremierungModus = e->Modus;
    NW_Werte().Extremierungstabelle = e->Zeilen;
    NW_Editor().Extremierung = e;
    zeige(NW_Seite::Extremierung, e->Nummer, 2);
}

void NW_SeiteLastkollektiv(NW_LASTKOLLEKTIV* k) {
    if (!k) return;
    verlasseAndere(NW_Seite::Lastkollektiv);
    NW_Werte().LkNummer = k->Nummer;
    NW_Werte().LkName = k->Name;
    NW_Werte().Lastkollektivtabelle = k->Zeilen;
    NW_Editor().Lastkollektiv = k;
    zeige(NW_Seite::Lastkollektiv, k->Nummer, 3);
}

void NW_SeiteLkGenerierungsvorschrift(NW_LKGENERIERUNG* g) {
    if (!g) return;
    verlasseAndere(NW_Seite::LkGenerierung);
    NW_Werte().LkGenNummer = g->Nummer;
    NW_Werte().LkGenName = g->Name;
    NW_Editor().LkGenerierung = g;
    zeige(NW_Seite::LkGenerierung, g->Nummer, 11);
}

void NW_Startseite() {
    verlasseAndere(NW_Seite::Start);
    NW_EditorAktuell& ed = NW_Editor();
    ed.MerkNachweis = ed.MerkExtremierung = ed.MerkLastkollektiv = -1;
    ed.Loeschsperre = 1;
    S().seite = NW_Seite::Start;
}

void NW_VerlasseSeiteNachweis() {
    if (!NW_Editor().Nachweis) return;
    NW_Editor().Nachweis = nullptr;
    if (S().seite == NW_Seite::Nachweis) S().seite = NW_Seite::Keine;
}

void NW_VerlasseSeiteExtremierung() {
    if (!NW_Editor().Extremierung) return;
    NW_Editor().Extremierung = nullptr;
    if (S().seite == NW_Seite::Extremierung) S().seite = NW_Seite::Keine;
}

void NW_VerlasseSeiteLastkollektiv() {
    if (!NW_Editor().Lastkollektiv) return;
    NW_Editor().Lastkollektiv = nullptr;
    if (S().seite == NW_Seite::Lastkollektiv) S().seite = NW_Seite::Keine;
}

void NW_VerlasseSeiteLkGenerierung() {
    if (!NW_Editor().LkGenerierung) return;
    NW_Editor().LkGenerierung = nullptr;
    if (S().seite == NW_Seite::LkGenerierung) S().seite = NW_Seite::Keine;
}

void NW_LkTabellenModus(int modus) {
    if (!NW_Editor().Lastkollektiv || modus < 0 || modus > 3) return;
    NW_Werte().LkTabellenModus = modus;
}

NW_Seite NW_AktuelleSeite() { return S().seite; }

void NW_SetzeFensterflags(int flags) { S().fensterflags = flags; }
int NW_Fensterflags() { return S().fensterflags; }
