#include "platform/haptics/platform_haptics.h"

#include <gtest/gtest.h>

#include "platform/haptics/haptics.h"
#include "support/log_recorder.h"

namespace {

using namespace Platform;

// Whatever this machine has (usually no device at all), the backend takes every call.
TEST(PlatformHaptics, OpensABackendThatTakesEveryCallAndSaysWhichItChose) {
    TestSupport::LogRecorder log;
    Haptics haptics(OpenPlatformHapticBackend());
    ASSERT_EQ(log.MessagesAt(LogLevel::Info).size(), 1u);
    EXPECT_TRUE(log.MessagesAt(LogLevel::Info)[0].starts_with("Haptics"))
        << log.MessagesAt(LogLevel::Info)[0];
    haptics.Heavy();
    haptics.Pattern(HapticPatterns::Triple);
    haptics.Update(0.05f);
    haptics.SetEnabled(false);
}

} // namespace
