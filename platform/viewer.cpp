// The list viewer and printer: the headless layer records each call and returns.
#include <vector>

#include "platform/brovwin.h"
#include "platform/layer.h"

namespace {
std::vector<scripted::ViewerCall>& calls() {
    static std::vector<scripted::ViewerCall> c;
    return c;
}
int record(bool print, const char* componentPath, const char* listFile) {
    calls().push_back(scripted::ViewerCall{print, componentPath ? componentPath : "", listFile ? listFile : ""});
    return 0;
}
}  // namespace

namespace layer {
void resetViewer() { calls().clear(); }
}  // namespace layer

const std::vector<scripted::ViewerCall>& scripted::viewerCalls() { return calls(); }

int Quick_ZAV_View(const char* componentPath, const char* listFile) { return record(false, componentPath, listFile); }
int Quick_ZAV_Print(const char* componentPath, const char* listFile) { return record(true, componentPath, listFile); }
