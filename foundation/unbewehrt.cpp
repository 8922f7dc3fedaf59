#include "foundation/unbewehrt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/igeo2d.h"
#include "base/ingo.h"
#include "foundation/bemhilfen.h"
#include "foundation/lastresult.h"
#include "foundation/talpdaten.h"
#include "material/core/betonklasse.h"
#include "platform/brovwin.h"
#include "report/ioliwrt.h"

namespace {

const char* const kHeft240 =
    "DAfStb Heft 240: Hilfsmittel zur Berech. der Schnittgr. und Formänderungen von Stahlbetontragwerken, "
    "Beuth Verlag, 3.Aufl., 1991";
const char* const kLehrbuch = "Stahlbetonbau, Teil 2: Stützen, Sondergebiete, 8. Auflage 2008";

OLITABSPALTE spalte(const char* titel, const char* einheit, int breite, int nachkomma, const double* daten) {
    OLITABSPALTE s;
    s.Titel = titel;
    s.Symbol = "";
    s.Typ = einheit;
    s.Breite = breite;
    s.Nachkomma = nachkomma;
    s.Daten = daten;
    return s;
}

}  // namespace

int UnbewBemZulaessig(std::FILE* l) {
    TALP_DATEN& t = Talp();
    const PARAM& pa = t.Param;
    const PLATTE& p = t.Platte;
    const LAST& g = t.LastStahlbeton();
    const bool strip = pa.Fundamenttyp == 1;
    const int n = g.Anzahl();
    const double A = strip ? p.PlatteBy : PolygonFlaeche(p.UmrissAnzahl(), p.UmrissX.data(), p.UmrissY.data());
    std::vector<double> sigma(n);
    double sigmaMax = -1e100;
    for (int i = 0; i < n; ++i) {
        STUETZENLAST r =
            LastResultierendeImPolygon(p.UmrissAnzahl(), p.UmrissX.data(), p.UmrissY.data(), g.Kollektive[i], 0.0);
        if (RundeDezimal(r.N, 3) < 0.0) {
            PrintMessage(
                "Zugbeanspruchte Fundament müssen grundsätlich bewehrt ausgefürht werden.\n\n=> Die Überprüfung, ob "
                "die "
                "Platte unbewehrt ausgeführt werden darf, entfällt!");
            return 0;
        }
        sigma[i] = r.N / A;
        sigmaMax = std::max(sigmaMax, sigma[i]);
    }
    ZavUeberschrift(l, 2, "%s", "Überprüfung, ob Platte unbewehrt ausgeführt werden darf");
    const char* bauteil = strip ? "Wand" : "Stütze";
    double rand[2];
    GetMinMaxRandabstand(rand);
    const double a = rand[1], h = p.PlatteH;
    bool bestanden = false;
    std::vector<int> nr(n);
    OLITABSPALTE lk;
    lk.Titel = "LK";
    lk.Typ = "ZZ";
    lk.Breite = std::max(3, AnzahlZiffern(n));
    lk.Nachkomma = 1;
    if (pa.NormBeton == 0) {
        ZavUeberschrift(l, 3, "%s", "Zulässige Bodenpressung");
        if (n > 1) {
            std::vector<OLITABSPALTE> sp;
            InitAllocOLITABSPALTE(2, &sp);
            sp[0] = lk;
            sp[1] = spalte("\xCC╬\\bm", "kN/m╬/2", 8, 2, sigma.data());
            ZavTabelleSUEK(l, 2, n, sp.data(), nullptr, 0, 0, nullptr, nullptr, 0, nullptr);
        }
        ZavLegendeEintrag("\xCC╬\\bm", "%s", "mittl. Bodenpressung unter der Platte");
        const int lit = ZavLiteraturNr(kHeft240);
        if (RundeDezimal(sigmaMax - 500.0, 3) > 0.0) {
            _ZavTxtZeile(l, "%s╬\\bm╬r = %.2f > %.0f kN/m╬/2╬r", "\xCC", sigmaMax, 500.0);
            _ZavTxtZeile(l, "%s Max. Bodenpressung laut Tafel 2.8 aus [%d] überschritten.", "\x88", lit);
        } else {
            _ZavTxtZeile(l, "Eingangsparameter zum Auslesen der untere Grenze von d/a aus Tafel 2.8 in [%d]:", lit);
            const double minDa = Tafel28MinDa(p.Material.BetonAlt.beta_WN, sigmaMax);
            _ZavTxtZeile(l, "╬/o╬r %s╬\\bm╬r = %.2f kN/m╬/2╬r            %s min (d/a) = %.2f", "\xCC", sigmaMax, "\x88",
                         minDa);
            ZavZeilenVorschub(l, 0.3);
            _ZavTxtZeile(l, "Abstand zwischen %s und Plattenrand  a = %.1f cm", bauteil, a * 100.0);
            const double vorh = h / a;
            _ZavTxtZeile(l, "vorh (d/a) = %.2f %c %.2f", vorh, ZavVergleichZeichen(vorh, minDa, 2), minDa);
            bestanden = RundeDezimal(vorh - minDa, 2) >= 0.0;
        }
    } else {
        const double fck = p.Material.Beton.fck;
        std::vector<double> fctd(n), herf(n), verh(n);
        int massg = -1;
        double maxV = 0.0;
        for (int i = 0; i < n; ++i) {
            const int sit = std::clamp(g.Kollektive[i].Situation, 0, 4);
            const double gc = pa.GammaBeton.gamma_c[sit];
            const double f005 = Fctk005Beton(fck, p.Material.Beton.Dichte);
            const double gc2 = std::max(1.0, 1.0 / (1.1 - 2e-6 * fck));
            fctd[i] = f005 / (1.2 * gc * gc2);
            herf[i] = UnbewehrtHErf(a, sigma[i], fctd[i]);
            verh[i] = herf[i] / h;
            if (verh[i] > maxV) {
                maxV = verh[i];
                massg = i;
            }
        }
        ZavUeberschrift(l, 3, "%s", "Erforderliche Fundamenthöhe");
        if (RundeDezimal(fck - 35000.0, 2) > 0.0) {
            ZavZeilenVorschub(l, 0.3);
            _ZavTxtZeile(l, "%s", "Bei Betonfestigkeiten höher als C35/45 ist keine unbewehrte Ausfuehrung möglich.");
        } else {
            ZavHinweisZeile(l, "Ermittlung der erforderlichen Fundamenthöhe nach [%d]:", ZavLiteraturNr(kLehrbuch));
            ZavHinweisZeile(l,
                            "h╬\\erf╬r = a╬/.╬r(3╬/.╬r%s╬\\bm╬r/f╬\\ctd╬r)╬/0.5╬r╬/.╬r1/0.85 %s a   mit f╬\\ctd╬r = "
                            "f╬\\ctk;0.05╬r/(1.2╬/.╬r%s╬\\c╬r)",
                            "\xCC", "\xF2", "\xC0");
            ZavLegendeEintrag("\xCC╬\\Bm", "%s", "mittl. Bodenpressung unter der Platte");
            ZavLegendeEintrag("f╬\\ctd", "%s", "Bemessungswert der Betonzugfestigkeit für unbew. Bauteil");
            ZavZeilenVorschub(l, 0.3);
            _ZavTxtZeile(l, "Abstand zwischen %s und Plattenrand  a = %.1f cm", bauteil, a * 100.0);
            _ZavTxtZeile(l, "Vorhandene Fundamenthöhe  h╬\\vorh╬r = %.1f cm", h * 100.0);
            std::vector<double> fctdMN(n);
            for (int i = 0; i < n; ++i) fctdMN[i] = fctd[i] / 1000.0;
            std::vector<OLITABSPALTE> sp;
            InitAllocOLITABSPALTE(5, &sp);
            sp[0] = lk;
            sp[1] = spalte("\xCC╬\\Bm", "kN/m╬/2", 8, 2, sigma.data());
            sp[2] = spalte("f╬\\ctd", "N/mm╬/2", 7, 2, fctdMN.data());
            sp[3] = spalte("h╬\\erf", "cm", 7, 1, herf.data());
            sp[3].Faktor = 100.0;
            sp[4] = spalte("h╬\\erf╬r/h╬\\vorh", "-", 8, 2, verh.data());
            ZavTabelleSUEK(l, 5, n, sp.data(), nullptr, 1, 0, nullptr, nullptr, 0, nullptr);
            bestanden = RundeDezimal(maxV - 1.0, 2) < 0.0;
            char kopf[120];
            std::snprintf(kopf, sizeof kopf, "(h╬\\erf╬r/h╬\\vorh╬r)╬\\max╬r = ╬b%.2f %c 1.0╬r", maxV,
                          ZavVergleichZeichen(maxV, 1.0, 2));
            if (bestanden)
                _ZavTxtZeile(l, "%s   %s vorhandene Fundamenthöhe aussreichend.", kopf, "\x88");
            else
                _ZavTxtZeile(l, "%s   ╬b%s Fundamenthöhe nicht aussreichend.", kopf, "\x88");
            (void)massg;
        }
    }
    ZavZeilenVorschub(l, 0.5);
    // The partial-area check under the column is not part of this check: where it is asked for,
    // the plate is designed as reinforced (the safe side) instead of being passed without it.
    if (bestanden && !strip && p.Teilflaechenbelastung) return 0;
    if (bestanden) {
        _ZavTxtZeile(l, "╬b%s Die Fundamentplatte darf unbewehrt ausgeführt werden.", "\x88");
        return 1;
    }
    _ZavTxtZeile(l, "╬b%s Die Fundamentplatte muss bewehrt ausgeführt werden.", "\x88");
    return 0;
}
