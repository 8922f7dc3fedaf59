// The cause of a failed system call in German, for the program's messages (code page 850).
#include "platform/fehlertext.h"

#include <cerrno>

namespace platform {

std::string fehlerText(int e) {
    switch (e) {
    case ENOENT:
        return "Datei oder Ordner nicht vorhanden";
    case EACCES:
    case EPERM:
        return "keine Zugriffsrechte";
    case ENOSPC:
        return "kein Speicherplatz auf dem Datenträger";
#ifdef EDQUOT
    case EDQUOT:
        return "Speicherkontingent erschöpft";
#endif
    case EFBIG:
        return "Datei zu groß (Grenze der Dateigröße erreicht)";
    case EROFS:
        return "Datenträger nur lesbar";
    case EISDIR:
        return "ist ein Ordner";
    case ENOTDIR:
        return "ein Teil des Pfads ist kein Ordner";
    case ENAMETOOLONG:
        return "Name zu lang";
    case ELOOP:
        return "zu viele symbolische Verknüpfungen";
    case EMFILE:
    case ENFILE:
        return "zu viele offene Dateien";
    case EIO:
        return "Ein-/Ausgabefehler";
    case EEXIST:
        return "Datei existiert bereits";
    case ENXIO:
    case ENODEV:
        return "Gerät nicht vorhanden";
    case ETXTBSY:
    case EBUSY:
        return "Datei wird benutzt";
    case EPIPE:
        return "Empfänger der Daten beendet";
    case ENOMEM:
        return "Speicher nicht ausreichend";
    default:
        return "Systemfehler " + std::to_string(e);
    }
}

}  // namespace platform
