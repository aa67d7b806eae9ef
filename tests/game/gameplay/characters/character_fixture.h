#pragma once
// A headless engine with the render and character components registered, making characters from
// the shipped templates.

#include <gtest/gtest.h>

#include <cmath>

#include "game/gameplay/characters/character_views.h"
#include "platform/math/color.h"
#include "platform/render/components/render_components.h"
#include "platform/scene/instantiate.h"
#include "support/engine_fixture.h"

namespace TestSupport {

class CharacterFixture : public EngineFixture {
protected:
    CharacterFixture() {
        Platform::RegisterRenderComponents(engine.Components(), AssetsFolder());
        Game::Views::Gameplay::RegisterCharacterViews(engine.Components(), engine.AnimationData());
    }

    /// A live copy of the shipped template `name`, and its view.
    template <class View>
    View& Spawn(const char* name) {
        View* view = Platform::Instantiate(engine.Templates().Get(name)).template GetComponent<View>();
        if (!view) throw std::logic_error(std::string("template ") + name + " has no such view");
        return *view;
    }
};

inline void ExpectColorNear(Platform::Color actual, Platform::Color expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

} // namespace TestSupport
