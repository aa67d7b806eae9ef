/*
 * Checks the haptics service against a backend that records what it receives: which pulses arrive,
 * what the master switch holds back and which patterns are refused. The fixture hands the recorder
 * to the service and reads it through a borrowed pointer. The last test needs no recorder; it
 * covers how a service is installed as the current one for the length of a scope.
 */
#include "platform/haptics/haptics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "platform/haptics/recording_haptic_backend.h"

namespace {

using namespace Platform;

// The recorder is handed over to the service; keep a view of it before that.
class HapticsWithRecorder : public ::testing::Test {
protected:
    HapticsWithRecorder() {
        auto backend = std::make_unique<RecordingHapticBackend>();
        recorder = backend.get();
        haptics.emplace(std::move(backend));
    }
    // Borrowed: the backend belongs to the service in haptics, so this is valid only as long as
    // that service lives.
    RecordingHapticBackend* recorder = nullptr;
    std::optional<Haptics> haptics;
};

TEST_F(HapticsWithRecorder, EveryFeedbackReachesTheBackendWithItsPattern) {
    // The middle pulse has intensity 0, a pause, and must reach the backend like the others.
    const HapticPulse custom[] = {{0.1f, 0.5f}, {0.05f, 0.0f}, {0.2f, 1.0f}};
    haptics->Light();
    haptics->Medium();
    haptics->Heavy();
    haptics->Pattern(custom);
    EXPECT_EQ(recorder->Kinds(), (std::vector<HapticKind>{HapticKind::Light, HapticKind::Medium,
                                                          HapticKind::Heavy, HapticKind::Pattern}));
    EXPECT_EQ(recorder->Calls()[2].pulses,
              (std::vector<HapticPulse>(HapticPatterns::Heavy.begin(), HapticPatterns::Heavy.end())));
    EXPECT_EQ(recorder->Calls()[3].pulses,
              (std::vector<HapticPulse>(std::begin(custom), std::end(custom))));
}

TEST_F(HapticsWithRecorder, MasterSwitchSilencesEverythingAndStopsWhatPlays) {
    haptics->Heavy();
    haptics->SetEnabled(false);
    EXPECT_EQ(recorder->StopCount(), 1);
    haptics->Light();
    haptics->Medium();
    haptics->Heavy();
    haptics->Pattern(HapticPatterns::Triple);
    haptics->SetEnabled(false); // already off: nothing more to stop
    EXPECT_EQ(recorder->Calls().size(), 1u);
    EXPECT_EQ(recorder->StopCount(), 1);

    haptics->SetEnabled(true);
    // Calls made while off are dropped rather than queued, so this Medium directly follows the
    // first Heavy in the record.
    haptics->Medium();
    EXPECT_EQ(recorder->Kinds(), (std::vector<HapticKind>{HapticKind::Heavy, HapticKind::Medium}));
}

TEST_F(HapticsWithRecorder, MalformedPatternsAreRefusedEvenWhenSwitchedOff) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // In order: no pulse, one pulse too many, a negative and a NaN duration, an intensity above 1
    // and a NaN one. NaN has its own rows because every ordered comparison with it is false, so a
    // test such as "less than 0" would let it pass.
    const std::vector<std::vector<HapticPulse>> malformed = {
        {},
        std::vector<HapticPulse>(MaxHapticPulses + 1, {0.01f, 1.0f}),
        {{-0.1f, 1.0f}},
        {{nan, 1.0f}},
        {{0.1f, 1.5f}},
        {{0.1f, nan}},
    };
    // With the switch off the service could return early; the pattern must be checked before that.
    for (bool enabled : {true, false}) {
        haptics->SetEnabled(enabled);
        for (const auto& pattern : malformed)
            EXPECT_THROW(haptics->Pattern(pattern), std::invalid_argument);
    }
    EXPECT_TRUE(recorder->Calls().empty());
}

// Leaving the inner scope brings back the outer service, and leaving the outer one leaves none.
// CurrentHaptics returns a reference, so without a service it has to throw.
TEST(CurrentHaptics, ScopesNestAndNoneInstalledIsAnError) {
    EXPECT_FALSE(HasCurrentHaptics());
    EXPECT_THROW(CurrentHaptics(), std::logic_error);
    Haptics outer(nullptr);
    Haptics inner(nullptr);
    {
        ScopedHaptics installOuter(outer);
        {
            ScopedHaptics installInner(inner);
            EXPECT_EQ(&CurrentHaptics(), &inner);
        }
        EXPECT_EQ(&CurrentHaptics(), &outer);
        CurrentHaptics().Heavy(); // the silent backend of a null one accepts calls
    }
    EXPECT_FALSE(HasCurrentHaptics());
}

} // namespace
