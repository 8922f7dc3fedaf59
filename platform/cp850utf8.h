// UTF-8 names (files, folders, the environment) in code page 850.
#pragma once

#include <string>
#include <string_view>

namespace cp850 {

// UTF-8 text (file and folder names, the environment) as CP850 bytes: a character the code page
// lacks becomes "?"; a byte that is no part of a valid UTF-8 sequence is taken as it stands (a
// name that already is CP850).
std::string fromUtf8(std::string_view utf8);

}  // namespace cp850
