// Hands the check manager's Eurocode tables to the national-annex transfer and renews the standard
// factors after it.
#include "nachweisverw/nwnadlf.h"

#include "nachweisverw/nwbeiwrt.h"
#include "nachweisverw/nwrechen.h"
#include "nachweisverw/nwrecord.h"
#include "nad/inadnw.h"

namespace {
// Collects the Eurocode factor tables and the snow setting in one target structure, registers it
// with the national-annex transfer and starts the transfer, with a callback that renews the
// standard factors.
void Danach() { NW_StandardFaktorenAktualisieren(); }
}  // namespace

void NW_UebernimmNADLastfaktoren() {
    NW_Faktortabellen& t = NW_Beiwerte();
    NAD_Lastfaktorziel z;
    z.GammaSupNorm = t.Eurocode_gamma_sup1_norm;
    z.GammaInfNorm = t.Eurocode_gamma_inf1_norm;
    z.GammaSupSpec = t.Eurocode_gamma_sup1_spec;
    z.GammaInfSpec = t.Eurocode_gamma_inf1_spec;
    z.GammaSupErdb = t.Eurocode_gamma_sup1_erdb;
    z.GammaInfErdb = t.Eurocode_gamma_inf1_erdb;
    z.GammaSupGebr = t.Eurocode_gamma_sup1_gebr;
    z.GammaInfGebr = t.Eurocode_gamma_inf1_gebr;
    z.Psi0 = t.Eurocode_psi_0;
    z.Psi1 = t.Eurocode_psi_1;
    z.Psi2 = t.Eurocode_psi_2;
    z.Snow = &NW_Einstellungen().Snow;
    z.Danach = Danach;
    // The target must be registered before the transfer runs, as the transfer call itself takes no
    // argument and could not learn where to write.
    Set_NAD_Lastfaktorziel(&z);
    Uebernimm_NAD_Lastfaktoren();
}
