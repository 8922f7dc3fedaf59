// The five consistency checks of the load structure (numbering, actions, load cases, alternative groups,
// imperfections) that write their findings into a view area, and the load-case limit.
#include "laststruktur/einwpruef.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "dialog/isva.h"
#include "laststruktur/einwstru.h"
#include "platform/brovwin.h"
#include "report/zavpara.h"

namespace {

// Reads the linked lists of the current load structure and reports each finding as text lines in a
// view area. The four small writers Warnung, Bemerkung, Status and Hinweis draw at *y and move it
// down, so the order of calls is the order on the page. A check counts its findings while it walks
// the lists, then adds a hint, or a green status line when nothing was found. Pruefe_Laststruktur
// refreshes the load-picture counts first, because Pruefe_Lastfaelle reads them, and adds up the
// results. The load-case limit comes last and goes to a message box instead of the area.
int Schwarz() { return Nearest_Color_Index(0, 0, 0); }
int Gruen() { return Nearest_Color_Index(0, 120, 0); }
int Blass() { return Nearest_Color_Index(30, 160, 180); }

// The font code 69632 is 4096 + 65536, the normal font with the emphasis bit set. Two warnings
// starting at y = 0 stand at 0 and 15 and leave *y at 30.
void Warnung(int area, int* y, const std::string& text) {
    SVA_AddText(area, 10, *y, text.c_str(), kPruefFontWarnung, Schwarz(), 0);
    *y += 15;
}

void Bemerkung(int area, int* y, const std::string& text) {
    SVA_AddText(area, 10, *y, text.c_str(), kPruefFontNormal, Schwarz(), 0);
    *y += 15;
}

// `titel` is itself a format and needs exactly one %c, which receives character code 6, the tick
// at the end of the line.
void Status(int area, int* y, const char* titel) {
    SVA_AddText(area, 10, *y, ZavFormat(titel, 6).c_str(), kPruefFontNormal, Gruen(), 0);
    *y += 20;
}

// The first line moves up by 2 pixels so that it sits close to the remark above it; the others
// follow at a 12-pixel pitch. At most three lines are drawn, since `versatz` has three entries.
// From *y = 120 three lines stand at 118, 130 and 142, and *y becomes 160; two lines would leave
// it at 150.
void Hinweis(int area, int* y, const std::vector<const char*>& zeilen) {
    const int versatz[3] = {-2, 10, 22};
    for (std::size_t i = 0; i < zeilen.size() && i < 3; ++i) {
        SVA_AddText(area, 25, *y + versatz[i], zeilen[i], kPruefFontHinweis, Blass(), 0);
    }
    *y += zeilen.size() >= 3 ? 40 : 30;
}

// The order of the list counts, not just the set of numbers: 1, 3, 2 fails at the second node. A
// duplicate fails the same way (1, 1 expects 2), and an empty list passes.
template <class T>
bool Fortlaufend(const EinwListe<T>& l) {
    int erwartet = 1;
    for (const T* p = l.head; p; p = p->next, ++erwartet) {
        if (p->Nummer != erwartet) return false;
    }
    return true;
}

}  // namespace

// A list gives at most one finding however many gaps it has, so the result lies between 0 and 3.
// The hint about renumbering follows once for all three lists.
int Pruefe_Nummerierung(int area, int* y) {
    const Laststruktur& s = Get_Laststruktur();
    int fehler = 0;
    if (!Fortlaufend(s.Einwirkungen)) {
        Bemerkung(area, y, "Die Einwirkungsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.");
        ++fehler;
    }
    if (!Fortlaufend(s.Lastfaelle)) {
        Bemerkung(area, y, "Die Lastfallnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.");
        ++fehler;
    }
    if (!Fortlaufend(s.Imperfektionen)) {
        Bemerkung(area, y, "Die Imperfektionsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.");
        ++fehler;
    }
    if (fehler) {
        Hinweis(area, y,
                {"Die Objektnummern lassen sich sehr einfach mit Hilfe der Numerierungsfunktion",
                 "(siehe [1-2-3]-Button) in eine ordentliche Form bringen. Beachten Sie, daß",
                 "insbesondere doppelte Objektnummern zu programminternen Irritationen führen."});
    } else {
        Status(area, y, "Numerierung der Lastobjekte  %c");
    }
    return fehler;
}

int Pruefe_Einwirkungen(int area, int* y) {
    const Laststruktur& s = Get_Laststruktur();
    int n = 0;
    for (const EINW_EINWIRKUNG* e = s.Einwirkungen.head; e; e = e->next) {
        bool benutzt = false;
        // Actions are matched by pointer, so duplicate action numbers cannot confuse this search.
        // It stops at the first load case that refers to the action.
        for (const EINW_LASTFALL* l = s.Lastfaelle.head; l && !benutzt; l = l->next) benutzt = l->Einwirkung == e;
        if (!benutzt) {
            Bemerkung(area, y,
                      ZavFormat("Der Einwirkung %d: \"%s\" sind keine Lastfälle zugeordnet.", e->Nummer,
                                Einw_Trim(e->Bezeichnung).c_str()));
            ++n;
        }
    }
    if (n) {
        Hinweis(area, y,
                {"Einwirkungen, denen keine Lastfälle zugeordnet sind, haben keinerlei",
                 "Bedeutung. Sie sind überflüssig und dienen allein der Verwirrung."});
    } else {
        Status(area, y, "Einwirkungen  %c");
    }
    return n;
}

// Two independent passes: a load case with neither an action nor load pictures is reported in both
// and counts twice in the result.
int Pruefe_Lastfaelle(int area, int* y) {
    const Laststruktur& s = Get_Laststruktur();
    int ohne = 0;
    for (const EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next) {
        if (!l->Einwirkung) {
            Bemerkung(area, y,
                      ZavFormat("Der Lastfall %d: \"%s\" ist keiner Einwirkung zugeordnet.", l->Nummer,
                                Einw_Trim(l->Bezeichnung).c_str()));
            ++ohne;
        }
    }
    if (ohne) {
        Hinweis(area, y,
                {"Ein Lastfall, der keiner Einwirkung zugeordnet ist, bleibt beim",
                 "Führen der Nachweise unberücksichtigt."});
    }
    int bilder = 0;
    // Without a registered counter a count of 0 says nothing about the load case, so the picture
    // pass is left out.
    if (s.Lastbildzaehler) {
        for (const EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next) {
            if (l->AnzahlLastbilder == 0) {
                Bemerkung(area, y,
                          ZavFormat("Dem Lastfall %d: \"%s\" sind keine Lastbilder zugeordnet.", l->Nummer,
                                    Einw_Trim(l->Bezeichnung).c_str()));
                ++bilder;
            }
        }
        // No hint follows the picture remarks, so this adds the gap to the next check that a hint
        // would otherwise give.
        if (bilder) *y += 5;
    }
    if (ohne + bilder == 0) Status(area, y, "Lastfälle  %c");
    return ohne + bilder;
}

// Groups 1 to 10 are kept in slots 0 to 9 and shown as A to J. Undefined groups are counted per
// load case, single and mixed groups once per group.
int Pruefe_Alternativgruppen(int area, int* y) {
    const Laststruktur& s = Get_Laststruktur();
    int anzahl[10] = {};
    const EINW_EINWIRKUNG* aktion[10] = {};
    bool gemischt[10] = {};
    int undefiniert = 0;
    for (const EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next) {
        // Only alternative load cases (type 2) outside folders are examined. One without an action
        // is skipped because Pruefe_Lastfaelle already reports it.
        if (l->Lastfalltyp != 2 || !l->Einwirkung || l->Ordner) continue;
        if (l->Gruppe < 1 || l->Gruppe > 10) {
            Warnung(area, y, ZavFormat("Lastfall %d: die alternative Lastgruppe ist nicht definiert.", l->Nummer));
            ++undefiniert;
            continue;
        }
        const int g = l->Gruppe - 1;
        // The first load case of a group sets the action that the later ones are compared with.
        // Cases of actions 1 and 2 in group B: the first stores action 1, the second finds a count
        // of 1 and a different action, so the group is mixed. A group with one load case can
        // therefore never be mixed as well.
        if (anzahl[g]++ == 0)
            aktion[g] = l->Einwirkung;
        else if (aktion[g] != l->Einwirkung)
            gemischt[g] = true;
    }
    int einzeln = 0;
    for (int g = 0; g < 10; ++g) {
        if (anzahl[g] == 1) {
            Bemerkung(area, y, ZavFormat("die alternative Lastgruppe %c enthält nur einen Lastfall.", 'A' + g));
            ++einzeln;
        }
    }
    if (einzeln) {
        Hinweis(area, y,
                {"Enthält eine alternative Lastfallgruppe nur einen Lastfall, so verhält",
                 "sich dieser (mangels Alternativen) wie ein additiver Lastfall."});
    }
    int mix = 0;
    // A second pass keeps the remarks on single groups together with their hint, before the
    // warnings on mixed groups start.
    for (int g = 0; g < 10; ++g) {
        if (gemischt[g]) {
            Warnung(area, y,
                    ZavFormat("Lastfälle der alternativen Lastgruppe %c gehören zu unterschiedlichen Einwirkungen.",
                              'A' + g));
            ++mix;
        }
    }
    if (mix) {
        Hinweis(
            area, y,
            {"Lastfälle derselben alternativen Lastgruppe müssen immer", "auch derselben Einwirkung zugeordnet sein."});
    }
    const int summe = undefiniert + einzeln + mix;
    if (!summe) Status(area, y, "alternative Lastfallgruppen  %c");
    return summe;
}

int Pruefe_Imperfektionen(int area, int* y) {
    const Laststruktur& s = Get_Laststruktur();
    // Returns without a status line, so a clean structure of this kind shows four status lines,
    // not five.
    if (s.Imperfektionsarten == 0) return 0;
    int ohne = 0, fehlend = 0;
    for (const EINW_IMPERFEKTION* i = s.Imperfektionen.head; i; i = i->next) {
        if (i->Imperfektionstyp != 2) continue;
        if (i->AnzahlFaktoren <= 0 || i->Faktoren.empty()) {
            Warnung(area, y, ZavFormat("Imperfektion %d: Angaben zum Lastkollektiv fehlen.", i->Nummer));
            ++ohne;
            continue;
        }
        // The stored count and the vector are separate, so the smaller one bounds the loop: a
        // count of 3 with two entries reads two. The cast is sound because counts of 0 or less
        // have left the loop above.
        const std::size_t n = std::min(static_cast<std::size_t>(i->AnzahlFaktoren), i->Faktoren.size());
        for (std::size_t k = 0; k < n; ++k) {
            const int nr = i->Faktoren[k].Nummer;
            bool da = false;
            // The collective holds load-case numbers, not pointers, so renumbering the load cases
            // can change the outcome. A missing number listed twice is reported twice.
            for (const EINW_LASTFALL* l = s.Lastfaelle.head; l && !da; l = l->next) da = l->Nummer == nr;
            if (!da) {
                Warnung(area, y,
                        ZavFormat("Imperfektion %d: Der im Lastkollektiv angegebene Lastfall %d existiert nicht.",
                                  i->Nummer, nr));
                ++fehlend;
            }
        }
    }
    if (fehlend) {
        Hinweis(area, y,
                {"Bei der Lastkollektivbeschreibung von Imperfektionen vom Typ Eigenwert",
                 "müssen die dort angegebenen Lastfallnummern auch tatsächlich existieren."});
    }
    if (ohne + fehlend == 0) Status(area, y, "Imperfektionen  %c");
    return ohne + fehlend;
}

int Pruefe_Laststruktur(int area, int* y) {
    Lastbilder_Zaehlen();
    int summe = Pruefe_Nummerierung(area, y);
    summe += Pruefe_Einwirkungen(area, y);
    summe += Pruefe_Lastfaelle(area, y);
    summe += Pruefe_Alternativgruppen(area, y);
    summe += Pruefe_Imperfektionen(area, y);
    const Laststruktur& s = Get_Laststruktur();
    // A negative maximum means no limit, while 0 is a real one. Reaching the maximum exactly is
    // allowed. The box does not add to the returned sum.
    if (s.Lastfall_Maximum >= 0 && s.Lastfaelle.Anzahl > s.Lastfall_Maximum) {
        Init_Message("Warnung");
        Set_Message_Symbol(2);
        Fill_Message(ZavFormat("Das Programm %s beschränkt die mögliche Anzahl der", s.Programmname.c_str()).c_str());
        Fill_Message(ZavFormat("Lastfälle auf maximal %d. Es sind aktuell %d Lastfälle definiert.", s.Lastfall_Maximum,
                               s.Lastfaelle.Anzahl)
                         .c_str());
        Fill_Message("Bitte reduzieren Sie die Anzahl der Lastfälle, um einen");
        Fill_Message("konfliktfreien nachfolgenden Rechenlauf zu gewährleisten.");
        Draw_Message();
    }
    return summe;
}
