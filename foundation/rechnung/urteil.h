// The verdict of a concrete check that failed: said at the end of the check in the list, in the
// words of the list's other verdicts, and named among the points of the summary.
#pragma once

#include <cstdio>
#include <string>

// Writes "⇒ urteil" bold as the check's last line and adds
// `zusammenfassung` to the summary's points.
void NachweisNichtEingehalten(std::FILE* l, const std::string& urteil, const std::string& zusammenfassung);
