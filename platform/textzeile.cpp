// The one line reader of the list and annex files (see textzeile.h).
#include "platform/textzeile.h"

bool LiesTextzeile(std::FILE* f, std::string& zeile) {
    zeile.clear();
    int c;
    bool gelesen = false;
    while ((c = std::fgetc(f)) != EOF) {
        gelesen = true;
        if (c == '\n') break;
        zeile += static_cast<char>(c);
    }
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    return gelesen;
}
