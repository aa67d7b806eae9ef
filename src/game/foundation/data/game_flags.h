#pragma once
// Build and mode switches read throughout the game. Start-up calls Configure(host, profile) once,
// before any context is made, with the host the program runs in and the profile chosen on the
// command line; the gameplay context then stores its DebugSettings asset through Initialize.
// Until Configure is called the flags are the player's build on a device.
//
//   device host, player's profile (`runner`): the release version. IsDevVersion,
//                IsCreativeMode, DisableBossAttack and IsAdsDisabled are false whatever the
//                debug settings say.
//   device host, development profile (`runner --dev`): a development version outside the
//                authoring tool: IsDevVersion true, IsEditorHost false (the FPS counter runs);
//                IsCreativeMode, DisableBossAttack and IsAdsDisabled follow the stored settings
//                (IsAdsDisabled: DisableAds).
//   editor host  (`runner --host editor`, always `runner-editor`): the authoring tool, always a
//                development version: IsDevVersion, IsEditorHost and IsAdsDisabled are true;
//                IsCreativeMode and DisableBossAttack follow the stored settings.
// The settings are read on each call (false without any), so the debug panel's switches take
// effect at once.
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

/// The tools a run carries: the player's build (`Player`) or the development tools (`Development`,
/// `runner --dev`; the editor host is always a development version).
enum class Profile { Player, Development };

class GameFlags {
public:
    GameFlags() = delete;

    /// Set by the level editor's context when it initialises, before it creates its controllers.
    static inline bool IsEditorMode = false;
    static inline bool IsAndroid = true;
    static inline bool IsIOS = false;

    /// Takes the host the program runs in and the profile; called once at start-up.
    static void Configure(Host host, Profile profile = Profile::Player);
    /// The host given to Configure; Device before.
    static Host CurrentHost();
    /// True when the program runs inside the development environment (the editor host).
    static bool IsEditorHost();

    /// Stores the debug settings asset, shared with the context that installed it.
    static void Initialize(std::shared_ptr<const Configs::DebugSettings> settings);
    /// The stored debug settings; null before Initialize.
    static const Configs::DebugSettings* Settings();

    /// True in a development version: the development profile or the editor host.
    static bool IsDevVersion();
    /// True in the player's build: not a development version.
    static bool IsReleaseVersion();
    /// Creative mode (HUD hidden for recording footage); development builds only.
    static bool IsCreativeMode();
    /// The boss does not attack; development builds only.
    static bool DisableBossAttack();
    /// Adverts are skipped: always in the editor host; in a development version when the debug
    /// settings' DisableAds is set.
    static bool IsAdsDisabled();

private:
    static inline Host _host = Host::Device;
    static inline Profile _profile = Profile::Player;
    static inline std::shared_ptr<const Configs::DebugSettings> _settings;
};

} // namespace Game::DataTypes
