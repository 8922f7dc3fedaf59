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

int EditPlattePropertySheet() { return hinweis("Fundamentplatte"); }
int EditKoecherPropertySheet() { return hinweis("Köcher"); }
int EditStandsicherheitPropertySheet() { return hinweis("Standsicherheit"); }
int EditBewehrungswahlPropertySheet() { return hinweis("Bewehrungswahl"); }

int EditNachweisVerwaltung() { return hinweis("Nachweisverwaltung"); }
int EditEinwirkungenLastfaelle() { return hinweis("Einwirkungen und Lastfälle"); }
void Destroy_TALPA_Nachweise() {}

void FundamentBild(int x, int y) {
    // Plate 300 x 80 pixels with a column of 60 x 120 on it, in the sheet's greys.
    pxFgc(Nearest_RGB_Color(200, 200, 200));
    pxRect(x, y + 120, x + 300, y + 200);
    pxRect(x + 120, y, x + 180, y + 120);
    pxFgc(BLACK_CI);
    pxFrame(x, y + 120, x + 300, y + 200);
    pxFrame(x + 120, y, x + 180, y + 120);
}

}  // namespace standin
