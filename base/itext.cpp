// Cleaning of texts from outside the program: control bytes become blanks and the list escape
// byte becomes "+", so that a name stays on one line and cannot act as markup in a list.
#include "base/itext.h"

std::string FremdtextBereinigen(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x20 || b == 0x7F)
            c = ' ';
        else if (b == 0xCE)
            c = '+';
    }
    return out;
}
