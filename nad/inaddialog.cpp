// The choice dialog "Nationale Anwendungsdokumente", the warning sheet about a missing annex and
// the display options of the national-annex views.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "dialog/ienv.h"
#include "dialog/isva.h"
#include "nad/inad.h"
#include "nad/inadapp.h"
#include "nad/inaddialog.h"
#include "nad/inadliste.h"
#include "platform/brovwin.h"
#include "platform/gsu.h"
#include "platform/laufkonfig.h"
#include "platform/modulereset.h"

namespace {

// Runs three modal sheets that share one course: place the sheet around a remembered centre, build
// its drawing areas, handle the codes of Edit_Prop_Sheet in a loop, then store the new centre and
// delete areas and sheet. What must outlast a single call lies in the state object, including the
// variables into which the areas write clicks. The choice dialog works directly on the active
// annex name and puts the old one back on cancel, while the display options collect the choice in
// local variables and hand it over on ok. The warning sheet can lead on to the choice dialog.
struct DialogState {
    int mitteX = -1, mitteY = -1;          // centre of the choice dialog
    int warnMitteX = -1, warnMitteY = -1;  // centre of the warning sheet
    int optMitteX = -1, optMitteY = -1;    // centre of the display options
    // -1 means not looked up yet; farben() fetches each colour once and keeps it until the reset.
    int weiss = -1, blau = -1;
    intptr_t geklickt = 0;  // address of the name clicked last (0: none)
    // Receives the click on the editor button of the head area; the dialog loop sets it back after
    // handling it.
    int startFlag = 0;
    std::string editorMeldung;
};

DialogState& D() {
    static DialogState d;
    return d;
}

void farben() {
    DialogState& d = D();
    if (d.weiss < 0) d.weiss = Nearest_RGB_Color(255, 255, 255);
    if (d.blau < 0) d.blau = Nearest_RGB_Color(0, 100, 150);
}

// A negative coordinate counts as not placed yet and becomes the middle of the screen, each axis
// on its own.
void mitte(int& x, int& y) {
    if (x < 0) x = NPIXEL_X / 2;
    if (y < 0) y = NPIXEL_Y / 2;
}

// The flag of a list row, drawn by the list area.
void ZeichneListenFlagge(int x1, int y1, int /*x2*/, int /*y2*/, void* data) {
    const int* flagge = static_cast<const int*>(data);
    ZeichneNADFlagge(x1, y1, x1 + 24, y1 + 18, 0, flagge ? *flagge : 0);
}

// The list area gets the address of each row's flag and draws from it later, so the values must
// not lie in a local variable. The list must not have more than NAD_LISTE_MAX entries.
int g_flaggen[NAD_LISTE_MAX];

// The name as it fits into 180 pixels, ended with "..." when it had to be shortened.
std::string gekuerzt(const char* name) {
    // A null name is treated as empty. The width is measured with the dots included, so the result
    // fits as a whole; characters are dropped byte by byte from the end.
    std::string s = name ? name : "";
    if (Env_TextWidthFont(s.c_str(), 0x1000) <= 180) return s;
    while (!s.empty() && Env_TextWidthFont((s + "...").c_str(), 0x1000) > 180) s.pop_back();
    return s + "...";
}

// Starts the national-annex editor below EXEC with the active annex's name as one argument.
void editorStarten() {
    DialogState& d = D();
    const char* exec = talp::LaufKonfiguration::text(talp::laufKonfiguration().exec);
    const std::string programm = std::string(exec ? exec : "") + "/NAD-Werk";
    std::error_code ec;
    // Checked before the start, so that a missing program leads to a message, which
    // NADEditorMeldung() can still return later. With the error code given, is_regular_file
    // reports problems as false instead of throwing.
    if (!exec || !std::filesystem::is_regular_file(programm, ec)) {
        d.editorMeldung = "Das Programm NAD-Werk ist nicht installiert.";
        PrintMessage(d.editorMeldung.c_str());
        return;
    }
    // The copy keeps the name alive for the argument list, which holds just a pointer to it.
    const std::string name = AktivesNADName();
    const char* argv[] = {programm.c_str(), name.c_str(), nullptr};
    GSUSpawnv(0, programm.c_str(), argv);
}

}  // namespace

void InitNADDialog() {}

void ZeigeNADKopf(int kopf, int* startFlag) {
    if (startFlag) *startFlag = 0;
    SVA_AddText(kopf, 3, 13, "Auswahl:", 4096, BLACK_CI, 0);
    const int grund = Nearest_RGB_Color(212, 208, 200);
    // The picture of the choice; it answers no click.
    SVA_AddButton(kopf, 206, 6, 24, 12, "NAD/Buttons.bmp", 577, grund, 18, nullptr, 0, nullptr, nullptr);
    // A click stores 1 in *startFlag, so the variable must live as long as the head area.
    SVA_AddButton(kopf, 251, 7, 24, 12, "NAD/Buttons.bmp", 587, grund, 18, "Anwendungs-\ndokumente\nbearbeiten", 1,
                  startFlag, nullptr);
    SVA_Refresh(kopf);
}

void ZeigeNADListe(int area) {
    DialogState& d = D();
    farben();
    // Takes up the click before drawing, so that the frame below already moves to the new name.
    // The address points into a list entry and is cleared at once, so that it is not used again
    // after the list has been read anew.
    if (d.geklickt) {
        SetzeAktivesNADName(reinterpret_cast<const char*>(d.geklickt));
        d.geklickt = 0;
    }
    SVA_Clear(area);
    int aktiv = -1;
    for (int i = 0; i < NADListeAnzahl(); ++i) {
        const NADListenEintrag* e = NADListeEintrag(i);
        // Rows are 24 high at a spacing of 25: row 0 spans 4 to 28 and row 1 spans 29 to 53.
        const int oben = 4 + 25 * i, unten = 28 + 25 * i;
        // The active row is found by its name, not by its position, so it is still found when the
        // list has been read again in another order.
        const bool istAktiv = std::strcmp(e->Name, AktivesNADName()) == 0;
        if (istAktiv) {
            aktiv = i;
            SVA_AddRect(area, 2, oben, 240, unten, d.weiss);
            SVA_AddLine(area, 2, oben, 240, oben, BLACK_CI);
            SVA_AddLine(area, 240, oben, 240, unten, BLACK_CI);
            SVA_AddLine(area, 240, unten, 2, unten, BLACK_CI);
            SVA_AddLine(area, 2, unten, 2, oben, BLACK_CI);
        }
        g_flaggen[i] = e->Flagge;
        SVA_AddCustom(area, 5, 7 + 25 * i, 220, 32 + 25 * i, &g_flaggen[i], ZeichneListenFlagge);
        SVA_AddText(area, 37, 19 + 25 * i, gekuerzt(e->Name).c_str(), 0x11000, i < 2 ? d.blau : BLACK_CI, 0);
        SVA_AddClickAreaPtr(area, 2, oben, 220, unten, reinterpret_cast<intptr_t>(e->Name), &d.geklickt);
    }
    // Keeps 35 pixels above and below the middle of the active row in view: row 4 has its middle
    // at 119, so 84 to 154 is shown. Without an active row nothing is scrolled.
    if (aktiv >= 0) SVA_ScrollIntoView(area, 0, 19 + 25 * aktiv - 35, 240, 19 + 25 * aktiv + 35);
    SVA_Refresh(area);
}

int NADAuswahlDialog() {
    DialogState& d = D();
    Lies_NADListe();
    // A copy is needed, because each click in the list changes the active name at once and cancel
    // has to bring back the old one.
    const std::string vorher = AktivesNADName();
    mitte(d.mitteX, d.mitteY);
    int x1 = d.mitteX - 145, y1 = d.mitteY - 145, x2 = d.mitteX + 145, y2 = d.mitteY + 144;
    // May change the frame, so the centre and the height are worked out again from the corrected
    // corners.
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    d.mitteX = (x1 + x2) / 2;
    d.mitteY = (y1 + y2) / 2;
    const int hoehe = y2 - y1;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Nationale Anwendungsdokumente", 40, 1);
    int dx = 0, dy = 0;
    // The addresses are handed over here and the values added to the centre on closing, so that
    // the sheet opens next time where the user left it.
    Prop_Sheet_Displacement(&dx, &dy);
    const int abbrechen = Add_Single_Button_to_PS(16, 261, 1, 3, 0, SYMBOLIC_BREAK_RASTER);
    Add_Help_to_PS(133, 261, "");
    Add_Single_Button_to_PS(250, 261, 1, 2, 0, SYMBOLIC_OK_RASTER);
    Add_Single_Button_to_PS(237, 113, 0, 4, 0, SYMBOLIC_MORE_RASTER);
    Add_Escape_Area_to_PS(12, 60, 260, hoehe - 37, 1);
    const int liste = SVA_Create(12, 60, 275, hoehe - 37, 0, 1);
    const int kopfFeld = Add_Escape_Area_to_PS(12, 35, 275, 50, 4);
    Set_Escape_Area_to_MouseMoveEvent(kopfFeld, 1);
    const int kopf = SVA_Create(12, 35, 275, 50, 0, 0);
    SVA_SetFrame(kopf, 0);
    SVA_SetBackColor(kopf, GetGSUColor(-1));
    ZeigeNADKopf(kopf, &d.startFlag);
    Set_Windows_Break_Button(3);  // the close box cancels
    ZeigeNADListe(liste);
    Move_Mouse_Cursor_to_Button_of_PS(abbrechen);
    const int puffer = pxBuff(-1);
    Activate_Prop_Sheet();
    pxBuff(puffer);
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 1) {
            // The click has already left its address in the state; drawing the list again takes it
            // over.
            if (SVA_Event(liste)) ZeigeNADListe(liste);
        } else if (code == 4) {
            if (SVA_Event(kopf) && d.startFlag) {
                editorStarten();
                // The editor may have changed the annex files, so the list is read again before it
                // is drawn.
                Lies_NADListe();
                ZeigeNADListe(liste);
                // Without this the next event of the head area would start the editor again.
                d.startFlag = 0;
            }
        } else if (code == 2 || code == 3 || code <= 0) {
            d.mitteX += dx;
            d.mitteY += dy;
            SVA_Delete(liste);
            SVA_Delete(kopf);
            Undefine_Prop_Sheet();
            // Cancel (and a run without a user) keeps the annex chosen before.
            if (code != 2) SetzeAktivesNADName(vorher.c_str());
            break;
        }
    }
    // Loads the annex after cancel as well, so the return value concerns whichever annex is active
    // now.
    return Lade_AktivesNAD();
}

void NADWarnungBlatt(const char* gewuenscht, const char* inGebrauch) {
    DialogState& d = D();
    constexpr int kSchrift = 266243, kNameSchrift = 69635;
    const char* zeilen[9] = {
        "Das mit dem Programm verknüpfte NAD", gewuenscht ? gewuenscht : "",      "kann nicht gefunden werden.",
        "Um die Stabilität des Programms zu",  "gewährleisten, wird auf das NAD", inGebrauch ? inGebrauch : "",
        "umgeschaltet. Wenn Sie dies",         "nicht wünschen, wählen Sie",      "bitte ein anderes NAD aus."};
    // Belongs to the texts above index by index; entries 1 and 5 are the annex names, which get
    // their own font and a yellow bar.
    const int zeileY[9] = {20, 38, 56, 79, 95, 113, 131, 147, 163};
    // The sheet is 260 wide where its texts fit; where this platform's font is wider it grows with
    // the widest line, and the choice button keeps its place right of the line it stands beside.
    int breit = 0;
    for (int i = 0; i < 9; ++i) {
        const bool name = i == 1 || i == 5;
        // Names are drawn 4 pixels further right than the other lines, so they need that much more
        // room.
        breit = std::max(breit, Env_TextWidthFont(zeilen[i], name ? kNameSchrift : kSchrift) + (name ? 4 : 0));
    }
    // The button stands 6 pixels behind the seventh line, but not left of 173. If that line is 200
    // wide and none is wider than 230, the button goes to 216, the text room becomes 230 and the
    // sheet 270.
    const int knopfX = std::max(173, 10 + Env_TextWidthFont(zeilen[6], kSchrift) + 6);
    const int innen = std::max({220, breit, knopfX + 24 - 10});  // text room of the area
    const int w = std::max(260, innen + 40);
    mitte(d.warnMitteX, d.warnMitteY);
    int x1 = d.warnMitteX - w / 2, y1 = d.warnMitteY - 112, x2 = x1 + w, y2 = y1 + 224;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    d.warnMitteX = (x1 + x2) / 2;
    d.warnMitteY = (y1 + y2) / 2;
    const int h = y2 - y1;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Warnung", 4, 1);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    const int feld = Add_Escape_Area_to_PS(10, 40, (x2 - x1) - 10, h - 10, 1);
    Set_Escape_Area_to_MouseMoveEvent(feld, 1);
    const int a = SVA_Create(10, 40, (x2 - x1) - 10, h - 10, 0, 0);
    const int gelb = Nearest_RGB_Color(232, 232, 0);
    const int rechts = 10 + std::max(220, breit);
    for (int i = 0; i < 9; ++i) {
        const bool name = i == 1 || i == 5;
        if (name) SVA_AddRect(a, 10, zeileY[i] - 11, rechts, zeileY[i] + 4, gelb);
        SVA_AddText(a, name ? 14 : 10, zeileY[i], zeilen[i], name ? kNameSchrift : kSchrift, BLACK_CI, 0);
    }
    // Set by the button through its address, so it has to stay valid until the area is deleted.
    int waehlen = 0;
    SVA_AddButton(a, knopfX, 124, 24, 12, "NAD/Buttons.bmp", 598, SVA_GetBackColor(a), 18,
                  "Anwendungs-\ndokument\nauswählen", 1, &waehlen, nullptr);
    SVA_Refresh(a);
    // The OK key and the close box both report code 2, which closes the sheet without a choice.
    Set_Windows_OK_Button(2);
    Set_Windows_Break_Button(2);
    Activate_Prop_Sheet();
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 1 && SVA_Event(a) && waehlen) break;
        if (code == 2 || code <= 0) break;
    }
    d.warnMitteX += dx;
    d.warnMitteY += dy;
    SVA_Delete(a);
    Undefine_Prop_Sheet();
    // Opened after the warning sheet has been removed, so that the two sheets are not open at the
    // same time.
    if (waehlen) NADAuswahlDialog();
}

const std::string& NADEditorMeldung() { return D().editorMeldung; }

void ResetNADDialog() { D() = DialogState{}; }

int DarstellungsoptionenDialog() {
    DialogState& d = D();
    // The order matters: the decision in the next line searches the table that this call fills.
    LiesAnwendungsDefinitionen();
    DarstellungsAnwendung();
    const int n = NADAnwendungenAnzahl();
    mitte(d.optMitteX, d.optMitteY);
    // Each application takes 18 pixels, so three of them give 184. A sheet that would come within
    // 59 pixels of the screen height takes the full height instead.
    int h = 18 * n + 130;
    if (h >= NPIXEL_Y - 59) h = NPIXEL_Y;
    int x1 = d.optMitteX - 160, x2 = d.optMitteX + 159, y1 = d.optMitteY - h / 2, y2 = y1 + h;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    d.optMitteX = (x1 + x2) / 2;
    d.optMitteY = (y1 + y2) / 2;
    const int w = x2 - x1;
    h = y2 - y1;
    const int grau = Nearest_RGB_Color(150, 150, 150);
    const int hell = Nearest_RGB_Color(255, 251, 240);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Darstellungsoptionen", 8, 1);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Add_Escape_Area_to_PS(10, 39, w - 30, h - 35, 1);
    const int liste = SVA_Create(10, 39, w - 10, h - 35, 0, 1);
    Add_Escape_Area_to_PS(10, h - 29, w - 30, h - 5, 2);
    const int knoepfe = SVA_Create(10, h - 28, w - 25, h - 7, 0, 0);
    SVA_SetFrame(knoepfe, 0);
    Set_Windows_Break_Button(9);
    int optimieren = AlleRegelnDarstellenWert() ? 0 : 1;
    // Without applications there is nothing to optimise for, so all rules are preselected.
    if (n == 0) optimieren = 0;
    // Stays at 0 when no application matches the current display, so the first row is preselected.
    int index = 0;
    for (int i = 0; i < n; ++i)
        if (NADAnwendungEintrag(i)->Nummer == DarstellungsAnwendung()) index = i;
    // zustandListe is handed to the application rows and follows the upper choice; zustandAktiv
    // keeps the two upper rows at 1.
    int zustandAktiv = 1, zustandListe = optimieren ? 1 : 0;
    // Builds the list anew after each event, because zustandListe has to follow a changed
    // optimieren. The radio rows get the addresses of the local variables, which therefore have to
    // outlive the area.
    auto fuellen = [&] {
        SVA_Clear(liste);
        zustandListe = optimieren ? 1 : 0;
        SVA_AddRadio(liste, 30, 20, "alle Regeln darstellen", 266243, BLACK_CI, 0, &optimieren, &zustandAktiv);
        SVA_AddRadio(liste, 30, 38, "Darstellung optimieren für", 266243, BLACK_CI, 1, &optimieren, &zustandAktiv);
        for (int i = 0; i < n; ++i) {
            const NADAnwendung* a = NADAnwendungEintrag(i);
            SVA_AddRadio(liste, 50, 58 + 18 * i, a->Name.c_str(), 0x11000, BLACK_CI, i, &index, &zustandListe);
            const std::string service = "(" + a->Service + ")";
            SVA_AddText(liste, 120, 58 + 18 * i, service.c_str(), 4096, grau, 0);
        }
        SVA_Refresh(liste);
    };
    fuellen();
    // 0 means no button yet, 1 cancel and 2 ok. An event in the button area that leaves it at 0
    // does not end the loop.
    int ergebnis = 0;
    SVA_AddButton(knoepfe, 240, 1, 20, 20, "NAD/Buttons.bmp", 435, hell, 18, "abbrechen", 1, &ergebnis, nullptr);
    SVA_AddButton(knoepfe, 262, 1, 20, 20, "NAD/Buttons.bmp", 458, hell, 18, "ok", 2, &ergebnis, nullptr);
    SVA_Refresh(knoepfe);
    Activate_Prop_Sheet();
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 1) {
            if (SVA_Event(liste)) fuellen();
        } else if (code == 2) {
            if (SVA_Event(knoepfe) && ergebnis) break;
        } else if (code == 9 || code <= 0) {
            break;
        }
    }
    d.optMitteX += dx;
    d.optMitteY += dy;
    SVA_Delete(liste);
    SVA_Delete(knoepfe);
    Undefine_Prop_Sheet();
    // Cancel, the close box and a run without a user end here, and the display stays as it was
    // because the choice was held in local variables.
    if (ergebnis != 2) return 0;
    SetzeDarstellung(optimieren, index);
    return 1;
}

TALP_MODULE_RESET(Nad, "nad/inaddialog", ResetNADDialog)
