#pragma once
// The game's bridge to the device's haptic engine (Platform::CurrentHaptics): each call plays one
// pattern. Without an installed haptics service, or on a device without a haptic engine, every
// call does nothing.

namespace Game::Services {

class TapticEngine {
public:
    TapticEngine() = delete;

    static void TriggerLight();
    static void TriggerNormal();
    static void TriggerMedium();
    static void TriggerHeavy();
    static void TriggerShortDouble();
    static void TriggerLongDouble();
    static void TriggerTriple();
};

} // namespace Game::Services
