/*
 * Checks that JSON documents become inert object trees in the manager's template scene, and that
 * faulty ones are refused with the file and the path of the fault. The fixture registers two small
 * components and gives each test its own assets folder. Documents reach the library directly
 * through Load, or from disk through Get. One valid document is the base throughout: the error
 * cases each spoil one entry in a copy of it, and the file tests write it out as Mob.json.
 */
#include "platform/scene/template_library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/scene/instantiate.h"
#include "platform/scene/layer_mask.h"
#include "support/scene_fixture.h"

namespace TemplateFixtures {

using Platform::FieldReader;
using Platform::ObjectRef;

struct Marker : Platform::Cloneable<Marker> {};

struct MobView : Platform::Cloneable<MobView> {
    float speed = 1;
    std::string label = "none";
    Platform::Vector3 offset;
    Platform::Color tint;
    ObjectRef<Platform::Transform> pelvis;
    ObjectRef<Marker> marker;
    ObjectRef<Platform::GameObject> self;

    // speed must be present, while label, offset and tint keep their defaults when left out, as
    // label does in MobDocument. Paths start at the template's root, so a component there can name
    // objects that come later in the document.
    static void LoadFields(MobView& view, FieldReader& fields) {
        fields.Read("speed", view.speed);
        // A value of -1 passes the type check in Read, so the range needs a check of its own; it
        // is reported as "components[0].fields.speed: must be > 0".
        if (view.speed <= 0) fields.Fail("speed", "must be > 0");
        fields.ReadOptional("label", view.label);
        fields.ReadOptional("offset", view.offset);
        fields.ReadOptional("tint", view.tint);
        fields.ReadReference("pelvis", view.pelvis);
        fields.ReadReference("marker", view.marker);
        fields.ReadReference("self", view.self);
    }
};

} // namespace TemplateFixtures

namespace {

using namespace TemplateFixtures;
using nlohmann::json;
using Platform::GameObject;
using Platform::TemplateError;

// The root has no name key, so the object is named after its template. speed is 2.5 and not the
// default 1, so a field left unread would show.
const json MobDocument = json::parse(R"({
  "tag": "Mob", "layer": "Roads", "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": [2, 2, 2],
  "components": [{"type": "MobView", "fields": {
    "speed": 2.5, "offset": {"x": 1, "y": 2, "z": 3}, "tint": "#FF000080",
    "pelvis": "Body/Pelvis", "marker": "Body", "self": ""}}],
  "children": [
    {"name": "Body", "components": [{"type": "Marker", "enabled": false}],
     "children": [{"name": "Pelvis", "active": false}]}
  ]
})");

class TemplateLibraryTest : public TestSupport::SceneTest {
protected:
    TemplateLibraryTest() {
        registry.Register<MobView>("MobView", &MobView::LoadFields);
        registry.Register<Marker>("Marker");
    }
    // The parent is the folder named after the test, so assets goes with it. A test that wrote no
    // file has no such folder, which remove_all accepts.
    ~TemplateLibraryTest() override { std::filesystem::remove_all(assets.parent_path()); }

    void WriteFile(const std::string& name, const std::string& text) {
        std::filesystem::create_directories(assets / "templates");
        std::ofstream(assets / "templates" / name) << text;
    }

    Platform::ComponentRegistry registry;
    // Named after the running test, so that tests do not meet each other's files, such as the
    // Mob.json that two of them write.
    std::filesystem::path assets = std::filesystem::path(testing::TempDir()) /
                                   testing::UnitTest::GetInstance()->current_test_info()->name() / "assets";
    // Must stay below registry and assets: members are initialised in the order of their
    // declaration, and this one is built from both.
    Platform::TemplateLibrary library{manager, registry, assets};
};

TEST_F(TemplateLibraryTest, BuildsAnInertTreeWithFieldsAndReferences) {
    GameObject& mob = library.Load("Mob", MobDocument, "Mob.json");
    EXPECT_EQ(mob.name(), "Mob");
    EXPECT_EQ(mob.tag(), "Mob");
    EXPECT_EQ(mob.layer(), Platform::LayerMask::NameToLayer("Roads"));
    EXPECT_EQ(&mob.scene(), &manager.templateScene());
    // A yaw of 90 degrees turns forward from +z to +x, so x is 1.
    EXPECT_NEAR(mob.transform().forward().x, 1.0f, 1e-5f);
    EXPECT_EQ(mob.transform().localScale(), (Platform::Vector3{2, 2, 2}));

    const MobView& view = *mob.GetComponent<MobView>();
    EXPECT_EQ(view.speed, 2.5f);
    EXPECT_EQ(view.label, "none");
    EXPECT_EQ(view.offset, (Platform::Vector3{1, 2, 3}));
    // The last two digits are the alpha: hexadecimal 80 is 128.
    EXPECT_EQ(view.tint, Platform::Color::FromBytes(255, 0, 0, 128));
    Platform::Transform& pelvis = *mob.transform().Find("Body/Pelvis");
    EXPECT_EQ(view.pelvis.get(), &pelvis);
    EXPECT_FALSE(pelvis.gameObject().activeSelf());
    EXPECT_EQ(view.marker.get(), mob.transform().Find("Body")->gameObject().GetComponent<Marker>());
    EXPECT_FALSE(view.marker->enabled());
    EXPECT_EQ(view.self.get(), &mob);
    EXPECT_FALSE(view.isActiveAndEnabled()) << "templates receive no engine calls";

    // Instantiating one component copies its whole object and returns the matching component of
    // the copy. The references have to move over to the copy's own objects, or changes made
    // through them would land in the template.
    MobView& copy = Platform::Instantiate(view);
    EXPECT_TRUE(copy.isActiveAndEnabled());
    EXPECT_EQ(copy.pelvis.get(), copy.transform().Find("Body/Pelvis"));
    EXPECT_EQ(copy.self.get(), &copy.gameObject());
    EXPECT_EQ(copy.speed, 2.5f);
}

// One spoiled entry of MobDocument. pointer is a JSON pointer such as
// "/children/0/components/0/type", and message names the same place as
// children[0].components[0].type. As a null value stands for removal, a case cannot put a JSON
// null into the document.
struct ErrorCase {
    const char* pointer;
    json value; // null removes the entry
    const char* message;
};

const ErrorCase ErrorCases[] = {
    {"/children/0/components/0/type", "Foo", "children[0].components[0].type: unknown component type 'Foo'"},
    {"/components/0/fields/speed", "fast", "components[0].fields.speed: type must be number, but is string"},
    {"/components/0/fields/speed", nullptr, "components[0].fields.speed: missing field"},
    {"/components/0/fields/speed", -1, "components[0].fields.speed: must be > 0"},
    {"/components/0/fields/speeed", 3, "components[0].fields.speeed: not a field of MobView; check the spelling"},
    {"/components/0/fields/pelvis", "Body/Hips", "components[0].fields.pelvis: no object at path 'Body/Hips' in the template"},
    {"/components/0/fields/marker", "Body/Pelvis",
     "components[0].fields.marker: no TemplateFixtures::Marker on object 'Pelvis'"},
    {"/components/0/fields/self", 4,
     "components[0].fields.self: expected a path in the template such as \"Body/Pelvis\" (\"\" is the root), or null"},
    {"/components/0/fields/tint", "#GG0000",
     "components[0].fields.tint: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"#GG0000\""},
    {"/components/0/color", "red", "components[0].color: not a field of a component entry; check the spelling"},
    {"/children/0/positon", json::array({0, 0, 0}), "children[0].positon: not a field of a template node; check the spelling"},
    {"/position", json::array({1, 2}), "position: expected [x, y, z], got [1,2]"},
    {"/layer", "Lava", "layer: expected a layer name (such as \"Roads\") or a number in 0–31, got \"Lava\""},
    {"/children/0/children/0", 5, "children[0].children[0]: expected an object (a template node)"},
    {"/components", json::object(), "components: expected an array of component entries"},
};

TEST_F(TemplateLibraryTest, BadEntriesAreNamedByFileAndPath) {
    for (const ErrorCase& error : ErrorCases) {
        SCOPED_TRACE(error.pointer);
        json document = MobDocument;
        const json::json_pointer pointer(error.pointer);
        // Erasing by key works on objects only, so a null case must point at a member and not at
        // an array element. The assignment below also creates absent keys, which is how misspelt
        // names like "speeed" get in.
        if (error.value.is_null()) document.at(pointer.parent_pointer()).erase(pointer.back());
        else document[pointer] = error.value;
        try {
            library.Load("Broken", document, "assets/templates/Broken.json");
            ADD_FAILURE() << "loaded";
        } catch (const TemplateError& exception) {
            EXPECT_EQ(exception.what(), "assets/templates/Broken.json: " + std::string(error.message));
        }
    }
    EXPECT_EQ(manager.templateScene().rootCount(), 0) << "failed templates leave nothing behind";
}

TEST_F(TemplateLibraryTest, ReadsTemplateFilesOnce) {
    WriteFile("Mob.json", MobDocument.dump());
    WriteFile("Broken.json", "{\"name\": ");
    GameObject& mob = library.Get("Mob");
    EXPECT_EQ(&library.Get("Mob"), &mob);
    // The file read above has taken the name, so Load refuses it even though the document is the
    // same.
    EXPECT_THROW(library.Load("Mob", MobDocument, "again"), std::invalid_argument);

    // Messages give the path from the assets folder on, not the full temporary path. Only the
    // start is compared, because the parser's own words follow for Broken.
    for (const auto& [name, start] : {std::pair{"Missing", "assets/templates/Missing.json: cannot open the template file"},
                                      std::pair{"Broken", "assets/templates/Broken.json: not valid JSON: "}}) {
        try {
            library.Get(name);
            ADD_FAILURE() << name << " loaded";
        } catch (const TemplateError& exception) {
            EXPECT_TRUE(std::string(exception.what()).starts_with(start)) << exception.what();
        }
    }
}

// A node may start from another template: the copy keeps its components, fields and the
// references inside it, and the node's own keys rename, move and extend it.
TEST_F(TemplateLibraryTest, NodesStartFromOtherTemplatesAndRefuseToCopyThemselves) {
    WriteFile("Mob.json", MobDocument.dump());
    WriteFile("Scene.json", R"({"children": [
        {"template": "Mob", "name": "Runner", "position": [5, 0, 0], "children": [{"name": "Hat"}]},
        {"template": "Mob"}]})");
    WriteFile("Loop.json", R"({"children": [{"template": "Loop"}]})");

    GameObject& root = library.Get("Scene");
    ASSERT_EQ(root.transform().childCount(), 2);
    GameObject& runner = root.transform().GetChild(0).gameObject();
    EXPECT_EQ(runner.name(), "Runner");
    EXPECT_EQ(runner.tag(), "Mob");
    EXPECT_EQ(runner.transform().localPosition(), (Platform::Vector3{5, 0, 0}));
    EXPECT_EQ(runner.transform().localScale(), (Platform::Vector3{2, 2, 2}));
    const MobView* view = runner.GetComponent<MobView>();
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->speed, 2.5f);
    // self is "", the root of Mob. In the copy that means the runner node, neither the loaded Mob
    // nor the root of Scene.
    EXPECT_EQ(view->self.get(), &runner) << "references point into the copy";
    EXPECT_EQ(view->pelvis.get(), runner.transform().Find("Body/Pelvis"));
    EXPECT_NE(runner.transform().Find("Hat"), nullptr);
    EXPECT_EQ(root.transform().GetChild(1).gameObject().name(), "Mob") << "the template's own name";

    // Loop is needed while it is itself still loading, which would go on without end if the
    // library did not notice it.
    try {
        library.Get("Loop");
        ADD_FAILURE() << "a template that copies itself loaded";
    } catch (const TemplateError& error) {
        EXPECT_NE(std::string(error.what()).find("copies itself"), std::string::npos) << error.what();
    }
}

} // namespace
