// List output of the punching check after DIN 1045-1: the critical and outer perimeters, the
// factor beta, the resistances, stirrup rows, bent-up bars, minimum ratio and the verdict.
#include "durchst/durchst1zav.h"

#include <algorithm>
#include <cmath>

#include "base/igeo2d.h"
#include "base/ingo.h"
#include "durchst/durchstzav.h"
#include "material/zavbewwahl.h"
#include "platform/brovgrft.h"
#include "platform/modulereset.h"
#include "report/ioliwrt.h"
#include "report/listenbilder.h"
#include "report/zavsymbol.h"

namespace {

using namespace zavsymbol;

constexpr double kNull = 0.00001;

bool nahNull(double x) { return x > -kNull && x < kNull; }

std::string format1(const char* f, const char* a) {
    char b[200];
    std::snprintf(b, sizeof b, f, a);
    return b;
}

// Names of the two load-area dimensions; limited is set when the sides of an extended load area
// were limited (a_1, b_1).
struct Abmessungsnamen {
    std::string x, y;
    bool begrenzt = false;
};

Abmessungsnamen abmessungsnamen(const DQM_SCHNITT& s, int kind) {
    Abmessungsnamen n;
    const std::string& suffix = DurchstListe().Abmessung;
    if (s.a1 - s.aLang >= -kNull && s.b1 - s.bKurz >= -kNull && kind != 2 && kind != 3) {
        n.x = format1("c\316\\x%s\316r", suffix.c_str());
        n.y = format1("c\316\\y%s\316r", suffix.c_str());
    } else {
        n.x = "a\316\\1\316r";
        n.y = "b\316\\1\316r";
        n.begrenzt = true;
    }
    return n;
}

}  // namespace

const char* const kDurchstZitatBetaAufsatz =
    "Durchstanzbemessung bei ausmittiger Stützenlast, Beton- und Stahlbau 96, Heft 8, August 2001, "
    "Ernst & Sohn";
const char* const kDurchstZitatBK2004 =
    "Beton-Kalender 2004, Teil 2: Bemessung von Stahlbeton- und Spannbetonbauteilen im Brücken- und Hochbau, "
    "Ernst & Sohn, 2004";
const char* const kDurchstZitatHeft525 =
    "DAfStb Heft 525: Erläuterungen zu DIN 1045-1, 2. überarbeitete Auflage 2010, Beuth Verlag";

DurchstListeZustand& DurchstListe() {
    static DurchstListeZustand z;
    return z;
}

void DurchstListeZuruecksetzen() { DurchstListe() = DurchstListeZustand{}; }

void ZavRundschnittLaenge(FILE* f, const DQM* p, const DQM_SCHNITT* s, int kind, const char* name, const char* distance,
                          int showLimits) {
    if (!f || !p || !s) return;
    const std::string& suffix = DurchstListe().Abmessung;
    Abmessungsnamen n;
    if (kind != 1) {
        n = abmessungsnamen(*s, kind);
        if (n.begrenzt) {
            if (showLimits) {
                _ZavTxtZeile(f, "b\316\\1\316r = min{b, 2.8\316/.\316rd\316\\m\316r} = %.2f m\n", s->b1);
                _ZavTxtZeile(
                    f, "a\316\\1\316r = min{a, 2\316/.\316rb, 5.6\316/.\316rd\316\\m\316r-b\316\\1\316r} = %.2f m\n",
                    s->a1);
                ZavLegendeEintrag("a,b", "%s", "l\204ngere und k\201rzere Seite der Lasteinleitungsfl\204che");
            }
            ZavLegendeEintrag("a\316\\1\316r,b\316\\1\316r", "%s",
                              "ma\341geb. Abschnitte bei ausgedehnten Auflagerfl\204chen");
        }
    }
    std::string abzug;
    if (p->nAussparungen >= 1) {
        _ZavTxtZeile(f, "%su\316\\Lf\316r = %.2f m\n", kDeltaGross, s->uOhneAuss - s->u);
        ZavLegendeEintragF("%su\316\\Lf\316r",
                           kind == 1 ? "unwirksame L\204nge des krit. Rundschnittes infolge Aussparungen"
                                     : "unwirksame L\204nge des Rundschnittes infolge Aussparungen",
                           kDeltaGross);
        abzug = format1("-%su\316\\Lf\316r", kDeltaGross);
    }
    const char* ab = abzug.c_str();
    const char* sx = suffix.c_str();
    const double u = s->u;
    if (kind == 1) {
        ZavLegendeEintrag("d\316\\St\316r", "%s", "Durchmesser der Lasteinleitungsfl.");
        switch (s->Klasse) {
        case 0:
            _ZavTxtZeile(f, "u\316\\%s\316r = 2\316/.\316r%s\316/.\316r(d\316\\St%s\316r/2+%s)%s = %.2f m\n", name, kPi,
                         sx, distance, ab, u);
            break;
        case 1:
            _ZavTxtZeile(
                f, "u\316\\%s\316r = %s\316/.\316r(d\316\\St%s\316r/2+%s)+2r\316\\y\316r+d\316\\St%s\316r%s = %.2f m\n",
                name, kPi, sx, distance, sx, ab, u);
            ZavLegendeEintrag("r\316\\y\316r", "%s", "Abstand Lasteinleitungsfl./Plattenrand");
            break;
        case 2:
            _ZavTxtZeile(
                f, "u\316\\%s\316r = %s\316/.\316r(d\316\\St%s\316r/2+%s)+2r\316\\x\316r+d\316\\St%s\316r%s = %.2f m\n",
                name, kPi, sx, distance, sx, ab, u);
            ZavLegendeEintrag("r\316\\x\316r", "%s", "Abstand Lasteinleitungsfl./Plattenrand");
            break;
        case 3:
            _ZavTxtZeile(
                f,
                "u\316\\%s\316r = "
                "%s\316/.\316r(d\316\\St%s\316r/2+%s)/2+r\316\\x\316r+r\316\\y\316r+d\316\\St%s\316r%s = %.2f m\n",
                name, kPi, sx, distance, sx, ab, u);
            ZavLegendeEintrag("r\316\\x\316r,r\316\\y\316r", "%s", "Abst\204nde Lasteinleitungsfl./Plattenrand");
            break;
        default:
            break;
        }
        return;
    }
    // The longer side of the section lies along side a of the first load area.
    const bool langA = std::fabs(s->aLang - p->a[0]) < kNull;
    const char* X = n.x.c_str();
    const char* Y = n.y.c_str();
    switch (s->Klasse) {
    case 0:
        _ZavTxtZeile(f, "u\316\\%s\316r = 2\316/.\316r(%s+%s+%s\316/.\316r%s)%s = %.2f m\n", name, X, Y, kPi, distance,
                     ab, u);
        break;
    case 1:
        _ZavTxtZeile(f, "u\316\\%s\316r = %s+2\316/.\316r(r\316\\y\316r+%s)+%s\316/.\316r%s%s = %.2f m\n", name,
                     langA ? X : Y, langA ? Y : X, kPi, distance, ab, u);
        ZavLegendeEintrag("r\316\\y\316r", "%s", "Abstand Lasteinleitungsfl./Plattenrand");
        break;
    case 2:
        if (kind == 2) {
            _ZavTxtZeile(f, "u\316\\%s\316r = %s+2\316/.\316r%s+%s\316/.\316r%s%s = %.2f m\n", name, Y, X, kPi,
                         distance, ab, u);
        } else {
            _ZavTxtZeile(f, "u\316\\%s\316r = %s+2\316/.\316r(r\316\\x\316r+%s)+%s\316/.\316r%s%s = %.2f m\n", name,
                         langA ? Y : X, langA ? X : Y, kPi, distance, ab, u);
            ZavLegendeEintrag("r\316\\x\316r", "%s", "Abstand Lasteinleitungsfl./Plattenrand");
        }
        break;
    case 3:
        if (kind == 3)
            _ZavTxtZeile(f, "u\316\\%s\316r = %s+%s+%s\316/.\316r%s/2%s = %.2f m\n", name, X, Y, kPi, distance, ab, u);
        else
            _ZavTxtZeile(f, "u\316\\%s\316r = %s+%s+r\316\\x\316r+r\316\\y\316r+%s\316/.\316r%s/2%s = %.2f m\n", name,
                         X, Y, kPi, distance, ab, u);
        ZavLegendeEintrag("r\316\\x\316r,r\316\\y\316r", "%s", "Abst\204nde Lasteinleitungsfl./Plattenrand");
        break;
    default:
        break;
    }
}

void ZavBeiwertBeta(FILE* f, const DQM* p, const DQM_LAST* L, const DQM_ERGEBNIS_NEU* r) {
    if (!f || !p || !L || !r) return;
    const DurchstListeZustand& z = DurchstListe();
    _ZavTxtZeile(f, "\316bBeiwert %s f\201r verschiebliche Systeme nach [%d] %s", kBeta,
                 ZavLiteraturNr(kDurchstZitatBetaAufsatz), z.Fall.c_str());
    ZavLegendeEintrag(kBeta, "%s", "Beiwert zur Ber\201cks. nichtrotationssym. Querkraftverteilung");
    if (nahNull(r->e)) {
        _ZavTxtZeile(f, "M\316\\Ed\316r = 0.00 kNm %s %s = 1.00\n", kPfeil, kBeta);
    } else {
        if (nahNull(L->MEdx[0]))
            _ZavTxtZeile(f, "e = M\316\\Ed,y\316r/V\316\\Ed\316r = %.1f cm\n", r->e * 100.0);
        else if (nahNull(L->MEdy[0]))
            _ZavTxtZeile(f, "e = M\316\\Ed,x\316r/V\316\\Ed\316r = %.1f cm\n", r->e * 100.0);
        else
            _ZavTxtZeile(f,
                         "e = {(M\316\\Ed,x\316r/V\316\\Ed\316r)\316/2\316r + "
                         "(M\316\\Ed,y\316r/V\316\\Ed\316r)\316/2\316r}\316/0.5\316r = %.1f cm\n",
                         r->e * 100.0);
        ZavLegendeEintrag("e", "%s", "Exzentrizit\204t der St\201tzenlast");
        const char* sx = z.Abmessung.c_str();
        if (p->Art[0] == 1) {
            _ZavTxtZeile(f, "%s = 1 + e/d\316\\St%s\316r = %.2f\n", kBeta, sx, r->beta);
        } else {
            _ZavTxtZeile(
                f, "l\316\\c\316r = 2\316/.\316r(c\316\\x%s\316r\316/.\316rc\316\\y%s\316r)\316/0.5\316r = %.1f cm\n",
                sx, sx, r->lc * 100.0);
            ZavLegendeEintrag("l\316\\c\316r", "%s",
                              "Durchmesser eines fl\204chengleichen Kreisquerschnittes zur Lasteinleitung");
            _ZavTxtZeile(f, "%s = 1 + e/l\316\\c\316r = %.2f\n", kBeta, r->beta);
        }
    }
    ZavZeilenVorschub(f, 0.5);
}

void ZavKritischerRundschnitt(FILE* f, const DQM* p, const DQM_LAST* L, const DQM_OPTION* o,
                              const DQM_ERGEBNIS_NEU* r) {
    if (!f || !p || !L || !o || !r) return;
    const DurchstListeZustand& z = DurchstListe();
    const char* hs = z.Hoehe.c_str();
    const bool kompakt = r->Kompakt != 0;
    const double dm = p->dm;
    const DQM_SCHNITT& crit = r->Schnitt[0];
    const DQM_SCHNITT& ges = r->Schnitt[1];
    const DQM_SCHNITT& critRed = r->Schnitt[2];

    if (kompakt) {
        const bool wand = p->Art[0] == 2 || p->Art[0] == 4;
        _ZavTxtZeile(f, wand ? "\316bRandabstand von der Wand\n" : "\316bRandabstand von der St\201tze\n");
        const double aR = p->aRmin;
        if (RundeDezimal(aR - dm, 4) <= 0.0) {
            _ZavTxtZeile(f, "a\316\\R\316r = %.2f %c d\316\\m\316r = %.2f m\n", aR, ZavVergleichZeichen(aR, dm, 3), dm);
            _ZavTxtZeile(f, "%s der Nachweis kann entspr. [%d] entfallen.\n", kPfeil,
                         ZavLiteraturNr(kDurchstZitatBK2004));
        } else if (RundeDezimal(aR - 3.0 * dm, 4) < 0.0) {
            _ZavTxtZeile(f, "a\316\\R\316r = %.2f %c 3.0\316/.\316rd\316\\m\316r = %.2f m\n", aR,
                         ZavVergleichZeichen(aR, 3.0 * dm, 3), 3.0 * dm);
            _ZavTxtZeile(f, "%s der Nachweis wird entspr. [%d] f\201r ein gedrungenes Fundament\n", kPfeil,
                         ZavLiteraturNr(kDurchstZitatHeft525));
            _ZavTxtZeile(f, "gef\201hrt:\n");
            _ZavTxtZeile(f, "   \316/.\316r kritischer Rundschnitt f\201r Tragf\204higkeit ohne Durchstanz-\n");
            if (o->RedAbstandRegel)
                _ZavTxtZeile(f,
                             "     bewehrung nach [%d] bei a\316\\crit,red\316r = min{0.5 a\316\\R\316r, "
                             "d\316\\m\316r} = %.2f m\n",
                             ZavLiteraturNr(kDurchstZitatBK2004), critRed.s);
            else
                _ZavTxtZeile(f, "     bewehrung im Abstand a\316\\crit,red\316r = d\316\\m\316r = %.2f m\n", critRed.s);
            _ZavTxtZeile(f, "   \316/.\316r gegebenenfalls erh\224hter Abzug der Bodenpressungen unter dem\n");
            _ZavTxtZeile(f, "     verkleinerten Rundschnitt\n");
            _ZavTxtZeile(f,
                         "   \316/.\316r Erh\224hung von V\316\\Rd,ct\316r im Verh\204ltnis "
                         "u\316\\crit\316r/u\316\\crit,red\316r\n");
            if (RundeDezimal(r->Verhaeltnis - 1.0, 4) < 0.0 && o->ErsteReiheRegel == 1)
                _ZavTxtZeile(f,
                             "   \316/.\316r Erster Nachweisschnitt f\201r Durchstanzbew. bei "
                             "0.3\316/.\316rd\316\\m\316r = %.1f cm\n",
                             0.3 * dm * 100.0);
            ZavZeilenVorschub(f, 0.5);
        }
    }

    const std::string abstand = format1("1.5\316/.\316rd\316\\m%s\316r", hs);
    _ZavTxtZeile(f, "\316bKritischer Rundschnitt im Abstand 1.5\316/.\316r\316bd\316\\m\316r\316b %s", z.Fall.c_str());
    ZavRundschnittLaenge(f, p, &crit, r->Art, "crit", abstand.c_str(), 1);
    if (crit.uFundament >= 0.0) {
        // The section at 1.5 d leaves the footing: only its part on the footing is taken.
        _ZavTxtZeile(f, "a\316\\R\316r = %.2f < %s = %.2f m: der Rundschnitt reicht \201ber den Fundamentrand,\n",
                     p->aRmin, abstand.c_str(), crit.s);
        _ZavTxtZeile(f, "angesetzt wird nur seine L\204nge auf dem Fundament  u\316\\crit\316r = %.2f m\n",
                     crit.uFundament);
    }
    ZavLegendeEintrag("d\316\\m\316r", "%s", "mittl. Nutzh\224he");
    ZavLegendeEintrag("u\316\\crit\316r", "%s", "ma\341geb. L\204nge des krit. Rundschnittes f\201r Durchstanzen");
    ZavZeilenVorschub(f, 0.5);
    if (kompakt) {
        _ZavTxtZeile(f, "\316bKritischer Rundschnitt im Abstand a\316\\crit,red\316r");
        ZavRundschnittLaenge(f, p, &critRed, r->Art, "crit,red", "a\316\\crit,red\316r", 0);
        ZavZeilenVorschub(f, 0.5);
    }
    const DQM_SCHNITT& massg = kompakt ? critRed : crit;

    _ZavTxtZeile(f, "\316bRechenwert der Querkraft");
    if (p->Plattenart == 2) {
        if (p->Art[0] == 2 || p->Art[0] == 4)
            _ZavTxtZeile(f, " V\316\\Ed\316r = n\316\\w\316r\316/.\316ra = %.2f kN\n", L->VEd[0]);
        _ZavTxtZeile(f, "A\316\\crit%s\316r = %.4f m\316/2\316r\n", kompakt ? ",red" : "", r->Acrit);
        if (kompakt) {
            const int nf = static_cast<int>(std::min(p->xFundament.size(), p->yFundament.size()));
            const double aFund = nf >= 3 ? PolygonFlaeche(nf, p->xFundament.data(), p->yFundament.data()) : 0.0;
            const double q = aFund > 0.0 ? r->Acrit / aFund : 0.0;
            const double kappa = r->kappaBoden;
            char t[120];
            if (RundeDezimal(kappa - 1.0, 2) >= 0.0)
                std::snprintf(t, sizeof t, "A\316\\crit,red\316r/A\316\\Fund\316r = %.2f \363 0.4", q);
            else if (RundeDezimal(kappa - 0.5, 2) <= 0.0)
                std::snprintf(t, sizeof t, "A\316\\crit,red\316r/A\316\\Fund\316r = %.2f \362 0.8", q);
            else
                std::snprintf(t, sizeof t, "0.4 < A\316\\crit,red\316r/A\316\\Fund\316r = %.2f < 0.8", q);
            _ZavTxtZeile(f, "%s \210 \325\316\\red\316r = %.2f", t, kappa);
        }
        _ZavTxtZeile(f, "%s\316\\m\316r = %.2f kN/m\316/2\n", kSigma, r->sigmam);
        ZavLegendeEintragF("%s\316\\m\316r", "mittl. Bodenpressung im krit. Rundschnitt", kSigma);
        if (kompakt)
            _ZavTxtZeile(f,
                         "V\316\\Ed,cal\316r = %s\316/.\316r(V\316\\Ed\316r - "
                         "\325\316\\red\316r\316/.\316rA\316\\crit,red\316r\316/.\316r%s\316\\m\316r) = %.2f kN\n",
                         kBeta, kSigma, r->VEdcal);
        else
            _ZavTxtZeile(f,
                         "V\316\\Ed,cal\316r = %s\316/.\316r(V\316\\Ed\316r - "
                         "0.5\316/.\316rA\316\\crit\316r\316/.\316r%s\316\\m\316r) = %.2f kN\n",
                         kBeta, kSigma, r->VEdcal);
    } else if (L->pEd >= kNull) {
        _ZavTxtZeile(f, "A\316\\crit\316r = %.4f m\316/2\316r\n", r->Acrit);
        if (p->Plattenart == 0)
            _ZavTxtZeile(f,
                         "V\316\\Ed,cal\316r = %s\316/.\316r(V\316\\Ed\316r - "
                         "A\316\\crit\316r\316/.\316rp\316\\Ed\316r) = %.2f kN\n",
                         kBeta, r->VEdcal);
        else
            _ZavTxtZeile(f,
                         "V\316\\Ed,cal\316r = %s\316/.\316r(V\316\\Ed\316r - "
                         "A\316\\crit\316r\316/.\316r%s\316\\B,Ed\316r/2) = %.2f kN\n",
                         kBeta, kSigma, r->VEdcal);
    } else {
        _ZavTxtZeile(f, "V\316\\Ed,cal\316r = %s\316/.\316rV\316\\Ed\316r = %.2f kN\n", kBeta, r->VEdcal);
    }
    ZavZeilenVorschub(f, 0.5);

    const char* last = "V\316\\Ed,cal\316r";
    if (RundeDezimal(o->kQ, 2) > 0.0 && (crit.xGekappt || crit.yGekappt)) {
        _ZavTxtZeile(f, "\316bLastzuweisung Querkraftbereiche");
        const DQM_SCHNITT& voll = kompakt ? r->Schnitt[3] : ges;
        ZavRundschnittLaenge(f, p, &voll, r->Art, kompakt ? "ges,red" : "ges", abstand.c_str(), 0);
        ZavLegendeEintrag("u\316\\ges\316r", "%s", "gesamte L\204nge des krit. Rundschnittes");
        _ZavTxtZeile(f, "u\316\\Q\316r = u\316\\ges\316r-u\316\\crit\316r = %.2f m\n", voll.u - massg.u);
        _ZavTxtZeile(f,
                     "V\316\\Ed,Q\316r = "
                     "(V\316\\Ed,cal\316r\316/.\316ru\316\\Q\316r)/(u\316\\crit\316r/%.2f+u\316\\Q\316r) = %.2f kN\n",
                     o->kQ, r->VEdQ);
        ZavLegendeEintrag("u\316\\Q\316r", "%s",
                          "ma\341geb. L\204nge des krit. Rundschnittes f\201r Querkraftnachweis");
        last = "(V\316\\Ed,cal\316r-V\316\\Ed,Q\316r)";
        ZavZeilenVorschub(f, 0.5);
    }

    _ZavTxtZeile(f, "\316bAufzunehmende Durchstanzlast im kritischen Rundschnitt");
    _ZavTxtZeile(f, "V\316\\Ed,crit\316r = %s = %.2f kN\n", last, r->VEdcal - r->VEdQ);
    if (kompakt)
        _ZavTxtZeile(f, "v\316\\Ed,crit\316r = V\316\\Ed,crit\316r/u\316\\crit,red\316r = %.2f kN/m\n", critRed.vEd);
    else
        _ZavTxtZeile(f, "v\316\\Ed,crit\316r = V\316\\Ed,crit\316r/u\316\\crit\316r = %.2f kN/m\n", crit.vEd);
    ZavLegendeEintrag("v\316\\Ed,crit\316r", "%s", "aufzunehmende Durchstanzlast im krit. Rundschnitt");
    ZavZeilenVorschub(f, 0.5);
}

void ZavTragfaehigkeitOhneBewehrung(FILE* f, const DQM* p, const DQM_OPTION* o, const DQM_LAST* L,
                                    const DQM_ERGEBNIS_NEU* r) {
    if (!f || !p || !o || !L || !r) return;
    const char* const eta = "\xC1";
    const char* const rho = "\xCB";
    const char* const alpha = "\xBA";
    const char* const kappa = "\xD5";
    const DurchstListeZustand& z = DurchstListe();
    const char* hs = z.Hoehe.c_str();
    const bool ausgabe2008 = Durchstanz().Ausgabe2008 != 0;
    auto eins = [](double x) { return x > 0.99999 && x < 1.00001; };

    _ZavTxtZeile(f, "\316bDurchstanztragf\204higkeit ohne Durchstanzbewehrung %s", z.Fall.c_str());
    std::string etaEinschub, stahlEinschub;
    if (!eins(r->eta1)) {
        _ZavTxtZeile(f, "%s\316\\1\316r = 0.4+0.6\316/.\316r%s\316\\c\316r/2200 = %.2f\n", eta, rho, r->eta1);
        // The factor for lightweight concrete is always cited from the July 2001 text.
        char t[120];
        std::snprintf(t, sizeof t, "Beiwert f\201r Leichtbeton nach [%d] Tab.10",
                      ZavLiteraturNr("DIN 1045-1: Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1, Juli 2001"));
        ZavLegendeEintragF("%s\316\\1\316r", t, eta);
        etaEinschub = format1("\316/.\316r%s\316\\1\316r", eta);
    }
    if (!eins(r->Stahlfaktor)) {
        _ZavTxtZeile(f, "%s\316\\s\316r = 0.5\316/.\316r(1+f\316\\y,k\316r[MN/m\316/2\316r]/500) = %.2f\n", alpha,
                     r->Stahlfaktor);
        ZavLegendeEintragF("%s\316\\s\316r", "Red.faktor f\201r Stahlg\201ten mit fyk<500 MN/m\316/2\316r (nach Autor)",
                           alpha);
        stahlEinschub = format1("\316/.\316r%s\316\\s\316r", alpha);
    }

    if (p->Plattenart == 2 && (p->Art[0] == 2 || p->Art[0] == 4)) {
        _ZavTxtZeile(f,
                     "%s\316\\l\316r = (vorh a\316\\s,u,x\316r\316/.\316rvorh "
                     "a\316\\s,u,y\316r)\316/0.5\316r/d\316\\m%s\316r = %.5f\n",
                     rho, hs, r->rhoL);
    } else if (p->Plattenart == 2) {
        _ZavTxtZeile(f, "b\316\\y,crit\316r = %.1f cm   vorh A\316\\s,x,crit\316r = %5.2f cm\316/2\316r\n",
                     r->bycrit * 100.0, o->asx * 1e4);
        _ZavTxtZeile(f, "b\316\\x,crit\316r = %.1f cm   vorh A\316\\s,y,crit\316r = %5.2f cm\316/2\316r\n",
                     r->bxcrit * 100.0, o->asy * 1e4);
        _ZavTxtZeile(f,
                     "%s\316\\l\316r = "
                     "(A\316\\s,x\316r/b\316\\y,crit\316r\316/.\316rA\316\\s,y\316r/b\316\\x,crit\316r)\316/0.5\316r/"
                     "d\316\\m%s\316r = %.5f\n",
                     rho, hs, r->rhoL);
        ZavLegendeEintrag("b\316\\x,crit\316r/b\316\\y,crit\316r", "%s",
                          "Abmessung des krit. Rundschnittes in den Bew. Richtungen");
        ZavLegendeEintrag("A\316\\s,x,crit\316r/A\316\\s,y,crit\316r", "%s",
                          "vorh. L\204ngsbewehrung innerhalb von b\316\\crit\316r");
    } else {
        _ZavTxtZeile(
            f, "%s\316\\l\316r = (a\316\\s,x\316r\316/.\316ra\316\\s,y\316r)\316/0.5\316r/d\316\\m%s\316r = %.5f\n",
            rho, hs, r->rhoL);
    }

    const double fcd = p->Beton.alpha * p->Beton.fck / p->gamma_c;
    const double fyd = p->Stahl.fyk / p->gamma_s;
    if (ausgabe2008) {
        const double grenze = fyd > 0.0 ? 0.5 * fcd / fyd : 0.0;
        _ZavTxtZeile(
            f,
            "%s\316\\l,cal\316r = min{%s\316\\l\316r, 0.02, 0.5\316/.\316rf\316\\cd\316r/f\316\\yd\316r=%.5f} = %.5f\n",
            rho, rho, grenze, r->rhoLcal);
    } else {
        const double nenner = p->Beton.alpha * fyd;
        const double grenze = nenner > 0.0 ? 0.4 * fcd / nenner : 0.0;
        _ZavTxtZeile(f,
                     "%s\316\\l,cal\316r = min{%s\316\\l\316r, 0.02, "
                     "0.4\316/.\316rf\316\\cd\316r/(%s\316\\c\316/.\316rf\316\\yd\316r)=%.5f} = %.5f\n",
                     rho, rho, alpha, grenze, r->rhoLcal);
    }
    ZavLegendeEintragF("%s\316\\l\316r", "L\204ngsbewehrungsgrad", rho);
    ZavLegendeEintragF("%s\316\\c\316r", "Dauerstandbeiwert", alpha);

    const double k0 = r->Schnitt[0].kappa;
    std::string zeile;
    {
        char t[160];
        std::snprintf(t, sizeof t, "%s = 1+(200/d\316\\m%s\316r[mm])\316/0.5\316r = %.3f", kappa, hs, k0);
        zeile = t;
        if (RundeDezimal(k0 - 2.0, 3) > 0.0) {
            std::snprintf(t, sizeof t, " > 2.0 %s %s\316\\cal\316r = 2.0\n", kPfeil, kappa);
        } else {
            std::snprintf(t, sizeof t, " %s 2.0\n", "\xF3");
        }
        zeile += t;
    }
    _ZavTxtZeile(f, "%s", zeile.c_str());

    const char* e1 = etaEinschub.c_str();
    const char* es = stahlEinschub.c_str();
    if (std::fabs(L->sigmacdx[0]) >= kNull) {
        _ZavTxtZeile(f, "%s\316\\cd\316r = (%s\316\\cd,x\316r+%s\316\\cd,y\316r)/2 = %.3f MN/m\316/2\316r\n", kSigma,
                     kSigma, kSigma, r->sigmacd);
        if (ausgabe2008)
            _ZavTxtZeile(
                f,
                "v\316\\Rd,ct\316r = "
                "[0.21/\300\316\\c\316r%s%s\316/.\316r%s\316/.\316r(100\316/.\316r%s\316\\l,cal\316r\316/"
                ".\316rf\316\\ck\316r)\316/1/3\316r-0.12%s\316\\cd\316r]\316/.\316rd\316\\m%s\316r = %.2f kN/m\n",
                e1, es, kappa, rho, kSigma, hs, r->vRdct);
        else
            _ZavTxtZeile(
                f,
                "v\316\\Rd,ct\316r = "
                "[0.14%s%s\316/.\316r%s\316/.\316r(100\316/.\316r%s\316\\l,cal\316r\316/.\316rf\316\\ck\316r)\316/1/"
                "3\316r-0.12%s\316\\cd\316r]\316/.\316rd\316\\m%s\316r = %.2f kN/m\n",
                e1, es, kappa, rho, kSigma, hs, r->vRdct);
    } else if (ausgabe2008) {
        _ZavTxtZeile(f,
                     "v\316\\Rd,ct\316r = "
                     "0.21/\300\316\\c\316r%s%s\316/.\316r%s\316/.\316r(100\316/.\316r%s\316\\l,cal\316r\316/"
                     ".\316rf\316\\ck\316r)\316/1/3\316r\316/.\316rd\316\\m%s\316r = %.2f kN/m\n",
                     e1, es, kappa, rho, hs, r->vRdct);
    } else {
        _ZavTxtZeile(f,
                     "v\316\\Rd,ct\316r = "
                     "0.14%s%s\316/.\316r%s\316/.\316r(100\316/.\316r%s\316\\l,cal\316r\316/.\316rf\316\\ck\316r)\316/"
                     "1/3\316r\316/.\316rd\316\\m%s\316r = %.2f kN/m\n",
                     e1, es, kappa, rho, hs, r->vRdct);
    }
    ZavLegendeEintrag("v\316\\Rd,ct\316r", "%s", "Querkrafttragf\204higkeit l\204ngs des krit. Rundschnittes");
    ZavZeilenVorschub(f, 0.5);

    if (r->Kompakt) {
        _ZavTxtZeile(f, "\316bErh\224hung der Querkrafttragf\204higkeit\n");
        _ZavTxtZeile(f, "k = max{u\316\\crit\316r/u\316\\crit,red\316r, 1.2} = %.2f\n", r->k);
        _ZavTxtZeile(f, "v\316\\Rd,ct\316r = k\316/.\316rV\316\\Rd,ct\316r = %.2f kN/m\n", r->kvRdct);
        ZavZeilenVorschub(f, 0.5);
    }
}

namespace {

// Bold marker ('b') for the governing one of the static, dynamic and minimum area, regular ('r')
// for the others; the static area wins ties, then the dynamic one.
struct Marken {
    char statisch = 'r', dynamisch = 'r', minimum = 'r';
};

Marken marken(const DQM_SCHNITT& s) {
    const double a = RundeDezimal(s.Asw, 6), d = RundeDezimal(s.AswDyn, 6), m = RundeDezimal(s.AswMin, 6);
    Marken k;
    if (a >= d && a >= m)
        k.statisch = 'b';
    else if (d >= m)
        k.dynamisch = 'b';
    else
        k.minimum = 'b';
    return k;
}

std::string zelle(double flaeche) { return ZavZahlOderStriche(flaeche * 1e4, 5, 2); }

}  // namespace

double ZavBuegelreihen(FILE* f, int rows, const DQM_SCHNITT* R, double dsUsed, int legs, double /*dm*/, int outerState,
                       int plateKind) {
    if (!f) return 11.0;
    if (!R) rows = 0;
    const bool dyn = rows >= 1 && std::fabs(R[0].vEddyn) >= kNull;
    const double rand = DurchstZav().ListenRand;
    const char* const durchm = "\x8C";
    const int lit = ZavLiteraturNr(DurchstDIN1045_1Zitat());
    if (legs >= 2) {
        const int slot = ZavPositionMerken(f);
        ZavSetLinkerRand(f, rand + 14.0);
        ZavBildBuegelreihen(f, 2.5, 2.5, legs);
        ZavPositionZurueck(f, slot);
        ZavSetLinkerRand(f, rand);
    }
    std::fprintf(f, "#SHOWTABLE\n 0 0 0\n");
    std::fprintf(f, dyn ? " 2 1 -1 -1 5\n 2.5 16.5 33.5 51.5 62.5\n" : " 2 1 -1 -1 4\n 2.5 16.5 33.5 44.5\n");
    std::fprintf(f, " \316b\316\\Nr  Rundschnitt   aus Belastung   %sMindestbew      \316r\316bgew\204hlt\316r\n",
                 dyn ? "aus dynam.Belast. " : "");
    std::fprintf(f,
                 "  i    l\316\\w\316r     u\316\\\316r     v\316\\Ed\316r    erf A\316\\sw\316r%s   erf "
                 "A\316\\sw\316r     \316r(%d-schnittig)\316r\n",
                 dyn ? "  v\316\\Ed,dyn\316r  erf A\316\\sw\316r" : "", legs);
    std::fprintf(f, "       cm     m     MN/m      cm\316/2\316r  %s     cm\316/2\316r           cm\316/2\316r \n",
                 dyn ? "   MN/m      cm\316/2\316r " : "");

    bool fuss1 = false, fuss2 = false, fuss3 = false;
    const bool keineStaebe = !(dsUsed > 0.0) || rows < 1 || R[0].AsVorh < 0.0;
    if (rows < 1) {
        std::fprintf(f, "#END_OF_TEXT\n");
        ZavZeilenVorschub(f, -0.5);
    } else {
        for (int i = 0; i < rows; ++i) {
            const DQM_SCHNITT& s = R[i];
            const Marken m = marken(s);
            std::string z;
            char t[200];
            std::snprintf(t, sizeof t, " %2d  %5.1f  %5.2f  %5.4f   \316%c%5.2f\316r", i + 1, s.s * 100.0, s.u,
                          s.vEd * 0.001, m.statisch, s.Asw * 1e4);
            z = t;
            if (RundeDezimal(s.Asw * 1e4, 2) < 0.01) {
                z += "\316r\316/2\316r";
                fuss2 = true;
            } else {
                z += " ";
            }
            if (dyn) {
                std::snprintf(t, sizeof t, "   %5.4f   \316%c%s\316r", s.vEddyn * 0.001, m.dynamisch,
                              zelle(s.AswDyn).c_str());
                z += t;
            }
            std::snprintf(t, sizeof t, "     \316%c%s\316r ", m.minimum, zelle(s.AswMin).c_str());
            z += t;
            if (keineStaebe) {
                z += "        ----";
            } else {
                std::snprintf(t, sizeof t, "  \316u\316b%3d %s%3.0f (%5.2f)\316r", s.n, durchm, dsUsed * 1000.0,
                              s.AsVorh * 1e4);
                z += t;
                if (s.nMinMassg) {
                    z += "\316r\316/1\316r";
                    fuss1 = true;
                }
            }
            std::fprintf(f, "%s\n", z.c_str());
        }
        if (rows == 1) {
            const DQM_SCHNITT& s = R[1];
            std::string z;
            char t[200];
            std::snprintf(t, sizeof t, " %2d  %5.1f  %5.2f   -----    ---- ", 2, s.s * 100.0, s.u);
            z = t;
            if (dyn) z += "    -----     ---";
            std::snprintf(t, sizeof t, "     \316b%5.2f\316r\316/3\316r", s.AswMin * 1e4);
            z += t;
            if (keineStaebe) {
                z += "        ----";
            } else {
                std::snprintf(t, sizeof t, "  \316b%3d %s%3.0f (%5.2f)\316r", s.n, durchm, dsUsed * 1000.0,
                              s.AsVorh * 1e4);
                z += t;
                if (s.nMinMassg) {
                    z += "\316r\316/1\316r";
                    fuss1 = true;
                }
            }
            std::fprintf(f, "%s\n", z.c_str());
            fuss3 = true;
        }
        std::fprintf(f, "#END_OF_TEXT\n");
        ZavZeilenVorschub(f, -0.5);
    }

    if (fuss1 || fuss2 || fuss3) {
        ZavZeilenVorschub(f, -0.8);
        if (fuss1)
            ZavHinweisZeile(f,
                            " \316/1) Wegen der Begrenzung der Stababst\204nde nach [%d] Bild 72 ist vorh "
                            "A\316\\sw\316r\316/ >> erf A\316\\sw\316r\n",
                            lit);
        if (fuss2)
            ZavHinweisZeile(f,
                            " \316/2) f\201r diesen Schnitt ist nach [%d] Gl.109 keine Bew. erf., aber "
                            "v\316\\Rd,ct,a\316r\316/ nach Gl.112 noch nicht ausreichend\n",
                            lit);
        if (fuss3)
            ZavHinweisZeile(f, " \316/3) zweite Reihe mit Mindestbew. entsprechend [%d] Abschn.13.3.3 (7)\n", lit);
        ZavZeilenVorschub(f, 0.5);
    }

    if (outerState != 0) {
        ZavPlatzReservieren(f, 3);
        if (plateKind == 2) {
            _ZavTxtZeile(f,
                         "Hinweis: Ein zugeh\224riger \204u\341erer Rundschnitt zu Schnitt %d, liegt ganz oder "
                         "teilweise außerhalb",
                         rows);
            _ZavTxtZeile(
                f, "         der Fundamentfl\204che %s es brauchen keine weiteren Bewehrungsreihen bemessen zu werden.",
                kPfeil);
            if (rows == 1)
                _ZavTxtZeile(f,
                             "         Konstruktiv wird aber eine zweite Reihe im Abstand l\316\\w,2\316r = "
                             "l\316\\w,1\316r+(a\316\\R\316r-l\316\\w,1\316r)/2 angeordnet.");
            if (outerState == 2) {
                ZavZeilenVorschub(f, 0.5);
                ZavPlatzReservieren(f, 3);
                _ZavTxtZeile(f,
                             "\316bHinweis: Da der \204u\341ere Rundschnitt nicht an allen Fundamentr\204dern "
                             "außerhalb liegt, wird");
                _ZavTxtZeile(f,
                             "\316b         empfohlen die Querkrafttragf\204higkeit in den betroffenen "
                             "Schnittbereichen gesondert");
                _ZavTxtZeile(f, "\316b         nachzuweisen!");
            }
        } else {
            _ZavTxtZeile(f,
                         "Hinweis: Ein zugeh\224riger \204u\341erer Rundschnitt zu Schnitt %d, liegt außerhalb der "
                         "Verst\204rkung.",
                         rows);
            _ZavTxtZeile(f, "         %s es brauchen keine weiteren Bewehrungsreihen bemessen zu werden.", kPfeil);
            _ZavTxtZeile(f,
                         "         Konstruktiv wird aber eine zweite Reihe im Abstand s\316\\w\316r = "
                         "0.75\316/.\316rd\316\\m\316r angeordnet.");
        }
    }

    ZavLegendeEintrag("l\316\\w\316r", "%s", "Abstand von der Lasteinleitungsfl\204che");
    ZavLegendeEintrag("u", "%s", "ma\341geb. L\204nge des Nachweisschn. der Bew. Reihe");
    ZavLegendeEintrag("v\316\\Ed\316r", "%s", "aufzunehmende Querkraft im Nachweisschn.");
    ZavLegendeEintrag("erf A\316\\sw\316r", "%s", "erf. B\201gelbew. im Nachweisschn.");
    ZavLegendeEintrag("vorh A\316\\sw\316r", "%s", "gew\204hlte B\201gelbew. im Nachweisschn.");
    ZavSetLinkerRand(f, rand);
    ZAV_setFlags(f, 896);
    return dyn ? 13.0 : 11.0;
}

int ZavAeussererRundschnitt(FILE* f, const DQM* p, const DQM_SCHNITT* a, int kind, int rows, double vRdcta,
                            const DQM_ERGEBNIS_NEU* r) {
    if (!f || !p || !a || !r) return 0;
    if (a->Status != 0) {
        ZavZeilenVorschub(f, 0.5);
        return 0;
    }
    const DurchstListeZustand& z = DurchstListe();
    const char* hs = z.Hoehe.c_str();
    const char* const kappa = "\xD5";
    _ZavTxtZeile(f, "\316bNachweis des \204u\341eren Rundschnittes");
    char t[200];
    if (rows != 0)
        std::snprintf(t, sizeof t, "(l\316\\w,%d\316r+1.5\316/.\316rd\316\\m%s\316r)", rows, hs);
    else
        std::snprintf(t, sizeof t, "(l\316\\w\316r+1.5\316/.\316rd\316\\m%s\316r)", hs);
    ZavRundschnittLaenge(f, p, a, kind, "a", t, 0);
    ZavLegendeEintrag("u\316\\a\316r", "%s", "ma\341geb. L\204nge des \204u\341eren Rundschnittes");

    if (RundeDezimal(r->beta - r->betaRed, 2) == 0.0) {
        _ZavTxtZeile(f, "v\316\\Ed,a\316r = %s\316/.\316rV\316\\Ed\316r/u\316\\a\316r = %.2f kN/m\n", kBeta, a->vEd);
    } else {
        _ZavTxtZeile(f, "\273\316\\red\316r = max{\273/(1+0.1\316/.\316rl\316\\w,%d\316r/d\316\\m\316r), 1.1} = %.2f\n",
                     rows, r->betaRed);
        if (r->VEdQ > 0.001)
            _ZavTxtZeile(
                f,
                "v\316\\Ed,a\316r = \273\316\\red\316r/\273\316/.\316rV\316\\Ed,crit\316r/u\316\\a\316r = %.2f kN/m\n",
                a->vEd);
        else
            _ZavTxtZeile(f, "v\316\\Ed,a\316r = %s\316\\red\316r\316/.\316rV\316\\Ed\316r/u\316\\a\316r = %.2f kN/m\n",
                         kBeta, a->vEd);
    }

    std::string zeile;
    if (rows != 0)
        std::snprintf(t, sizeof t,
                      "%s\316\\a\316r = 1-0.29\316/.\316rl\316\\w,%d\316r/(3.5\316/.\316rd\316\\m%s\316r) = %.3f",
                      kappa, rows, hs, a->kappa);
    else
        std::snprintf(t, sizeof t,
                      "%s\316\\a\316r = 1-0.29\316/.\316rl\316\\w\316r/(3.5\316/.\316rd\316\\m%s\316r) = %.3f", kappa,
                      hs, a->kappa);
    zeile = t;
    std::string faktor;
    if (std::fabs(a->kappaCal - a->kappa) < kNull) {
        std::snprintf(t, sizeof t, " %s 0.71\n", "\xF2");
        faktor = format1("%s\316\\a\316r", kappa);
    } else {
        std::snprintf(t, sizeof t, " < 0.71\n %s %s\316\\a,cal\316r = 0.71\316r\n", kPfeil, kappa);
        faktor = format1("%s\316\\a,cal\316r", kappa);
    }
    zeile += t;
    _ZavTxtZeile(f, "%s", zeile.c_str());
    ZavLegendeEintragF("%s\316\\a\316r", "Beiwert zur Ber\201cksichtigung des \232bergangs zum Plattenbereich", kappa);

    int ergebnis = 0;
    const double vR = RundeDezimal(vRdcta, 2), vE = RundeDezimal(a->vEd, 2);
    if (vR < vE) {
        _ZavTxtZeile(f,
                     "\316bv\316\\Rd,ct,a\316r\316b = %s\316/.\316r\316bv\316\\Rd,ct\316r\316b = %.2f kN/m < "
                     "v\316\\Ed,a\316r\316b\n",
                     faktor.c_str(), vRdcta);
        ergebnis = 1;
    } else {
        _ZavTxtZeile(f, "v\316\\Rd,ct,a\316r = %s\316/.\316rv\316\\Rd,ct\316r = %.2f kN/m %s v\316\\Ed,a\316r\n",
                     faktor.c_str(), vRdcta, "\xF2");
    }
    ZavLegendeEintrag("v\316\\Rd,ct,a\316r", "%s",
                      "Querkrafttragf\204higkeit l\204ngs des \204u\341eren Rundschnittes");
    ZavZeilenVorschub(f, 0.5);
    return ergebnis;
}

void ZavVRdMax(FILE* f, double vRdmax) {
    if (!f) return;
    _ZavTxtZeile(f, "\316bMaximale Querkrafttragf\204higkeit");
    _ZavTxtZeile(f, "v\316\\Rd,max\316r = 1.5\316/.\316rv\316\\Rd,ct\316r = %.2f kN/m\n", vRdmax);
    ZavLegendeEintrag("v\316\\Rd,max\316r", "%s", "max. Querkraftragf. bei Anordnung einer Durchstanzbew.");
    ZavZeilenVorschub(f, 0.5);
}

namespace {

// Bar-diameter line; faktor is the factor of d_m in the limit ("0.05" stirrups, "0.08" bent-up
// bars).
void stabdurchmesserZeile(FILE* f, const char* faktor, double dsMaxOption, double dsLimit, double dsUsed) {
    char t[160];
    if (RundeDezimal(dsLimit, 5) < RundeDezimal(dsMaxOption, 5)) {
        const std::string form = std::string("d\316\\s,max\316r > ") + faktor + "\316/.\316rd\316\\m\316r = %.1f mm";
        std::snprintf(t, sizeof t, form.c_str(), dsLimit * 1000.0);
    } else {
        const std::string form = std::string("d\316\\s,max\316r \xF3 ") + faktor + "\316/.\316rd\316\\m\316r = %.1f mm";
        std::snprintf(t, sizeof t, form.c_str(), dsLimit * 1000.0);
    }
    if (dsUsed > 0.0)
        _ZavTxtZeile(f, "%s  %s  gew\204hlt d\316\\s\316r = %.0f mm\n", t, kPfeil, dsUsed * 1000.0);
    else
        _ZavTxtZeile(f, "%s  %s \316bAchtung der zul\204ssige Stabdurchmesser ist kleiner als %.0f mm !\n", t, kPfeil,
                     1000.0 * 0.006);
}

}  // namespace

void ZavStabdurchmesser(FILE* f, double dsMaxOption, double dsLimit, double dsUsed) {
    if (f) stabdurchmesserZeile(f, "0.05", dsMaxOption, dsLimit, dsUsed);
}

void ZavMindestbewehrungsgrad(FILE* f, int lightweight, int, int, double rhoWmin) {
    if (!f) return;
    const char* const rho = "\xCB";
    std::string zeile = format1("%s\316\\w,min\316r = 0.6\316/.\316r", rho);
    zeile += format1("%s = 0.6\316/.\316r0.16\316/.\316rf\316\\ctm\316r/f\316\\yk\316r", rho);
    if (lightweight) zeile += format1("\316/.\316r%s\316\\1\316r", "\xC1");
    char t[40];
    std::snprintf(t, sizeof t, " = %.5f", rhoWmin);
    zeile += t;
    _ZavTxtZeile(f, "%s", zeile.c_str());
    const char* din = DurchstDIN1045_1Zitat();
    ZavLegendeQuelle(rho, "Grundwerte der Mindestbew. nach [%d], Tab.29", din);
    ZavLegendeQuelleF("%s\316\\w,min\316r", "Mindestbewehrungsgrad nach [%d] 13.3.3 (2)", rho, din);
    ZavLegendeQuelle("f\316\\ctm\316r", "Mittelwert der zentr. Zugfestigkeit des Betons nach [%d] Tab.9", din);
}

int ZavSchraegstaebe(FILE* f, const DQM* p, const DQM_OPTION* o, const DQM_SCHNITT* s, int kind, double rhoWmin,
                     double dsLimit, double dsUsed) {
    if (!f || !p || !o || !s) return 0;
    const char* const alpha = "\xBA";
    const char* const gamma = "\xC0";
    const char* const rho = "\xCB";
    const Marken m = marken(*s);
    const bool dyn = std::fabs(s->vEddyn) >= kNull;
    const DurchstListeZustand& z = DurchstListe();

    _ZavTxtZeile(f, "\316bBemessung f\201r Schr\204gst\204be");
    const std::string abstand = format1("0.5\316/.\316rd\316\\m%s\316r", z.Hoehe.c_str());
    ZavRundschnittLaenge(f, p, s, kind, "", abstand.c_str(), 0);

    _ZavTxtZeile(f, "v\316\\Ed\316r = %s\316/.\316rV\316\\Ed\316r/u = %.2f kN/m\n", kBeta, s->vEd);
    _ZavTxtZeile(f,
                 "erf A\316\\sw\316r = "
                 "(v\316\\Ed\316r-v\316\\Rd,ct\316r)\316/.\316ru/(1.3\316/.\316rsin(%s)\316/.\316rf\316\\yk\316r/"
                 "%s\316\\s\316r) = \316%c%.2f\316r cm\316/2\316r",
                 alpha, gamma, m.statisch, s->Asw * 1e4);
    if (dyn) {
        char t[200];
        std::snprintf(t, sizeof t, "v\316\\Ed,dyn\316r = %s\316/.\316rV\316\\Ed,dyn\316r/u = %.2f kN/m", kBeta,
                      s->vEddyn);
        if (RundeDezimal(s->AswDyn, 6) != 0.0) {
            _ZavTxtZeile(f, "%s\n", t);
            _ZavTxtZeile(f,
                         "erf A\316\\sw,dyn\316r = "
                         "(v\316\\Ed,dyn\316r-v\316\\Rd,ct\316r)\316/.\316ru/(1.3\316/.\316rsin(%s)\316/"
                         ".\316r\243%s\316\\sw\316r) =\316%c%.2f\316r cm\316/2\316r",
                         alpha, kSigma, m.dynamisch, s->AswDyn * 1e4);
        } else {
            _ZavTxtZeile(f, "%s %s v\316\\rd,ct\316r %s dynam. Belastung nicht ma\341gebend", t, "\xF3", kPfeil);
        }
    }
    const std::string eta1 = p->Beton.Leichtbeton ? format1("\316/.\316r%s\316\\1\316r", "\xC1") : std::string();
    _ZavTxtZeile(f, "min %s\316\\w\316r = 0.16\316/.\316rf\316\\ctm\316r/f\316\\yk\316r%s = %.5f\n", rho, eta1.c_str(),
                 rhoWmin);
    _ZavTxtZeile(f,
                 "min A\316\\sw\316r = min %s\316\\w\316r\316/.\316rd\316\\m\316r\316/.\316ru/sin(%s) = "
                 "\316%c%.2f\316r cm\316/2\316r",
                 rho, alpha, m.minimum, s->AswMin * 1e4);
    if (s->AsVorh >= 0.0) {
        stabdurchmesserZeile(f, "0.08", o->dsMax, dsLimit, dsUsed);
        _ZavTxtZeile(f,
                     "Gew\204hlt: \316bvorh A\316\\sw\316r\316b = \316u%d %s %.0f\316r\316b\316u (%.2f "
                     "cm\316/2\316r\316b\316u)\316r\316b\316u",
                     s->n, "\x8C", dsUsed * 1000.0, s->AsVorh * 1e4);
    }
    ZavZeilenVorschub(f, 0.5);
    return 0;
}

namespace {

void abschlussNichtMoeglich(FILE* f, double rand) {
    ZavSetLinkerRand(f, rand);
    std::fprintf(f, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    std::fprintf(f, " \316b%s NACHWEIS NICHT M\231GLICH!\n", kPfeil);
    std::fprintf(f, "#END_OF_TEXT\n");
}

std::string einschub(double wert, const char* symbol, const char* index) {
    if (wert > 0.99999 && wert < 1.00001) return std::string();
    return format1((std::string("\316/.\316r%s\316\\") + index + "\316r").c_str(), symbol);
}

// Required ratio line; formB is the form of the v_Rd,max step.
void verhaeltnisZeile(FILE* f, const DQM_ERGEBNIS_NEU& r, bool formB, double wert) {
    const char* const rho = "\xCB";
    const char* const kappa = "\xD5";
    const std::string e1 = einschub(r.eta1, "\xC1", "1");
    const std::string es = einschub(r.Stahlfaktor, "\xBA", "s");
    const bool sigma = std::fabs(r.sigmacd) >= kNull;
    const std::string grund = Durchstanz().Ausgabe2008 ? "0.21/\300\316\\c\316r" : "0.14";
    std::string form;
    if (!formB) {
        const char* k = r.Kompakt ? "/k" : "";
        if (sigma)
            form = std::string("%s\316\\l,erf\316r = [((v\316\\Ed\316r") + k + "/d\316\\m\316r)+0.12" + kSigma +
                   "\316\\cd\316r)/(" + grund +
                   "%s%s\316/.\316r%s)]\316/3\316r/(100\316/.\316rf\316\\ck\316r) = %.5f\n";
        else
            form = std::string("%s\316\\l,erf\316r = [(v\316\\Ed\316r") + k + "/d\316\\m\316r)/(" + grund +
                   "%s%s\316/.\316r%s)]\316/3\316r/(100\316/.\316rf\316\\ck\316r) = %.5f\n";
    } else if (sigma) {
        form = std::string("%s\316\\l,erf\316r = [((v\316\\Ed\316r/(1.5\316/.\316rd\316\\m\316r))+0.12") + kSigma +
               "\316\\cd\316r)/(" + grund + "%s%s\316/.\316r%s)]\316/3\316r/(100\316/.\316rf\316\\ck\316r) = %.5f\n";
    } else {
        form = std::string("%s\316\\l,erf\316r = [(v\316\\Ed\316r/d\316\\m\316r)/(1.5\316/.\316r") + grund +
               "%s%s\316/.\316r%s)]\316/3\316r/(100\316/.\316rf\316\\ck\316r) = %.5f\n";
    }
    char t[400];
    std::snprintf(t, sizeof t, form.c_str(), rho, e1.c_str(), es.c_str(), kappa, wert);
    _ZavTxtZeile(f, "%s", t);
}

// Required longitudinal reinforcement lines.
void bewehrungsZeilen(FILE* f, const DQM* p, const DQM_OPTION* o, const DQM_ERGEBNIS_NEU& first,
                      const DQM_ERGEBNIS_NEU& r, bool formB) {
    const char* const rho = "\xCB";
    const char* hs = DurchstListe().Hoehe.c_str();
    const double dAs = formB ? r.dAsMax : r.dAs;
    const double dAsx = formB ? r.dAsxMax : r.dAsx;
    const double dAsy = formB ? r.dAsyMax : r.dAsy;
    if (p->Plattenart != 2) {
        _ZavTxtZeile(f, "a\316\\s,erf\316r = \316b%.2f\316r cm\316/2\316r/m (je Richtung)\n",
                     ((o->asx + o->asy) / 2.0 + dAs) * 1e4);
        ZavLegendeEintrag("a\316\\s,erf\316r", "%s", "erforderliche L\204ngsbew. inkl. vorh. Bew.(je Richtung)");
        return;
    }
    const char* legende = "zus\204tzlich zur vorh. Biegebew. im krit. Rundschnitt erf. L\204ngsbew.";
    BEWWAHLPOS* pos = Durchstanz().Positionen;
    if (formB) {
        _ZavTxtZeile(
            f,
            "erf dA\316\\s,x,crit\316r = %s\316\\l,erf\316r\316/.\316rb\316\\y,crit\316r\316/.\316rd\316\\m%s\316r - "
            "vorh A\316\\s,x,crit\316r = \316b%.1f cm\316/2",
            rho, hs, dAsx * 1e4);
        _ZavTxtZeile(
            f,
            "erf dA\316\\s,y,crit\316r = %s\316\\l,erf\316r\316/.\316rb\316\\x,crit\316r\316/.\316rd\316\\m%s\316r - "
            "vorh A\316\\s,y,crit\316r = \316b%.1f cm\316/2",
            rho, hs, dAsy * 1e4);
        ZavLegendeEintrag("erf dA\316\\s,x,crit\316r/dA\316\\s,y,crit\316r", "%s", legende);
        if (pos) ZavBEWWAHLPOS_Gewaehlt(f, p->Stahl.Name.c_str(), 2, pos + DQM_POS_LAENGS_MAX_X);
        return;
    }
    if (p->Art[0] == 2 || p->Art[0] == 4) {
        const std::string text =
            first.Kompakt ? std::string("a\316\\crit,red\316r") : format1("1.5\316/.\316rd\316\\m%s\316r", hs);
        const char* tx = text.c_str();
        auto breiteY = [&] {
            _ZavTxtZeile(f, "b\316\\crit,y\316r = b\316\\1\316r +2\316/.\316r%s = %.1f cm\n", tx, first.bycrit * 100.0);
        };
        auto breiteX = [&] {
            _ZavTxtZeile(f, "b\316\\crit,x\316r = a\316\\1\316r +  %s = %.1f cm\n", tx, first.bxcrit * 100.0);
        };
        if (RundeDezimal(dAsy, 8) == 0.0) {
            breiteY();
            _ZavTxtZeile(f,
                         "erf dA\316\\s,crit,x\316r = ((%s\316\\l,erf\316r\316/.\316r%s)\316/2\316r/vorh "
                         "a\316\\s,u,y\316r-vorh a\316\\s,u,x\316r)\316/.\316rb\316\\crit,y\316r = %.1f cm\316/2",
                         rho, tx, dAsx * 1e4);
        } else if (RundeDezimal(dAsx, 8) == 0.0) {
            breiteX();
            _ZavTxtZeile(f,
                         "erf dA\316\\s,crit,y\316r = ((%s\316\\l,erf\316r\316/.\316r%s)\316/2\316r/vorh "
                         "a\316\\s,u,x\316r-vorh a\316\\s,u,y\316r)\316/.\316rb\316\\crit,x\316r = %.1f cm\316/2",
                         rho, tx, dAsy * 1e4);
        } else {
            breiteX();
            breiteY();
            _ZavTxtZeile(f,
                         "erf dA\316\\s,crit,x\316r = (%s\316\\l,erf\316r\316/.\316r%s - vorh "
                         "a\316\\s,u,x\316r)\316/.\316rb\316\\crit,y\316r = %.1f cm\316/2",
                         rho, tx, dAsx * 1e4);
            _ZavTxtZeile(f,
                         "erf dA\316\\s,crit,y\316r = (%s\316\\l,erf\316r\316/.\316r%s - vorh "
                         "a\316\\s,u,y\316r)\316/.\316rb\316\\crit,x\316r = %.1f cm\316/2",
                         rho, tx, dAsy * 1e4);
        }
        ZavLegendeEintrag("b\316\\crit,x\316r/b\316\\crit,y\316r", "%s",
                          "Abmessung des krit. Rundschnittes in den Bew. Richtungen");
    } else {
        _ZavTxtZeile(
            f,
            "erf dA\316\\s,crit,x\316r = %s\316\\l,erf\316r\316/.\316rb\316\\y,crit\316r\316/.\316rd\316\\m%s\316r - "
            "vorh A\316\\s,x,crit\316r = %.1f cm\316/2",
            rho, hs, dAsx * 1e4);
        _ZavTxtZeile(
            f,
            "erf dA\316\\s,crit,y\316r = %s\316\\l,erf\316r\316/.\316rb\316\\x,crit\316r\316/.\316rd\316\\m%s\316r - "
            "vorh A\316\\s,y,crit\316r = %.1f cm\316/2",
            rho, hs, dAsy * 1e4);
    }
    ZavLegendeEintrag("erf dA\316\\s,crit\316r", "%s", legende);
    if (pos) ZavBEWWAHLPOS_Gewaehlt(f, p->Stahl.Name.c_str(), 2, pos + DQM_POS_LAENGS_X);
}

void vRdMaxKopf(FILE* f, const DQM_ERGEBNIS_NEU& r) {
    ZavVRdMax(f, r.vRdmax);
    ZavZeilenVorschub(f, 0.5);
}

// Verdict and reinforcement of one pass; true when the pass passed.
bool urteil(FILE* f, double rand, const DQM* p, const DQM_OPTION* o, const DQM_ERGEBNIS_NEU& first,
            const DQM_ERGEBNIS_NEU& r) {
    switch (r.Status) {
    case 0:
        ZavZeilenVorschub(f, 0.5);
        _ZavTxtZeile(f,
                     "\316bv\316\\Rd,ct\316r\316b %s v\316\\Ed,crit\316r\316b %s \316_keine\316r\316b zus\204tzliche "
                     "Bewehrung erforderlich\n",
                     "\xF2", kPfeil);
        ZavZeilenVorschub(f, 1.0);
        return true;
    case 1:
        ZavZeilenVorschub(f, 0.5);
        _ZavTxtZeile(
            f,
            "\316bv\316\\Rd,ct\316r\316b < v\316\\Ed,crit\316r\316b \316b%s \316_Erh\224hung der L\204ngsbewehrung\n",
            kPfeil);
        ZavZeilenVorschub(f, 1.0);
        _ZavTxtZeile(
            f, "\316bErforderliche L\204ngsbewehrung im krit. Rundschnitt um v\316\\Rd,ct\316r\316b einzuhalten\n");
        verhaeltnisZeile(f, r, false, r.rhoLerf);
        bewehrungsZeilen(f, p, o, first, r, false);
        ZavZeilenVorschub(f, 0.5);
        return true;
    case 2: {
        vRdMaxKopf(f, r);
        if (r.VerhMax < 0.999) {
            _ZavTxtZeile(f,
                         "\316bv\316\\Rd,max\316r\316b < v\316\\Ed,crit\316r\316b \316b%s \316_Erh\224hung der "
                         "L\204ngsbewehrung",
                         kPfeil);
            _ZavTxtZeile(f, "                       \316b\316_und Durchstanzbewehrung erforderlich\n");
            ZavZeilenVorschub(f, 1.0);
            _ZavTxtZeile(f, "\316bErforderliche L\204ngsbewehrung um v\316\\Rd,max\316r\316b einzuhalten\n");
            verhaeltnisZeile(f, r, true, r.rhoLerfMax);
            bewehrungsZeilen(f, p, o, first, r, true);
            ZavZeilenVorschub(f, 0.5);
        } else {
            _ZavTxtZeile(f,
                         "\316bv\316\\Rd,ct\316r\316b %s v\316\\Ed,crit\316r\316b %s v\316\\Rd,max\316r\316b %s "
                         "\316_Durchstanzbewehrung erforderlich\n",
                         "\xF3", "\xF3", kPfeil);
            ZavZeilenVorschub(f, 1.0);
        }
        ZavSetLinkerRand(f, rand);
        if (o->BewArt == 1) {
            ZavSchraegstaebe(f, p, o, &r.Schraeg, r.Art, r.rhoWmin, r.dsGrenz, r.ds);
            return ZavAeussererRundschnitt(f, p, &r.SchraegAussen, r.Art, 0, r.vRdcta, &r) == 0;
        }
        ZAV_reserveSpaceCM(f, 4.0);
        _ZavTxtZeile(f, "\316bErmittlung einer Durchstanzbewehrung aus B\201gelreihen\n");
        ZavHinweisZeile(f, "Hinweis: die gew\204hlte Bew. ist jeweils gleichm\204\341ig im Schnitt zu verteilen");
        ZavZeilenVorschub(f, 0.3);
        if (o->ErsteReiheRegel == 2)
            _ZavTxtZeile(f,
                         "gew\204hlter Abstand f\201r die erste Bewehrungsreihe:  l\316\\w1\316r = "
                         "%.2f\316/.\316rd\316\\m\316r (Benutzervorgabe)\n",
                         o->ErsteReiheFaktor);
        ZavMindestbewehrungsgrad(f, p->Beton.Leichtbeton, 0, 0, r.rhoWmin);
        ZavStabdurchmesser(f, o->dsMax, r.dsGrenz, r.ds);
        ZavZeilenVorschub(f, 0.3);
        const int rows = std::clamp(r.nReihen, 0, DQM_MAX_BUEGELREIHEN - 1);
        ZavBuegelreihen(f, rows, r.Reihe, r.ds, o->Schnitte, p->dm, r.Aussen.Status, p->Plattenart);
        // Stirrups pass only when the outer perimeter needs no further reinforcement.
        return ZavAeussererRundschnitt(f, p, &r.Aussen, r.Art, rows, r.vRdctAussen, &r) == 0;
    }
    case 3:
        vRdMaxKopf(f, r);
        _ZavTxtZeile(f,
                     "\316bv\316\\Rd,max\316r\316b < v\316\\Ed,crit\316r\316b %s \316_maximale "
                     "Querkrafttragf\204higkeit \201berschritten!\n",
                     kPfeil);
        ZavZeilenVorschub(f, 0.5);
        return false;
    default:
        return true;
    }
}

}  // namespace

void ZavDurchstanzenDIN1045neu(FILE* f, double rand, const DQM* p, const DQM_LAST* L, const DQM_OPTION* o,
                               const DQM_ERGEBNIS_NEU* result) {
    if (!f || !p || !L || !o || !result) return;
    DurchstZav().ListenRand = rand;
    std::fflush(f);
    ZAV_setLayout(f, 4115);
    ZAV_setFlags(f, 896);
    ZavSetLinkerRand(f, rand);
    ZAV_setYPositionCM(f, 1, -0.4);
    DurchstListeZuruecksetzen();
    DurchstListeZustand& z = DurchstListe();
    bool zweiFaelle = false;
    const DQM_ERGEBNIS_NEU* cur = result;
    const char* const le = "\xF3";

    if (p->Verstaerkung[0] != 0) {
        _ZavTxtZeile(f, "\316bLasteinleitungsfl\204che\n");
        const double h15 = 1.5 * p->hs[0];
        if (p->Verstaerkung[0] == 2) {
            if (p->lsx[0] > h15) {
                _ZavTxtZeile(f, "l\316\\H\316r > 1.5\316/.\316rh\316\\H\316r = %.1f cm\n", h15 * 100.0);
                zweiFaelle = true;
            } else {
                _ZavTxtZeile(f, "l\316\\H\316r %s 1.5\316/.\316rh\316\\H\316r = %.1f cm\n", le, h15 * 100.0);
                _ZavTxtZeile(f, "d\316\\St,cal\316r = d\316\\St\316r + 2\316/.\316rl\316\\H\316r = %.1f cm\n",
                             result->a * 100.0);
                if (3.5 * p->dm + kNull < result->a) {
                    ZavZeilenVorschub(f, 1.0);
                    _ZavTxtZeile(f, "\316bd\316\\St,cal\316r\316b > 3.5\316/.\316r\316bd\316\\m\316r\316b\n");
                    _ZavTxtZeile(f,
                                 "\316b%s Durchmesser der Lasteinleitungsfl\204che gr\224\341er als nach [%d], Abschn. "
                                 "10.5.2, zul\204ssig!\n",
                                 kPfeil, ZavLiteraturNr(DurchstDIN1045_1Zitat()));
                    abschlussNichtMoeglich(f, rand);
                    return;
                }
            }
        } else {
            const bool xIn = p->lsx[0] <= h15, yIn = p->lsy[0] <= h15;
            const std::string tx = xIn ? format1("l\316\\H,x\316r %s 1.5\316/.\316rh\316\\H\316r", le)
                                       : std::string("l\316\\H,x\316r > 1.5\316/.\316rh\316\\H\316r");
            const std::string ty = yIn ? format1("l\316\\H,y\316r %s 1.5\316/.\316rh\316\\H\316r", le)
                                       : std::string("l\316\\H,y\316r > 1.5\316/.\316rh\316\\H\316r");
            _ZavTxtZeile(f, "%s = %.1f cm\n", tx.c_str(), h15 * 100.0);
            _ZavTxtZeile(f, "%s = %.1f cm\n", ty.c_str(), h15 * 100.0);
            ZavLegendeEintrag("l\316\\H,x\316r,l\316\\H,y\316r", "%s", "Abstand St\201tzenrand/Verst\204rkungsrand");
            ZavLegendeEintrag("h\316\\H\316r", "%s", "Verst\204rkungsh\224he");
            if (xIn && yIn) {
                _ZavTxtZeile(f, "c\316\\x,cal\316r = c\316\\x\316r + 2\316/.\316rl\316\\H,x\316r = %.1f cm\n",
                             result->a * 100.0);
                _ZavTxtZeile(f, "c\316\\y,cal\316r = c\316\\y\316r + 2\316/.\316rl\316\\H,y\316r = %.1f cm\n",
                             result->b * 100.0);
                z.Abmessung = ",cal";
                ZavLegendeEintrag("c\316\\x\316r,c\316\\y\316r", "%s",
                                  "ma\341geb. Abmessungen der Lasteinleitungsfl\204che");
            } else {
                zweiFaelle = true;
            }
        }
        if (zweiFaelle) _ZavTxtZeile(f, "%s Fallunterscheidung f\201r kritischen Runschnitt\n", kPfeil);
        ZavZeilenVorschub(f, 0.5);
        // Case A needs the strengthening record; without one the case distinction cannot be printed.
        if (zweiFaelle && result->Link <= 0) zweiFaelle = false;
        if (zweiFaelle) {
            cur = result + result->Link;
            z.Abmessung = z.Hoehe = ",in";
            z.Fall = "(intern)";
            ZavZeilenVorschub(f, 0.5);
            ZAV_reserveSpaceCM(f, 7.75);
            _ZavTxtZeile(f, "\316bFALL A: \316_Durchstanzen der St\201tze durch die Verst\204rkung");
            ZavZeilenVorschub(f, 0.25);
            if (p->Verstaerkung[0] == 2)
                _ZavTxtZeile(f, "d\316\\St,in\316r = %.1f cm   d\316\\m,in\316r = %.1f cm\n", cur->a * 100.0,
                             cur->Schnitt[0].d * 100.0);
            else
                _ZavTxtZeile(
                    f, "c\316\\x,in\316r = %5.1f cm   c\316\\y,in\316r = %5.1f cm   d\316\\m,in\316r = %4.1f cm\n",
                    cur->a * 100.0, cur->b * 100.0, cur->Schnitt[0].d * 100.0);
            ZavZeilenVorschub(f, 0.75);
        }
    }

    bool bestanden = true;
    for (int pass = 0;; ++pass) {
        ZAV_reserveSpaceCM(f, 7.0);
        const int slot = ZavPositionMerken(f);
        ZAV_setYPositionCM(f, 1, -0.7);
        ZavSetLinkerRand(f, rand + 11.7);
        const DQM_SCHNITT& massg = cur->Kompakt ? cur->Schnitt[2] : cur->Schnitt[0];
        bool aussen = massg.Status != 0;
        int single = 1;
        if (cur->Status == 2)
            single = aussen ? 1 : 0;
        else if (cur->Status == 3)
            aussen = false;
        ZavNachweisschnitte(f, p, o, cur, single);
        ZavSetLinkerRand(f, rand);
        const int slot2 = ZavPositionMerken(f);
        ZavPositionZurueck(f, slot);
        if (zweiFaelle && aussen) {
            _ZavTxtZeile(f, "\316bDer kritische Rundschnitt liegt au\341erhalb der Verst\204rkung.");
            ZavZeilenVorschub(f, 0.5);
            _ZavTxtZeile(f, "\316b%s FALL A nicht ma\341gebend.", kPfeil);
            ZavPositionZurueck(f, slot2);
        } else {
            ZavPositionFreigeben(slot2);
            if (o->BetaMethode == 2) ZavBeiwertBeta(f, p, L, cur);
            ZavKritischerRundschnitt(f, p, L, o, cur);
            ZavTragfaehigkeitOhneBewehrung(f, p, o, L, cur);
            bestanden = urteil(f, rand, p, o, *result, *cur);
        }
        ZavZwischenbereiche(f, pass == 0 ? 0 : 2);
        ZavZwischenbereiche(f, pass == 0 ? 1 : 3);
        if (!zweiFaelle) break;
        zweiFaelle = false;
        z.Fall = "(extern)";
        z.Abmessung = z.Hoehe = ",ex";
        ZavZeilenVorschub(f, 0.75);
        ZAV_reserveSpaceCM(f, 7.75);
        _ZavTxtZeile(f, "\316bFALL B: \316_Durchstanzen der Verst\204rkung durch die Platte");
        ZavZeilenVorschub(f, 0.25);
        if (p->Verstaerkung[0] == 2)
            _ZavTxtZeile(f, "d\316\\St,ex\316r = %.1f cm   d\316\\m,ex\316r = %.1f cm\n", result->a * 100.0,
                         result->Schnitt[0].d * 100.0);
        else
            _ZavTxtZeile(f, "c\316\\x,ex\316r = %5.1f cm   c\316\\y,ex\316r = %5.1f cm   d\316\\m,ex\316r = %4.1f cm\n",
                         result->a * 100.0, result->b * 100.0, result->Schnitt[0].d * 100.0);
        ZavZeilenVorschub(f, 0.75);
        cur = result;
    }

    if (o->SpannweitenDrucken && bestanden) {
        ZAV_setYPositionCM(f, 4, -0.2);
        ZavSetLinkerRand(f, rand);
        ZAV_setFlags(f, 896);
        ZavMindestlaengsbewehrung(f, p->Plattenart, p->Lage[0], &cur->Mindest);
    }
    if (p->Plattenart != 2 && p->Art[0] != 2 && p->Art[0] != 3 && (cur->rx <= p->dm || cur->ry <= p->dm)) {
        ZAV_setYPositionCM(f, 4, -0.2);
        ZavSetLinkerRand(f, rand);
        std::fprintf(f, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
        std::fprintf(f, " \316bKonstruktiver Hinweis:\n");
        std::fprintf(
            f,
            " Bei Lasteinleitungsfl\204chen mit einem Randabstand kleiner als d\316\\m\316r ist eine Randbewehrung\n");
        std::fprintf(f,
                     " nach [%d] 13.3.2 (10) erforderlich, wenn es sich nicht um ein innenliegendes Bauteil handelt.\n",
                     ZavLiteraturNr(DurchstDIN1045_1Zitat()));
        std::fprintf(f, "#END_OF_TEXT\n");
    }
    if (!bestanden) abschlussNichtMoeglich(f, rand);
}

TALP_MODULE_RESET(Checks, "durchst/durchst1zav", DurchstListeZuruecksetzen)
