// Pickers of the concrete and steel grade, and the parameter panels of a freely defined material
// in place or on a small sheet, shown in MN/m² and per mille.
#include "dialog/imatwahl.h"

#include "dialog/isva.h"
#include "dialog/ivatools.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

struct State {
    int panel = 1;
    int stahlMarker = 1, betonMarker = 2;
    int stahlClick = 0, betonClick = 0;
    STAHLKLASSE* stahlRecord = nullptr;
    BETONKLASSE* betonRecord = nullptr;
};

State& st() {
    static State s;
    return s;
}

// Bytes of the symbol font (the sheet draws them through cp850::symbolToUnicode; the toolkit stands
// below the list writers and their names in report/zavsymbol.h).
const char kEps[] = "\xBE";         // epsilon
const char kPromille[] = "\x89";    // per mille
const char kAlpha[] = "\xBA";       // alpha
const char kDichte[] = "kg/m\xFA";  // the symbol font's superscript three: kg/m³

int transparent() { return Nearest_Color_Index(239, 253, 238); }

void row(int x, int y, const char* symbol, const char* index, double* value, double factor, int d, const char* unit,
         int* state) {
    VA_TextIndex(x, y, symbol, index, state);
    const int w = VA_FloatField(x + 75, y, value, factor, 8, d, state);
    if (unit && *unit) VA_Text(x + 75 + w + 3, y, unit, state);
}

}  // namespace

int VA_StahlParameter(int area, int x, int y, STAHLKLASSE* s) {
    if (!s) return 107;
    State& m = st();
    SVA_AddPicture(area, "tools/bemop_fyk.bmp", x + 220, y, x + 436, y + 141, transparent());
    row(x, y + 23, "f", "yk", &s->fyk, 0.001, 2, "MN/m²", &m.panel);
    row(x, y + 46, "f", "tk", &s->ftk, 0.001, 2, "MN/m²", &m.panel);
    row(x, y + 69, kEps, "su", &s->eps_su, 1000, 3, kPromille, &m.panel);
    row(x, y + 92, "E", "s", &s->Es, 0.001, 1, "MN/m²", &m.panel);
    return 107;
}

int VA_BetonParameter(int area, int x, int y, BETONKLASSE* b) {
    if (!b) return 183;
    State& m = st();
    SVA_AddPicture(area, "tools/bemop_fcd.bmp", x + 200, y, x + 420, y + 192, transparent());
    VA_Text(x, y + 57, "Rohdichte", &m.panel);
    const int wd = VA_Rohdichte(x + 75, y + 57, &b->Dichte, &m.panel);
    VA_Text(x + 75 + wd + 3, y + 57, kDichte, &m.panel);
    row(x, y + 80, kAlpha, "c", &b->alpha, 1, 3, "", &m.panel);
    row(x, y + 103, "f", "ck", &b->fck, 0.001, 2, "MN/m²", &m.panel);
    VA_Text(x + 65, y + 126, "-", &m.panel);
    VA_Text(x + 68, y + 126, "-", &m.panel);
    row(x, y + 126, kEps, "c2", &b->eps_c2, -1000, 3, kPromille, &m.panel);
    VA_Text(x + 65, y + 149, "-", &m.panel);
    VA_Text(x + 68, y + 149, "-", &m.panel);
    row(x, y + 149, kEps, "c2u", &b->eps_c2u, -1000, 3, kPromille, &m.panel);
    row(x, y + 172, "n", "c", &b->n, 1, 2, "", &m.panel);
    int readOnly = -1;
    int* ecmState = b->gueltig ? &readOnly : &m.panel;
    VA_TextIndex(x, y + 207, "E", "cm", ecmState);
    const int w = VA_FloatField(x + 75, y + 207, &b->Ecm, 0.001, 8, 1, ecmState);
    // Both in the units shown: the fck field above is already scaled to MN/m².
    if (b->gueltig) b->Ecm = EcmBeton(1000 * b->fck) * 0.001;
    const int uw = VA_Text(x + 75 + w + 3, y + 207, "MN/m²", &m.panel);
    VA_CheckBox(x + 75 + w + 3 + uw + 15, y + 207, "E-Modul automatisch ermitteln", &b->gueltig, &m.panel);
    VA_SetColor(BLACK_CI);
    return 183;
}

void VA_StahlParameter_Fill(int area, int) {
    if (st().stahlRecord) VA_StahlParameter(area, 20, 15, st().stahlRecord);
}
void VA_BetonParameter_Fill(int area, int) {
    if (st().betonRecord) VA_BetonParameter(area, 20, 0, st().betonRecord);
}

namespace {
template <typename Record>
int parameterSheet(Record* r, Record** shownRecord, const char* title, int h, int w, const char* caption,
                   VA_FillFct fill) {
    if (!r) return 0;
    static VA_SheetDescriptor descriptor[2];
    static VA_RegisterPage page[2];
    const int k = fill == VA_BetonParameter_Fill ? 1 : 0;
    VA_InitSheetDescriptor(&descriptor[k]);
    VA_InitRegisterPage(&page[k]);
    descriptor[k].title = title;
    descriptor[k].height = h;
    descriptor[k].width = w;
    page[k].caption2 = caption;
    page[k].fill = fill;
    // The copy is the record as it was before the sheet: cancel loses nothing entered earlier.
    const Record copy = *r;
    Record* outer = *shownRecord;
    *shownRecord = r;
    const int result = VA_EditPropertySheetRegister2(&descriptor[k], 1, &page[k]);
    *shownRecord = outer;
    if (result == 0) *r = copy;
    return result;
}
}  // namespace

int VA_StahlParameterSheet(STAHLKLASSE* s) {
    if (s && s->fyk == 0 && s->Es == 0) InitStahlklasse(s, 0);
    return parameterSheet(s, &st().stahlRecord, "Freie Definition des Stahls", 170, 470, "Stahlparameter",
                          VA_StahlParameter_Fill);
}

int VA_BetonParameterSheet(BETONKLASSE* b) {
    if (b && b->fck == 0 && b->Ecm == 0) InitBetonklasse(b, 3, 0, 2200);
    return parameterSheet(b, &st().betonRecord, "Freie Definition des Betons", 220, 440, "Betonparameter",
                          VA_BetonParameter_Fill);
}

int VA_StahlAuswahl(int area, int x, int y, STAHLKLASSE* s, const VA_StrLstMaterial* list, int* selected) {
    State& m = st();
    if (m.stahlClick == m.stahlMarker) {
        m.stahlClick = 0;
        VA_StahlParameterSheet(s);
        VA_SetArea(area);
    }
    m.stahlClick = 0;
    VA_StrLstStahlguete(0, x, y, 0, list, selected);
    int value = -1, flags = 0;
    VA_StrLstMaterial_Get(list, selected ? *selected : -1, &value, &flags);
    if (value != 5) return 0;
    if (!VA_StrLstMaterial_GetLinkMode()) return VA_StahlParameter(area, x, y, s);
    VA_SetColor(Nearest_Color_Index(0, 0, 255));
    VA_TextLink(x + 75, y + 23, "-> Stahlparameter definieren", m.stahlMarker, &m.stahlClick, &m.panel);
    VA_SetColor(BLACK_CI);
    return 23;
}

int VA_BetonAuswahl(int area, int x, int y, BETONKLASSE* b, const VA_StrLstMaterial* list, int* selected) {
    State& m = st();
    if (m.betonClick == m.betonMarker) {
        m.betonClick = 0;
        VA_BetonParameterSheet(b);
        VA_SetArea(area);
    }
    m.betonClick = 0;
    VA_StrLstBetonguete(0, x, y, 0, list, selected);
    int value = -1, flags = 0;
    VA_StrLstMaterial_Get(list, selected ? *selected : -1, &value, &flags);
    if (value == 20) {
        if (!VA_StrLstMaterial_GetLinkMode()) return VA_BetonParameter(area, x, y - 34, b);
        VA_SetColor(Nearest_Color_Index(0, 0, 255));
        VA_TextLink(x + 75, y + 23, "-> Betonparameter definieren", m.betonMarker, &m.betonClick, &m.panel);
        VA_SetColor(BLACK_CI);
        return 23;
    }
    int rows = 0;
    if ((flags & kMatLeichtbeton) && b) {
        VA_Text(x, y + 23, "Rohdichte", &m.panel);
        const int w = VA_Rohdichte(x + 75, y + 23, &b->Dichte, &m.panel);
        VA_Text(x + 75 + w + 3, y + 23, kDichte, &m.panel);
        rows = 23;
    }
    if (list && list->flag && b) {
        row(x, y + rows + 23, kAlpha, "c", &b->alpha, 1, 3, "", &m.panel);
        rows += 23;
    }
    return rows;
}

void VA_MatWahlResetState() { st() = State{}; }

TALP_MODULE_RESET(Dialog, "dialog/imatwahl", VA_MatWahlResetState)
