/*
 * Checks the finish track's settings at two levels: parsing, which rejects bad values within the
 * text, and the asset check, which compares the parsed settings with the engine's templates and
 * the "Ragdoll" motions. The fixture loads the shipped settings once per test and writes them back
 * to JSON, and the tests change that JSON to make one fault at a time. The remaining tests hold
 * the shipped presets against their motions and look at how a preset is picked and handed out.
 */
#include "game/finale/finish_track/finish_track_settings.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/finale/finish_track/finish_track_checks.h"
#include "game/finale/finish_track/finish_track_views.h"
#include "game/foundation/settings/settings_loader.h"
#include "game/foundation/settings/settings_writer.h"
#include "platform/animation/recorded_motion_player.h"
#include "platform/render/components/render_components.h"
#include "support/engine_fixture.h"

namespace {

using Game::Configs::FinishTrackSettings;
using Game::Configs::RagdollPreset;
using Game::Configs::RagdollPresetsPack;
using Game::Configs::SettingsError;
using Json = nlohmann::json;

// Names the source in fault messages; the tests that pass it parse text from memory and read
// nothing from this path.
constexpr const char* File = "assets/settings/FinishTrackSettings.json";

class FinishTrackSettingsTest : public TestSupport::EngineFixture {
protected:
    FinishTrackSettingsTest() {
        // The initialisers of shipped and text have already run when this body registers the
        // components, so the settings are loaded first and checked against templates later, inside
        // the tests.
        Platform::RegisterRenderComponents(engine.Components(), TestSupport::AssetsFolder());
        Game::Views::Gameplay::RegisterFinishTrackViews(engine.Components());
    }

    const Platform::ClipLibrary& Motions() { return *engine.AnimationData().FindMotions("Ragdoll"); }
    /// The message of the fault that loading `text` (then checking it against the assets) stops on.
    std::string FaultOf(const Json& text) {
        // Parsing comes first, so a fault in the text hides any fault in the assets. A case meant
        // for the asset check must therefore still parse.
        try {
            const auto settings = Game::Configs::ParseSettings<FinishTrackSettings>(text.dump(), File);
            Game::Services::CheckFinishTrackAssets(settings, engine.Templates(), &Motions());
        } catch (const SettingsError& error) {
            return error.what();
        } catch (const Game::Configs::FieldError& error) {
            return error.what();
        }
        // Returned when nothing was thrown; it contains none of the expected messages, so a change
        // that is wrongly accepted fails its case and shows this word.
        return "taken";
    }

    FinishTrackSettings shipped = Game::Configs::LoadSettings<FinishTrackSettings>(TestSupport::AssetsFolder());
    // Must stay declared after shipped, since members are initialised in the order of their
    // declaration and this one is written from it.
    Json text = Json::parse(Game::Configs::WriteSettingsText(shipped));
};

TEST_F(FinishTrackSettingsTest, TheShippedAssetLoadsAndNamesTemplatesAndMotionsThatExist) {
    EXPECT_TRUE(shipped.IsLoaded());
    EXPECT_NO_THROW(Game::Services::CheckFinishTrackAssets(shipped, engine.Templates(), &Motions()));
}

// A preset's Distance and Duration are those of the motion it names: the forward distance at
// scale 1, and its length at the pack's speed.
TEST_F(FinishTrackSettingsTest, EveryPresetAgreesWithTheMotionItNames) {
    std::vector<const RagdollPresetsPack*> packs;
    for (const RagdollPresetsPack& pack : shipped.RagdollPresets()) packs.push_back(&pack);
    // The wall pack is held apart from the landing packs, so it is added by hand; without this its
    // presets would go unchecked.
    packs.push_back(&shipped.WallRagdollPresets());
    for (const RagdollPresetsPack* pack : packs)
        for (std::size_t i = 0; i < pack->Presets.size(); ++i) {
            // MotionName is used instead of the preset's Name, which may be empty. It joins the
            // pack's prefix and the index counted from 1: "Ragdoll_1_" with index 1 gives
            // "Ragdoll_1_2".
            const std::string name = pack->MotionName(i);
            const auto motion = Motions().Find(name);
            ASSERT_TRUE(motion) << name;
            const Platform::RecordedMotionInfo info = Platform::RecordedMotionPlayer::InfoOf(*motion);
            EXPECT_NEAR(pack->Presets[i].Distance, info.distance, 1e-3f) << name;
            // A motion of 3 seconds in a pack of speed 2 needs a Duration of 1.5.
            EXPECT_NEAR(pack->Presets[i].Duration, info.duration / pack->Speed, 1e-3f) << name;
        }
}

TEST_F(FinishTrackSettingsTest, BadPacksCurvesAndAssetsStopLoadingNamingTheAssetAndTheField) {
    struct Case {
        const char* what;
        std::function<void(Json&)> change;
        const char* message;
    };
    const Case cases[] = {
        {"no landing packs", [](Json& j) { j["_ragdollPresets"] = Json::array(); },
         "FinishTrackSettings.json: _ragdollPresets must not be empty"},
        {"a pack without presets", [](Json& j) { j["_ragdollPresets"][1]["Presets"] = Json::array(); },
         "FinishTrackSettings.json: _ragdollPresets[1].Presets must not be empty"},
        {"a wall pack without presets", [](Json& j) { j["_wallRagdollPresets"]["Presets"] = Json::array(); },
         "FinishTrackSettings.json: _wallRagdollPresets.Presets must not be empty"},
        {"a name the pack does not give", [](Json& j) { j["_ragdollPresets"][0]["Presets"][1]["Name"] = "Ragdoll_2_1"; },
         "_ragdollPresets[0].Presets[1].Name must be empty or \"Ragdoll_1_2\""},
        {"packs out of order", [](Json& j) { j["_ragdollPresets"][1]["MaxDistance"] = 1; },
         "_ragdollPresets[1].MaxDistance must be >= the MaxDistance of the pack before it"},
        {"a curve going back", [](Json& j) { j["WallCurve"][1]["Time"] = 0; }, "WallCurve[1].Time must be >"},
        {"a reversed duration range", [](Json& j) { j["FlyingDurationRange"]["Max"] = 0.1; },
         "FlyingDurationRange.Max must be >= FlyingDurationRange.Min"},
        {"no segment size", [](Json& j) { j["SegmentSize"] = 0; }, "SegmentSize must be > 0"},
        {"an unknown motion", [](Json& j) {
             // The prefix no longer fits names already stored in the presets, and parsing would
             // stop on those. Emptying them lets the text parse, so the fault comes from the
             // missing motion.
             j["_ragdollPresets"][0]["NamePrefix"] = "Ragdol_1_";
             for (Json& preset : j["_ragdollPresets"][0]["Presets"]) preset["Name"] = "";
         },
         "_ragdollPresets[0].Presets[0]: the boss's motion library \"Ragdoll\" has no ragdoll motion \"Ragdol_1_1\""},
        {"a wall motion that never hits the wall", [](Json& j) {
             // Borrows the motions of the first landing pack, so the wall preset names a motion
             // but lacks the wall event. The names are emptied for the same reason as in the case
             // before.
             j["_wallRagdollPresets"]["NamePrefix"] = "Ragdoll_1_";
             for (Json& preset : j["_wallRagdollPresets"]["Presets"]) preset["Name"] = "";
         },
         "raises no \"OnWallSmash\" event"},
        {"a template without its view", [](Json& j) { j["WallPrefab"] = "FinishSegmentView"; },
         "WallPrefab: the template \"FinishSegmentView\" has no FinishWallView"},
    };
    for (const Case& test : cases) {
        // Each case changes its own copy, so the faults do not add up from one case to the next.
        Json changed = text;
        test.change(changed);
        const std::string fault = FaultOf(changed);
        // A substring is enough, which lets a case give just the part of the message that matters
        // to it.
        EXPECT_NE(fault.find(test.message), std::string::npos) << test.what << ": " << fault;
    }
}

TEST_F(FinishTrackSettingsTest, PresetsAreChosenByDistanceAndHandedOutAsCopiesWithThePacksSpeedAndName) {
    // Only the pack's speed is raised; the presets keep their own Speed, so a 2 on the returned
    // preset must come from the pack.
    text["_ragdollPresets"][0]["Speed"] = 2;
    // With the stored name empty, "Ragdoll_1_1" below can only be put together from the prefix and
    // the index.
    text["_ragdollPresets"][0]["Presets"][0]["Name"] = "";
    const auto settings = Game::Configs::ParseSettings<FinishTrackSettings>(text.dump(), File);
    struct Case {
        float distance;
        std::int32_t index;
        const char* name;
    };
    // A distance of 15 still falls in the first pack and 15.5 already in the second, which also
    // serves 5000. The index need not be a position in the pack: index 4 gives the second preset
    // of the first pack, and index 3 the second of the next.
    const Case cases[] = {{0.0f, 0, "Ragdoll_1_1"}, {15.0f, 4, "Ragdoll_1_2"}, {15.5f, 0, "Ragdoll_2_1"},
                          {5000.0f, 3, "Ragdoll_2_2"}};
    for (const Case& test : cases)
        EXPECT_EQ(settings.GetRagdollPreset(test.distance, test.index).Name, test.name) << test.distance;
    EXPECT_EQ(settings.GetWallRagdollPreset(5).Name, "Ragdoll_Wall_2");

    const RagdollPreset first = settings.GetRagdollPreset(1.0f, 0);
    EXPECT_FLOAT_EQ(first.Speed, 2.0f);
    EXPECT_FLOAT_EQ(first.Distance, 2.5f);
    // Looks at the preset inside the settings after a copy was handed out: filling in the name and
    // speed there would leak one caller's values into later lookups.
    const RagdollPreset& stored = settings.RagdollPresets()[0].Presets[0];
    EXPECT_EQ(stored.Name, "") << "the stored preset is left as it was";
    EXPECT_FLOAT_EQ(stored.Speed, 1.0f);
}

} // namespace
