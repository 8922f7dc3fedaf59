// Test fixture on the headless platform layer: every test starts with all module state reset
// (a FreshState: the layer and every module linked into the test, then the fixture's alsoReset()),
// with DATA, EXEC and TEMP set to fresh temporary folders, and drives sheets and message boxes
// through the scripted event queue.  The reset runs again at the end of the test, before the
// environment is restored.
#pragma once

#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/scripted.h"
#include "tests/support/testsupport.h"

namespace talp::test {

class ScriptedPlatform : public FreshState {
protected:
    void SetUp() override;
    void TearDown() override;

    // The three folders of the run (DATA, EXEC, TEMP).
    std::string dataDir() const { return data_.str(); }
    std::string execDir() const { return exec_.str(); }
    std::string tempDir() const { return temp_.str(); }

    // Sets (or with nullopt removes) an environment variable for this test; restored afterwards.
    // The current-object values of the layer are read again.
    void setEnv(const std::string& name, const std::optional<std::string>& value);

    // The event queue.
    static void click(int x, int y) { scripted::pushClick(x, y); }
    static void move(int x, int y) { scripted::pushMove(x, y); }
    static void key(int code) { scripted::pushKey(code); }
    static void type(const std::string& cp850Text) { scripted::pushText(cp850Text); }
    static void tick(int n = 1) { scripted::pushTick(n); }
    static void closeRequest() { scripted::pushClose(); }
    static void answerYes() { scripted::pushAnswer(1); }
    static void answerNo() { scripted::pushAnswer(0); }
    static void nextSheetReturns(int code) { scripted::pushSheetResult(code); }
    // Clicks the middle of an element (button, field, area) of the current sheets.
    static void clickElement(int handle);

    // Saves the screen as PNG once, when a modal sheet or dialog next waits for an event (through
    // the layer's always-called function, which this switches on); snapshotPending() is true until
    // it has been taken.
    static void snapshotAtNextWait(const std::string& pngPath);
    static bool snapshotPending();

    // The message boxes shown so far.
    static const std::vector<scripted::ShownMessage>& messages() { return scripted::messages(); }

private:
    void remember(const std::string& name);

    TempDir data_, exec_, temp_;
    std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace talp::test
