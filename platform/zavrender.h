// The list viewer's renderer: reads a ZAV list file (paragraph, text, table and graphic blocks,
// page breaks, contents entries, included lists and layout records), lays it out on A4 pages and
// writes it as PDF, as PNG pages or as plain UTF-8 text.
//
// A damaged list is rendered as far as it can be read: every place where the reader had to give
// up (an unknown directive, a block without its end, a number that does not read, an included
// file that is missing or includes itself) is marked on the page and reported in Render::damage.
#pragma once

#include <string>
#include <vector>

namespace zavrender {

struct Result {
    bool ok = false;                  // the output file(s) could be written
    int pages = 0;                    // pages laid out
    std::vector<std::string> damage;  // readable notes on what could not be read (UTF-8)
    std::vector<std::string> files;   // files written (PNG: one per page)
    std::string error;                // why nothing could be written
};

// Renders the list file to a PDF file (with the bookmarks as its outline).
Result toPdf(const std::string& listPath, const std::string& pdfPath);
// Renders every page to "<prefix>-<n>.png" (n from 1) at the given resolution.
Result toPng(const std::string& listPath, const std::string& prefix, double dpi = 100.0);
// Renders the list as plain UTF-8 text: paragraphs as lines, tables aligned, each drawing as a
// one-line marker.
Result toText(const std::string& listPath, const std::string& textPath);
// The same text as a string (tests).
std::string textOf(const std::string& listPath, std::vector<std::string>* damage = nullptr);

// The PDF that Quick_ZAV_Print writes beside a list: the list's path with ".pdf" in place of its
// extension.
std::string pdfPathFor(const std::string& listPath);

}  // namespace zavrender
