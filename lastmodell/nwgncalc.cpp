#include "lastmodell/nwgncalc.h"
#include "platform/hookregistry.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "lastmodell/brovgpfc.h"
#include "lastmodell/lastio.h"
#include "lastmodell/lastptr.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

struct NwGnCalcZustand {
    LkGenerierungFkt generierung = nullptr;
    bool kopieGemacht = false;
    LkGruppenOps kind0Kopie;
};

NwGnCalcZustand& Zustand() {
    static NwGnCalcZustand z;
    return z;
}

int ArtDer(const void* daten) { return daten ? static_cast<const LkGruppenDaten*>(daten)->Art : -1; }

CALC_LGRP_FCT_0* Kind0(void* daten, const LkGruppenOps* ops) {
    if (!daten || !ops || ArtDer(daten) != ops->Art || ArtDer(daten) != 0) return nullptr;
    return static_cast<CALC_LGRP_FCT_0*>(static_cast<LkGruppenDaten*>(daten));
}

BROV_LGRP_FCT_0* Kind100(void* daten, const LkGruppenOps* ops) {
    if (!daten || !ops || ArtDer(daten) != ops->Art || ArtDer(daten) != 100) return nullptr;
    return static_cast<BROV_LGRP_FCT_0*>(static_cast<LkGruppenDaten*>(daten));
}

// kind 0
void Nichts(LastkollektivGruppe*, void*, const LkGruppenOps*) {}
int Kind0Count(LastkollektivGruppe* g, const LkGruppenOps* ops) {
    return g ? Count_CalcGruppe_Lastkollektive(Kind0(g->Daten, ops)) : 0;
}
Lastkollektiv* Kind0Get(LastkollektivGruppe* g, int i, const LkGruppenOps* ops) {
    return g ? Get_CalcGruppe_Lastkollektiv(Kind0(g->Daten, ops), i) : nullptr;
}

// kind 100
bool Generiere(LastkollektivGruppe* g, BROV_LGRP_FCT_0* d) {
    if (d->Status & 1) return true;
    LkGenerierungFkt f = Zustand().generierung;
    return f && f(g, d, 1) && (d->Status & 1);
}
int Kind100Count(LastkollektivGruppe* g, const LkGruppenOps* ops) {
    BROV_LGRP_FCT_0* d = g ? Kind100(g->Daten, ops) : nullptr;
    if (!d || !Generiere(g, d)) return 0;
    return d->AnzahlGeneriert;
}
Lastkollektiv* Kind100Get(LastkollektivGruppe* g, int i, const LkGruppenOps* ops) {
    BROV_LGRP_FCT_0* d = g ? Kind100(g->Daten, ops) : nullptr;
    if (!d || !Generiere(g, d)) return nullptr;
    return Get_CalcGruppe_Lastkollektiv(d->Generiert, i);
}
int Kind100Flags(LastkollektivGruppe* g, const LkGruppenOps* ops) {
    if (!g || !g->Daten || !ops || ArtDer(g->Daten) != ops->Art) return 0;
    return 0x10000001;
}

const LkGruppenOps kKind0{0,
                          CALC_LGRP_FCT_0_create,
                          CALC_LGRP_FCT_0_destroy,
                          CALC_LGRP_FCT_0_lies,
                          CALC_LGRP_FCT_0_schreib,
                          Nichts,
                          Kind0Count,
                          Kind0Get,
                          nullptr,
                          nullptr};
const LkGruppenOps kKind100{100,
                            BROV_LGRP_FCT_0_create,
                            BROV_LGRP_FCT_0_destroy,
                            BROV_LGRP_FCT_0_lies,
                            BROV_LGRP_FCT_0_schreib,
                            Nichts,
                            Kind100Count,
                            Kind100Get,
                            Kind100Flags,
                            nullptr};

void Meldung(const char* format, int a, int b, int c = 0) {
    char text[200];
    std::snprintf(text, sizeof text, format, a, b, c);
    PrintMessage(text);
}

}  // namespace

const LkGruppenOps* Get_LkGruppenOps(int art) {
    if (art == 100) return &kKind100;
    if (art == 0) {
        NwGnCalcZustand& z = Zustand();
        if (!z.kopieGemacht) {
            z.kind0Kopie = kKind0;
            z.kind0Kopie.Flags = Kind100Flags;
            z.kopieGemacht = true;
        }
        return &z.kind0Kopie;
    }
    return nullptr;
}

void Set_LkGenerierung_Fkt(LkGenerierungFkt fkt) { Zustand().generierung = fkt; }
TALP_HOOK(Checks, "Set_LkGenerierung_Fkt", [] { return Zustand().generierung != nullptr; })
void Reset_NwGnCalc_Zustand() { Zustand() = NwGnCalcZustand{}; }

// =============================================================================================
// Kind 0
// =============================================================================================

CALC_LGRP_FCT_0* CREATE_CALC_LGRP_FCT_0(int kapazitaet) {
    auto* d = new (std::nothrow) CALC_LGRP_FCT_0;
    if (!d) return nullptr;
    d->Art = 0;
    d->Lastkollektive = CreatePtrArray(kapazitaet);
    if (!d->Lastkollektive) {
        delete d;
        return nullptr;
    }
    return d;
}

void DESTROY_CALC_LGRP_FCT_0(CALC_LGRP_FCT_0* d) {
    if (!d) return;
    for (int i = PtrListe_Count(d->Lastkollektive) - 1; i >= 0; --i)
        Destroy_Lastkollektiv(Objekt_Aus<Lastkollektiv>(PtrListe_Get(d->Lastkollektive, i)));
    if (d->Lastkollektive) DestroyPtrArray(d->Lastkollektive);
    delete d;
}

int Count_CalcGruppe_Lastkollektive(const CALC_LGRP_FCT_0* d) { return d ? PtrListe_Count(d->Lastkollektive) : 0; }

Lastkollektiv* Get_CalcGruppe_Lastkollektiv(const CALC_LGRP_FCT_0* d, int index) {
    if (!d) return nullptr;
    void* p = PtrListe_Get(d->Lastkollektive, index);
    return p ? Objekt_Aus<Lastkollektiv>(p) : nullptr;
}

int Add_GruppenLastkollektiv(LastkollektivGruppe* g, Lastkollektiv* k) {
    if (!g || !k || !g->Ops || g->Art != Get_LkGruppenOps(0)->Art) return 0;
    CALC_LGRP_FCT_0* d = Kind0(g->Daten, g->Ops);
    if (!d || !PtrListe_Add(d->Lastkollektive, Item_Von(k))) return 0;
    k->BesitzerNachweis = g->BesitzerNachweis;
    return 1;
}

void* CALC_LGRP_FCT_0_create(LastkollektivGruppe* g) {
    if (!g) return nullptr;
    return static_cast<LkGruppenDaten*>(CREATE_CALC_LGRP_FCT_0(0));
}

void CALC_LGRP_FCT_0_destroy(void* daten, const LkGruppenOps* ops) {
    if (!daten) return;
    if (CALC_LGRP_FCT_0* d = Kind0(daten, ops)) {
        DESTROY_CALC_LGRP_FCT_0(d);
        return;
    }
    // data of another kind: only the record itself
    if (ArtDer(daten) == 100)
        delete static_cast<BROV_LGRP_FCT_0*>(static_cast<LkGruppenDaten*>(daten));
    else
        delete static_cast<CALC_LGRP_FCT_0*>(static_cast<LkGruppenDaten*>(daten));
}

namespace {

// Name between apostrophes: at most 99 characters count, trailing blanks removed.
void LiesHochkommaName(FILE* f, std::string* name) {
    name->clear();
    lastio::SkipWhite(f);
    int c = std::getc(f);
    if (c != '\'') return;
    for (;;) {
        c = std::getc(f);
        if (c == EOF || c == '\'') break;
        if (name->size() < 99) name->push_back(static_cast<char>(c));
    }
    while (!name->empty() && name->back() == ' ') name->pop_back();
}

void SkipLine(FILE* f) {
    int c;
    while ((c = std::getc(f)) != EOF && c != '\n') {
    }
}

}  // namespace

void* CALC_LGRP_FCT_0_lies(FILE* f, LastkollektivGruppe* g, EinwirkungsGruppe* modell) {
    if (!f) return nullptr;
    int anzahl = 0;
    if (!lastio::ReadInt(f, &anzahl)) return nullptr;
    SkipLine(f);
    // The count only pre-sizes the array (it grows as collectives come): a count from a damaged
    // file must not ask for more room than a few collectives need.
    constexpr int kVorbelegungMax = 1024;
    CALC_LGRP_FCT_0* d = CREATE_CALC_LGRP_FCT_0(std::clamp(anzahl, 0, kVorbelegungMax));
    if (!d) return nullptr;
    const int gruppe = g ? g->Nummer : 0;
    auto fail = [d]() -> void* {
        DESTROY_CALC_LGRP_FCT_0(d);
        return nullptr;
    };
    for (int i = 0; i < anzahl; ++i) {
        int nummer = 0, wort = 0, elemente = 0;
        if (!lastio::ReadInt(f, &nummer) || !lastio::ReadInt(f, &wort) || !lastio::ReadInt(f, &elemente)) {
            Meldung("Lesefehler: Lastkollektivgruppe %d: %d. Lastkollektiv.", gruppe, i + 1);
            return fail();
        }
        std::string name, rest;
        LiesHochkommaName(f, &name);
        lastio::ReadRestOfLine(f, &rest, 199);
        int parameter = 0;
        if (!lastio::FirstInt(rest, &parameter)) parameter = 0;
        int situation = ((wort & 0x100) ? 0x100000 : 0) | ((wort & 0x200) ? 0x200000 : 0);
        int art = (wort & ~0x300) == 0 ? 2 : 1;
        Lastkollektiv* k = Create_Lastkollektiv(situation + art, nummer, (g ? g->LfdNr : 0) + i, name.c_str());
        if (!k || !PtrListe_Add(d->Lastkollektive, Item_Von(k))) {
            Destroy_Lastkollektiv(k);
            Meldung("Interner Fehler: Lastkollektivgruppe %d: Lastkollektiv %d.", gruppe, nummer);
            return fail();
        }
        if (parameter & 1) {
            LastParam block;
            if (!Lies_LastParam(f, 10, 10, 0, &block)) return fail();
            Copy_LastParam(&k->Parameter, &block);
            SkipLine(f);
        }
        if (parameter != 0) SkipLine(f);
        k->BesitzerNachweis = g ? g->BesitzerNachweis : nullptr;
        k->BesitzerGruppe = g;
        for (int e = 0; e < elemente; ++e) {
            int ref = 0;
            double psi = 0, gamma = 0;
            if (!lastio::ReadInt(f, &ref) || !lastio::ReadDouble(f, &psi) || !lastio::ReadDouble(f, &gamma)) {
                Meldung("Lesefehler: Lastkollektivgruppe %d: Lastkollektiv %d.", gruppe, nummer);
                return fail();
            }
            SkipLine(f);
            LastName* objekt = nullptr;
            if (art == 1) {
                objekt = Find_Einwirkung_Nummer(modell, ref);
                if (!objekt) {
                    Meldung("Fehler: Lastkollektivgruppe %d: Lastkollektiv %d: Einwirkung %d existiert nicht.", gruppe,
                            nummer, ref);
                    return fail();
                }
            } else if (ref >= 0) {
                objekt = Find_TeilEinwirkung_Nummer(modell, ref);
                if (!objekt) {
                    Meldung("Fehler: Nachweis %d: Lastkollektiv %d: Lastfall %d existiert nicht.", gruppe, nummer, ref);
                    return fail();
                }
            } else {
                objekt = Find_TeilEinwirkung_Nummer(modell, Imperfektion_Nummer_Intern(-ref));
                if (!objekt) {
                    Meldung("Fehler: Nachweis %d: Lastkollektiv %d: Imperfektion %d existiert nicht.", gruppe, nummer,
                            ref);
                    return fail();
                }
            }
            if (!Create_LastkollektivElement(k, art, objekt, gamma, psi)) {
                Meldung("Interner Fehler: Nachweis %d: Lastkollektiv %d: %d. Zeile", gruppe, nummer, e + 1);
                return fail();
            }
        }
    }
    return static_cast<LkGruppenDaten*>(d);
}

int CALC_LGRP_FCT_0_schreib(FILE* f, void* daten, const LkGruppenOps* ops) {
    CALC_LGRP_FCT_0* d = Kind0(daten, ops);
    if (!f || !d) return 0;
    int n = Count_CalcGruppe_Lastkollektive(d);
    for (int i = 0; i < n; ++i)
        if (!PtrListe_Get(d->Lastkollektive, i)) return 0;
    if (std::fprintf(f, "%d /\n", n) < 0) return 0;
    // The collectives follow in the layout of the generated-collective list, so that a kind-0
    // group keeps its collectives through the native text.
    for (int i = 0; i < n; ++i) {
        const Lastkollektiv* k = Get_CalcGruppe_Lastkollektiv(d, i);
        int elemente = Count_LastkollektivElemente(k);
        int art = k->Flagwort & 0xFFFF;
        int wort = ((k->Flagwort & 0x100000) ? 0x100 : 0) | ((k->Flagwort & 0x200000) ? 0x200 : 0) | (art == 2 ? 0 : 1);
        std::string name = k->Name ? *k->Name : std::string();
        for (char& c : name)
            if (c == '\'') c = '`';
        bool block = Belegt_LastParam(&k->Parameter) != 0;
        if (std::fprintf(f, "    %d %d %d '%s'%s /\n", k->Nummer, wort, elemente, name.c_str(), block ? " 1" : "") < 0)
            return 0;
        if (block && (!Schreib_LastParam(f, &k->Parameter) || std::fputs(" / #EOF\n", f) == EOF)) return 0;
        for (int e = 0; e < elemente; ++e) {
            const LastkollektivElement* el = Get_LastkollektivElement(k, e);
            if (!el || !el->Objekt) return 0;
            int ref = el->Objekt->Nummer;
            if (art == 2 && ref > 50000) ref = -(ref - 50000);
            if (std::fprintf(f, "        %d %f %f /\n", ref, el->Faktor2, el->Faktor1) < 0) return 0;
        }
    }
    return std::ferror(f) ? 0 : 1;
}

// =============================================================================================
// Kind 100
// =============================================================================================

BROV_LGRP_FCT_0* CREATE_BROV_LGRP_FCT_0(int zeilen, int einwirkungszeilen, int lastfallzeilen,
                                        int imperfektionszeilen) {
    auto* d = new (std::nothrow) BROV_LGRP_FCT_0;
    if (!d) return nullptr;
    d->Art = 100;
    if (!RESIZE_BROV_LGRP_FCT_0(d, zeilen, einwirkungszeilen, lastfallzeilen, imperfektionszeilen)) {
        delete d;
        return nullptr;
    }
    return d;
}

void DESTROY_BROV_LGRP_FCT_0(BROV_LGRP_FCT_0* d) {
    if (!d) return;
    DESTROY_CALC_LGRP_FCT_0(d->Generiert);
    delete d;
}

int RESIZE_BROV_LGRP_FCT_0(BROV_LGRP_FCT_0* d, int zeilen, int ez, int lz, int iz) {
    if (!d) return 0;
    if (zeilen < 0) zeilen = 0;
    if (ez < 0) ez = 0;
    if (lz < 0) lz = 0;
    if (iz < 0) iz = 0;
    if (zeilen != d->AnzahlZeilen) {
        d->Zeilen.resize(static_cast<std::size_t>(zeilen) * 4, 0);
        d->AnzahlZeilen = zeilen;
    }
    int neu[3] = {ez, lz, iz};
    if (neu[0] != d->Tabellengroesse[0] || neu[1] != d->Tabellengroesse[1] || neu[2] != d->Tabellengroesse[2]) {
        std::vector<LkFaktorzeile> tabelle(static_cast<std::size_t>(ez + lz + iz), LkFaktorzeile{0, 0, {0, 0, 0, 0}});
        int altStart = 0, neuStart = 0;
        for (int s = 0; s < 3; ++s) {
            int n = d->Tabellengroesse[s] < neu[s] ? d->Tabellengroesse[s] : neu[s];
            for (int i = 0; i < n; ++i)
                tabelle[static_cast<std::size_t>(neuStart + i)] = d->Tabelle[static_cast<std::size_t>(altStart + i)];
            altStart += d->Tabellengroesse[s];
            neuStart += neu[s];
        }
        d->Tabelle.swap(tabelle);
        for (int s = 0; s < 3; ++s) d->Tabellengroesse[s] = neu[s];
    }
    return 1;
}

void* BROV_LGRP_FCT_0_create(LastkollektivGruppe* g) {
    if (!g) return nullptr;
    return static_cast<LkGruppenDaten*>(CREATE_BROV_LGRP_FCT_0(0, 0, 0, 0));
}

void BROV_LGRP_FCT_0_destroy(void* daten, const LkGruppenOps* ops) {
    if (!daten) return;
    if (BROV_LGRP_FCT_0* d = Kind100(daten, ops)) {
        DESTROY_BROV_LGRP_FCT_0(d);
        return;
    }
    if (ArtDer(daten) == 0)
        delete static_cast<CALC_LGRP_FCT_0*>(static_cast<LkGruppenDaten*>(daten));
    else
        delete static_cast<BROV_LGRP_FCT_0*>(static_cast<LkGruppenDaten*>(daten));
}

void* BROV_LGRP_FCT_0_lies(FILE* f, LastkollektivGruppe*, EinwirkungsGruppe*) {
    if (!f) return nullptr;
    int kopf[10];
    for (int& v : kopf)
        if (!lastio::ReadInt(f, &v)) return nullptr;
    int version = kopf[0];
    if (version > 4) return nullptr;
    int option5 = 0;
    if (version == 4 && !lastio::ReadInt(f, &option5)) return nullptr;
    BROV_LGRP_FCT_0* d = CREATE_BROV_LGRP_FCT_0(kopf[2], 0, 0, 0);
    if (!d) return nullptr;
    auto fail = [d]() -> void* {
        DESTROY_BROV_LGRP_FCT_0(d);
        return nullptr;
    };
    d->AnzahlGeneriert = kopf[1];
    d->EinstellungA = kopf[3];
    d->EinstellungB = kopf[4];
    d->StaendigWahl = kopf[5];
    for (int i = 0; i < 4; ++i) d->Option[i] = kopf[6 + i];
    d->Option[4] = option5;
    for (int& v : d->Zeilen)
        if (!lastio::ReadInt(f, &v)) return fail();
    if (version >= 2) {
        int ez = 0, lz = 0, s1 = 0, s2 = 0, iz = 0;
        if (!lastio::ReadInt(f, &ez) || !lastio::ReadInt(f, &lz) || !lastio::ReadInt(f, &s1) ||
            !lastio::ReadInt(f, &s2))
            return fail();
        if (version >= 3 && !lastio::ReadInt(f, &iz)) return fail();
        RESIZE_BROV_LGRP_FCT_0(d, d->AnzahlZeilen, ez, lz, iz);
        d->Tabellenschalter1 = s1;
        d->Tabellenschalter2 = s2;
        for (LkFaktorzeile& z : d->Tabelle) {
            if (!lastio::ReadInt(f, &z.Art) || !lastio::ReadInt(f, &z.Referenz)) return fail();
            for (float& x : z.Faktor) {
                double v = 0;
                if (!lastio::ReadDouble(f, &v)) return fail();
                x = static_cast<float>(v);
            }
        }
    }
    d->Status = 0;
    d->Version = 4;
    return static_cast<LkGruppenDaten*>(d);
}

int BROV_LGRP_FCT_0_schreib(FILE* f, void* daten, const LkGruppenOps* ops) {
    BROV_LGRP_FCT_0* d = Kind100(daten, ops);
    if (!f || !d) return 0;
    std::fprintf(f, "%d %d %d %d %d %d %d %d %d %d %d\n", d->Version, d->AnzahlGeneriert, d->AnzahlZeilen,
                 d->EinstellungA, d->EinstellungB, d->StaendigWahl, d->Option[0], d->Option[1], d->Option[2],
                 d->Option[3], d->Option[4]);
    for (int i = 0; i < d->AnzahlZeilen; ++i) {
        const int* z = &d->Zeilen[static_cast<std::size_t>(i) * 4];
        std::fprintf(f, "%d %d %d %d\n", z[0], z[1], z[2], z[3]);
    }
    std::fprintf(f, "%d %d %d %d %d\n", d->Tabellengroesse[0], d->Tabellengroesse[1], d->Tabellenschalter1,
                 d->Tabellenschalter2, d->Tabellengroesse[2]);
    for (const LkFaktorzeile& z : d->Tabelle)
        std::fprintf(f, "%d %d %.4f %.4f %.4f %.4f\n", z.Art, z.Referenz, static_cast<double>(z.Faktor[0]),
                     static_cast<double>(z.Faktor[1]), static_cast<double>(z.Faktor[2]),
                     static_cast<double>(z.Faktor[3]));
    return std::ferror(f) ? 0 : 1;
}

namespace {

BROV_LGRP_FCT_0* DatenAusEinstellungen(const LkGenerierung_Einstellungen* e) {
    LkGenerierung_Einstellungen standard;
    standard.MaskeA = -1;
    standard.MaskeB = -1;
    standard.StaendigMaske = -1;
    const LkGenerierung_Einstellungen& s = e ? *e : standard;
    BROV_LGRP_FCT_0* d =
        CREATE_BROV_LGRP_FCT_0(s.AnzahlZeilen, s.Tabellengroesse[0], s.Tabellengroesse[1], s.Tabellengroesse[2]);
    if (!d) return nullptr;
    const LkFaktorzeile* quellen[3] = {s.Einwirkungszeilen, s.Lastfallzeilen, s.Imperfektionszeilen};
    int start = 0;
    for (int k = 0; k < 3; ++k) {
        int n = d->Tabellengroesse[k];
        if (n > 0 && quellen[k])
            for (int i = 0; i < n; ++i) d->Tabelle[static_cast<std::size_t>(start + i)] = quellen[k][i];
        start += n;
    }
    if (s.Zeilen)
        for (std::size_t i = 0; i < d->Zeilen.size(); ++i) d->Zeilen[i] = s.Zeilen[i];
    d->Option[0] = (s.Optionen & 1) ? 1 : 0;
    d->Option[1] = (s.Optionen & 2) ? 1 : 0;
    d->Option[2] = (s.Optionen & 8) ? 1 : 0;
    d->Option[3] = (s.Optionen & 4) ? 0 : 1;
    d->Option[4] = (s.Optionen & 16) ? 0 : 1;
    int a = 0;
    if (!(s.MaskeA & 1))
        for (int bit = 1; bit <= 5; ++bit)
            if (s.MaskeA & (1 << bit)) {
                a = bit;
                break;
            }
    d->EinstellungA = a;
    d->EinstellungB = (s.MaskeB & 1) ? 0 : (s.MaskeB & 2) ? 1 : 0;
    int m = s.StaendigMaske;
    d->StaendigWahl = m == 0 ? 1 : (m & 1) ? 0 : (m & 2) ? 1 : (m & 4) ? 2 : 1;
    d->Tabellenschalter1 = s.Tabellenschalter1;
    d->Tabellenschalter2 = s.Tabellenschalter2;
    return d;
}

}  // namespace

LastkollektivGruppe* Create_LastkollektivGruppe_Generierung(int flagwort, int nummer, int lfdnr, const char* name, int,
                                                            const LkGenerierung_Einstellungen* e) {
    BROV_LGRP_FCT_0* d = DatenAusEinstellungen(e);
    if (!d) return nullptr;
    LastkollektivGruppe* g =
        Create_LastkollektivGruppe(flagwort, nummer, lfdnr, name, 100, static_cast<LkGruppenDaten*>(d));
    if (!g) DESTROY_BROV_LGRP_FCT_0(d);
    return g;
}

LastkollektivGruppe* New_LastkollektivGruppe_Generierung(Nachweis* n, int flagwort, int nummer, int lfdnr,
                                                         const char* name, int unbenutzt,
                                                         const LkGenerierung_Einstellungen* e) {
    if (!n) return nullptr;
    LastkollektivGruppe* g = Create_LastkollektivGruppe_Generierung(flagwort, nummer, lfdnr, name, unbenutzt, e);
    if (!g) return nullptr;
    if (!Add_LastkollektivGruppe(n, g)) {
        Destroy_LastkollektivGruppe(g);
        return nullptr;
    }
    g->BesitzerNachweis = n;
    return g;
}

BROV_LGRP_FCT_0* Get_LastkollektivGruppe_Generierung(const LastkollektivGruppe* g) {
    if (!g || g->Art != 100 || ArtDer(g->Daten) != 100) return nullptr;
    return static_cast<BROV_LGRP_FCT_0*>(static_cast<LkGruppenDaten*>(g->Daten));
}

int Get_LastkollektivGruppe_Generierungsstatus(const LastkollektivGruppe* g) {
    const BROV_LGRP_FCT_0* d = Get_LastkollektivGruppe_Generierung(g);
    if (!d) return -1;
    return (d->Status & 1) ? 1 : 0;
}

int Adjust_Generierung_Parameter(LkGenerierung_Einstellungen* e, const NachweisGruppe* g) {
    if (!e) return 1;
    BROV_NACHWEIS_GRUPPE standard;
    const BROV_NACHWEIS_GRUPPE* p = Get_BROV_NACHWEIS_GRUPPE(g);
    if (!p) p = &standard;
    if (e->MaskeA == 1) e->StaendigMaske = p->Staendig_Wahl == 2 ? 2 : p->Staendig_Wahl == 3 ? 4 : 1;
    if (p->Schnee != 0)
        e->Tabellenschalter2 |= 1;
    else
        e->Tabellenschalter2 &= ~1;
    return 1;
}

// =============================================================================================
// Imperfections
// =============================================================================================

int Is_Imperfektion(const TeilEinwirkung* t) { return (t && t->Nummer > 50000) ? 1 : 0; }
int Get_Imperfektion_Nummer(const TeilEinwirkung* t) { return Is_Imperfektion(t) ? t->Nummer - 50000 : -1; }
int Get_Imperfektion_LfdNr(const TeilEinwirkung* t) { return Is_Imperfektion(t) ? t->LfdNr - 50000 : -1; }
int Imperfektion_Nummer_Intern(int n) { return n + 50000; }
int Imperfektion_LfdNr_Intern(int n) { return n + 50000; }

// The generation function registered at start-up stays.
TALP_MODULE_RESET(
    Checks, "lastmodell/nwgncalc", +[] {
        const LkGenerierungFkt generierung = Zustand().generierung;
        Zustand() = NwGnCalcZustand{};
        Zustand().generierung = generierung;
    })
