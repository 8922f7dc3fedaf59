// One-way shear of the intermediate regions cut out of a critical perimeter, designed as a
// one-metre plate strip.
#include "durchst/durchstzwb.h"

#include <algorithm>
#include <cmath>

#include <numbers>
#include "base/einheiten.h"
#include "base/ingo.h"
#include "concrete/schubbem.h"
#include "concrete/schubmat.h"
#include "dialog/imsg.h"
#include "nad/inorm.h"
#include "platform/modulereset.h"

namespace {

// Sizes the shear strip for one slot at a time and keeps the outcome in a single shared state,
// created on first use. A design builds a cross-section in centimetres, takes or searches a strut
// angle, runs the shear design once or twice and writes the converted results into the slot. Slots
// keep their values until the next design or a clearing call.
DurchstZwbZustand& zustand() {
    static DurchstZwbZustand z;
    return z;
}

}  // namespace

DurchstZwbZustand& DurchstZwb() { return zustand(); }

// Also reopens the angle notes and drops the design flag, whereas InitZwischenbereiche clears the
// slots alone.
void DurchstZwbZuruecksetzen() { zustand() = DurchstZwbZustand{}; }

void InitZwischenbereiche() {
    for (DQM_ZWISCHENBEREICH& s : zustand().Slot) s = DQM_ZWISCHENBEREICH{};
}

int QuerkraftZwischenbereich(int slot, const DQM* p, const DQM_OPTION* o, double vEdQ, double sigmacd, double as) {
    // A slot outside 0 to 5 returns the same 0 as a finished design and leaves the state
    // untouched.
    if (slot < 0 || slot >= DQM_ZWB_SLOTS) return 0;
    DurchstZwbZustand& z = zustand();
    DQM_ZWISCHENBEREICH& S = z.Slot[slot];
    S.benutzt = 1;
    const NormAusgabeSchalter ausgabe(Durchstanz().Ausgabe2008 ? 0 : 1);

    SCHUBBEMESSUNG sb;
    InitSCHUBBEMESSUNG(&sb);
    StahlBeton set;
    Make_StahlBeton_Struct(&set, 1, 1);
    IntMaterialStahlBeton(1, p->Betonklasse, p->Stahlklasse, &p->BetonAlt, &p->StahlAlt, &p->Beton, &p->Stahl,
                          p->gamma_c, p->gamma_s, p->Situation, &set);

    const double h = p->h, dm = p->dm;
    const double cnomCm = inCm(h - dm) - 0.5;
    sb.Querschnitt = 0;
    sb.b = 100.0;
    sb.h = inCm(h);
    sb.A = 100.0 * sb.h;
    sb.I = 100.0 * sb.h * sb.h * sb.h / 12.0;
    sb.zs = 0.5 * sb.h;
    sb.d = inCm(dm);
    sb.ao = sb.au = inCm(h - dm);
    sb.cvl = cnomCm;
    sb.N = sigmacd * h;  // kN per metre of strip
    sb.V = vEdQ;
    sb.Asl = inCm2(as);
    sb.Material = &set;
    sb.Bauteil = 1;

    const double fck = p->Beton.fck;
    const double eta1 = Eta1Leichtbeton(p->Beton.Dichte > 0.0 ? p->Beton.Dichte : 2200.0);
    const double fcd = p->Beton.alpha * fck / p->gamma_c;
    const double cnom = h - dm - 0.005;
    const double zz = std::min(0.9 * dm, dm - 2.0 * cnom);
    int theta = 0;
    if (!o->ZwbWinkelAuto) {
        theta = static_cast<int>(std::lround(o->ZwbTheta));
    } else {
        // Takes the first whole degree whose strut capacity exceeds the load. With zz = 0.16 m,
        // eta1 = 1 and fcd = 17000 kN/m² the capacity is 306 sin(2t): 143.7 at 14 degrees and
        // 153.0 at 15, so 150 kN/m gives 15. If no angle up to 45 suffices, theta stays 0.
        for (int t = 1; t <= 45; ++t) {
            const double r = t * std::numbers::pi / 180.0;
            if (0.3 * zz * 0.75 * eta1 * fcd / (1.0 / std::tan(r) + std::tan(r)) > vEdQ) {
                theta = t;
                break;
            }
        }
    }
    sb.Winkel = theta;

    S.kQ = o->kQ;
    S.vEdQ = vEdQ;
    S.cnom = cnom;
    S.dm = dm;
    S.rhoL = dm > 0.0 ? as / dm : 0.0;
    S.eta1 = eta1;
    S.sigmacd = sigmacd;

    const int st = SchubBemQuerschnitt(1, &sb);
    // The second pass works on the same sb, so the values copied below are then its results.
    if (o->ZwbWiederholung && sb.asw[0] > 0.0 && !(st & SCHUB_FEHLER)) {
        sb.Variante = 1;
        SchubBemQuerschnitt(1, &sb);
    }
    S.vRdct = sb.tau0[0];
    S.theta = sb.theta;
    S.z = inM(sb.z);
    S.vRdmax = sb.Grenze;
    // tau[0] enters as a percentage of dm: 0.2 with dm = 0.25 m gives 0.0005 m²/m.
    S.asErf = sb.tau[0] / 100.0 * dm;
    S.dAs = S.asErf - as;
    S.aswErf = inM2(sb.asw[0]);

    if (z.HinweiseOffen && !o->ZwbWinkelAuto) {
        const double diff = RundeDezimal(S.theta - theta, 1);
        if (diff < 0.0)
            MsgHinweisM(0, "%s",
                        "Gewählter Druckstrebenneigungswinkel zu groß, wird vom Programm auf Höchstwert gesetzt");
        else if (diff > 0.0)
            MsgHinweisM(0, "%s",
                        "Gewählter Druckstrebenneigungswinkel zu klein, wird vom Programm auf Mindestwert gesetzt");
    }
    // Cleared even when no note was issued, so later designs stay silent until the flag is set
    // again.
    z.HinweiseOffen = 0;
    z.BemessungErfolgt = 1;
    Free_StahlBeton_Struct(&set);
    return 0;
}

TALP_MODULE_RESET(Durchst, "durchst/durchstzwb", DurchstZwbZuruecksetzen)
