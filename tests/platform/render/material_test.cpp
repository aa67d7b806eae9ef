/*
 * Tests how material values are named, stored and shared. Property names turn into ids, a material
 * keeps its values under those ids, and RendererMaterials decides whether a renderer draws a
 * shared material or its own copy. The last test walks one renderer through shared, own, other and
 * own again, so its steps depend on each other's order.
 */
#include "platform/render/material.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/render/renderer_materials.h"

namespace Platform {
namespace {

TEST(ShaderProperty, InternsEachNameOnceAndFixesTheWellKnownIds) {
    EXPECT_EQ(ShaderProperty::ToId("_Color"), ShaderProperty::Color);
    EXPECT_EQ(ShaderProperty::ToId("_FogColor"), ShaderProperty::FogColor);
    EXPECT_EQ(ShaderProperty::ToId("_Fill"), ShaderProperty::Fill);
    EXPECT_EQ(ShaderProperty::NameOf(ShaderProperty::Visibility), "_Visibility");

    PropertyId custom = ShaderProperty::ToId("_GlowWidth");
    // Ids below FixedCount belong to the well-known names, so a name first met at run time has to
    // land at or above it.
    EXPECT_GE(custom.value, ShaderProperty::FixedCount);
    EXPECT_EQ(ShaderProperty::ToId("_GlowWidth"), custom);
    EXPECT_NE(ShaderProperty::ToId("_GlowHeight"), custom);
    EXPECT_EQ(ShaderProperty::NameOf(custom), "_GlowWidth");
}

TEST(Material, StartsWithItsShadersPropertiesAndKeepsValuesAcrossAShaderChange) {
    Material hero(ShaderKind::Lit, "Hero");
    EXPECT_EQ(hero.renderQueue(), RenderQueue::Geometry);
    EXPECT_FALSE(hero.isTransparent());
    EXPECT_EQ(hero.GetFloat("_Visibility"), 1.0f);
    EXPECT_TRUE(hero.HasProperty("_RimIntensity"));
    EXPECT_FALSE(hero.HasProperty("_RippleColor"));

    hero.SetFloat("_Clamp", 0.85f);
    hero.SetColor(Color::red());
    hero.SetShader(ShaderKind::LitTransparent);
    EXPECT_TRUE(hero.isTransparent());
    EXPECT_EQ(hero.GetFloat(ShaderProperty::Clamp), 0.85f);
    EXPECT_EQ(hero.color(), Color::red());

    hero.SetShader(ShaderKind::LitRainbow);
    EXPECT_EQ(hero.GetFloat("_Scale"), 1.0f) << "the new shader's property arrives with its default";
    // Reading a name the material doesn't have gives zero instead of throwing.
    EXPECT_EQ(hero.GetFloat("_NoSuchProperty"), 0.0f);
}

TEST(RendererMaterials, InstanceCopiesTheSharedMaterialOnceAndLeavesItUntouched) {
    auto shared = std::make_shared<Material>(ShaderKind::Lit, "Mob");
    RendererMaterials first(shared), second(shared);

    std::shared_ptr<Material> own = first.Instance();
    own->SetColor(Color::blue());
    EXPECT_EQ(first.Instance(), own) << "the copy is made once";
    EXPECT_EQ(own->name, "Mob (Instance)");
    EXPECT_TRUE(first.IsInstance());
    // Shared() now hands out the copy, so the blue shows through this renderer while the original
    // stays white.
    EXPECT_EQ(first.Shared()->color(), Color::blue());
    EXPECT_EQ(shared->color(), Color::white());
    EXPECT_EQ(second.Shared(), shared);
    EXPECT_FALSE(second.IsInstance());

    // Showing another material and then the own one again (rage mode and back).
    auto rainbow = std::make_shared<Material>(ShaderKind::LitRainbow, "Rainbow");
    first.SetShared(rainbow);
    EXPECT_FALSE(first.IsInstance());
    // The renderer still knows its copy after showing another material, so putting it back makes
    // no second one.
    first.SetShared(own);
    EXPECT_TRUE(first.IsInstance());
    EXPECT_EQ(first.Instance(), own);

    // A cloned renderer draws the same material but takes its own copy when asked.
    RendererMaterials clone = first;
    EXPECT_EQ(clone.Shared(), own);
    EXPECT_FALSE(clone.IsInstance());
    EXPECT_NE(clone.Instance(), own);
    EXPECT_EQ(clone.Shared()->color(), Color::blue());

    RendererMaterials empty;
    // An empty slot has nothing to copy, so Instance() throws, whereas Shared() answers null even
    // for a slot that doesn't exist.
    EXPECT_THROW(empty.Instance(), std::logic_error);
    EXPECT_EQ(empty.Shared(3), nullptr);
}

} // namespace
} // namespace Platform
