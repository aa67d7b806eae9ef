/*
 * Checks how a decorator places copies of a template along a spline and keeps them up to date. The
 * fixture sets up the spline, the template and the decorator's object, and a test then adds the
 * decorator with the settings it needs. Outside realtime mode the layout is made on creation and
 * again on Redraw, so a changed setting shows after the next Redraw; in realtime mode it is made
 * as frames run. Expected positions come from the spline itself, in the same space as the items'
 * world positions.
 */
#include "framework/geometry/spline_decorator.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "geometry_expect.h"
#include "platform/scene/scene_manager.h"
#include "support/allocation_counter.h"
#include "support/scene_fixture.h"

namespace SplineDecoratorTestLocal {

using GeometryTest::Near;
using Platform::GameObject;
using Platform::Vector3;
using Tavix::Splines::Components::BezierSpline;
using Tavix::Splines::Components::SplineDecorator;

// Holds no data: finding it on an item shows that the item was copied from the template with its
// components.
struct Marker : Platform::Cloneable<Marker> {};

// A bent one-curve spline on a moved object, a decorator on another moved and turned object,
// and an item template (with a marker component) outside both.
class SplineDecoratorTest : public TestSupport::SceneTest {
protected:
    GameObject& splineObject = scene.CreateGameObject("Spline");
    BezierSpline& spline = splineObject.AddComponent<BezierSpline>();
    GameObject& item = scene.CreateGameObject("Gem");
    GameObject& decoratorObject = scene.CreateGameObject("Decorator");

    SplineDecoratorTest() {
        splineObject.transform().SetLocalPosition({0, 0, 10});
        // Pulls an inner control point aside so the curve is not straight, and direction and
        // spacing differ along it.
        spline.SetControlPoint(2, {2, 0, 0.6f});
        item.AddComponent<Marker>();
        decoratorObject.transform().SetLocalPosition({3, 1, 0});
        decoratorObject.transform().SetLocalRotation(Platform::Quaternion::Euler(0, 45, 0));
    }

    SplineDecorator& AddDecorator(int frequency, bool lookForward = false, bool realtime = false) {
        return decoratorObject.AddComponent<SplineDecorator>(&spline, &item.transform(), frequency, lookForward, realtime);
    }
};

TEST_F(SplineDecoratorTest, ItemsAreSpreadEvenlyOverTheParameter) {
    const struct {
        const char* name;
        int frequency;
        bool loop;
        // Where the items should sit. An open spline divides by frequency - 1, so 3 items get 0,
        // 0.5 and 1; a loop divides by frequency, so 4 items get steps of 0.25 and stop short of
        // 1, which is the start again. A single item sits at 0 in both cases.
        std::vector<float> parameters;
    } cases[] = {
        {"one item on an open spline sits at its start", 1, false, {0}},
        {"an open spline gets both ends", 3, false, {0, 0.5f, 1}},
        {"a loop does not repeat its start", 4, true, {0, 0.25f, 0.5f, 0.75f}},
        {"one item on a loop", 1, true, {0}},
        {"no items", 0, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BezierSpline& own = scene.CreateGameObject(c.name).AddComponent<BezierSpline>();
        own.SetControlPoint(2, {2, 0, 0.6f});
        // The spline must have its final shape before the decorator is added, because the items
        // are laid out at that moment.
        own.SetLoop(c.loop);
        GameObject& holder = scene.CreateGameObject(c.name);
        // Away from the origin, so a spline point wrongly used as a local position would put the
        // item somewhere else.
        holder.transform().SetLocalPosition({3, 1, 0});
        const SplineDecorator& decorator =
            holder.AddComponent<SplineDecorator>(&own, &item.transform(), c.frequency, false, false);
        ASSERT_EQ(decorator.Items().size(), c.parameters.size()) << "laid out on creation";
        for (std::size_t i = 0; i < c.parameters.size(); ++i) {
            const Platform::Transform& placed = *decorator.Items()[i];
            EXPECT_TRUE(Near(placed.position(), own.GetPoint(c.parameters[i]))) << i;
            EXPECT_EQ(placed.parent(), &holder.transform());
            EXPECT_EQ(placed.gameObject().tag(), SplineDecorator::UnselectableTag);
            EXPECT_NE(placed.gameObject().GetComponent<Marker>(), nullptr) << "a copy of the template";
        }
    }
}

TEST_F(SplineDecoratorTest, RedrawBringsTheCountToTheFrequency) {
    SplineDecorator& decorator = AddDecorator(4);
    // An object reference rather than a plain pointer: it turns false once the item is destroyed,
    // which is checked further down.
    const Platform::ObjectRef<Platform::Transform> first = decorator.Items().front();

    decorator.SetFrequency(2);
    decorator.Redraw();
    EXPECT_EQ(decoratorObject.transform().childCount(), 2);
    EXPECT_EQ(decorator.Items().front(), first) << "shrinking drops items from the end";
    EXPECT_TRUE(Near(decorator.Items()[0]->position(), spline.GetPoint(0)));
    // With four items this one sat at 1/3; with two it has to move to 1, so the survivors are
    // placed again and not just kept.
    EXPECT_TRUE(Near(decorator.Items()[1]->position(), spline.GetPoint(1))) << "the rest spread out again";

    // Destroys an item without telling the decorator, whose list now holds a dead reference. The
    // next Redraw has to notice this and rebuild the whole list, not just add what is missing.
    Platform::DestroyImmediate(decorator.Items().back()->gameObject());
    decorator.SetFrequency(3);
    decorator.Redraw();
    EXPECT_EQ(decoratorObject.transform().childCount(), 3) << "a lost item starts the list over";
    EXPECT_FALSE(first) << "the old items went with the clear";

    decorator.SetFrequency(0);
    decorator.Redraw();
    EXPECT_TRUE(decorator.Items().empty());
    EXPECT_EQ(decoratorObject.transform().childCount(), 0);
}

TEST_F(SplineDecoratorTest, ItemsLookAlongTheSplineWhenAsked) {
    const SplineDecorator& decorator = AddDecorator(3, true);
    for (std::size_t i = 0; i < 3; ++i) {
        // Three items on an open spline have two gaps between them, so the parameters are 0, 0.5
        // and 1.
        const float t = static_cast<float>(i) / 2;
        EXPECT_TRUE(Near(decorator.Items()[i]->forward(), spline.GetDirection(t))) << i;
    }
}

TEST_F(SplineDecoratorTest, ATemplateAmongItsChildrenSurvivesTheClearAndIsCopiedActive) {
    // The template sits among the objects that Clear walks over and is inactive, so Clear has to
    // tell it from the items, and its copies have to be switched on.
    GameObject& hidden = decoratorObject.CreateChild("Template");
    hidden.SetActive(false);
    SplineDecorator& decorator =
        decoratorObject.AddComponent<SplineDecorator>(&spline, &hidden.transform(), 2, false, false);
    ASSERT_EQ(decorator.Items().size(), 2u);
    EXPECT_TRUE(decorator.Items()[0]->gameObject().activeSelf());

    decorator.Clear();
    EXPECT_TRUE(decorator.Items().empty());
    ASSERT_EQ(decoratorObject.transform().childCount(), 1);
    EXPECT_EQ(&decoratorObject.transform().GetChild(0), &hidden.transform());
}

TEST_F(SplineDecoratorTest, RealtimeModeFollowsTheSplineEveryFrame) {
    const SplineDecorator& decorator = AddDecorator(2, false, true);
    EXPECT_TRUE(decorator.Items().empty()) << "no layout on creation";
    RunFrame();
    ASSERT_EQ(decorator.Items().size(), 2u);
    // Point 3 is the end of the single curve, so this moves the item at parameter 1.
    spline.SetControlPoint(3, {4, 0, 4});
    // Opened after the first frame has created the items and after the spline has changed, so it
    // counts the relayout alone.
    const TestSupport::AllocationScope allocations;
    RunFrame();
    EXPECT_EQ(allocations.Count(), 0u) << "a steady relayout makes nothing new";
    EXPECT_TRUE(Near(decorator.Items()[1]->position(), spline.GetPoint(1)));
}

TEST_F(SplineDecoratorTest, ATemplateHoldingTheDecoratorIsRefused) {
    // Starts with no items, so nothing is copied before the template is replaced by the
    // decorator's own object. Copies of that object would carry a decorator themselves.
    SplineDecorator& decorator = AddDecorator(0);
    decorator.SetItem(&decoratorObject.transform());
    decorator.SetFrequency(2);
    EXPECT_THROW(decorator.Redraw(), std::logic_error);
    // The refusal has to come before the first copy is made, leaving no stray child behind.
    EXPECT_EQ(decoratorObject.transform().childCount(), 0);
}

} // namespace SplineDecoratorTestLocal
