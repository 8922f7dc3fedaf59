#include "foundation/talpstandins.h"

#include <string>

#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {
int hinweis(const char* blatt) {
    Init_Message(standin::Hinweistitel());
    Fill_Message((std::string("Das Blatt \"") + blatt + "\"").c_str());
    Fill_Message("ist in dieser Programmfassung noch nicht enthalten.");
    Draw_Message();
    return 0;
}
}  // namespace

namespace standin {

const char* Hinweistitel() { return "NICHT VORHANDEN"; }

namespace {
int (*lagermatten)(LAGERMATTE*) = nullptr;
}
int PSLagermattenAuswahl(LAGERMATTE* matte) {
    if (lagermatten) return lagermatten(matte);
    return hinweis("Auswahl Lagermatten");
}
void SetLagermattenAuswahl(int (*auswahl)(LAGERMATTE*)) { lagermatten = auswahl; }
int EditBewehrungswahlPropertySheet() { return hinweis("Bewehrungswahl"); }

int EditNachweisVerwaltung() { return hinweis("Nachweisverwaltung"); }
int EditEinwirkungenLastfaelle() { return hinweis("Einwirkungen und Lastfälle"); }
void Destroy_TALPA_Nachweise() {}

}  // namespace standin

TALP_MODULE_RESET(
    Foundation, "foundation/talpstandins", +[] { standin::SetLagermattenAuswahl(nullptr); })
