/*
 * Finds a device that can rumble through SDL and wraps it for RumbleBackend, or falls back to a
 * silent backend. Game controllers are tried before standalone haptic devices, and the first that
 * qualifies wins. One successful subsystem start is paired with one quit: by the device's
 * destructor if a device was opened, otherwise by the opening function itself.
 */
#include "platform/haptics/platform_haptics.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include <SDL.h>

#include "platform/haptics/rumble_backend.h"
#include "platform/log.h"

namespace Platform {
namespace {

constexpr Uint32 SdlSubsystems = SDL_INIT_GAMECONTROLLER | SDL_INIT_HAPTIC;
constexpr float MotorMax = 65535.0f;
constexpr float MillisecondsPerSecond = 1000.0f;

// Fractions are cut off, so 0.0625 s becomes 62 ms. Negative input becomes 0 first, because
// converting a negative float to an unsigned integer is undefined.
Uint32 Milliseconds(float seconds) {
    return static_cast<Uint32>(std::max(seconds, 0.0f) * MillisecondsPerSecond);
}

// Holds the SDL subsystems for as long as a device is open.
class SdlRumbleDevice final : public RumbleDevice {
public:
    // Takes ownership of the handle and of one subsystem start. Exactly one argument must be
    // non-null, since the methods treat a null controller as meaning the haptic device.
    SdlRumbleDevice(SDL_GameController* controller, SDL_Haptic* haptic)
        : _controller(controller), _haptic(haptic) {}
    ~SdlRumbleDevice() override {
        if (_controller != nullptr) SDL_GameControllerClose(_controller);
        if (_haptic != nullptr) SDL_HapticClose(_haptic);
        // Comes last because the handles must be closed while their subsystems still run. SDL
        // counts the starts, so other users of these subsystems keep them.
        SDL_QuitSubSystem(SdlSubsystems);
    }
    SdlRumbleDevice(const SdlRumbleDevice&) = delete;
    SdlRumbleDevice& operator=(const SdlRumbleDevice&) = delete;

    void Rumble(float intensity, float seconds) override {
        // Clamping keeps the product within 16 bits: 0.5 gives 32767 and 1.0 gives 65535. Both
        // controller motors get this value, while the haptic call takes the float itself.
        auto strength = static_cast<Uint16>(std::clamp(intensity, 0.0f, 1.0f) * MotorMax);
        if (_controller != nullptr)
            SDL_GameControllerRumble(_controller, strength, strength, Milliseconds(seconds));
        else
            SDL_HapticRumblePlay(_haptic, intensity, Milliseconds(seconds));
    }

    void Stop() override {
        if (_controller != nullptr)
            SDL_GameControllerRumble(_controller, 0, 0, 0);
        else
            SDL_HapticRumbleStop(_haptic);
    }

private:
    SDL_GameController* _controller;
    SDL_Haptic* _haptic;
};

SDL_GameController* OpenRumbleController() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        if (!SDL_IsGameController(i)) continue;
        SDL_GameController* controller = SDL_GameControllerOpen(i);
        if (controller == nullptr) continue;
        if (SDL_GameControllerHasRumble(controller)) return controller;
        // Controllers that are passed over are closed, so only the returned one stays open.
        SDL_GameControllerClose(controller);
    }
    return nullptr;
}

SDL_Haptic* OpenRumbleHaptic() {
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (haptic == nullptr) continue;
        // SDL reports an error as a negative number, hence the test for > 0. Rumble must be
        // initialised before it can be played.
        if (SDL_HapticRumbleSupported(haptic) > 0 && SDL_HapticRumbleInit(haptic) == 0) return haptic;
        SDL_HapticClose(haptic);
    }
    return nullptr;
}

} // namespace

std::unique_ptr<HapticBackend> OpenPlatformHapticBackend() {
    if (SDL_InitSubSystem(SdlSubsystems) != 0) {
        Log::Info(std::string("Haptics off: no game controller or haptic support (") + SDL_GetError() +
                  ").");
        return std::make_unique<SilentHapticBackend>();
    }
    if (SDL_GameController* controller = OpenRumbleController()) {
        Log::Info(std::string("Haptics: rumble on game controller \"") +
                  SDL_GameControllerName(controller) + "\".");
        return std::make_unique<RumbleBackend>(std::make_unique<SdlRumbleDevice>(controller, nullptr));
    }
    if (SDL_Haptic* haptic = OpenRumbleHaptic()) {
        const char* name = SDL_HapticName(SDL_HapticIndex(haptic));
        Log::Info(std::string("Haptics: rumble on haptic device \"") +
                  (name != nullptr ? name : "unnamed") + "\".");
        return std::make_unique<RumbleBackend>(std::make_unique<SdlRumbleDevice>(nullptr, haptic));
    }
    // No device object exists to do this in its destructor, so the start above is undone here.
    SDL_QuitSubSystem(SdlSubsystems);
    Log::Info("Haptics off: no game controller or haptic device offers rumble.");
    return std::make_unique<SilentHapticBackend>();
}

} // namespace Platform
