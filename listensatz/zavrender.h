// The list viewer's renderer: reads a ZAV list file (paragraph, text, table and graphic blocks,
// strip graphics, contour plots, page breaks, contents entries, included lists and layout
// records), lays it out on A4 pages with a page head and foot and writes it as PDF, as PNG pages
// or as text for people (UTF-8).
//
// A damaged list is rendered as far as it can be read: every place where the reader had to give
// up (an unknown directive, a block without its end, a number that does not read, an included
// file that is missing, is no regular file or includes itself) is marked on the page and reported
// in Result::damage.
//
// Every output file is written through a side file in the same folder and renamed over the old
// file only when every write, the flush and the close went well; otherwise the old file stays and
// Result::error says why.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zavrender {

struct Result {
    bool ok = false;                  // the output file(s) could be written
    int pages = 0;                    // pages laid out
    std::vector<std::string> damage;  // readable notes on what could not be read (UTF-8)
    std::vector<std::string> files;   // files written (PNG: one per page)
    std::string error;                // why nothing (or not everything) could be written (UTF-8)
};

// What the page head shows besides the list's own contents entries.
struct Options {
    std::string component;  // name of the component (code page 850); empty: none shown
    std::string date;       // date of the list as shown (code page 850); empty: the list file's date
    // The characters of a monospaced table row go to a PDF page as one run of glyphs; false
    // shows each by itself, as image pages do (the same page, drawn in more steps).
    bool glyphRuns = true;
};

// The blank-separated numbers of a list line (blanks and numbers as in the C locale) into out;
// false when a word is no number (a word that holds a zero byte counts up to it).
bool lineNumbers(const std::string& line, std::vector<double>& out);

// Renders the list file to a PDF file (the positions and bookmarks as its outline).
Result toPdf(const std::string& listPath, const std::string& pdfPath);
Result toPdf(const std::string& listPath, const std::string& pdfPath, const Options& options);
// Renders every page to "<prefix>-<n>.png" (n from 1) at the given resolution (kMinDpi to
// kMaxDpi; another value is an error and nothing is written).
Result toPng(const std::string& listPath, const std::string& prefix, double dpi = 100.0);
Result toPng(const std::string& listPath, const std::string& prefix, double dpi, const Options& options);
// Renders the list as text for people (UTF-8): paragraphs as lines, tables aligned on their
// columns, escapes in a readable form (raised dot "·", "m²", "x_Rd", "(…)^0.5"), each drawing
// as a one-line marker.
Result toText(const std::string& listPath, const std::string& textPath);
// The same text as a string (tests, standard output).
std::string textOf(const std::string& listPath, std::vector<std::string>* damage = nullptr);
// The same of a list whose bytes are at hand (a reader's input in memory, as the fuzz harness
// gives it): read as the file listPath would be, its side lists looked for beside listPath.
std::string textOfBytes(std::string_view bytes, const std::string& listPath,
                        std::vector<std::string>* damage = nullptr);

constexpr double kMinDpi = 20, kMaxDpi = 1200;

// Whether a list can be rendered at all: it exists, is a regular file and can be read. When not,
// *error says why (UTF-8).
bool checkInput(const std::string& listPath, std::string* error);

// The PDF that Quick_ZAV_Print writes beside a list: the list's path with ".pdf" in place of its
// extension.
std::string pdfPathFor(const std::string& listPath);

// ---- the laid-out pages, for checks of the layout (all lengths in cm from the page's top left) --

struct Box {
    int page = 0;  // from 1
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::string text;  // UTF-8
    std::string kind;  // "text", "table", "caption", "head", "foot", "drawing", "damage"
    int block = -1;    // tables: the table's number in the list (from 0)
    int element = -1;  // the block of the list the box belongs to (in the list's order, from 0)
    // The block's part: "heading" (a heading or a bold lead-in line), "verdict" (a result line
    // that closes the block before it), "legend" (captions only), else empty.
    std::string role;
    // Drawings: the direction the text reads in, in degrees counter-clockwise from the line of
    // the page (90: from bottom to top).
    double angle = 0;
};

struct TableRules {
    int page = 0;
    int block = 0;
    double top = 0, bottom = 0;
    std::vector<double> x;  // the column rules
};

// A straight line drawn on a page.
struct Line {
    int page = 0;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // "rule": a column rule of a table or the rule under its head; "underline": the underline
    // of a text run (it belongs to its text); "drawing": a line of a drawing, a strip graphic or
    // a contour plot; "outline": an edge of a filled area of a drawing; "page": the rules under
    // the page head and over the page foot.
    std::string kind;
    int block = -1;  // tables: the table's number in the list (from 0)
};

// An entry of the list's contents (the PDF's outline) below the positions: the page and the
// height it points at, its text (UTF-8) and its level (2: a chapter, 3: a section).
struct Bookmark {
    int page = 0;
    double y = 0;
    std::string text;
    int level = 0;
};

struct Layout {
    int pages = 0;
    double left = 0, right = 0, top = 0, bottom = 0;  // the text area of a page
    std::vector<Box> boxes;
    std::vector<TableRules> rules;
    std::vector<Line> lines;
    std::vector<Bookmark> bookmarks;
    std::vector<std::string> damage;
};

Layout layoutOf(const std::string& listPath, const Options& options = {});

// Sets platform's hook of the list viewer and the page window (platform/listendruck.h) to this
// renderer: the program's start-up calls it, and tests that show or print lists.
void listendruckEinrichten();

}  // namespace zavrender
