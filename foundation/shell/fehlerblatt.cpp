// The error list of a failed calculation as the table sheet "Fehlermeldungen".
#include "foundation/shell/fehlerblatt.h"

#include <cstdio>
#include <string>

#include "base/ibauteil.h"
#include "foundation/modell/laufzustand.h"
#include "foundation/rechnung/berechnung.h"
#include "platform/window.h"
#include "report/ioliwrt.h"

bool FehlerlisteZeigen() {
    const std::string& zeilen = TalpLetzteFehlerzeilen();
    if (zeilen.empty() && ZavListeAnzahl(2) == 0) return false;
    // The sheet reads a table block from a scratch list of the component, as the run's own error
    // list was (that one is removed with the run's end).
    const TALP_PROGRAMM& p = TalpProgramm();
    const std::string name = ComponentModePart(p.Modus == 2 ? 2 : (p.Modus == 1 ? 1 : 0), p.ProzessNr) + "_fehler.ERR";
    std::FILE* f = ZavTempListeOeffnen(name.c_str());
    if (!f) return false;
    if (!zeilen.empty()) std::fputs(zeilen.c_str(), f);
    // The error texts as the error block lists them (" >>> text !", a continued line indented).
    for (int i = 0; i < ZavListeAnzahl(2); ++i) {
        const std::string t = ZavListeEintrag(2, i) ? ZavListeEintrag(2, i) : "";
        if (t.find_first_not_of(' ') == std::string::npos)
            std::fputs(" \n", f);
        else if (t[0] == '+')
            std::fputs(("     " + t.substr(1) + " !\n").c_str(), f);
        else
            std::fputs((" >>> " + t + " !\n").c_str(), f);
    }
    ZavTempListeZeigen(f);
    std::fclose(f);
    RemoveComponentFile(name.c_str());
    return true;
}

int TalpBerechnen(int flags) {
    const int r = StartCalc(flags);
    if (r != 0 && window::isOpen()) FehlerlisteZeigen();
    return r;
}
