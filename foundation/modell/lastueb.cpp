// Load transfer with the sibling program: the transfer and return files, the scan of the desktop
// list, the taking over of loads and design values, and the call options of the program.
#include "foundation/modell/lastueb.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>

#include "base/ibauteil.h"
#include "base/idatei.h"
#include "base/iversdat.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/projektdaten.h"
#include "lastmodell/loadcase.h"
#include "platform/brovwin.h"
#include "platform/gsu.h"
#include "platform/laufkonfig.h"
#include "platform/modulereset.h"

namespace {

constexpr double kSituationSeit = 1.2;
constexpr double kWerteSeit = 1.3;
constexpr double kNormkennungSeit = 1.4;
constexpr double kImmer = 0.0;

// A text field that must not be longer than `max` bytes; longer texts are refused (1).
int liesText(std::string* ziel, std::size_t max) {
    if (LiesDatenfeld(ziel, 't', kImmer) != 0) return 1;
    return ziel->size() > max ? 1 : 0;
}

// Why the load model of a transfer cannot become the component's: a number or sequence number
// given to two actions, or to two load cases (0 is none given).  The component's input file takes
// each once, and its reader refuses what this would save; empty when every number is unique.
std::string doppelteNummer(const EinwirkungsGruppe* g) {
    std::set<int> aNr, aLfd, lNr, lLfd;
    auto neu = [](std::set<int>& menge, int nr) { return nr == 0 || menge.insert(nr).second; };
    for (int i = 0; i < Count_Einwirkungen(g); ++i) {
        const Einwirkung* e = Get_Einwirkung(g, i);
        if (!e) continue;
        if (!neu(aNr, e->Nummer)) return "Nummer " + std::to_string(e->Nummer) + " einer Einwirkung zweimal vergeben";
        if (!neu(aLfd, e->LfdNr))
            return "laufende Nummer " + std::to_string(e->LfdNr) + " einer Einwirkung zweimal vergeben";
    }
    for (int i = 0; i < Count_TeilEinwirkungen_Gesamt(g); ++i) {
        const TeilEinwirkung* t = Get_TeilEinwirkung_Gesamt(g, i);
        if (!t) continue;
        if (!neu(lNr, t->Nummer)) return "Nummer " + std::to_string(t->Nummer) + " eines Lastfalls zweimal vergeben";
        if (!neu(lLfd, t->LfdNr))
            return "laufende Nummer " + std::to_string(t->LfdNr) + " eines Lastfalls zweimal vergeben";
    }
    return {};
}

const char* const kZuNeu =
    "Die Dateiversion für die Lastübernahme von 7Q-Korv ist zu neu!\nBitte aktualisieren Sie 7Q-Talp.\n\n"
    "Aktuelle Programmversionen erhalten Sie bei Ihrem Softwarelieferanten.";

}  // namespace

void InitLASTUEB_LAST(LASTUEB_LAST* rec) {
    if (rec) *rec = LASTUEB_LAST{};
}
void InitLASTUEB_GRUPPE(LASTUEB_GRUPPE* g) {
    if (g) *g = LASTUEB_GRUPPE{};
}
void InitLASTUEB_DATEN(LASTUEB_DATEN* d) {
    if (d) *d = LASTUEB_DATEN{};
}
void InitLASTUEB_WERTE(LASTUEB_WERTE* w) {
    if (w) *w = LASTUEB_WERTE{};
}
void InitRUECKGABE(RUECKGABE* r) {
    if (r) r->Status = 1;
}

namespace {

// The load cases of the transfer file carry the type code of this program's records but no
// record: the reader creates its defaults there without reading.
const LastObjektOps kLastfallOhneDaten = {kLastfallDatenTypcode, nullptr, nullptr, nullptr, nullptr, nullptr};
const LastObjektOps* keineOps(int) { return nullptr; }
const LastObjektOps* lastfallOhneDaten(int) { return &kLastfallOhneDaten; }

}  // namespace

const LastOpsTabelle* LastuebOpsTabelle() {
    static const LastOpsTabelle tabelle{keineOps, keineOps, lastfallOhneDaten, GetLastbildOps};
    return &tabelle;
}

std::string LastuebDateiName(const std::string& basis) { return basis + "_tal.lst"; }
std::string RueckgabeDateiName(const std::string& basis) { return basis + "_tal.ret"; }

int LiesLASTUEB_LAST(LASTUEB_LAST* rec) {
    if (!rec) return 1;
    InitLASTUEB_LAST(rec);
    if (LiesDatenfeld(&rec->LfdNr, 'i') || LiesDatenfeld(&rec->Nummer, 'i') || liesText(&rec->Name, kLastuebNameMax))
        return 1;
    for (double& w : rec->Werte)
        if (LiesDatenfeld(&w, 'd')) return 1;
    return LiesDatenfeld(&rec->Situation, 'i', kSituationSeit, 0.0);
}

int SchreibLASTUEB_LAST(const LASTUEB_LAST* rec) {
    if (!rec) return 1;
    if (SchreibDatenfeld(&rec->LfdNr, 'i') || SchreibDatenfeld(&rec->Nummer, 'i') || SchreibDatenfeld(rec->Name, 't'))
        return 1;
    for (const double& w : rec->Werte)
        if (SchreibDatenfeld(&w, 'd')) return 1;
    return SchreibDatenfeld(&rec->Situation, 'i') || SchreibZeilenende();
}

std::FILE* LiesLASTUEB_KOPF(const std::string& basis, LASTUEB_KOPF* kopf) {
    if (!kopf) return nullptr;
    // Only an ordinary file: a FIFO in its place would wait for a writer for ever.
    std::FILE* f = OeffneNormaleDatei(LastuebDateiName(basis).c_str(), "rb");
    if (!f) return nullptr;
    auto fail = [f]() -> std::FILE* {
        std::fclose(f);
        return nullptr;
    };
    // The banner lines are comments of the typed-field stream; the version is checked here so
    // that a too new file gets the message of the load transfer.
    if (LiesDatenversion(f, 1e9) != 0) return fail();
    if (AktuelleDatenversion() > kLastuebVersion) {
        PrintMessage(kZuNeu);
        return fail();
    }
    *kopf = LASTUEB_KOPF{};
    kopf->Basis = basis;
    if (LiesDatenfeld(&kopf->Programm, 'i') || LiesDatenfeld(&kopf->Kurztext, 't', kImmer)) return fail();
    // The short text is used by nobody; a longer one is cut to its four characters.
    if (kopf->Kurztext.size() > kKurztextMax) kopf->Kurztext.resize(kKurztextMax);
    if (liesText(&kopf->Bauteil, kBauteilMax) || LiesDatenfeld(&kopf->Zeit, 'i') ||
        LiesDatenfeld(&kopf->AnzahlEinwirkungen, 'i') || LiesDatenfeld(&kopf->AnzahlLastfaelle, 'i'))
        return fail();
    return f;
}

namespace {

// The line (from 1) of the last character read from the stream; 0 where it cannot go back.
long zeileDerPosition(std::FILE* f) {
    const long pos = std::ftell(f);
    if (pos < 0 || std::fseek(f, 0, SEEK_SET) != 0) return 0;
    long zeile = 1;
    for (long k = 0; k + 1 < pos; ++k) {
        const int c = std::fgetc(f);
        if (c == EOF) break;
        if (c == '\n') ++zeile;
    }
    std::fseek(f, pos, SEEK_SET);
    return zeile;
}

}  // namespace

std::string& Lastueblesefehler() {
    static std::string text;
    return text;
}

int LastUeb_LiesDatei(const std::string& basis, LASTUEB_KOPF* kopf, EinwirkungsGruppe** gruppe, LASTUEB_DATEN* daten,
                      LASTUEB_WERTE* werte, int* extra) {
    SetLastuebernahmeLesen(1);
    // The numbers of a transfer are bound as those of the input file are: "nan", "inf" or
    // -1e308 as a load would be listed as "*", fail every check, and be saved into an input file
    // that the next run refuses.  Such a transfer is refused whole.
    const double grenze = DatenZahlgrenze();
    SetDatenZahlgrenze(kGroessteZahl);
    Lastueblesefehler().clear();
    struct Ende {
        double grenze;
        ~Ende() {
            if (DatenZahlFehler() == 1) Lastueblesefehler() = "Zahl nicht endlich";
            if (DatenZahlFehler() == 2) Lastueblesefehler() = "Betrag der Zahl über 1e15";
            SetDatenZahlgrenze(grenze);
            SetLastuebernahmeLesen(0);
        }
    } ende{grenze};
    LASTUEB_KOPF k;
    std::FILE* f = LiesLASTUEB_KOPF(basis, &k);
    if (!f) return 1;
    EinwirkungsGruppe* g = nullptr;
    auto fail = [&]() {
        if (g) Destroy_EinwirkungsGruppe(g);
        std::fclose(f);
        return 1;
    };
    g = Lies_EinwirkungsGruppe_Ops(f, TalpLastOpsTabelle());
    if (!g) return fail();
    if (std::string doppelt = doppelteNummer(g); !doppelt.empty()) {
        Lastueblesefehler() = std::move(doppelt);
        return fail();
    }

    LASTUEB_DATEN d;
    int n = 0;
    if (LiesDatenfeld(&n, 'i')) return fail();
    for (int i = 0; i < n; ++i) {
        LASTUEB_LAST rec;
        if (LiesLASTUEB_LAST(&rec)) return fail();
        d.Lasten.push_back(std::move(rec));
    }
    // One column load per load case: of two for the same load case the first would be taken and
    // the second dropped without a word, and which of them the sibling meant stays open.  Such a
    // transfer is refused whole.  A record of a load case the file does not hold is left out when
    // the loads are taken over, as before.
    for (std::size_t i = 0; i < d.Lasten.size(); ++i) {
        const TeilEinwirkung* t = Find_TeilEinwirkung_LfdNr(g, d.Lasten[i].LfdNr);
        if (!t) continue;
        for (std::size_t j = 0; j < i; ++j)
            if (d.Lasten[j].LfdNr == d.Lasten[i].LfdNr) {
                Lastueblesefehler() = "zwei Stützenlasten für Lastfall " + std::to_string(t->Nummer);
                return fail();
            }
    }
    if (LiesDatenfeld(&n, 'i')) return fail();
    // A group whose name or count cannot be read is not taken as an empty group with the reading
    // going on: every field after it would be read from the wrong place, and the loads taken over
    // would be others than the file holds.  Such a transfer is refused whole.
    for (int i = 0; i < n; ++i) {
        LASTUEB_GRUPPE grp;
        int m = 0;
        if (liesText(&grp.Name, kLastuebNameMax) || LiesDatenfeld(&m, 'i')) return fail();
        for (int j = 0; j < m; ++j) {
            LASTUEB_LAST rec;
            if (LiesLASTUEB_LAST(&rec)) return fail();
            grp.Lasten.push_back(std::move(rec));
        }
        d.Gruppen.push_back(std::move(grp));
    }
    if (LiesDatenfeld(&d.Normkennung, 'i', kNormkennungSeit, 1.0)) return fail();
    LASTUEB_WERTE w;
    int anzahl = 0;
    if (LiesDatenfeld(&anzahl, 'i', kWerteSeit, 0.0)) return fail();
    // At most ten further values are taken.  Where the whole file is read (with the closing int),
    // values beyond the tenth would stand where that int is read: such a file was refused without
    // a reason, or (with whole numbers as values) the eleventh value was taken as the closing int
    // and the rest left unread.  It is refused with the line of its count.
    if (extra && anzahl > kLastuebWerteAnzahl) {
        Lastueblesefehler() = "Zeile " + std::to_string(zeileDerPosition(f)) + ": " + std::to_string(anzahl) +
                              " weitere Werte angegeben, höchstens " + std::to_string(kLastuebWerteAnzahl) +
                              " können übernommen werden";
        return fail();
    }
    anzahl = std::clamp(anzahl, 0, kLastuebWerteAnzahl);
    for (int i = 0; i < anzahl; ++i)
        if (LiesDatenfeld(&w.Wert[i], 'd', kWerteSeit, -1.0)) return fail();
    if (extra) {
        int c = std::fgetc(f);
        while (c != EOF && (c == ' ' || c == '\n' || c == '\r' || c == '\t')) c = std::fgetc(f);
        if (c == EOF) {
            *extra = 1;
        } else {
            std::ungetc(c, f);
            if (LiesDatenfeld(extra, 'i')) return fail();
        }
    }
    std::fclose(f);
    if (kopf) *kopf = std::move(k);
    if (daten) *daten = std::move(d);
    if (werte) *werte = w;
    if (gruppe)
        *gruppe = g;
    else
        Destroy_EinwirkungsGruppe(g);
    return 0;
}

int LastUeb_SucheKomponenten(const std::string& projektordner, std::vector<LASTUEB_KOPF>* koepfe) {
    if (koepfe) koepfe->clear();
    const std::filesystem::path ordner = projektordner;
    std::ifstream desktop(ordner / "#DESKTOP", std::ios::binary);
    if (!desktop) return 0;
    std::string zeile;
    int gefunden = 0;
    while (std::getline(desktop, zeile)) {
        if (zeile.size() > 99) zeile.resize(99);
        int a[8] = {};
        char name[100] = {};
        if (std::sscanf(zeile.c_str(), "%d %d %d %d %d %d %d %d %99s", &a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6],
                        &a[7], name) != 9 ||
            a[0] != 1)
            continue;
        const std::string basis = (ordner / name).string();
        std::error_code ec;
        if (!std::filesystem::exists(basis + ".GSU", ec)) continue;
        LASTUEB_KOPF kopf;
        std::FILE* f = LiesLASTUEB_KOPF(basis, &kopf);
        if (!f) continue;
        std::fclose(f);
        if (koepfe) koepfe->push_back(std::move(kopf));
        ++gefunden;
    }
    return gefunden;
}

int LastUeb_AnzahlGruppen(const LASTUEB_DATEN* d) { return d ? static_cast<int>(d->Gruppen.size()) : 0; }

const LASTUEB_GRUPPE* LastUeb_GetGruppe(const LASTUEB_DATEN* d, int i) {
    if (!d || i < 0 || i >= static_cast<int>(d->Gruppen.size())) return nullptr;
    return &d->Gruppen[i];
}

int SchreibRUECKGABE(std::FILE* f, const RUECKGABE* r) {
    if (!f || !r) return 1;
    if (SchreibDatenversion(f, kRueckgabeVersion) || SchreibDatenfeld(&r->Status, 'i') || SchreibZeilenende()) return 1;
    return std::fflush(f) == 0 ? 0 : 1;
}

int LiesRUECKGABE(std::FILE* f, RUECKGABE* r) {
    if (!f || !r) return 1;
    if (LiesDatenversion(f, kRueckgabeVersion) != 0) return 1;
    return LiesDatenfeld(&r->Status, 'i');
}

int SchreibLastuebergabe(const std::string& basis, const std::string& bauteil, const EinwirkungsGruppe* gruppe,
                         const LASTUEB_DATEN* daten, const LASTUEB_WERTE* werte, const int* extra) {
    // Through a side file: the reader never meets a half-written transfer file.
    SichereDatei datei(LastuebDateiName(basis));
    std::FILE* f = datei.datei();
    if (!f) return 1;
    const LastDatenKonverter keine[4] = {KeineDaten_Einwirkung, KeineDaten_TeilEinwirkungsGruppe,
                                         KeineDaten_TeilEinwirkung, KeineDaten_Lastbild};
    EinwirkungsGruppe* kopie = Copy_EinwirkungsGruppe(gruppe, LastuebOpsTabelle(), keine, 0x108);
    const std::string banner(80, '#');
    bool ok = kopie != nullptr;
    ok = ok && std::fprintf(f, "%s\n%s\n%s\n", banner.c_str(),
                            "### Datei zur Lastuebergabe an '7Q-Nurel-Sockelbau' ############################",
                            banner.c_str()) > 0;
    ok = ok && SchreibDatenversion(f, kLastuebVersion) == 0;
    const int programm = 0;
    const std::string kurz = "KORV";
    const int zeit = static_cast<int>(std::time(nullptr));
    const int einwirkungen = kopie ? Count_Einwirkungen(kopie) : 0;
    const int lastfaelle = kopie ? Count_TeilEinwirkungen_Gesamt(kopie) : 0;
    ok = ok && !SchreibDatenfeld(&programm, 'i') && !SchreibDatenfeld(kurz, 't') && !SchreibDatenfeld(bauteil, 't') &&
         !SchreibZeilenende() && !SchreibDatenfeld(&zeit, 'i') && !SchreibZeilenende() &&
         !SchreibDatenfeld(&einwirkungen, 'i') && !SchreibDatenfeld(&lastfaelle, 'i') && !SchreibZeilenende();
    ok = ok && Schreib_EinwirkungsGruppe(f, kopie);
    const LASTUEB_DATEN leer{{}, {}, 0};
    const LASTUEB_DATEN& d = daten ? *daten : leer;
    int n = static_cast<int>(d.Lasten.size());
    ok = ok && !SchreibDatenfeld(&n, 'i') && !SchreibZeilenende();
    for (const LASTUEB_LAST& rec : d.Lasten) ok = ok && !SchreibLASTUEB_LAST(&rec);
    n = static_cast<int>(d.Gruppen.size());
    ok = ok && !SchreibDatenfeld(&n, 'i') && !SchreibZeilenende();
    for (const LASTUEB_GRUPPE& g : d.Gruppen) {
        const int m = static_cast<int>(g.Lasten.size());
        ok = ok && !SchreibDatenfeld(g.Name, 't') && !SchreibDatenfeld(&m, 'i') && !SchreibZeilenende();
        for (const LASTUEB_LAST& rec : g.Lasten) ok = ok && !SchreibLASTUEB_LAST(&rec);
    }
    ok = ok && !SchreibDatenfeld(&d.Normkennung, 'i') && !SchreibZeilenende();
    const LASTUEB_WERTE keineWerte;
    const LASTUEB_WERTE& w = werte ? *werte : keineWerte;
    const int zehn = kLastuebWerteAnzahl;
    ok = ok && !SchreibDatenfeld(&zehn, 'i');
    for (const double& v : w.Wert) ok = ok && !SchreibDatenfeld(&v, 'd');
    ok = ok && !SchreibZeilenende();
    if (extra) ok = ok && !SchreibDatenfeld(extra, 'i');
    if (kopie) Destroy_EinwirkungsGruppe(kopie);
    return ok && datei.Abschliessen() == 0 ? 0 : 1;
}

// --- load-case side ---------------------------------------------------------------------------

void LastUeb_UebernehmeLasten(const LASTUEB_DATEN* daten) {
    if (!daten) return;
    int letzter = LetzterUebernommenerLastfall();
    for (const LASTUEB_LAST& rec : daten->Lasten) {
        letzter = std::max(letzter, rec.Nummer);
        LASTBILD_WERTE w;
        InitLASTBILD_WERTE(LASTBILD_STUETZENLAST, &w);
        std::copy(rec.Werte, rec.Werte + 5, w.Werte);
        AddLastbildWerteNr(rec.LfdNr, &w);
    }
    SetzeUebernahmeMarken(letzter, ErsterUebernommenerBemessungslastfall());
    Talp().Param.LastuebernahmeArt = daten->Normkennung;
}

int LastUeb_UebernehmeBemessungslasten(const LASTUEB_GRUPPE* gruppe, int* anzahl) {
    if (anzahl) *anzahl = 0;
    if (!gruppe) return 0;
    TALP_DATEN& t = Talp();
    if (!t.Lastfaelle) t.Lastfaelle = Create_EinwirkungsGruppe();
    EinwirkungsGruppe* g = t.Lastfaelle;
    if (!g) return 1;
    const int a = Max_TeilEinwirkung_Nummer(g) + 1;
    const int b = Max_TeilEinwirkung_LfdNr(g) + 1;
    // The marker names the first design-value load case of the transfer: the load cases numbered
    // below it are the ordinary ones, whose column load the listings mark as not taken into account.
    // A later group of the same transfer keeps it; were it moved to that group's first load case,
    // the design values of the groups before would be marked as if they were ordinary load cases.
    // The transfer's start unsets it.
    const int erster = ErsterUebernommenerBemessungslastfall();
    SetzeUebernahmeMarken(LetzterUebernommenerLastfall(), erster >= 0 && erster < a ? erster : a);
    // The actions made here are numbered after every action there is, the design-value actions of
    // an earlier group among them: numbers given twice make the saved input file unreadable.
    Einwirkung* neu[5] = {};
    int nummer = 0, lfdnr = 0;
    HoechsteEinwirkung(g, &nummer, &lfdnr);
    for (std::size_t i = 0; i < gruppe->Lasten.size(); ++i) {
        const LASTUEB_LAST& rec = gruppe->Lasten[i];
        const int s = (rec.Situation >= 0 && rec.Situation <= 4) ? rec.Situation : 0;
        if (!neu[s]) {
            neu[s] = Create_Einwirkung(kBemessungslastEinwirkung + s, 1, 2, ++nummer, ++lfdnr, kBemessungslastName, 0,
                                       nullptr);
            if (!neu[s]) return 1;
            if (!Add_Einwirkung(g, neu[s])) {
                Destroy_Einwirkung(neu[s]);
                neu[s] = nullptr;
                return 1;
            }
        }
        const int nr = a + static_cast<int>(i), lf = b + static_cast<int>(i);
        TeilEinwirkung* lastfall = Create_TeilEinwirkung(kBemessungslastfallKennung, nr, lf, rec.Name.c_str(),
                                                         kLastfallDatenTypcode, nullptr, neu[s], nullptr);
        if (!lastfall) return 1;
        if (!Add_TeilEinwirkung(neu[s], lastfall)) {
            Destroy_TeilEinwirkung(lastfall);
            return 1;
        }
        lastfall->Aktion = neu[s];
        LASTBILD_WERTE w;
        InitLASTBILD_WERTE(LASTBILD_BEMESSUNG, &w);
        std::copy(rec.Werte, rec.Werte + 5, w.Werte);
        AddLastbildWerteNr(lf, &w);
        if (anzahl) ++*anzahl;
    }
    return 0;
}

namespace {

constexpr double kAufrufVersion = 1.4;

struct AufrufZustand {
    bool vorlageKopiert = false;  // the default input was copied in this run
};

AufrufZustand& aufruf() {
    static AufrufZustand z;
    return z;
}

}  // namespace

TALP_MODULE_RESET(FoundationModell, "foundation/modell/lastueb", [] { aufruf() = AufrufZustand{}; })

void InitAUFRUF_OPTIONEN(AUFRUF_OPTIONEN* o) {
    if (o) *o = AUFRUF_OPTIONEN{};
}

int SchreibAUFRUF_OPTIONEN(std::FILE* f, const AUFRUF_OPTIONEN* o) {
    if (!f || !o) return 1;
    if (SchreibDatenversion(f, kAufrufVersion) != 0) return 1;
    for (int i = 1; i < 5; ++i)
        if (SchreibDatenfeld(&o->Wert[i], 'i') != 0) return 1;
    if (SchreibZeilenende() != 0) return 1;
    return std::fflush(f) == 0 ? 0 : 1;
}

int LiesAUFRUF_OPTIONEN(std::FILE* f, AUFRUF_OPTIONEN* o) {
    if (!f || !o) return 1;
    InitAUFRUF_OPTIONEN(o);
    o->Wert[0] = ProgrammVorhanden() ? 1 : 0;
    if (LiesDatenversion(f, kAufrufVersion) != 0) return 1;
    if (LiesDatenfeld(&o->Wert[1], 'i', 1.3, 37) != 0) return 1;
    if (LiesDatenfeld(&o->Wert[2], 'i', 1.4, 1) != 0) return 1;
    if (LiesDatenfeld(&o->Wert[3], 'i', 1.1, 1) != 0) return 1;
    return LiesDatenfeld(&o->Wert[4], 'i', kImmer, 0) != 0 ? 1 : 0;
}

std::string ProgrammPfad() {
    const char* exec = talp::LaufKonfiguration::text(talp::laufKonfiguration().exec);
    if (!exec || !*exec) return {};
    std::string p = std::string(exec) + "/7Q-TALP/talp";
    return p.size() <= 260 ? p : std::string();
}

bool ProgrammVorhanden() {
    const std::string p = ProgrammPfad();
    std::error_code ec;
    return !p.empty() && std::filesystem::is_regular_file(p, ec);
}

int ProgrammAufrufen(const char* modus, RUECKGABE* rueckgabe) {
    const bool eingabe = modus && std::strcmp(modus, "INPUT") == 0;
    if (!eingabe && !(modus && std::strcmp(modus, "CALC") == 0)) return 0;
    const std::string programm = ProgrammPfad();
    const std::string bauteil = GetComponentPath() ? GetComponentPath() : "";
    if (!aufruf().vorlageKopiert && !programm.empty() && !bauteil.empty()) {
        const std::string ordner = std::filesystem::path(programm).parent_path().string();
        GSUCopyFile((ordner + "/KORVTALP.inp").c_str(), (bauteil + "_tal.inp").c_str());
        aufruf().vorlageKopiert = true;
    }
    Init_Message();
    Fill_Message("    Warte auf");
    Fill_Message("    7Q-Nurel Sockelbau");
    Fill_Message(" ");
    Set_Message_Symbol(MSG_SYMBOL_INFO);
    Show_Message();
    std::fflush(nullptr);
    if (!programm.empty()) {
        const char* argv[] = {programm.c_str(), bauteil.c_str(), "7Q-KORV", modus, nullptr};
        GSUSpawnv(0, programm.c_str(), argv);
    }
    Quit_Message();
    if (!eingabe) {
        if (rueckgabe) rueckgabe->Status = 0;
    } else if (rueckgabe) {
        if (std::FILE* f = OeffneNormaleDatei(RueckgabeDateiName(bauteil).c_str(), "rb")) {
            LiesRUECKGABE(f, rueckgabe);
            std::fclose(f);
        }
    }
    return 1;
}
