/*
 * Checks that the geometry components can be read from a JSON template, copied into a live scene
 * and validated. One document holds a spline together with the objects that use it. The first test
 * loads it, instantiates a copy and follows the references and the layout in that copy, while the
 * last one spoils a single field at a time and expects an error naming its path. Components must
 * be registered before a template is loaded.
 */
#include "framework/geometry/geometry_components.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/geometry/bezier_curve.h"
#include "framework/geometry/catmull_rom_spline_component.h"
#include "framework/geometry/parent_selector.h"
#include "framework/geometry/spline_decorator.h"
#include "framework/geometry/spline_walker.h"
#include "geometry_expect.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/template_library.h"
#include "support/scene_fixture.h"

namespace {

using namespace Tavix::Splines::Components;
using GeometryTest::Near;
using nlohmann::json;
using Platform::GameObject;

// The four points make one curve with two junctions, hence two modes. The order of components and
// children matters, because the table of bad fields addresses them by index: Walker is 0, Row 1,
// Path 2 and Curve 3.
const json TrackDocument = json::parse(R"({
  "components": [
    {"type": "BezierSpline", "fields": {"points": [[0, 0, 0], [0, 0, 1], [1, 0, 2], [2, 0, 2]],
                                        "modes": ["Free", "Mirrored"], "lockY": true}},
    {"type": "ParentSelector"}
  ],
  "children": [
    {"name": "Walker", "components": [{"type": "SplineWalker", "fields": {
      "spline": "", "duration": 2, "mode": "PingPong", "lookForward": true, "progress": 0.5}}]},
    {"name": "Row", "components": [{"type": "SplineDecorator", "fields": {
      "spline": "", "item": "Row/Gem", "frequency": 3, "lookForward": true}}],
     "children": [{"name": "Gem", "active": false}]},
    {"name": "Path", "components": [{"type": "CatmullRomSplineComponent", "fields": {
      "controlPoints": [[0, 0, 0], [1, 0, 0], [2, 0, 1]], "resolution": 4, "isClosed": false, "color": "#FF0000"}}]},
    {"name": "Curve", "components": [{"type": "BezierCurve", "fields": {
      "points": [[0, 0, 0], [1, 0, 0], [2, 0, 0], [3, 0, 0]]}}]}
  ]
})");

class GeometryComponentsTest : public TestSupport::SceneTest {
protected:
    // Runs after the members below are built, so the library receives an empty registry that is
    // filled before the first Load.
    GeometryComponentsTest() { Tavix::Splines::RegisterGeometryComponents(registry); }

    Platform::ComponentRegistry registry;
    // Declared after registry, which its initialiser uses.
    Platform::TemplateLibrary library{manager, registry, "assets"};
};

TEST_F(GeometryComponentsTest, TemplatesHoldSplinesAndTheirUsers) {
    const GameObject& track = library.Load("Track", TrackDocument, "Track.json");
    EXPECT_NE(track.GetComponent<Engine::Helpers::ParentSelector>(), nullptr) << "templates get no engine calls";

    // Instantiating brings the copy to life: the selector removes itself and the decorator lays
    // out its items before this call returns.
    GameObject& copy = Platform::Instantiate(track);
    EXPECT_EQ(copy.GetComponent<Engine::Helpers::ParentSelector>(), nullptr) << "it removes itself when alive";
    const BezierSpline& spline = *copy.GetComponent<BezierSpline>();
    // Point 3 is the second junction, so this reads the second entry of modes.
    EXPECT_EQ(spline.GetControlPointMode(3), BezierSpline::Mode::Mirrored);
    EXPECT_TRUE(spline.LockY());

    const SplineWalker& walker = *copy.transform().Find("Walker")->gameObject().GetComponent<SplineWalker>();
    // Comparing addresses shows that the reference was redirected to the copy and does not point
    // back into the template.
    EXPECT_EQ(walker.Spline(), &spline) << "the copy walks the copied spline";
    EXPECT_EQ(walker.WalkMode(), SplineWalker::Mode::PingPong);
    EXPECT_EQ(walker.Duration(), 2.0f);
    EXPECT_EQ(walker.Progress(), 0.5f);

    const GameObject& row = copy.transform().Find("Row")->gameObject();
    const SplineDecorator& decorator = *row.GetComponent<SplineDecorator>();
    // An assertion that stops the test, as the lines below index into the list.
    ASSERT_EQ(decorator.Items().size(), 3u) << "laid out when the copy came alive";
    // The inactive Gem stays as the fourth child.
    EXPECT_EQ(row.transform().childCount(), 4) << "three items beside the template";
    // With three items on an open spline the last one sits at parameter 1, the end.
    EXPECT_TRUE(Near(decorator.Items()[2]->position(), spline.GetPoint(1)));
    // Gem is inactive in the document, so the decorator has to activate what it creates from it.
    EXPECT_TRUE(decorator.Items()[0]->gameObject().activeInHierarchy());
    EXPECT_EQ(track.transform().Find("Row")->childCount(), 1) << "the template itself stays bare";

    const auto& path = *copy.transform().Find("Path")->gameObject().GetComponent<CatmullRomSplineComponent>();
    EXPECT_EQ(path.DebugColor(), Platform::Color::red());
    // This component builds its spline on start, so unlike the decorator it needs a frame first.
    RunFrame();
    ASSERT_NE(path.Spline(), nullptr);
    // Three open points give 2 segments × 4 samples.
    EXPECT_EQ(path.Spline()->GetPoints().size(), 8u);

    const auto& curve = *copy.transform().Find("Curve")->gameObject().GetComponent<BezierCurve>();
    EXPECT_EQ(curve.GetPoints()[3], (Platform::Vector3{3, 0, 0}));
}

TEST_F(GeometryComponentsTest, AParentSelectorAddedToALiveObjectIsGoneAtOnce) {
    GameObject& object = scene.CreateGameObject("Group");
    // The returned reference is left unused because the component no longer belongs to the object
    // by then.
    object.AddComponent<Engine::Helpers::ParentSelector>();
    EXPECT_EQ(object.GetComponent<Engine::Helpers::ParentSelector>(), nullptr);
    EXPECT_EQ(object.componentCount(), 0u);
}

TEST_F(GeometryComponentsTest, BadFieldsAreNamedByPath) {
    const struct {
        const char* pointer;
        json value;
        // Matched as a part of the error text, so an entry may give just its beginning, as the one
        // for the walk mode does.
        const char* message;
    } cases[] = {
        {"/components/0/fields/points", json::array({json::array({0, 0, 0}), json::array({0, 0, 1})}),
         "components[0].fields.points: expected 3 × curves + 1 points (4, 7, 10, …), got 2"},
        {"/components/0/fields/modes", json::array({"Free"}),
         "components[0].fields.modes: expected one mode per junction (2), got 1"},
        {"/components/0/fields/modes/1", "Straight",
         "components[0].fields.modes: expected one of \"Free\", \"Aligned\", \"Mirrored\", got \"Straight\""},
        {"/children/0/components/0/fields/duration", 0, "children[0].components[0].fields.duration: must be > 0"},
        {"/children/0/components/0/fields/mode", "Bounce", "children[0].components[0].fields.mode: expected one of"},
        {"/children/0/components/0/fields/progress", 2, "children[0].components[0].fields.progress: must be in 0 … 1"},
        {"/children/1/components/0/fields/frequency", -1, "children[1].components[0].fields.frequency: must be ≥ 0"},
        {"/children/2/components/0/fields/resolution", 1, "children[2].components[0].fields.resolution: must be ≥ 2"},
        {"/children/3/components/0/fields/points", json::array({json::array({0, 0, 0})}),
         "children[3].components[0].fields.points: expected 4 points, got 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pointer);
        // A new copy per case, so that each document has exactly one wrong field and no earlier
        // fault can be reported in its place.
        json document = TrackDocument;
        // The pointer leads to an existing value, which is replaced; the rest of the document
        // stays valid.
        document[json::json_pointer(c.pointer)] = c.value;
        // The pointer doubles as the template's name, giving each load a different one, while the
        // source name in the message stays Track.json.
        EXPECT_THAT([&] { library.Load(c.pointer, document, "Track.json"); },
                    testing::ThrowsMessage<Platform::TemplateError>(testing::HasSubstr(std::string("Track.json: ") + c.message)));
    }
}

} // namespace
