// Whole runs on a headless host, as `runner --headless` plays them: a scripted finger, and the
// steering bot, each run twice from the same seed.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/autoplay/host_autoplay.h"
#include "game/autoplay/level_report.h"
#include "game/composition/startup.h"
#include "game/foundation/configs/gem_rush_settings.h"
#include "game/foundation/constants/events.h"
#include "game/foundation/data/game_flags.h"
#include "game/foundation/models/game_model.h"
#include "game/level/walls/wall_view.h"
#include "platform/ads/scripted_ads_sdk.h"
#include "platform/host/host.h"
#include "platform/random.h"
#include "platform/storage/current_store.h"
#include "platform/storage/key_value_store.h"
#include "support/allocation_counter.h"
#include "support/engine_fixture.h"

namespace Game::Autoplay {
namespace {

constexpr std::int32_t FirstLevel = 1;
constexpr std::uint64_t Seed = 20240611;
constexpr std::int64_t ScriptedFrames = 900;
// Enough frames for the bot's levels to end one way or another.
constexpr std::int64_t BotFrameLimit = 60 * 60 * 8;

// One headless game: an in-memory record, adverts that succeed, the engine's random numbers
// seeded, the run started at FirstLevel.
class HeadlessGame {
public:
    /// `display` Offscreen renders every frame without a window (SDL's offscreen driver).
    explicit HeadlessGame(Platform::DisplayMode display = Platform::DisplayMode::Headless) {
        Platform::HostOptions options;
        options.display = display;
        options.assetsFolder = TestSupport::AssetsFolder();
        host = std::make_unique<Platform::Host>(options);
        ads = std::make_unique<Platform::ScriptedAdsSdk>(host->engine().Loop(), Platform::ScriptedAdsResult::Success);
    }
    ~HeadlessGame() {
        DataTypes::GameFlags::Configure(DataTypes::Host::Device);
        DataTypes::GameFlags::Initialize(nullptr);
    }

    /// Starts the game, played by `autoplay` when given, on `firstLevel` or the bonus level after it.
    void Start(std::shared_ptr<AutoplayRun> autoplay = nullptr, std::int32_t firstLevel = FirstLevel,
               std::uint64_t seed = Seed, bool bonus = false) {
        Platform::Random::Global().Seed(seed);
        StartupOptions startup{DataTypes::Host::Device, ads.get(), LevelStartAt(firstLevel, bonus)};
        startup.autoplay = std::move(autoplay);
        scenes = RegisterGameScenes(host->engine(), startup);
        StartGame(host->engine());
    }

    void Run(std::int64_t frames) {
        host->Run({frames, true, [this] { return !scenes->Failure(); }});
        ASSERT_FALSE(scenes->Failure()) << *scenes->Failure();
    }

    const Models::GameModel& Model() { return scenes->Context()->Container().GetInstance<Models::GameModel>(); }

    // Hero position, level, colour, mobs collected, walls broken and the model's other run fields.
    std::uint64_t StateHash() {
        auto& container = scenes->Context()->Container();
        const Models::GameModel& model = container.GetInstance<Models::GameModel>();
        std::int32_t wallsBroken = 0;
        for (const Views::Gameplay::WallView* wall : container.GetInstance<std::vector<Views::Gameplay::WallView*>>())
            if (!wall->IsIntact()) ++wallsBroken;
        std::uint64_t hash = 14695981039346656037ull;
        auto mix = [&hash](std::uint32_t value) { hash = (hash ^ value) * 1099511628211ull; };
        auto mixVector = [&](const Platform::Vector3& v) {
            for (const float f : {v.x, v.y, v.z}) mix(std::bit_cast<std::uint32_t>(f));
        };
        mixVector(model.HeroPosition);
        mixVector(model.CameraPointerPosition);
        for (const std::int32_t value :
             {model.Level, model.HeroLevel, static_cast<std::int32_t>(model.HeroColor), model.MobsCollected, wallsBroken,
              static_cast<std::int32_t>(model.HeroState), model.HeroMaxLevel, model.HeroTargetLevel, model.BossLevel,
              model.GemsCollected, model.GemsInLevel, model.MaxMobsInLevel, static_cast<std::int32_t>(model.IsHeroBeaten)})
            mix(static_cast<std::uint32_t>(value));
        mix(std::bit_cast<std::uint32_t>(model.HeroSpeed));
        return hash;
    }

    Platform::KeyValueStore store{std::filesystem::path(Platform::KeyValueStore::InMemory)};
    Platform::ScopedKeyValueStore useStore{store};
    std::unique_ptr<Platform::Host> host;
    std::unique_ptr<Platform::ScriptedAdsSdk> ads;
    std::shared_ptr<GameScenes> scenes;
};

// A tap once the level is up, then a drag right, left and back, frame by frame.
void ScriptedTouches(Platform::Input& input, std::int64_t frame) {
    constexpr Platform::TouchSource Finger{ScriptedFinger::TouchDevice, 0};
    constexpr std::int64_t TapFrame = 120;
    constexpr std::int64_t DragFrom = 140;
    constexpr std::int64_t DragFrames = 600;
    const Platform::Vector2 middle = input.screenSize() * 0.5f;
    if (frame == TapFrame) input.FingerDown(Finger, middle);
    if (frame == TapFrame + 1) input.FingerUp(Finger, middle);
    if (frame == DragFrom) input.FingerDown(Finger, middle);
    if (frame > DragFrom && frame < DragFrom + DragFrames) {
        const float phase = static_cast<float>(frame - DragFrom) / 120.0f;
        const float sway = (phase - 2.0f * static_cast<float>(static_cast<int>(phase / 2.0f))) - 1.0f;
        input.FingerMove(Finger, {middle.x * (1.0f + 0.5f * sway), middle.y});
    }
    if (frame == DragFrom + DragFrames) input.FingerUp(Finger, middle);
}

TEST(AutoplayRunTest, AScriptedTouchSequenceEndsInTheSameStateOnEveryRun) {
    std::vector<std::uint64_t> hashes;
    for (int run = 0; run < 2; ++run) {
        HeadlessGame game;
        game.Start();
        std::int64_t frame = 0;
        Platform::LoopConnection touches =
            game.host->AddInputSource([&frame](Platform::Input& input) { ScriptedTouches(input, frame++); });
        game.Run(ScriptedFrames);
        EXPECT_GT(game.Model().HeroPosition.z, 0.0f) << "the tap did not start the run";
        hashes.push_back(game.StateHash());
    }
    EXPECT_EQ(hashes[0], hashes[1]);
}

TEST(AutoplayRunTest, TheBotPrintsTheSameLinesOnTheSameSeed) {
    constexpr std::int32_t Levels = 2;
    std::vector<std::vector<std::string>> runs;
    for (int run = 0; run < 2; ++run) {
        std::vector<std::string> lines;
        HeadlessGame game;
        HostAutoplay bot(*game.host, {Levels, [&lines](std::string_view line) { lines.emplace_back(line); }});
        game.Start(bot.Run());
        game.Run(BotFrameLimit);
        EXPECT_TRUE(game.host->engine().Loop().IsQuitting()) << "the run does not end after its levels";
        runs.push_back(lines);
    }
    ASSERT_EQ(runs[0].size(), static_cast<std::size_t>(Levels));
    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_EQ(runs[0][0].rfind("level 1: won x", 0), 0u) << runs[0][0];
}

// Obstacles move with the hero's distance to them: the bot reads where their dangerous parts
// will be when he gets there, so it runs through levels of moving obstacles unharmed.
TEST(AutoplayRunTest, TheBotRunsThroughMovingObstacles) {
    struct ObstacleLevel {
        std::int32_t level;
        std::uint64_t seed;
    };
    const ObstacleLevel levels[] = {
        {4, Seed},  // the first level with obstacles beyond the tutorials
        {134, 5},   // a level of the rotation whose arms sweep past between samples half a metre apart
        {230, 5},   // a sweeper across the road met by a hero of level 30: the one way is at the road's edge
        {35, 5},    // the same level's bar across the road, met by a hero of level 30
        {124, 5},   // a sweeper met by a hero halfway between the ways round it, his finger lifting on the way
    };
    for (const ObstacleLevel& obstacleLevel : levels) {
        std::vector<std::string> lines;
        HeadlessGame game;
        HostAutoplay bot(*game.host, {1, [&lines](std::string_view line) { lines.emplace_back(line); }});
        game.Start(bot.Run(), obstacleLevel.level, obstacleLevel.seed);
        game.Run(BotFrameLimit);
        ASSERT_EQ(lines.size(), 1u) << "level " << obstacleLevel.level;
        EXPECT_EQ(lines[0].find("failed"), std::string::npos) << lines[0];
    }
}

// Steady play allocates nothing: the bot plays a level, then the same level again (the model is
// set back once the first play is reported, so that advancing brings it once more). The second
// play is measured whole, from the frame after its level was built to its report: the start
// screen, the run, the finale (the fight, the flight and the win popup, or the chest) and the
// claim. The first play fills the pools (objects, sequence frames, lists grown to the level's
// size); any allocation is listed with its call stack.
TEST(AutoplayRunTest, TheBotPlaysALevelAgainWithoutAllocating) {
    struct Replay {
        const char* name;
        Platform::DisplayMode display;
        std::int32_t level;
        bool bonus;
        bool rage;  // rage mode begins in the play
    };
    const Replay replays[] = {
        {"headless, the longest level, with rage mode and a rewarded video", Platform::DisplayMode::Headless, 16, false,
         true},
        {"rendered, the first level", Platform::DisplayMode::Offscreen, 1, false, false},
        {"headless, a gem-rush level", Platform::DisplayMode::Headless, 3, true, false},
        {"headless, a level whose replay completes a mission", Platform::DisplayMode::Headless, 6, false, true},
    };
    constexpr double Frame = 1.0 / 60.0;
    constexpr std::int64_t MinimumMeasuredFrames = 60 * 10;
    for (const Replay& replay : replays) {
        HeadlessGame game(replay.display);
        std::vector<LevelReport> reports;
        reports.reserve(2);
        std::optional<TestSupport::AllocationScope> measuring;
        std::optional<TestSupport::AllocationTrace> trace;
        std::size_t allocations = 0;
        bool rebuilt = false;
        Tavix::Signals::Callback<> loaded;
        auto run = std::make_shared<AutoplayRun>(
            2,
            [&](const LevelReport& report) {
                reports.push_back(report);
                if (measuring) {
                    allocations = measuring->Count();
                    trace->Stop();
                    measuring.reset();
                    return;
                }
                auto& model = game.scenes->Context()->Container().GetInstance<Models::GameModel>();
                // Advancing from a regular level with a bonus after it goes to that bonus, and
                // from a bonus to the next regular level.
                if (replay.bonus) {
                    model.IsGemRushMode = false;
                } else {
                    model.Level -= 1;
                    model.IsGemRushMode = true;
                }
                loaded = game.scenes->Context()->RootController()->AddListener(Constants::Events::LevelLoaded,
                                                                               [&rebuilt] { rebuilt = true; });
            },
            nullptr);
        Platform::LoopConnection finger =
            game.host->AddInputSource([run](Platform::Input& input) { run->Finger.Feed(input); });
        game.Start(run, replay.level, Seed, replay.bonus);
        bool failed = false;
        auto step = [&] {
            game.host->RunFrame(Frame);
            failed = failed || game.scenes->Failure().has_value();
        };
        std::int64_t frames = 0;
        while (!rebuilt && !failed && frames++ < BotFrameLimit) step();
        ASSERT_FALSE(failed) << replay.name << ": " << *game.scenes->Failure();
        ASSERT_TRUE(rebuilt) << replay.name << ": the first play did not end";
        game.scenes->Context()->RootController()->RemoveListener(Constants::Events::LevelLoaded, loaded);

        std::int64_t measured = 0;
        trace.emplace();
        measuring.emplace();
        while (reports.size() == 1 && !failed && frames++ < BotFrameLimit) {
            step();
            ++measured;
        }
        trace->Stop();
        ASSERT_FALSE(failed) << replay.name << ": " << *game.scenes->Failure();
        ASSERT_EQ(reports.size(), 2u) << replay.name << ": the second play did not end";
        EXPECT_EQ(reports[1].Level, reports[0].Level) << replay.name;
        EXPECT_EQ(reports[1].Bonus, replay.bonus) << replay.name;
        EXPECT_EQ(reports[1].Result, LevelResult::Won) << replay.name << ": " << FormatLevelReport(reports[1]);
        if (replay.rage) {
            EXPECT_GT(reports[1].RageCount, 0) << replay.name << ": " << FormatLevelReport(reports[1]);
        }
        EXPECT_GT(measured, MinimumMeasuredFrames) << replay.name << ": the level's play is measured";
        EXPECT_EQ(allocations, 0u) << replay.name << ": " << allocations << " allocations in " << measured
                                   << " frames (" << FormatLevelReport(reports[1]) << ")\n"
                                   << trace->Describe();
    }
}

// The bot taps through the chest's countdown at a human rate, then kicks: every landed punch
// raises the multiplier above the start, and the hero keeps his gem-rush level.
TEST(AutoplayRunTest, TheBotWinsABonusLevelWithAMultiplierItsTapsRaised) {
    std::vector<std::string> lines;
    HeadlessGame game;
    HostAutoplay bot(*game.host, {1, [&lines](std::string_view line) { lines.emplace_back(line); }});
    game.Start(bot.Run(), 3, Seed, true);
    game.Run(BotFrameLimit);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].rfind("level 3 (bonus): won x", 0), 0u) << lines[0];
    const auto& settings = game.scenes->Settings().Get<Configs::GemRushSettings>();
    // The line's multiplier: the model's is reset by the next level, which the win popup loads.
    const std::size_t at = lines[0].find(": won x") + std::string(": won x").size();
    EXPECT_GT(std::stof(lines[0].substr(at)), settings.StartMultiplier + 1.0f) << "several punches landed";
    EXPECT_NE(lines[0].find(", hero level " + std::to_string(settings.HeroLevelInGemRush) + ","), std::string::npos)
        << lines[0];
    EXPECT_NE(lines[0].find(", gems "), std::string::npos) << lines[0];
}

} // namespace
} // namespace Game::Autoplay
