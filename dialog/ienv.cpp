// Text and file tools of the dialog toolkit: keyword lines, quoted names, trimming and padding,
// the code page conversion of the German letters, text widths and the memory stop.
#include "dialog/ienv.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/brovwin.h"
#include "platform/exitcode.h"
#include "platform/modulereset.h"

namespace {

// Upper limit in bytes for the converting, trimming and padding tools; longer text is cut there
// without notice.
constexpr size_t kPuffer = 511;

struct EnvState {
    std::string trimmed, padded, oem, ansi;
};

// Holds one result buffer per operation, so a trimmed text survives a later padding or conversion,
// but the next call of the same operation overwrites it.
EnvState& state() {
    static EnvState s;
    return s;
}

// The two tables are paired by index, so a new entry needs the same position in both and the loop
// bound in convert raised with it: 196 at index 0 turns into 142, and back.
constexpr unsigned char kAnsi[7] = {196, 214, 220, 228, 246, 252, 223};
constexpr unsigned char kOem[7] = {142, 153, 154, 132, 148, 129, 225};

std::string convert(const char* text, const unsigned char* from, const unsigned char* to) {
    std::string out;
    if (!text) return out;
    for (size_t i = 0; text[i] && i < kPuffer; ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        for (int k = 0; k < 7; ++k)
            if (c == from[k]) {
                c = to[k];
                break;
            }
        out += static_cast<char>(c);
    }
    return out;
}

}  // namespace

// The key is compared as a bare prefix, so "ABC" also stops at "ABCD 3"; strtol then finds no
// number at "D 3", *value stays as it was, and the result is still 1. A key ending in a blank
// avoids such hits.
int Env_FindKeyLine(const char* key, std::FILE* f, int* value) {
    if (!key || !f) return 0;
    std::rewind(f);
    const size_t keyLen = std::strlen(key);
    std::string line;
    int c = 0;
    while (c != EOF) {
        line.clear();
        while ((c = std::fgetc(f)) != EOF && c != '\n') line += static_cast<char>(c);
        // Only an empty rest at the end of the file stops here; a last line without a line break
        // is still compared.
        if (line.empty() && c == EOF) break;
        if (line.compare(0, keyLen, key) != 0) continue;
        if (value) {
            // An integer right after the key, as "%d" reads it (leading blanks allowed).
            const char* p = line.c_str() + keyLen;
            char* end = nullptr;
            const long v = std::strtol(p, &end, 10);
            if (end != p) *value = static_cast<int>(v);
        }
        return 1;
    }
    return 0;
}

// A line longer than the buffer is returned in pieces: with size 4, "zweite" gives "zwe" and the
// next call goes on at "ite". An empty line gives an empty string, not null.
char* Env_ReadLine(char* buffer, int size, std::FILE* f) {
    if (!buffer || !f || size <= 0) return nullptr;
    if (!std::fgets(buffer, size, f)) return nullptr;
    size_t n = std::strlen(buffer);
    while (n > 0 && (buffer[n - 1] == '\n' || buffer[n - 1] == '\r')) buffer[--n] = '\0';
    return buffer;
}

int Env_SkipBlanks(std::FILE* f) {
    if (!f) return EOF;
    int c;
    do {
        c = std::fgetc(f);
    } while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
    return c;
}

// If the file ends inside the name, the result is -1, but the bytes read so far remain in text.
int Env_ReadQuoted(std::FILE* f, std::string* text) {
    if (text) text->clear();
    if (!f || !text) return -1;
    if (Env_SkipBlanks(f) != 174) return -1;
    for (int c; (c = std::fgetc(f)) != 175;) {
        if (c == EOF) return -1;
        text->push_back(static_cast<char>(c));
    }
    return static_cast<int>(std::min<std::size_t>(text->size(), INT_MAX));
}

// Unlike the string overload, the end of the file also closes the name here: an opening mark
// followed by "offen" gives 5. The result counts stored bytes, so a name of 300 gives 255.
int Env_ReadQuoted(std::FILE* f, char* buffer) {
    if (!f || !buffer) return -1;
    buffer[0] = '\0';
    if (Env_SkipBlanks(f) != 174) return -1;
    // The whole name is taken from the file, so that what follows it is read in its place.
    int n = 0, c;
    while ((c = std::fgetc(f)) != EOF && c != 175)
        if (n < 255) buffer[n++] = static_cast<char>(c);
    buffer[n] = '\0';
    return n;
}

// Only the space character counts as a blank, so a tab stops the trimming: "  a b \t " becomes "a
// b \t".
const char* Env_TrimBlanks(const char* text) {
    std::string& s = state().trimmed;
    s.assign(text ? text : "");
    if (s.size() > kPuffer) s.resize(kPuffer);
    const size_t first = s.find_first_not_of(' ');
    if (first == std::string::npos) {
        s.clear();
        return s.c_str();
    }
    s.erase(0, first);
    s.erase(s.find_last_not_of(' ') + 1);
    return s.c_str();
}

// The result has exactly the clamped length, so longer text is cut: twenty digits padded to 15
// keep their first 15.
const char* Env_PadBlanks(const char* text, int length) {
    std::string& s = state().padded;
    if (length < 0) length = 0;
    if (length > static_cast<int>(kPuffer)) length = static_cast<int>(kPuffer);
    s.assign(text ? text : "");
    s.resize(static_cast<size_t>(length), ' ');
    return s.c_str();
}

int Env_LenNoTrailingBlanks(const char* text) {
    if (!text) return 0;
    int n = static_cast<int>(std::strlen(text));
    while (n > 0 && text[n - 1] == ' ') --n;
    return n;
}

void Env_BlanksToQuestion(char* text) {
    for (; text && *text; ++text)
        if (*text == ' ') *text = '?';
}

// Does not fully undo Env_BlanksToQuestion, since a question mark already in the text becomes a
// blank too: "a b?c" goes to "a?b?c" and comes back as "a b c".
void Env_QuestionToBlanks(char* text) {
    for (; text && *text; ++text)
        if (*text == '?') *text = ' ';
}

const char* Env_AnsiToOem(const char* text) {
    state().oem = convert(text, kAnsi, kOem);
    return state().oem.c_str();
}

const char* Env_OemToAnsi(const char* text) {
    state().ansi = convert(text, kOem, kAnsi);
    return state().ansi.c_str();
}

int Env_Sign(double value) { return value >= 0 ? 1 : -1; }

int Env_TextWidth(const char* text) {
    if (!text) return 0;
    int xs[4] = {0, 0, 0, 0}, ys[4] = {0, 0, 0, 0};
    pxQTxX(text, xs, ys);
    return xs[1] - xs[0];
}

int Env_TextWidthFont(const char* text, int font) {
    // Pop_RFont selects the font and Push_RFont brings the previous one back, so the measuring
    // must stay between them.
    Pop_RFont(font);
    const int w = Env_TextWidth(text);
    Push_RFont();
    return w;
}

void Env_MemoryAbort() {
    Init_Message();
    Fill_Message("Die Aktion erfordert eine Speicherkapazität, die");
    Fill_Message("vom Rechner zur Zeit nicht zur Verfügung gestellt");
    Fill_Message("wird. Die Sitzung muß leider abgebrochen werden.");
    Draw_Message();
    // Writes out the buffered data of all open output streams before the process ends.
    std::fflush(nullptr);
    // Not status 0: a session broken off for want of memory must not look finished to whoever
    // started the program.
    talp::prozessBeenden(talp::Exitcode::Fatal);
}

// The reset replaces all four buffers, so pointers returned earlier must not be used after it.
TALP_MODULE_RESET(
    Dialog, "dialog/ienv", +[] { state() = EnvState{}; })
