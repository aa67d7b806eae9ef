#pragma once
// The missions module's context ("MissionsContext" in templates): it installs the model, the
// four controllers and the three views of its scene, and creates the controllers. Its
// MissionsSettings come from its settings list (AddSettingsAsset, by the scene's builder); the
// hosting context must bind the LocalDataService for every context (cross-context).

#include <memory>

#include "framework/core/context_base.h"

namespace Tavix::Hyper::Features::Missions {

class MissionsContext : public Tavix::Essence::ContextBase {
public:
    static constexpr const char* TemplateTypeName = "MissionsContext";

    /// A fresh context for a copy of the module's template (a context holds no designer fields).
    std::unique_ptr<Platform::Component> Clone() const override;

protected:
    void InstallBindings() override;
    void OnInitialized() override;
};

} // namespace Tavix::Hyper::Features::Missions
