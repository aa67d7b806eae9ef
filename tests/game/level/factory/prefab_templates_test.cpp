/*
 * Checks that the template names in PrefabsSettings lead to templates that carry the expected
 * views. Each test starts from the settings loaded from the assets folder and the engine's
 * templates. The failure test swaps one name for a wrong one, runs CheckPrefabTemplates and reads
 * the file, field and text out of the SettingsError.
 */
#include "game/level/factory/prefab_templates.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/foundation/settings/settings_error.h"
#include "game/foundation/settings/settings_loader.h"
#include "game/level/factory/level_objects_fixture.h"

namespace {

using Game::Configs::PrefabsSettings;
using Game::Configs::SettingsSet;

class PrefabTemplatesTest : public TestSupport::LevelObjectsFixture {
protected:
    static constexpr const char* File = "assets/settings/PrefabsSettings.json";

    // Held by shared_ptr so that Set can hand out this same object: a name changed here is what
    // the check reads.
    std::shared_ptr<PrefabsSettings> settings = std::make_shared<PrefabsSettings>(
        Game::Configs::LoadSettings<PrefabsSettings>(TestSupport::AssetsFolder()));

    SettingsSet Set() const {
        SettingsSet set;
        set.Add({typeid(PrefabsSettings), File, settings, nullptr});
        return set;
    }
};

TEST_F(PrefabTemplatesTest, TheShippedSettingsNameTemplatesCarryingTheirViews) {
    EXPECT_NO_THROW(Game::Services::CheckPrefabTemplates(Set(), engine.Templates()));
    const Game::Services::PrefabTemplates templates(*settings, engine.Templates());
    // Compares addresses, so Gem must be the component on the template itself and not a copy.
    EXPECT_EQ(&templates.Gem, engine.Templates().Get(settings->GemPrefab).GetComponent<Game::Views::Gameplay::GemView>());
}

TEST_F(PrefabTemplatesTest, AMissingTemplateOrOneWithoutItsViewStopsNamingTheField) {
    struct Case {
        std::string PrefabsSettings::*field;
        const char* value;
        const char* fieldName;
        std::vector<std::string> expected;
    };
    // The first name has no template; the second has one, but its root lacks the view the field
    // needs.
    const Case cases[] = {
        {&PrefabsSettings::GemPrefab, "Gems", "GemPrefab",
         {"PrefabsSettings.json: GemPrefab: no template \"Gems\"", "templates/Gems.json"}},
        {&PrefabsSettings::RoadPrefab, "CircleView", "RoadPrefab",
         {"PrefabsSettings.json: RoadPrefab: the template \"CircleView\" has no RoadView on its root object 'Circle'"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.fieldName);
        // Put back at the end of the round, or the second case would still have the wrong
        // GemPrefab.
        const std::string kept = (*settings).*test.field;
        (*settings).*test.field = test.value;
        try {
            Game::Services::CheckPrefabTemplates(Set(), engine.Templates());
            ADD_FAILURE() << "accepted";
        } catch (const Game::Configs::SettingsError& error) {
            EXPECT_EQ(error.File(), File);
            EXPECT_EQ(error.Field(), test.fieldName);
            for (const std::string& part : test.expected)
                EXPECT_NE(std::string(error.what()).find(part), std::string::npos) << error.what();
        }
        (*settings).*test.field = kept;
    }
}

} // namespace
