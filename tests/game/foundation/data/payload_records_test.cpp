/*
 * Covers the data records that travel with events or live in storage: blending of water and sky
 * presets, reading an environment preset from JSON, and a save and load of the editor's last
 * opened level. The storage test works on an in-memory store, so it leaves no file behind.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "framework/values/storage_util.h"
#include "game/foundation/data/editor_level_data.h"
#include "game/foundation/data/environment_preset.h"
#include "game/foundation/settings/settings_loader.h"
#include "platform/storage/current_store.h"

namespace {

using Game::DataTypes::EnvironmentPreset;
using Platform::Color;

TEST(PayloadRecordsTest, PresetBlendsClampTheirPositionAndKeepTheSkysMainColour) {
    const Game::DataTypes::WaterPreset calm{Color(0, 0, 1), Color(1, 1, 1)};
    const Game::DataTypes::WaterPreset lava{Color(1, 0, 0), Color(1, 0.5f, 0)};
    Game::DataTypes::WaterPreset water;
    water.LerpPresets(calm, lava, 0.5f);
    // Halfway between (0, 0, 1) and (1, 0, 0). The expected channels are exact in binary, which is
    // why plain equality works here.
    EXPECT_EQ(water.FirstColor, Color(0.5f, 0, 0.5f));
    EXPECT_EQ(water.SecondColor, Color(1, 0.75f, 0.5f));
    // A position of 3 is treated as 1, so the result equals the second preset and does not
    // overshoot it.
    water.LerpPresets(calm, lava, 3.0f);
    EXPECT_EQ(water, lava);

    const Game::DataTypes::SkyPreset day{0.0f, Color(1, 1, 1), Color(0, 0, 0)};
    const Game::DataTypes::SkyPreset dusk{0.5f, Color(0, 0, 0), Color(1, 0, 1)};
    // Starts with values unlike either input, so the checks can tell a blended field from one left
    // alone: Hue goes from 0.9 to 0.25, while MainColor keeps its 0.2 grey.
    Game::DataTypes::SkyPreset sky{0.9f, Color(0.2f, 0.2f, 0.2f), Color()};
    sky.LerpPresets(day, dusk, 0.5f);
    EXPECT_EQ(sky.Hue, 0.25f);
    EXPECT_EQ(sky.FogColor, Color(0.5f, 0, 0.5f));
    EXPECT_EQ(sky.MainColor, Color(0.2f, 0.2f, 0.2f));
}

TEST(PayloadRecordsTest, AnEnvironmentPresetReadsFromItsStoredForm) {
    const auto preset = Game::Configs::ParseSettings<EnvironmentPreset>(
        R"({"WaterPreset": {"FirstColor": {"r": 0, "g": 0, "b": 1, "a": 1},
                            "SecondColor": {"r": 1, "g": 1, "b": 1, "a": 1}},
            "SkyPreset": {"Hue": 0.25, "MainColor": {"r": 1, "g": 1, "b": 1, "a": 1},
                          "FogColor": {"r": 0, "g": 0, "b": 0, "a": 1}},
            "PathPreset": {"FloorColor": {"r": 1, "g": 0, "b": 0, "a": 1},
                           "BordersColor": {"r": 0, "g": 1, "b": 0, "a": 1}}})",
        "preset.json");
    EXPECT_EQ(preset.WaterPreset.FirstColor, Color(0, 0, 1));
    EXPECT_EQ(preset.SkyPreset.Hue, 0.25f);
    EXPECT_EQ(preset.PathPreset.BordersColor, Color(0, 1, 0));
}

TEST(PayloadRecordsTest, TheEditorsLastOpenedLevelIsStoredWithItsFieldNames) {
    Platform::KeyValueStore store{std::filesystem::path(Platform::KeyValueStore::InMemory)};
    // Makes the local store the current one while this object lives. StorageUtil is given only a
    // key below, so this is how its calls reach the store.
    Platform::ScopedKeyValueStore use{store};
    using LevelEditor::DataTypes::EditorLevelData;

    const EditorLevelData level(6, Game::Constants::LevelType::GemRush);
    Game::Services::StorageUtil::SaveData(level, "LastOpenedLevelData");
    // Compares the raw text, so field names, their order and the numeric form of the enum are all
    // fixed: GemRush is written as 1. Renaming a field or renumbering the enum would fail here.
    EXPECT_EQ(store.GetString("LastOpenedLevelData"), R"({"LevelNumber":6,"LevelType":1})");
    EXPECT_EQ(Game::Services::StorageUtil::LoadData<EditorLevelData>("LastOpenedLevelData"), level);
}

} // namespace
