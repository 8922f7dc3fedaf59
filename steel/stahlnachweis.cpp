// The steel section check: norm mode, check selection and grade code, the data provider, and the elastic
// and plastic checks of a section with their list output.
#include "steel/stahlnachweis.h"
#include "platform/hookregistry.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <limits>
#include <numbers>

#include "lastmodell/brovextr.h"
#include "platform/modulereset.h"
#include "report/ioliwrt.h"
#include "report/zavsymbol.h"
#include "steel/dwqb.h"
#include "steel/spannpkt.h"
#include "steel/stahlplast.h"

namespace {

// Module-wide settings that outlast a single check. The two list files are plain handles:
// resetting or replacing them drops the pointer and closes nothing, so whoever opened a file has
// to close it. A null handle switches that list off.
struct StahlNachweisZustand {
    int32_t option = 0;
    StahlDatenFkt provider = nullptr;
    std::FILE* nachweisListe = nullptr;
    std::FILE* beschreibungListe = nullptr;
    std::string einzugNachweis = "  ";
    std::string einzugBeschreibung = "   ";
};

// The object is built on first use, so code that runs during static initialisation can reach it
// without depending on the order of translation units.
StahlNachweisZustand& Z() {
    static StahlNachweisZustand z;
    return z;
}

// These masks work in both directions: a plastic method that is chosen clears them from the
// selection, and a plastic method that is refused or fails sets them. The EN mask is the single
// bit 0x10, so other bits asked for stay untouched under the EN.
constexpr uint32_t kElastischDIN = 0x3fc;  // bits 0x4 to 0x200
constexpr uint32_t kElastischEN = 0x10;

// An imported section can also have typisiert 0, so the shape type has to be tested as well. A
// null definition counts as no standard section.
bool IstNormprofil(const ProfilDefinition* def) {
    return def != nullptr && def->typisiert == 0 && def->typ != ProfilTyp_QImport;
}

// Tests one character against a set, not a prefix: with "HISW" the text "ipe 200" matches through
// its 'I'. The empty text must be refused first, because strchr also finds the terminating zero
// and would report a match. The cast to unsigned char keeps toupper defined for characters above
// 127.
bool BeginntMit(const char* text, const char* zeichen) {
    if (text == nullptr || *text == '\0') return false;
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(*text)));
    return std::strchr(zeichen, c) != nullptr;
}

}  // namespace

TALP_MODULE_RESET(Steel, "steel/stahlnachweis", Reset_Stahl_Nachweis)

void Reset_Stahl_Nachweis() { Z() = StahlNachweisZustand{}; }

// The low 16 bits pick the code and are what the functions here test: 1 stands for the EN,
// anything else for DIN. 0x1 and 0x10001 therefore both run the EN checks and differ only in the
// upper half. Null data or another Typ gives 0, which means DIN.
uint32_t Get_Stahl_Normmodus(const Nachweis_Data* daten) {
    if (daten == nullptr) return 0;
    switch (daten->Typ) {
    case 212:
    case 213:
        return 0x10001;
    case 211: {
        // The stated count can be larger than the container, so the smaller of the two decides
        // whether Ints[0] may be read.
        const int einstellungen = std::min(daten->AnzahlInts, static_cast<int>(daten->Ints.size()));
        return einstellungen > 0 && daten->Ints[0] != 0 ? 0x10001 : 0x1;
    }
    default:
        return 0;
    }
}

uint32_t Get_Stahl_Normmodus_Owner(const Nachweis* nachweis) {
    return Get_Stahl_Normmodus(Get_Nachweis_Daten(nachweis));
}

// Returns the previous value so that a caller can change the option for a while and put it back.
// Bit 1 switches the DIN texts from "Q" and "b/t" to "V" and "c/t".
int32_t Set_Stahl_Option(int32_t option) {
    const int32_t alt = Z().option;
    Z().option = option;
    return alt;
}

int32_t Get_Stahl_Option() { return Z().option; }

// Builds the bit mask of checks in stages whose order matters. First the wishes are read, then the
// interaction and the partial internal forces method are tested for whether they apply and swapped
// for the elastic bits if not, and last the local plasticity rules add what they need. Null werte
// gives 0, no check at all.
uint32_t Get_Stahl_Nachweisauswahl(uint32_t normmodus, const ProfilDefinition* def, const char* bezeichnung,
                                   const StahlProfilWerte* werte, int raeumlich) {
    if (werte == nullptr) return 0;
    const bool en = (normmodus & 0xffff) == 1;
    int32_t w[4];
    // Each word holds two settings, the EN one in the upper half and the DIN one in the lower. For
    // example auswahl[0] = 0x00030001 asks for the partial internal forces method under the EN (3)
    // and for the interaction under DIN (1).
    for (int i = 0; i < 4; ++i) w[i] = en ? (werte->auswahl[i] >> 16) & 0xffff : werte->auswahl[i] & 0xffff;
    // A negative art marks a general section known only by A, Wo and Wu, so nothing beyond the
    // normal stress check can be offered.
    if (werte->art < 0) return (w[2] & 1) ? StahlAuswahl_Normal : 0;
    const uint32_t elastisch = en ? kElastischEN : kElastischDIN;

    uint32_t r = w[0] == 1 ? StahlAuswahl_Interaktion : w[0] == 3 ? StahlAuswahl_TSV : 0;
    if (w[1] != 0) r |= StahlAuswahl_Grenzwerte;
    if (w[2] & 1) r |= StahlAuswahl_Normal;
    if (w[2] & 2) r |= StahlAuswahl_Schub;
    if (w[2] & 4) r |= StahlAuswahl_Vergleich;
    if (w[3] & 1) r |= StahlAuswahl_El747;
    if (w[3] & 2) r |= StahlAuswahl_El749;
    if (w[3] & 4) r |= StahlAuswahl_El750;

    // The interaction formulas cover plane forces and the conditions 1 to 5. When they apply, the
    // elastic bits go out, since the plastic result replaces those checks; otherwise the elastic
    // bits come in, so the section does not end up without a check.
    if (r & StahlAuswahl_Interaktion) {
        if (raeumlich == 0 && werte->interaktion >= 1 && werte->interaktion <= 5) {
            r &= ~(elastisch | StahlAuswahl_TSV);
        } else {
            r &= ~StahlAuswahl_Interaktion;
            r |= elastisch;
        }
    }
    // The method is first replaced by the elastic checks and then put back if the class bit is set
    // and the section has one to three plates. Redistribution is read from bit 0x1000 of the
    // fourth word and has meaning only together with this method.
    if (r & StahlAuswahl_TSV) {
        r &= ~(StahlAuswahl_TSV | StahlAuswahl_Interaktion);
        r |= elastisch;
        if ((werte->klasse & 0x1000000) && werte->bleche >= 1 && werte->bleche <= 3) {
            r &= ~elastisch;
            r |= (w[3] & 0x1000) ? (StahlAuswahl_TSV | StahlAuswahl_Umlagerung) : StahlAuswahl_TSV;
        }
    }
    // Each of the three elements switches on the bits 0x31c, that is 0x200, 0x100, 0x10, 0x8 and
    // 0x4. This happens before El. 750 is tested, so the bits stay even if El. 750 is then dropped
    // because the section is no standard shape starting with H, I, S or W.
    if (r & (StahlAuswahl_El747 | StahlAuswahl_El749 | StahlAuswahl_El750)) {
        r |= 0x31c;
        if (!(IstNormprofil(def) && BeginntMit(bezeichnung, "HISW"))) r &= ~StahlAuswahl_El750;
    }
    return r;
}

// Packs the code table into the upper half and the code into the lower: 747 (0x2eb) becomes
// 0x102eb under the EN and stays 0x2eb under DIN. The mask keeps a negative or oversized code from
// spilling into the table half, and the unsigned types keep the shift well defined.
int32_t Make_Stahl_Code(uint32_t normmodus, int32_t code) {
    const int32_t tabelle = (normmodus & 0xffff) == 1 ? 1 : 0;
    return static_cast<int32_t>((static_cast<uint32_t>(tabelle) << 16) | (static_cast<uint32_t>(code) & 0xffff));
}

int Is_TSV_Profil(const ProfilDefinition* def, const StahlProfilWerte* /*werte*/, const char* bezeichnung) {
    if (def == nullptr) return 0;
    // Standard sections are judged by the first letter of their designation, so a null or empty
    // designation gives 0. Typified shapes are judged by their request kind below, and whatever is
    // neither of the two gives 0.
    if (IstNormprofil(def)) return BeginntMit(bezeichnung, "1CDHILRSTUWZ") ? 1 : 0;
    if (def->typisiert == 1) {
        // The method's list names the kinds of the section-value request, not the shape types.
        switch (ProfilTyp_Anfrageart(def->typ)) {
        case 1:
        case 2:
        case 3:
        case 5:
        case 6:
        case 7:
        case 13:
            return 1;
        default:
            return 0;
        }
    }
    return 0;
}

void Set_Stahl_Provider(StahlDatenFkt fkt) { Z().provider = fkt; }
TALP_TEST_SEAM(Steel, "Set_Stahl_Provider", "the steel member checks need a host with members; the foundation has none",
               [] { return Z().provider != nullptr; })

int Get_Stahl_Daten(int nachweis, ProfilDefinition* def, StahlProfilWerte* werte, std::string* bezeichnung) {
    if (Z().provider == nullptr) return 0;
    return Z().provider(nachweis, def, werte, bezeichnung) ? 1 : 0;
}

// Drops the provider together with both list files but keeps the option and the indents.
// Reset_Stahl_Nachweis is the one that puts everything back to the defaults.
void Reset_Stahl_Provider() {
    Z().provider = nullptr;
    Z().nachweisListe = nullptr;
    Z().beschreibungListe = nullptr;
}

// ---------------------------------------------------------------------------------------------
// List lines

namespace {

// Symbol bytes of the list font.
using zavsymbol::kAlpha;
using zavsymbol::kGamma;
using zavsymbol::kSigma;
using zavsymbol::kTau;
const char* const kPfeil = "»";

constexpr double kWurzelDrittel = 0.5773502691896258;

// Formats in two passes: the first measures the length, the second writes. A pass uses up its
// argument list, hence the copy for measuring. The string gets one extra byte for the terminator,
// which is cut off again. A format error or an empty result gives an empty string.
__attribute__((format(printf, 1, 2))) std::string Text(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::va_list kopie;
    va_copy(kopie, args);
    const int n = std::vsnprintf(nullptr, 0, format, kopie);
    va_end(kopie);
    std::string t;
    if (n > 0) {
        t.resize(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(t.data(), t.size(), format, args);
        t.resize(static_cast<std::size_t>(n));
    }
    va_end(args);
    return t;
}

// Collects the text of the lines and writes every finished line as one line of the list.
class Zeilen {
public:
    explicit Zeilen(std::FILE* f) : f_(f) {}
    // Text left without a line end is still written, with the line end added. Since this happens
    // at the end of the object's life, an object on the same file must be gone before other code
    // writes there, or its last line would appear too late.
    ~Zeilen() {
        if (!puffer_.empty()) schreiben(puffer_ + "\n");
    }
    // A copy would hold the same unfinished text and write it a second time when destroyed.
    Zeilen(const Zeilen&) = delete;
    Zeilen& operator=(const Zeilen&) = delete;

    // Takes text in pieces of any size. "a\nb" writes the line "a" at once and keeps "b" until a
    // later piece ends it, so a line may be put together over several calls. With a null file the
    // text is dropped, and callers need no test of their own.
    Zeilen& operator<<(const std::string& t) {
        if (f_ == nullptr) return *this;
        puffer_ += t;
        std::size_t ende;
        while ((ende = puffer_.find('\n')) != std::string::npos) {
            schreiben(puffer_.substr(0, ende + 1));
            puffer_.erase(0, ende + 1);
        }
        return *this;
    }
    bool aktiv() const { return f_ != nullptr; }

private:
    // The text goes through "%s" because a designation may contain percent signs, which would
    // otherwise be read as format codes.
    void schreiben(const std::string& zeile) { _ZavTxtZeile(f_, "%s", zeile.c_str()); }
    std::FILE* f_;
    std::string puffer_;
};

bool IstEN(uint32_t normmodus) { return (normmodus & 0xffff) == 1; }

// "Q" and "b/t" of the first DIN text set, "V" and "c/t" of the second and of the EN.
const char* Querkraftname(uint32_t normmodus) { return IstEN(normmodus) || (Z().option & 1) ? "V" : "Q"; }
const char* Grenzname(uint32_t normmodus) { return IstEN(normmodus) || (Z().option & 1) ? "c/t" : "b/t"; }

// A load without resistance gives infinity, so it wins every later maximum and shows up as not
// passed. No load on no resistance gives 0. A design strength of 0, as results from a partial
// factor of 0 or less, ends up in this branch.
double Verhaeltnis(double wert, double widerstand) {
    if (widerstand > 0) return std::fabs(wert) / widerstand;
    return wert == 0 ? 0.0 : std::numeric_limits<double>::infinity();
}

// A section value of 0 makes its stress term vanish, unlike Verhaeltnis, where a zero resistance
// counts as failure. Use it for A and W, not for strengths.
double Kehrwert(double w) { return w != 0 ? 1.0 / w : 0.0; }

// The section-value request of the definition, with the turn mark of the designation.
int Querschnitt_Berechnen(const ProfilDefinition* def, const char* bezeichnung, int modus) {
    Querschnitt_Anfrage a;
    float masse[8];
    char text[24] = {};
    if (!Get_ProfilDefinition_Querschnitt(def, 0.0, &a, masse, text)) return 0;
    // The '-' in front of a designation marks a section turned to bend about its z axis. The
    // request text is built from the definition alone, so the mark has to be carried over by hand.
    if (bezeichnung != nullptr && bezeichnung[0] == '-') text[0] = '-';
    // The values are not returned: callers read them through Get_DWQB_Ergebnis after a nonzero
    // result. They belong to the section requested last, so read them before asking for another
    // one.
    return Calc_Querschnitt_Werte(nullptr, &a, masse, text, modus);
}

// Kind of a typified shape (1 to 14) and its dimension row.
int Typ_Art(const ProfilDefinition* def, float* masse) {
    Querschnitt_Anfrage a;
    char text[24] = {};
    for (int i = 0; i < 8; ++i) masse[i] = 0.0f;
    if (!Get_ProfilDefinition_Querschnitt(def, 0.0, &a, masse, text)) return 0;
    return a.art;
}

// Number of the shape in the list.
int Listennummer(int art, int raeumlich) {
    // Spatial checks number the kinds 11 to 13 differently and share the table below for the rest.
    // Kind 13 is listed as 11 in space but as 3 in the plane. In the plane the numbers are not
    // unique, since kinds 2 and 4 both give 2, so a list number cannot be turned back into a kind.
    if (raeumlich) {
        if (art == 11) return 12;
        if (art == 12) return 13;
        if (art == 13) return 11;
    }
    switch (art) {
    case 4:
        return 2;
    case 7:
        return 8;
    case 8:
        return 6;
    case 9:
        return 4;
    case 10:
        return 5;
    case 11:
        return 9;
    case 12:
        return 10;
    case 13:
        return 3;
    case 14:
        return 7;
    default:
        return art;
    }
}

const char* Typname(int art) {
    static const char* const namen[] = {
        "I-Querschnitt", "T-Querschnitt", "U-Querschnitt",       "M-Querschnitt",          "L-Querschnitt",
        "Z-Querschnitt", "Rohr",          "doppeltsymm. Kasten", "Pi-Querschnitt",         "einfachsymm. Kasten",
        "Flacheisen",    "Rundstahl",     "allg. I-Querschnitt", "gedrehter I-Querschnitt"};
    return art >= 1 && art <= 14 ? namen[art - 1] : "?????";
}

// The meaning of the slots in p depends on the kind, so an index must not be carried from one case
// to another. The kinds 1 to 6 and 14 keep h, b, s, t in p[0] to p[3] but print them as h, s, b,
// t. The indent is needed for the shapes whose text runs over two lines.
std::string Typmasse(int art, const float* p, const std::string& einzug) {
    switch (art) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 14:
        return Text("h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  t = %.1f cm", p[0], p[2], p[1], p[3]);
    case 7:
        // The tube is stored as outer diameter and wall but printed as radii: p[0] = 20 and p[2] =
        // 1 give an outer radius of 10.0 and an inner one of 9.0.
        return Text("r╬\\a╬r = %.1f cm,  r╬\\i╬r = %.1f cm", p[0] / 2, p[0] / 2 - p[2]);
    case 8:
        return Text("h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  b╬\\ü╬r = %.1f cm,  t = %.1f cm", p[7], p[6] / 2, p[4],
                    p[2], p[1]);
    case 9:
        return Text(
            "h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  b╬\\oü╬r = %.1f cm,  t╬\\o╬r = %.1f cm\n %s    "
            "b╬\\u╬r = %.1f cm,  b╬\\uü╬r = %.1f cm,  t╬\\u╬r = %.1f cm",
            p[7], p[6] / 2, p[4], p[2], p[5], einzug.c_str(), p[0], p[3], p[1]);
    case 10:
        return Text(
            "h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  b╬\\oü╬r = %.1f cm,  t╬\\o╬r = %.1f cm\n %s    "
            "t╬\\uü╬r = %.1f cm,  t╬\\u╬r = %.1f cm",
            p[7], p[6] / 2, p[4], p[2], p[5], einzug.c_str(), p[3], p[1]);
    case 11:
        return Text("h = %.1f cm,  b = %.1f cm", p[0], p[1]);
    case 12:
        return Text("d = %.1f cm", p[0]);
    case 13:
        return Text(
            "h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  t╬\\o╬r = %.1f cm,  b╬\\u╬r = %.2f cm,  "
            "t╬\\u╬r = %.1f cm",
            p[0], p[3], p[5], p[2], p[4], p[1]);
    default:
        return "?????";
    }
}

// The designation without its turn mark and blanks in front.
std::string Profilname(const char* bezeichnung) {
    std::string n = bezeichnung != nullptr ? bezeichnung : "";
    std::size_t i = 0;
    // At most one '-' is removed, then the blanks on both sides: "- HEA 200 " becomes "HEA 200".
    // The turn mark itself is reported separately as the bending axis.
    if (i < n.size() && n[i] == '-') ++i;
    while (i < n.size() && n[i] == ' ') ++i;
    n.erase(0, i);
    while (!n.empty() && n.back() == ' ') n.pop_back();
    return n;
}

// The texts begin with two blanks because the caller puts them directly behind a colon. An unknown
// condition gives an empty text, so the line still ends properly.
const char* Interaktionsname(int bedingung) {
    switch (bedingung) {
    case 1:
        return "  Biegung um y-Achse - doppeltsymmetrische I-Profile";
    case 2:
        return "  Biegung um y-Achse - einfachsymmetrisch";
    case 3:
        return "  Biegung um y-Achse - doppeltsymmetrisch";
    case 4:
        return "  Biegung um z-Achse - doppeltsymmetrisch";
    case 5:
        return "  Biegung um y- und z-Achse - Kreisring";
    default:
        return "";
    }
}

// The first four slots of w change their meaning with the condition. Slot 4 is the strength, which
// Write_Stahl_Material prints itself, and slot 5 is the elastic modulus used by conditions 4 and
// 5.
std::string Interaktionswerte(int bedingung, const double* w) {
    switch (bedingung) {
    case 1:
        return Text("A = %.2f cm╬/2╬r,  h╬\\S╬r = %.2f cm,  s = %.2f cm,  W╬\\pl╬r = %.2f cm╬/3╬r", w[0], w[1], w[2],
                    w[3]);
    case 2:
        return Text("A╬\\1╬r = %.2f cm╬/2╬r,  A╬\\2╬r = %.2f cm╬/2╬r,  A╬\\3╬r = %.2f cm╬/2╬r,  h╬\\S╬r = %.2f cm",
                    w[0], w[1], w[2], w[3]);
    case 3:
        return Text("A = %.2f cm╬/2╬r,  A╬\\S╬r = %.2f cm╬/2╬r,  h╬\\S╬r = %.2f cm", w[0], w[1], w[2]);
    case 4:
        return Text("A╬\\G╬r = %.2f cm╬/2╬r,  A╬\\S╬r = %.2f cm╬/2╬r,  b = %.2f cm,  W╬\\el╬r = %.2f cm╬/3╬r", w[0],
                    w[1], w[2], w[5]);
    case 5:
        return Text("d╬\\M╬r = %.2f cm,  t = %.2f cm,  W╬\\el╬r = %.2f cm╬/3╬r", w[0], w[1], w[5]);
    default:
        return "";
    }
}

// f y,k of the grade for the largest plate thickness of the last section values (mm).
double Fyk_Querschnitt(const StahlProfilWerte* w) {
    // tMax is in cm and the grade table is asked in mm. The thickness comes from the last section
    // request, so Querschnitt_Berechnen must have succeeded for this same section just before.
    return Get_StahlGuete_fyk(w->guete, Get_DWQB_Ergebnis().tMax * 10.0);
}

struct Stahldaten {
    ProfilDefinition def;
    StahlProfilWerte werte;
    std::string bezeichnung;
};

}  // namespace

void Set_Stahl_Listen(std::FILE* nachweis, std::FILE* beschreibung) {
    Z().nachweisListe = nachweis;
    Z().beschreibungListe = beschreibung;
}

// A null indent becomes an empty one, because a std::string must not be assigned from a null
// pointer.
void Set_Stahl_Einzug(const char* nachweis, const char* beschreibung) {
    Z().einzugNachweis = nachweis != nullptr ? nachweis : "";
    Z().einzugBeschreibung = beschreibung != nullptr ? beschreibung : "";
}

// Returns 1 if an array is null, otherwise 0. With modus 1 the caller's edge stresses in
// spannungen[0] and [1] are kept, else they are formed from N and M. wirkung 0 gives the stresses
// alone with *U = 0, a positive value adds the ratio, and a negative one also caps the stresses at
// their limits. spannungen[3] is an input that has to be filled before the call.
int Calc_Randspannung_Ausnutzung(int modus, double N, double M, double V, const double* faktoren, int wirkung,
                                 double* spannungen, double* U, const double* widerstaende) {
    if (faktoren == nullptr || spannungen == nullptr || U == nullptr || widerstaende == nullptr) return 1;
    if (modus != 1) {
        spannungen[0] = (N * faktoren[0] + M * faktoren[1]) * 0.001;
        spannungen[1] = (N * faktoren[0] - M * faktoren[2]) * 0.001;
    }
    spannungen[2] = faktoren[3] * std::fabs(V) * 0.001;
    double u = 0.0;
    if (wirkung != 0) {
        const double rand = std::max(std::fabs(spannungen[0]), std::fabs(spannungen[1]));
        u = std::max({Verhaeltnis(spannungen[3], widerstaende[2]), Verhaeltnis(spannungen[2], widerstaende[3]),
                      Verhaeltnis(rand, widerstaende[2])});
        // From just below full use the stresses are set exactly to the resistances and the ratio
        // to 1: a ratio of 0.995 or of 1.3 both come out as 1.0. The sign of an edge stress picks
        // its limit, widerstaende[0] for a negative value and [1] for zero or a positive one.
        if (wirkung < 0 && u > 0.99) {
            for (int i = 0; i < 2; ++i) spannungen[i] = spannungen[i] < 0 ? widerstaende[0] : widerstaende[1];
            spannungen[2] = widerstaende[3];
            spannungen[3] = widerstaende[4];
            u = 1.0;
        }
    }
    *U = u;
    return 0;
}

int Calc_Stahl_Randspannungen(const ProfilDefinition* def, const char* bezeichnung, const StahlProfilWerte* werte,
                              double N, double M, double M2, double* sigma) {
    if (sigma == nullptr) return 1;
    // The result is cleared before the remaining tests, so a failing call leaves zeros and no old
    // stresses.
    for (int i = 0; i < 4; ++i) sigma[i] = 0.0;
    if (werte == nullptr) return 1;
    if (werte->art < 0) {
        // The factors turn kN/cm² into MN/m². N = 100 kN on A = 50 cm² gives 20, and M = 10 kNm on
        // W = 200 cm³ gives 50. The upper edge then has 20 - 50 = -30 and the lower one 20 + 50 =
        // 70 MN/m². Both corners of an edge get the same value.
        const double n = 10.0 * N * Kehrwert(werte->A);
        sigma[0] = sigma[1] = n - 1000.0 * M * Kehrwert(werte->Wo);
        sigma[2] = sigma[3] = n + 1000.0 * M * Kehrwert(werte->Wu);
        return 0;
    }
    // Other kinds have no edge stresses here. They return 0 with four zeros, which is not an
    // error.
    if (werte->art != 2 && werte->art != 5) return 0;
    if (def == nullptr || !Querschnitt_Berechnen(def, bezeichnung, 1)) return 1;
    const DWQB_Ergebnis& e = Get_DWQB_Ergebnis();
    const double n = 10.0 * N * Kehrwert(e.A);
    // Both edges use the same sign in front of M, so a change of sign between them can come only
    // from the moduli. For M2 the sign is turned for both sides.
    const double my[2] = {1000.0 * M * Kehrwert(e.W1p), 1000.0 * M * Kehrwert(e.W1m)};
    const double mz[2] = {-1000.0 * M2 * Kehrwert(e.W2p), -1000.0 * M2 * Kehrwert(e.W2m)};
    // The order of the result is sigma[0] and [1] for the edge with W1p, sigma[2] and [3] for the
    // one with W1m, and within each pair W2p before W2m.
    for (int oben = 0; oben < 2; ++oben)
        for (int seite = 0; seite < 2; ++seite) sigma[2 * oben + seite] = n + my[oben] + mz[seite];
    return 0;
}

void Write_Stahl_Querschnitt(uint32_t /*normmodus*/, int /*nachweis*/, const ProfilDefinition* def,
                             const StahlProfilWerte* werte, const char* bezeichnung, int flag) {
    Zeilen z(Z().beschreibungListe);
    if (!z.aktiv() || def == nullptr || werte == nullptr) return;
    const std::string& ez = Z().einzugBeschreibung;
    const char* e = ez.c_str();
    if (werte->art < 0) {
        z << Text(" %sAllgemeiner Querschnitt:  A = %.1f cm╬/2╬r,  W╬\\o╬r = %.1f cm╬/3╬r,  W╬\\u╬r = %.1f cm╬/3╬r\n",
                  e, werte->A, werte->Wo, werte->Wu);
        return;
    }
    if (def->typ == ProfilTyp_QImport) {
        const std::string name = def->qimport != nullptr ? def->qimport->name : Profilname(bezeichnung);
        z << Text(" %sBenutzerdefinierter Querschnitt aus 7Q-MIRL: %s\n", e,
                  Fremdtext(Profilname(name.c_str())).c_str());
    } else if (def->typisiert == 0) {
        const bool gedreht = bezeichnung != nullptr && bezeichnung[0] == '-';
        z << Text(" %sProfil %s, Biegung um die %s-Achse\n", e, Fremdtext(Profilname(bezeichnung)).c_str(),
                  gedreht ? "z" : "y");
    } else {
        float masse[8];
        const int art = Typ_Art(def, masse);
        z << Text(" %sQuerschnitts-Typ %s%d:  %s\n %sQuerschnittsgeometrie:  %s\n", e, flag ? "S" : "",
                  Listennummer(art, flag), Typname(art), e, Typmasse(art, masse, ez).c_str());
    }
    // When no values can be computed, the description already written stands and just the value
    // lines are left out.
    if (!Querschnitt_Berechnen(def, bezeichnung, 1)) return;
    const DWQB_Ergebnis& q = Get_DWQB_Ergebnis();
    if (flag)
        z << Text(
            " %sQuerschnittswerte:  A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r,  I╬\\n╬r = %.1f cm╬/4╬r,  "
            "I╬\\mn╬r = %.1f cm╬/4╬r\n",
            e, q.A, q.Iy, q.Iz, q.Iyz + 0.0);  // no "-0.0"
    else
        z << Text(" %sQuerschnittswerte:  A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r\n", e, q.A, q.Iy);
    // The angle is in radians, so the line about the principal axes is left out below about 0.06°,
    // where they practically coincide with the section's own axes.
    if (std::fabs(q.alpha) > 0.001)
        z << Text(
            " %sQuerschnittswerte (Hauptachsen):  I╬\\%s╬r = %.1f cm╬/4╬r,  I╬\\%s╬r = %.1f cm╬/4╬r,  %s = %.2f "
            "°\n",
            e, "1", q.I1, "2", q.I2, kAlpha, q.alpha * 180.0 / std::numbers::pi);
}

void Write_Stahl_Material(uint32_t normmodus, int nachweis, int flag) {
    if (Z().beschreibungListe == nullptr) return;
    Stahldaten d;
    if (!Get_Stahl_Daten(nachweis, &d.def, &d.werte, &d.bezeichnung)) return;
    const char* e = Z().einzugBeschreibung.c_str();
    const StahlProfilWerte& w = d.werte;
    {
        // This object has its own block because Write_Stahl_Querschnitt opens another one on the
        // same file. Ending the block first writes out whatever is still buffered, which keeps the
        // lines in order.
        Zeilen z(Z().beschreibungListe);
        // The plate thickness of the member data serves as the start value and stays in use for a
        // general section or when the request fails. Otherwise the thickest plate of the computed
        // section decides the yield strength.
        double tmax = w.dicke * 10.0;
        if (w.art >= 0 && Querschnitt_Berechnen(&d.def, d.bezeichnung.c_str(), 1))
            tmax = Get_DWQB_Ergebnis().tMax * 10.0;
        z << Text(" %sMaterial:  Stahl %s,  t╬\\max╬r = %.0f mm,  f╬\\y,k╬r = %.0f MN/m╬/2╬r\n", e,
                  Get_StahlGuete_Name(w.guete), tmax, Get_StahlGuete_fyk(w.guete, tmax));
    }
    Write_Stahl_Querschnitt(normmodus, nachweis, &d.def, &d.werte, d.bezeichnung.c_str(), flag);
    const uint32_t auswahl = Get_Stahl_Nachweisauswahl(normmodus, &d.def, d.bezeichnung.c_str(), &w, flag);
    Zeilen z(Z().beschreibungListe);
    if (auswahl & StahlAuswahl_Interaktion) {
        z << Text(" %sInteraktionsbedingung %d:%s\n %sInteraktionswerte:  %s,  %s╬\\S╬r = %.1f MN/m╬/2╬r\n", e,
                  w.interaktion, Interaktionsname(w.interaktion), e,
                  Interaktionswerte(w.interaktion, w.interaktionswerte).c_str(), kSigma, w.interaktionswerte[4]);
    }
    if (auswahl & StahlAuswahl_TSV) {
        TSV_Blechmodell m;
        if (Build_TSV_Blechmodell(nachweis, &d.def, &d.werte, d.bezeichnung.c_str(), &m)) {
            if (m.bleche == 1) {
                z << Text(" %sRohr-Querschnitt:  d = %.2f cm,  t = %.2f cm\n", e, m.stegH, m.stegT);
            } else {
                z << Text(
                    " %s%d-Blech Querschnitt, Bezugspunkt ist Mittelpunkt Steg, Hauptachsendrehwinkel %s = "
                    "%.2f °:\n",
                    e, m.bleche, kAlpha, m.winkel * 180.0 / std::numbers::pi);
                // A section of two plates has one flange with zero width or thickness, and its
                // line is skipped.
                if (m.obenB > 0 && m.obenT > 0)
                    z << Text(" %s  Gurt oben:  y = %.2f cm,  z = %.2f cm,  b = %.2f cm,  t = %.2f cm\n", e, m.obenY,
                              m.obenZ, m.obenB, m.obenT);
                z << Text(" %s  Steg:  h = %.2f cm,  t = %.2f cm\n", e, m.stegH, m.stegT);
                if (m.untenB > 0 && m.untenT > 0)
                    z << Text(" %s  Gurt unten:  y = %.2f cm,  z = %.2f cm,  b = %.2f cm,  t = %.2f cm\n", e, m.untenY,
                              m.untenZ, m.untenB, m.untenT);
            }
        }
        // The shape factors are read after Build_TSV_Blechmodell, which receives the same werte
        // through a writable pointer, so keep this order.
        z << Text(" %sPlastische Formbeiwerte:  %s╬\\pl,%s╬r = %.3f,  %s╬\\pl,%s╬r = %.3f\n", e, kAlpha, "y",
                  d.werte.formbeiwert[0], kAlpha, "z", d.werte.formbeiwert[1]);
    }
}

void Write_Stahl_Material_d(int nachweis) {
    if (Z().beschreibungListe == nullptr) return;
    Stahldaten d;
    if (!Get_Stahl_Daten(nachweis, &d.def, &d.werte, &d.bezeichnung)) return;
    const double t = d.werte.dicke * 10.0;
    Zeilen(Z().beschreibungListe) << Text(" %sMaterial:  Stahl %s,  d = %.1f mm,  f╬\\y,k╬r = %.0f MN/m╬/2╬r\n",
                                          Z().einzugBeschreibung.c_str(), Get_StahlGuete_Name(d.werte.guete), t,
                                          Get_StahlGuete_fyk(d.werte.guete, t));
}

void Write_Stahl_Nachweisart(int nachweis, const Nachweis* objekt, int flag) {
    if (Z().beschreibungListe == nullptr) return;
    Stahldaten d;
    if (!Get_Stahl_Daten(nachweis, &d.def, &d.werte, &d.bezeichnung)) return;
    const uint32_t normmodus = Get_Stahl_Normmodus_Owner(objekt);
    const bool en = IstEN(normmodus);
    const StahlProfilWerte& w = d.werte;
    const uint32_t auswahl = Get_Stahl_Nachweisauswahl(normmodus, &d.def, d.bezeichnung.c_str(), &w, flag);
    // As in the material lines, the strength starts from the given thickness and is replaced once
    // the section values are known. Fyk_Querschnitt is called after the request has succeeded,
    // because it reads the result of that request.
    double fyk = Get_StahlGuete_fyk(w.guete, w.dicke * 10.0);
    if (w.art >= 0 && Querschnitt_Berechnen(&d.def, d.bezeichnung.c_str(), 1)) fyk = Fyk_Querschnitt(&w);
    const double fyd = w.gammaM > 0 ? fyk / w.gammaM : 0.0;
    const double tauRd = fyd * kWurzelDrittel;
    const char* e = Z().einzugBeschreibung.c_str();
    Zeilen z(Z().beschreibungListe);
    if (auswahl & StahlAuswahl_Interaktion) {
        z << Text(en ? " %sPlastischer Nachweis (EN 1993-1-1 6.2.1(6)):  Interaktion %d"
                     : " %sPlastischer Nachweis (El. 757):  Interaktion %d",
                  e, w.interaktion);
        z << Text(",  %s╬\\M╬r = %.2f,  %s╬\\S,d╬r = %.1f MN/m╬/2╬r\n", kGamma, w.gammaM, kSigma, fyd);
    } else if (auswahl & StahlAuswahl_TSV) {
        const bool umlagerung = (auswahl & StahlAuswahl_Umlagerung) != 0;
        z << Text(" %sPlastischer Querschnittsnachweis: Teilschnittgrößenverfahren%s", e,
                  umlagerung ? " mit Umlagerung" : " ohne Umlagerung");
        z << Text(":\n %s %s╬\\M╬r = %.2f,  f╬\\y,d╬r = %.2f MN/m╬/2╬r,  %s╬\\R,d╬r = %.2f MN/m╬/2╬r\n", e, kGamma,
                  w.gammaM, fyd, kTau, tauRd);
        if (!umlagerung) {
            // Limits the plastic moment to 1.25 times the elastic one by raising the acting moment
            // instead. A shape factor of 1.5 gives 0.8 * 1.5 = 1.2, and at 1.25 the factor is 1.0,
            // so there is no jump. teilschnittgroessen applies the same factors, and both places
            // must agree for the list to describe the check.
            const double fy = w.formbeiwert[0] > 1.25 ? 0.8 * w.formbeiwert[0] : 1.0;
            const double fz = w.formbeiwert[1] > 1.25 ? 0.8 * w.formbeiwert[1] : 1.0;
            z << Text(" %s Faktoren der Biegemomente wegen der Begrenzung nach El. 755:", e)
              << Text("  M╬\\y╬r: %.3f,  M╬\\z╬r: %.3f\n", fy, fz);
        } else {
            z << Text(en ? " %s Keine Begrenzung der Grenzbiegemomente.\n"
                         : " %s Keine Begrenzung der Grenzbiegemomente nach Element 755.\n",
                      e);
        }
        TSV_Blechmodell m;
        // Strengths in kN/cm², lengths in cm: forces in kN, moments in kNcm (written in kNm).
        const double f = fyd * 0.1, tau = tauRd * 0.1;
        if (Build_TSV_Blechmodell(nachweis, &d.def, &d.werte, d.bezeichnung.c_str(), &m)) {
            if (m.bleche == 1) {
                // Thin-walled ring on the mean diameter dm. With d = 11 cm, t = 1 cm and f = 20
                // kN/cm² this gives dm = 10, A = 31.4 cm², N pl = 628.3 kN and M pl = 10 * 628.3 /
                // π * 0.01 = 20.0 kNm.
                const double dm = m.stegH - m.stegT, A = std::numbers::pi * dm * m.stegT;
                const double Npl = A * f;
                z << Text(
                    " %s V╬\\pl╬r = %.1f kN,  M╬\\pl,xp╬r = %.2f kNm,  N╬\\pl╬r = %.1f kN,  M╬\\pl╬r = %.2f kNm\n", e,
                    2 * m.stegT * dm * tau, A * dm / 2 * tau * 0.01, Npl, dm * Npl / std::numbers::pi * 0.01);
            } else {
                z << Text(" %s plastische Grenzschnittgrößen der Querschnittsteile in KN,m:\n", e);
                // Prints the full plastic forces of one rectangular plate and skips a plate
                // without width or thickness. For b = 20 cm, t = 1 cm and f = 20 kN/cm², N pl is
                // 400 kN and M pl is 20 / 4 * 400 * 0.01 = 20 kNm. Flanges also show their
                // sideways offset from the reference point, relative to half their width.
                auto platte = [&](const char* name, double b, double t, double y, bool gurt) {
                    if (!(b > 0 && t > 0)) return;
                    std::string zeile = Text(
                        " %s  %s:  V╬\\pl╬r = %.1f,  M╬\\pl,xp╬r = %.3f,  N╬\\pl╬r = %.1f,  M╬\\pl╬r = %.2f,  "
                        "t╬/2╬r b t = %.2f cm╬/4╬r",
                        e, name, b * t * tau, t * t * (2 * b - t) / 4 * tau * 0.01, b * t * f, b / 4 * b * t * f * 0.01,
                        t * t * b * t);
                    if (gurt) zeile += Text(",  2e/b = %.3f", 2 * std::fabs(y - m.bezugY) / b);
                    z << zeile + "\n";
                };
                platte("Gurt oben", m.obenB, m.obenT, m.obenY, true);
                platte("Steg", m.stegH, m.stegT, 0.0, false);
                platte("Gurt unten", m.untenB, m.untenT, m.untenY, true);
            }
        }
    } else {
        z << Text(en ? " %sElastischer Nachweis (EN 1993-1-1 6.2.1(5)):  %s╬\\M╬r = %.2f"
                     : " %sElastischer Nachweis (El. 747):  %s╬\\M╬r = %.2f",
                  e, kGamma, w.gammaM);
        std::string namen;
        // Joins the entries with commas and puts none in front of the first. An empty list then
        // means that the whole phrase is left out.
        auto name = [&namen](const std::string& n) { namen += (namen.empty() ? "" : ", ") + n; };
        if (auswahl & (StahlAuswahl_Normal | 0x100u | 0x200u)) name(kSigma);
        if (auswahl & StahlAuswahl_Schub) name(kTau);
        if (auswahl & StahlAuswahl_Vergleich) name(std::string(kSigma) + "╬\\v╬r");
        if (!namen.empty()) z << ",  Ausnutzung aus " + namen;
        std::string el;
        auto element = [&el](const char* n) { el += (el.empty() ? "" : ", ") + std::string(n); };
        if (auswahl & StahlAuswahl_El747) element("El. 747");
        if (auswahl & StahlAuswahl_El749) element("El. 749");
        if (auswahl & StahlAuswahl_El750) element("El. 750");
        if (!el.empty()) z << Text("\n %sÖrtlich begrenzte Plastizierung nach ", e) + el;
        // The line is left open until here, since the stress names and the local plasticity
        // elements are optional pieces added to it.
        z << "\n";
    }
    z << Text(" %s%sGrenzwerte grenz (%s)\n", e, (auswahl & StahlAuswahl_Grenzwerte) ? "" : "keine ",
              Grenzname(normmodus));
}

void Write_Stahl_Elastisch(int /*nachweis*/, const StahlElastischWerte* v) {
    Zeilen z(Z().nachweisListe);
    if (!z.aktiv() || v == nullptr) return;
    std::string zeile;
    // The separator starts as the indent and turns into a comma once something has been written,
    // so whichever check comes first gets the indent.
    std::string trenner = Z().einzugNachweis;
    if (v->auswahl & (StahlAuswahl_Normal | 0x100u | 0x200u)) {
        zeile += Text("%s%s/%s╬\\R,d╬r = %.1f/%.1f = %.3f", trenner.c_str(), kSigma, kSigma, v->sigma, v->sigmaRd,
                      v->Usigma);
        if (v->el750 & 1) zeile += "  (El. 750)";
        trenner = ",  ";
    }
    if (v->auswahl & StahlAuswahl_Schub) {
        zeile += Text("%s%s/%s╬\\R,d╬r = %.1f/%.1f = %.3f", trenner.c_str(), kTau, kTau, v->tau, v->tauRd, v->Utau);
        trenner = ",  ";
    }
    if (v->auswahl & StahlAuswahl_Vergleich) {
        // With El. 747 the equivalent stress needs no proof, so the line names the rule and shows
        // no ratio.
        if (v->el747) {
            zeile += Text("%s%s╬\\v╬r/%s╬\\vR,d╬r  (El. 747)", trenner.c_str(), kSigma, kSigma);
        } else {
            zeile += Text("%s%s╬\\v╬r/%s╬\\vR,d╬r = %.1f/%.1f = %.3f", trenner.c_str(), kSigma, kSigma, v->sigmaV,
                          v->sigmaVRd, v->Uv);
            if (v->el749) zeile += "  (El. 749)";
            if (v->el750 & 2) zeile += "  (El. 750)";
        }
    }
    if (!zeile.empty()) z << zeile + "\n";
}

// ---------------------------------------------------------------------------------------------
// The section check

namespace {

// The message of the first stage of the partial internal forces method that did not pass.
const char* TSV_Meldung(int lief, uint32_t zustand) {
    // The tests follow the order in which the method takes up the forces, so the first bit not set
    // names the stage that stopped it. The result is a format text with one %s for the indent and
    // has to go through Text. A null pointer means that all stages passed.
    if (!lief || !(zustand & TSV_Berechnet)) return "%s╬bDer Querschnitt kann nicht nachgewiesen werden !!!╬r\n";
    if (!(zustand & TSV_Schub))
        return "%s╬bDie Schubspannungen können vom Querschnitt nicht aufgenommen werden !!!╬r\n";
    if (!(zustand & TSV_Gurtbiegung))
        return "%s╬bDie Gurtbiegemomente╬r können vom Querschnitt (mit Schub) nicht aufgenommen werden !!!╬r\n";
    if (!(zustand & TSV_Normalkraft))
        return "%s╬bDie Normalkraft kann vom Querschnitt (mit Schub und Gurtbiegung) nicht aufgenommen werden "
               "!!!╬r\n";
    if (!(zustand & TSV_Biegung))
        return "%s╬bDas y-Moment kann vom Querschnitt (mit Schub, Gurtbiegung und Normalkraft) nicht aufgenommen "
               "werden !!!╬r\n";
    if (!(zustand & TSV_Durchgelaufen)) return "%s╬bUnbekannter Fehler╬r in Teilschnittgrößenverfahren !!!\n";
    return nullptr;
}

// The lines of the method, each taken into the list as one of its lines.
void TSV_Zeilen(Zeilen& z, uint32_t normmodus, const char* einzug, const TSV_Ergebnis* e) {
    if (!z.aktiv()) return;
    // Write_TSV writes to a file, while the list needs its text line by line through Zeilen. The
    // temporary file bridges the two and vanishes when it is closed. If it cannot be created, the
    // lines are left out and the check itself goes on.
    std::FILE* tmp = std::tmpfile();
    if (tmp == nullptr) return;
    Write_TSV(tmp, static_cast<int>(normmodus), einzug, e);
    // Going back to the start is needed both to read from the beginning and to switch the stream
    // from writing to reading.
    std::rewind(tmp);
    std::string text;
    char puffer[512];
    std::size_t n;
    while ((n = std::fread(puffer, 1, sizeof puffer, tmp)) > 0) text.append(puffer, n);
    std::fclose(tmp);
    z << text;
}

std::string Interaktionsfehler(const Interaktion_Fehler& f, const char* q) {
    switch (f.nummer) {
    case 1:
        return Text("N / N╬\\pl╬r = %.2f > %.2f", f.wert, f.grenze);
    case 2:
        return Text("%s / %s╬\\pl╬r = %.2f > %.2f", q, q, f.wert, f.grenze);
    case 3:
        return Text("N╬\\0╬r / N╬\\pl╬r = %.2f > %.2f", f.wert, f.grenze);
    case 4:
        return Text("M / M╬\\pl╬r = %.2f > %.2f", f.wert, f.grenze);
    default:
        return "unbekannter Fehler !!!";
    }
}

// Largest warping coefficient of the stress points (1/cm²).
double Woelbkoeffizient() {
    // The points belong to the section computed last. The count is capped at the table size so
    // that the loop stays inside the array, and an empty table gives 0.
    const Spannungspunkttabelle& tb = Get_Spannungspunkttabelle();
    double k = 0.0;
    for (int i = 0; i < std::min(tb.punkte, Spannungspunkte_Max); ++i) k = std::max(k, std::fabs(tb.punkt[i].kW));
    return k;
}

// The smaller of 1.25 times the smaller elastic modulus and the plastic modulus (0 when unknown).
double Modul750(double Wp, double Wm, double Wpl) {
    // The moduli may carry signs, hence the absolute values. Moduli 200 and -100 give 100 and then
    // 125. A plastic modulus of 118 would win over that, one of 140 would not. If one of the two
    // is 0, the other is used.
    double w = std::min(std::fabs(Wp), std::fabs(Wm));
    if (w == 0) w = std::max(std::fabs(Wp), std::fabs(Wm));
    w *= 1.25;
    return Wpl > 0 && (w == 0 || Wpl < w) ? Wpl : w;
}

// What the steps of the section check share: the request, the list's lines and the result so far.
struct Querschnittslauf {
    // The fields up to r are filled by position in Calc_Stahl_Querschnitt, so their order here and
    // there must match. The later ones start from their defaults and are filled step by step.
    uint32_t normmodus;
    const StahlSchnittkraefte* s;
    const ProfilDefinition* def;
    const char* bezeichnung;
    StahlProfilWerte* werte;
    int raeumlich;
    bool en;
    double gM;
    const char* e;  // indent of the lines
    const char* q;  // name of the shear force
    Zeilen& z;
    StahlQuerschnittErgebnis r;
    uint32_t auswahl = 0;
    // Starts as the elastic result. The plastic steps add bits for a plastic success or for the
    // elastic replacement, and nothing is taken away again.
    uint32_t status = StahlStatus_Elastisch;
    bool plastisch = false;
    double fyk = 0.0, fyd = 0.0, tauRd = 0.0;
    double sigmaBetrag = 0.0;
    // Filled with the stresses and read again by the El. 750 check, which has to work with the
    // same turned forces.
    double f[8] = {};  // the internal forces in the section's principal axes
};

// The combination and the internal forces.
void schnittkraefteZeilen(Querschnittslauf& l) {
    const StahlSchnittkraefte* s = l.s;
    const char* e = l.e;
    const char* q = l.q;
    if (s->aussergewoehnlich) l.z << Text("%saußergewöhnliche Kombination:  %s╬\\M╬r = %.2f\n", e, kGamma, l.gM);
    if (l.raeumlich) {
        l.z << Text(
            "%sSchnittkräfte:  N = %.2f kN,  %s╬\\┴╬r = %.2f kN,  %s╬\\Ë╬r = %.2f kN\n%sMomente:  T = %.3f kNm,  "
            "M╬\\┴╬r = %.2f kNm,  M╬\\Ë╬r = %.2f kNm\n",
            e, s->N, q, s->V1, q, s->V2, e, s->T, s->M1, s->M2);
        // The split of the torsion is of interest only with warping, so the line is left out when
        // both Tw and B are zero.
        if (s->Tw != 0 || s->B != 0)
            l.z << Text("%sWölbkrafttorsion:  %s = %.3f kNm,  %s = %.3f kNm,  %s = %.3f kNm╬/2╬r\n", e, "T╬\\p╬r", s->T,
                        "T╬\\s╬r", s->Tw, "M╬\\w╬r", s->B);
    } else {
        l.z << Text("%sSchnittgrößen:  N = %.2f kN,  %s = %.2f kN,  M = %.2f kNm\n", e, s->N, q, s->V2, s->M1);
    }
}

// A general section: the edge stresses of N and M against the design yield strength.
void allgemeinerQuerschnitt(Querschnittslauf& l) {
    const StahlSchnittkraefte* s = l.s;
    const StahlProfilWerte* werte = l.werte;
    StahlQuerschnittErgebnis& r = l.r;
    const double fyk = Get_StahlGuete_fyk(werte->guete, werte->dicke * 10.0);
    const double fyd = l.gM > 0 ? fyk / l.gM : 0.0;
    const double n = 10.0 * s->N * Kehrwert(werte->A);
    const double so = n - 1000.0 * s->M1 * Kehrwert(werte->Wo);
    const double su = n + 1000.0 * s->M1 * Kehrwert(werte->Wu);
    // The edge with the larger absolute stress governs, whatever its sign: with -30 above and 70
    // below it is 70. No shear is considered, so the equivalent stress equals this value.
    const double sigma = std::fabs(so) > std::fabs(su) ? so : su;
    r.fyd = fyd;
    r.tauRd = fyd * kWurzelDrittel;
    r.sigmaMax = std::max(so, su);
    r.sigmaMin = std::min(so, su);
    r.sigmaVMax = std::fabs(sigma);
    r.Usigma = r.U = Verhaeltnis(sigma, fyd);
    r.sigmaVergleich = r.U * fyd;
    r.auswahl = StahlAuswahl_Normal;
    l.z << Text("%sSpannungen (elast.):  %s╬\\o╬r = %.2f MN/m╬/2╬r,  %s╬\\u╬r = %.2f MN/m╬/2╬r", l.e, kSigma, so,
                kSigma, su)
        << Text(",  %s/%s╬\\R,d╬r = %.1f/%.1f = %.3f\n", kSigma, kSigma, std::fabs(sigma), fyd, r.U);
}

// The stresses at the stress points of the section values qw, and the design strengths.
void spannungenBerechnen(Querschnittslauf& l, const DWQB_Ergebnis& qw) {
    const StahlSchnittkraefte* s = l.s;
    StahlQuerschnittErgebnis& r = l.r;
    double* f = l.f;
    // The forces are copied because the turn into the principal axes changes them in place, while
    // the request must stay as it was. In a plane check there is no turn, and all but N, V2 and M1
    // are set to 0.
    f[0] = s->N;
    f[1] = s->V1;
    f[2] = s->V2;
    f[3] = s->T;
    f[4] = s->M1;
    f[5] = s->M2;
    f[6] = s->Tw;
    f[7] = s->B;
    if (l.raeumlich)
        Transform_Schnittgroessen_Typ(&f[0], &f[1], &f[2], &f[3], &f[4], &f[5], &f[6], &f[7], qw.alpha, 2);
    else
        f[1] = f[3] = f[5] = f[6] = f[7] = 0.0;
    // Forces in kN and kNcm, stresses in kN/cm², written in MN/m².
    Calc_Spannungen_8(f[0], f[1], f[2], 100.0 * f[3], 100.0 * f[4], 100.0 * f[5], 100.0 * f[6], 1e4 * f[7]);
    const Spannungsergebnis& sp = Get_Spannungen();
    r.sigmaMax = 10.0 * sp.s.max;
    r.sigmaMin = 10.0 * sp.s.min;
    r.tauMax = 10.0 * sp.t.betrag;
    r.sigmaVMax = 10.0 * sp.v.max;
    l.sigmaBetrag = 10.0 * sp.s.betrag;
    l.z << Text("%sNormalspannungen (elast.):  %s╬\\max╬r = %.2f MN/m╬/2╬r,  %s╬\\min╬r = %.2f MN/m╬/2╬r\n", l.e,
                kSigma, r.sigmaMax, kSigma, r.sigmaMin)
        << Text(
               "%sextr. Spannungen (elast.):  %s = %.2f MN/m╬/2╬r,  %s = %.2f MN/m╬/2╬r,  %s╬\\v╬r = %.2f "
               "MN/m╬/2╬r\n",
               l.e, kSigma, l.sigmaBetrag, kTau, r.tauMax, kSigma, r.sigmaVMax);
    // The strengths are set here because all later steps need them and the section values are
    // fresh. A partial factor of 0 or less leaves them at 0, and any stress then gives an infinite
    // ratio.
    l.fyk = Fyk_Querschnitt(l.werte);
    l.fyd = l.gM > 0 ? l.fyk / l.gM : 0.0;
    l.tauRd = l.fyd * kWurzelDrittel;
    r.fyd = l.fyd;
    r.tauRd = l.tauRd;
}

// Plastic interaction of the plane forces; when it fails, the elastic checks take its place.
void plastischeInteraktion(Querschnittslauf& l, uint32_t elastisch) {
    if (!(l.auswahl & StahlAuswahl_Interaktion) || l.raeumlich) {
        l.auswahl &= ~StahlAuswahl_Interaktion;
        return;
    }
    const StahlSchnittkraefte* s = l.s;
    // Values in cm and kN/cm²; the elastic modulus scaled so that the cap is 1.25 W el f y,d.
    double w[6];
    // The values are scaled for the calculation, so a local copy is used. Changing werte itself
    // would scale them again at the next check.
    std::copy(l.werte->interaktionswerte, l.werte->interaktionswerte + 6, w);
    w[4] *= 0.1;
    w[5] *= 1e6;
    double mgr = 0.0, u = 0.0;
    int ueber = 0;
    Interaktion_Fehler fe;
    const int rc = Calc_Interaktion(l.gM, s->N, 100.0 * s->M1, s->V2, w, l.werte->interaktion, &mgr, &ueber, &u, &fe);
    if (rc == 0) {
        l.z << Text("%sAusnutzung aus Interaktion:  M╬\\gr╬r = %.2f kNm  %s  U╬\\%s╬r = %.3f\n", l.e, 0.01 * mgr,
                    kPfeil, "pl", u);
        l.r.Upl = u;
        l.plastisch = true;
        l.status |= StahlStatus_Plastisch;
    } else {
        l.z << Text("%s╬bFehler╬r in Interaktion:  ", l.e) + Interaktionsfehler(fe, l.q) + "\n";
        // The elastic bits are set in the shared selection, so elastischeNachweise, which runs
        // later, carries out the replacement within the same call.
        l.auswahl = (l.auswahl & ~StahlAuswahl_Interaktion) | elastisch;
        l.status |= StahlStatus_Ersatz;
    }
}

// Partial internal forces method; when it does not run through, the elastic checks take its place.
void teilschnittgroessen(Querschnittslauf& l, const DWQB_Ergebnis& qw, uint32_t elastisch) {
    if (!(l.auswahl & StahlAuswahl_TSV)) return;
    const StahlSchnittkraefte* s = l.s;
    const StahlProfilWerte* werte = l.werte;
    const bool umlagerung = (l.auswahl & StahlAuswahl_Umlagerung) != 0;
    TSV_Schnittgroessen t;
    if (l.raeumlich) {
        t = {s->N, s->V1, s->V2, s->T, s->M1, s->M2, s->Tw, s->B};
    } else {
        // In a plane check just these three forces are handed over. Unlike for the stresses, the
        // turn into the principal axes below is done in both modes.
        t.N = s->N;
        t.V2 = s->V2;
        t.M1 = s->M1;
    }
    Transform_Schnittgroessen_Typ(&t.N, &t.V1, &t.V2, &t.T, &t.M1, &t.M2, &t.Tw, &t.B, qw.alpha, 2);
    // Without redistribution the plastic moment is held to 1.25 times the elastic one by raising
    // the moments: a shape factor of 1.5 raises M1 by 1.2. The warping moment B follows the factor
    // of the z axis, like M2.
    if (!umlagerung) {
        if (werte->formbeiwert[0] > 1.25) t.M1 *= 0.8 * werte->formbeiwert[0];
        if (werte->formbeiwert[1] > 1.25) {
            t.M2 *= 0.8 * werte->formbeiwert[1];
            t.B *= 0.8 * werte->formbeiwert[1];
        }
    }
    TSV_Ergebnis te;
    const int lief = Calc_TSV_Querschnitt(&t, l.fyd * 0.1, l.def, l.werte, l.bezeichnung, &te, umlagerung ? 1 : 0);
    // The lines are printed even if a stage failed, as long as the method ran at all, so the list
    // shows how far it came before the message.
    if (lief) TSV_Zeilen(l.z, l.normmodus, l.e, &te);
    if (const char* meldung = TSV_Meldung(lief, te.zustand)) l.z << Text(meldung, l.e);
    if (lief && (te.zustand & TSV_Durchgelaufen)) {
        l.r.Upl = te.U;
        l.plastisch = true;
        l.status |= StahlStatus_Plastisch;
    } else {
        l.z << Text("%s╬bDer Nachweis wird elastisch geführt !!!\n", l.e);
        l.auswahl = (l.auswahl & ~(StahlAuswahl_TSV | StahlAuswahl_Umlagerung)) | elastisch;
        l.status |= StahlStatus_Ersatz;
    }
}

// The normal stress check with El. 750 (a local plastic zone) where it helps; v holds the values
// written.
void normalspannungsnachweis(Querschnittslauf& l, const DWQB_Ergebnis& qw, StahlElastischWerte& v) {
    StahlQuerschnittErgebnis& r = l.r;
    const double fyd = l.fyd;
    const double* f = l.f;
    // The plain elastic ratio stands unless El. 750 brings an improvement below.
    r.Usigma = v.Usigma = Verhaeltnis(l.sigmaBetrag, fyd);
    if (!(l.auswahl & StahlAuswahl_El750)) return;
    // All parts are added as absolute values, whatever their signs, so this sum cannot profit from
    // stresses that cancel. The moments use the raised moduli from Modul750, while N and warping
    // remain elastic.
    const double sigma750 = 10.0 * std::fabs(f[0]) * Kehrwert(qw.A) +
                            1000.0 * std::fabs(f[4]) * Kehrwert(Modul750(qw.W1p, qw.W1m, qw.Wpl1)) +
                            1000.0 * std::fabs(f[5]) * Kehrwert(Modul750(qw.W2p, qw.W2m, qw.Wpl2)) +
                            10.0 * 1e4 * std::fabs(f[7]) * Woelbkoeffizient();
    const double us = Verhaeltnis(sigma750, fyd);
    const double uv = Verhaeltnis(std::sqrt(3 * r.tauMax * r.tauMax + sigma750 * sigma750), fyd);
    const bool vergleich = (l.auswahl & StahlAuswahl_Vergleich) && !v.el747;
    // El. 750 is used only to rescue a ratio above 1 that it really lowers. A ratio of 1.08
    // falling to 0.95 is replaced, one of 0.90 is left alone. Either the normal or the equivalent
    // stress can trigger it, and then both take the new values.
    if ((r.Usigma > 1 && us < r.Usigma) || (vergleich && r.Uv > 1 && uv < r.Uv)) {
        v.el750 = 1;
        v.sigma = sigma750;
        r.Usigma = v.Usigma = us;
        if (vergleich) {
            v.sigmaV = std::sqrt(3 * r.tauMax * r.tauMax + sigma750 * sigma750);
            v.sigmaVRd = fyd;
            // The new equivalent ratio is measured against the plain design strength, so the 1.1
            // of El. 749 is taken back here, and the list shows the limit that was really used.
            v.el749 = 0;
            r.Uv = v.Uv = uv;
        }
    }
}

// The elastic checks (shear, equivalent and normal stress) and the governing ratio; true when
// El. 750 was used.
bool elastischeNachweise(Querschnittslauf& l, const DWQB_Ergebnis& qw) {
    StahlQuerschnittErgebnis& r = l.r;
    const uint32_t auswahl = l.auswahl;
    const double fyd = l.fyd;
    StahlElastischWerte v;
    v.auswahl = auswahl & (StahlAuswahl_Normal | StahlAuswahl_Schub | StahlAuswahl_Vergleich);
    v.sigma = l.sigmaBetrag;
    v.sigmaRd = fyd;
    v.tau = r.tauMax;
    v.tauRd = l.tauRd;
    v.sigmaV = r.sigmaVMax;
    v.sigmaVRd = fyd;
    if (auswahl & StahlAuswahl_Schub) r.Utau = v.Utau = Verhaeltnis(r.tauMax, l.tauRd);
    if (auswahl & StahlAuswahl_Vergleich) {
        // No equivalent stress check is needed when either stress is at most half its limit. The
        // ratio r.Uv then keeps its start value and does not affect the maximum.
        if ((auswahl & StahlAuswahl_El747) && (l.sigmaBetrag <= 0.5 * fyd || r.tauMax <= 0.5 * l.tauRd)) {
            v.el747 = 1;
        } else {
            // With a normal stress up to 0.8 of the strength the limit of the equivalent stress
            // rises by a tenth: 218.2 becomes 240.0 MN/m².
            if ((auswahl & StahlAuswahl_El749) && l.sigmaBetrag <= 0.8 * fyd) {
                v.el749 = 1;
                v.sigmaVRd = 1.1 * fyd;
            }
            r.Uv = v.Uv = Verhaeltnis(r.sigmaVMax, v.sigmaVRd);
        }
    }
    // Has to come after the equivalent stress, because it reads whether El. 747 dispensed with
    // that check and may replace its ratio.
    if (auswahl & StahlAuswahl_Normal) normalspannungsnachweis(l, qw, v);
    if (v.auswahl != 0) Write_Stahl_Elastisch(0, &v);
    // Ratios of checks that were not made keep their start value, so one maximum covers elastic
    // and plastic runs alike.
    r.U = std::max({r.Utau, r.Upl, r.Usigma, r.Uv});
    if (!l.plastisch) r.sigmaVergleich = r.U * fyd;
    return v.el750 != 0;
}

// Width-to-thickness limits of the method the checks used.
void grenzwerte(Querschnittslauf& l, bool el750, uint32_t optionen) {
    StahlQuerschnittErgebnis& r = l.r;
    int verfahren = Grenz_Elastisch;
    const char* tabelle = "12-14";
    // The limits follow how far the section is really used. A plastic check at 0.8 whose elastic
    // stresses stay within the strength still gets the elastic limits. Close to full plastic use,
    // bit 0x10 of optionen selects the stricter plastic method.
    if (l.plastisch && r.Upl > 0.999) {
        const bool voll = (optionen & 0x10) != 0;
        verfahren = voll ? Grenz_Plastisch : Grenz_ElastischPlastisch;
        tabelle = voll ? "18" : "15";
    } else if (el750 || (l.plastisch && r.sigmaVMax > 1.001 * l.fyd)) {
        verfahren = Grenz_ElastischPlastisch;
        tabelle = "15";
    }
    double oo = 0.0, o = 0.0;
    Calc_Grenzwerte_Profil(l.normmodus, verfahren, l.fyk * 0.1, &oo, &o);
    r.grenzOO = oo;
    r.grenzO = o;
    if (l.en)
        l.z << Text("%sGrenzwerte %s (EN 1993-1-1, Tab. 5.2):  %s╬\\o-o╬r = %.3f,  %s╬\\--o╬r = %.3f\n", l.e,
                    Grenzname(l.normmodus), "U", oo, "U", o);
    else
        l.z << Text("%sGrenzwerte %s (DIN 18800, Tab. %s):  %s╬\\o-o╬r = %.3f,  %s╬\\--o╬r = %.3f\n", l.e,
                    Grenzname(l.normmodus), tabelle, "U", oo, "U", o);
}

}  // namespace

uint32_t Calc_Stahl_Querschnitt(uint32_t normmodus, const StahlSchnittkraefte* s, const ProfilDefinition* def,
                                const char* bezeichnung, StahlProfilWerte* werte, StahlQuerschnittErgebnis* out,
                                int raeumlich, uint32_t optionen) {
    if (s == nullptr || def == nullptr || werte == nullptr) return 0;
    // The indent is copied because the shared run holds a plain pointer to its characters for as
    // long as the check lasts.
    const std::string einzug = Z().einzugNachweis;
    // Without a list file the check runs in full and just writes nothing.
    Zeilen z(Z().nachweisListe);
    Querschnittslauf l{normmodus,
                       s,
                       def,
                       bezeichnung,
                       werte,
                       raeumlich,
                       IstEN(normmodus),
                       s->gammaM > 0 ? s->gammaM : werte->gammaM,
                       einzug.c_str(),
                       Querkraftname(normmodus),
                       z,
                       StahlQuerschnittErgebnis{}};
    schnittkraefteZeilen(l);
    // A general section has no shape to compute, so it must leave before the section request.
    if (werte->art < 0) {
        allgemeinerQuerschnitt(l);
        if (out != nullptr) *out = l.r;
        return StahlStatus_Allgemein;
    }
    // On failure the result with its start values is still handed out. The status, not the ratio
    // of 0, tells the caller that nothing was proved.
    if (!Querschnitt_Berechnen(def, bezeichnung, raeumlich ? 1 : 4)) {
        if (out != nullptr) *out = l.r;
        return StahlStatus_KeineWerte;
    }
    const DWQB_Ergebnis& qw = Get_DWQB_Ergebnis();
    spannungenBerechnen(l, qw);
    l.auswahl = Get_Stahl_Nachweisauswahl(normmodus, def, bezeichnung, werte, raeumlich);
    const uint32_t elastisch = l.en ? kElastischEN : kElastischDIN;
    // The order is fixed: each plastic step may fail and put the elastic bits into the selection,
    // so the elastic checks have to follow both, and the limit values come last because they
    // depend on which method held.
    plastischeInteraktion(l, elastisch);
    teilschnittgroessen(l, qw, elastisch);
    const bool el750 = elastischeNachweise(l, qw);
    if (l.auswahl & StahlAuswahl_Grenzwerte) grenzwerte(l, el750, optionen);
    // Reports the selection after all replacements, so the caller sees the checks that were
    // carried out and not the ones first asked for.
    l.r.auswahl = l.auswahl;
    if (out != nullptr) *out = l.r;
    return l.status;
}

uint32_t Nachweis_Stahl_Querschnitt(const ProfilDefinition* def, const char* bezeichnung, StahlProfilWerte* werte,
                                    uint32_t normmodus, const StahlSchnittkraefte* s, StahlQuerschnittErgebnis* out,
                                    int raeumlich, uint32_t optionen) {
    return Calc_Stahl_Querschnitt(normmodus, s, def, bezeichnung, werte, out, raeumlich, optionen);
}
