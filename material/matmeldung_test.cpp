// Notices of the material basics (werkstoffe/) reach the message buffer.
#include "material/matmeldung.h"

#include <string>

#include <gtest/gtest.h>

#include "dialog/imsg.h"
#include "platform/scripted.h"
#include "werkstoffe/betonklasse.h"

namespace {

TEST(MaterialMeldung, NoticeOfTheOldCodeGoesIntoTheMessageBuffer) {
    scripted::reset();
    MsgResetState();
    MaterialMeldungenEinrichten();
    const int puffer = MsgBuffer_Open();
    ASSERT_GE(puffer, 0);
    BETON_DIN1045 b;
    testing::internal::CaptureStdout();
    DefaultBetonDIN1045(&b);
    const std::string aus = testing::internal::GetCapturedStdout();
    EXPECT_NE(aus.find("Freie Betondef."), std::string::npos);  // batch runs still see it
    ASSERT_GE(MsgBuffer_Count(puffer), 1);
    EXPECT_NE(std::string(MsgBuffer_Line(puffer, 0)).find("Initialisierung mit B25."), std::string::npos);
    MsgBuffer_Close(puffer);
    MaterialMeldungenAus();
    MsgResetState();
}

}  // namespace
