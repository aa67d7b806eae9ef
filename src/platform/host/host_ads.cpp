/*
 * Picks the advert provider of one run and gives its ownership to a component on the engine's
 * persistent scene. The holder's object is created first, then a scripted provider or OpenAdsSdk
 * is chosen, and the result moves into the holder. Creation order sets destruction order, so the
 * provider goes before the canvas it may draw on.
 */
#include "platform/host/host_ads.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/ads/open_ads_sdk.h"
#include "platform/log.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_component.h"

namespace Platform {

namespace {

/// Owns the provider; drops it when its object is destroyed, while the overlay canvas (made
/// after it) still exists.
class AdsProviderHolder final : public Component {
public:
    explicit AdsProviderHolder(std::unique_ptr<AdsSdk> sdk) : _sdk(std::move(sdk)) {}

    // Valid until OnDestroy, which leaves the pointer null.
    AdsSdk& sdk() const { return *_sdk; }

    std::unique_ptr<Component> Clone() const override {
        throw std::logic_error("AdsProviderHolder: the run has one ads provider; its holder cannot be copied.");
    }

protected:
    void OnDestroy() override { _sdk.reset(); }

private:
    std::unique_ptr<AdsSdk> _sdk;
};

std::unique_ptr<AdsSdk> Scripted(MainLoop& loop, ScriptedAdsResult result, std::string_view reason) {
    Log::Info("Ads: scripted provider (" + std::string(reason) + "), every advert answers \"" +
              std::string(ScriptedAdsResultName(result)) + "\".");
    return std::make_unique<ScriptedAdsSdk>(loop, result);
}

} // namespace

AdsSdk& OpenHostAds(Host& host, const RunnerOptions& options, std::span<const std::string_view> arguments) {
    Scene& persistent = host.engine().Scenes().persistentScene();
    MainLoop& loop = host.engine().Loop();
    // The holder's object first: the scene destroys its roots in order.
    GameObject& holderObject = persistent.CreateGameObject(AdsProviderObjectName);

    std::unique_ptr<AdsSdk> sdk;
    // Tested first, so a headless editor run also answers unavailable.
    if (host.kind() == HostKind::Editor) {
        sdk = Scripted(loop, ScriptedAdsResult::Unavailable, "the editor host shows no adverts");
    } else if (options.headless) {
        sdk = Scripted(loop, options.ads.value_or(ScriptedAdsResult::Success), "headless run");
    } else {
        Ui::Canvas* overlay = nullptr;
        // With --ads given, the overlay stays null and no canvas object is created.
        if (!options.ads) {
            overlay = &persistent.CreateGameObject(AdsOverlayObjectName).AddComponent<Ui::CanvasComponent>().canvas();
            overlay->SetSortOrder(AdsOverlaySortOrder);
        }
        sdk = OpenAdsSdk(arguments, loop, overlay);
    }
    // The returned reference points into the holder, so callers must not keep it past the
    // persistent scene.
    return holderObject.AddComponent<AdsProviderHolder>(std::move(sdk)).sdk();
}

} // namespace Platform
