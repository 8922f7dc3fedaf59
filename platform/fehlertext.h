// The cause of a failed system call in German, for the program's messages (code page 850).
#pragma once

#include <string>

namespace platform {
// A short German text for the error number (errno): "kein Speicherplatz auf dem Datenträger" for
// ENOSPC, ...; a number without a text of its own gives "Systemfehler N".
std::string fehlerText(int fehlernummer);
}  // namespace platform
