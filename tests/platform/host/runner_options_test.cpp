/*
 * Checks how command-line arguments become runner options or an error message, how the assets
 * folder is found, and what exit code a whole run gives. The parsing tests walk tables of
 * arguments and compare either the options or the exact message. The run tests go through a
 * fixture that gives the runner a temporary data folder and removes it afterwards. RUNNER_ASSETS
 * must be set when the tests start; one test unsets it for a while and puts it back.
 */
#include "platform/host/runner_options.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/image.h"

namespace Platform {
namespace {

// The views do not own their characters. The tests pass string literals, which outlive both the
// parse and its result.
std::variant<RunnerOptions, RunnerOptionsError> Parse(std::vector<std::string_view> arguments) {
    return ParseRunnerOptions(arguments);
}

TEST(RunnerOptionsTest, ReadsEveryOption) {
    auto parsed = Parse({"--host", "editor", "--headless", "--frames", "12", "--demo", "--data-dir", "d", "--assets", "a"});
    // The text after << is evaluated only when the check fails. That matters because std::get
    // throws if the variant holds the other type, so reading the error message is possible only on
    // failure.
    ASSERT_TRUE(std::holds_alternative<RunnerOptions>(parsed)) << std::get<RunnerOptionsError>(parsed).message;
    const RunnerOptions& options = std::get<RunnerOptions>(parsed);
    EXPECT_EQ(options.host, HostKind::Editor);
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.frames, 12);
    EXPECT_TRUE(options.demo);
    EXPECT_EQ(options.dataDir, std::filesystem::path("d"));
    EXPECT_EQ(options.assets, std::filesystem::path("a"));
    // Parsed on its own because --screenshot together with --headless is refused, and the line
    // above has --headless.
    EXPECT_EQ(std::get<RunnerOptions>(Parse({"--screenshot", "x.png"})).screenshot, std::filesystem::path("x.png"));
}

TEST(RunnerOptionsTest, ReadsAValueGivenAfterAnEqualsSign) {
    // Only the first equals sign separates name from value, so --assets=a=b gives the folder a=b.
    auto parsed = Parse({"--data-dir=saves", "--frames=30", "--level=4", "--assets=a=b"});
    ASSERT_TRUE(std::holds_alternative<RunnerOptions>(parsed)) << std::get<RunnerOptionsError>(parsed).message;
    const RunnerOptions& options = std::get<RunnerOptions>(parsed);
    EXPECT_EQ(options.dataDir, std::filesystem::path("saves"));
    EXPECT_EQ(options.frames, 30);
    EXPECT_EQ(options.level, 4);
    EXPECT_EQ(options.assets, std::filesystem::path("a=b"));
}

TEST(RunnerOptionsTest, ReadsTheStartLevelAndTheAdverts) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::optional<std::int32_t> level;
        bool bonus;
        std::optional<ScriptedAdsResult> ads;
    };
    // The order of options does not matter: --bonus may come before the --level it needs, so that
    // rule can be judged only once the whole line is read. A repeated option takes its last value,
    // as fail followed by success gives Success. The level stays as typed, 12 for --level 12, and
    // is empty when not given.
    const std::vector<Case> cases{
        {{}, std::nullopt, false, std::nullopt},
        {{"--level", "1"}, 1, false, std::nullopt},
        {{"--level", "12", "--bonus"}, 12, true, std::nullopt},
        {{"--bonus", "--level", "3"}, 3, true, std::nullopt},
        {{"--ads", "fail"}, std::nullopt, false, ScriptedAdsResult::Fail},
        {{"--ads=unavailable", "--headless"}, std::nullopt, false, ScriptedAdsResult::Unavailable},
        {{"--ads", "fail", "--ads", "success"}, std::nullopt, false, ScriptedAdsResult::Success},
    };
    for (const Case& c : cases) {
        auto parsed = Parse(c.arguments);
        ASSERT_TRUE(std::holds_alternative<RunnerOptions>(parsed)) << std::get<RunnerOptionsError>(parsed).message;
        const RunnerOptions& options = std::get<RunnerOptions>(parsed);
        EXPECT_EQ(options.level, c.level);
        EXPECT_EQ(options.bonus, c.bonus);
        EXPECT_EQ(options.ads, c.ads);
    }
}

TEST(RunnerOptionsTest, ReadsTheAutoplayOptions) {
    struct Case {
        std::vector<std::string_view> arguments;
        bool autoplay;
        std::int32_t levels;
        std::optional<std::uint64_t> seed;
    };
    // The number of levels is 1 unless given, while a seed that was not given stays empty and so
    // differs from --seed 0. The last seed is the largest 64-bit unsigned value, which would not
    // survive a signed type. A seed is accepted without --autoplay; --levels is not.
    const std::vector<Case> cases{
        {{}, false, 1, std::nullopt},
        {{"--headless", "--autoplay", "--level", "3"}, true, 1, std::nullopt},
        {{"--autoplay", "--levels", "5", "--seed", "42"}, true, 5, 42},
        {{"--seed", "0"}, false, 1, 0},
        {{"--seed", "18446744073709551615"}, false, 1, 18446744073709551615ull},
    };
    for (const Case& c : cases) {
        auto parsed = Parse(c.arguments);
        ASSERT_TRUE(std::holds_alternative<RunnerOptions>(parsed)) << std::get<RunnerOptionsError>(parsed).message;
        const RunnerOptions& options = std::get<RunnerOptions>(parsed);
        EXPECT_EQ(options.autoplay, c.autoplay);
        EXPECT_EQ(options.levels, c.levels);
        EXPECT_EQ(options.seed, c.seed);
    }
}

TEST(RunnerOptionsTest, RefusesBadCommandLinesSayingWhy) {
    struct Case {
        std::vector<std::string_view> arguments;
        const char* message;
    };
    // The messages are compared whole, so a change of wording in the parser must be made here too.
    // An empty value, as in --data-dir=, counts as a missing one. An argument starting with two
    // dashes is not taken as the value before it, so --screenshot --demo lacks its file name,
    // whereas -2 after --level is taken and then refused for its range. Trailing characters, as in
    // 3x, spoil a number, and 99999999999 is too large for the 32-bit level. The later rows are
    // options that are fine alone but contradict each other.
    const std::vector<Case> cases{
        {{"--frames"}, "--frames needs a number of frames"},
        {{"--frames", "0"}, "--frames must be a whole number from 1 to 1892160000, not '0'"},
        {{"--frames", "3x"}, "--frames must be a whole number from 1 to 1892160000, not '3x'"},
        {{"--frames", "9223372036854775807"},
         "--frames must be a whole number from 1 to 1892160000, not '9223372036854775807'"},
        {{"--headless=yes"}, "--headless takes no value, not 'yes'"},
        {{"--data-dir="}, "--data-dir needs a folder"},
        {{"--host", "phone"}, "--host must be device or editor, not 'phone'"},
        {{"--screenshot", "--demo"}, "--screenshot needs a PNG file name"},
        {{"--fast"}, "unknown option '--fast'"},
        {{"--headless", "--screenshot", "a.png"},
         "--screenshot draws a picture and --headless draws nothing: use one of them"},
        {{"--level"}, "--level needs a level number, 1 for the first level"},
        {{"--level", "0"}, "--level must be a level number of at least 1 (as players see it), not '0'"},
        {{"--level", "-2"}, "--level must be a level number of at least 1 (as players see it), not '-2'"},
        {{"--level", "99999999999"},
         "--level must be a level number of at least 1 (as players see it), not '99999999999'"},
        {{"--bonus"}, "--bonus needs --level N: it starts on the gem-rush level that follows Level N"},
        {{"--ads"}, "--ads needs success, fail or unavailable"},
        {{"--ads", "maybe"}, "--ads must be success, fail or unavailable, not 'maybe'"},
        {{"--ads="}, "--ads needs success, fail or unavailable"},
        {{"--host", "editor", "--ads", "fail"},
         "--ads has no effect with --host editor, which shows no adverts: drop one of them"},
        {{"--demo", "--level", "2"},
         "--demo opens the engine demo, which has no levels and no adverts: drop --level, --bonus and --ads"},
        {{"--levels", "3"}, "--levels needs --autoplay: it is the number of levels the bot plays"},
        {{"--autoplay", "--levels", "0"}, "--levels must be a whole number of at least 1, not '0'"},
        {{"--autoplay", "--levels"}, "--levels needs a number of levels"},
        {{"--seed", "-1"}, "--seed must be a whole number of at least 0, not '-1'"},
        {{"--seed", "7.5"}, "--seed must be a whole number of at least 0, not '7.5'"},
        {{"--autoplay", "--host", "editor"},
         "--autoplay steers with touches, which --host editor does not read: drop one of them"},
        {{"--autoplay", "--demo"}, "--autoplay plays the game's levels: drop --demo"},
        {{"--headless", "--offscreen"}, "--offscreen draws pictures and --headless draws nothing: use one of them"},
    };
    for (const Case& c : cases) {
        auto parsed = Parse(c.arguments);
        // A wrongly accepted line ends the test here, before std::get below could throw; the
        // expected message tells which row it was.
        ASSERT_TRUE(std::holds_alternative<RunnerOptionsError>(parsed)) << c.message;
        EXPECT_EQ(std::get<RunnerOptionsError>(parsed).message, c.message);
    }
}

TEST(RunnerOptionsTest, HelpListsEveryOption) {
    // The list is written by hand, so a new option must be added here for its help text to be
    // checked.
    for (const char* option : {"--help", "--host", "--headless", "--frames", "--screenshot", "--demo", "--data-dir",
                               "--assets", "--level", "--bonus", "--ads", "--autoplay", "--levels", "--seed",
                               "--offscreen", "--frame-stats"})
        EXPECT_NE(RunnerUsage().find(option), std::string_view::npos) << option;
}

TEST(RunnerOptionsTest, FindsTheAssetsFromTheOptionTheVariableOrAboveTheExecutable) {
    const std::filesystem::path assets = std::getenv("RUNNER_ASSETS");
    RunnerOptions options;
    options.assets = assets;
    EXPECT_EQ(FindAssetsFolder(options, "/nowhere/runner", "/nowhere"), assets);
    // RUNNER_ASSETS is still set at this point, so the throw shows that a wrong --assets folder is
    // an error and does not fall back to the variable.
    options.assets = "/nowhere";
    EXPECT_THROW(FindAssetsFolder(options, "/nowhere/runner", "/nowhere"), std::runtime_error);
    options.assets.reset();
    EXPECT_EQ(FindAssetsFolder(options, "/nowhere/runner", "/nowhere"), assets); // RUNNER_ASSETS
    // Copied before the variable is unset, because it is needed at the end to restore it.
    const std::string saved = assets.string();
    unsetenv("RUNNER_ASSETS");
    // With no option and no variable, the search climbs from the executable: from
    // build/apps/runner up to the folder that holds both build and the assets.
    EXPECT_EQ(FindAssetsFolder(options, assets.parent_path() / "build" / "apps" / "runner", "/nowhere"), assets);
    // The executable's path leads nowhere here, so the folder must come from the third argument,
    // which may be the assets folder itself.
    EXPECT_EQ(FindAssetsFolder(options, "/nowhere/runner", assets), assets);
    EXPECT_THROW(FindAssetsFolder(options, "/nowhere/runner", "/nowhere"), std::runtime_error);
    // Later tests in the same process read the variable too. The checks since it was unset are
    // EXPECTs, so one that fails still lets the test get here.
    setenv("RUNNER_ASSETS", saved.c_str(), 1);
}

class RunnerRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folders.
        // Tests within one process reuse the name, which works because TearDown empties it each
        // time.
        folder = std::filesystem::temp_directory_path() / ("runner_run_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        dataDir = (folder / "data").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    int Run(std::vector<std::string_view> arguments, const GameStarter& game = {}) {
        // Every run gets the temporary data folder, so no test writes into a player's real one.
        // The added view points into dataDir, a member that outlives the call.
        arguments.insert(arguments.end(), {"--data-dir", dataDir});
        return RunRunner(arguments, "/nowhere/runner", "/nowhere", game);
    }

    std::filesystem::path folder;
    std::string dataDir;
};

TEST_F(RunnerRunTest, HeadlessFramesExitZero) { EXPECT_EQ(Run({"--headless", "--frames", "120"}), 0); }

TEST_F(RunnerRunTest, ScreenshotWritesAPngOfTheWindowSize) {
    // SDL reads this variable when its video starts, so it has to be set before the run. With the
    // offscreen driver the test needs no display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    const std::string file = (folder / "shot.png").string();
    // Asserted, since without a successful run there may be no picture to read below.
    ASSERT_EQ(Run({"--demo", "--frames", "2", "--screenshot", file}), 0);
    Image picture = ReadImage(file);
    EXPECT_EQ(picture.width(), WindowOptions::DefaultWidth);
    EXPECT_EQ(picture.height(), WindowOptions::DefaultHeight);
}

// Exit code 2 is for a command line that is refused; a run that starts but misses its goal gives
// 1, as the autoplay test below shows.
TEST_F(RunnerRunTest, ABadCommandLineExitsTwo) { EXPECT_EQ(Run({"--frames", "none"}), 2); }

// A stand-in for the game whose bot reports one level as soon as it starts, and no more.
StartupFailure OneLevelGame(Host&, const GameLaunch& launch) {
    // The launch carries autoplay only when it was asked for, so it is tested before use.
    if (launch.autoplay) launch.autoplay->printLine("Level 1: reached the boss");
    // The empty optional means there is no failure to report.
    return [] { return std::optional<std::string>(); };
}

TEST_F(RunnerRunTest, AutoplayFailsWhenTheFramesRunOutBeforeItsLevels) {
    // The bot's one reported line counts as one finished level. Asked for two, the run ends after
    // 3 frames one level short and gives 1; asked for one, the same 3 frames are enough and it
    // gives 0.
    EXPECT_EQ(Run({"--headless", "--autoplay", "--levels", "2", "--frames", "3"}, OneLevelGame), 1);
    EXPECT_EQ(Run({"--headless", "--autoplay", "--levels", "1", "--frames", "3"}, OneLevelGame), 0);
}

} // namespace
} // namespace Platform
