/*
 * Checks the path from a JSON template to physics components. One test loads a valid template,
 * instantiates it and compares the component values and, after a fixed step, the bodies and
 * volumes in the world. The other loads templates with one broken component and checks that the
 * TemplateError names the document, the path of the field and the reason.
 */
#include "platform/physics/components/physics_components.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "platform/physics/components/mesh_collider.h"
#include "platform/physics/components/primitive_colliders.h"
#include "platform/physics/components/rigidbody.h"
#include "platform/scene/instantiate.h"
#include "platform/scene/layer_mask.h"
#include "support/engine_fixture.h"

namespace {

using namespace Platform;
using nlohmann::json;

class PhysicsComponentsTest : public TestSupport::EngineFixture {};

TEST_F(PhysicsComponentsTest, TemplatesBuildBodiesAndVolumes) {
    GameObject& prefab = engine.Templates().Load("Wall", json::parse(R"({
      "layer": "Roads",
      "components": [
        {"type": "BoxCollider", "fields": {"size": [2, 1, 0.5], "center": [0, 0.5, 0]}},
        {"type": "Rigidbody", "fields": {"mass": 3, "isKinematic": true, "useGravity": false}}
      ],
      "children": [
        {"name": "Sensor", "components": [{"type": "SphereCollider", "fields": {"isTrigger": true, "radius": 2}}]},
        {"name": "Post", "components": [{"type": "CapsuleCollider", "fields": {"radius": 0.25, "height": 3}}]},
        {"name": "Ramp", "components": [{"type": "MeshCollider",
          "fields": {"vertices": [[0, 0, 0], [1, 0, 0], [0, 0, 1]], "indices": [0, 1, 2]}}]}
      ]})"), "Wall.json");
    // The template's components exist and can be read, but the id of a collider outside the world
    // tests as false.
    EXPECT_FALSE(prefab.GetComponent<BoxCollider>()->body()) << "templates stay out of the physics world";

    GameObject& wall = Instantiate(prefab);
    auto& box = *wall.GetComponent<BoxCollider>();
    auto& body = *wall.GetComponent<Rigidbody>();
    EXPECT_EQ(box.size(), (Vector3{2, 1, 0.5f}));
    EXPECT_EQ(box.center(), (Vector3{0, 0.5f, 0}));
    EXPECT_EQ(body.mass(), 3.0f);
    EXPECT_FALSE(body.useGravity());
    // The world is read only after a step, when the copy's colliders and Rigidbody have had a
    // chance to settle what kind of body there is.
    AdvanceFixedSteps(1);
    PhysicsWorld& world = engine.World();
    EXPECT_EQ(world.GetType(box.body()), BodyType::Kinematic);
    EXPECT_EQ(world.GetLayer(box.body()), LayerMask::NameToLayer("Roads"));
    // Sensor has isTrigger set, so it is found through its trigger id and not through a body id.
    EXPECT_TRUE(world.Exists(wall.transform().Find("Sensor")->gameObject().GetComponent<SphereCollider>()->trigger()));
    // Post has no Rigidbody of its own and stays static, although its parent is kinematic.
    EXPECT_EQ(world.GetType(wall.transform().Find("Post")->gameObject().GetComponent<CapsuleCollider>()->body()),
              BodyType::Static);
    EXPECT_EQ(wall.transform().Find("Ramp")->gameObject().GetComponent<MeshCollider>()->indices().size(), 3u);
}

TEST_F(PhysicsComponentsTest, NameTheBadFieldOfATemplate) {
    // Each entry breaks one rule. The capsule of radius 1 needs a height of at least 2, and a mesh
    // with one vertex accepts index 0 only, so the 1 at position 2 is refused.
    const struct {
        const char* component;
        const char* error;
    } cases[] = {
        {R"({"type": "SphereCollider", "fields": {"radius": -1}})",
         "components[0].fields.radius: SphereCollider::SetRadius: the radius must be a finite value > 0, got -1.000000"},
        {R"({"type": "CapsuleCollider", "fields": {"radius": 1, "height": 1}})",
         "components[0].fields.height: CapsuleCollider::SetDimensions: the height must be at least twice the radius "
         "(2.000000), got 1.000000"},
        {R"({"type": "MeshCollider", "fields": {"vertices": [[0, 0, 0]]}})",
         "components[0].fields.indices: a mesh needs both vertices and indices"},
        {R"({"type": "MeshCollider", "fields": {"vertices": [[0, 0, 0]], "indices": [0, 0, 1]}})",
         "components[0].fields.indices: MeshCollider::SetMesh: index 2 is 1, but there are 1 vertices"},
        {R"({"type": "Rigidbody", "fields": {"mass": 0}})",
         "components[0].fields.mass: Rigidbody::SetMass: the mass must be a finite value > 0, got 0.000000"},
        {R"({"type": "BoxCollider", "fields": {"size": [1, 1]}})", "components[0].fields.size:"},
    };
    // Gives the templates the names Bad0, Bad1 and so on, so no two loads in the loop share a
    // name.
    int index = 0;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.component);
        // The component is the only one in its document, which is why the expected paths all start
        // with components[0].
        const std::string document = std::string(R"({"components": [)") + test.component + "]}";
        try {
            engine.Templates().Load("Bad" + std::to_string(index++), json::parse(document), "Bad.json");
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const TemplateError& error) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test. Text after the expected part is free, which the last case uses by stopping at
            // the field name.
            EXPECT_EQ(std::string(error.what()).rfind(std::string("Bad.json: ") + test.error, 0), 0u) << error.what();
        }
    }
}

} // namespace
