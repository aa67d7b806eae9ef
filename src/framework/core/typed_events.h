#pragma once
// The game's named payload events. Each is exactly a TavixEvent<T>, so catalogue entries mark
// and pass them like any other event. ColorEvent belongs with ColorType in the game layer.

#include <cstdint>

#include "framework/core/callback.h"
#include "framework/core/tavix_event.h"

namespace Game::Constants {

/// Carries an action to run (which may be empty).
using ActionEvent = Tavix::Essence::TavixEvent<Tavix::Signals::Callback<>>;
using IntEvent = Tavix::Essence::TavixEvent<std::int32_t>;
using FloatEvent = Tavix::Essence::TavixEvent<float>;

} // namespace Game::Constants
