#include "foundation/talpstandins.h"

#include <string>

#include "platform/brovwin.h"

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

int EditNachweisVerwaltung() { return hinweis("Nachweisverwaltung"); }
int EditEinwirkungenLastfaelle() { return hinweis("Einwirkungen und Lastfälle"); }
void Destroy_TALPA_Nachweise() {}

}  // namespace standin
