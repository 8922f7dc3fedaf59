// The column cross-section of a column base: its profile definition, line model and analysis, the
// exchange with the cross-section program, and its name.
#include "stuetzenfuss/stahlprofil.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <new>

#include "base/ibauteil.h"
#include "platform/modulereset.h"
#include "steel/dwqb.h"
#include "steel/mirl.h"
#include "steel/profil.h"
#include "steel/quwerte.h"

namespace {

constexpr int kEinheit1 = 5;
constexpr int kEinheit2 = 100;

// Holds the text behind the pointer Get_STAHLPROFIL_Name returns, so it has to outlive the call.
struct Zustand {
    std::string name;
};
Zustand& Z() {
    static Zustand z;
    return z;
}

// The line model of the last analysis, at most the given counts, in mm and centred.
struct Modell {
    // a and e are 0-based positions in the node arrays, not node numbers; STAHLPROFIL_Linie turns
    // them into numbers on export.
    int knoten = 0, linien = 0, zellen = 0;
    int knotenNr[Linienmodell_Max] = {};
    double y[Linienmodell_Max] = {}, z[Linienmodell_Max] = {};
    int linienNr[Linienmodell_Max] = {}, a[Linienmodell_Max] = {}, e[Linienmodell_Max] = {};
    double dicke[Linienmodell_Max] = {}, wert[Linienmodell_Max] = {};
};

// Steps 1 to 3 of the recomputation: analysis of the choice and the centred line model.
bool analysiere(const STAHLPROFIL* p, Modell* m) {
    // On failure *m is left as it was passed in, and the definition is released on each way out
    // once it has been initialised.
    ProfilDefinition def;
    Init_ProfilDefinition(&def);
    if (!Set_ProfilDefinition_STAHLPROFIL(&def, p)) {
        Release_ProfilDefinition(&def);
        return false;
    }
    if (!Calc_ProfilDefinition_Werte(&def, 0.5, nullptr, 0)) {
        Release_ProfilDefinition(&def);
        return false;
    }
    // The library's result is shared, not returned by the analysis call, so it is read right after
    // the calculation and copied into *m.
    const DWQB_Ergebnis& e = Get_DWQB_Ergebnis();
    const Linienmodell& lm = e.modell;
    m->zellen = e.zellen;
    // Counts above Linienmodell_Max are cut and negative ones become 0, which keeps both copy
    // loops inside the arrays.
    m->knoten = std::clamp(lm.n, 0, Linienmodell_Max);
    m->linien = std::clamp(lm.m, 0, Linienmodell_Max);
    for (int i = 0; i < m->knoten; ++i) {
        m->knotenNr[i] = lm.knotenNummer[i];
        // The factor 10 turns the library's cm into mm: 12.5 becomes 125.
        m->y[i] = lm.knotenY[i] * 10.0;
        m->z[i] = lm.knotenZ[i] * 10.0;
    }
    for (int i = 0; i < m->linien; ++i) {
        m->linienNr[i] = lm.linienNummer[i];
        m->a[i] = lm.linienI[i];
        m->e[i] = lm.linienJ[i];
        m->dicke[i] = lm.linienDicke[i] * 10.0;
        m->wert[i] = lm.LinienCT[i];
    }
    Release_ProfilDefinition(&def);
    if (m->knoten > 0) {
        // An empty range has no extremes to dereference, hence the check for at least one node.
        const auto [ymin, ymax] = std::minmax_element(m->y, m->y + m->knoten);
        const auto [zmin, zmax] = std::minmax_element(m->z, m->z + m->knoten);
        // The origin moves to the middle of the bounding box, not to the centroid. Nodes from y =
        // 0 to 300 give yc = 150 and then run from -150 to 150.
        const double yc = (*ymin + *ymax) / 2, zc = (*zmin + *zmax) / 2;
        for (int i = 0; i < m->knoten; ++i) {
            m->y[i] -= yc;
            m->z[i] -= zc;
        }
    }
    return true;
}

}  // namespace

// Only the first character counts and case matters: a lower-case "m" or an empty designation gives
// 0, like an I-section.
int STAHLPROFIL_ArtAusBezeichnung(const std::string& b) {
    const char c = b.empty() ? '\0' : b[0];
    switch (c) {
    case 'M':
        return 1;
    case 'C':
    case 'U':
        return 2;
    case 'T':
        return 3;
    case 'L':
        return 4;
    case 'R':
        return 6;
    default:
        return 0;
    }
}

// A set Normprofil wins over Art, so Art matters only for sections that are not standard profiles.
int Set_ProfilDefinition_STAHLPROFIL(ProfilDefinition* def, const STAHLPROFIL* p) {
    if (def == nullptr || p == nullptr) return 0;
    // Done before the kind is checked, so even a call that ends with 0 empties the cache.
    Reset_Querschnittswerte_Cache();
    if (p->Normprofil != 0) {
        Set_ProfilDefinition_Normprofil(def, kEinheit1, kEinheit2, p->Bezeichnung.substr(0, 15).c_str());
        return 1;
    }
    if (p->Art == STAHLPROFIL_QIMPORT) {
        Set_ProfilDefinition_QImport(def, kEinheit1, kEinheit2, p->qimport);
        return 1;
    }
    Grundmasse g;
    if (p->Art == STAHLPROFIL_I || p->Art == STAHLPROFIL_MSH) {
        // The record and the library number the dimensions differently: Mass[6] goes to slot 2 and
        // Mass[5] to slot 3. A tube fills slots 0 and 3 only.
        g.g[0] = p->Mass[0];
        g.g[1] = p->Mass[1];
        g.g[2] = p->Mass[6];
        g.g[3] = p->Mass[5];
    } else if (p->Art == STAHLPROFIL_ROHR) {
        g.g[0] = p->Mass[0];
        g.g[3] = p->Mass[5];
    } else {
        return 0;
    }
    Set_ProfilDefinition_Typisiert(def, kEinheit1, kEinheit2, p->Art, 0, &g, &g);
    return 1;
}

// Refreshes the line model and, for a standard profile, the kind and dimensions. The two parts are
// independent: if the analysis fails the old line model stays, while the dimensions are still
// looked up.
void Update_STAHLPROFIL(STAHLPROFIL* p) {
    if (p == nullptr) return;
    Modell m;
    if (analysiere(p, &m)) {
        p->Zellen = m.zellen;
        p->Knotenzahl = m.knoten;
        p->Linienzahl = m.linien;
        // Entries behind the new count are zeroed, so nothing of a larger earlier section remains.
        for (int i = 0; i < STAHLPROFIL_MAX_KNOTEN; ++i) {
            const bool g = i < m.knoten;
            p->KnotenNr[i] = g ? m.knotenNr[i] : 0;
            p->KnotenY[i] = g ? m.y[i] : 0.0;
            p->KnotenZ[i] = g ? m.z[i] : 0.0;
        }
        for (int i = 0; i < STAHLPROFIL_MAX_LINIEN; ++i) {
            const bool g = i < m.linien;
            p->LinienNr[i] = g ? m.linienNr[i] : 0;
            p->LinienA[i] = g ? m.a[i] : 0;
            p->LinienE[i] = g ? m.e[i] : 0;
            p->LinienDicke[i] = g ? m.dicke[i] : 0.0;
            p->LinienWert[i] = g ? m.wert[i] : 0.0;
        }
    }
    if (p->Normprofil != 0) {
        p->Art = STAHLPROFIL_ArtAusBezeichnung(p->Bezeichnung);
        // The lookup gets a copy, so the record's designation cannot be changed by it.
        std::string name = p->Bezeichnung;
        float werte[35] = {};
        char typ[8] = {};
        if (Lies_PROFIL_Werte(name, werte, typ) > 0) {
            p->Mass[0] = werte[0];
            p->Mass[1] = werte[1];
            // The table order of the third and fourth value differs for tubes: werte[2] goes to
            // Mass[5] there, but to Mass[6] for the other kinds.
            if (p->Art == STAHLPROFIL_ROHR) {
                p->Mass[5] = werte[2];
                p->Mass[6] = werte[3];
            } else {
                p->Mass[5] = werte[3];
                p->Mass[6] = werte[2];
            }
        }
    }
}

int Calc_STAHLPROFIL_Querschnitt(const STAHLPROFIL* p, const STAHLPROFIL_QUERSCHNITT* aus, int maxPunkte, int maxKnoten,
                                 int maxLinien) {
    if (p == nullptr) return 0;
    Modell m;
    if (!analysiere(p, &m)) return 0;
    // Without outputs this all-null set stands in; the analysis still runs and the return value
    // tells whether it succeeded.
    STAHLPROFIL_QUERSCHNITT leer;
    const STAHLPROFIL_QUERSCHNITT& a = aus != nullptr ? *aus : leer;
    // The stress points of the analysis that was just run.
    const Spannungspunkttabelle& tb = Get_Spannungspunkttabelle();
    const int punkte = std::clamp(tb.punkte, 0, std::min(maxPunkte, STAHLPROFIL_MAX_PUNKTE));
    if (a.punkte) *a.punkte = punkte;
    // The arrays are filled up to the caller's limit, not just to the count, so each must hold
    // maxPunkte entries. With maxPunkte = 5000 at most 3300 points are given and the rest is
    // zeroed.
    for (int i = 0; i < std::max(maxPunkte, 0); ++i) {
        const bool g = i < punkte;
        const auto& q = tb.punkt[g ? i : 0];
        if (a.kN) a.kN[i] = g ? static_cast<float>(q.invA) : 0.0f;
        if (a.kMx) a.kMx[i] = g ? static_cast<float>(q.kM1) : 0.0f;
        if (a.kMy) a.kMy[i] = g ? static_cast<float>(q.kM2) : 0.0f;
        if (a.kVx) a.kVx[i] = g ? static_cast<float>(q.kV1) : 0.0f;
        if (a.kVy) a.kVy[i] = g ? static_cast<float>(q.kV2) : 0.0f;
        if (a.y) a.y[i] = g ? static_cast<float>(q.y) : 0.0f;
        if (a.z) a.z[i] = g ? static_cast<float>(q.z) : 0.0f;
    }
    // Lines are not filtered by the node limit: if maxKnoten cuts nodes off, a line may still name
    // a position behind the last node handed out.
    const int nk = std::min(m.knoten, std::max(maxKnoten, 0));
    const int nl = std::min(m.linien, std::max(maxLinien, 0));
    if (a.knoten) *a.knoten = nk;
    for (int i = 0; i < std::max(maxKnoten, 0); ++i) {
        const bool g = i < nk;
        if (a.knotenNr) a.knotenNr[i] = g ? m.knotenNr[i] : 0;
        if (a.knotenY) a.knotenY[i] = g ? m.y[i] : 0.0;
        if (a.knotenZ) a.knotenZ[i] = g ? m.z[i] : 0.0;
    }
    if (a.linien) *a.linien = nl;
    for (int i = 0; i < std::max(maxLinien, 0); ++i) {
        const bool g = i < nl;
        if (a.linienNr) a.linienNr[i] = g ? m.linienNr[i] : 0;
        if (a.linienA) a.linienA[i] = g ? m.a[i] : 0;
        if (a.linienE) a.linienE[i] = g ? m.e[i] : 0;
        if (a.linienDicke) a.linienDicke[i] = g ? m.dicke[i] : 0.0;
        if (a.linienWert) a.linienWert[i] = g ? m.wert[i] : 0.0;
    }
    // With 3 points per station, 100 lines of 11 stations just fill the 3300 points.
    if (a.stationen) *a.stationen = STAHLPROFIL_STATIONEN;
    if (a.zellen) *a.zellen = m.zellen;
    return 1;
}

// Returns null only when memory runs out. A designation that cannot be analysed still yields a
// record.
STAHLPROFIL* Create_STAHLPROFIL_Normprofil(const char* bezeichnung) {
    auto* p = new (std::nothrow) STAHLPROFIL;
    if (p == nullptr) return nullptr;
    InitSTAHLPROFIL(p);
    p->Normprofil = 1;
    p->Bezeichnung = std::string(bezeichnung != nullptr ? bezeichnung : "").substr(0, STAHLPROFIL_NAME_MAX);
    Update_STAHLPROFIL(p);
    return p;
}

void Edit_STAHLPROFIL_QImport(STAHLPROFIL* p) {
    if (p == nullptr) return;
    ProfilDefinition def;
    Init_ProfilDefinition(&def);
    if (!Set_ProfilDefinition_STAHLPROFIL(&def, p)) return;
    // The record changes only if the edit reports success and delivers a different import. The
    // stored line model is not refreshed here; that takes Update_STAHLPROFIL.
    if (Edit_ProfilDefinition_QImport(&def) != 0 && def.qimport != nullptr && def.qimport != p->qimport) {
        // The new import is counted as used before the old one is given up.
        Use_QImport(def.qimport, 1);
        Use_QImport(p->qimport, -1);
        p->qimport = def.qimport;
    }
    Release_ProfilDefinition(&def);
}

int STAHLPROFIL_Knoten(int i, int* nummer, double* y, double* z, void* profil) {
    const auto* p = static_cast<const STAHLPROFIL*>(profil);
    // Update_STAHLPROFIL stores the count without capping it to the record's arrays, so the index
    // is checked against both limits.
    if (p == nullptr || i < 0 || i >= p->Knotenzahl || i >= STAHLPROFIL_MAX_KNOTEN) return 0;
    if (nummer) *nummer = p->KnotenNr[i];
    if (y) *y = p->KnotenY[i] * 0.1;
    if (z) *z = p->KnotenZ[i] * 0.1;
    return 1;
}

int STAHLPROFIL_Linie(int i, int* nummer, int* knotenA, int* knotenE, double* dicke, void* profil) {
    const auto* p = static_cast<const STAHLPROFIL*>(profil);
    if (p == nullptr || i < 0 || i >= p->Linienzahl || i >= STAHLPROFIL_MAX_LINIEN) return 0;
    // Translates a stored node position into the node's number; a position outside the array gives
    // 0.
    auto knoten = [p](int pos) { return pos >= 0 && pos < STAHLPROFIL_MAX_KNOTEN ? p->KnotenNr[pos] : 0; };
    if (nummer) *nummer = p->LinienNr[i];
    if (knotenA) *knotenA = knoten(p->LinienA[i]);
    if (knotenE) *knotenE = knoten(p->LinienE[i]);
    if (dicke) *dicke = p->LinienDicke[i] * 0.1;
    return 1;
}

int Export_STAHLPROFIL_QImport(STAHLPROFIL* p, const char* name, int objekt) {
    // The export reads the line model stored in the record and runs no analysis, so
    // Update_STAHLPROFIL must have filled it for the current section.
    if (p == nullptr || p->Knotenzahl <= 0 || p->Linienzahl <= 0) return 0;
    QImport_Linienmodell lm;
    lm.name = name;
    lm.objekt = objekt > 0 ? objekt : 1001;
    lm.knoten = std::min(p->Knotenzahl, STAHLPROFIL_MAX_KNOTEN);
    lm.linien = std::min(p->Linienzahl, STAHLPROFIL_MAX_LINIEN);
    lm.knotenQuelle = STAHLPROFIL_Knoten;
    lm.linienQuelle = STAHLPROFIL_Linie;
    // Comes back to both source functions as their last argument, where it is cast to the record
    // again.
    lm.daten = p;
    QImport* neu = Export_QImport_Linien(&lm);
    if (neu == nullptr) return 0;
    Use_QImport(neu, 1);
    Use_QImport(p->qimport, -1);
    p->qimport = neu;
    // Must be cleared, since a set Normprofil would take precedence over the imported section in
    // the definition and in the name.
    p->Normprofil = 0;
    p->Art = STAHLPROFIL_QIMPORT;
    return 1;
}

const char* Get_STAHLPROFIL_Name(const STAHLPROFIL* p) {
    std::string& n = Z().name;
    if (p == nullptr) {
        n = "?????";
    } else if (p->Normprofil != 0) {
        n = p->Bezeichnung;
    } else if (p->Art == STAHLPROFIL_QIMPORT) {
        const char* q = p->qimport != nullptr ? Get_QImport_Name(p->qimport) : nullptr;
        n = q != nullptr ? q : "?????";
    } else if (p->Art == STAHLPROFIL_I) {
        n = "I-Profil";
    } else if (p->Art == STAHLPROFIL_MSH) {
        n = "MSH-Profil";
    } else if (p->Art == STAHLPROFIL_ROHR) {
        n = "R-Profil";
    } else {
        n = "?????";
    }
    // Cut first, then trimmed, so blanks exposed by the cut go too. Trimming stops at two
    // characters: "A" with three blanks becomes "A" with one.
    if (n.size() > 16) n.resize(16);
    while (n.size() > 2 && n.back() == ' ') n.pop_back();
    return n.c_str();
}

// Pointers obtained from Get_STAHLPROFIL_Name before the reset must not be used afterwards.
void ResetStahlprofilModul() { Z() = Zustand{}; }

TALP_MODULE_RESET(Stuetzenfuss, "stuetzenfuss/stahlprofil", ResetStahlprofilModul)
