// The help view.  A help file is a text file (CP850) of sections; a section begins with a line
// "[key]" and runs to the next such line.  Helpview shows the section of a key from the first file
// that has it (the help file, then the files appended) as a box; without one it shows a short
// notice that names a missing help file.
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

bool section(const std::string& file, const std::string& key, std::vector<std::string>* lines) {
    const std::string path = layer::findFile(file);
    if (path.empty()) return false;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    bool inside = false, found = false;
    std::string want = lower(key);
    want.insert(want.begin(), '[');
    want.push_back(']');
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '[') {
            if (inside) break;
            inside = lower(line) == want;
            found = found || inside;
            continue;
        }
        if (inside) lines->push_back(line);
    }
    return found;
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
    bool found = false;
    for (const std::string& f : H().files)
        if (section(f, k, &lines)) {
            found = true;
            break;
        }
    if (!found) {
        lines = {"Zu diesem Thema ist keine Hilfe vorhanden."};
        // Name the help file that is missing, so that it can be put in place.
        if (!H().files.empty() && layer::findFile(H().files.front()).empty())
            lines.push_back("Die Hilfedatei " + H().files.front() + " fehlt.");
    }
    layer::showBox("help", k.empty() ? std::string("Hilfe") : k, lines, true);
}
