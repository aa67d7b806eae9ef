/*
 * Exercises one painter gate made from its prefab: colouring, particle playback and the trigger it
 * raises. Colour is checked on the base, the field and the first particle emitter, and a second
 * gate from the same prefab shows that painting does not leak through shared materials. The
 * trigger test walks tagged bodies through the gate and collects what its event passes on.
 */
#include "game/gameplay/painters/painter_view.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/level/factory/level_objects_fixture.h"
#include "platform/scene/game_object.h"

namespace {

using Game::Constants::ColorType;
using Game::Views::Gameplay::PainterView;
using Platform::Color;

class PainterViewTest : public TestSupport::LevelObjectsFixture {
protected:
    PainterView& painter = InstantiatePrefab<PainterView>("PainterView");

    // Takes the gate as an argument so that the same lookup serves the painted gate and the
    // untouched one. The child and its component must exist, since both pointers are dereferenced
    // unchecked.
    static Platform::MeshRenderer& Renderer(const char* child, const PainterView& gate) {
        return *gate.transform().Find(child)->gameObject().GetComponent<Platform::MeshRenderer>();
    }
    Platform::MeshRenderer& Renderer(const char* child) { return Renderer(child, painter); }
    Platform::ParticleEffect& Particles() {
        return *painter.transform().Find("Particles")->gameObject().GetComponent<Platform::ParticleSystem>()->effect();
    }
};

TEST_F(PainterViewTest, SetColorPaintsTheBaseTheFieldAndTheParticlesOfThisGateOnly) {
    PainterView& other = InstantiatePrefab<PainterView>("PainterView");
    // Read before any painting, so these hold the prefab's own colours for the comparison at the
    // end.
    const Color templateBase = Renderer("Base").sharedMaterial()->color();
    const Color templateField = Renderer("Field").sharedMaterial()->color();
    struct Case {
        ColorType color;
        Color value;
    };
    // Two colours in a row show that a later call replaces the earlier paint.
    for (const Case& test : {Case{ColorType::Second, Color{1.0f, 0.2f, 0.1f, 1.0f}},
                             Case{ColorType::Third, Color{0.1f, 0.3f, 0.9f, 1.0f}}}) {
        painter.SetColor(test.color, test.value);
        EXPECT_EQ(painter.Color(), test.color);
        EXPECT_EQ(Renderer("Base").material().color(), test.value);
        EXPECT_EQ(Renderer("Field").material().color(), test.value);
        EXPECT_EQ(Particles().Emitters()[0].StartColor(), test.value);
    }
    EXPECT_EQ(other.Color(), ColorType::First);
    EXPECT_EQ(Renderer("Base", other).sharedMaterial()->color(), templateBase) << "the shared material is left alone";
    EXPECT_EQ(Renderer("Field", other).sharedMaterial()->color(), templateField);
}

TEST_F(PainterViewTest, PlayFXPlaysTheGatesParticles) {
    EXPECT_FALSE(Particles().IsEmitting()) << "the template does not play on its own";
    painter.PlayFX();
    EXPECT_TRUE(Particles().IsEmitting());
}

TEST_F(PainterViewTest, TheHeroRunningThroughRaisesTriggerEnterWithTheGate) {
    std::vector<PainterView*> reached;
    painter.TriggerEnter.AddListener([&reached](PainterView* const& gate) { reached.push_back(gate); });
    // The mob goes first, so a gate that ignored the tag would put two entries in the list. Each
    // walker stops inside the gate at the origin and then moves on past it.
    for (const char* tag : {"Mob", "Hero"}) {
        Platform::GameObject& walker = Walker(tag);
        MoveTo(walker, {0.0f, 1.0f, 0.0f});
        MoveTo(walker, {0.0f, 1.0f, 5.0f});
    }
    EXPECT_EQ(reached, std::vector<PainterView*>{&painter}) << "once, for the hero only";
}

} // namespace
