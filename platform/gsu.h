// The desktop environment GSU as the program sees it: environment values, the current object,
// the frame title and close handler, process start, file copy and search, the standard-I/O
// table, threads and the clock.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <string>

// ---------------------------------------------------------------------------------------------
// Standard-I/O table.  The program hands its table over before graphic mode is opened; the layer
// exports it back as GSU_STDIO_FCT.  Until a table is handed over (and after a reset) the layer's
// own table of the C library's functions stands there, so GSU_STDIO_FCT is never null.

struct GSU_STDIO_TABLE {
    int count;  // 18
    std::FILE* (*fopen)(const char*, const char*);
    int (*fclose)(std::FILE*);
    std::size_t (*fread)(void*, std::size_t, std::size_t, std::FILE*);
    std::size_t (*fwrite)(const void*, std::size_t, std::size_t, std::FILE*);
    int (*ferror)(std::FILE*);
    int (*fscanf)(std::FILE*, const char*, ...);
    int (*fprintf)(std::FILE*, const char*, ...);
    int (*fseek)(std::FILE*, long, int);
    long (*ftell)(std::FILE*);
    int (*fsetpos)(std::FILE*, const std::fpos_t*);
    int (*fgetpos)(std::FILE*, std::fpos_t*);
    char* (*fgets)(char*, int, std::FILE*);
    int (*fgetc)(std::FILE*);
    int (*fputs)(const char*, std::FILE*);
    int (*fputc)(int, std::FILE*);
    int (*ungetc)(int, std::FILE*);
    int (*sscanf)(const char*, const char*, ...);
    int (*sprintf)(char*, const char*, ...);
};

// The table in force (never null).
extern const GSU_STDIO_TABLE* GSU_STDIO_FCT;

// Takes the program's table (null restores the layer's own); returns a token for Init_Grafik_Mode.
intptr_t GSUSetStdioFctPtr(const GSU_STDIO_TABLE* table);

// ---------------------------------------------------------------------------------------------
// Environment values.  Value of the environment variable, or null when it is not set.  The pointer
// stays valid until the layer is reset.
const char* GSUGetEnv(const char* name);

// ---------------------------------------------------------------------------------------------
// The current object (the component the environment started the program for).  Its values come
// from the environment variables TALP_APPLICATION, TALP_BASICNAME and TALP_PRIVATE_DATA
// (see docs/architecture.md); the setters override them for the rest of the run.

// Application number; the default 57 (the character '9') is the foundation mode.
int CurOb_Application_Number();
void Set_CurOb_Application_Number(int number);
// Base name (component path) of the current object, or null.
const char* CurOb_Basicname();
void Set_CurOb_Basicname(const char* name);
// Private data folder of the current object, or null.
const char* CurOb_Privat_Datapath();
void Set_CurOb_Privat_Datapath(const char* path);
// Data folder of the environment (set by the program; null until then).
void Set_GSU_Data_Path(const char* path);
const char* GSU_Data_Path();

// Free memory in bytes; 0 or less when it is unknown.
long long Available_Extended_Memory();

// ---------------------------------------------------------------------------------------------
// Frame and close request.

void GSUSetFrameTitle(const char* title);
const char* GSUGetFrameTitle();

// The close handler runs when the environment asks the program to close.  Result 0: the program
// goes on; a result with 0x8000 set: the environment ends the program with the exit code held in
// the low bits (0x8000 → 0, 0x8001 → 1).
using GSU_CLOSE_FCT = int (*)();
void GSUSetCloseFct(GSU_CLOSE_FCT fct);

// ---------------------------------------------------------------------------------------------
// Processes.  The program is started with posix_spawn and exactly the argument vector given
// (argv[0] first, null-terminated); no shell takes part.  A path ending in ".EXE" that does not
// exist is tried without that ending.
//   mode 0: waits for the end; result = exit status, -1 when the program could not be started.
//   other:  does not wait; result = process handle (> 0), -1 when it could not be started.
intptr_t GSUSpawnv(int mode, const char* path, const char* const* argv);
// 1 when the process has ended (or the handle is unknown), 0 while it still runs.
int CheckGSUProcess(intptr_t handle);
// Exit status of an ended process started without waiting; -1 when unknown or still running.
int GSUProcessExitCode(intptr_t handle);
// Brings a tool's window to the front; headless: nothing, result 0.
int ShowGSUProcessWindow(intptr_t handle, int how);
// Window of another tool by its title; headless: none (0).
intptr_t FindGSUWindow(const char* title);

// ---------------------------------------------------------------------------------------------
// Files.

// Copies src to dst (overwriting); non-zero on success.  The flag is accepted and not used.
int GSUCopyFile(const char* src, const char* dst, int flag = 0);

// The file a save to `pfad` writes: the end of a chain of symlinks (at most 40, as the system
// follows them), or `pfad` itself.
std::string SymlinkZiel(const std::string& pfad);

// Wildcard search in one folder.  The pattern is a folder, a separator ('/' or '\') and a name
// pattern with '*' and '?' (matched without regard to case; "*.*" matches every name).  Names are
// bare (without the folder), in ascending order.
struct DOSFIND {
    std::string name;     // bare name of the entry found
    int isDirectory = 0;  // 1 for a folder
    long long size = 0;   // bytes (files)
};
using DOSFIND_HANDLE = intptr_t;
// Files matching the pattern: handle (> 0) and the first entry; 0 when nothing matches.
DOSFIND_HANDLE DOSFindFirstFile(const char* pattern, DOSFIND* found);
// Folders matching the pattern ("." and ".." excluded).
DOSFIND_HANDLE DOSFindFirstDirectory(const char* pattern, DOSFIND* found);
// Next entry: non-zero when one was found.
int DOSFindNext(DOSFIND_HANDLE handle, DOSFIND* found);
// Ends a search; a handle of 0 or one already closed is harmless.
void DOSFindClose(DOSFIND_HANDLE handle);

// ---------------------------------------------------------------------------------------------
// Threads.  The stack size is a hint: below the system's minimum the minimum is used.  Drawing from
// a second thread is serialised inside the layer.  Result: thread handle (> 0), 0 on failure.
using GSU_THREAD_FCT = void (*)(void*);
intptr_t GSUBeginThread(GSU_THREAD_FCT fct, unsigned stackSize, void* arg);
// Waits for a thread started by GSUBeginThread; 0 when done, -1 for a handle that is unknown or
// already waited for.
int GSUWaitThread(intptr_t handle);

// ---------------------------------------------------------------------------------------------
// Clock.  Real time unless a test (or TALP_CLOCK in a batch run) has fixed it; a fixed clock only
// moves through GSUSleep, Wait_Seconds, timer ticks and the test-control calls.

// Milliseconds of the processor clock.
long long GSUTickMs();
// Calendar time (seconds since 1970).
std::time_t GSUTime();
// Local calendar time of GSUTime() (UTC when the clock is fixed, so that texts are reproducible).
std::tm GSULocalTime();
// Sleeps (a fixed clock only moves on).
void GSUSleep(int ms);
void VOVSleep(int ms);
void Wait_Seconds(double seconds);
// Switches the timer messages on (value > 0) or off (0); returns the previous value.
int GSUSetTimer(int value);
