/*
 * Checks how a host, a profile and optional debug settings combine into the flags the game asks
 * for. The flags are process-wide static state: Configure sets the host and profile, Initialize
 * hands over the settings, and the queries are read back together as one Flags value. Because the
 * tests change that shared state, the fixture puts it back after each of them.
 */
#include "game/foundation/data/game_flags.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/foundation/configs/debug_settings.h"

namespace {

using Game::Configs::DebugSettings;
using Game::DataTypes::GameFlags;
using Game::DataTypes::Host;
using Game::DataTypes::Profile;

class GameFlagsTest : public ::testing::Test {
protected:
    // The test that checks the starting state reads it before configuring anything, so it passes
    // after another test only because of this reset.
    void TearDown() override {
        GameFlags::Configure(Host::Device);
        GameFlags::Initialize(nullptr);
    }
};

struct Flags {
    bool devVersion;
    bool releaseVersion;
    bool creativeMode;
    bool bossAttackDisabled;
    bool adsDisabled;

    // Compares the members in turn, so one EXPECT_EQ covers a whole row of the table.
    friend bool operator==(const Flags&, const Flags&) = default;
};

Flags Read() {
    return {GameFlags::IsDevVersion(), GameFlags::IsReleaseVersion(), GameFlags::IsCreativeMode(),
            GameFlags::DisableBossAttack(), GameFlags::IsAdsDisabled()};
}

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages; without it a
// mismatch would print as raw bytes.
void PrintTo(const Flags& flags, std::ostream* out) {
    *out << "{dev " << flags.devVersion << ", release " << flags.releaseVersion << ", creative "
         << flags.creativeMode << ", boss attack off " << flags.bossAttackDisabled
         << ", ads off " << flags.adsDisabled << "}";
}

TEST_F(GameFlagsTest, TheHostAndProfileDecideTheBuildFlagsAndOnlyDevelopmentVersionsHonourDebugSettings) {
    auto overrides = std::make_shared<DebugSettings>();
    overrides->IsCreativeMode = true;
    overrides->DisableBossAttack = true;
    overrides->DisableAds = true;
    const auto shipped = std::make_shared<const DebugSettings>();

    struct Case {
        const char* name;
        Host host;
        std::shared_ptr<const DebugSettings> settings;
        Flags expected;
        Profile profile = Profile::Player;
    };
    // Overrides count only in a development version: with all three on, a plain device still reads
    // as release with nothing switched off, while Profile::Development gives {true, false, true,
    // true, true}. The editor has ads off even with null settings; a development device does not.
    const Case cases[] = {
        {"device, no settings", Host::Device, nullptr, {false, true, false, false, false}},
        {"device, shipped settings", Host::Device, shipped, {false, true, false, false, false}},
        {"device, every override on", Host::Device, overrides, {false, true, false, false, false}},
        {"editor, no settings", Host::Editor, nullptr, {true, false, false, false, true}},
        {"editor, shipped settings", Host::Editor, shipped, {true, false, false, false, true}},
        {"editor, every override on", Host::Editor, overrides, {true, false, true, true, true}},
        {"device --dev, shipped settings", Host::Device, shipped, {true, false, false, false, false},
         Profile::Development},
        {"device --dev, every override on", Host::Device, overrides, {true, false, true, true, true},
         Profile::Development},
        {"editor with the development profile", Host::Editor, shipped, {true, false, false, false, true},
         Profile::Development},
    };
    for (const Case& test : cases) {
        GameFlags::Configure(test.host, test.profile);
        GameFlags::Initialize(test.settings);
        EXPECT_EQ(Read(), test.expected) << test.name;
        EXPECT_EQ(GameFlags::IsEditorHost(), test.host == Host::Editor) << test.name;
    }
}

TEST_F(GameFlagsTest, StartsAsADeviceAndSeesLaterChangesOfTheStoredSettings) {
    EXPECT_EQ(GameFlags::CurrentHost(), Host::Device);
    EXPECT_TRUE(GameFlags::IsReleaseVersion());
    EXPECT_TRUE(GameFlags::IsAndroid);
    EXPECT_FALSE(GameFlags::IsIOS);
    EXPECT_FALSE(GameFlags::IsEditorMode);
    EXPECT_EQ(GameFlags::Settings(), nullptr);

    auto settings = std::make_shared<DebugSettings>();
    GameFlags::Configure(Host::Editor);
    GameFlags::Initialize(settings);
    EXPECT_EQ(GameFlags::Settings(), settings.get());
    EXPECT_FALSE(GameFlags::IsCreativeMode());
    // Changed through the test's own pointer after Initialize; the flag follows because it is read
    // from that same object on each query.
    settings->IsCreativeMode = true;
    EXPECT_TRUE(GameFlags::IsCreativeMode());
}

} // namespace
