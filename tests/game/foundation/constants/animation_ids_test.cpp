/*
 * Checks one table of animator parameter names, ids and kinds from two directions. The first test
 * recomputes each id by hashing its name. The second loads the animation assets and looks for a
 * parameter with the same id and kind. Both tests walk the same table, so a row added there is
 * covered by both.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "game/foundation/constants/flags.h"
#include "game/foundation/constants/triggers.h"
#include "platform/animation/animation_assets.h"
#include "platform/animation/string_to_hash.h"

namespace {

using Game::Constants::Flags;
using Game::Constants::Triggers;
using Platform::AnimatorParameterType;

struct AnimationId {
    std::string_view name;
    std::int32_t id;
    AnimatorParameterType type;
};

// IsDead is the one Bool row. The kind column matters in the second test, where a parameter with
// the right id but another kind does not count as a match.
constexpr AnimationId Ids[] = {
    {"Run", Triggers::Run, AnimatorParameterType::Trigger},
    {"Attack", Triggers::Attack, AnimatorParameterType::Trigger},
    {"Victory", Triggers::Victory, AnimatorParameterType::Trigger},
    {"Restart", Triggers::Restart, AnimatorParameterType::Trigger},
    {"Punch_Left", Triggers::PunchLeft, AnimatorParameterType::Trigger},
    {"Punch_Right", Triggers::PunchRight, AnimatorParameterType::Trigger},
    {"Hurt", Triggers::Hurt, AnimatorParameterType::Trigger},
    {"Fall", Triggers::Fall, AnimatorParameterType::Trigger},
    {"Fatality", Triggers::Fatality, AnimatorParameterType::Trigger},
    {"Kick", Triggers::Kick, AnimatorParameterType::Trigger},
    {"Push", Triggers::Push, AnimatorParameterType::Trigger},
    {"Pulse", Triggers::Pulse, AnimatorParameterType::Trigger},
    {"FlyingStart", Triggers::FlyingStart, AnimatorParameterType::Trigger},
    {"ChestOpen", Triggers::ChestOpen, AnimatorParameterType::Trigger},
    {"ChestDamage", Triggers::ChestDamage, AnimatorParameterType::Trigger},
    {"IsDead", Flags::IsDead, AnimatorParameterType::Bool},
};

TEST(AnimationIdsTest, EachIdIsTheAnimationSystemsIdOfItsName) {
    for (const AnimationId& entry : Ids)
        EXPECT_EQ(entry.id, Platform::StringToHash(entry.name)) << entry.name;
}

TEST(AnimationIdsTest, EachIdIsAParameterOfAShippedAnimatorController) {
    const char* assets = std::getenv("RUNNER_ASSETS");
    // A fatal check, so the test ends here before a null pointer could reach the path constructor,
    // which needs a real string.
    ASSERT_NE(assets, nullptr) << "RUNNER_ASSETS is not set: run the tests through ctest";
    const auto library =
        Platform::AnimationAssets::LoadFolder(std::filesystem::path(assets) / "animations");
    constexpr std::string_view Controllers[] = {"Hero", "Boss", "Chest", "GemRushGauge"};

    for (const AnimationId& entry : Ids) {
        // One match in one controller is enough: once set, the flag stays true through the
        // remaining controllers, so a parameter that exists only in Chest still passes.
        bool found = false;
        for (std::string_view name : Controllers) {
            const auto controller = library.FindController(name);
            ASSERT_NE(controller, nullptr) << name;
            for (const Platform::AnimatorParameter& parameter : controller->Parameters())
                found = found || (parameter.id == entry.id && parameter.type == entry.type);
        }
        EXPECT_TRUE(found) << entry.name << " is not a parameter of that kind in any controller";
    }
}

} // namespace
