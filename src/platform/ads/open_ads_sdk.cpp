/*
 * Reads the advert option from the command line and builds the matching provider, which the caller
 * then owns. The parser scans the arguments from left to right and skips whatever is not the
 * option. An empty result means the option was absent, and that is what lets the overlay provider
 * be picked.
 */
#include "platform/ads/open_ads_sdk.h"

#include <stdexcept>
#include <string>

#include "platform/ads/overlay_ads_sdk.h"
#include "platform/log.h"

namespace Platform {
namespace {

std::invalid_argument BadValue(std::string_view given) {
    return std::invalid_argument(std::string(AdsOption) + " takes success, fail or unavailable, not \"" +
                                 std::string(given) + "\".");
}

} // namespace

std::optional<ScriptedAdsResult> ScriptedAdsResultFromArguments(std::span<const std::string_view> arguments) {
    std::optional<ScriptedAdsResult> result;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        std::string_view value;
        // `--ads fail` uses up the next argument as its value, while `--ads=fail` carries the
        // value itself. The test for `=` below keeps a longer option such as `--adsx` from
        // matching.
        if (argument == AdsOption) {
            if (i + 1 == arguments.size())
                throw std::invalid_argument(std::string(AdsOption) +
                                            " needs a result after it: success, fail or unavailable.");
            value = arguments[++i];
        } else if (argument.starts_with(AdsOption) && argument.size() > AdsOption.size() &&
                   argument[AdsOption.size()] == '=') {
            value = argument.substr(AdsOption.size() + 1);
        } else {
            continue;
        }
        // Checked at each occurrence, so a bad earlier value throws even if a good one follows.
        result = ParseScriptedAdsResult(value);
        if (!result) throw BadValue(value);
    }
    return result;
}

std::unique_ptr<AdsSdk> OpenAdsSdk(std::span<const std::string_view> arguments, MainLoop& loop,
                                   Ui::Canvas* overlayCanvas) {
    std::optional<ScriptedAdsResult> scripted = ScriptedAdsResultFromArguments(arguments);
    // A scripted result wins even when a canvas is given.
    if (!scripted && overlayCanvas) {
        Log::Info("Ads: local overlay provider.");
        return std::make_unique<OverlayAdsSdk>(loop, *overlayCanvas);
    }
    const ScriptedAdsResult result = scripted.value_or(ScriptedAdsResult::Unavailable);
    Log::Info("Ads: scripted provider, every advert answers \"" + std::string(ScriptedAdsResultName(result)) +
              "\".");
    return std::make_unique<ScriptedAdsSdk>(loop, result);
}

} // namespace Platform
