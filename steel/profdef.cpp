// The cross-section definition of a steel member: standard, typified (possibly tapered) or imported, its
// conversions through basic dimensions, its text form and its section-value request.
#include "steel/profdef.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "base/ilesen.h"
#include "steel/mirl.h"
#include "steel/profil.h"
#include "steel/profreih.h"
#include "steel/rohr.h"

namespace {

// Kind of a request by shape type.
const int kArt[13] = {1, 4, 3, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13};

// x runs from 0 at the start to 1 at the end: T 20 and E 40 give 25 at x = 0.25. Without a taper
// the start values hold everywhere and E is ignored.
void Interpoliert(const ProfilDefinition* def, double x, double out[10]) {
    for (int k = 0; k < 10; ++k) out[k] = def->anlauf ? (1 - x) * def->T[k] + x * def->E[k] : def->T[k];
}

// Writes the slots that a type uses and leaves the others as they were; a type outside 0 to 12
// changes nothing unless normOderImport is set. It undoes AusMassen: for the types 0 to 12,
// converting there and back with the same type returns the slots written here.
void NachGrundmassen(int typ, bool normOderImport, const Grundmasse& g, double* T) {
    const double* G = g.g;
    if (normOderImport || (typ >= 0 && typ <= 6)) {
        T[0] = G[0];
        T[1] = G[1];
        T[5] = G[3];
        T[6] = G[2];
        return;
    }
    switch (typ) {
    case 7:
        T[0] = G[3];
        T[1] = G[2];
        T[2] = G[1];
        T[3] = G[0];
        T[4] = G[6];
        break;
    case 8:
        T[0] = G[0];
        T[1] = G[4];
        T[2] = G[5];
        T[3] = G[2];
        T[4] = G[8];
        T[5] = G[9];
        T[6] = G[6];
        T[7] = G[7];
        break;
    case 9:
        T[0] = G[0];
        T[1] = G[4];
        T[2] = G[2];
        T[3] = G[8];
        T[4] = G[9];
        T[5] = G[6];
        T[6] = G[7];
        break;
    case 10:
        T[0] = G[0];
        T[1] = G[2];
        break;
    case 11:
        T[0] = G[2];
        break;
    case 12:
        T[0] = G[0];
        T[1] = G[4];
        T[2] = G[5];
        T[4] = G[9];
        T[5] = G[8];
        T[6] = G[2];
        break;
    default:
        break;
    }
}

// The ten basic dimensions are the common form through which one type becomes another. Dimensions
// a type lacks are derived from those it has, so that the target type finds a value in each.
void AusMassen(int typ, const double* T, Grundmasse& g) {
    double* G = g.g;
    switch (typ) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6: {
        // Slots 5 and 6 change places here and change back in NachGrundmassen. T[0] 30, T[1] 15,
        // T[5] 1 and T[6] 0.7 give 30, 15, 0.7, 1, 15, 6, 3, 3, 1, 1.
        const double G0[10] = {T[0], T[1], T[6], T[5], T[1], 0.4 * T[1], 0.2 * T[1], 0.2 * T[1], T[5], T[5]};
        std::copy(G0, G0 + 10, G);
        break;
    }
    case 7: {
        const double v[10] = {T[3], T[2], T[1], T[0], T[2], 2 * T[4], T[4], T[4], T[0], T[0]};
        std::copy(v, v + 10, G);
        break;
    }
    case 8: {
        const double v[10] = {T[0], T[1], T[3], T[4], T[1], T[2], T[6], T[7], T[4], T[5]};
        std::copy(v, v + 10, G);
        break;
    }
    case 9: {
        const double v[10] = {T[0], T[1], T[2], T[3], T[1], 2 * T[6], T[5], T[6], T[3], T[4]};
        std::copy(v, v + 10, G);
        break;
    }
    case 10: {
        const double v[10] = {T[0], T[0], T[1], T[1], T[0], 0.4 * T[0], 0.2 * T[0], 0.2 * T[0], T[1], T[1]};
        std::copy(v, v + 10, G);
        break;
    }
    case 11: {
        // This type has a single dimension, so the outline is taken as ten times it: T[0] 2 gives
        // 20 by 20 with thicknesses of 2.
        const double v[10] = {10 * T[0], 10 * T[0], T[0], T[0], 10 * T[0], 4 * T[0], 2 * T[0], 2 * T[0], T[0], T[0]};
        std::copy(v, v + 10, G);
        break;
    }
    case 12: {
        const double v[10] = {T[0], T[1], T[6], T[5], T[1], T[2], 0.2 * T[1], 0.2 * T[1], T[5], T[4]};
        std::copy(v, v + 10, G);
        break;
    }
    default: {
        // Fixed dimensions, independent of T, for callers that pass -1: an imported section or a
        // name the table does not know.
        const double v[10] = {20, 10, 1, 1, 10, 10, 2, 2, 1, 1};
        std::copy(v, v + 10, G);
        break;
    }
    }
}

bool IstNorm(const ProfilDefinition* def) { return def->typisiert == 0 && def->typ != ProfilTyp_QImport; }

}  // namespace

// Overwrites the import pointer without giving its use back, so a definition that holds an import
// has to be released first, as Neu does.
int Init_ProfilDefinition(ProfilDefinition* def) {
    if (def == nullptr) return 0;
    *def = ProfilDefinition{};
    return 1;
}

int Copy_ProfilDefinition(ProfilDefinition* dst, const ProfilDefinition* src) {
    if (dst == nullptr || src == nullptr) return 0;
    // Copying onto itself stops here, because the count below would otherwise rise without a
    // second holder.
    if (dst == src) return 1;
    *dst = *src;
    // Both definitions now point to the same import, so it gains a use. The import dst held before
    // is overwritten without a release, so dst must not hold one when it comes in.
    Use_QImport(dst->qimport, 1);
    return 1;
}

void Release_ProfilDefinition(ProfilDefinition* def) {
    if (def == nullptr) return;
    Use_QImport(def->qimport, -1);
    // With the pointer cleared, a second release cannot take the same use away again.
    def->qimport = nullptr;
}

namespace {
// The release has to come before the reset, which would lose the pointer to the import.
void Neu(ProfilDefinition* def, int wert1, int wert2) {
    Release_ProfilDefinition(def);
    Init_ProfilDefinition(def);
    def->wert1 = wert1;
    def->wert2 = wert2;
    def->typisiert = 0;
    def->anlauf = 0;
}
}  // namespace

int Set_ProfilDefinition_Normprofil(ProfilDefinition* def, int wert1, int wert2, const char* name) {
    if (def == nullptr) return 0;
    Neu(def, wert1, wert2);
    if (name != nullptr) {
        // The name is limited to 15 characters, the width that the request text and the reader of
        // the text form use too.
        def->name = std::string(name).substr(0, 15);
        Update_ProfilDefinition(def);
    }
    return 0;
}

int Set_ProfilDefinition_Typisiert(ProfilDefinition* def, int wert1, int wert2, int typ, int anlauf,
                                   const Grundmasse* start, const Grundmasse* ende) {
    if (def == nullptr) return 0;
    Neu(def, wert1, wert2);
    def->typ = typ;
    def->typisiert = 1;
    def->anlauf = anlauf != 0 ? 1 : 0;
    // The type and both flags have to be set by now, because they decide which slots the
    // dimensions go to and whether the end gets its own. Both sets are needed, even without a
    // taper.
    if (start != nullptr && ende != nullptr) Set_ProfilDefinition_Grundmasse(def, start, ende);
    return 0;
}

int Set_ProfilDefinition_QImport(ProfilDefinition* def, int wert1, int wert2, QImport* q) {
    if (def == nullptr) return 0;
    Neu(def, wert1, wert2);
    def->typ = ProfilTyp_QImport;
    if (q != nullptr) {
        def->qimport = q;
        Use_QImport(q, 1);
    }
    return 0;
}

// Brings a standard profile's record number and slots in line with its name. Typified and imported
// sections have no table row and stay unchanged, yet still return 1.
int Update_ProfilDefinition(ProfilDefinition* def) {
    if (def == nullptr) return 0;
    if (!IstNorm(def)) return 1;
    std::string name = def->name;
    float w[PROFIL_Werte];
    char typ[5];
    def->satz = Lies_PROFIL_Werte(name, w, typ);
    Grundmasse s, e;
    // Reading the dimensions goes by the name and writing them goes to T and E, so this pair moves
    // the table row into the slots.
    Get_ProfilDefinition_Grundmasse(def, &s, &e);
    Set_ProfilDefinition_Grundmasse(def, &s, &e);
    return 1;
}

void Get_ProfilDefinition_Grundmasse(const ProfilDefinition* def, Grundmasse* start, Grundmasse* ende) {
    if (def == nullptr) return;
    Grundmasse s, e;
    if (IstNorm(def)) {
        std::string name = def->name;
        float p[PROFIL_Werte] = {};
        char typ[5] = {};
        // If the name is not found, the fixed dimensions stand in, so a conversion still starts
        // from a usable section.
        if (Lies_PROFIL_Werte(name, p, typ) > 0) {
            const bool z = !def->name.empty() && (def->name[0] == 'Z' || def->name[0] == 'z');
            const double b = z ? (p[1] + p[2]) / 2 : p[1];
            const double v[10] = {p[0], b, p[2], p[3], b, b, 2.0 * p[2], 2.0 * p[2], p[3], p[3]};
            std::copy(v, v + 10, s.g);
        } else {
            AusMassen(-1, def->T, s);
        }
        e = s;
    } else if (def->typ == ProfilTyp_QImport) {
        AusMassen(-1, def->T, s);
        e = s;
    } else {
        AusMassen(def->typ, def->T, s);
        if (def->anlauf)
            AusMassen(def->typ, def->E, e);
        else
            e = s;
    }
    if (start) *start = s;
    if (ende) *ende = e;
}

void Set_ProfilDefinition_Grundmasse(ProfilDefinition* def, const Grundmasse* start, const Grundmasse* ende) {
    if (def == nullptr || start == nullptr) return;
    const bool norm = def->typisiert == 0 || def->typ == ProfilTyp_QImport;
    NachGrundmassen(def->typ, norm, *start, def->T);
    // Type 6 is never tapered. In that case, without a taper or without end dimensions, all ten
    // start slots are copied to the end, so both ends describe the same section.
    if (def->anlauf && def->typ != 6 && ende != nullptr) {
        NachGrundmassen(def->typ, norm, *ende, def->E);
    } else {
        std::copy(def->T, def->T + 10, def->E);
    }
}

int Set_ProfilDefinition_Typ(int typ, ProfilDefinition* def) {
    if (def == nullptr) return 0;
    Grundmasse s, e;
    // The dimensions have to be read under the old type, before the type and the name change,
    // since the same slot means different things in different types.
    Get_ProfilDefinition_Grundmasse(def, &s, &e);
    if (IstNorm(def) && typ >= 0 && typ <= 5) {
        // A row that belongs to the new type is kept, otherwise the type's default row is taken:
        // type 0 keeps row 9 but turns row 8 into row 5.
        int r = def->reihe;
        switch (typ) {
        case 0:
            if (r != 12 && r != 9 && r != 7 && r != 5 && r != 4 && r != 3) r = 5;
            break;
        case 1:
            r = 8;
            break;
        case 2:
            if (r != 11) r = 2;
            break;
        case 3:
            if (r != 10 && r != 1) r = 10;
            break;
        case 4:
            r = 6;
            break;
        case 5:
            r = 13;
            break;
        default:
            break;
        }
        def->reihe = r;
        // The new row may have fewer lines than the old one, so the line number is limited before
        // the name is looked up.
        def->zeile = Clamp_Profil_Reihe_Zeile(r, def->zeile);
        def->anlauf = 0;
        def->name = Get_Profil_Reihe_Name(r, def->zeile);
    } else if (typ == 6) {
        int wb = 0;
        Clamp_Rohr_Index(&def->zeile, &def->wand, &wb);
        // A standard pipe takes its name from the table, without trailing blanks. A typified pipe
        // keeps its dimensions and loses its taper.
        if (IstNorm(def)) {
            std::string n;
            Get_Rohr_Bezeichnung(def->zeile, def->wand, n);
            while (!n.empty() && n.back() == ' ') n.pop_back();
            def->name = n.substr(0, 15);
        } else {
            def->anlauf = 0;
        }
    } else if (IstNorm(def) && typ >= 7 && typ <= 12) {
        // The types 7 to 12 exist in typified form only, so the standard profile becomes a
        // typified one with the dimensions read above.
        def->typisiert = 1;
    }
    def->typ = typ;
    // A standard profile that took the designation of another row carries that profile's
    // dimensions, not those of the name it had: its slots must describe the name it now has.
    if (IstNorm(def)) {
        std::string name = def->name;
        float w[PROFIL_Werte];
        char t[5];
        def->satz = Lies_PROFIL_Werte(name, w, t);
        Get_ProfilDefinition_Grundmasse(def, &s, &e);
    }
    Set_ProfilDefinition_Grundmasse(def, &s, &e);
    return 1;
}

// The first character alone decides, in either case; the 1 covers names such as 1/2IPE300. The
// cast is needed because toupper is undefined for negative char values.
int Get_Profiltyp_Buchstabe(const char* b) {
    if (b == nullptr || b[0] == '\0') return -1;
    switch (std::toupper(static_cast<unsigned char>(b[0]))) {
    case '1':
    case 'T':
        return 3;
    case 'C':
    case 'U':
        return 2;
    case 'D':
    case 'H':
    case 'I':
    case 'S':
    case 'W':
        return 0;
    case 'L':
        return 4;
    case 'M':
        return 1;
    case 'R':
        return 6;
    case 'Z':
        return 5;
    default:
        return -1;
    }
}

// Cuts the taper down to the part between a and b. T 20 and E 40 with a 0.25 and b 0.75 become T
// 25 and E 35.
int Set_ProfilDefinition_Anlauf(ProfilDefinition* def, double a, double b) {
    if (def == nullptr || !def->anlauf) return 0;
    double Ta[10], Tb[10];
    // Both ends are computed before either is stored, because the second still needs the old start
    // values.
    Interpoliert(def, a, Ta);
    Interpoliert(def, b, Tb);
    // An end that does not move keeps its exact values and picks up no rounding.
    if (std::fabs(a) > 1e-6) std::copy(Ta, Ta + 10, def->T);
    if (std::fabs(b - 1) > 1e-6) std::copy(Tb, Tb + 10, def->E);
    return 0;
}

// Fixes the section at x: both ends get the same values, so a later request gives these dimensions
// at any position even though the taper flag is copied along.
int Copy_ProfilDefinition_an_Stelle(ProfilDefinition* dst, const ProfilDefinition* src, double x) {
    if (dst == nullptr || src == nullptr) return 0;
    double T[10];
    Interpoliert(src, x, T);
    Copy_ProfilDefinition(dst, src);
    std::copy(T, T + 10, dst->T);
    std::copy(T, T + 10, dst->E);
    return 1;
}

// Types 1 and 3 trade places, giving 4 and 2; the others give the type plus one. A type outside
// the table gives -1.
int ProfilTyp_Anfrageart(int typ) { return typ >= 0 && typ <= 12 ? kArt[typ] : -1; }

// The caller provides eight floats and at least 21 characters of text. An import or a standard
// profile is identified by the text and the dimensions stay zero; a typified section sends its
// dimensions and a text of 20 blanks.
int Get_ProfilDefinition_Querschnitt(const ProfilDefinition* def, double x, Querschnitt_Anfrage* a, float* masse,
                                     char* text) {
    if (def == nullptr || a == nullptr || masse == nullptr || text == nullptr) return 0;
    a->wert = def->wert1;
    a->satz = 0;
    // Stays -1 if the request cannot be formed, for example for an import without a number.
    a->art = -1;
    a->frei = 0;
    for (int i = 0; i < 8; ++i) masse[i] = 0.0f;
    if (def->typ == ProfilTyp_QImport) {
        const int n = Get_QImport_Number(def->qimport);
        if (n <= 0) return 0;
        // Import number 12 becomes #Q000012 after four blanks.
        std::snprintf(text, 21, "    #Q%06d", n);
        a->art = 99;
        return 1;
    }
    if (def->typisiert == 0) {
        std::snprintf(text, 21, "    %-15.15s", def->name.c_str());
        a->satz = def->satz;
        a->art = 0;
        return 1;
    }
    if (def->typ < 0 || def->typ > 12) return 0;
    a->art = kArt[def->typ];
    double T[10];
    Interpoliert(def, x, T);
    double d[8] = {};
    switch (def->typ) {
    case 6:
        d[0] = T[0];
        d[2] = T[5];
        break;
    case 7: {
        // The seventh place takes twice T[1], so a T[1] of 1 is sent as 2; the types 8 and 9
        // double their slots T[3] and T[2] in the same way.
        const double v[8] = {T[2], T[0], T[4], 0, T[2], T[0], 2 * T[1], T[3]};
        std::copy(v, v + 8, d);
        break;
    }
    case 8: {
        const double v[8] = {T[2], T[5], T[6], T[7], T[1], T[4], 2 * T[3], T[0]};
        std::copy(v, v + 8, d);
        break;
    }
    case 9: {
        const double v[8] = {T[1], T[4], T[5], T[6], T[1], T[3], 2 * T[2], T[0]};
        std::copy(v, v + 8, d);
        break;
    }
    case 10:
        d[0] = T[0];
        d[1] = T[1];
        break;
    case 11:
        d[0] = T[0];
        d[1] = 0;
        break;
    case 12: {
        const double v[8] = {T[0], T[5], T[4], T[6], T[1], T[2], 0, 0};
        std::copy(v, v + 8, d);
        break;
    }
    default:
        d[0] = T[0];
        d[1] = T[1];
        // T[6] goes before T[5] because the third value of a table row is kept in T[6] and the
        // fourth in T[5]; this restores the order of the row.
        d[2] = T[6];
        d[3] = T[5];
        break;
    }
    for (int i = 0; i < 8; ++i) masse[i] = static_cast<float>(d[i]);
    std::snprintf(text, 21, "%-20s", "");
    return 1;
}

int Calc_ProfilDefinition_Werte(const ProfilDefinition* def, double x, const Querschnitt_Lage* lage, int modus) {
    Querschnitt_Anfrage a;
    float masse[8];
    char text[24];
    if (!Get_ProfilDefinition_Querschnitt(def, x, &a, masse, text)) return 0;
    return Calc_Querschnitt_Werte(lage, &a, masse, text, modus);
}

int Schreib_ProfilDefinition(std::FILE* f, const ProfilDefinition* def) {
    if (f == nullptr || def == nullptr) return 0;
    bool ok = std::fprintf(f, "%d %d %d\n", def->typ, def->wert1, def->wert2) > 0;
    // The reader assigns these ten by position, so a change of order or number has to be made in
    // Lies_ProfilDefinition as well.
    const int ints[10] = {def->typisiert, def->reihe,      def->zeile,      def->anlauf,     def->wand,
                          def->satz,      def->weitere[0], def->weitere[1], def->weitere[2], def->wert3};
    for (int v : ints) ok = ok && std::fprintf(f, " %d", v) > 0;
    ok = ok && std::fputc('\n', f) != EOF;
    for (const double* arr : {def->werte, def->T, def->E}) {
        // Written with six decimals, so smaller fractions are lost in the text form.
        for (int i = 0; i < 10; ++i) ok = ok && std::fprintf(f, " %lf", arr[i]) > 0;
        ok = ok && std::fputc('\n', f) != EOF;
    }
    ok = ok && WriteQuotedString(f, def->name.c_str()) == 0 && std::fputc('\n', f) != EOF;
    // The import is stored by number, as a pointer means nothing in the next run.
    ok = ok && std::fprintf(f, "%d\n", Get_QImport_Number(def->qimport)) > 0;
    return ok ? 1 : 0;
}

int Lies_ProfilDefinition(std::FILE* f, ProfilDefinition* def) {
    if (f == nullptr || def == nullptr) return 0;
    // Everything is read into a local definition, so def keeps its content if any part is missing.
    ProfilDefinition d;
    int ints[10];
    if (std::fscanf(f, " %d %d %d", &d.typ, &d.wert1, &d.wert2) != 3) return 0;
    for (int& v : ints)
        if (std::fscanf(f, " %d", &v) != 1) return 0;
    d.typisiert = ints[0];
    d.reihe = ints[1];
    d.zeile = ints[2];
    d.anlauf = ints[3];
    d.wand = ints[4];
    d.satz = ints[5];
    d.weitere[0] = ints[6];
    d.weitere[1] = ints[7];
    d.weitere[2] = ints[8];
    d.wert3 = ints[9];
    for (double* arr : {d.werte, d.T, d.E})
        for (int i = 0; i < 10; ++i)
            if (std::fscanf(f, " %lf", &arr[i]) != 1) return 0;
    std::string name;
    if (ReadQuotedString(f, &name) <= 0) return 0;
    d.name = name.substr(0, 15);
    int pos = 0;
    if (std::fscanf(f, " %d", &pos) != 1) return 0;
    // The imports have to be loaded before this lookup. An imported section with an unknown number
    // fails, while number 0 is accepted as one without an import.
    QImport* q = Get_QImport_by_Number(pos);
    if (q == nullptr && d.typ == ProfilTyp_QImport && pos != 0) return 0;
    d.qimport = q;
    // The definition read becomes a holder of the import. What def held before is overwritten
    // without a release.
    Use_QImport(q, 1);
    *def = d;
    return 1;
}

// The cross-section input file is written only where there is an imported section to compute
// (and by the editing of an imported section, which starts the cross-section program): a
// component without one (every concrete footing) gets no file, and a read-only folder no message.
int Init_QImports() {
    Read_QImports(-1);
    if (Count_QImports() > 0) Write_MIRL_EIN();
    return 1;
}

int Save_QImports() {
    // Imports without a user are dropped first, so they do not reach the stored data.
    Free_Unused_QImports();
    Write_QImports(-1);
    if (Count_QImports() > 0) Write_MIRL_EIN();
    return 1;
}

int Edit_ProfilDefinition_QImport(ProfilDefinition* def) {
    if (def == nullptr || def->typ != ProfilTyp_QImport) return 0;
    // Other definitions may share the import, so the program works on a copy and their section
    // stays as it is.
    QImport* kopie = Duplicate_QImport(def->qimport);
    if (kopie == nullptr) return 1;
    QImport* neu = Run_QImport_Program(1, kopie);
    if (neu != nullptr) {
        // After merging, the result may be the import already in use; then the counts stay as they
        // are.
        neu = Merge_QImport(neu);
        if (neu != def->qimport) {
            // The new import has to gain its use before the cleanup below, which would otherwise
            // remove it.
            Use_QImport(neu, 1);
            Use_QImport(def->qimport, -1);
            def->qimport = neu;
        }
    }
    // Removes what is left without a user: the copy if the program could not start, or the former
    // import if no other definition holds it.
    Free_Unused_QImports();
    Write_MIRL_EIN();
    return 1;
}
