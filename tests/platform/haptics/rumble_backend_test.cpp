/*
 * Feeds timed pulses to RumbleBackend and checks the commands its motor receives. The backend owns
 * the RecordingMotor, which writes into vectors held by the test, so they can be read while the
 * backend is in use. Time passes only through Update, which makes the results independent of the
 * real clock.
 */
#include "platform/haptics/rumble_backend.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Platform;

// Writes what the motor was told as "rumble <intensity>" and "stop".
class RecordingMotor final : public RumbleDevice {
public:
    explicit RecordingMotor(std::vector<std::string>& log, std::vector<float>& durations)
        : _log(log), _durations(durations) {}
    void Rumble(float intensity, float seconds) override {
        // std::to_string writes six decimals, so 0.5 becomes "0.500000" and is cut, not rounded,
        // to "0.50".
        _log.push_back("rumble " + std::to_string(intensity).substr(0, 4));
        _durations.push_back(seconds);
    }
    void Stop() override { _log.push_back("stop"); }

private:
    // Both vectors must outlive the motor; the tests declare them before the backend, so they are
    // destroyed after it.
    std::vector<std::string>& _log;
    std::vector<float>& _durations;
};

// The action decides which of the other two members counts.
struct Step {
    enum { Play, Update } action;
    std::vector<HapticPulse> pulses; // Play
    float seconds = 0.0f;            // Update
};

Step Play(std::vector<HapticPulse> pulses) { return {Step::Play, std::move(pulses), 0.0f}; }
Step Wait(float seconds) { return {Step::Update, {}, seconds}; }

TEST(RumbleBackend, PatternsBecomeRumblesAndStopsOfTheMotor) {
    struct Case {
        const char* name;
        std::vector<Step> steps;
        std::vector<std::string> expected;
    };
    const std::vector<HapticPulse> heavy{{0.05f, 1.0f}};
    // Lasts 0.75 s. In the pause case the waits lead to 0.125 (first pulse), 0.375 (pause, stop),
    // 0.625 (last pulse, rumble) and 0.875 (over, stop).
    const std::vector<HapticPulse> twice{{0.25f, 0.5f}, {0.25f, 0.0f}, {0.25f, 0.5f}};
    // In the overlap case the heavy pulse starts at 0.125 and wins with 1.00. At 0.1875 its 0.05 s
    // are over while the first pulse of twice still runs, so the motor returns to 0.50; at 0.8125
    // both patterns have ended.
    const std::vector<Case> cases = {
        {"a pulse rumbles for its time, then stops",
         {Play(heavy), Wait(0.03f), Wait(0.03f)},
         {"rumble 1.00", "stop"}},
        {"a pause between pulses stops the motor",
         {Play(twice), Wait(0.125f), Wait(0.25f), Wait(0.25f), Wait(0.25f)},
         {"rumble 0.50", "stop", "rumble 0.50", "stop"}},
        {"overlapping patterns run at the strongest pulse",
         {Play(twice), Wait(0.125f), Play(heavy), Wait(0.0625f), Wait(0.625f)},
         {"rumble 0.50", "rumble 1.00", "rumble 0.50", "stop"}},
        {"a long frame passes whole pulses at once", {Play(twice), Wait(1.0f)}, {"rumble 0.50", "stop"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> log;
        std::vector<float> durations;
        RumbleBackend backend(std::make_unique<RecordingMotor>(log, durations));
        for (const Step& step : c.steps) {
            if (step.action == Step::Play)
                backend.Play(HapticKind::Pattern, step.pulses);
            else
                backend.Update(step.seconds);
        }
        // The log holds changes only: the first wait of 0.03 s stays inside the 0.05 s pulse and
        // adds no entry.
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

TEST(RumbleBackend, EachRumbleOutlastsItsPulseAndStopAllEndsIt) {
    std::vector<std::string> log;
    std::vector<float> durations;
    RumbleBackend backend(std::make_unique<RecordingMotor>(log, durations));
    const HapticPulse pulse[] = {{0.25f, 0.5f}};
    backend.Play(HapticKind::Pattern, pulse);
    ASSERT_EQ(durations.size(), 1u);
    // The motor is asked to run longer than the pulse, so it is still running when the backend's
    // own stop or next rumble comes.
    EXPECT_FLOAT_EQ(durations[0], 0.25f + RumbleBackend::OverlapSeconds);

    backend.StopAll();
    // The pulse would still have 0.15 s left, but StopAll has dropped it, so this adds neither a
    // rumble nor a second stop.
    backend.Update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"rumble 0.50", "stop"}));
}

TEST(RumbleBackend, ANewPatternBeyondTheVoicesReplacesTheOldest) {
    std::vector<std::string> log;
    std::vector<float> durations;
    RumbleBackend backend(std::make_unique<RecordingMotor>(log, durations));
    const HapticPulse strongLong[] = {{1.0f, 1.0f}};
    const HapticPulse weak[] = {{0.5f, 0.25f}};
    backend.Play(HapticKind::Pattern, strongLong);
    // Makes the strong pattern the oldest while leaving 0.75 s of it to play.
    backend.Update(0.25f);
    // Starts at 1 because the strong pattern already holds a voice; after the loop all of them are
    // taken and the strongest still sets the intensity.
    for (std::size_t i = 1; i < RumbleBackend::MaxVoices; ++i) backend.Play(HapticKind::Pattern, weak);
    ASSERT_EQ(log.back(), "rumble 1.00");
    backend.Play(HapticKind::Pattern, weak); // the strong one is the oldest and goes
    EXPECT_EQ(log.back(), "rumble 0.25");
}

} // namespace
