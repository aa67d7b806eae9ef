#pragma once
// Chooses the ads provider at start-up: the scripted one when the command line scripts a result
// (--ads success|fail|unavailable, or --ads=RESULT), else the overlay provider on the given
// canvas; a headless run without --ads gets the scripted "unavailable" (no advert is shown, every
// request still answers).

#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/ads/ads_sdk.h"
#include "platform/ads/scripted_ads_sdk.h"

namespace Platform {

class MainLoop;

namespace Ui {
class Canvas;
}

inline constexpr std::string_view AdsOption = "--ads";

/// The result scripted by `arguments` (program name excluded); the last --ads counts. Throws
/// std::invalid_argument naming the option when the value is missing or not one of the three.
std::optional<ScriptedAdsResult> ScriptedAdsResultFromArguments(std::span<const std::string_view> arguments);

/// The provider for this run (see above); logs which one it chose. `overlayCanvas` (null in
/// headless runs) must outlive the provider's pictures, `loop` the provider.
std::unique_ptr<AdsSdk> OpenAdsSdk(std::span<const std::string_view> arguments, MainLoop& loop,
                                   Ui::Canvas* overlayCanvas);

} // namespace Platform
