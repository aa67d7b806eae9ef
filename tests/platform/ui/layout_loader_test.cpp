/*
 * Exercises LoadLayout on JSON written in the tests, on files in a temporary folder and on the
 * shipped assets. A document goes in with a file label and a sprite lookup, and out comes either a
 * node tree, which the tests then query by path, or a UiLayoutError whose message starts with the
 * label. The last test needs RUNNER_ASSETS in the environment and hangs a loaded tree on a canvas,
 * since pixel bounds depend on a screen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <filesystem>

#include "platform/ui/box_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_loader.h"
#include "platform/ui/paged_scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/temporary_folder.h"

namespace {

using namespace Platform;
using namespace Platform::Ui;
using nlohmann::json;
namespace fs = std::filesystem;

// The sprite lookup passed to LoadLayout. It knows the single name "Gem"; nullopt for any other
// name is what the loader turns into its "unknown sprite" error. The 3 is the texture number that
// the first test reads back.
std::optional<Sprite> FindSprite(std::string_view name) {
    if (name != "Gem") return std::nullopt;
    return Sprite{"Gem", 3, {0, 0}, {0.5f, 0.5f}, {64, 64}};
}

// One document mixes several widget types and leaves many fields out, so it also shows that
// omitted fields are accepted. fillRect and content refer to nodes below the widget's own node,
// which means they can be resolved only once those children exist.
TEST(LayoutLoader, BuildsTheTreeWithItsWidgetsAndReferences) {
    const json layout = json::parse(R"({
      "name": "Shop",
      "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0],
      "children": [
        { "name": "Gem", "active": false, "pivot": [1, 0], "anchoredPosition": [-10, 20], "scale": [2, 2], "rotation": 15,
          "widgets": [ { "type": "Image", "sprite": "Gem", "color": "#FF000080", "imageType": "Filled",
                         "fillMethod": "Radial360", "fillOrigin": "Top", "fillClockwise": false, "fillAmount": 0.25 } ] },
        { "name": "Title", "widgets": [ { "type": "Text", "text": "Skins", "fontSize": 64, "alignment": "MiddleCenter", "wrap": false },
                                        { "type": "BoxLayout", "axis": "Vertical", "spacing": 8, "fitContent": true } ] },
        { "name": "Bar",
          "widgets": [ { "type": "Slider", "minValue": 0, "maxValue": 10, "value": 5, "fillRect": "Area/Fill" } ],
          "children": [ { "name": "Area", "children": [ { "name": "Fill" } ] } ] },
        { "name": "Pages",
          "widgets": [ { "type": "PagedScrollView", "content": "Content", "swipeThreshold": 0.3 },
                       { "type": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false } ],
          "children": [ { "name": "Content", "widgets": [ { "type": "GridLayout", "cellSize": [250, 300],
                          "constraint": "FixedColumnCount", "constraintCount": 3, "padding": { "top": 12 } } ] } ] }
      ]
    })");
    // The returned pointer owns the whole tree. The references taken below point into it and are
    // valid only while root lives.
    std::unique_ptr<Node> root = LoadLayout(layout, "Shop.json", FindSprite);

    // Find takes a path that starts below the node it is called on, so the root's own name "Shop"
    // is not part of it.
    Node& gem = *root->Find("Gem");
    EXPECT_FALSE(gem.activeSelf());
    EXPECT_EQ(gem.pivot(), (Vector2{1, 0}));
    EXPECT_EQ(gem.anchoredPosition(), (Vector2{-10, 20}));
    EXPECT_FLOAT_EQ(gem.localRotation(), 15);
    const Image& image = *gem.GetWidget<Image>();
    // This has to be an ASSERT: the next line dereferences the optional, which is undefined when
    // it is empty.
    ASSERT_TRUE(image.sprite().has_value());
    EXPECT_EQ(image.sprite()->texture, 3u);
    // The last two hex digits are the alpha: 80 in "#FF000080" is 128.
    EXPECT_EQ(image.color(), Color::FromBytes(255, 0, 0, 128));
    EXPECT_EQ(image.fillMethod(), FillMethod::Radial360);
    EXPECT_EQ(image.fillOrigin(), FillOrigin::Top);
    EXPECT_FALSE(image.fillClockwise());
    EXPECT_FLOAT_EQ(image.fillAmount(), 0.25f);

    const Text& title = *root->Find("Title")->GetWidget<Text>();
    EXPECT_EQ(title.text(), "Skins");
    EXPECT_EQ(title.alignment(), Alignment::MiddleCenter);
    EXPECT_FALSE(title.wrap());
    const BoxLayout& box = *root->Find("Title")->GetWidget<BoxLayout>();
    EXPECT_EQ(box.axis(), LayoutAxis::Vertical);
    EXPECT_FLOAT_EQ(box.spacing(), 8);
    EXPECT_TRUE(box.fitContent());

    const Slider& slider = *root->Find("Bar")->GetWidget<Slider>();
    EXPECT_FLOAT_EQ(slider.value(), 5);
    // The widget's "Area/Fill" is relative to the slider's node, so from the root the same node is
    // "Bar/Area/Fill".
    EXPECT_EQ(slider.fillRect(), root->Find("Bar/Area/Fill"));
    // The slider shows its value through the fill's right anchor: (5 - 0) / (10 - 0) = 0.5 of the
    // width. This is already in place when the load returns, without a canvas or a frame.
    EXPECT_EQ(slider.fillRect()->anchorMax(), (Vector2{0.5f, 1}));

    Node& pages = *root->Find("Pages");
    EXPECT_EQ(pages.GetWidget<PagedScrollView>()->content(), root->Find("Pages/Content"));
    EXPECT_FLOAT_EQ(pages.canvasGroup()->alpha(), 0.5f);
    EXPECT_FALSE(pages.canvasGroup()->blocksRaycasts());
    const GridLayout& grid = *root->Find("Pages/Content")->GetWidget<GridLayout>();
    EXPECT_EQ(grid.constraint(), GridConstraint::FixedColumnCount);
    EXPECT_EQ(grid.constraintCount(), 3);
    EXPECT_FLOAT_EQ(grid.padding().top, 12);
}

// Each case holds one mistake, and the message must lead to it: the file label, then the path of
// the field with indexes counted from 0, as in children[0].widgets[1].fillAmout. Some cases also
// pin defaults: a slider without limits rejects the value 2 because its range is then [0, 1].
TEST(LayoutLoader, ErrorsNameTheFileAndThePathOfTheBadField) {
    struct Case {
        const char* layout;
        const char* message; // the start of it
    } cases[] = {
        {R"([])", "Bad.json: expected an object"},
        {R"({})", "Bad.json: name: missing (a string is required)"},
        {R"({"name": "A/B"})", "Bad.json: name: must be non-empty and without '/', not \"A/B\""},
        {R"({"name": "A", "colour": "#FFFFFF"})", "Bad.json: colour: unknown field"},
        {R"({"name": "A", "sizeDelta": [1]})", "Bad.json: sizeDelta: expected [x, y]"},
        {R"({"name": "A", "children": [{"name": "B"}, {"name": "B"}]})", "Bad.json: children[1].name: a sibling is already named 'B'"},
        {R"({"name": "A", "children": [{"name": "B", "widgets": [{"type": "CanvasGroup"}, {"type": "Image", "fillAmout": 1}]}]})",
         "Bad.json: children[0].widgets[1].fillAmout: unknown field"},
        {R"({"name": "A", "widgets": [{"type": "Image", "fillAmount": 1.5}]})", "Bad.json: widgets[0].fillAmount: must be within [0, 1], not 1.5"},
        {R"({"name": "A", "widgets": [{"type": "Image", "color": "red"}]})",
         "Bad.json: widgets[0].color: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", not \"red\""},
        {R"({"name": "A", "widgets": [{"type": "Image", "sprite": "Hat"}]})", "Bad.json: widgets[0].sprite: unknown sprite 'Hat'"},
        {R"({"name": "A", "widgets": [{"type": "Image", "fillMethod": "Vertical", "fillOrigin": "Left"}]})",
         "Bad.json: widgets[0].fillOrigin: not an origin of the fill method Vertical"},
        {R"({"name": "A", "widgets": [{"type": "Imag"}]})", "Bad.json: widgets[0].type: unknown widget type 'Imag' (one of: Image,"},
        {R"({"name": "A", "widgets": [{"type": "Image"}, {"type": "Text"}]})",
         "Bad.json: widgets[1].type: UI node 'A' already has a graphic; a node carries only one"},
        {R"({"name": "A", "widgets": [{"type": "Text", "fontSize": 0}]})", "Bad.json: widgets[0].fontSize: must be > 0, not 0"},
        {R"({"name": "A", "widgets": [{"type": "Text", "alignment": "Centre"}]})",
         "Bad.json: widgets[0].alignment: unknown value 'Centre' (one of: UpperLeft,"},
        {R"({"name": "A", "widgets": [{"type": "Slider", "minValue": 1, "maxValue": 1}]})", "Bad.json: widgets[0].maxValue: must be > minValue"},
        {R"({"name": "A", "widgets": [{"type": "Slider", "value": 2}]})", "Bad.json: widgets[0].value: must be within [0, 1], not 2"},
        {R"({"name": "A", "widgets": [{"type": "Slider", "fillRect": "Fill"}]})", "Bad.json: widgets[0].fillRect: no node at 'Fill' below 'A'"},
        {R"({"name": "A", "widgets": [{"type": "GridLayout", "constraintCount": 0}]})",
         "Bad.json: widgets[0].constraintCount: must be at least 1, not 0"},
        {R"({"name": "A", "widgets": [{"type": "Button", "colors": {"normal": "#FFFFFF", "hover": "#EEEEEE"}}]})",
         "Bad.json: widgets[0].colors.hover: unknown field"},
        {R"({"name": "A", "widgets": [{"type": "PagedScrollView"}]})", "Bad.json: widgets[0].content: missing"},
    };
    // Failures in this loop are non-fatal and print the layout, so one wrong message doesn't hide
    // the cases after it.
    for (const Case& c : cases) {
        try {
            LoadLayout(json::parse(c.layout), "Bad.json", FindSprite);
            // Reached only when the load succeeded. An exception of another type is not caught
            // here and ends the test as a failure.
            ADD_FAILURE() << "no error for " << c.layout;
        } catch (const UiLayoutError& error) {
            // Comparing just the start lets a case stop before a long list of valid names, so
            // adding a widget type after Image doesn't break it.
            EXPECT_THAT(error.what(), ::testing::StartsWith(c.message)) << c.layout;
        }
    }
}

// Covers a file that exists but doesn't parse and one that doesn't exist. Both messages begin with
// the full path as passed in, because there is no field to point at.
TEST(LayoutLoader, UnreadableFilesAreNamed) {
    const TestSupport::TemporaryFolder folder("ui-layout-test");
    // The text ends after the comma, so the object is never closed.
    const fs::path broken = folder.Write("Broken.json", R"({"name": "A",)");
    // The matcher needs something to call, hence the lambda. After the prefix comes detail on the
    // parse failure, which is why the start alone is compared here, while the message for the
    // missing file is matched whole.
    EXPECT_THAT([&] { LoadLayout(broken); },
                ::testing::ThrowsMessage<UiLayoutError>(::testing::StartsWith(broken.string() + ": not valid JSON: ")));
    const fs::path missing = folder / "Missing.json";
    EXPECT_THAT([&] { LoadLayout(missing); },
                ::testing::ThrowsMessage<UiLayoutError>(::testing::StrEq(missing.string() + ": can't open the file")));
}

// Searches depth first and stops at the first node with a "components" key. The key's presence is
// enough, whatever it holds: {"children": [{"components": []}]} gives true. Values that aren't
// objects, and "children" that isn't an array, count as having none.
bool HasComponents(const nlohmann::json& node) {
    if (!node.is_object()) return false;
    if (node.contains("components")) return true;
    auto children = node.find("children");
    // The order matters: the iterator may be dereferenced only after the comparison with end().
    return children != node.end() && children->is_array() &&
           std::any_of(children->begin(), children->end(), [](const nlohmann::json& child) { return HasComponents(child); });
}

TEST(LayoutLoader, TheShippedLayoutsLoad) {
    // getenv gives null for an unset variable, and a path can't be built from null, so the
    // assertion has to stop the test first.
    const char* assets = std::getenv("RUNNER_ASSETS");
    ASSERT_NE(assets, nullptr) << "the tests run with RUNNER_ASSETS set to the assets folder";
    // Guards against passing without testing anything: an empty folder, or one where each document
    // is skipped, leaves this at 0.
    int loaded = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(assets) / "ui")) {
        if (entry.path().extension() != ".json") continue;
        // Documents whose nodes carry the game's UI components are read by the game's loader
        // (ui/components/ui_document.h), and tested there.
        if (HasComponents(nlohmann::json::parse(std::ifstream(entry.path())))) continue;
        // A layout that throws is reported with its path and the loop goes on. It is still counted
        // below, so the count is of attempts, not successes.
        EXPECT_NO_THROW(LoadLayout(entry.path())) << entry.path();
        ++loaded;
    }
    EXPECT_GT(loaded, 0);

    // The preloader's bar fills as its slider runs from 0 to 1.
    Canvas canvas({1080, 1920});
    // The canvas takes over the loaded tree and gives back a reference to its top node. At 1080 x
    // 1920 the canvas scale is 1, so canvas units and pixels agree below.
    Node& preloader = canvas.root().AddChild(LoadLayout(fs::path(assets) / "ui" / "Preloader.json"));
    Slider& bar = *preloader.Find("ProgressBar/Bar")->GetWidget<Slider>();
    const Node& fill = *bar.fillRect();
    bar.SetValue(0.5f);
    // The full length is 720 - 12 = 708, so half the range must give 354 pixels.
    EXPECT_NEAR(fill.screenBounds().size.x, (720 - 12) / 2.0f, 1e-3f);
    // The bar refuses input, yet SetValue above still moves it: interactability doesn't block
    // changes made from code.
    EXPECT_FALSE(bar.IsInteractable());
}

} // namespace
