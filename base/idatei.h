// Safe file handling for what the program keeps and what it reads from elsewhere: saves that
// never lose the old file, and checks that a file to be read is an ordinary file of bounded size.
#pragma once

#include <cstdio>
#include <string>

// A save through a side file in the target's folder.  Everything is written to the side file;
// `Abschliessen` flushes, syncs and closes it and renames it over the target only when every step
// went well.  Without a successful `Abschliessen` (an early return, a failed write) the side file
// is removed and the old target stays as it was.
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

private:
    std::string ziel_;
    std::string seite_;
    std::FILE* datei_ = nullptr;
};

// 1 when path names an ordinary file (not a folder, a device or a FIFO), 0 otherwise.
int IstNormaleDatei(const char* path);
// Bytes left to read in the stream from its position (an ordinary file), or -1 when the stream is
// no ordinary file or its size is unknown.
long RestBytes(std::FILE* stream);
// Opens path for reading only when it names an ordinary file; null otherwise.
std::FILE* OeffneNormaleDatei(const char* path, const char* mode = "rb");
