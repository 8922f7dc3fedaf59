// The exchange with the cross-section program through its exchange file: a section read into an imported
// node, the program started, and a line model handed to it.
#include "steel/mirl.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "base/ibauteil.h"
#include "base/ilesen.h"
#include "platform/brovwin.h"
#include "platform/gsu.h"
#include "platform/laufkonfig.h"

namespace {

// Exchanges sections with an external program through one file at a fixed path. Running the
// program and exporting a line model both end in Fill_QImport, which reads the file back into a
// node, so a section enters a node the same way whoever wrote the file. Because the path is
// shared, an old file has to be gone before the program starts, and a file that could not be
// written completely is removed.
void LeererKnoten(QImport* q) {
    q->kind = 0;
    q->name.clear();
    q->textLaenge = 0;
    q->text.clear();
}

void Installationsfehler() {
    Init_Message();
    Fill_Message("INSTALLATIONSFEHLER ?");
    Fill_Message(std::string(21, '▀').c_str());
    Fill_Message("Das Programm 7Q-MIRL");
    Fill_Message("ist nicht verfügbar.");
    Draw_Message();
}

}  // namespace

std::string XPRT_Dateiname() { return std::string(GetComponentPath()) + "XPRT.TMP"; }

void Fill_QImport(QImport* q) {
    if (q == nullptr) return;
    // The node is emptied first, so every early return below leaves it empty and not with its
    // former section.
    LeererKnoten(q);
    std::FILE* f = std::fopen(XPRT_Dateiname().c_str(), "r");
    if (f == nullptr) return;
    bool ok = FindKeywordLine(f, "OBJECT", 1) == 1;
    int kind = 0, o1 = 0, o2 = 0;
    ok = ok && std::fscanf(f, "%d%d%d", &kind, &o1, &o2) == 3;
    std::string name;
    // The name has to be exactly 24 characters long, the width to which Export_QImport_Linien pads
    // it.
    ok = ok && ReadQuotedString(f, &name) == 24;
    std::string text;
    if (ok) {
        // After the header has been checked, the whole file is read again from its start, so the
        // text includes the OBJECT block too.
        ok = std::fseek(f, 0, SEEK_END) == 0;
        const long groesse = ok ? std::ftell(f) : -1;
        ok = ok && groesse >= 0 && std::fseek(f, 0, SEEK_SET) == 0;
        for (long i = 0; ok && i < groesse; ++i) {
            const int c = std::fgetc(f);
            if (c == EOF) break;
            text += static_cast<char>(c);
        }
    }
    std::fclose(f);
    if (!ok) return;
    q->kind = kind;
    q->name = name;
    q->text = text;
    // The length counts one more than the characters, as for a closing zero: 100 characters give
    // 101. An empty node has 0.
    q->textLaenge = static_cast<int>(text.size()) + 1;
}

QImport* Run_QImport_Program(int kindMaske, QImport* q) {
    const char* exec = talp::LaufKonfiguration::text(talp::laufKonfiguration().exec);
    std::string programm;
    std::error_code ec;
    if (exec != nullptr) programm = std::string(exec) + "/7Q-MIRL/M.EXE";
    // Only an existing regular file is started; the arguments go to it as a vector, no shell.
    if (exec == nullptr || !std::filesystem::is_regular_file(programm, ec)) {
        Installationsfehler();
        return nullptr;
    }
    const std::string xprt = XPRT_Dateiname();
    const std::string maske = std::to_string(kindMaske);
    // A file left from an earlier run would be taken for the program's answer, since its existence
    // after the run is what decides.
    std::remove(xprt.c_str());
    // The section goes out only if its kind is in the mask and it has text; otherwise the program
    // starts without an exchange file.
    if (q != nullptr && (q->kind & kindMaske) != 0 && q->textLaenge > 1) {
        std::FILE* f = std::fopen(xprt.c_str(), "w");
        if (f != nullptr) {
            const size_t n = std::min<size_t>(static_cast<size_t>(q->textLaenge - 1), q->text.size());
            const bool ok = std::fwrite(q->text.data(), 1, n, f) == n;
            if (std::fclose(f) != 0 || !ok) std::remove(xprt.c_str());
        }
    }
    Init_Message();
    Fill_Message("    Warte auf");
    Fill_Message("    7Q-MIRL");
    Fill_Message(" ");
    Set_Message_Symbol(4, 1, 10, 10);
    Show_Message();
    const char* argv[] = {programm.c_str(), maske.c_str(), xprt.c_str(), "7Q-VESK", nullptr};
    GSUSpawnv(0, programm.c_str(), argv);
    Quit_Message();
    // Without a file the node comes back as it was given, which means null if none was given. A
    // file that exists but cannot be read empties the node.
    if (!std::filesystem::exists(xprt, ec)) return q;
    if (q == nullptr) q = Make_QImport();
    Fill_QImport(q);
    return q;
}

QImport* Export_QImport_Linien(const QImport_Linienmodell* m) {
    if (m == nullptr || m->knoten <= 0 || m->linien <= 0 || m->knotenQuelle == nullptr || m->linienQuelle == nullptr)
        return nullptr;
    const std::string xprt = XPRT_Dateiname();
    std::FILE* f = std::fopen(xprt.c_str(), "w");
    if (f == nullptr) return nullptr;
    const int objekt = m->objekt > 0 ? m->objekt : 1001;
    const char* name = m->name;
    if (name == nullptr) name = CurOb_Basicname();
    if (name == nullptr) name = "QImport";
    char feld[32];
    // Shorter names are filled with blanks and longer ones cut, because Fill_QImport rejects any
    // other length than 24.
    std::snprintf(feld, sizeof feld, "%-24.24s", name);
    bool ok = std::fprintf(f, "\nOBJECT\n%d %d %d\n", 1, objekt - 1, objekt) > 0;
    ok = ok && WriteQuotedString(f, feld) == 0 && std::fputc('\n', f) != EOF;
    ok = ok && std::fprintf(f, "\nNODES %d\n", m->knoten) > 0;
    for (int i = 0; ok && i < m->knoten; ++i) {
        int nr = 0;
        double y = 0, z = 0;
        // A source that returns 0 stops the export. Coordinates carry six significant digits, so
        // 1234.5678 is written as 1234.57.
        ok = m->knotenQuelle(i, &nr, &y, &z, m->daten) != 0 && std::fprintf(f, "%d %.6lg %.6lg\n", nr, y, z) > 0;
    }
    ok = ok && std::fprintf(f, "\nLINES %d\n", m->linien) > 0;
    for (int i = 0; ok && i < m->linien; ++i) {
        int nr = 0, a = 0, b = 0;
        double t = 0;
        ok = m->linienQuelle(i, &nr, &a, &b, &t, m->daten) != 0 && std::fprintf(f, "%d %d %d %.6lg\n", nr, a, b, t) > 0;
    }
    // Buffered output may fail as late as the close, so its result counts too. It stands first in
    // the condition so that the file is closed even after an earlier error.
    ok = (std::fclose(f) == 0) && ok;
    if (!ok) {
        std::remove(xprt.c_str());
        return nullptr;
    }
    QImport* q = Make_QImport();
    Fill_QImport(q);
    return q;
}
