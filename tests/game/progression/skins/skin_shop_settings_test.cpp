/*
 * Checks that the shipped skin shop settings load and that the parser refuses values the shop
 * could not work with. The refusal cases start from the shipped JSON, change one thing in memory
 * and parse the result, so the error found belongs to that change. The last test works out the
 * unlock progress per level from a fixed range. The asset folder comes from an environment
 * variable, without which the tests throw.
 */
#include "game/progression/skins/skin_shop_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "game/foundation/settings/settings_loader.h"

namespace {

using Game::Configs::ParseSettings;
using Game::Configs::SettingsAssetPath;
using Game::Configs::SettingsError;
using Game::Configs::SkinShopSettings;

std::filesystem::path Assets() {
    const char* assets = std::getenv("RUNNER_ASSETS");
    if (!assets) throw std::runtime_error("RUNNER_ASSETS is not set: run the tests through ctest");
    return assets;
}

nlohmann::json ShippedAsset() {
    std::ifstream stream(Assets() / SettingsAssetPath<SkinShopSettings>());
    std::stringstream text;
    text << stream.rdbuf();
    return nlohmann::json::parse(text.str());
}

/// The error of the shipped asset changed by `change`, or "" when it loads.
std::string ErrorWith(const std::function<void(nlohmann::json&)>& change) {
    // The file is read again for each call, so a change made by one case cannot leak into the
    // next.
    nlohmann::json json = ShippedAsset();
    change(json);
    try {
        // The relative asset path is passed as the source name that error messages start with. Its
        // generic form uses forward slashes on every platform, which the prefix check below relies
        // on.
        ParseSettings<SkinShopSettings>(json.dump(), SettingsAssetPath<SkinShopSettings>().generic_string());
        return "";
    } catch (const SettingsError& error) {
        return error.what();
    }
}

TEST(SkinShopSettingsTest, TheShippedAssetLoadsWithEveryHatReachableByProgress) {
    const auto settings = Game::Configs::LoadSettings<SkinShopSettings>(Assets());
    EXPECT_GT(settings.TotalSkins(), 0);
    EXPECT_LE(settings.TotalCommonSkins, settings.TotalSkins());
    EXPECT_EQ(settings.LowPolyPath, "Hats/LowPoly");
    // Stricter than the parser, which accepts a height of 0: the shipped hats must all be taller
    // than that.
    for (const auto& skin : settings.Skins()) EXPECT_GT(skin.Height, 0.0f) << skin.Name;
    // FindSkin returns a pointer into the settings' own list, so it is valid only as long as the
    // settings object. Valid indices run from 0 to TotalSkins() - 1, and the next two checks sit
    // just outside both ends.
    EXPECT_EQ(settings.FindSkin(0), &settings.Skins()[0]);
    EXPECT_EQ(settings.FindSkin(-1), nullptr);
    EXPECT_EQ(settings.FindSkin(settings.TotalSkins()), nullptr);
}

TEST(SkinShopSettingsTest, ValuesThatWouldBreakTheShopNameTheFileAndTheField) {
    struct Case {
        std::function<void(nlohmann::json&)> change;
        const char* message;
    };
    // The limits are mostly probed right at their edge: one common skin more than there are hats,
    // a minimum of 0 where 1 is the least, a maximum of 3 under a minimum of 4. The last row only
    // looks for the field name.
    const Case cases[] = {
        {[](auto& j) { j["TotalCommonSkins"] = 0; }, "TotalCommonSkins must be >= 1"},
        {[](auto& j) { j["TotalCommonSkins"] = j["_skins"].size() + 1; }, "TotalCommonSkins must be <= the number of skins"},
        {[](auto& j) { j["LevelsToUnlockRange"]["Min"] = 0; }, "LevelsToUnlockRange.Min must be >= 1"},
        {[](auto& j) { j["LevelsToUnlockRange"] = {{"Min", 4}, {"Max", 3}}; },
         "LevelsToUnlockRange.Max must be >= LevelsToUnlockRange.Min (4), not 3"},
        {[](auto& j) { j["_skins"] = nlohmann::json::array(); }, "_skins must not be empty"},
        {[](auto& j) { j["_skins"][1]["Name"] = ""; }, "_skins[1].Name must not be empty"},
        {[](auto& j) { j["_skins"][0]["Scale"] = 0; }, "_skins[0].Scale must be > 0"},
        {[](auto& j) { j["_skins"][0]["Height"] = -0.1; }, "_skins[0].Height must be >= 0"},
        {[](auto& j) { j["_skins"][0].erase("Height"); }, "_skins[0].Height is missing"},
        {[](auto& j) { j["LowPolyPath"] = ""; }, "LowPolyPath must not be empty"},
        {[](auto& j) { j["PriceIncrement"] = "half"; }, "PriceIncrement"},
    };
    for (const Case& c : cases) {
        const std::string error = ErrorWith(c.change);
        // rfind with position 0 can match only at the very start, so this tests that the message
        // begins with the file name.
        EXPECT_EQ(error.rfind("settings/SkinShopSettings.json: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.message << " / " << error;
    }
    // The unchanged asset has to load; otherwise the errors above might come from the file and not
    // from the changes.
    EXPECT_EQ(ErrorWith([](auto&) {}), "");
}

TEST(SkinShopSettingsTest, EachUnlockTakesTheLevelsOfItsPlaceBetweenTheRangesEnds) {
    nlohmann::json json = ShippedAsset();
    json["LevelsToUnlockRange"] = {{"Min", 2}, {"Max", 5}};
    const auto settings = ParseSettings<SkinShopSettings>(json.dump(), "SkinShopSettings.json");
    // The levels between the ends are rounded before the division: ratio 1/6 gives 2.5 and so 2
    // levels, 0.5 gives 3.5 and so 4, and 5/6 gives 4.5 and also 4.
    struct Case {
        float ratio;
        int levels;
    };
    // 2 + 3 × ratio, rounded halves to even.
    for (const Case& c : {Case{0.0f, 2}, Case{1.0f / 6.0f, 2}, Case{0.5f, 4}, Case{5.0f / 6.0f, 4}, Case{1.0f, 5}})
        EXPECT_EQ(settings.GetUnlockIncrement(c.ratio), 1.0f / static_cast<float>(c.levels) + SkinShopSettings::Presicion)
            << c.ratio;
    // A ratio of -2 would give 2 - 6 = -4 levels; the expected value is that of a single level, so
    // the level count is held at 1 or more.
    EXPECT_EQ(settings.GetUnlockIncrement(-2.0f), 1.0f + SkinShopSettings::Presicion) << "never a division by 0";
}

} // namespace
