// The program's start-up wiring: the hooks and sources of the lower folders and libraries, set
// once before anything else runs.
#include "foundation/shell/verdrahtung.h"

#include "base/ingo.h"
#include "concrete/verankerung.h"
#include "durchst/durchst1.h"
#include "foundation/blaetter/belastungsblatt.h"
#include "foundation/blaetter/bewehrungsblatt.h"
#include "foundation/blaetter/einstellungsblatt.h"
#include "foundation/liste/lastliste.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/berechnung.h"
#include "foundation/rechnung/durchstanzen.h"
#include "foundation/rechnung/nachweisset.h"
#include "foundation/shell/fehlerblatt.h"
#include "foundation/shell/hauptprogramm.h"
#include "foundation/shell/indexblatt.h"
#include "foundation/shell/shell.h"
#include "lastaustausch/lastgrafmodell.h"
#include "lastaustausch/nwgnbrov.h"
#include "lastmodell/brovnwfc.h"
#include "lastmodell/loadnchw.h"
#include "laststruktur/einwstru.h"
#include "laststruktur/lastgraf.h"
#include "listensatz/zavrender.h"
#include "material/matmeldung.h"
#include "nachweisverw/einwirkungsbeiwerte.h"
#include "nachweisverw/nwabfrag.h"
#include "nad/inaddruck.h"
#include "platform/hookregistry.h"
#include "stuetzenfuss/fussberechnung.h"
#include "stuetzenfuss/fussblatt.h"

namespace {
// The calculation cites DIN 1045-1 in the 2008 edition only (the project's switch is always 1).
int ausgabe2008() { return 1; }

// The tree of actions and load cases in the list: the component's load cases as the load-structure
// editor reads them.
// No module reset: the structure is rebuilt from the load cases at every call.
const LS_Struktur* laststruktur() {
    static LS_Struktur s;
    s = LS_Struktur_aus_Lastmodell(Talp().Lastfaelle);
    return &s;
}

// The column base lists the factors of its governing collective with the foundation's factor
// line of the check group it was handed.
void fussPlatteFaktoren(std::FILE* l, const void* gruppe, int index, int limit, double abstand) {
    if (gruppe)
        ZavProtokollLastkollektiveFaktorisierung(l, *static_cast<const LAST*>(gruppe), index, limit, abstand, 0.0);
}

// What the column-base sheet takes of the program.
void stuetzenfussblattEinrichten() {
    StuetzenfussDienste d;
    d.allgParam = EditAllgParamPropertySheet;
    d.berechnen = TalpBerechnen;
    d.beenden = BearbeitungBeenden;
    d.datensatz = SchreibDatensatz;
    d.eingabeSichern = InputDateiSchreiben;
    d.bemessungslastfaelle = AnzahlBemessungslastfaelle;
    d.lastfallNamen = Init_LastfallNamen;
    d.veraltet = [] { TalpProgramm().Veraltet = 1; };
    d.lastZeilenGroesse = StuetzenLastZeilenGroesse;
    d.lastInit = BemLastTabelle_Init;
    d.lastZelle = BemLastTabelle_Zelle;
    d.lastExit = BemLastTabelle_Exit;
    d.modusTeil = [] { return Shell().modus == kModusStuetzenfuss ? Shell().modusTeil : std::string(); };
    SetStuetzenfussDienste(d);
}
}  // namespace

void TalpStartEinrichten() {
    // What is set here is the program's wiring, which a reset of the module states keeps.
    const talp::StartupWiring verdrahtung;
    InstallSpeicherFehlerHandler();
    MaterialMeldungenEinrichten();
    SetAusgabe2008Quelle(&ausgabe2008);
    SetDurchstanzAusgabe2008(ausgabe2008());
    Set_Brov_Nachweis_Zeilenschalter(1);
    NachweisOpsLookups ops;
    ops.Gruppe = GetNachweisGruppeOps;
    ops.Nachweis = GetNachweisOps;
    ops.LkGruppe = GetLastkollektivGruppeOps;
    Set_Programm_NachweisOps(ops);
    // The list of the load structure.
    Set_Laststruktur_Quelle(&laststruktur);
    // The program's records behind the load cases of the load library.
    RegistriereLastfallDaten();
    // The printouts of the national annex choose their parts by the checks of each kind.
    SetNADNachweisZaehler(NW_AnzahlNachweiseVomTyp);
    Registriere_LkGenerierung();
    Set_Count_Lastfaelle_Ueberlagerungstyp(Count_Lastfaelle_Ueberlagerungstyp);
    Registriere_TALPA_Nachweisdefinition();
    SetDurchstanzPositionen(DurchstanzPositionenTalp());
    SetFussPlatteFaktorTabelle(&fussPlatteFaktoren);
    // The reinforcement choice after a run that designed reinforcement.
    SetTalpBewehrungswahl(&EditBewehrungswahlPropertySheet);
    // The column-base sheet.
    stuetzenfussblattEinrichten();
    // The list viewer writes a list's PDF and shows its pages with the list renderer.
    zavrender::listendruckEinrichten();
}
