// Timber lookups of an extremisation rule: kmod of its accidental and earthquake actions and psi2 of an
// action.
#include "nachweisverw/nwholz.h"

#include "nachweisverw/nwabfrag.h"
#include "nachweisverw/nwbeiwrt.h"
#include "nachweisverw/nwlisten.h"
#include "nachweisverw/nwrecord.h"
#include "platform/modulereset.h"

namespace {

// Walks a rule's rows in order, resolves each to its action and keeps the kmod of the first action
// of the wanted kind in module state. The finders report only found or not found; the value is
// read afterwards through the two getters. After a failed search these still give the value of an
// earlier rule, so the finder's result tells whether it belongs to the rule just searched. The
// psi2 lookup uses none of this state.
struct Holzwerte {
    double kmodSonderlast = 0.01;
    double kmodErdbeben = 0.01;
};

Holzwerte& H() {
    static Holzwerte h;
    return h;
}

void resetHolz() { H() = Holzwerte{}; }

int kmodDerArt(const NW_EXTREMIERUNG* e, int art, double* wert) {
    if (!e) return 0;
    for (const NW_Faktorzeile& z : e->Zeilen) {
        const NW_EINWIRKUNG* a = NW_EinwirkungDerZeile(e->Basis, z.Nummer);
        if (a && a->Art == art) {
            *wert = NW_Kmod(a->Lastdauerklasse);
            return 1;
        }
    }
    return 0;
}

}  // namespace

TALP_MODULE_RESET(Nachweisverw, "nachweisverw/nwholz", resetHolz)

NW_EINWIRKUNG* NW_EinwirkungDerZeile(int basis, int nummer) {
    // Every basis other than 0 is treated as load cases, whose action is reached through the
    // entry's pointer.
    if (basis == 0) return NW_FindEinwirkung(nummer);
    const NW_LASTFALL* l = NW_FindLastfall(nummer);
    return l ? l->Einwirkung : nullptr;
}

int NW_KmodSonderlast(const NW_EXTREMIERUNG* e) { return kmodDerArt(e, 99, &H().kmodSonderlast); }
int NW_KmodErdbeben(const NW_EXTREMIERUNG* e) { return kmodDerArt(e, 100, &H().kmodErdbeben); }
double NW_KmodSonderlastWert() { return H().kmodSonderlast; }
double NW_KmodErdbebenWert() { return H().kmodErdbeben; }

double NW_Psi2Einwirkung(const NW_EINWIRKUNG* a) {
    if (!a) return 1.0;
    // Kind 4 takes part only from category 8 on: kind 4 with category 3 gives 1.0, with category 9
    // the table value.
    const bool variabel = a->Art == 2 || (a->Art == 4 && a->Kategorie >= 8);
    // Keeps the column index within 0 to 10 before the tables are read.
    if (!variabel || a->Kategorie < 0 || a->Kategorie > 10) return 1.0;
    const NW_Faktortabellen& t = NW_Beiwerte();
    return NW_Einstellungen().Snow ? t.DIN1045_psi_2snow[a->Kategorie] : t.DIN1045_psi_2[a->Kategorie];
}
