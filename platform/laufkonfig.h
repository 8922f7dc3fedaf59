// The run's configuration: the one record of what the program takes from its environment.
//
// A run is set up by environment variables.  Every variable the program reads is a field of this
// record, read once (at the first use) instead of in the modules that use it; laufVariablen()
// names them with their meaning, and `talp --help` and the README print that table:
//
//   data          DATA               the data folder (required)
//   exec          EXEC               the folder of the programs; the program folder is EXEC/7Q-TALP
//                                    (required)
//   temp          TEMP               the temporary folder (required)
//   kolt          KOLT               the user's data folder (saved national annexes and action
//                                    definitions)
//   anwendung     TALP_APPLICATION   the application number of the component (its mode)
//   basisname     TALP_BASICNAME     the component's base name
//   privatDaten   TALP_PRIVATE_DATA  the component's private data folder (default: DATA)
//   skript        TALP_SCRIPT        the event script of a batch run (set and not empty: the run
//                                    takes its input from the script and has no window)
//   sicherung     TALP_SICHERUNG     the answer of a batch run to whether the backup of an
//                                    interrupted calculation is loaded ("ja"/"nein")
//   gespraechig   TALP_VERBOSE       every message box goes to standard error with its answer
//                                    (set, not empty and not "0")
//   bilderOrdner  TALP_SNAPSHOT_DIR  folder the sheets and the window write their pictures and
//                                    wait states to (set and not empty)
//   uhr           TALP_CLOCK         a fixed clock "YYYY-MM-DDTHH:MM:SS"; it also dates the pages
//                                    of a printed list
//   bildschirm    TALP_SCREEN        the size of the drawing surface, "WxH"
//   schriftOrdner TALP_FONT_DIR      folder of the DejaVu fonts of screen and list
//   threads       TALP_THREADS       the number of threads of the plate solver
//   speicher      RIRERID            the budget of the plate solver's work memory in megabytes
//   display       DISPLAY            an X display; with neither of the two the program has no
//   wayland       WAYLAND_DISPLAY    window (a Wayland display)
//
// Each field is empty (std::nullopt) when its variable is not set; the modules keep their own
// meaning of an empty value.  The record is read again by laufKonfigurationNeuLesen(): the
// platform's reset (scripted::reset()) calls it, so a test that changes one of these variables
// and then resets the platform sees its change; a change of the environment without it is not
// seen.
//
// The desktop environment's settings of colours, menus, mouse and screen saver ("BUTTON.CI",
// "MENUE.SPACE", "MOUSE.DCDT", ...) are no variables of the run: the shell asks the desktop
// environment for them by their keys (GSUGetEnv, which reads them through umgebung(name)).
#pragma once

#include <optional>
#include <span>
#include <string>

namespace talp {

struct LaufKonfiguration {
    std::optional<std::string> data;           // DATA
    std::optional<std::string> exec;           // EXEC
    std::optional<std::string> temp;           // TEMP
    std::optional<std::string> kolt;           // KOLT
    std::optional<std::string> anwendung;      // TALP_APPLICATION
    std::optional<std::string> basisname;      // TALP_BASICNAME
    std::optional<std::string> privatDaten;    // TALP_PRIVATE_DATA
    std::optional<std::string> skript;         // TALP_SCRIPT
    std::optional<std::string> sicherung;      // TALP_SICHERUNG
    std::optional<std::string> gespraechig;    // TALP_VERBOSE
    std::optional<std::string> bilderOrdner;   // TALP_SNAPSHOT_DIR
    std::optional<std::string> uhr;            // TALP_CLOCK
    std::optional<std::string> bildschirm;     // TALP_SCREEN
    std::optional<std::string> schriftOrdner;  // TALP_FONT_DIR
    std::optional<std::string> threads;        // TALP_THREADS
    std::optional<std::string> speicher;       // RIRERID
    std::optional<std::string> display;        // DISPLAY
    std::optional<std::string> wayland;        // WAYLAND_DISPLAY

    // Whether the value is set and not empty.
    static bool belegt(const std::optional<std::string>& v) { return v && !v->empty(); }

    // The value as a C string, nullptr when it is not set (valid until the record is read again).
    static const char* text(const std::optional<std::string>& v) { return v ? v->c_str() : nullptr; }
};

// One variable of the run: its name, its field and its meaning as `talp --help` gives it (German,
// code page 850; a line break continues the meaning on the next line).
struct LaufVariable {
    const char* name;
    std::optional<std::string> LaufKonfiguration::*feld;
    const char* bedeutung;
};

// The variables of the run in the order of the record; the record is read from these.
std::span<const LaufVariable> laufVariablen();

// The table of the variables as `talp --help` prints it: one line per variable, its name and its
// meaning (code page 850).
std::string laufVariablenHilfe();

// The record of this run (read at the first call).
const LaufKonfiguration& laufKonfiguration();

// Reads the record again from the environment.
void laufKonfigurationNeuLesen();

// A value of the environment by its name, read now; std::nullopt when it is not set (or the name is
// empty).  The record reads its variables through it, and the desktop environment its settings.
std::optional<std::string> umgebung(const char* name);

}  // namespace talp
