// The program's data of a check (setting rows and collective element pairs), its create, read and write
// operations, and the partial factors of concrete and steel, from the built-in table or a component file.
#include "lastmodell/brovnwfc.h"

#include <cstdio>
#include <new>

#include "base/ibauteil.h"
#include "lastmodell/brovgpfc.h"
#include "lastmodell/lastio.h"
#include "platform/modulereset.h"

namespace {

// Entry 1 holds the index of the row's first pair in LkSup, and -1 there means that no pairs are
// reserved yet. New rows are filled with this row, and the getter returns it for an index out of
// range.
constexpr Brov_Zeile kStandardZeile = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 0};
constexpr Brov_LkSup kStandardPaar = {-1, 1};

// Each entry of paare is concrete, then steel, in the order basic, accidental, fatigue,
// earthquake, the order in which Fuelle copies them into the table.
struct BrovNwfcZustand {
    int zeilenschalter = 1;
    bool bopGelesen = false;
    double paare[4][2] = {{1.5, 1.15}, {1.3, 1.0}, {1.5, 1.15}, {1.5, 1.15}};
};

// The state is built on the first call, so its use does not depend on the order in which global
// objects of other files are initialised.
BrovNwfcZustand& Zustand() {
    static BrovNwfcZustand z;
    return z;
}

const NachweisOps kBrovOps{0, Brov_Nachweis_create, Brov_Nachweis_destroy, Brov_Nachweis_lies, Brov_Nachweis_schreib};

}  // namespace

const NachweisOps* Get_Brov_NachweisOps() { return &kBrovOps; }
const Nachweis_Beschreibung* Brov_Nachweis_Definition(int) { return nullptr; }
void Set_Brov_Nachweis_Zeilenschalter(int an) { Zustand().zeilenschalter = an; }
// Assigning a fresh state also restores the built-in pairs, and the next Get_BOP_Faktoren reads
// the file again.
void Reset_BrovNwfc_Zustand() { Zustand() = BrovNwfcZustand{}; }

Brov_Nachweis_Data* Create_Brov_Nachweis_Data() { return new (std::nothrow) Brov_Nachweis_Data; }
void Destroy_Brov_Nachweis_Data(Brov_Nachweis_Data* d) { delete d; }

// Grows but never shrinks, and leaves AnzahlZeilen alone. Growing can move the rows, so pointers
// taken earlier from Use_Brov_Nachweis_Zeile must not be kept across it.
int Resize_Brov_Nachweis_Data(Brov_Nachweis_Data* d, int n) {
    if (!d) return 0;
    if (static_cast<int>(d->Zeilen.size()) < n) d->Zeilen.resize(static_cast<std::size_t>(n), kStandardZeile);
    return 1;
}

int Resize_Brov_Nachweis_Data_LkSup(Brov_Nachweis_Data* d, int n) {
    if (!d) return 0;
    if (static_cast<int>(d->LkSup.size()) < n) d->LkSup.resize(static_cast<std::size_t>(n), kStandardPaar);
    return 1;
}

int* Use_Brov_Nachweis_Zeile(Brov_Nachweis_Data* d, int index) {
    if (!d || index < 0) return nullptr;
    // Growth leaves nine spare rows behind the wanted one: index 12 in a full vector of 12 gives
    // 22 rows.
    if (index >= static_cast<int>(d->Zeilen.size()) && !Resize_Brov_Nachweis_Data(d, index + 10)) return nullptr;
    // The count follows the latest index, also downwards: index 5 and then index 2 leaves a count
    // of 3.
    d->AnzahlZeilen = index + 1;
    return d->Zeilen[static_cast<std::size_t>(index)].data();
}

int* Use_Brov_Nachweis_LkSup(Brov_Nachweis_Data* d, int index, int n) {
    int* zeile = Use_Brov_Nachweis_Zeile(d, index);
    if (!zeile) return nullptr;
    // Pairs are reserved once per row; later calls return the same start whatever n is. With 5
    // pairs in use and n = 3 the row starts at pair 5 and the count becomes 8.
    if (zeile[1] < 0) {
        int erstes = d->AnzahlLkSup;
        // Growing LkSup does not touch Zeilen, so zeile stays valid here.
        if (static_cast<int>(d->LkSup.size()) < erstes + n && !Resize_Brov_Nachweis_Data_LkSup(d, erstes + n + 20))
            return nullptr;
        zeile[1] = erstes;
        d->AnzahlLkSup += n;
    }
    // Catches a start index behind the vector, for instance when n = 0 was asked of empty pairs.
    if (zeile[1] >= static_cast<int>(d->LkSup.size())) return nullptr;
    return d->LkSup[static_cast<std::size_t>(zeile[1])].data();
}

// The result is never null. An unknown row yields the shared default row, whose entry 1 of -1
// makes Get_Brov_Nachweis_LkSup return null.
const int* Get_Brov_Nachweis_Zeile(const Brov_Nachweis_Data* d, int index) {
    if (d && index >= 0 && index < d->AnzahlZeilen) return d->Zeilen[static_cast<std::size_t>(index)].data();
    return kStandardZeile.data();
}

const int* Get_Brov_Nachweis_LkSup(const Brov_Nachweis_Data* d, int index) {
    const int* zeile = Get_Brov_Nachweis_Zeile(d, index);
    if (d && zeile[1] >= 0 && zeile[1] < d->AnzahlLkSup) return d->LkSup[static_cast<std::size_t>(zeile[1])].data();
    return nullptr;
}

void* Brov_Nachweis_create(void* nachweis) {
    auto* n = static_cast<Nachweis*>(nachweis);
    Nachweis_Data* d = Create_Nachweis_Data(n ? n->Typ : 0, 10, 10, Brov_Nachweis_Definition);
    if (!d) return nullptr;
    d->Extra = Create_Brov_Nachweis_Data();
    return d;
}

void Brov_Nachweis_destroy(void* daten, const NachweisOps*) {
    auto* d = static_cast<Nachweis_Data*>(daten);
    if (!d) return;
    // Extra is released first, because it can no longer be reached once its holder is gone.
    Destroy_Brov_Nachweis_Data(static_cast<Brov_Nachweis_Data*>(d->Extra));
    Destroy_Nachweis_Data(d);
}

// Reads a count with integers, a count with reals, then rows and pairs, each of these two headed
// by its number and its width.
void* Brov_Nachweis_lies(FILE* f, void* nachweis) {
    auto* n = static_cast<Nachweis*>(nachweis);
    Nachweis_Data* d = Create_Nachweis_Data(n ? n->Typ : 0, 10, 10, Brov_Nachweis_Definition);
    if (!d) return nullptr;
    Brov_Nachweis_Data* b = Create_Brov_Nachweis_Data();
    // Extra is set before the first possible failure, so that fail releases both objects together.
    d->Extra = b;
    // A short or broken text fails the data, so that the rest of the check text is not misread.
    auto fail = [d]() -> void* {
        Brov_Nachweis_destroy(d, nullptr);
        return nullptr;
    };
    if (!b) return fail();
    int anzahl = 0;
    if (!lastio::ReadInt(f, &anzahl)) return fail();
    for (int i = 0; i < anzahl; ++i) {
        int v = 0;
        if (!lastio::ReadInt(f, &v)) return fail();
        // Surplus values are read and dropped so that the next count is found in its place: of 12
        // values in the text with AnzahlInts 10, the last two are skipped.
        if (i < d->AnzahlInts) d->Ints[static_cast<std::size_t>(i)] = v;
    }
    if (!lastio::ReadInt(f, &anzahl)) return fail();
    for (int i = 0; i < anzahl; ++i) {
        double v = 0;
        if (!lastio::ReadDouble(f, &v)) return fail();
        if (i < d->AnzahlReals) d->Reals[static_cast<std::size_t>(i)] = v;
    }
    if (Zustand().zeilenschalter > 0) {
        int zeilen = 0, breite = 0;
        if (!lastio::ReadInt(f, &zeilen) || !lastio::ReadInt(f, &breite)) return fail();
        // A negative number would otherwise end up as the count in use.
        if (zeilen < 0 || breite < 0) return fail();
        Resize_Brov_Nachweis_Data(b, zeilen);
        for (int i = 0; i < zeilen; ++i) {
            for (int k = 0; k < breite; ++k) {
                int v = 0;
                if (!lastio::ReadInt(f, &v)) return fail();
                // The width comes from the text. Columns from the 13th on are dropped, and a
                // narrower row keeps its defaults: with width 10, entries 10 and 11 stay 0.
                if (k < 12) b->Zeilen[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = v;
            }
        }
        b->AnzahlZeilen = zeilen;
        if (!lastio::ReadInt(f, &zeilen) || !lastio::ReadInt(f, &breite)) return fail();
        if (zeilen < 0 || breite < 0) return fail();
        Resize_Brov_Nachweis_Data_LkSup(b, zeilen);
        for (int i = 0; i < zeilen; ++i) {
            for (int k = 0; k < breite; ++k) {
                int v = 0;
                if (!lastio::ReadInt(f, &v)) return fail();
                if (k < 2) b->LkSup[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] = v;
            }
        }
        b->AnzahlLkSup = zeilen;
    }
    return d;
}

// Rows and pairs are written whatever the rows switch says, so the text suits a reader whose
// switch is above 0.
int Brov_Nachweis_schreib(FILE* f, void* daten, const NachweisOps*) {
    if (!f) return 0;
    auto* d = static_cast<Nachweis_Data*>(daten);
    // Four empty sections keep the layout, so Brov_Nachweis_lies can read this text as well.
    if (!d) return std::fputs("0\n0\n0 0\n0 0\n", f) == EOF ? 0 : 1;
    // The count comes from AnzahlInts but the values from Ints, so the two must agree in size or
    // the reader loses its place; the reals follow the same rule.
    if (std::fprintf(f, "%d", d->AnzahlInts) < 0) return 0;
    for (int v : d->Ints)
        if (std::fprintf(f, " %d", v) < 0) return 0;
    if (std::fprintf(f, "\n%d", d->AnzahlReals) < 0) return 0;
    for (double v : d->Reals)
        if (std::fprintf(f, " %lf", v) < 0) return 0;
    if (std::fputs("\n", f) == EOF) return 0;
    const Brov_Nachweis_Data* b = static_cast<Brov_Nachweis_Data*>(d->Extra);
    if (!b) return std::fputs("0 0\n0 0\n", f) == EOF ? 0 : 1;
    if (std::fprintf(f, "%d %d", b->AnzahlZeilen, 12) < 0) return 0;
    for (int i = 0; i < b->AnzahlZeilen; ++i)
        for (int k = 0; k < 12; ++k)
            if (std::fprintf(f, "%c%d", k == 0 ? '\n' : ' ',
                             b->Zeilen[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)]) < 0)
                return 0;
    if (std::fprintf(f, "\n%d %d", b->AnzahlLkSup, 2) < 0) return 0;
    for (int i = 0; i < b->AnzahlLkSup; ++i)
        for (int k = 0; k < 2; ++k)
            if (std::fprintf(f, "%c%d", k == 0 ? '\n' : ' ',
                             b->LkSup[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)]) < 0)
                return 0;
    return std::fputs("\n", f) == EOF ? 0 : 1;
}

// =============================================================================================
// Partial factors
// =============================================================================================

namespace {

void LiesBopEinmal() {
    BrovNwfcZustand& z = Zustand();
    if (z.bopGelesen) return;
    // Set before opening, so that a missing file is not looked for on every call.
    z.bopGelesen = true;
    std::FILE* f = OpenComponentFile("_BOP.EIN", "r");
    if (!f) return;
    int version = 0;
    if (std::fgetc(f) == 'V' && lastio::ReadInt(f, &version)) {
        // Up to version 1 the file has three pairs, and the earthquake pair stays at 1.5 and 1.15.
        int paare = version > 1 ? 4 : 3;
        for (int p = 0; p < paare; ++p) {
            double a = 0, b = 0;
            // A short file keeps what was read so far; the remaining factors stay built in.
            if (!lastio::ReadDouble(f, &a)) break;
            z.paare[p][0] = a;
            if (!lastio::ReadDouble(f, &b)) break;
            z.paare[p][1] = b;
        }
    }
    std::fclose(f);
}

// The table needs room for ten doubles. Types above 30 get 1.0 twice and then the four pairs: pair
// 1 goes to entries 4 and 5, by default 1.3 and 1.0. Lower types ignore the pairs.
void Fuelle(int typ, const double paare[4][2], double* t) {
    if (typ > 30) {
        t[0] = 1.0;
        t[1] = 1.0;
        for (int p = 0; p < 4; ++p) {
            t[2 + 2 * p] = paare[p][0];
            t[3 + 2 * p] = paare[p][1];
        }
        return;
    }
    for (int i = 0; i < 10; ++i) t[i] = 1.0;
    if (typ == 1 || typ == 9) {
        t[0] = 0.0;
        t[1] = 1.75;
    }
}

}  // namespace

void Get_BOP_Faktoren(int nachweistyp, double* tabelle) {
    LiesBopEinmal();
    if (tabelle) Fuelle(nachweistyp, Zustand().paare, tabelle);
}

// This path does not consult "_BOP.EIN": without a matching parameter record the built-in pairs
// apply.
void Get_NachweisGruppe_Faktoren(const NachweisGruppe* g, int nachweistyp, double* tabelle) {
    if (!tabelle) return;
    double paare[4][2] = {{1.5, 1.15}, {1.3, 1.0}, {1.5, 1.15}, {1.5, 1.15}};
    const BROV_NACHWEIS_GRUPPE* p = Get_BROV_NACHWEIS_GRUPPE(g);
    if (p) {
        paare[0][0] = p->GammaC_Grund;
        paare[0][1] = p->GammaS_Grund;
        paare[1][0] = p->GammaC_Aussergewoehnlich;
        paare[1][1] = p->GammaS_Aussergewoehnlich;
        paare[2][0] = p->GammaC_Ermuedung;
        paare[2][1] = p->GammaS_Ermuedung;
        paare[3][0] = p->GammaC_Erdbeben;
        paare[3][1] = p->GammaS_Erdbeben;
    }
    Fuelle(nachweistyp, paare, tabelle);
}

TALP_MODULE_RESET(Lastmodell, "lastmodell/brovnwfc", Reset_BrovNwfc_Zustand)
