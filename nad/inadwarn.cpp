#include <string>

#include "dialog/imsg.h"
#include "nad/inad.h"

// Without a user at the screen the warning goes into the current message buffer, so that a run
// without a user never waits for a sheet. With a user it is shown as a message box.
void NADWarnung(const char* requested, const char* inUse) {
    const std::string text = std::string("Das mit dem Programm verknüpfte NAD \"") +
                             (requested ? requested : "") +
                             "\" kann nicht gefunden werden; es wird auf das NAD \"" +
                             (inUse ? inUse : "") + "\" umgeschaltet";
    if (GetNADInteraktiv())
        MsgWarnungM(kMsgBox, "%s", text.c_str());
    else
        MsgWarnungM(kMsgPuffer, "%s", text.c_str());
}
