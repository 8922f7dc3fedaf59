// A list chapter of soil layers: the names that go into its lines raw must be named, the names
// that go in as outside text, the program's own texts and what stands in comments or literals not.
#include <cstdio>
#include <string>
#include <vector>

#include "boden/boden.h"
#include "report/ioliwrt.h"

void SchichtZeilen(std::FILE* l, const BODEN_SCHICHT& s, const BODEN_SCHICHT* p, std::vector<OLITABSPALTE>& sp) {
    _ZavTxtZeile(l, "Schicht: %s, %.2f m", s.Name.c_str(), s.d);
    ZavSchreibenF(l, " %s\n", p->KurzName.c_str());
    ZavText(0.0, 1.0, ZavFormat("(%s)", s.Name.c_str()).c_str());
    sp[1].Symbol = p->Name;
    std::fprintf(l, "  ╬b%s\n", p->Name.data());
    ZavUeberschrift(l, 2, "Schicht %s", Fremdtext(s.Name));
    ZavSchreibenF(l, " %s\n", Fremdtext(p->KurzName).c_str());
    // _ZavTxtZeile(l, "%s", s.Name.c_str());
    _ZavTxtZeile(l, "s.Name %s", "p->Name");
    sp[2].Symbol = Fremdtext(p->Name).str();
    std::fprintf(stderr, "%s\n", s.Name.c_str());
}
