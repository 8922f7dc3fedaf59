// The list renderer is a library above this layer (listensatz/): the list viewer (viewer.cpp)
// and the window of a list's pages (window.cpp) reach it through this hook, which the program
// sets at start-up (zavrender::listendruckEinrichten).  While it is unset, a list shown or
// printed is recorded only: no PDF is written and no pages are shown.
#pragma once

#include <string>
#include <vector>

namespace layer {

// What the renderer made of a list: the files written, or why nothing (or not everything) could
// be written (UTF-8).
struct ListenAusgabe {
    bool ok = false;
    std::vector<std::string> files;
    std::string error;
};

struct ListenDruck {
    // The list as a PDF beside it (the list's path with ".pdf" in place of its extension); the
    // page head names the component and shows the date (code page 850; empty: no component, the
    // list file's date).
    ListenAusgabe (*pdf)(const std::string& listPath, const std::string& component, const std::string& date) = nullptr;
    // Every page of the list as "<prefix>-<n>.png" (n from 1) at dpi.
    ListenAusgabe (*png)(const std::string& listPath, const std::string& prefix, double dpi) = nullptr;
};

void setListenDruck(const ListenDruck& druck);
const ListenDruck& listenDruck();

}  // namespace layer
