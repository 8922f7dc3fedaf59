// Texts from outside the program (names read from a file or typed by the user) as the program
// keeps and writes them.
#pragma once

#include <string>
#include <string_view>

// A name of one line that cannot act as markup in any list: line breaks, tabs, NUL and the other
// control bytes become blanks (no part of the name can begin a line of a list and be read as a
// directive such as "#INCLUDE" or a record, and no NUL cuts it when it is saved), and the list
// escape byte 0xCE ("╬", which opens bold type, in-line drawings and the like) becomes "+", its
// plain look-alike.  Every other byte stays.
std::string FremdtextBereinigen(std::string_view text);

// A text from outside the program on its way into a list: a layer's name, a profile's name, the
// component's file name, a name typed into a sheet.  It is cleaned once, when it is made
// (FremdtextBereinigen), and holds only the cleaned bytes from then on; the list writers that
// print names take it, so that what a record holds reaches a list line only through it.  The
// constructor is explicit: a record's text becomes one only where it is named as outside text.
class Fremdtext {
public:
    Fremdtext() = default;
    explicit Fremdtext(std::string_view roh) : text_(FremdtextBereinigen(roh)) {}
    // A null pointer is the empty text.
    explicit Fremdtext(const char* roh) : Fremdtext(std::string_view(roh ? roh : "")) {}

    const std::string& str() const noexcept { return text_; }
    const char* c_str() const noexcept { return text_.c_str(); }
    bool empty() const noexcept { return text_.empty(); }
    std::size_t size() const noexcept { return text_.size(); }

private:
    std::string text_;
};
