// The stand-alone punching list: text in columns, the input summaries of both standards, the
// scale and drawing of the situation with its dimension rows, and the column text of the heading.
#include "durchst/durchstliste.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "base/einheiten.h"
#include "base/ibauteil.h"
#include "base/igeo2d.h"
#include "base/ingo.h"
#include "durchst/durchst.h"
#include "durchst/durchst1zav.h"
#include "durchst/durchstzav.h"
#include "material/zavmaterial.h"
#include "nad/inorm.h"
#include "platform/brovgrft.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "report/ioliplot.h"
#include "report/ioliwrt.h"
#include "report/zavpara.h"
#include "report/zavsymbol.h"

namespace {

constexpr std::size_t kMaxZeilen = 100;
constexpr std::size_t kMaxZeichen = 119;
constexpr double kZeilenHoehe = 0.38;  // cm per text line

std::vector<std::string>& Zeilen() {
    static std::vector<std::string> zeilen;
    return zeilen;
}

bool Fortsetzung(const std::string& z) { return !z.empty() && z[0] == '~'; }
bool Trenner(const std::string& z) { return z.size() < 2; }
bool NichtNull(double v) { return std::fabs(v) > 0.00001; }

using namespace zavsymbol;

}  // namespace

DurchstZeichnungsLage& DurchstZeichnung() {
    static DurchstZeichnungsLage lage;
    return lage;
}

void SpaltenTextLoeschen() { Zeilen().clear(); }

void SpaltenTextZeile(const char* text) {
    if (Zeilen().size() >= kMaxZeilen) return;
    std::string z = text ? text : "";
    if (z.size() > kMaxZeichen) z.resize(kMaxZeichen);
    Zeilen().push_back(std::move(z));
}

void SpaltenTextZeileF(const char* format, double a, double b) {
    char puffer[256];
    std::snprintf(puffer, sizeof puffer, format, a, b);
    SpaltenTextZeile(puffer);
}

void SpaltenTextZeileFS(const char* format, const char* text, double a, double b) {
    char puffer[256];
    std::snprintf(puffer, sizeof puffer, format, text, a, b);
    SpaltenTextZeile(puffer);
}

int SpaltenTextAnzahl() { return static_cast<int>(Zeilen().size()); }

double ZavSpaltenText(FILE* list, int columns, double leftMargin, double columnStep) {
    const auto& z = Zeilen();
    const int n = static_cast<int>(z.size());
    if (columns < 1) columns = 1;
    int L = n / columns;
    // A column must not end just before a continued line: lengthen the columns until none does.
    for (bool verschoben = true; verschoben;) {
        verschoben = false;
        int ende = L;
        for (int c = 0; c + 1 < columns && ende < n; ++c) {
            if (Fortsetzung(z[static_cast<std::size_t>(ende)])) {
                ++L;
                verschoben = true;
                break;
            }
            ende += L + 1;
        }
    }
    ZAV_reserveSpaceCM(list, L * kZeilenHoehe);
    ZavSetLinkerRand(list, leftMargin);
    const int slot = ZavPositionMerken(list);
    std::fprintf(list, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
    int spalte = 0;
    int inSpalte = 0;
    bool spaltenAnfang = false;
    for (int i = 0; i < n; ++i) {
        const std::string& zeile = z[static_cast<std::size_t>(i)];
        const int laenge = spalte == 0 ? L : L + 1;
        if (inSpalte >= laenge && spalte + 1 < columns) {
            std::fprintf(list, "#END_OF_TEXT\n");
            ++spalte;
            inSpalte = 0;
            ZavPositionZurueck(list, slot);
            ZavSetLinkerRand(list, leftMargin + columnStep * spalte);
            std::fprintf(list, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
            spaltenAnfang = true;
        }
        if (spaltenAnfang && Trenner(zeile)) continue;
        spaltenAnfang = false;
        std::fputs(Fortsetzung(zeile) ? zeile.c_str() + 1 : zeile.c_str(), list);
        ++inSpalte;
    }
    std::fprintf(list, "#END_OF_TEXT\n");
    if (slot >= 0) ZavPositionFreigeben(slot);
    return L * kZeilenHoehe;
}

namespace {

void BetaZeilen(const DQM* p, const DQM_OPTION* o) {
    switch (o->BetaMethode) {
    case 1: {
        SpaltenTextZeile("  ╬bBeiwert zur Berücksichtigung\n");
        SpaltenTextZeile("~  ╬bnichtrotationssym. Querkraftvert.\n");
        SpaltenTextZeile("~  ╬b(für unverschiebliche Systeme)\n");
        switch (p->Art[0]) {
        case 2:
            SpaltenTextZeileFS("~  %s = %.2f (Wandende)\n", kBeta, 1.35, 0.0);
            break;
        case 3:
            SpaltenTextZeileFS("~  %s = %.2f (Wandecke)\n", kBeta, 1.20, 0.0);
            break;
        case 4:
            SpaltenTextZeileFS("~  %s = %.2f (Wandlücke)\n", kBeta, 1.35, 0.0);
            break;
        default:
            switch (p->Lage[0]) {
            case 1:
            case 2:
                SpaltenTextZeileFS("~  %s = %.2f (für Randstütze)\n", kBeta, 1.40, 0.0);
                break;
            case 3:
                SpaltenTextZeileFS("~  %s = %.2f (für Eckstütze)\n", kBeta, 1.50, 0.0);
                break;
            default:
                SpaltenTextZeileFS("~  %s = %.2f (für Innenstütze)\n", kBeta, 1.05, 0.0);
                break;
            }
        }
        SpaltenTextZeile("\n");
        break;
    }
    case 3:
        SpaltenTextZeile("  ╬bBeiwert zur Berücksichtigung\n");
        SpaltenTextZeile("~  ╬bnichtrotationssym. Querkraftvert.\n");
        SpaltenTextZeileFS("~  %s = %.2f", kBeta, o->Beta, 0.0);
        SpaltenTextZeile("~ (benutzerdef.)\n");
        SpaltenTextZeile("\n");
        break;
    case 0:
        SpaltenTextZeile("  ╬brotationssym. Querkraftvert.\n");
        SpaltenTextZeileFS("~  %s = %.2f\n", kBeta, 1.00, 0.0);
        SpaltenTextZeile("\n");
        break;
    default:  // method 2: the factor follows in the check itself
        break;
    }
}

// The full material block of grades outside the standard's tables: the concrete values at the
// margin and beside them, at 9 cm, the steel values (as the component lists print them), then the
// partial factors below the concrete block, the longer of the two.  The list goes on below that
// line, as after the short block of standard grades; below the steel block, the punching check
// that follows would be written over the last lines of the concrete values.
void materialKennwerte(FILE* list, const DQM* p) {
    const int oben = ZavPositionMerken(list);
    ZAV_setMarginsCM(list, 1, 0.0, 0.0);
    ZavBetonkennwerte(list, p->Beton);
    const int unten = ZavPositionMerken(list);
    ZavPositionZurueck(list, oben);
    ZAV_setMarginsCM(list, 1, 9.0, 0.0);
    ZavStahlkennwerte(list, p->Stahl, 0);
    ZavPositionZurueck(list, unten);
    ZAV_setMarginsCM(list, 1, 0.0, 0.0);
    // The concrete block ends 0.8 cm up, for a block that follows it closely; the factors stand
    // 0.4 cm up, as a line after a table does.
    ZAV_setYPositionCM(list, 1, 0.4);
    ZavSchreiben(list, "#SHOWTABLE\n0 1 0\n");
    ZavSchreibenF(list, " Materialsicherheitsbeiwerte %s╬\\c╬r = %.2f, %s╬\\s╬r = %.2f\n", kGamma, p->gamma_c, kGamma,
                  p->gamma_s);
    ZavSchreiben(list, "0 0 -1 -1\n#END_OF_TEXT\n");
}

}  // namespace

void ZavDurchstanzEingabe(FILE* list, const DQM* p, const DQM_LAST* l, const DQM_OPTION* o, int withReinforcement,
                          int withFatigue, double drawingWidth) {
    SpaltenTextLoeschen();
    if (o->SpannweitenDrucken) {
        const int lage = p->Lage[0];
        if (lage == 0 || lage == 1 || lage == 2) {
            SpaltenTextZeile(lage == 0 ? "  ╬bStützweiten\n" : "  ╬bStützweite\n");
            if (lage != 2) SpaltenTextZeileF("~  L╬\\y╬r = %.2f m\n", p->Ly[0], 0.0);
            if (lage != 1) SpaltenTextZeileF("~  L╬\\x╬r = %.2f m\n", p->Lx[0], 0.0);
            SpaltenTextZeile(" \n");
        }
    }
    SpaltenTextZeile("  ╬bBemessungswert der Querkraft\n");
    SpaltenTextZeileF("~  V╬\\Ed╬r = %.2f kN\n", l->VEd[0], 0.0);
    if (NichtNull(l->VEddyn[0])) {
        SpaltenTextZeile("  ╬bdynamischer Anteil\n");
        SpaltenTextZeileF("~  V╬\\Ed,dyn╬r = %.2f kN\n", l->VEddyn[0], 0.0);
    }
    if (NichtNull(l->MEdx[0]) || NichtNull(l->MEdy[0])) {
        SpaltenTextZeile("\n");
        SpaltenTextZeile("  ╬bMomentenbelastung\n");
        if (NichtNull(l->MEdx[0])) SpaltenTextZeileF("~  M╬\\Ed,x╬r = %.2f kNm\n", l->MEdx[0], 0.0);
        if (NichtNull(l->MEdy[0])) SpaltenTextZeileF("~  M╬\\Ed,y╬r = %.2f kNm\n", l->MEdy[0], 0.0);
    }
    if (NichtNull(l->pEd)) {
        SpaltenTextZeile("\n");
        if (p->Plattenart == 0) {
            SpaltenTextZeile("  ╬bmittl. Flächenlast\n");
            SpaltenTextZeileF("~  p╬\\Ed╬r = %.2f kN/m╬/2╬r\n", l->pEd, 0.0);
        } else {
            SpaltenTextZeile("  ╬bmittl. Bodenpressung\n");
            SpaltenTextZeileFS("~  %s╬\\B,Ed╬r = %.2f kN/m╬/2╬r\n", kSigma, l->pEd, 0.0);
        }
    }
    if (NichtNull(l->sigmacdx[0]) || NichtNull(l->sigmacdy[0])) {
        SpaltenTextZeile("\n");
        SpaltenTextZeile("  ╬bmittl. Längsspannungen\n");
        if (NichtNull(l->sigmacdx[0]))
            SpaltenTextZeileFS("~  %s╬\\cd,x╬r = %.4f MN/m╬/2╬r\n", kSigma, l->sigmacdx[0] / 1000.0, 0.0);
        if (NichtNull(l->sigmacdy[0]))
            SpaltenTextZeileFS("~  %s╬\\cd,y╬r = %.4f MN/m╬/2╬r\n", kSigma, l->sigmacdy[0] / 1000.0, 0.0);
    }
    SpaltenTextZeile("\n");
    BetaZeilen(p, o);
    SpaltenTextZeile("  ╬bvorhandene Längsbewehrung\n");
    SpaltenTextZeileF("~  a╬\\s,x╬r = %.2f cm╬/2╬r/m\n", inCm2(o->asx), 0.0);
    SpaltenTextZeileF("~  a╬\\s,y╬r = %.2f cm╬/2╬r/m\n", inCm2(o->asy), 0.0);
    if (withReinforcement) {
        SpaltenTextZeile("\n");
        if (o->BewArt == 0) {
            SpaltenTextZeile("  ╬bAbstand der Bewehrungsreihen\n");
            SpaltenTextZeileF("~  s╬\\w╬r = %.2f╬/.╬rd╬\\m╬r = %.2f cm\n", o->swFaktor, inCm(o->swFaktor * p->dm));
        } else if (o->BewArt == 1) {
            SpaltenTextZeile("  ╬bNeigung der Schrägstäbe\n");
            SpaltenTextZeileFS("~  %s = %.1f°\n", kAlpha, o->alphaSchraeg, 0.0);
            SpaltenTextZeile("  ╬bBewehrungsbereich\n");
            SpaltenTextZeileF("~  l╬\\w╬r = %.2f╬/.╬rd╬\\m╬r = %.2f cm\n", o->lwFaktor, inCm(o->lwFaktor * p->dm));
        }
        SpaltenTextZeile("  ╬bStabdurchmesser\n");
        SpaltenTextZeileF("~  d╬\\s,max╬r = %.0f mm\n", o->dsMax * 1000.0, 0.0);
        SpaltenTextZeile("\n");
    }
    if (withFatigue && NichtNull(l->VEddyn[0])) {
        SpaltenTextZeile("  ╬bzulässige Schwingbreite\n");
        SpaltenTextZeileFS("~  " ZAV_DELTA_GROSS "%s╬\\sw╬r = %.2f N/mm╬/2\n", kSigma, o->DeltaSigmaSw / 1000.0, 0.0);
    }
    if (o->kQ > 0.001) {
        SpaltenTextZeile("  ╬bLastabtrag über Querkraftbereiche\n");
        if (o->kQ > 0.991)
            SpaltenTextZeile("~  v╬\\Ed,Q╬r = v╬\\Ed,crit╬r\n");
        else
            SpaltenTextZeileF("~  v╬\\Ed,Q╬r = %.2f╬/.╬rv╬\\Ed,crit╬r\n", o->kQ, 0.0);
        SpaltenTextZeile("\n");
    }

    const DurchstZeichnungsLage& lage = DurchstZeichnung();
    double hoehe = 0.0;
    if (drawingWidth >= 14.0) {
        hoehe = ZavSpaltenText(list, 2, 7.7, 5.3);
    } else {
        if (lage.SlotVor >= 0) ZavPositionZurueck(list, lage.SlotVor);
        hoehe = ZavSpaltenText(list, 1, drawingWidth, 0.0);
    }
    if (lage.Hoehe > hoehe && lage.SlotUnter >= 0) ZavPositionZurueck(list, lage.SlotUnter);
    ZavSetLinkerRand(list, DurchstZav().ListenRand);

    if (p->Betonklasse < 5 || p->Betonklasse == 20 || p->Stahlklasse < 3 || p->Stahlklasse == 5)
        materialKennwerte(list, p);
    else
        ZavMaterialKurz(list, p->Beton, p->Stahl, p->gamma_c, p->gamma_s);
}

namespace {

DurchstSystemRahmen& systemRahmen() {
    static DurchstSystemRahmen rahmen;
    return rahmen;
}

void rahmenSetzen(double s) {
    DurchstSystemRahmen& r = systemRahmen();
    r.s = s;
    r.W = r.H = 5.0 / s;
    r.Rand = 0.3 / s;
    r.Schnitttiefe = 2.1 / s;
    r.Reihenabstand = 1.2 / s;
}

// Whether the column fits the window at scale s (window width w).
bool passt(const DQM* p, double g, double w) {
    const bool kreis = p->Art[0] == 1;
    const double bx = p->a[0];
    const double by = kreis ? p->a[0] : p->b[0];
    const double cx = bx / 2.0, cy = by / 2.0;
    const bool verstaerkt = p->Verstaerkung[0] != 0;
    const double lsx = verstaerkt ? p->lsx[0] : 0.0;
    const double lsy = verstaerkt ? p->lsy[0] : 0.0;
    const int lage = p->Lage[0];
    const double o = w / 2.0;
    const bool randX = lage == 2 || lage == 3 || lage == 4;  // free edge in x
    const bool randY = lage == 1 || lage == 3 || lage == 4;  // free edge in y

    if (!(w > 3.0 * bx && w > 3.0 * by && w > 3.0 * p->dm)) return false;
    if (lage == 0 && (o <= cx + lsx + 0.1 || o <= cy + lsy + 0.1)) return false;
    if (randX && w <= lsx + p->rx[0] + 0.2 + bx) return false;
    if (randY && w <= lsy + p->ry[0] + 0.2 + by) return false;

    const double t = randX ? cx + p->rx[0] : o;
    const double ty = randY ? cy + p->ry[0] : o;
    for (int i = 0; i < p->nAussparungen && i < DQM_MAX_AUSSPARUNGEN; ++i) {
        const double hx = p->AussLx[i] / 2.0;
        const double hy = (p->AussForm[i] == 2 ? p->AussLx[i] : p->AussLy[i]) / 2.0;
        const double x = t + p->AussX[i], y = ty + p->AussY[i];
        if (x - hx < 0.0 || x + hx > w || y - hy < 0.0 || y + hy > w) return false;
    }
    if (t > w - g - cx || ty > w - g - cy) return false;
    if ((lage == 0 || lage == 1) && t < cx + g) return false;
    if ((lage == 0 || lage == 2) && ty < cy + g) return false;
    return true;
}

}  // namespace

const DurchstSystemRahmen& DurchstSystem() { return systemRahmen(); }

int DurchstanzMassstab(const DQM* p, double g) {
    static constexpr double kNenner[] = {25, 50, 75, 100, 125, 150, 175, 200, 250, 300, 350, 400};
    for (const double m : kNenner) {
        const double s = 100.0 / m;
        rahmenSetzen(s);
        if (passt(p, g, 5.0 / s)) return 0;
    }
    PrintMessage(
        "Benötigter Maßstab für Systemdarstellung  zu klein!\n  -> Geometriedaten überprüfen und "
        "korrigieren.");
    return 1;
}

void ZavDurchstanzEingabeAlt(FILE* list, const DQM* p, const DQM_LAST* l, const DQM_OPTION* o, int withShear,
                             double drawingWidth) {
    const int slot = ZavPositionMerken(list);
    const double s = DurchstSystem().s;
    if (p->Plattenart == 0 && p->nAussparungen == 0)
        ZAV_setYPositionCM(list, 1, (p->h + (p->Verstaerkung[0] ? p->hs[0] : 0.0) + 0.1) * s);
    else
        ZAV_setYPositionCM(list, 1, -0.5);
    ZavSetLinkerRand(list, 5.6);
    std::fprintf(list, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
    std::fprintf(list, "  ╬b%s\n", Fremdtext(p->BetonAlt.Name).c_str());
    std::fprintf(list, "  ╬b%s\n", Fremdtext(p->StahlAlt.Name).c_str());
    std::fprintf(list, "#END_OF_TEXT\n");

    SpaltenTextLoeschen();
    if (o->SpannweitenDrucken) {
        switch (p->Lage[0]) {
        case 1:
            SpaltenTextZeile("  ╬bStützweite\n");
            SpaltenTextZeileF("~  L╬\\y╬r = %.2f m\n", p->Ly[0], 0.0);
            SpaltenTextZeile(" \n");
            break;
        case 2:
            SpaltenTextZeile("  ╬bStützweite\n");
            SpaltenTextZeileF("~  L╬\\x╬r = %.2f m\n", p->Lx[0], 0.0);
            SpaltenTextZeile(" \n");
            break;
        case 3:
        case 4:
            SpaltenTextZeile("  ╬bStützweiten\n");
            SpaltenTextZeileF("~  L╬\\y╬r = %.2f m\n", p->Ly[0], 0.0);
            SpaltenTextZeileF("~  L╬\\x╬r = %.2f m\n", p->Lx[0], 0.0);
            SpaltenTextZeile(" \n");
            break;
        default:
            break;
        }
    }
    SpaltenTextZeile("  ╬bStützlast\n");
    SpaltenTextZeileF("~  N╬\\st╬r = %.2f kN\n", l->VEd[0], 0.0);
    SpaltenTextZeile(" \n");
    const bool dynamisch = NichtNull(l->VEddyn[0]);
    if (withShear && dynamisch) {
        SpaltenTextZeile("  ╬bdynamischer Anteil\n");
        SpaltenTextZeileF("~  N╬\\st,dyn╬r = %.2f kN\n", l->VEddyn[0], 0.0);
        SpaltenTextZeile(" \n");
    }
    const bool momente = NichtNull(l->MEdx[0]) || NichtNull(l->MEdy[0]);
    if (momente) {
        SpaltenTextZeile("  ╬bMomentenbelastung\n");
        if (NichtNull(l->MEdx[0])) SpaltenTextZeileF("~  M╬\\st,x╬r = %.2f kNm\n", l->MEdx[0], 0.0);
        if (NichtNull(l->MEdy[0])) SpaltenTextZeileF("~  M╬\\st,y╬r = %.2f kNm\n", l->MEdy[0], 0.0);
        SpaltenTextZeile(" \n");
    }
    if (NichtNull(l->pEd)) {
        if (p->Plattenart == 0) {
            SpaltenTextZeile("  ╬bmittl. Flächenlast\n");
            SpaltenTextZeileF("~  q = %.2f kN/m╬/2╬r\n", l->pEd, 0.0);
        } else {
            SpaltenTextZeile("  ╬bmittl. Bodenpressung\n");
            SpaltenTextZeileFS("~  %s╬\\B╬r = %.2f kN/m╬/2╬r\n", kSigma, l->pEd, 0.0);
        }
        SpaltenTextZeile(" \n");
    }
    if (NichtNull(l->sigmacdx[0]) || NichtNull(l->sigmacdy[0])) {
        SpaltenTextZeile("  ╬bmittl. Längsspannungen\n");
        SpaltenTextZeileFS("~  %s╬\\b,Nx╬r = %.4f MN/m╬/2╬r\n", kSigma, l->sigmacdx[0] / 1000.0, 0.0);
        SpaltenTextZeileFS("~  %s╬\\b,Ny╬r = %.4f MN/m╬/2╬r\n", kSigma, l->sigmacdy[0] / 1000.0, 0.0);
        SpaltenTextZeile(" \n");
    }
    if (momente || p->Lage[0] != 0) {
        SpaltenTextZeile("  ╬bErhöhungsfaktor für\n");
        SpaltenTextZeile("~  ╬bnicht rot.sym. Belastung\n");
        SpaltenTextZeileFS("~  %s╬\\ex╬r = %.2f\n", kKappa, o->AltExzFaktor, 0.0);
        SpaltenTextZeile(" \n");
    }
    SpaltenTextZeile("  ╬bvorhandene Bewehrung\n");
    SpaltenTextZeileF("~  a╬\\s,x╬r = %.2f cm╬/2╬r/m\n", inCm2(o->asx), 0.0);
    SpaltenTextZeileF("~  a╬\\s,y╬r = %.2f cm╬/2╬r/m\n", inCm2(o->asy), 0.0);
    SpaltenTextZeile(o->AltTau011 ? "~  gestaffelt\n" : "~  nicht gestaffelt\n");
    if (withShear) {
        SpaltenTextZeile(" \n");
        SpaltenTextZeile("  ╬bNeigungswinkel für \n  ╬bSchubzulagen\n");
        SpaltenTextZeileFS("~  %s = %.0f°\n", kAlpha, o->BewArt == 0 ? 90.0 : o->alphaSchraeg, 0.0);
        if (dynamisch) {
            SpaltenTextZeile(" \n");
            SpaltenTextZeile("  ╬bzulässige Schwingbreite\n");
            SpaltenTextZeileFS("~  " ZAV_DELTA_GROSS "%s╬\\sbü╬r = %.2f N/mm╬/2\n", kSigma, o->DeltaSigmaSw / 1000.0,
                               0.0);
        }
    }

    if (drawingWidth < 14.0) {
        if (slot >= 0) ZavPositionZurueck(list, slot);
        ZavSpaltenText(list, 1, drawingWidth, 0.0);
    } else {
        ZAV_setYPositionCM(list, 1, 0.5);
        ZavSpaltenText(list, 2, 7.7, 5.3);
    }
    if (slot >= 0) ZavPositionFreigeben(slot);
    if (DurchstZeichnung().SlotUnter >= 0) ZavPositionZurueck(list, DurchstZeichnung().SlotUnter);
    ZAV_setYPositionCM(list, 1, -0.6);
}

std::string DurchstanzStuetzenText(const DQM* p) {
    std::string text;
    const int art = p->Art[0];
    switch (art) {
    case 0:
        text = " Rechteckstütze";
        break;
    case 1:
        text = " Kreisstütze";
        break;
    case 2:
        text = " Wandende";
        break;
    case 3:
        text = " Wandecke";
        break;
    default:
        break;
    }
    const bool verstaerkt = p->Verstaerkung[0] != 0;
    if (art == 0 || art == 1) {
        switch (p->Lage[0]) {
        case 0:
            text += " im Innenbereich";
            break;
        case 1:
        case 2:
            text += " im Randbereich";
            break;
        case 3:
            text += " im Eckbereich";
            break;
        case 4:
            text += " im Bereich einer einspringenden Ecke";
            break;
        default:
            break;
        }
        if (verstaerkt) text += " mit Stützenkopfverstärkung";
    }
    if (p->nAussparungen > 0) {
        text += verstaerkt && (art == 0 || art == 1) ? " und" : " mit";
        if (p->nAussparungen == 1)
            text += " Aussparung";
        else
            text += " " + std::to_string(p->nAussparungen) + " Aussparungen";
    }
    return text;
}

namespace {

// Column of the problem placed in the drawing window.
struct SystemGeometrie {
    double bx = 0.0, by = 0.0;    // sides of the column (diameter of a circle)
    double cx = 0.0, cy = 0.0;    // half sides
    double lsx = 0.0, lsy = 0.0;  // projections of the strengthening
    double hs = 0.0;
    bool randX = false, randY = false;  // free plate edge at x = 0, at y = 0
    double t = 0.0, ty = 0.0;           // centre of the column
};

SystemGeometrie geometrie(const DQM* p, double w) {
    SystemGeometrie g;
    g.bx = p->a[0];
    g.by = p->Art[0] == 1 ? p->a[0] : p->b[0];
    g.cx = g.bx / 2.0;
    g.cy = g.by / 2.0;
    if (p->Verstaerkung[0] != 0) {
        g.lsx = p->lsx[0];
        g.lsy = p->Verstaerkung[0] == 2 ? p->lsx[0] : p->lsy[0];
        g.hs = p->hs[0];
    }
    const int lage = p->Lage[0];
    g.randX = lage == 2 || lage == 3 || lage == 4;
    g.randY = lage == 1 || lage == 3 || lage == 4;
    g.t = g.randX ? g.cx + p->rx[0] : w / 2.0;
    g.ty = g.randY ? g.cy + p->ry[0] : w / 2.0;
    return g;
}

FILE* gSystemDatei = nullptr;
void systemStift(int n) { OptFprintf(gSystemDatei, " 4 %d\n", n); }
void systemDurchgezogen() { OptFprintf(gSystemDatei, " 38 %d %s %d\n", 0, " ", 0); }
void systemGestrichelt() { OptFprintf(gSystemDatei, " 38 %d %s %d\n", 2, "0.1 0.1", 0); }

constexpr double kMassEnde = 0.1;  // tick size of dimensions in cm

// Extent of opening i along one axis (a round opening has its diameter in both).
std::pair<double, double> oeffnungsAusdehnung(const DQM* p, const SystemGeometrie& g, bool inX, int i) {
    const double lx = p->AussLx[i];
    const double ly = p->AussForm[i] == 2 ? p->AussLx[i] : p->AussLy[i];
    const double m = inX ? g.t + p->AussX[i] : g.ty + p->AussY[i];
    const double h = (inX ? lx : ly) / 2.0;
    return {m - h, m + h};
}

// Extents of the openings along one axis, equal extents once.
std::vector<std::pair<double, double>> ausdehnungen(const DQM* p, const SystemGeometrie& g, bool inX) {
    std::vector<std::pair<double, double>> reihen;
    const int n = std::min(p->nAussparungen, DQM_MAX_AUSSPARUNGEN);
    for (int i = 0; i < n; ++i) {
        const std::pair<double, double> e = oeffnungsAusdehnung(p, g, inX, i);
        bool neu = true;
        for (const auto& r : reihen)
            if (std::fabs(r.first - e.first) < 1e-6 && std::fabs(r.second - e.second) < 1e-6) neu = false;
        if (neu) reihen.push_back(e);
    }
    return reihen;
}

// The edge facing a dimension row of the openings with the extent [a1, a2]: their lowest edge
// for a row below the plan (inX), their rightmost edge for a row at its right side.
double oeffnungsKante(const DQM* p, const SystemGeometrie& g, bool inX, double a1, double a2) {
    double kante = inX ? 1e100 : -1e100;
    const int n = std::min(p->nAussparungen, DQM_MAX_AUSSPARUNGEN);
    for (int i = 0; i < n; ++i) {
        const std::pair<double, double> e = oeffnungsAusdehnung(p, g, inX, i);
        if (std::fabs(e.first - a1) > 1e-6 || std::fabs(e.second - a2) > 1e-6) continue;
        const double lx = p->AussLx[i];
        const double ly = p->AussForm[i] == 2 ? p->AussLx[i] : p->AussLy[i];
        kante = inX ? std::min(kante, g.ty + p->AussY[i] - ly / 2.0) : std::max(kante, g.t + p->AussX[i] + lx / 2.0);
    }
    return kante;
}

// A dimension of the plan's rows. Its text stands between the extension lines only where it
// fits there together with its raised half ("22" with its "5"). A text that does not fit is set
// outside the row, past the dimension's free end (frei: 1 its end, -1 its start, where no other
// dimension of the row joins it). The raised half follows the text: past the start the text
// keeps the half's width more off the start's extension line.
void planMass(double x1, double y1, double x2, double y2, int frei) {
    char text[64], hoch[8];
    if (!ZavMassZahlText(std::hypot(x2 - x1, y2 - y1), text, sizeof text, hoch, sizeof hoch)) return;
    const double h = kMassEnde;
    const double k = static_cast<double>(std::strlen(text));
    // Paper cm the text needs: it is centred on the line, and its raised half follows its last
    // letter, so the half's width (1.1 h) is needed on both sides of the middle.
    const double breite = 1.68 * h * k + (hoch[0] ? 2.0 * 1.1 * h : 0.0);
    const ZavGrafikZustand& g = ZavGrafik();
    const double platz = breite / g.sx;
    const bool passt = RundeDezimal(std::hypot(x2 - x1, y2 - y1), 2) >= platz;
    if (passt || frei > 0 || !hoch[0]) {
        ZavMassLinie(x1, y1, x2, y2, h, text, hoch, platz, passt ? 0 : frei);
        return;
    }
    // Past the start with a raised half: the line and its ends, then the text on the side of the
    // texts that fit, its middle half its letters, the half and a gap before the start.
    ZavMassLinie(x1, y1, x2, y2, h, "", "", 0.0, 0);
    const double a = WinkelStrecke(x1, y1, x2, y2), c = std::cos(a), sn = std::sin(a);
    const double o = 1.6 * h / g.sy, vor = 0.84 * h * k + 1.4 * h;
    const double tx = x1 - sn * o - c * vor / g.sx, ty = y1 + c * o - sn * vor / g.sy;
    const double H = 2.1 * h;  // the dimension texts' height and the half's, as on the line
    ZavGruppeAnfang();
    ZavSetTextWinkel(g.yUmgekehrt ? a + std::numbers::pi : a);
    OptFprintf(gSystemDatei, " 13 %lf\n 8 %d\n", H, 6);
    ZavTextRichtung(tx, ty, text);
    OptFprintf(gSystemDatei, " 13 %lf\n", 0.75 * H);
    const double d = 0.25 * H / g.sy, t = 0.4 * H * g.vorzeichen * k / g.sx;
    ZavTextGedreht(tx - sn * d + c * t, ty + c * d + sn * t, hoch);
    ZavGruppeEnde();
}

// Distances of an opening extent [a1, a2] to the column edges [c1, c2] along a dimension line at
// the fixed coordinate q (horizontal when inX). Thin extension lines lead from each point of the
// row, a tick's length beyond it, to the edge it measures: kanteA of the openings, kanteC of the
// column.
void massReihe(bool inX, double q, double a1, double a2, double c1, double c2, double kanteA, double kanteC,
               double ueberstand) {
    auto mass = [&](double u1, double u2, int frei) {
        if (inX)
            planMass(u1, q, u2, q, frei);
        else
            planMass(q, u1, q, u2, frei);
    };
    auto hilfslinie = [&](double u, double kante) {
        const double von = inX ? q - ueberstand : q + ueberstand;
        if (inX)
            ZavLinie(u, von, u, kante);
        else
            ZavLinie(von, u, kante, u);
    };
    systemStift(1);
    systemDurchgezogen();
    if (a1 >= c2) hilfslinie(c2, kanteC);
    if (a2 <= c1) hilfslinie(c1, kanteC);
    hilfslinie(a1, kanteA);
    hilfslinie(a2, kanteA);
    systemStift(2);
    // The row runs from the column's edge to the opening or from the opening to the column's
    // edge; the column's edge and the far edge of the opening are the row's free ends.
    if (a1 >= c2) mass(c2, a1, -1);
    if (a2 <= c1) mass(a2, c1, 1);
    mass(a1, a2, a1 >= c2 ? 1 : a2 <= c1 ? -1 : 1);
}

void grundriss(const DQM* p, const SystemGeometrie& g, const DurchstSystemRahmen& r) {
    const double W = r.W;
    const int lage = p->Lage[0];
    // Plate edges: free edges solid, the continuing plate dashed.
    auto kante = [](bool frei, double x1, double y1, double x2, double y2) {
        if (frei) {
            systemStift(2);
            systemDurchgezogen();
        } else {
            systemStift(1);
            systemGestrichelt();
        }
        ZavLinie(x1, y1, x2, y2);
    };
    if (lage == 4) {
        // re-entrant corner: the two edges meeting in the corner of the window
        kante(true, 0.0, 0.0, g.t - g.cx - g.lsx, 0.0);
        kante(true, 0.0, 0.0, 0.0, g.ty - g.cy - g.lsy);
    } else {
        kante(g.randY, 0.0, 0.0, W, 0.0);
        kante(g.randX, 0.0, 0.0, 0.0, W);
    }
    kante(false, W, 0.0, W, W);
    kante(false, 0.0, W, W, W);

    systemStift(2);
    systemDurchgezogen();
    if (p->Verstaerkung[0] == 1)
        ZavRechteckMitte(g.t, g.ty, g.bx + 2.0 * g.lsx, g.by + 2.0 * g.lsy);
    else if (p->Verstaerkung[0] == 2)
        ZavBogen(g.t, g.ty, g.bx + 2.0 * g.lsx, 0.0, 360.0);

    ZavSetFuellmuster(59);
    const int art = p->Art[0];
    if (art == 1) {
        ZavKreis(g.t, g.ty, g.bx);
        ZavBogen(g.t, g.ty, g.bx, 0.0, 360.0);
    } else {
        ZavRechteckMitteGefuellt(g.t, g.ty, g.bx, g.by);
        ZavRechteckMitte(g.t, g.ty, g.bx, g.by);
        if (art == 2 || art == 3) {
            // the wall runs on to the left edge of the window, a wall corner also upwards
            ZavRechteckGefuellt(0.0, g.ty - g.cy, g.t - g.cx, g.ty + g.cy);
            ZavRechteck(0.0, g.ty - g.cy, g.t - g.cx, g.ty + g.cy);
            if (art == 3) {
                ZavRechteckGefuellt(g.t - g.cx, g.ty + g.cy, g.t + g.cx, W);
                ZavRechteck(g.t - g.cx, g.ty + g.cy, g.t + g.cx, W);
            }
        }
    }
    ZavSetFuellmuster(0);

    // Openings with their dimension rows.
    systemStift(2);
    systemDurchgezogen();
    const int n = std::min(p->nAussparungen, DQM_MAX_AUSSPARUNGEN);
    for (int i = 0; i < n; ++i) {
        const double x = g.t + p->AussX[i], y = g.ty + p->AussY[i];
        const double lx = p->AussLx[i], ly = p->AussLy[i];
        if (p->AussForm[i] == 2) {
            const double k = 0.3535533905932738 * lx;
            ZavBogen(x, y, lx, 0.0, 360.0);
            ZavLinie(x - k, y - k, x + k, y + k);
            ZavLinie(x - k, y + k, x + k, y - k);
        } else {
            ZavRechteckMitte(x, y, lx, ly);
            ZavLinie(x - lx / 2.0, y - ly / 2.0, x + lx / 2.0, y + ly / 2.0);
            ZavLinie(x - lx / 2.0, y + ly / 2.0, x + lx / 2.0, y - ly / 2.0);
        }
    }
    const double ueberstand = kMassEnde / r.s;
    // A round column is met by the lines at its widest points, a rectangular one at its edge.
    const bool rund = p->Art[0] == 1;
    const auto reihenX = ausdehnungen(p, g, true);
    for (std::size_t k = 0; k < reihenX.size(); ++k) {
        const auto [a1, a2] = reihenX[k];
        massReihe(true, -r.Reihenabstand * static_cast<double>(k + 1), a1, a2, g.t - g.cx, g.t + g.cx,
                  oeffnungsKante(p, g, true, a1, a2), rund ? g.ty : g.ty - g.cy, ueberstand);
    }
    const auto reihenY = ausdehnungen(p, g, false);
    for (std::size_t k = 0; k < reihenY.size(); ++k) {
        const auto [a1, a2] = reihenY[k];
        massReihe(false, W + r.Reihenabstand * static_cast<double>(k + 1), a1, a2, g.ty - g.cy, g.ty + g.cy,
                  oeffnungsKante(p, g, false, a1, a2), rund ? g.t : g.t + g.cx, ueberstand);
    }

    // Axes: at the origin, for a corner close to both edges at the far corner.
    const double a = 0.25 / r.s;
    const bool fern = lage == 3 && p->rx[0] < 1.5 / r.s && p->ry[0] < 1.5 / r.s;
    const double ox = fern ? W - 3.0 * a : a, oy = fern ? W - 3.0 * a : a;
    ZavPfeilMitText(ox, oy, "x", "y", 0.5, 0.0);
}

// Vertical section through the column centre; inX: the section along x.
double schnittZeichnen(FILE* list, const DQM* p, const SystemGeometrie& g, const DurchstSystemRahmen& r, bool inX) {
    const double W = r.W, M = r.Rand, s = r.s;
    const double d0 = p->h;
    const bool boden = p->Plattenart == 1;
    const double H = std::max({W / 3.0, d0 + g.hs + (boden ? 0.8 / s : 0.3)});
    if (ZavGrafikAnfangMassstab(list, -M, -M, W + M, H + M, s, 0.0, nullptr) != 0) return 0.0;
    gSystemDatei = list;
    // Plate at the bottom, the column above it; a ground slab is mirrored about the middle.
    auto Z = [&](double z) { return boden ? Spiegelwert(z, H / 2.0) : z; };
    const double zb = 0.1 / s, zt = zb + d0;
    const double m = inX ? g.t : g.ty;
    const double c = inX ? g.cx : g.cy;
    const double ls = inX ? g.lsx : g.lsy;
    const bool frei = inX ? g.randX : g.randY;

    ZavSetFuellmuster(47);
    ZavRechteckGefuellt(0.0, Z(zb), W, Z(zt));
    systemStift(3);
    systemDurchgezogen();
    ZavLinie(0.0, Z(zb), W, Z(zb));
    ZavLinie(0.0, Z(zt), W, Z(zt));
    if (frei) ZavLinie(0.0, Z(zb), 0.0, Z(zt));
    systemStift(1);
    systemGestrichelt();
    ZavLinie(W, Z(zb), W, Z(zt));
    if (!frei) ZavLinie(0.0, Z(zb), 0.0, Z(zt));

    const double zs = zt + g.hs;
    const bool schraeg = p->Voute[0] != 0;
    std::vector<double> xs = {
        m - c,      m - c,      schraeg ? m - c : m - c - ls, m - c - ls, m - c - ls, m - c, m + c,
        m + c + ls, m + c + ls, schraeg ? m + c : m + c + ls, m + c,      m + c};
    std::vector<double> zs12 = {H, zs, zs, schraeg ? zt : zs, zt, zt, zt, zt, schraeg ? zt : zs, zs, zs, H};
    for (double& z : zs12) z = Z(z);
    ZavSetFuellmuster(59);
    systemStift(2);
    systemDurchgezogen();
    ZavPolygonGefuellt(static_cast<int>(xs.size()), xs.data(), zs12.data());
    ZavPolygon(static_cast<int>(xs.size()), xs.data(), zs12.data());
    ZavSetFuellmuster(0);

    // Punching cone from the edge of the column or strengthening to the base circle at 1.5 d_m;
    // at a free plate edge the cone ends at the edge (the plate does not go on beyond it).
    const double kegel = 1.5 * p->dm;
    const double links = m - c - ls;
    const double linksUnten = frei ? std::max(0.0, links - kegel) : links - kegel;
    const double zLinks = kegel > 0.0 ? zt - (zt - zb) * (links - linksUnten) / kegel : zb;
    systemStift(2);
    systemGestrichelt();
    ZavLinie(links, Z(zt), linksUnten, Z(zLinks));
    ZavLinie(m + c + ls, Z(zt), m + c + ls + kegel, Z(zb));
    systemDurchgezogen();

    ZavMassZahl(m - c, Z(H - 0.5 * (H - zs)), m + c, Z(H - 0.5 * (H - zs)), kMassEnde);
    // The perimeter's dimension row lies below the plate by more than its text's height.
    const double zu = Z(zb - 0.35 / s);
    ZavMassZahl(linksUnten, zu, m + c + ls + kegel, zu, kMassEnde);
    const double xd = W - 0.5 * M;
    ZavMassZahl(xd, Z(zb), xd, Z(zt), kMassEnde);
    if (g.hs > 0.0) ZavMassZahl(m + c + ls + 0.5 * M, Z(zt), m + c + ls + 0.5 * M, Z(zs), kMassEnde);
    // The effective depth is dimensioned inside the plate, its text clear of the plate's edge.
    ZavMassZahl(M, Z(zb), M, Z(zb + p->dm), kMassEnde);
    OptFprintf(list, " -1\n");
    gSystemDatei = nullptr;
    return (H + 2.0 * M) * s;
}

}  // namespace

double ZavDurchstanzSystem(FILE* list, const DQM* p) {
    const DurchstSystemRahmen& r = systemRahmen();
    if (!list || r.s <= 0.0) return 0.0;
    const double W = r.W, M = r.Rand, s = r.s;
    const SystemGeometrie g = geometrie(p, W);
    const double nA = static_cast<double>(std::min(std::max(p->nAussparungen, 0), DQM_MAX_AUSSPARUNGEN));
    DurchstZeichnungsLage& lage = DurchstZeichnung();
    lage.SlotVor = ZavPositionMerken(list);

    const double unten = M + nA * r.Reihenabstand;
    double hoehe = 0.0;
    if (ZavGrafikAnfangMassstab(list, -M, -unten, W + M + nA * r.Reihenabstand, W + M, s, 0.0, nullptr) == 0) {
        gSystemDatei = list;
        grundriss(p, g, r);
        OptFprintf(list, " -1\n");
        gSystemDatei = nullptr;
        hoehe = (W + M + unten) * s;
    }
    ZAV_setYPositionCM(list, 1, -0.6);
    hoehe += 0.6 + schnittZeichnen(list, p, g, r, true);
    lage.SlotUnter = ZavPositionMerken(list);
    lage.Hoehe = hoehe;

    // Both positions stay stored: the input summary returns to them to stand beside the drawing
    // and to continue below it.
    const double rand = 1.2 * nA + 5.6;
    if (lage.SlotVor >= 0) ZavPositionZurueckHalten(list, lage.SlotVor);
    ZavSetLinkerRand(list, rand);
    schnittZeichnen(list, p, g, r, false);
    ZavSetLinkerRand(list, DurchstZav().ListenRand);
    if (lage.SlotUnter >= 0) ZavPositionZurueckHalten(list, lage.SlotUnter);
    return (W + 1.2 / s) * s + rand;
}

namespace {

double gZeichenRand = 0.0;  // margin kept free around the column in the drawing (m)
std::string gListenPosition;
std::string gListenTitel;

constexpr const char* kFehlerListe = "_DS.ERR";

// Heading block; standard and version text as in ZavDurchstanzKopf.
void kopfSchreiben(FILE* f, int standard, int node, const DQM* p, const char* version) {
    char knoten[32] = "";
    if (node >= 1) std::snprintf(knoten, sizeof knoten, "Knoten %d: ", node);
    const NormAusgabeSchalter ausgabe(Durchstanz().Ausgabe2008 ? 0 : 1);
    std::fprintf(f,
                 p->Plattenart == 0 ? "#SHOWTABLE\n1 1 %d\n %sDurchstanznachweis Deckenplatte %s\n"
                                    : "#SHOWTABLE\n1 1 %d\n %sDurchstanznachweis Bodenplatte %s\n",
                 version ? 3 : 1, knoten, NormName(standard != 0, 1, 1));
    std::fprintf(f, "%s\n", DurchstanzStuetzenText(p).c_str());
    if (version) std::fprintf(f, " (%s)\n\n", version);
    std::fprintf(f, " Maßstab 1:%.0f\n", 100.0 / DurchstSystem().s);
    // The captions (title, load area, version, scale) are followed by the column line at once:
    // the list reader takes the line after the captions as the column line, and a line " 0 0 0"
    // there left the heading without one and its numbers as text.
    std::fprintf(f, "0 0 -1 -1\n#END_OF_TEXT\n");
}

const char* versionLesen(FILE* f) {
    const char* version = LiesVersionsDatei("7Q-NUREL");
    ZAV_setLayout(f, 4115);
    ZAV_setFlags(f, 896);
    return version;
}

// Distance of the perimeter the drawing has to show for one DIN 1045-1 record.
double zeichenAbstand(const DQM_ERGEBNIS_NEU& r) {
    double a = r.Schnitt[0].s;
    if (r.Status == 2) a = std::max(a, r.Aussen.s);
    return a;
}

}  // namespace

void SetDurchstanzListenKopf(const char* position, const char* title) {
    gListenPosition = position ? position : "";
    gListenTitel = title ? title : "";
}

int ZavDurchstanzKopf(FILE* list, int standard, int node, const DQM* p, double* drawingWidth) {
    const char* version = versionLesen(list);
    const int rc = DurchstanzMassstab(p, standard == 1 ? gZeichenRand : 0.0);
    if (rc != 0) return rc;
    kopfSchreiben(list, standard, node, p, version);
    ZAV_setYPositionCM(list, 1, -0.8);
    const double breite = ZavDurchstanzSystem(list, p);
    if (drawingWidth) *drawingWidth = breite;
    return 0;
}

int ZavDurchstanzDaten(FILE* list, int standard, int node, const DQM* p, const DQM_LAST* l, const DQM_OPTION* o,
                       int withShear, int flag) {
    ZAV_reserveSpaceCM(list, 16.5);
    double breite = 0.0;
    if (ZavDurchstanzKopf(list, standard, node, p, &breite) != 0) return 3;
    if (standard)
        ZavDurchstanzEingabe(list, p, l, o, withShear, flag, breite);
    else
        ZavDurchstanzEingabeAlt(list, p, l, o, withShear, breite);
    return 0;
}

int DurchstanzListe(DQM* p, DQM_LAST* l, DQM_OPTION* o, DQM_ERGEBNIS* result) {
    FILE* f = ZavListeOeffnen(gListenPosition.c_str(), gListenTitel.c_str(), 1);
    if (!f) {
        PrintMessage("Fehler beim öffnen des Ergebnisfiles!");
        return 1;
    }
    ZavPositionenLoeschen();
    FILE* fehler = ZavTempListeOeffnen(kFehlerListe);
    if (fehler) std::fprintf(fehler, " ╬bFehler im Bemessungsprozess:\n");
    const int rc = DurchstanzBerechnung(p, l, o, result, fehler);
    const int standard = o->Norm == 1 ? 1 : 0;

    gZeichenRand = 0.0;
    if (standard) {
        const DQM_ERGEBNIS_NEU& r = result->Neu[0];
        gZeichenRand = zeichenAbstand(r);
        if (r.Link > 0 && r.Link < 2 * DQM_MAX_FLAECHEN)
            gZeichenRand = std::max(gZeichenRand, zeichenAbstand(result->Neu[r.Link]));
    }

    ZAV_reserveSpaceCM(f, 16.5);
    const char* version = versionLesen(f);
    if (DurchstanzMassstab(p, gZeichenRand) == 0) {
        // The plan of the check perimeters is drawn in the frame of the situation drawing.
        SetDurchstanzZeichenrahmen(DurchstSystem().s);
        kopfSchreiben(f, standard, 0, p, version);
        ZAV_setYPositionCM(f, 1, -0.8);
        const double breite = ZavDurchstanzSystem(f, p);
        if (standard)
            ZavDurchstanzEingabe(f, p, l, o, 1, 1, breite);
        else
            ZavDurchstanzEingabeAlt(f, p, l, o, 1, breite);
    }

    int ergebnis = 0;
    if (rc == 0) {
        ZavLegendeLoeschen();
        ZavLiteraturLoeschen();
        if (standard)
            ZavDurchstanzenDIN1045neu(f, 0.0, p, l, o, result->Neu);
        else
            ZavDurchstanzenAlt(f, 0.0, p, l, o, result->Alt);
        ZAV_setMarginsCM(f, 0.0, 0.0);
        ZAV_setFlags(f, 896);
        ZavLegende(f);
        ZavLiteratur(f);
        ZAV_setFlags(f, 896);
    } else {
        ZAV_setMarginsCM(f, 0.0, 0.0);
        ZavDateiAnhaengen(f, fehler);
        ergebnis = 2;
    }
    if (fehler) {
        std::fclose(fehler);
        if (const char* name = ComponentFileName(kFehlerListe)) std::remove(name);
    }
    ZavListeSchliessen(f);
    return ergebnis;
}

TALP_MODULE_RESET(
    Durchst, "durchst/durchstliste", +[] {
        Zeilen().clear();
        DurchstZeichnung() = DurchstZeichnungsLage{};
        systemRahmen() = DurchstSystemRahmen{};
        gSystemDatei = nullptr;
        gZeichenRand = 0.0;
        gListenPosition.clear();
        gListenTitel.clear();
    })
