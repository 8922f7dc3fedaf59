// The table sheet of a list: the table block read from a list file, its sheet (recorded when headless)
// and its release.
#include "platform/zavtable.h"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/brovwin.h"
#include "platform/cp850.h"
#include "platform/modulereset.h"
#include "platform/textzeile.h"
#include "platform/window.h"

namespace {

std::vector<ZAV_TABLE_SHEET_CALL>& calls() {
    static std::vector<ZAV_TABLE_SHEET_CALL> c;
    return c;
}

std::string trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return "";
    return s.substr(a, s.find_last_not_of(" \t") - a + 1);
}

bool numbers(const std::string& s, std::vector<double>& v) {
    v.clear();
    std::istringstream in(s);
    std::string w;
    while (in >> w) {
        char* end = nullptr;
        const double d = std::strtod(w.c_str(), &end);
        if (end == w.c_str() || *end) return false;
        v.push_back(d);
    }
    return !v.empty();
}

std::string body(const std::string& s) { return !s.empty() && s[0] == ' ' ? s.substr(1) : s; }

// The text of a table line as it shows, in code page 850: escapes (0xCE and a letter) left out.
std::string ohneMarken(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (static_cast<unsigned char>(s[i]) == 0xCE && i + 1 < s.size()) {
            ++i;
            continue;
        }
        out += s[i];
    }
    return out;
}

// The same as UTF-8.
std::string plain(const std::string& s) { return cp850::toUtf8(ohneMarken(s)); }

}  // namespace

bool zavReadTableBody(const std::function<bool(std::string&)>& next, ZAV_TABLE& t, std::string* damage) {
    std::string l;
    std::vector<double> v;
    if (!next(l)) return false;
    if (!numbers(l, v) || v.size() < 3) {
        if (damage) *damage = "Unlesbarer Tabellenkopf";
        if (trim(l) == "#END_OF_TEXT") return true;
        v.assign(3, 0.0);
    } else if (!next(l)) {
        return false;
    }
    // Counts read from the list are taken only inside what a table can hold.
    auto anzahl = [](double x, int max) { return std::isfinite(x) && x >= 0 && x <= max ? static_cast<int>(x) : 0; };
    const int captions = anzahl(v[0], 1000) + anzahl(v[1], 1000) + anzahl(v[2], 1000);
    for (int k = 0; k < captions; ++k) {
        if (trim(l) == "#END_OF_TEXT") return true;
        t.captions.push_back(body(l));
        if (!next(l)) return false;
    }
    // The column line, perhaps the line of flag 0x8, and the column boundaries.
    int head = 0;
    // The older note and title lines: captions and the column line " 0 0 0 0", no body and no
    // "#END_OF_TEXT".
    if (numbers(l, v) && v.size() == 4 && v[0] == 0 && v[1] == 0 && v[2] == 0 && v[3] == 0) return true;
    if (numbers(l, v) && v.size() >= 4) {
        head = v.size() >= 5 ? anzahl(v[0], 10) + anzahl(v[1], 10) : 0;
        t.titleLine = v.size() >= 5 && anzahl(v[0], 10) >= 2;
        const int n = v.size() >= 5 ? anzahl(v[4], 1000) : 0;
        if (!next(l)) return false;
        if (n > 0 && numbers(l, v) && v.size() == 8 && v[0] == 0 && n != 8) {
            if (!next(l)) return false;
        }
        if (n > 0 && numbers(l, v)) {
            t.bounds = v;
            if (!next(l)) return false;
        }
    } else if (damage) {
        *damage = "Tabelle ohne Spaltenzeile";
    }
    for (;;) {
        if (trim(l) == "#END_OF_TEXT") return true;
        if (!l.empty() && l[0] == '#') return false;
        if (static_cast<int>(t.head.size()) < head)
            t.head.push_back(body(l));
        else
            t.rows.push_back(body(l));
        if (!next(l)) return false;
    }
}

ZAV_TABLE_HANDLE readZAVTableFromFILE(std::FILE* f) {
    if (!f) return nullptr;
    std::string l;
    while (LiesTextzeile(f, l) && trim(l).empty()) {
    }
    if (trim(l) != "#SHOWTABLE") return nullptr;
    auto* t = new ZAV_TABLE;
    zavReadTableBody([f](std::string& out) { return LiesTextzeile(f, out); }, *t);
    return t;
}

int ZAVTablePropSheet(const char* title, int /*flags*/, ZAV_TABLE_HANDLE table, ZAV_TABLE_LAYOUT* /*layout*/) {
    ZAV_TABLE_SHEET_CALL c;
    c.title = title ? title : "";
    if (table) {
        for (const auto* part : {&table->captions, &table->head, &table->rows})
            for (const std::string& s : *part) c.lines.push_back(plain(s));
    }
    // In the window the user reads the table's lines in a box with the sheet's title and closes it.
    if (window::isOpen()) {
        Init_Message(c.title.c_str());
        if (table)
            for (const auto* part : {&table->captions, &table->head, &table->rows})
                for (const std::string& s : *part) Fill_Message(ohneMarken(s).c_str());
        Draw_Message();
    }
    calls().push_back(std::move(c));
    return 0;
}

void deleteZAVTable(ZAV_TABLE_HANDLE table) { delete table; }

const std::vector<ZAV_TABLE_SHEET_CALL>& zavTableSheetCalls() { return calls(); }
void resetZavTableSheetCalls() { calls().clear(); }

TALP_MODULE_RESET(Platform, "platform/zavtable", resetZavTableSheetCalls)
