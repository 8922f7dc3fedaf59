// Test fixture on the headless platform layer: module state reset before and after each test, fresh
// DATA, EXEC and TEMP folders, clicks on sheet elements and snapshots at the next wait.
#include "tests/support/scriptedplatform.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/brovwin.h"

namespace talp::test {

namespace {
std::string gSnapshotPfad;
void snapshotOnce() {
    if (gSnapshotPfad.empty()) return;
    scripted::savePng(gSnapshotPfad);
    gSnapshotPfad.clear();
}

const char* const kRunVariables[] = {"DATA",
                                     "EXEC",
                                     "TEMP",
                                     "TALP_SCRIPT",
                                     "TALP_APPLICATION",
                                     "TALP_BASICNAME",
                                     "TALP_PRIVATE_DATA",
                                     "TALP_CLOCK",
                                     "TALP_SCREEN",
                                     "TALP_SNAPSHOT_DIR"};
}  // namespace

void ScriptedPlatform::remember(const std::string& name) {
    if (saved_.count(name)) return;
    const char* v = std::getenv(name.c_str());
    saved_[name] = v ? std::optional<std::string>(v) : std::nullopt;
}

void ScriptedPlatform::setEnv(const std::string& name, const std::optional<std::string>& value) {
    remember(name);
    if (value)
        ::setenv(name.c_str(), value->c_str(), 1);
    else
        ::unsetenv(name.c_str());
    scripted::reset();
}

void ScriptedPlatform::SetUp() {
    for (const char* name : kRunVariables) {
        remember(name);
        ::unsetenv(name);
    }
    ::setenv("DATA", data_.str().c_str(), 1);
    ::setenv("EXEC", exec_.str().c_str(), 1);
    ::setenv("TEMP", temp_.str().c_str(), 1);
    // TALP_TEST_SNAPSHOT_DIR=dir: every sheet a test waits in is written as PNG to
    // dir/Suite.Test/sheet-NNNN.png, so that all sheets of a test run can be looked at.
    if (const char* snap = std::getenv("TALP_TEST_SNAPSHOT_DIR"); snap && *snap) {
        const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = t ? std::string(t->test_suite_name()) + "." + t->name() : "test";
        for (char& c : name)
            if (c == '/') c = '_';
        const std::filesystem::path dir = std::filesystem::path(snap) / name;
        std::error_code ec;
        std::filesystem::create_directories(dir, ec);
        ::setenv("TALP_SNAPSHOT_DIR", dir.c_str(), 1);
    }
    FreshState::SetUp();
}

void ScriptedPlatform::TearDown() {
    gSnapshotPfad.clear();
    FreshState::TearDown();
    for (const auto& [name, value] : saved_) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }
    saved_.clear();
}

void ScriptedPlatform::clickElement(int handle) {
    int x1, y1, x2, y2;
    if (!scripted::elementFrame(handle, &x1, &y1, &x2, &y2)) {
        ADD_FAILURE() << "no element " << handle;
        return;
    }
    click((x1 + x2) / 2, (y1 + y2) / 2);
}

void ScriptedPlatform::snapshotAtNextWait(const std::string& pngPath) {
    gSnapshotPfad = pngPath;
    Define_Call_Allways_Function(snapshotOnce);
    Activate_Call_Allways_Function(1);
}

bool ScriptedPlatform::snapshotPending() { return !gSnapshotPfad.empty(); }

}  // namespace talp::test
