#pragma once
// The chest room's context ("ChestRoomContext" in templates): it installs the model, the
// controller and the view of its scene, and creates the controller. Its ChestRoomSettings come
// from its settings list (AddSettingsAsset, by the scene's builder); the hosting context must
// bind the LocalDataService and the RewardedVideoService for every context (cross-context).

#include <memory>

#include "framework/core/context_base.h"

namespace Tavix::Hyper::Features::ChestRoom {

class ChestRoomContext : public Tavix::Essence::ContextBase {
public:
    static constexpr const char* TemplateTypeName = "ChestRoomContext";

    /// A fresh context for a copy of the module's template (a context holds no designer fields).
    std::unique_ptr<Platform::Component> Clone() const override;

protected:
    void InstallBindings() override;
    void OnInitialized() override;
};

} // namespace Tavix::Hyper::Features::ChestRoom
