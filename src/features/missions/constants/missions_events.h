#pragma once
// The missions module's events: the only way it and its host talk. They cross contexts, so a
// host in another context (the game's) reaches the module's context and hears what it sends.

#include <string>

#include "features/data/reward_data.h"
#include "features/missions/data/missions_user_progress.h"
#include "framework/core/tavix_event.h"

namespace Tavix::Hyper::Features::Missions::Constants {

struct MissionsEvents {
    MissionsEvents() = delete;

    template <class... T>
    using Event = Tavix::Essence::TavixEvent<T...>;

    /// Host → module: show the missions popup.
    inline static const Event<> OpenMissions = Event<>().CrossContext();
    /// Host → module: a new sequence begins (nothing to do in this module).
    inline static const Event<> StartNewSequence = Event<>().CrossContext();
    /// Host → module: points for an active mission.
    inline static const Event<Data::MissionsStepUpdateData> MissionUpdated =
        Event<Data::MissionsStepUpdateData>().CrossContext();
    /// Module: a mission reached its target (its ID).
    inline static const Event<std::string> MissionCompleted = Event<std::string>().CrossContext();
    /// Module → host: the player claimed a mission's or a sequence's reward; the host pays it.
    inline static const Event<Hyper::Game::Data::RewardData> RewardClaimed =
        Event<Hyper::Game::Data::RewardData>().CrossContext();
};

} // namespace Tavix::Hyper::Features::Missions::Constants
