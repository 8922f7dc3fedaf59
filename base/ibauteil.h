// The component's files: the base path ("Bauteilkennung") and every file named by it plus a
// suffix, the temporary files in the TEMP folder and the history lines.
#pragma once

#include <cstdio>
#include <string>

// Longest base path and longest file name formed from it.
constexpr int kMaxBauteilPfad = 260;

// ---------------------------------------------------------------------------------------------
// Base path.
// ---------------------------------------------------------------------------------------------

// Stores the base path (null: empty), cut to 260 characters, and derives the directory (up to the
// last '\' or '/', failing that the last ':', failing both the whole path).  Returns the stored
// base path.
const char* SetComponentPath(const char* path);
const char* GetComponentPath();
const char* GetComponentDir();

// The mode part of a component's own file names: "" (mode 0, foundation), "_tal" (mode 1, called
// by another program), "_" and the process number with at least two digits (mode 2, column-base
// position: 7 gives "_07", 123 gives "_123").
std::string ComponentModePart(int mode, int processNumber);

// ---------------------------------------------------------------------------------------------
// Files of the component (base path + suffix; a null suffix counts as empty).
// ---------------------------------------------------------------------------------------------

// The file a path names as it lies on disk: the path itself when something is there (or the
// folder cannot be read), failing that the file of its folder whose name differs only in the case
// of its ASCII letters (the first in byte order when there are several), failing both the path
// itself.  So the component's files are found however their names are written, as on the file
// systems the program's components come from ("POS7.inp" for "POS7.INP").
std::string FileIgnoringCase(const std::string& path);
// Writes base path + suffix into dest of n characters; null when it does not fit (dest then holds
// the name cut to n-1 characters) or dest is null.
char* MakeComponentFileName(char* dest, const char* suffix, int n);
// The name in the module's buffer (overwritten by each call), or null when it would exceed 260
// characters; a file whose name differs from it only in case is named instead (FileIgnoringCase).
// So do the functions below that take a suffix.
const char* ComponentFileName(const char* suffix);
// fopen of the name; null when the name is too long or opening fails.
std::FILE* OpenComponentFile(const char* suffix, const char* mode);
// 1 when the file exists, else 0 (also for a name that is too long).
int ComponentFileExists(const char* suffix);
// 0 removed; 1 removing failed or the name is too long.
int RemoveComponentFile(const char* suffix);
// Removes a list of the component (an old list that a new run writes anew) only where a save
// would replace it: an ordinary file the user may write.  A symlink stays (the list is written
// through it), and a device, a FIFO, a folder or a file without write rights is left as it is.
// 0 when nothing stands at the name any more, 1 when something stays (or the name is too long).
int RemoveComponentList(const char* suffix);
// Copies file 1 onto file 2 with the platform's GSUCopyFile (flag handed through); 1 copied,
// 0 failed.
int CopyComponentFile(const char* suffix1, const char* suffix2, int flag);
// Removes the files matching base path + pattern (wildcards '*' and '?' in the last component).
// Returns the number of files removed, -1 when base path + pattern exceeds 260 characters; a
// match whose removal failed is not counted, so that the caller is not told a file is gone that
// still lies there.
int RemoveComponentFiles(const char* pattern);

// ---------------------------------------------------------------------------------------------
// Temporary files (in the folder of the TEMP variable, names beginning with "GSU_").
// ---------------------------------------------------------------------------------------------

// Creates a new, empty temporary file under a fresh unpredictable name (created and opened in one
// step, then closed) and writes its full path to dest, which holds at least 261 bytes.  Null when
// no file could be made or dest is null.
char* MakeTempFileName(char* dest);
// The same into a string (empty on failure).
std::string MakeTempFileName();
// Creates and opens a temporary file in one of five slots; null when all five are in use or the
// file cannot be made.  mode is the fopen mode ("w", "w+", "wb+", ...): the file is always new.
std::FILE* OpenTempFile(const char* mode);
// Closes a stream of OpenTempFile, frees its slot and removes the file; 1 when closing succeeded,
// 0 for a stream that did not come from OpenTempFile (nothing happens then).
int CloseTempFile(std::FILE* stream);
// The file name of a stream of OpenTempFile, or null.
const char* TempFileName(std::FILE* stream);

// ---------------------------------------------------------------------------------------------
// History.
// ---------------------------------------------------------------------------------------------

// Appends each line of the message to base path + ".HIS", each prefixed with
// "%s %02d.%02d.%04d (%02d:%02d) - " (weekday "So".."Sa", day, month, year, hour, minute of the
// platform's clock).  0 written (also for a null message); 1 when the file cannot be opened or
// writing or closing fails: a history line that never reached the file is not passed off as
// written, and the reason goes to standard error.
int AppendHistory(const char* message);

// Back to the initial state: empty base path, temporary slots closed and removed (for tests).
void ResetComponentFiles();
