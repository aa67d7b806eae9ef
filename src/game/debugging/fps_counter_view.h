#pragma once
// The frames-per-second label of development versions: a small window at the top centre
// showing "FPS:{0}", hidden until shown. Drawn as a tool window of the host (ToolGui); without a
// host it keeps its text for tests.
//
// Template type "FpsCounterView", no fields.

#include <cstdint>
#include <string>

#include "platform/loop/loop_connection.h"
#include "platform/scene/component.h"
#include "platform/scene/component_registry.h"

namespace Game::Views::Canvas {

class FpsCounterView : public Platform::Cloneable<FpsCounterView> {
public:
    static constexpr const char* TemplateTypeName = "FpsCounterView";

    FpsCounterView() = default;
    FpsCounterView(const FpsCounterView& other) : Cloneable(other) {}

    void Show();
    void Hide();
    bool IsShown() const { return _isShown; }
    /// Shows `fps` as "FPS:{0}".
    void SetValue(std::int32_t fps);
    const std::string& Text() const { return _text; }

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Draw();

    bool _isShown = false;
    std::string _text;
    Platform::LoopConnection _drawing;
};

} // namespace Game::Views::Canvas
