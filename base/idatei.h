// Safe file handling for what the program keeps and what it reads from elsewhere: saves that
// never lose the old file, and checks that a file to be read is an ordinary file of bounded size.
#pragma once

#include <cstdio>
#include <string>

// The end of a side file's name, behind the target's name: the mkstemp pattern behind a marker of
// this program, so that the next run of the component can tell a side file a killed run left from
// any file of the user's.
constexpr const char* kSeitendateiEndung = ".talpXXXXXX";

// What stands at the path a save is to write, after symlinks were followed.
enum class SchreibZielArt {
    Neu,        // nothing there yet (the folder may still refuse)
    Datei,      // an ordinary file the user may write
    Geraet,     // a character or block device: written directly, never replaced
    Abgelehnt,  // a folder, FIFO or socket, or a file without write rights: not written
};
// The path a save writes to: a symlink (also a chain of them, also one whose target does not
// exist yet) is followed to its target, so that the link stays and the linked file is written.
std::string SchreibZiel(const std::string& pfad);
// The kind of the (already resolved) target.
SchreibZielArt SchreibZielPruefen(const std::string& ziel);
// The rights a newly written file takes: those of the file it replaces, or for a new file
// 0666 less the user's umask.
unsigned SchreibRechte(const std::string& ziel);

// A save through a side file in the target's folder.  Everything is written to the side file;
// `Abschliessen` flushes, syncs and closes it and renames it over the target only when every step
// went well.  Without a successful `Abschliessen` (an early return, a failed write) the side file
// is removed and the old target stays as it was.  A symlinked target is followed (the side file
// lies beside the linked file, which is replaced; the link stays); a target that is not an
// ordinary file (a device, a FIFO, a folder) or that the user may not write is refused: datei()
// is null and nothing is touched.
class SichereDatei {
public:
    // mode "wb" starts empty; "ab" starts from a copy of the old target (for savers that append).
    explicit SichereDatei(std::string ziel, const char* mode = "wb");
    ~SichereDatei();
    SichereDatei(const SichereDatei&) = delete;
    SichereDatei& operator=(const SichereDatei&) = delete;

    // The stream to write to; null when the side file could not be made.
    std::FILE* datei() const { return datei_; }
    // 0 when the target now holds what was written, 1 otherwise (old target kept).
    int Abschliessen();
    // Why the save failed, in German ("keine Schreibrechte", "kein Speicherplatz auf dem
    // Datenträger", ...); empty while nothing failed.
    const std::string& grund() const { return grund_; }

private:
    void fehler(int e);
    std::string ziel_;
    std::string seite_;
    std::string grund_;
    std::FILE* datei_ = nullptr;
};

// Why writes to the stream failed (its error flag is set), in German: the size limit of the
// process, a full file system, else an input/output error.  stdio keeps no errno of a failed
// write, so the cause is looked up where it lies.
std::string SchreibfehlerUrsache(std::FILE* stream);

// 1 when path names an ordinary file (not a folder, a device or a FIFO), 0 otherwise.
int IstNormaleDatei(const char* path);
// Bytes left to read in the stream from its position (an ordinary file), or -1 when the stream is
// no ordinary file or its size is unknown.
long RestBytes(std::FILE* stream);
// Whether a count read from the stream can be true before anything is allocated for it: each of
// the `anzahl` records takes at least `bytesJeEintrag` bytes of what is left to read; where that
// is unknown (a pipe, a FIFO) the fixed `grenzeOhneGroesse` bounds it.  A negative count is never
// true.
bool AnzahlMoeglich(std::FILE* stream, long long anzahl, long bytesJeEintrag, long long grenzeOhneGroesse);
// Opens path for reading ("r", "rb", "r+b") or appending ("a", "ab", "a+b") only when it is an
// ordinary file; null otherwise.  The open itself never waits (a FIFO, a terminal), and what was
// opened is checked, not the name.  With `grund`, a failure says why in German ("keine normale
// Datei (FIFO)", "Datei oder Ordner nicht vorhanden", ...).
std::FILE* OeffneNormaleDatei(const char* path, const char* mode = "rb");
std::FILE* OeffneNormaleDatei(const char* path, const char* mode, std::string* grund);
