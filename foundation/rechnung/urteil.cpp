// The verdict of a failed concrete check in the list and in the summary.
#include "foundation/rechnung/urteil.h"

#include "report/ioliwrt.h"

void NachweisNichtEingehalten(std::FILE* l, const std::string& urteil, const std::string& zusammenfassung) {
    if (l) {
        const std::string z = "╬b\x88 " + urteil;
        ZavTxtZeileMarkiert(l, z.c_str(), 0);
    }
    ZavListeZeile(1, "%s", zusammenfassung.c_str());
}
