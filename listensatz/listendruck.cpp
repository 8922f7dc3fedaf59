// The renderer behind platform's list viewer and page window (platform/listendruck.h).
#include "platform/listendruck.h"
#include "listensatz/zavrender.h"

#include <string>
#include <utility>

namespace zavrender {

namespace {

// Connects the platform layer to the renderer: listendruckEinrichten registers one callback for
// PDF and one for PNG, and both pass their render's Result through ausgabe, which moves its files
// and error into the layer's own type.
layer::ListenAusgabe ausgabe(Result r) {
    layer::ListenAusgabe a;
    a.ok = r.ok;
    a.files = std::move(r.files);
    a.error = std::move(r.error);
    return a;
}

}  // namespace

void listendruckEinrichten() {
    layer::ListenDruck d;
    // The caller supplies no output path; pdfPathFor derives it from listPath, whereas the PNG
    // callback takes a prefix.
    d.pdf = [](const std::string& listPath, const std::string& component, const std::string& date) {
        Options options;
        options.component = component;
        options.date = date;
        return ausgabe(toPdf(listPath, pdfPathFor(listPath), options));
    };
    d.png = [](const std::string& listPath, const std::string& prefix, double dpi) {
        return ausgabe(toPng(listPath, prefix, dpi));
    };
    layer::setListenDruck(d);
}

}  // namespace zavrender
