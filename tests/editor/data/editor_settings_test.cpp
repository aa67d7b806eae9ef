/*
 * Checks the two stages that keep the editor's grid equal to the game's. Parsing rejects fixed
 * sizes and ranges that are wrong in the settings themselves, and CheckAgainstGame then compares
 * the step sizes with the game's build settings. Both must throw an error that carries the field's
 * name, and each refusal starts from the shipped settings with one value changed.
 */
#include "editor/data/editor_settings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/foundation/configs/build_level_settings.h"
#include "game/foundation/settings/settings_error.h"
#include "game/foundation/settings/settings_file.h"
#include "game/foundation/settings/settings_loader.h"
#include "support/engine_fixture.h"

namespace {

using LevelEditor::DataTypes::EditorSettings;

// Given to ParseSettings as the name to show in messages. The text parsed comes from the JSON
// passed beside it.
const std::string File = "assets/settings/EditorSettings.json";

// Returns the shipped file as plain JSON, so that a test can change a field before it is parsed
// into settings.
nlohmann::json ShippedJson() {
    return nlohmann::json::parse(Game::Configs::ReadSettingsText(TestSupport::AssetsFolder() / "settings" /
                                                                 "EditorSettings.json"));
}

TEST(EditorSettingsTest, TheShippedSettingsLoadAndAgreeWithTheGamesGrid) {
    const auto settings = Game::Configs::LoadSettings<EditorSettings>(TestSupport::AssetsFolder());
    const auto build = Game::Configs::LoadSettings<Game::Configs::BuildLevelSettings>(TestSupport::AssetsFolder());
    EXPECT_NO_THROW(settings.CheckAgainstGame(build));
    const auto layout = settings.LavaLayout();
    EXPECT_EQ(layout.CellWidth, build.LavaStepX);
    // A lava cell is as long as MaxZ grid rows, which makes four of GridSizeZ.
    EXPECT_EQ(layout.CellLength, build.GridSizeZ * static_cast<float>(settings.MaxZ));
    EXPECT_EQ(layout.OffsetZ, 0.0f);
}

// The grid is fixed by the game's content: a different one would put what the designer draws
// somewhere else in the game, so loading stops with the file and the field.
TEST(EditorSettingsTest, AGridThatIsNotTheGamesStopsLoadingNamingTheField) {
    struct Case {
        const char* field;
        nlohmann::json value;
        const char* expected;
    };
    const Case cases[] = {
        {"MaxX", 8, "MaxX must be 9"},
        {"MaxZ", 3, "MaxZ must be 4"},
        {"LavaGridStep", 2, "LavaGridStep must be 4"},
        {"DefaultSegmentRows", 40, "DefaultSegmentRows must lie within"},
        {"EmptyTrackSize", 0, "EmptyTrackSize must be >= 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        nlohmann::json json = ShippedJson();
        json[c.field] = c.value;
        // The error is caught by hand because its field and text are checked too. Reaching
        // ADD_FAILURE means that the bad value was accepted.
        try {
            Game::Configs::ParseSettings<EditorSettings>(json.dump(), File);
            ADD_FAILURE() << "loaded";
        } catch (const Game::Configs::SettingsError& error) {
            EXPECT_EQ(error.Field(), c.field);
            EXPECT_NE(std::string(error.what()).find(File + ": " + c.expected), std::string::npos) << error.what();
        }
    }
}

TEST(EditorSettingsTest, StepsThatDoNotMatchTheGamesGridSizesAreRefusedNamingTheGamesValue) {
    const auto build = Game::Configs::LoadSettings<Game::Configs::BuildLevelSettings>(TestSupport::AssetsFolder());
    struct Case {
        const char* field;
        // A pointer to the field, which lets one loop change a different setting in each case.
        float EditorSettings::*member;
        float value;
        const char* names;
    };
    const Case cases[] = {
        {"SegmentStepX", &EditorSettings::SegmentStepX, 3.0f, "GridSizeX"},
        {"SegmentStepZ", &EditorSettings::SegmentStepZ, 5.0f, "GridSizeZ"},
        {"SegmentStepY", &EditorSettings::SegmentStepY, 0.4f, "GridSizeY"},
        {"LavaStepX", &EditorSettings::LavaStepX, 2.0f, "LavaStepX"},
        {"LavaStepZ", &EditorSettings::LavaStepZ, 5.0f, "one step"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        auto settings = Game::Configs::LoadSettings<EditorSettings>(TestSupport::AssetsFolder());
        // The value is set after loading, so the parser's checks have passed and CheckAgainstGame
        // is the one that has to refuse it.
        settings.*c.member = c.value;
        try {
            settings.CheckAgainstGame(build);
            ADD_FAILURE() << "accepted";
        } catch (const Game::Configs::FieldError& error) {
            EXPECT_EQ(error.Field(), c.field);
            EXPECT_NE(std::string(error.what()).find(c.names), std::string::npos) << error.what();
        }
    }
}

} // namespace
