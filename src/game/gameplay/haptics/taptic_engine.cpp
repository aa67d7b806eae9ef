/*
 * Forwards each named vibration to the installed haptics service, either as a single impact or as
 * a predefined pattern. All calls pass through one guard and keep no state of their own.
 */
#include "game/gameplay/haptics/taptic_engine.h"

#include "platform/haptics/haptic_pattern.h"
#include "platform/haptics/haptics.h"

namespace Game::Services {

namespace {

// Looks the service up on every call, so one installed later is picked up by the next trigger. The
// presence test must come before the service is fetched; without a service the action is dropped,
// not queued.
template <class Play>
void IfInstalled(Play play) {
    if (Platform::HasCurrentHaptics()) play(Platform::CurrentHaptics());
}

} // namespace

namespace Patterns = Platform::HapticPatterns;

void TapticEngine::TriggerLight() { IfInstalled([](Platform::Haptics& haptics) { haptics.Light(); }); }
// The device's "normal" impact is its medium one.
void TapticEngine::TriggerNormal() { IfInstalled([](Platform::Haptics& haptics) { haptics.Medium(); }); }
void TapticEngine::TriggerMedium() { IfInstalled([](Platform::Haptics& haptics) { haptics.Medium(); }); }
void TapticEngine::TriggerHeavy() { IfInstalled([](Platform::Haptics& haptics) { haptics.Heavy(); }); }
void TapticEngine::TriggerShortDouble() {
    IfInstalled([](Platform::Haptics& haptics) { haptics.Pattern(Patterns::ShortDouble); });
}
void TapticEngine::TriggerLongDouble() {
    IfInstalled([](Platform::Haptics& haptics) { haptics.Pattern(Patterns::LongDouble); });
}
void TapticEngine::TriggerTriple() {
    IfInstalled([](Platform::Haptics& haptics) { haptics.Pattern(Patterns::Triple); });
}

} // namespace Game::Services
