// Small builders of load structures for the tests of the editor's windows, and a listing of the
// tree as it is drawn.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "laststruktur/einwbaum.h"
#include "laststruktur/einwstru.h"

namespace einwtest {

inline EINW_EINWIRKUNG* einwirkung(int nummer, const std::string& name, int art = 1, int typ = 11) {
    Laststruktur& s = Get_Laststruktur();
    EINW_EINWIRKUNG* e = Create_Editor_Einwirkung();
    e->Id = ++s.EinwirkungsId;
    e->Nummer = nummer;
    e->Bezeichnung = Einw_Name(name, kEinwNameLaenge);
    e->Art = art;
    e->Typ = typ;
    e->Baumzustand = 2;
    return e;
}

inline EINW_ORDNER* ordner(EINW_EINWIRKUNG* e, EINW_ORDNER* ober, const std::string& name, int typ = 0) {
    EINW_ORDNER* o = Create_Editor_Ordner();
    o->Bezeichnung = Einw_Name(name, kOrdnerNameLaenge);
    o->Einwirkung = e;
    o->Oberordner = ober;
    o->Ordnertyp = typ;
    o->Baumzustand = 2;
    return o;
}

inline EINW_LASTFALL* lastfall(int nummer, const std::string& name, EINW_EINWIRKUNG* e, EINW_ORDNER* o = nullptr,
                               int typ = 1, int gruppe = 1) {
    Laststruktur& s = Get_Laststruktur();
    EINW_LASTFALL* l = Create_Editor_Lastfall();
    l->Id = ++s.LastfallId;
    l->Nummer = nummer;
    l->Bezeichnung = Einw_Name(name, kEinwNameLaenge);
    l->Einwirkung = e;
    l->Ordner = o;
    l->Lastfalltyp = typ;
    l->Gruppe = gruppe;
    return l;
}

inline EINW_IMPERFEKTION* imperfektion(int nummer, const std::string& name) {
    Laststruktur& s = Get_Laststruktur();
    EINW_IMPERFEKTION* i = Create_Editor_Imperfektion();
    i->Id = ++s.ImperfektionsId;
    i->Nummer = nummer;
    i->Bezeichnung = Einw_Name(name, kEinwNameLaenge);
    return i;
}

// The shown entries of the tree, one line each: two blanks per level, the text, the kind and the
// flag word in hex.
inline std::vector<std::string> baumzeilen() {
    std::vector<std::string> r;
    TREEVIEW* t = Einw_Baum();
    const int n = getTreeViewElementCount(t);
    for (int p = 0; p < n; ++p) {
        TREEVIEW_ELEMENT* el = getTreeViewElementAtPosition(t, p);
        const TREEVIEW_ITEM* it = getTreeViewItem(t, el);
        if (!it) break;
        int tiefe = 0;
        for (TREEVIEW_ELEMENT* e = getTreeViewParent(t, el); e; e = getTreeViewParent(t, e)) ++tiefe;
        char rest[32];
        std::snprintf(rest, sizeof rest, " [%d %04x]", it->imageClosed, it->flags);
        r.push_back(std::string(static_cast<std::size_t>(2 * tiefe), ' ') + it->text + rest);
    }
    return r;
}

}  // namespace einwtest
