// The list renderer's interface (zavrender.h) apart from its outputs: the input check, the PDF
// beside a list, the numbers of a line.
#include "listensatz/zavrender_intern.h"

namespace zavrender {

// The input check of checkInput; the list it read goes to *doc.
bool eingabePruefen(const std::string& listPath, std::string* error, Dokument* doc) {
    auto fehler = [&](const std::string& t) {
        if (error) *error = t;
        return false;
    };
    if (listPath.empty()) return fehler(u8("Keine Liste angegeben"));
    struct stat st {};
    if (::stat(listPath.c_str(), &st) != 0)
        return fehler(u8("Liste nicht gefunden: ") + listPath + " (" + u8(platform::fehlerText(errno)) + ")");
    if (S_ISDIR(st.st_mode)) return fehler(u8("Die Liste ist ein Ordner: ") + listPath);
    if (!S_ISREG(st.st_mode)) return fehler(u8("Die Liste ist keine gewöhnliche Datei: ") + listPath);
    const int fd = ::open(listPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fehler(u8("Liste kann nicht gelesen werden: ") + listPath + " (" + u8(platform::fehlerText(errno)) +
                      ")");
    char c;
    const ssize_t n = ::read(fd, &c, 1);
    const int e = errno;
    ::close(fd);
    if (n < 0)
        return fehler(u8("Liste kann nicht gelesen werden: ") + listPath + " (" + u8(platform::fehlerText(e)) + ")");
    // A list whose side list is missing would be rendered with pages left out.
    *doc = lesen(listPath);
    if (!doc->fehlendeListe.empty())
        return fehler(u8("Die eingebundene Liste fehlt: ") + doc->fehlendeListe + " (eingebunden von " + listPath +
                      ")");
    return true;
}

// Each word is read in place: a plain decimal word of few digits exactly by one division, any
// other plain decimal word by from_chars, every other form by strtod.
bool lineNumbers(const std::string& line, std::vector<double>& out) { return zahlen(line, out); }

bool checkInput(const std::string& listPath, std::string* error) {
    Dokument doc;
    return eingabePruefen(listPath, error, &doc);
}

std::string pdfPathFor(const std::string& listPath) {
    fs::path p(listPath);
    p.replace_extension(".pdf");
    return p.string();
}

}  // namespace zavrender
