#include "brovextr/lastliste.h"

#include "brovextr/brovnchw.h"
#include "brovextr/loadcase.h"
#include "brovextr/nwgncalc.h"
#include "platform/brovwin.h"

namespace {

constexpr const char* kUnbekannt = "?????";

bool IstImperfektionsBehaelter(const Einwirkung* e) { return e && (e->Flags & 2) != 0; }

std::string Kurz(std::string s) {
    if (s.size() > static_cast<std::size_t>(kListeTextLaenge)) s.resize(kListeTextLaenge);
    return s;
}

std::string Text(int nummer, const LastName* n, int flags) {
    const bool mitNummer = (flags & kListeNummer) != 0;
    const bool mitName = (flags & kListeName) != 0;
    const std::string name = n && n->Name ? *n->Name : "";
    if (mitNummer && mitName) return Kurz(std::to_string(nummer) + ": " + name);
    if (mitNummer) return Kurz(std::to_string(nummer));
    if (mitName) return Kurz(name);
    return kUnbekannt;
}

bool EinwirkungGezeigt(const Einwirkung* e, int flags) {
    if (IstImperfektionsBehaelter(e)) return (flags & kListeOhneImperfektionen) == 0;
    return (flags & kListeOhneNormale) == 0;
}

bool LastfallGezeigt(const TeilEinwirkung* t, int flags) {
    if (Is_Imperfektion(t)) return (flags & kListeOhneImperfektionen) == 0;
    return (flags & kListeOhneNormale) == 0;
}

}  // namespace

std::string Einwirkung_Listentext(const Einwirkung* e, int flags) {
    if (!e) return kUnbekannt;
    if (IstImperfektionsBehaelter(e)) return (flags & kListeName) ? Kurz(e->Name ? *e->Name : "") : kUnbekannt;
    return Text(e->Nummer, e, flags);
}

std::string TeilEinwirkung_Listentext(const TeilEinwirkung* t, int flags) {
    if (!t) return kUnbekannt;
    return Text(Is_Imperfektion(t) ? Get_Imperfektion_Nummer(t) : t->Nummer, t, flags);
}

int Fill_Einwirkungen_Stringlist(int liste, const EinwirkungsGruppe* g, const Einwirkung* aktuell, int flags) {
    Truncate_Stringlist_of_PS(liste, 0, 10);
    const int n = Count_Einwirkungen(g);
    if (n <= 0) return 0;
    for (int i = 0; i < n; ++i) {
        const Einwirkung* e = Get_Einwirkung(g, i);
        if (e && !EinwirkungGezeigt(e, flags)) continue;
        const int farbe = (!e || Count_TeilEinwirkungen(e) == 0) ? RED_CI : BLACK_CI;
        Fill_Stringlist_of_PS(liste, Einwirkung_Listentext(e, flags).c_str(), farbe);
    }
    const int index = IndexOf_Einwirkung(g, aktuell);
    return index < 0 ? 0 : index;
}

int Index_Einwirkung_Stringlist(const EinwirkungsGruppe* g, const Einwirkung* e, int flags) {
    if (!e || !EinwirkungGezeigt(e, flags)) return 0;
    const int index = IndexOf_Einwirkung(g, e);
    return index < 0 ? 0 : index;
}

Einwirkung* Einwirkung_aus_Stringlist(int position, const EinwirkungsGruppe* g, int flags) {
    if (position < 0) return nullptr;
    int k = 0;
    for (int i = 0; i < Count_Einwirkungen(g); ++i) {
        Einwirkung* e = Get_Einwirkung(g, i);
        if (e && !EinwirkungGezeigt(e, flags)) continue;
        if (k++ == position) return e;
    }
    return nullptr;
}

int Fill_TeilEinwirkungen_Stringlist(int liste, const Einwirkung* e, const TeilEinwirkung* aktuell, int flags) {
    Truncate_Stringlist_of_PS(liste, 0, 10);
    const int n = Count_TeilEinwirkungen(e);
    if (n <= 0) return 0;
    for (int i = 0; i < n; ++i) {
        const TeilEinwirkung* t = Get_TeilEinwirkung(e, i);
        if (t && !LastfallGezeigt(t, flags)) continue;
        Fill_Stringlist_of_PS(liste, TeilEinwirkung_Listentext(t, flags).c_str(), BLACK_CI);
    }
    return Index_TeilEinwirkung_Stringlist(e, aktuell, 0);
}

int Index_TeilEinwirkung_Stringlist(const Einwirkung* e, const TeilEinwirkung* t, int flags) {
    if (!t || !LastfallGezeigt(t, flags)) return 0;
    for (int i = 0; i < Count_TeilEinwirkungen(e); ++i)
        if (Get_TeilEinwirkung(e, i) == t) return i;
    return 0;
}

TeilEinwirkung* TeilEinwirkung_aus_Stringlist(int position, const Einwirkung* e, int flags) {
    if (position < 0) return nullptr;
    int k = 0;
    for (int i = 0; i < Count_TeilEinwirkungen(e); ++i) {
        TeilEinwirkung* t = Get_TeilEinwirkung(e, i);
        if (t && !LastfallGezeigt(t, flags)) continue;
        if (k++ == position) return t;
    }
    return nullptr;
}

int Frage_Unzulaessiger_Lastfall(int a, int b) {
    if (a != 0 && b != 0) return 1;
    Init_Message();
    Fill_Message("      Unzulässiger Lastfall!");
    Fill_Message("      Eingabe fortsetzen?");
    Set_Message_Symbol(MSG_SYMBOL_QUESTION);
    return Answer_is_Yes() ? -1 : 0;
}

bool Bearbeite_Einwirkungen_Listen(int einwirkungsListe, int lastfallListe, Einwirkung** aktuelleEinwirkung,
                                   TeilEinwirkung** aktuellerLastfall, int* einwirkungsIndex, int* lastfallIndex) {
    Einwirkungsbearbeitung_Anfrage anfrage = Einwirkungsbearbeitung_Standard();
    anfrage.AktuelleEinwirkung = aktuelleEinwirkung ? *aktuelleEinwirkung : nullptr;
    anfrage.AktuellerLastfall = aktuellerLastfall ? *aktuellerLastfall : nullptr;
    if (!Bearbeite_Einwirkungen(&anfrage)) return false;
    Einwirkung* e = aktuelleEinwirkung ? *aktuelleEinwirkung : nullptr;
    TeilEinwirkung* t = aktuellerLastfall ? *aktuellerLastfall : nullptr;
    if (anfrage.AktuelleEinwirkung && anfrage.AktuellerLastfall) {
        e = anfrage.AktuelleEinwirkung;
        t = anfrage.AktuellerLastfall;
    }
    const EinwirkungsGruppe* g = Get_Lastmodell();
    if (einwirkungsListe >= 0) {
        const int i = Fill_Einwirkungen_Stringlist(einwirkungsListe, g, e, kListeNummer | kListeName);
        if (einwirkungsIndex) *einwirkungsIndex = i;
        e = Get_Einwirkung(g, i);
        Change_Activity_PS(einwirkungsListe, 1);
    }
    if (lastfallListe >= 0) {
        const int i = Fill_TeilEinwirkungen_Stringlist(lastfallListe, e, t, kListeNummer);
        if (lastfallIndex) *lastfallIndex = i;
        t = Get_TeilEinwirkung(e, i);
        Change_Activity_PS(lastfallListe, 1);
    }
    if (aktuelleEinwirkung) *aktuelleEinwirkung = e;
    if (aktuellerLastfall) *aktuellerLastfall = t;
    return true;
}
