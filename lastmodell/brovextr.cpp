// The check data record (creation, lookup of its description, marking and search of check objects) and
// the visitor that walks a check group through its checks and load-collective groups.
#include "lastmodell/brovextr.h"

#include <new>

// Keeps a typed data record behind the untyped Daten pointer of a check and walks check groups by
// callbacks. The accessors cast Daten back without testing its type, so it must hold a
// Nachweis_Data or null. The walk is nested from check group to check to load-collective group,
// and a 0 from a callback is passed straight up, so the first refusal ends the whole walk.
Nachweis_Data* Create_Nachweis_Data(int typ, int anzahlReals, int anzahlInts, NachweisBeschreibungFkt lookup) {
    auto* d = new (std::nothrow) Nachweis_Data;
    if (!d) return nullptr;
    d->Typ = typ;
    // Negative counts become 0 here, before the casts to size_t below would turn them into huge
    // lengths.
    d->AnzahlReals = anzahlReals > 0 ? anzahlReals : 0;
    d->AnzahlInts = anzahlInts > 0 ? anzahlInts : 0;
    d->Beschreibung = lookup ? lookup(typ) : nullptr;
    int objekte = d->Beschreibung && d->Beschreibung->AnzahlObjekte > 0 ? d->Beschreibung->AnzahlObjekte : 0;
    d->Reals.assign(static_cast<std::size_t>(d->AnzahlReals), 0.0);
    d->Ints.assign(static_cast<std::size_t>(d->AnzahlInts), 0);
    d->Marken.assign(static_cast<std::size_t>(objekte), 0);
    return d;
}

void Destroy_Nachweis_Data(Nachweis_Data* d) { delete d; }

void Destroy_Nachweis_Data_Alle(NachweisGruppe* g) {
    for (int i = 0; i < Count_Nachweise(g); ++i) {
        Nachweis* n = Get_Nachweis(g, i);
        if (!n) continue;
        Destroy_Nachweis_Data(static_cast<Nachweis_Data*>(n->Daten));
        // Cleared so that the check, which lives on, does not keep a pointer to the deleted
        // record.
        n->Daten = nullptr;
    }
}

Nachweis_Data* Get_Nachweis_Daten(const Nachweis* n) { return n ? static_cast<Nachweis_Data*>(n->Daten) : nullptr; }

const Nachweis_Beschreibung* Get_Nachweis_Beschreibung(const Nachweis* n) {
    const Nachweis_Data* d = Get_Nachweis_Daten(n);
    return d ? d->Beschreibung : nullptr;
}

int Get_Nachweis_Typ(const Nachweis* n) {
    const Nachweis_Data* d = Get_Nachweis_Daten(n);
    return d ? d->Typ : 0;
}

int Markiere_Nachweisobjekte_Alle(Nachweis_Data* d) {
    if (!d || !d->Beschreibung) return 0;
    // Only bit 0 is set; other bits of a mark stay. A description without objects still gives 1.
    for (int& m : d->Marken) m |= 1;
    return 1;
}

int Find_Nachweisobjekt(int nummer, const int* nummern, int anzahl) {
    if (!nummern) return -1;
    // Binary search, so the numbers must ascend. Looking for 4 in 2, 5, 9 tries 5, then 2, and
    // ends with lo = 1 above hi = 0. A count of 0 never enters the loop.
    int lo = 0, hi = anzahl - 1;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        if (nummern[mid] == nummer) return mid;
        if (nummern[mid] < nummer)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return -1;
}

// =============================================================================================
// Visitor
// =============================================================================================

int Visit_LastkollektivGruppe(NachweisGruppe* g, Nachweis* n, LastkollektivGruppe* lg, const NachweisBesucher* b) {
    if (!n || !lg || !b) return 0;
    // A refusal here or further down returns at once, without EndeGruppe, so a visitor cannot rely
    // on begin and end being paired.
    if (!b->BeginGruppe(g, n, lg, b->Benutzer)) return 0;
    // Counting can start the generation of a rule group; if that fails the count is 0 and the
    // group is walked as an empty one.
    int c = Count_GruppenLastkollektive(lg);
    for (int i = 0; i < c; ++i) {
        Lastkollektiv* k = Get_GruppenLastkollektiv(lg, i);
        if (k && !b->GruppenLastkollektiv(g, n, lg, k, b->Benutzer)) return 0;
    }
    return b->EndeGruppe(g, n, lg, b->Benutzer) ? 1 : 0;
}

int Visit_Nachweis(NachweisGruppe* g, Nachweis* n, const NachweisBesucher* b) {
    if (!n || !b) return 0;
    if (!b->BeginNachweis(g, n, b->Benutzer)) return 0;
    for (int i = 0; i < Count_Extremierungen(n); ++i) {
        Extremierung* r = Get_Extremierung(n, i);
        if (r && !b->Extremierung(g, n, r, b->Benutzer)) return 0;
    }
    for (int i = 0; i < Count_Lastkollektive(n); ++i) {
        Lastkollektiv* k = Get_Lastkollektiv(n, i);
        if (k && !b->Lastkollektiv(g, n, k, b->Benutzer)) return 0;
    }
    for (int i = 0; i < Count_LastkollektivGruppen(n); ++i) {
        LastkollektivGruppe* lg = Get_LastkollektivGruppe(n, i);
        if (lg && !Visit_LastkollektivGruppe(g, n, lg, b)) return 0;
    }
    return b->EndeNachweis(g, n, b->Benutzer) ? 1 : 0;
}

int Visit_NachweisGruppe(NachweisGruppe* g, const NachweisBesucher* b, NachweisFilter filter, void* filterDaten) {
    if (!g || !b) return 0;
    for (int i = 0; i < Count_Nachweise(g); ++i) {
        Nachweis* n = Get_Nachweis(g, i);
        if (!n) continue;
        // A rejected check is skipped with everything below it, and the result can still be 1.
        if (filter && !filter(n, filterDaten)) continue;
        if (!Visit_Nachweis(g, n, b)) return 0;
    }
    return 1;
}
