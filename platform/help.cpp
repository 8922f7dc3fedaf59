// The help view.  A help file is a text file (CP850) of sections; a section begins with a line
// "[key]", optionally followed by the box's title ("[key] Title"), and runs to the next such line.  Helpview shows the
// section of a key from the first file that has it (the help file, then the files appended) as a box; without one it
// shows a short notice that names a missing help file.
#include <fstream>
#include <string>
#include <vector>

#include "platform/brovwin.h"
#include "platform/layer.h"

namespace {

struct Help {
    std::vector<std::string> files;
    std::vector<std::string> keys;
};

Help& H() {
    static Help h;
    return h;
}

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// The section of a key in a help file: its lines, and the title its opening line gives after
// the key ("[key] Title"), empty when none.
bool section(const std::string& file, const std::string& key, std::vector<std::string>* lines, std::string* title) {
    const std::string path = layer::findFile(file);
    if (path.empty()) return false;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    bool inside = false, found = false;
    const std::string want = lower(key);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '[') {
            if (inside) break;
            const std::size_t zu = line.find(']');
            inside = zu != std::string::npos && lower(line.substr(1, zu - 1)) == want;
            if (inside) {
                std::string t = line.substr(zu + 1);
                const std::size_t a = t.find_first_not_of(' ');
                *title = a == std::string::npos ? std::string() : t.substr(a, t.find_last_not_of(' ') - a + 1);
            }
            found = found || inside;
            continue;
        }
        if (inside) lines->push_back(line);
    }
    return found;
}

// The title of a box of a key without a title of its own: the key in words ("FEM_Parameter" is
// "FEM Parameter"), without the number a key may end in ("Sicherheitsbeiwerte_1054").
std::string keyInWords(const std::string& key) {
    std::string t = key;
    const std::size_t u = t.find_last_of('_');
    if (u != std::string::npos && u + 1 < t.size() && t.find_first_not_of("0123456789", u + 1) == std::string::npos)
        t.erase(u);
    for (char& c : t)
        if (c == '_') c = ' ';
    return t;
}

}  // namespace

namespace layer {
void resetHelp() { H() = Help{}; }
void recordHelp(const std::string& key) { H().keys.push_back(key); }
}  // namespace layer

const std::vector<std::string>& scripted::helpKeys() { return H().keys; }

void Init_Helpview(const char* path, const char* file) {
    H().files.clear();
    if (!file) return;
    std::string p = path ? layer::slashPath(path) : std::string();
    if (!p.empty() && p.back() != '/') p += '/';
    H().files.push_back(p + file);
}

void Append_Helpfile(const char* path) {
    if (path && *path) H().files.push_back(layer::slashPath(path));
}

void Set_Helpview_Call_Allways_Flag(int) {}

void Helpview(const char* key) {
    const std::string k = key ? key : "";
    layer::recordHelp(k);
    std::vector<std::string> lines;
    std::string title;
    bool found = false;
    for (const std::string& f : H().files)
        if (section(f, k, &lines, &title)) {
            found = true;
            break;
        }
    if (!found) {
        lines = {"Zu diesem Thema ist keine Hilfe vorhanden."};
        // Name the help file that is missing, so that it can be put in place.
        if (!H().files.empty() && layer::findFile(H().files.front()).empty())
            lines.push_back("Die Hilfedatei " + H().files.front() + " fehlt.");
    }
    if (title.empty()) title = k.empty() ? std::string("Hilfe") : keyInWords(k);
    layer::showBox("help", title, lines, true);
}
