/*
 * Checks that camera settings load from JSON and that unusable values are refused with a message
 * naming the field. Asset supplies a valid text with one entry swapped, so a refusal can be traced
 * to that entry. The shipped asset is loaded as well, through the same settings type.
 */
#include "game/gameplay/camera/camera_settings.h"

#include <gtest/gtest.h>

#include <string>

#include "game/foundation/settings/settings_error.h"
#include "game/foundation/settings/settings_loader.h"
#include "support/engine_fixture.h"

namespace {

using Game::Configs::CameraSettings;

// A valid asset with one entry replaced.
std::string Asset(const std::string& from, const std::string& to) {
    std::string text = R"({
  "ObjectsCullingDistance": 90, "MinCullingLayer": 9, "MaxCullingLayer": 12, "MaxLevelForOffset": 30,
  "HeroHeightRange": {"Min": 0, "Max": 4}, "RunningOffsetRangeX": {"Min": -0.4, "Max": 0.4},
  "RunningOffsetRangeY": {"Min": 7, "Max": 13}, "FocusLevelsRange": {"Min": 0, "Max": 60},
  "DefaultIdlePosition": {"x": 2.5, "y": 3.5, "z": -5.5}, "GemRushIdlePosition": {"x": -2.5, "y": 4, "z": -6},
  "FightingCameraPreset": {"BlendDuration": 0.8, "ZoomRange": {"Min": 1, "Max": 1.3}, "PanRange": {"Min": 0, "Max": 0}, "TiltRange": {"Min": 0, "Max": -4}},
  "HeroFatalityCameraPreset": {"BlendDuration": 0.5, "ZoomRange": {"Min": 1, "Max": 1.3}, "PanRange": {"Min": 0, "Max": 0}, "TiltRange": {"Min": 0, "Max": -4}},
  "BossFatalityCameraPreset": {"BlendDuration": 0.5, "ZoomRange": {"Min": 1, "Max": 1.3}, "PanRange": {"Min": 0, "Max": 0}, "TiltRange": {"Min": 0, "Max": -4}},
  "LoosingCameraPreset": {"BlendDuration": 1, "ZoomRange": {"Min": 1, "Max": 1.3}, "PanRange": {"Min": 0, "Max": 0}, "TiltRange": {"Min": 0, "Max": -4}},
  "FlyingCameraPreset": {"BlendDuration": 1.2, "ZoomRange": {"Min": 1, "Max": 1.3}, "PanRange": {"Min": 0, "Max": 0}, "TiltRange": {"Min": 0, "Max": -4}}
})";
    // With nothing to replace, the caller gets the valid text itself.
    if (from.empty()) return text;
    // Only the first match is replaced, so an entry that occurs in several presets has to be given
    // together with its preset's name. If the text is not found, the check records a failure and
    // replace then throws std::out_of_range, so a stale pattern cannot pass unnoticed.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

TEST(CameraSettingsTest, TheShippedAssetLoads) {
    const auto settings = Game::Configs::LoadSettings<CameraSettings>(TestSupport::AssetsFolder());
    EXPECT_LE(settings.MinCullingLayer, settings.MaxCullingLayer);
    // Shows that the base text is valid, which the cases of the next test depend on.
    EXPECT_NO_THROW(Game::Configs::ParseSettings<CameraSettings>(Asset("", ""), "CameraSettings.json"));
}

TEST(CameraSettingsTest, ValuesTheCameraCannotUseStopTheLoadNamingTheField) {
    struct Case {
        std::string from;
        std::string to;
        const char* message;
    };
    // The limits are tested from just outside: layer 32 after the last layer 31, and a maximum of
    // 8 under a minimum of 9. The height and level ranges must rise strictly, so equal ends are
    // refused like reversed ones, whereas a preset's TiltRange may run down from 0 to -4.
    const Case cases[] = {
        {R"("MaxCullingLayer": 12)", R"("MaxCullingLayer": 32)", "MaxCullingLayer must be <= 31"},
        {R"("MaxCullingLayer": 12)", R"("MaxCullingLayer": 8)", "MaxCullingLayer must be >= MinCullingLayer (9), not 8"},
        {R"("MaxLevelForOffset": 30)", R"("MaxLevelForOffset": 0)", "MaxLevelForOffset must be >= 1"},
        {R"("HeroHeightRange": {"Min": 0, "Max": 4})", R"("HeroHeightRange": {"Min": 2, "Max": 2})",
         "HeroHeightRange.Max must be > HeroHeightRange.Min (2), not 2"},
        {R"("FocusLevelsRange": {"Min": 0, "Max": 60})", R"("FocusLevelsRange": {"Min": 60, "Max": 0})",
         "FocusLevelsRange.Max must be > FocusLevelsRange.Min (60), not 0"},
        {R"("FightingCameraPreset": {"BlendDuration": 0.8, "ZoomRange": {"Min": 1)",
         R"("FightingCameraPreset": {"BlendDuration": 0.8, "ZoomRange": {"Min": 0)",
         "FightingCameraPreset.ZoomRange.Min must be > 0"},
    };
    for (const Case& test : cases) {
        try {
            Game::Configs::ParseSettings<CameraSettings>(Asset(test.from, test.to), "CameraSettings.json");
            // Reached only when the parse returns, meaning the bad value was accepted. An
            // exception of another type is not caught here and fails the test.
            ADD_FAILURE() << test.message << ": loaded";
        } catch (const Game::Configs::SettingsError& error) {
            // The whole text is compared, so the file name passed to the parser must lead the
            // message and nothing may follow it.
            EXPECT_EQ(std::string(error.what()), std::string("CameraSettings.json: ") + test.message);
        }
    }
}

} // namespace
