#pragma once
// What the finale tests share: the whole game started headless, the mode controllers of the
// level flow at hand, taps as TouchBegan, frames run until an event has been heard, and the
// events of a finale recorded in the order they are dispatched ("CameraShake(1)" with its force).

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/composition/game_start_fixture.h"
#include "game/foundation/constants/events.h"
#include "game/gameplay/characters/hero_view.h"
#include "game/level/flow/level_controller.h"
#include "platform/math/vector3.h"
#include "platform/time/time.h"

namespace TestSupport {

class FinaleFixture : public GameStartFixture {
protected:
    using Events = Game::Constants::Events;
    using HeroState = Game::Constants::HeroState;
    using Strings = std::vector<std::string>;
    using NamedEvent = std::pair<const Tavix::Essence::TavixEvent<>*, const char*>;

    template <class T>
    T& Get() {
        return scenes->Context()->Container().GetInstance<T>();
    }
    /// A mode controller, a child of the level flow.
    template <class T>
    T& Mode() {
        auto* level = FindController<Game::Controllers::Gameplay::LevelController>();
        for (std::size_t i = 0; level && i < level->ChildCount(); ++i)
            if (auto* found = dynamic_cast<T*>(&level->ChildAt(i))) return *found;
        throw std::logic_error("the level flow made no such controller");
    }
    Game::Views::Gameplay::HeroView& HeroView() { return Get<Game::Views::Gameplay::HeroView>(); }

    void Tap() { scenes->Context()->DispatchEvent(Events::TouchBegan, Platform::Vector3{540.0f, 960.0f, 0.0f}); }
    void Dispatch(const Tavix::Essence::TavixEvent<>& event) { scenes->Context()->DispatchEvent(event); }
    void NextFrame() { AdvanceFrame(Frame); }
    /// Frames of 1/60 s covering `seconds`, and one more.
    void RunFor(double seconds) {
        for (double run = 0.0; run <= seconds; run += Frame) NextFrame();
    }
    /// Frames until `seconds` of game time have passed (slow motion stretches them), and one more;
    /// at most ten times as many frames as real time would take.
    void RunForGameTime(double seconds) {
        const double start = Platform::Time::time();
        for (double run = 0.0; Platform::Time::time() - start <= seconds && run <= 10.0 * seconds; run += Frame)
            NextFrame();
        NextFrame();
    }
    /// Runs frames until `event` has been heard, at most `seconds` of them; whether it was.
    bool RunUntilHeard(const std::string& event, double seconds) {
        for (double run = 0.0; run <= seconds; run += Frame) {
            if (Heard(event)) return true;
            NextFrame();
        }
        return Heard(event);
    }
    bool Heard(const std::string& event) const { return Count(event) > 0; }
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(heard.begin(), heard.end(), event));
    }

    /// From now on each of `events` is written to `heard` by its name when dispatched, and
    /// CameraShake with its force.
    void Record(std::span<const NamedEvent> events) {
        auto& root = *scenes->Context()->RootController();
        for (const auto& [event, name] : events) root.AddListener(*event, [this, name] { heard.emplace_back(name); });
        root.AddListener(Events::CameraShake, [this](const float& force) {
            std::ostringstream entry;
            entry << "CameraShake(" << force << ')';
            heard.push_back(entry.str());
        });
    }

    Strings heard;
};

} // namespace TestSupport
