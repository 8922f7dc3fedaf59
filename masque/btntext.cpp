// Writing and reading a general cross-section as text, and its readable listing.
#include "masque/btntext.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr unsigned char kNameAuf = 0xAE;
constexpr unsigned char kNameZu = 0xAF;
// Longest item and name the reader takes: the writer never writes longer ones.
constexpr size_t kMaxWort = 64;
constexpr size_t kMaxName = 1024;

// ---- writing ---------------------------------------------------------------------------------

bool Kopf(std::FILE* f, const BTN_Kopf& k, const char* kennung) {
    return std::fprintf(f, "%s %d %d\n", kennung, k.id, k.nummer) > 0;
}

int Nummer(const BTN_Kopf* k) { return k ? k->nummer : 0; }

const char* NameOder(const std::string& name) { return name.empty() ? "???" : name.c_str(); }

// ---- reading ---------------------------------------------------------------------------------

bool Wort(std::FILE* f, std::string* w) {
    w->clear();
    int c;
    while ((c = std::fgetc(f)) != EOF && std::isspace(c)) {
    }
    while (c != EOF && !std::isspace(c)) {
        if (w->size() >= kMaxWort) return false;
        w->push_back(static_cast<char>(c));
        c = std::fgetc(f);
    }
    return !w->empty();
}

bool Ganz(std::FILE* f, int* wert, int basis = 10) {
    std::string w;
    if (!Wort(f, &w)) return false;
    errno = 0;
    char* ende = nullptr;
    const long v = std::strtol(w.c_str(), &ende, basis);
    if (errno != 0 || *ende != '\0' || v < INT_MIN || v > INT_MAX) return false;
    *wert = static_cast<int>(v);
    return true;
}

bool Zahl(std::FILE* f, double* wert) {
    std::string w;
    if (!Wort(f, &w)) return false;
    char* ende = nullptr;
    const double v = std::strtod(w.c_str(), &ende);
    if (*ende != '\0' || !std::isfinite(v)) return false;
    *wert = v;
    return true;
}

bool Anzahl(std::FILE* f, int* n) { return Ganz(f, n) && *n >= 0; }

bool KopfLesen(std::FILE* f, const char* kennung, int* id, int* nummer) {
    std::string w;
    return Wort(f, &w) && w == kennung && Ganz(f, id) && Ganz(f, nummer);
}

// The name between the bytes 0xAE and 0xAF.
bool Name(std::FILE* f, std::string* name) {
    int c;
    while ((c = std::fgetc(f)) != EOF && std::isspace(c)) {
    }
    if (c != kNameAuf) return false;
    name->clear();
    while ((c = std::fgetc(f)) != EOF && c != kNameZu) {
        if (name->size() >= kMaxName) return false;
        name->push_back(static_cast<char>(c));
    }
    return c == kNameZu;
}

// A second element with the same number would make the references ambiguous.
template <class T>
bool Vergeben(const T* gefunden, int nummer) {
    return nummer > 0 && gefunden != nullptr;
}

// ---- listing ---------------------------------------------------------------------------------

void KopfListe(std::FILE* f, const BTN_Kopf& k) {
    std::fprintf(f, " %s %d (%d, R%d)\n", k.klasse ? k.klasse->name : "", k.id, k.nummer, k.referenzen);
}

}  // namespace

int Schreib_BTN_Querschnittsknoten(std::FILE* f, const Querschnittsknoten* k) {
    if (!f || !k) return 0;
    return Kopf(f, k->kopf, "N") && std::fprintf(f, "%.6g %.6g\n", k->y, k->z) > 0 ? 1 : 0;
}

int Schreib_BTN_Querschnittskante(std::FILE* f, const Querschnittskante* e) {
    if (!f || !e) return 0;
    return Kopf(f, e->kopf, "E") &&
                   std::fprintf(f, "%d %d %d %.6g\n", e->type, Nummer(e->anf ? &e->anf->kopf : nullptr),
                                Nummer(e->end ? &e->end->kopf : nullptr), e->stich) > 0
               ? 1
               : 0;
}

int Schreib_BTN_Spannungsdehnungslinie(std::FILE* f, const Spannungsdehnungslinie* l) {
    if (!f || !l) return 0;
    uint32_t flags = l->flags & ~BTN_LINIE_VERWEIS;
    if (l->verweis) flags |= BTN_LINIE_VERWEIS;
    if (!Kopf(f, l->kopf, "M")) return 0;
    if (std::fprintf(f, "%d «%s»", static_cast<int>(flags), NameOder(l->name)) < 0) return 0;
    if (!(flags & BTN_LINIE_EXTERN)) {
        const double w[10] = {l->p.betaD, l->p.betaZ,    l->p.epsD,     l->p.epsZ,   l->p.epsu,
                              l->p.epsV,  l->p.exponent, l->p.steigung, l->p.kappaV, l->p.alphaV};
        for (double v : w)
            if (std::fprintf(f, " %.6g", v) < 0) return 0;
        if (std::fputc('\n', f) == EOF) return 0;
    }
    if (flags & BTN_LINIE_VERWEIS) {
        if (std::fprintf(f, " %lf %d\n", l->faktor, l->verweis->kopf.nummer) < 0) return 0;
    } else if (flags & BTN_LINIE_EXTERN) {
        if (std::fputc('\n', f) == EOF) return 0;
    }
    return 1;
}

int Schreib_BTN_Querschnittsgruppe(std::FILE* f, const Querschnittsgruppe* g) {
    if (!f || !g) return 0;
    if (!Kopf(f, g->kopf, "G") || std::fprintf(f, "%d %d\n", g->art, Nummer(g->linie ? &g->linie->kopf : nullptr)) < 0)
        return 0;
    switch (g->art) {
    case BTN_PUNKTGRUPPE:
    case BTN_LINIENGRUPPE:
        if (std::fprintf(f, "%d\n", static_cast<int>(g->elemente.size())) < 0) return 0;
        for (const Querschnittselement* e : g->elemente) {
            const BTN_Kopf* k = g->art == BTN_PUNKTGRUPPE ? (e->knoten ? &e->knoten->kopf : nullptr)
                                                          : (e->kante ? &e->kante->kopf : nullptr);
            if (std::fprintf(f, "%d %.6g\n", Nummer(k), e->wert) < 0) return 0;
        }
        return 1;
    case BTN_FLAECHE:
        if (std::fprintf(f, "%d\n", static_cast<int>(g->kanten.size())) < 0) return 0;
        for (const Querschnittskante* e : g->kanten)
            if (std::fprintf(f, "%d\n", e->kopf.nummer) < 0) return 0;
        return 1;
    case BTN_KREIS:
        return std::fprintf(f, "%d %.6g\n", Nummer(g->mitte ? &g->mitte->kopf : nullptr), g->radius) > 0 ? 1 : 0;
    default:
        return 0;
    }
}

int Schreib_BTN_Querschnitt(std::FILE* f, const BTN_Querschnitt* q) {
    if (!f || !q) return 0;
    if (!Kopf(f, q->kopf, "Q")) return 0;
    if (std::fprintf(f, "%d\n", static_cast<int>(q->knoten.size())) < 0) return 0;
    for (const Querschnittsknoten* k : q->knoten)
        if (!Schreib_BTN_Querschnittsknoten(f, k)) return 0;
    if (std::fprintf(f, "%d\n", static_cast<int>(q->kanten.size())) < 0) return 0;
    for (const Querschnittskante* e : q->kanten)
        if (!Schreib_BTN_Querschnittskante(f, e)) return 0;
    if (std::fprintf(f, "%d\n", static_cast<int>(q->linien.size())) < 0) return 0;
    for (const Spannungsdehnungslinie* l : q->linien)
        if (!Schreib_BTN_Spannungsdehnungslinie(f, l)) return 0;
    if (std::fprintf(f, "%d\n", static_cast<int>(q->gruppen.size())) < 0) return 0;
    for (const Querschnittsgruppe* g : q->gruppen)
        if (!Schreib_BTN_Querschnittsgruppe(f, g)) return 0;
    return std::ferror(f) ? 0 : 1;
}

Querschnittsknoten* Lies_BTN_Querschnittsknoten(std::FILE* f, BTN_Querschnitt* q) {
    int id = 0, nummer = 0;
    double y = 0, z = 0;
    if (!f || !KopfLesen(f, "N", &id, &nummer) || !Zahl(f, &y) || !Zahl(f, &z)) return nullptr;
    if (q && Vergeben(FindNummer_BTN_Querschnitt_Knoten(q, nummer), nummer)) return nullptr;
    Querschnittsknoten* k = Create_BTN_Querschnittsknoten(id, y, z);
    if (!k) return nullptr;
    k->kopf.nummer = nummer;
    if (q && !Add_BTN_Querschnitt_Knoten(q, k)) {
        Destroy_BTN_Querschnittsknoten(k);
        return nullptr;
    }
    return k;
}

Querschnittskante* Lies_BTN_Querschnittskante(std::FILE* f, BTN_Querschnitt* q) {
    int id = 0, nummer = 0, typ = 0, anf = 0, end = 0;
    double stich = 0;
    if (!f || !q || !KopfLesen(f, "E", &id, &nummer) || !Ganz(f, &typ) || !Ganz(f, &anf) || !Ganz(f, &end) ||
        !Zahl(f, &stich))
        return nullptr;
    if (Vergeben(FindNummer_BTN_Querschnitt_Kante(q, nummer), nummer)) return nullptr;
    // The stored type follows from the sagitta.
    Querschnittskante* e = Create_BTN_Querschnittskante(id, FindNummer_BTN_Querschnitt_Knoten(q, anf),
                                                        FindNummer_BTN_Querschnitt_Knoten(q, end), stich);
    if (!e) return nullptr;
    e->kopf.nummer = nummer;
    if (!Add_BTN_Querschnitt_Kante(q, e)) {
        Destroy_BTN_Querschnittskante(e);
        return nullptr;
    }
    return e;
}

Spannungsdehnungslinie* Lies_BTN_Spannungsdehnungslinie(std::FILE* f, BTN_Querschnitt* q) {
    int id = 0, nummer = 0, flagsWert = 0;
    std::string name;
    if (!f || !KopfLesen(f, "M", &id, &nummer) || !Ganz(f, &flagsWert, 0) || !Name(f, &name)) return nullptr;
    if (q && Vergeben(FindNummer_BTN_Querschnitt_Linie(q, nummer), nummer)) return nullptr;
    const uint32_t flags = static_cast<uint32_t>(flagsWert);
    double p[10] = {};
    if (flags & BTN_LINIE_EXTERN) {
        const Spannungsdehnungslinie* vor = Suche_BTN_Spannungsdehnungslinie(name.c_str());
        if (!vor) return nullptr;
        const BTN_Linienparameter& v = vor->p;
        const double w[10] = {v.betaD, v.betaZ,    v.epsD,     v.epsZ,   v.epsu,
                              v.epsV,  v.exponent, v.steigung, v.kappaV, v.alphaV};
        std::memcpy(p, w, sizeof p);
    } else {
        for (double& v : p)
            if (!Zahl(f, &v)) return nullptr;
    }
    if (name == "???") name.clear();
    Spannungsdehnungslinie* l =
        Create_BTN_Spannungsdehnungslinie(id, flags & ~BTN_LINIE_VERWEIS, name.empty() ? nullptr : name.c_str(), p);
    if (!l) return nullptr;
    l->kopf.nummer = nummer;
    if (flags & BTN_LINIE_VERWEIS) {
        double faktor = 0;
        int andere = 0;
        Spannungsdehnungslinie* ziel = nullptr;
        bool gut = Zahl(f, &faktor) && Ganz(f, &andere);
        if (gut && andere > 0) {
            ziel = q ? FindNummer_BTN_Querschnitt_Linie(q, andere) : nullptr;
            gut = ziel != nullptr;
        }
        if (!gut) {
            Destroy_BTN_Spannungsdehnungslinie(l);
            return nullptr;
        }
        Link_BTN_Spannungsdehnungslinie(l, ziel, faktor);
        if (ziel) l->flags |= BTN_LINIE_VERWEIS;
    }
    if (q && !Add_BTN_Querschnitt_Linie(q, l)) {
        Destroy_BTN_Spannungsdehnungslinie(l);
        return nullptr;
    }
    return l;
}

Querschnittsgruppe* Lies_BTN_Querschnittsgruppe(std::FILE* f, BTN_Querschnitt* q) {
    int id = 0, nummer = 0, art = 0, linienNummer = 0;
    if (!f || !q || !KopfLesen(f, "G", &id, &nummer) || !Ganz(f, &art) || !Ganz(f, &linienNummer)) return nullptr;
    Spannungsdehnungslinie* linie = FindNummer_BTN_Querschnitt_Linie(q, linienNummer);
    if (!linie || Vergeben(FindNummer_BTN_Querschnitt_Gruppe(q, nummer), nummer)) return nullptr;
    Querschnittsgruppe* g = nullptr;
    bool gut = true;
    switch (art) {
    case BTN_PUNKTGRUPPE:
    case BTN_LINIENGRUPPE: {
        g = art == BTN_PUNKTGRUPPE ? Create_BTN_Querschnittspunktgruppe(id, linie)
                                   : Create_BTN_Querschnittsliniengruppe(id, linie);
        int n = 0;
        gut = g && Anzahl(f, &n);
        for (int i = 0; gut && i < n; ++i) {
            int k = 0;
            double wert = 0;
            gut = Ganz(f, &k) && Zahl(f, &wert);
            if (!gut) break;
            if (art == BTN_PUNKTGRUPPE)
                gut = Add_BTN_Querschnittspunkt(g, FindNummer_BTN_Querschnitt_Knoten(q, k), wert) != nullptr;
            else
                gut = Add_BTN_Querschnittslinie(g, FindNummer_BTN_Querschnitt_Kante(q, k), wert) != nullptr;
        }
        break;
    }
    case BTN_FLAECHE: {
        g = Create_BTN_Querschnittsflaeche(id, linie);
        int n = 0;
        gut = g && Anzahl(f, &n);
        for (int i = 0; gut && i < n; ++i) {
            int k = 0;
            gut = Ganz(f, &k) && Add_BTN_Querschnittskante(g, FindNummer_BTN_Querschnitt_Kante(q, k));
        }
        break;
    }
    case BTN_KREIS: {
        int mitte = 0;
        double radius = 0;
        gut = Ganz(f, &mitte) && Zahl(f, &radius);
        if (gut) g = Create_BTN_Querschnittskreis(id, linie, FindNummer_BTN_Querschnitt_Knoten(q, mitte), radius);
        gut = gut && g;
        break;
    }
    default:
        gut = false;
    }
    if (g) g->kopf.nummer = nummer;
    if (!gut || !g || !Add_BTN_Querschnitt_Gruppe(q, g)) {
        Destroy_BTN_Querschnittsgruppe(g);
        return nullptr;
    }
    return g;
}

BTN_Querschnitt* Lies_BTN_Querschnitt(std::FILE* f) {
    int id = 0, nummer = 0;
    if (!f || !KopfLesen(f, "Q", &id, &nummer)) return nullptr;
    BTN_Querschnitt* q = Create_BTN_QuerschnittEx(id, 0);
    if (!q) return nullptr;
    q->kopf.nummer = nummer;
    const auto teil = [&](auto lies) {
        int n = 0;
        if (!Anzahl(f, &n)) return false;
        for (int i = 0; i < n; ++i)
            if (!lies(f, q)) return false;
        return true;
    };
    if (teil(Lies_BTN_Querschnittsknoten) && teil(Lies_BTN_Querschnittskante) &&
        teil(Lies_BTN_Spannungsdehnungslinie) && teil(Lies_BTN_Querschnittsgruppe))
        return q;
    Destroy_BTN_Querschnitt(q);
    return nullptr;
}

void Liste_BTN_Querschnittsknoten(std::FILE* f, const Querschnittsknoten* k) {
    if (!f || !k) return;
    KopfListe(f, k->kopf);
    std::fprintf(f, "     y = %.6g, z = %.6g\n", k->y, k->z);
}

void Liste_BTN_Querschnittskante(std::FILE* f, const Querschnittskante* e) {
    if (!f || !e) return;
    KopfListe(f, e->kopf);
    std::fprintf(f, "     type = %d, anf = %d, end = %d, stich = %.6g\n", e->type, e->anf ? e->anf->kopf.id : 0,
                 e->end ? e->end->kopf.id : 0, e->stich);
}

void Liste_BTN_Spannungsdehnungslinie(std::FILE* f, const Spannungsdehnungslinie* l) {
    if (!f || !l) return;
    KopfListe(f, l->kopf);
    std::fprintf(f, "     typ = %d, fkt = %d (%s)\n", l->typ(), l->fkt(),
                 (l->flags & BTN_LINIE_EXTERN) ? "extern" : "intern");
    std::fprintf(f, "     name = %s\n", NameOder(l->name));
    std::fprintf(f, "     betaD = %.6g (Druckfestigkeit in kN/m2)\n", l->p.betaD);
    std::fprintf(f, "     betaZ = %.6g (Zugfestigkeit in kN/m2)\n", l->p.betaZ);
    std::fprintf(f, "     epsD = %.6g (Dehnung bei Erreichen der Druckfestigkeit in mm/m)\n", l->p.epsD);
    std::fprintf(f, "     epsZ = %.6g (Dehnung bei Erreichen der Zugfestigkeit in mm/m)\n", l->p.epsZ);
    std::fprintf(f, "     epsu = %.6g (Grenzdehnung in mm/m)\n", l->p.epsu);
    std::fprintf(f, "     epsV = %.6g (Vordehnung in mm/m)\n", l->p.epsV);
    std::fprintf(f, "     exponent = %.6g (Exponent bis zum Erreichen der Rechenfestigkeit)\n", l->p.exponent);
    std::fprintf(f, "     steigung = %.6g (Steigung ftd/fyk)\n", l->p.steigung);
}

void Liste_BTN_Querschnittsgruppe(std::FILE* f, const Querschnittsgruppe* g) {
    if (!f || !g) return;
    KopfListe(f, g->kopf);
    if (g->linie) KopfListe(f, g->linie->kopf);
    switch (g->art) {
    case BTN_PUNKTGRUPPE:
        std::fprintf(f, " Querschnittspunktgruppe mit %d Punkten:\n", static_cast<int>(g->elemente.size()));
        for (const Querschnittselement* e : g->elemente) {
            std::fprintf(f, " Flaeche %.6g bei ", e->wert);
            if (e->knoten) KopfListe(f, e->knoten->kopf);
        }
        break;
    case BTN_FLAECHE:
        std::fprintf(f, " Querschnittsflaeche mit %d Kanten:\n", static_cast<int>(g->kanten.size()));
        for (const Querschnittskante* e : g->kanten) KopfListe(f, e->kopf);
        break;
    case BTN_KREIS:
        std::fprintf(f, " Querschnittskreis mit Radius %.6g und ", g->radius);
        if (g->mitte) KopfListe(f, g->mitte->kopf);
        break;
    case BTN_LINIENGRUPPE:
        std::fprintf(f, " Querschnittsliniengruppe mit %d Linien:\n", static_cast<int>(g->elemente.size()));
        for (const Querschnittselement* e : g->elemente) {
            std::fprintf(f, " Dicke %.6g bei ", e->wert);
            if (e->kante) KopfListe(f, e->kante->kopf);
        }
        break;
    default:
        break;
    }
}

void Liste_BTN_Querschnitt(std::FILE* f, const BTN_Querschnitt* q) {
    if (!f || !q) return;
    KopfListe(f, q->kopf);
    std::fprintf(f, " Groesste interne Elementnummer: %d\n", q->max_nummer);
    std::fprintf(f, " *** %d Querschnittsknoten ***\n", static_cast<int>(q->knoten.size()));
    for (const Querschnittsknoten* k : q->knoten) Liste_BTN_Querschnittsknoten(f, k);
    std::fprintf(f, " *** %d Querschnittskanten ***\n", static_cast<int>(q->kanten.size()));
    for (const Querschnittskante* e : q->kanten) Liste_BTN_Querschnittskante(f, e);
    std::fprintf(f, " *** %d Spannungsdehnungslinien ***\n", static_cast<int>(q->linien.size()));
    for (const Spannungsdehnungslinie* l : q->linien) Liste_BTN_Spannungsdehnungslinie(f, l);
    std::fprintf(f, " *** %d Querschnittsgruppen ***\n", static_cast<int>(q->gruppen.size()));
    for (const Querschnittsgruppe* g : q->gruppen) Liste_BTN_Querschnittsgruppe(f, g);
}
