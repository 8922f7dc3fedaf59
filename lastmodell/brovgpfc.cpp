// The parameter record of a check group: its check-group operations and its native text written and read.
#include "lastmodell/brovgpfc.h"

#include <new>

#include "lastmodell/lastio.h"

namespace {
// The table ties a group's record to its four functions. Code 100 and the destroy pointer are also
// the identity that Get_BROV_NACHWEIS_GRUPPE tests before it casts, so a change to either here
// must be made there too.
const NachweisOps kOps{100, BROV_NACHWEIS_GRUPPE_create, BROV_NACHWEIS_GRUPPE_destroy, BROV_NACHWEIS_GRUPPE_lies,
                       BROV_NACHWEIS_GRUPPE_schreib};
}  // namespace

const NachweisOps* Get_BROV_NACHWEIS_GRUPPE_Ops() { return &kOps; }

// Yields null when memory runs out; otherwise the record holds the defaults of its member
// initialisers.
void* BROV_NACHWEIS_GRUPPE_create(void*) { return new (std::nothrow) BROV_NACHWEIS_GRUPPE; }
void BROV_NACHWEIS_GRUPPE_destroy(void* daten, const NachweisOps*) { delete static_cast<BROV_NACHWEIS_GRUPPE*>(daten); }

// Daten is an untyped pointer, so the cast is made only after both the code and the destroy
// function match.
const BROV_NACHWEIS_GRUPPE* Get_BROV_NACHWEIS_GRUPPE(const NachweisGruppe* g) {
    if (!g || !g->Ops || g->Ops->Code != 100 || g->Ops->Destroy != BROV_NACHWEIS_GRUPPE_destroy) return nullptr;
    return static_cast<const BROV_NACHWEIS_GRUPPE*>(g->Daten);
}

// Without data the defaults are written, so a group always gets a complete text. The first failed
// write returns 0 and leaves the part already written in the file.
int BROV_NACHWEIS_GRUPPE_schreib(FILE* f, void* daten, const NachweisOps*) {
    if (!f) return 0;
    BROV_NACHWEIS_GRUPPE standard;
    const BROV_NACHWEIS_GRUPPE& p = daten ? *static_cast<BROV_NACHWEIS_GRUPPE*>(daten) : standard;
    // The 2 is the format version; it tells the reader that the timber and deflection values
    // follow.
    if (std::fprintf(f, " %d\n %d\n", 2, p.Schnee) < 0) return 0;
    // Fatigue stands before earthquake here, unlike in the struct, and the reader uses the same
    // order. The last factor keeps two decimals: 1.234 comes back as 1.23.
    if (std::fprintf(f, " %d %d %.3f %.3f %.3f %.3f %.3f %.3f %.3f %.2f\n", p.Stahl_Regel, p.Staendig_Wahl,
                     p.GammaC_Grund, p.GammaS_Grund, p.GammaC_Aussergewoehnlich, p.GammaS_Aussergewoehnlich,
                     p.GammaC_Ermuedung, p.GammaS_Ermuedung, p.GammaC_Erdbeben, p.GammaS_Erdbeben) < 0)
        return 0;
    if (std::fprintf(f, " %d %d %d %d %.3f %.3f %.3f %.3f", p.Holz_Nutzungsklasse, p.Holz_GammaM_Standard,
                     p.Holz_Kmod_Standard, p.Holz_Schalter4, p.GammaM_Grund, p.GammaM_Erdbeben,
                     p.GammaM_Aussergewoehnlich, p.Kdef) < 0)
        return 0;
    for (double k : p.Kmod)
        if (std::fprintf(f, " %.3f", k) < 0) return 0;
    if (std::fputs("\n", f) == EOF) return 0;
    if (std::fprintf(f, " %d", p.Durchbiegung_Standard) < 0) return 0;
    for (double d : p.Durchbiegung)
        if (std::fprintf(f, " %.3f", d) < 0) return 0;
    return std::fputs("\n", f) == EOF ? 0 : 1;
}

void* BROV_NACHWEIS_GRUPPE_lies(FILE* f, void*) {
    int version = 0;
    if (!lastio::ReadInt(f, &version) || (version != 1 && version != 2)) return nullptr;
    auto* p = new (std::nothrow) BROV_NACHWEIS_GRUPPE;
    if (!p) return nullptr;
    // The chain stops at the first value that cannot be read, and its order is the order of the
    // text.
    bool ok = lastio::ReadInt(f, &p->Schnee) && lastio::ReadInt(f, &p->Stahl_Regel) &&
              lastio::ReadInt(f, &p->Staendig_Wahl) && lastio::ReadDouble(f, &p->GammaC_Grund) &&
              lastio::ReadDouble(f, &p->GammaS_Grund) && lastio::ReadDouble(f, &p->GammaC_Aussergewoehnlich) &&
              lastio::ReadDouble(f, &p->GammaS_Aussergewoehnlich) && lastio::ReadDouble(f, &p->GammaC_Ermuedung) &&
              lastio::ReadDouble(f, &p->GammaS_Ermuedung) && lastio::ReadDouble(f, &p->GammaC_Erdbeben) &&
              lastio::ReadDouble(f, &p->GammaS_Erdbeben);
    // A version 1 text ends before these values, so they keep their defaults, such as Kdef 0.6.
    if (ok && version == 2) {
        ok = lastio::ReadInt(f, &p->Holz_Nutzungsklasse) && lastio::ReadInt(f, &p->Holz_GammaM_Standard) &&
             lastio::ReadInt(f, &p->Holz_Kmod_Standard) && lastio::ReadInt(f, &p->Holz_Schalter4) &&
             lastio::ReadDouble(f, &p->GammaM_Grund) && lastio::ReadDouble(f, &p->GammaM_Erdbeben) &&
             lastio::ReadDouble(f, &p->GammaM_Aussergewoehnlich) && lastio::ReadDouble(f, &p->Kdef);
        for (double& k : p->Kmod) ok = ok && lastio::ReadDouble(f, &k);
        ok = ok && lastio::ReadInt(f, &p->Durchbiegung_Standard);
        for (double& d : p->Durchbiegung) ok = ok && lastio::ReadDouble(f, &d);
    }
    // A partly read record is freed, so the caller gets either a full record or null.
    if (!ok) {
        delete p;
        return nullptr;
    }
    return p;
}
