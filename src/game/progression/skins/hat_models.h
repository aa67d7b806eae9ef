#pragma once
// The hats' object trees by logical path ("Hats/LowPoly/Cap", "Hats/HiPoly/Cap"): each is an
// object template of its own (assets/hats/lowpoly/Cap.json), read through the Resources once and
// kept in the engine's template library under its logical path; Make copies it below a parent.

#include <string_view>

#include "platform/resources/resources.h"
#include "platform/scene/game_object.h"
#include "platform/scene/template_library.h"

namespace Game::Services {

class HatModels {
public:
    HatModels(Platform::Resources& resources, Platform::TemplateLibrary& templates)
        : _resources(resources), _templates(templates) {}

    /// A new copy of the hat below `parent`; throws naming the path when there is none or it does
    /// not build.
    Platform::GameObject& Make(std::string_view logicalPath, Platform::Transform& parent);

private:
    Platform::Resources& _resources;
    Platform::TemplateLibrary& _templates;
};

} // namespace Game::Services
