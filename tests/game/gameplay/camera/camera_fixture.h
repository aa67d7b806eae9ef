#pragma once
// A headless engine with a small camera rig: a CameraView over ten virtual cameras that follow
// and look at the pointer, an impulse source, and a main camera (CameraBrain with a linear
// default blend, CameraOutput). ControllerTest adds a context with the CameraController.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/gameplay/camera/camera_view.h"
#include "game/gameplay/camera/game_camera_type.h"
#include "platform/camera/camera_brain.h"
#include "platform/camera/camera_components.h"
#include "platform/camera/camera_registry.h"
#include "platform/render/components/render_components.h"
#include "platform/scene/game_object.h"
#include "support/engine_fixture.h"

namespace TestSupport {

class CameraRigFixture : public EngineFixture {
protected:
    static constexpr float BrainBlendTime = 0.5f;
    static constexpr double Frame = 1.0 / 60.0;

    CameraRigFixture() {
        Platform::RegisterCameraComponents(engine.Components());
        Platform::RegisterRenderComponents(engine.Components(), AssetsFolder());
        Game::Views::Gameplay::CameraView::Register(engine.Components());
    }

    static std::vector<std::string> StandardNames() {
        return {Game::Constants::GameCameraTypeNames.begin(), Game::Constants::GameCameraTypeNames.end()};
    }

    /// The rig template with cameras of these names under "Cameras"; a name "-" is a child
    /// without a VirtualCamera.
    static std::string RigJson(const std::vector<std::string>& names) {
        std::string cameras;
        for (const std::string& name : names) {
            if (!cameras.empty()) cameras += ",";
            if (name == "-") {
                cameras += R"({"name": "Plain"})";
                continue;
            }
            cameras += R"({"name": ")" + name + R"(", "components": [
                {"type": "VirtualCamera", "fields": {"follow": "Pointer", "lookAt": "Pointer",
                 "followOffset": [0, 6, -8], "followDamping": [0, 0, 0]}},
                {"type": "CameraImpulseListener"}]})";
        }
        return R"({"name": "Rig",
            "components": [{"type": "CameraView", "fields": {"_cameraPointer": "Pointer",
                "_impulseSource": "Impulses", "_cameras": "Cameras"}}],
            "children": [
                {"name": "Pointer"},
                {"name": "Impulses", "components": [{"type": "CameraImpulseSource", "fields": {
                    "amplitude": 0.5, "frequency": 10, "attackTime": 0.05, "sustainTime": 0.1, "decayTime": 0.3}}]},
                {"name": "Cameras", "children": [)" +
               cameras + "]}]}";
    }

    Game::Views::Gameplay::CameraView* MakeRig(const std::vector<std::string>& names = StandardNames()) {
        const std::string templateName = "Rig" + std::to_string(++_rigTemplates);
        return InstantiateTemplate(templateName, RigJson(names)).GetComponent<Game::Views::Gameplay::CameraView>();
    }

    Platform::CameraBrain& MakeMainCamera(bool withOutput = true) {
        const std::string output = withOutput ? R"(, {"type": "CameraOutput"})" : "";
        return *InstantiateTemplate("MainCamera", R"({"name": "Main Camera", "components": [
                   {"type": "CameraBrain", "fields": {"defaultBlend": {"style": "linear", "time": 0.5}}})" +
                                                      output + "]}")
                    .GetComponent<Platform::CameraBrain>();
    }

    /// Impulses in flight in the rig of the test's engine.
    std::size_t ImpulsesInFlight() {
        return Platform::CameraRegistry::Of(engine.Scenes())->impulses().activeCount();
    }

private:
    int _rigTemplates = 0;
};

} // namespace TestSupport
