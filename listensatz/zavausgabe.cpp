// The list renderer's output files: written through a side file (SeitenDatei), the list as PDF,
// as PNG pages and as text.
#include "listensatz/zavrender_intern.h"

namespace zavrender {

// Cairo calls this for each piece of the PDF it puts out; closure is the SeitenDatei that toPdf
// passes when creating the surface. A failed schreiben becomes a cairo write error, which toPdf
// finds later in the surface's status.
cairo_status_t inDatei(void* closure, const unsigned char* data, unsigned int length) {
    return static_cast<SeitenDatei*>(closure)->schreiben(data, length) ? CAIRO_STATUS_SUCCESS
                                                                       : CAIRO_STATUS_WRITE_ERROR;
}

Result toPdf(const std::string& listPath, const std::string& pdfPath) { return toPdf(listPath, pdfPath, Options{}); }

Result toPdf(const std::string& listPath, const std::string& pdfPath, const Options& options) {
    Result r;
    Dokument doc;
    if (!eingabePruefen(listPath, &r.error, &doc)) return r;
    SeitenDatei datei(pdfPath);
    if (!datei.grund().empty()) {
        r.error = u8("PDF-Datei kann nicht angelegt werden: ") + pdfPath + " (" + datei.grund() + ")";
        return r;
    }
    Seiten s;
    s.pdf = true;
    // The surface keeps the address of datei and writes to it until it is finished, so datei must
    // outlive it.
    s.surface = cairo_pdf_surface_create_for_stream(inDatei, &datei, kBreite * kPt, kHoehe * kPt);
    if (cairo_surface_status(s.surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s.surface);
        r.error = u8("PDF-Datei kann nicht angelegt werden: ") + pdfPath;
        return r;
    }
    cairo_pdf_surface_set_metadata(s.surface, CAIRO_PDF_METADATA_CREATOR, "talp");
    // A fixed date, since cairo would otherwise enter the current time and the same list would
    // give different bytes on each run.
    cairo_pdf_surface_set_metadata(s.surface, CAIRO_PDF_METADATA_CREATE_DATE, "2000-01-01T00:00:00Z");
    s.cr = cairo_create(s.surface);
    Result g = rendern(listPath, s, options, nullptr, &doc);
    // Only cairo's status and the closing of the file decide about success below; the other fields
    // of rendern's result stay.
    g.error.clear();
    // Read before cairo_destroy, after which the context can no longer be asked for a drawing
    // error.
    const cairo_status_t crStatus = cairo_status(s.cr);
    cairo_destroy(s.cr);
    cairo_surface_finish(s.surface);
    // The status after the last write: finishing the surface writes the rest of the file.
    cairo_status_t st = cairo_surface_status(s.surface);
    if (st == CAIRO_STATUS_SUCCESS) st = crStatus;
    cairo_surface_destroy(s.surface);
    // After a cairo error abschliessen is not called at all; the message then gives datei's reason
    // or, if that is empty, cairo's status text.
    const bool ok = st == CAIRO_STATUS_SUCCESS && datei.abschliessen();
    g.ok = ok;
    if (ok)
        g.files.push_back(pdfPath);
    else
        g.error = u8("PDF-Datei konnte nicht geschrieben werden: ") + pdfPath + " (" +
                  (datei.grund().empty() ? std::string(cairo_status_to_string(st)) : datei.grund()) + ")";
    return g;
}

Result toPng(const std::string& listPath, const std::string& prefix, double dpi) {
    return toPng(listPath, prefix, dpi, Options{});
}

Result toPng(const std::string& listPath, const std::string& prefix, double dpi, const Options& options) {
    Result r;
    // Written as a negated range so that NaN, for which both comparisons are false, is refused
    // too.
    if (!(dpi >= kMinDpi && dpi <= kMaxDpi)) {
        char buf[160];
        std::snprintf(buf, sizeof buf, "Ungültige Auflösung %g dpi (erlaubt %g bis %g)", dpi, kMinDpi, kMaxDpi);
        r.error = u8(buf);
        return r;
    }
    Dokument doc;
    if (!eingabePruefen(listPath, &r.error, &doc)) return r;
    Seiten s;
    s.pdf = false;
    s.dpi = dpi;
    s.prefix = prefix;
    r = rendern(listPath, s, options, nullptr, &doc);
    // Set even when s.fehler holds an error, so a failed run still reports the files entered in
    // s.dateien.
    r.files = s.dateien;
    r.ok = s.fehler.empty();
    if (!r.ok) r.error = u8(s.fehler);
    return r;
}

Result toText(const std::string& listPath, const std::string& textPath) {
    Result r;
    Dokument doc;
    if (!eingabePruefen(listPath, &r.error, &doc)) return r;
    // Taken over before writing, so the list's damage is reported even if the text file fails.
    r.damage = doc.schaeden;
    const std::string t = text(doc);
    SeitenDatei d(textPath);
    // abschliessen runs only after a complete write.
    r.ok = d.schreiben(t.data(), t.size()) && d.abschliessen();
    if (r.ok)
        r.files.push_back(textPath);
    else
        r.error = u8("Textdatei kann nicht geschrieben werden: ") + textPath + " (" + d.grund() + ")";
    return r;
}

}  // namespace zavrender
