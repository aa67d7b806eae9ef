#pragma once
// A pooled tween that records what its hooks see.

#include <string>
#include <string_view>
#include <vector>

#include "framework/tweens/tween.h"

namespace TweenTests {

class ProbeTween : public Plugins::Engine::Tweens::Tween {
public:
    /// The shape to take at Init (disposal resets it).
    Plugins::Engine::Tweens::TweenType shape = Plugins::Engine::Tweens::TweenType::Linear;
    std::vector<float> ratios;
    std::vector<float> deltas;
    std::vector<std::string>* updateLog = nullptr;  // names of updated tweens, "name:message" of messages
    std::string name;

    float Ratio() const { return _ratio; }
    const Plugins::Engine::Tweens::TransformData* Placement() const { return _transform; }

    void ReceiveMessage(std::string_view message) override {
        if (updateLog) updateLog->push_back(name + ":" + std::string(message));
    }

protected:
    void OnInitialized() override { _type = shape; }
    void OnUpdated() override {
        ratios.push_back(_ratio);
        deltas.push_back(_delta);
        if (updateLog) updateLog->push_back(name);
    }
    void OnDisposed() override {
        Tween::OnDisposed();
        shape = Plugins::Engine::Tweens::TweenType::Linear;
        ratios.clear();
        deltas.clear();
        updateLog = nullptr;
        name.clear();
    }
};

} // namespace TweenTests
