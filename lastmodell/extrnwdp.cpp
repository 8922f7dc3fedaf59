// The section scratch file of the check library: sections opened and closed with their key markers,
// and copied out again by key.
#include "lastmodell/extrnwdp.h"

#include <cstring>

#include "base/ibauteil.h"
#include "platform/modulereset.h"

namespace {

// Keeps one scratch file and at most one open section in a shared static state. Beginning a
// section writes its begin marker and remembers key and file; beginning another one or closing the
// file writes the end marker from that remembered key. Copying needs no such memory: it rewinds
// the source and lets the marker lines switch the output on and off. NWDP_Open has to come first,
// as appending, beginning a section on the scratch file and extracting return 0 before it.
constexpr const char* kNwdpDatei = "NWDP.TMP";

struct NwdpZustand {
    FILE* datei = nullptr;           // the scratch file
    int a = 0, b = -1, c = 0;        // key of the open section; b = -1: none
    FILE* abschnittDatei = nullptr;  // the file the open section was begun in
};

NwdpZustand& Zustand() {
    static NwdpZustand z;
    return z;
}

void AbschnittLoeschen() {
    Zustand().b = -1;
    Zustand().abschnittDatei = nullptr;
}

bool Zeile(FILE* f, const std::string& s) { return f && std::fprintf(f, "%s\n", s.c_str()) >= 0; }

// Writes the end line of the open section into its file; true when written.
bool EndeSchreiben() {
    NwdpZustand& z = Zustand();
    return Zeile(z.abschnittDatei, NWDP_Marker(z.a, z.b, z.c, 2));
}

// Both conditions are needed: a begin call with negative b or with a null file leaves no section
// open.
bool AbschnittOffen() { return Zustand().b >= 0 && Zustand().abschnittDatei; }

}  // namespace

std::string NWDP_Marker(int a, int b, int c, int kind) {
    // Three ints of at most 11 characters each plus four marker characters come to 37, so every
    // key fits.
    char text[64];
    if (kind == 0) {
        std::snprintf(text, sizeof text, "%6.6d", a);
    } else {
        const char art = kind == 1 ? '{' : kind == 2 ? '}' : '?';
        std::snprintf(text, sizeof text, "#%c%6.6d-%2.2d-%4.4d", art, a, b, c);
    }
    return text;
}

FILE* NWDP_Open(const char* mode) {
    NwdpZustand& z = Zustand();
    if (z.datei) {
        // Reading rewinds the file, so writing must be put back to the end; the C library also
        // wants a reposition between reading and writing.
        std::fseek(z.datei, 0, SEEK_END);
        return z.datei;
    }
    z.datei = OpenComponentFile(kNwdpDatei, mode ? mode : "w+");
    AbschnittLoeschen();
    return z.datei;
}

FILE* NWDP_File() { return Zustand().datei; }

int NWDP_Close() {
    NwdpZustand& z = Zustand();
    if (!z.datei) return 0;
    // The end line is built from the remembered key, so it must be written before the key is
    // cleared and the file closed.
    if (AbschnittOffen()) EndeSchreiben();
    AbschnittLoeschen();
    std::fclose(z.datei);
    z.datei = nullptr;
    return RemoveComponentFile(kNwdpDatei) != 0 ? 1 : 0;
}

// Unlike NWDP_Close, this forgets an open section without writing its end line.
int NWDP_Remove() {
    NwdpZustand& z = Zustand();
    if (z.datei) {
        std::fclose(z.datei);
        z.datei = nullptr;
        AbschnittLoeschen();
    }
    return RemoveComponentFile(kNwdpDatei) != 0 ? 1 : 0;
}

int NWDP_Append(FILE* f, const char* prefix) {
    FILE* ziel = Zustand().datei;
    if (!f || !ziel) return 0;
    std::rewind(f);
    char zeile[200];
    while (std::fgets(zeile, sizeof zeile, f)) {
        if (prefix) std::fputs(prefix, ziel);
        std::fputs(zeile, ziel);
    }
    return std::ferror(ziel) ? 0 : 1;
}

int NWDP_BeginSection_File(FILE* f, int a, int b, int c) {
    NwdpZustand& z = Zustand();
    if (AbschnittOffen()) {
        if (z.abschnittDatei == f && z.a == a && z.b == b && z.c == c) return 1;
        // On a write error the old section stays recorded as open and the new one is not begun.
        if (!EndeSchreiben()) return 0;
    }
    z.a = a;
    z.b = b;
    z.c = c;
    z.abschnittDatei = f;
    // The key is stored before this test, so a negative b ends the previous section and leaves
    // none open.
    if (b < 0) return 0;
    return Zeile(f, NWDP_Marker(a, b, c, 1)) ? 1 : 0;
}

int NWDP_BeginSection(int a, int b, int c) { return NWDP_BeginSection_File(Zustand().datei, a, b, c); }

int NWDP_EndSection() {
    if (!Zustand().datei) return 0;
    if (!AbschnittOffen()) return 1;
    const bool ok = EndeSchreiben();
    AbschnittLoeschen();
    return ok ? 1 : 0;
}

int NWDP_EndSection_If(int flag) {
    NwdpZustand& z = Zustand();
    if (flag == 0 || !z.abschnittDatei) return flag != 0 ? 1 : 0;
    if (z.b < 0) return 1;
    const bool ok = EndeSchreiben();
    AbschnittLoeschen();
    return ok ? 1 : 0;
}

int NWDP_CopySection(FILE* source, FILE* destination, int a, int b, int c) {
    if (!source || !destination) return 0;
    std::rewind(source);
    // Both markers are needed at the same time: each has its own text.
    const std::string anfang = NWDP_Marker(a, b, c, 1);
    const std::string ende = NWDP_Marker(a, b, c, 2);
    bool innen = false;
    char zeile[200];
    while (std::fgets(zeile, sizeof zeile, source)) {
        // Only one marker is looked for at a time: outside, a stray end line is skipped, and
        // inside, markers of other keys are copied as text. A section without end line runs to the
        // end of the source.
        const std::string& gesucht = innen ? ende : anfang;
        if (std::strncmp(zeile, gesucht.c_str(), gesucht.size()) == 0) {
            innen = !innen;
            continue;
        }
        if (innen && std::fputs(zeile, destination) < 0) {
            std::clearerr(source);
            return 0;
        }
    }
    // Clears the end-of-file state that the reading loop leaves on the source.
    std::clearerr(source);
    return 1;
}

int NWDP_Extract(FILE* destination, int a, int b, int c) {
    return NWDP_CopySection(Zustand().datei, destination, a, b, c);
}

void Reset_NWDP_Zustand() {
    NwdpZustand& z = Zustand();
    if (z.datei) {
        std::fclose(z.datei);
        z.datei = nullptr;
        RemoveComponentFile(kNwdpDatei);
    }
    z = NwdpZustand{};
}

TALP_MODULE_RESET(Lastmodell, "lastmodell/extrnwdp", Reset_NWDP_Zustand)
