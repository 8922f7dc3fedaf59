// The layout records of a list file: a record line recognised, parsed and formatted.
#include "platform/zavrecord.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace zav {

namespace {

// Up to ten significant digits, trailing zeros dropped: 2.50 becomes "2.5" and 12.0 becomes "12".
// A value with more digits is rounded, so it does not come back from parseRecord exactly.
std::string number(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.10g", v);
    return buf;
}

// Splits the words after the keyword; the rest of the line stays in *rest (for bookmarks).
std::vector<std::string_view> words(std::string_view s) {
    // The words are views into s, not copies, so they are valid only as long as the text of the
    // line. Only blanks separate; a tab stays part of its word.
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < s.size()) {
        while (i < s.size() && s[i] == ' ') ++i;
        // Blanks at the end of the line would otherwise add an empty word and upset the word
        // counts parseRecord checks.
        if (i >= s.size()) break;
        std::size_t j = i;
        while (j < s.size() && s[j] != ' ') ++j;
        out.push_back(s.substr(i, j - i));
        i = j;
    }
    return out;
}

// The whole word must be the number: "12x" fails because reading stops at the x, though *v already
// holds 12. An empty word, a leading plus or an overflow fails too.
bool toInt(std::string_view s, int* v) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), *v);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool toDouble(std::string_view s, double* v) {
    // A plain decimal word is read in place by from_chars, which rounds as strtod does; every
    // other form (a leading plus, hex, inf, nan, a value out of range) goes to strtod.
    const char* const ende = s.data() + s.size();
    if (!s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
            return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == 'e' || c == 'E';
        })) {
        // The character test lets through words such as "1.5-2"; here reading stops at the second
        // number, and strtod below refuses the word as well.
        const auto [bis, ec] = std::from_chars(s.data(), ende, *v);
        if (ec == std::errc() && bis == ende) return true;
    }
    // strtod needs a terminating zero, which a view into the middle of a line does not have.
    const std::string t(s);
    char* end = nullptr;
    *v = std::strtod(t.c_str(), &end);
    // For an empty word end would point at the terminator as after a full read, hence the separate
    // test.
    return !t.empty() && end && *end == '\0';
}

}  // namespace

// substr shortens the count for a line shorter than the prefix, so such a line just compares
// unequal.
bool isRecordLine(std::string_view line) { return line.substr(0, kRecordPrefix.size()) == kRecordPrefix; }

std::optional<Record> parseRecord(std::string_view line) {
    // This also guarantees that the line is long enough for the substr behind the prefix, which
    // would throw otherwise.
    if (!isRecordLine(line)) return std::nullopt;
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    std::string_view body = line.substr(kRecordPrefix.size());
    const std::size_t sp = body.find(' ');
    const std::string_view key = body.substr(0, sp);
    const std::string_view rest = sp == std::string_view::npos ? std::string_view() : body.substr(sp + 1);
    Record r;
    if (key == "BOOKMARK") {
        // "<kind> <text>": the text is everything after the blank behind the kind (may be empty).
        const std::size_t b = rest.find(' ');
        // "BOOKMARK 2 Part 1" gives flags 2 and the text "Part 1", inner blanks kept. That is why
        // this record is handled before the line is split into words.
        if (!toInt(rest.substr(0, b), &r.flags)) return std::nullopt;
        r.kind = RecordKind::Bookmark;
        r.text = b == std::string_view::npos ? std::string() : std::string(rest.substr(b + 1));
        return r;
    }
    const std::vector<std::string_view> w = words(rest);
    // The count must match exactly and is tested before any w[i] is read; a surplus word refuses
    // the record too.
    auto need = [&](std::size_t n) { return w.size() == n; };
    if (key == "YPOS" && need(2) && toInt(w[0], &r.mode) && toDouble(w[1], &r.cm)) {
        r.kind = RecordKind::YPosition;
    } else if (key == "RESERVE" && need(1) && toDouble(w[0], &r.cm)) {
        r.kind = RecordKind::ReserveSpace;
    } else if ((key == "STOREY" || key == "RESTOREY") && need(1) && toInt(w[0], &r.slot) && r.slot >= 0 &&
               r.slot <= 9) {
        r.kind = key == "STOREY" ? RecordKind::StoreY : RecordKind::RestoreY;
    } else if (key == "MARGINS" && need(3) && toInt(w[0], &r.flags) && toDouble(w[1], &r.left) &&
               toDouble(w[2], &r.right)) {
        r.kind = RecordKind::Margins;
    } else if (key == "MARGINSCHAR" && need(5) && toInt(w[0], &r.flags) && toDouble(w[1], &r.cm) &&
               toInt(w[2], &r.chars) && toInt(w[3], &r.flag2) && toInt(w[4], &r.chars2)) {
        r.kind = RecordKind::MarginsChar;
    } else if (key == "RESETMAXMARGIN" && need(0)) {
        r.kind = RecordKind::ResetMaxMargin;
    } else if (key == "FLAGS" && need(1) && toInt(w[0], &r.flags)) {
        r.kind = RecordKind::Flags;
    } else if (key == "LAYOUT" && need(1) && toInt(w[0], &r.flags)) {
        r.kind = RecordKind::Layout;
    } else {
        return std::nullopt;
    }
    return r;
}

// The counterpart of parseRecord: keywords and word order must match there. No line end is
// appended, and the slot is not checked here, while parseRecord takes only 0 to 9.
std::string formatRecord(const Record& r) {
    std::string s(kRecordPrefix);
    switch (r.kind) {
    case RecordKind::YPosition:
        s += "YPOS " + std::to_string(r.mode) + " " + number(r.cm);
        break;
    case RecordKind::ReserveSpace:
        s += "RESERVE " + number(r.cm);
        break;
    case RecordKind::StoreY:
        s += "STOREY " + std::to_string(r.slot);
        break;
    case RecordKind::RestoreY:
        s += "RESTOREY " + std::to_string(r.slot);
        break;
    case RecordKind::Margins:
        s += "MARGINS " + std::to_string(r.flags) + " " + number(r.left) + " " + number(r.right);
        break;
    case RecordKind::MarginsChar:
        s += "MARGINSCHAR " + std::to_string(r.flags) + " " + number(r.cm) + " " + std::to_string(r.chars) + " " +
             std::to_string(r.flag2) + " " + std::to_string(r.chars2);
        break;
    case RecordKind::ResetMaxMargin:
        s += "RESETMAXMARGIN";
        break;
    case RecordKind::Bookmark: {
        std::string text = r.text;
        // A line break in the text would split the record over two lines, so each such character
        // becomes a blank.
        for (char& c : text)
            if (c == '\n' || c == '\r') c = ' ';
        // With an empty text the line ends in a blank, which parseRecord reads back as empty text.
        s += "BOOKMARK " + std::to_string(r.flags) + " " + text;
        break;
    }
    case RecordKind::Flags:
        s += "FLAGS " + std::to_string(r.flags);
        break;
    case RecordKind::Layout:
        s += "LAYOUT " + std::to_string(r.flags);
        break;
    }
    return s;
}

}  // namespace zav
