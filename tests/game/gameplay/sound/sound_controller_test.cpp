/*
 * Checks which sound each game event plays, using the shipped sound settings and an audio backend
 * that records clips instead of playing them. The fixture installs that backend, then starts the
 * controller with the sound player; the tests dispatch events and read back what was recorded. One
 * test compares every mapped event with its clip, the other checks the switch that silences them.
 */
#include "game/gameplay/sound/sound_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../controller_fixture.h"
#include "game/foundation/constants/events.h"
#include "game/foundation/settings/settings_loader.h"
#include "platform/audio/audio.h"
#include "platform/audio/recording_audio_backend.h"

namespace {

using Game::Configs::SoundSettings;
using Game::Constants::Events;
using Game::Controllers::Gameplay::SoundController;
using Strings = std::vector<std::string>;

class SoundControllerTest : public TestSupport::ControllerFixture {
protected:
    SoundControllerTest() {
        settings = Game::Configs::LoadSettings<SoundSettings>(TestSupport::AssetsFolder());
        StartContext([this](TestSupport::TestContext& c) {
            c.BindInstance(model);
            c.BindInstance(settings);
            c.Bind<Game::Services::SoundPlayer>();
            c.BindController<SoundController>();
        });
    }
    // The recording is cleared first, so the result holds the clips of this event alone, and
    // comparing it with a one-element list also rules out a second sound.
    Strings Heard(const Tavix::Essence::TavixEvent<>& event) {
        backend->Clear();
        Dispatch(event);
        return backend->Clips();
    }

    // Not owned: the recorder is handed over to the audio below. This pointer must be declared
    // before it, since the initializer of audio assigns it and a later default of nullptr would
    // wipe that out.
    Platform::RecordingAudioBackend* backend = nullptr;
    Platform::Audio audio{[this] {
        auto recording = std::make_unique<Platform::RecordingAudioBackend>();
        backend = recording.get();
        return recording;
    }()};
    Platform::ScopedAudio installed{audio};
    SoundSettings settings;
    Game::Models::GameModel model;
};

TEST_F(SoundControllerTest, EachMomentPlaysItsShippedSound) {
    for (const Game::Configs::SoundEffect* effect : settings.Effects())
        EXPECT_TRUE(audio.HasClip(effect->Clip)) << effect->Clip << " was not loaded";
    const struct {
        const Tavix::Essence::TavixEvent<>* event;
        std::string clip;
    } table[] = {
        {&Events::GemCollected, "Gem"},           {&Events::WallBreak, "WallBreak"},
        {&Events::CollideObstacle, "ObstacleHit"}, {&Events::HeroPunch, "Punch"},
        {&Events::BossPunch, "Punch"},            {&Events::HeroFatality, "FinishingBlow"},
        {&Events::BossFatality, "FinishingBlow"}, {&Events::BossFall, "BossLanding"},
        {&Events::ChestOpen, "ChestOpen"},        {&Events::BalanceCounting, "GemCount"},
        {&Events::ButtonClicked, "Button"},       {&Events::LevelCompleted, "Win"},
        {&Events::LevelFailed, "Fail"},
    };
    // The table's events are all different, so equal sizes mean that an entry added to the
    // controller's dictionary fails here until the table lists it too.
    ASSERT_EQ(std::size(table), SoundController::Dictionary().size());
    for (const auto& entry : table) EXPECT_EQ(Heard(*entry.event), Strings{entry.clip}) << entry.clip;

    backend->Clear();
    // Collecting a mob carries a colour, so it does not fit the table of events without arguments
    // and is checked apart, along with its volume.
    Dispatch(Events::MobCollected, Game::Constants::ColorType::Second);
    ASSERT_EQ(backend->PlayedSounds().size(), 1u);
    EXPECT_EQ(backend->PlayedSounds()[0].clip, "Collect");
    EXPECT_FLOAT_EQ(backend->PlayedSounds()[0].volume, settings.MobCollected.Volume);
}

TEST_F(SoundControllerTest, NothingPlaysWhileSoundIsSwitchedOff) {
    model.IsSoundDisabled = true;
    backend->Clear();
    Dispatch(Events::MobCollected, Game::Constants::ColorType::First);
    // Goes through the dictionary itself, so newly mapped events are covered without a change
    // here.
    for (const auto& [event, effect] : SoundController::Dictionary()) Dispatch(*event);
    EXPECT_TRUE(backend->PlayedSounds().empty());
    model.IsSoundDisabled = false;
    EXPECT_EQ(Heard(Events::LevelCompleted), Strings{"Win"}) << "the switch is read at each event";
}

} // namespace
