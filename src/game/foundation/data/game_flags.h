#pragma once
// Build and mode switches read throughout the game. Start-up calls Configure(host) once, before
// any context is made, with the host the program runs in; the gameplay context then stores its
// DebugSettings asset through Initialize. Until Configure is called the flags are the device's.
//
//   device host  release version: IsDevVersion, IsCreativeMode, DisableBossAttack and
//                IsAdsDisabled are false whatever the debug settings say.
//   editor host  development version: IsDevVersion and IsAdsDisabled are true; IsCreativeMode
//                and DisableBossAttack follow the stored DebugSettings (false without one), read
//                on each call, so the debug panel's switches take effect at once.
//
// Main thread only.

#include <memory>

namespace Game::Configs {
struct DebugSettings;
}

namespace Game::DataTypes {

/// The program the game runs in: a phone or the desktop standing in for one (`Device`), or the
/// development environment with the level editor and debug tools (`Editor`).
enum class Host { Device, Editor };

class GameFlags {
public:
    GameFlags() = delete;

    /// Set by the level editor's context when it initialises, before it creates its controllers.
    static inline bool IsEditorMode = false;
    static inline bool IsAndroid = true;
    static inline bool IsIOS = false;

    /// Takes the host the program runs in; called once at start-up.
    static void Configure(Host host);
    /// The host given to Configure; Device before.
    static Host CurrentHost();
    /// True when the program runs inside the development environment (the editor host).
    static bool IsEditorHost();

    /// Stores the debug settings asset, shared with the context that installed it.
    static void Initialize(std::shared_ptr<const Configs::DebugSettings> settings);
    /// The stored debug settings; null before Initialize.
    static const Configs::DebugSettings* Settings();

    /// True in a development build (the editor host).
    static bool IsDevVersion();
    /// True in a release build (the device host).
    static bool IsReleaseVersion();
    /// Creative mode (HUD hidden for recording footage); development builds only.
    static bool IsCreativeMode();
    /// The boss does not attack; development builds only.
    static bool DisableBossAttack();
    /// Adverts are skipped: exactly when running in the editor host.
    static bool IsAdsDisabled();

private:
    static inline Host _host = Host::Device;
    static inline std::shared_ptr<const Configs::DebugSettings> _settings;
};

} // namespace Game::DataTypes
