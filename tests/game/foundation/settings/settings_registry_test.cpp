/*
 * Checks that a registry of settings types finds the file of each type, loads them into one set
 * and passes that set to a dependency container. The fixture registers two probe types in a fixed
 * order and gives each test a temporary assets folder. The order of registration decides the order
 * of the entries and which fault is reported first, since loading stops there.
 */
#include "game/foundation/settings/settings_registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using Game::Configs::Field;
using Game::Configs::SettingsError;
using Game::Configs::SettingsRegistry;

// Names no path of its own, so its file is looked up by the type's name:
// settings/HeroProbeSettings.json.
struct HeroProbeSettings {
    float Speed = 0.0f;
    static constexpr auto Fields() { return std::tuple{Field("Speed", &HeroProbeSettings::Speed)}; }
};

// AssetPath, relative to the assets folder, replaces the lookup by type name, so the file can lie
// outside the settings folder.
struct TrackProbeData {
    static constexpr std::string_view AssetPath = "levels/TrackProbeData.json";
    int Length = 0;
    static constexpr auto Fields() {
        // The member's default of 0 breaks this rule, so the file has to supply a real length.
        return std::tuple{Field("Length", &TrackProbeData::Length).Above(0)};
    }
};

class SettingsRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(Folder() / "settings");
        fs::create_directories(Folder() / "levels");
        // The tests rely on this order: entry 0 is HeroProbeSettings and entry 1 is
        // TrackProbeData.
        registry.Register<HeroProbeSettings>().Register<TrackProbeData>();
    }

    void Write(const fs::path& relative, const std::string& text) { _folder.Write(relative, text); }
    std::string PathOf(const fs::path& relative) const { return (_folder / relative).string(); }
    const fs::path& Folder() const { return _folder.Path(); }

    SettingsRegistry registry;

private:
    TestSupport::TemporaryFolder _folder{"settings"};
};

TEST_F(SettingsRegistryTest, LoadsEveryTypeFromItsFileAndInstallsThemByType) {
    Write("settings/HeroProbeSettings.json", R"({"Speed": 4.5})");
    Write("levels/TrackProbeData.json", R"({"Length": 12})");

    const Game::Configs::SettingsSet set = registry.LoadAll(Folder());
    ASSERT_EQ(set.Entries().size(), 2u);
    EXPECT_EQ(set.Entries()[0].Type, typeid(HeroProbeSettings));
    EXPECT_EQ(set.Entries()[1].File, PathOf("levels/TrackProbeData.json"));
    EXPECT_EQ(set.Get<HeroProbeSettings>().Speed, 4.5f);
    EXPECT_EQ(set.Get<TrackProbeData>().Length, 12);
    // For a type that was not registered, Contains answers false while Get throws, so a caller
    // that is unsure has to ask Contains first.
    EXPECT_FALSE(set.Contains<int>());
    EXPECT_THROW(set.Get<int>(), std::out_of_range);

    Tavix::Dependency::DIContainer container;
    set.InstallInto(container);
    // Compares addresses, not values: the container must hand out the set's own objects and not
    // copies of them.
    EXPECT_EQ(&container.GetInstance<HeroProbeSettings>(), &set.Get<HeroProbeSettings>());
    EXPECT_EQ(&container.GetInstance<TrackProbeData>(), &set.Get<TrackProbeData>());
}

TEST_F(SettingsRegistryTest, TheFirstFaultyAssetStopsLoadingWithItsFileNamed) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        std::string message;
    };
    // In the folder case the levels file is absent too, yet the error names the settings file,
    // because that type was registered first.
    const std::vector<Case> cases = {
        {"missing file", [this] { Write("levels/TrackProbeData.json", R"({"Length": 1})"); },
         PathOf("settings/HeroProbeSettings.json") +
             ": the file does not exist; add it or check the assets folder"},
        {"folder in place of the file",
         [this] { fs::create_directories(Folder() / "settings/HeroProbeSettings.json"); },
         PathOf("settings/HeroProbeSettings.json") + ": is a folder, not a settings file"},
        {"bad value in the second file",
         [this] {
             Write("settings/HeroProbeSettings.json", R"({"Speed": 1})");
             // The first file is valid, so loading gets past it and stops here, where 0 is not
             // above 0.
             Write("levels/TrackProbeData.json", R"({"Length": 0})");
         },
         PathOf("levels/TrackProbeData.json") + ": Length must be > 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the previous case left. The folder made in place of HeroProbeSettings.json
        // would otherwise block the next case from writing a file of that name.
        fs::remove_all(Folder() / "settings");
        fs::remove_all(Folder() / "levels");
        fs::create_directories(Folder() / "settings");
        fs::create_directories(Folder() / "levels");
        c.prepare();
        try {
            registry.LoadAll(Folder());
            ADD_FAILURE() << "loaded";
        } catch (const SettingsError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

TEST_F(SettingsRegistryTest, ATypeIsRegisteredOnce) {
    EXPECT_TRUE(registry.IsRegistered<TrackProbeData>());
    // SetUp has already registered this type. The error is a logic_error and not a SettingsError,
    // as the mistake lies in the code and not in an asset.
    EXPECT_THROW(registry.Register<TrackProbeData>(), std::logic_error);
}

} // namespace
