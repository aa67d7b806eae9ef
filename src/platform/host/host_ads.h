#pragma once
// The ads provider of one run of the game, chosen from the host and the command line:
//
//   editor host        the scripted "unavailable": the editor shows no adverts
//   headless           the scripted provider, answering as --ads says, "success" by default
//   window, offscreen  OpenAdsSdk: the scripted provider when --ads is given, otherwise the
//                      overlay provider, drawn on a canvas of its own above the game's
//
// The provider lives on an object of the engine's persistent scene, which goes after every
// loaded scene (so after the game's contexts and their services) and, within that scene,
// before the overlay's canvas. Main thread only.

#include <span>
#include <string_view>

#include "platform/ads/ads_sdk.h"
#include "platform/host/host.h"
#include "platform/host/runner_options.h"

namespace Platform {

/// Canvases drawn later are hit first: the overlay sits above every canvas of the game.
inline constexpr int AdsOverlaySortOrder = 1000;
inline constexpr const char* AdsProviderObjectName = "AdsProvider";
inline constexpr const char* AdsOverlayObjectName = "AdsOverlay";

/// Opens the run's provider (see above) and logs which; it lives until the host's engine ends.
/// `arguments` is the whole command line (program name excluded).
AdsSdk& OpenHostAds(Host& host, const RunnerOptions& options, std::span<const std::string_view> arguments);

} // namespace Platform
