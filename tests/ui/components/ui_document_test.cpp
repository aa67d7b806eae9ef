/*
 * Checks how JSON documents become node trees with game components attached: field values and
 * defaults, the text of layout errors, the lookup helpers that views use, and the documents in the
 * assets folder. The fixture tests parse inline JSON under the name "test.json" or pass a file
 * name of their own to the helpers, so the errors can be matched against it. The last test reads
 * real files and needs no canvas.
 */
#include "ui/components/ui_document.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "platform/ui/layout_fields.h"
#include "support/engine_fixture.h"
#include "ui/components/hidable_component.h"
#include "ui/components/safe_area.h"
#include "ui/components/screen_button.h"
#include "ui/components/text_button.h"
#include "ui_fixture.h"

namespace {

using namespace Game::Components;
using Platform::Ui::UiLayoutError;

class UiDocumentTest : public UiTest::UiFixture {};

TEST_F(UiDocumentTest, ComponentsJoinTheirNodesWithTheirFields) {
    Platform::Ui::Node& root = Load(R"({
      "name": "Popup", "widgets": [ { "type": "CanvasGroup" } ],
      "components": [ { "type": "HidableComponent", "_showTime": 0.5 } ],
      "children": [
        { "name": "Play", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0],
          "widgets": [ { "type": "Image", "color": "#00000000" } ],
          "components": [ { "type": "ScreenButton" } ] }
      ]
    })");
    // GetWidget finds components from the "components" array as well as plain widgets. The
    // assertion that follows ends the test before a null result is used.
    auto* hidable = root.GetWidget<HidableComponent>();
    ASSERT_NE(hidable, nullptr);
    // 0.5 has an exact binary form, so the float can be compared for equality.
    EXPECT_EQ(hidable->ShowTime(), 0.5f);
    EXPECT_EQ(hidable->CanvasGroup(), root.GetWidget<Platform::Ui::CanvasGroup>()) << "the node's own group by default";

    auto* play = root.Find("Play")->GetWidget<ScreenButton>();
    ASSERT_NE(play, nullptr);
    int presses = 0;
    play->Pressed.AddListener([&] { ++presses; });
    // Play's image is fully transparent (#00000000) yet still receives the pointer. No PointerUp
    // is sent, so the single count can only come from the press.
    events.PointerDown(Finger, ScreenCentre);
    EXPECT_EQ(presses, 1) << "on the pointer down, before any release";
}

TEST_F(UiDocumentTest, FaultsNameTheFileAndTheField) {
    struct Case {
        const char* document;
        const char* message;
    };
    // Each message gives the file, then the path to the fault with zero-based indexes: Spinner is
    // the first component of the first child, hence children[0].components[0].type. Known fields
    // depend on the component type, as _showTime is accepted on HidableComponent above but unknown
    // on ScreenButton. The _round case uses 0 to pin the excluded lower bound.
    const Case cases[] = {
        {R"({"name": "A", "components": {}})", "test.json: components: expected an array of components"},
        {R"({"name": "A", "children": [ {"name": "B", "components": [ {"type": "Spinner"} ]} ]})",
         "test.json: children[0].components[0].type: unknown component type 'Spinner'"},
        {R"({"name": "A", "widgets": [ {"type": "Button"}, {"type": "CanvasGroup"} ],
             "components": [ {"type": "TextButton", "_text": "Label"} ]})",
         "test.json: components[0]._text: no node at 'Label' below 'A'"},
        {R"({"name": "A", "widgets": [ {"type": "Button"}, {"type": "CanvasGroup"} ],
             "components": [ {"type": "TextButton"} ]})",
         "test.json: components[0]._text: missing"},
        {R"({"name": "A", "components": [ {"type": "HidableComponent"} ]})",
         "test.json: components[0]._canvasGroup: expected a CanvasGroup on 'A'"},
        {R"({"name": "A", "components": [ {"type": "ScreenButton", "_showTime": 1} ]})",
         "test.json: components[0]._showTime: unknown field"},
        {R"({"name": "A", "widgets": [ {"type": "Slider"} ], "children": [ {"name": "V", "widgets": [ {"type": "Text"} ]} ],
             "components": [ {"type": "RangeSlider", "_range": [0, 1], "_valueText": "V", "_round": 0} ]})",
         "test.json: components[0]._round: must be > 0"},
    };
    for (const Case& c : cases) {
        try {
            LoadUiDocument(nlohmann::json::parse(c.document), "test.json");
            // Reached only when loading didn't throw. The failure is non-fatal, so the remaining
            // cases still run.
            ADD_FAILURE() << "no error for " << c.document;
        } catch (const UiLayoutError& error) {
            // A substring match leaves room for other text around the expected message.
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
    }
}

TEST_F(UiDocumentTest, ViewsFindTheirPartsOrSayWhichFieldIsWrong) {
    Platform::Ui::Node& root = Load(R"({"name": "Hud", "children": [ {"name": "Play"} ]})");
    // Addresses are compared, so the helper must return the very node it was given, not an equal
    // one.
    EXPECT_EQ(&RequireNode(root, "", "Hud.json", "_rect"), &root);
    try {
        // Play exists but carries no widgets, so the node lookup succeeds and the error comes from
        // the missing ScreenButton.
        RequireWidget<ScreenButton>(root, "Play", "Hud.json", "_screenButton", "ScreenButton");
        ADD_FAILURE() << "no error";
    } catch (const UiLayoutError& error) {
        // The expected text stops at the opening quote, so the way the node is named after it
        // isn't pinned.
        EXPECT_NE(std::string(error.what()).find("Hud.json: _screenButton: expected a ScreenButton on '"), std::string::npos)
            << error.what();
    }
    EXPECT_THROW(RequireNode(root, "Missing", "Hud.json", "_rect"), UiLayoutError);
}

TEST(ShippedUiDocuments, EveryDocumentLoads) {
    const std::filesystem::path folder = TestSupport::AssetsFolder() / "ui";
    // The iterator doesn't descend into subfolders, so only documents directly in "ui" are loaded.
    // Each one that throws is reported with its path and the loop goes on.
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        EXPECT_NO_THROW(LoadUiDocument(entry.path())) << entry.path();
    }
    auto hud = LoadUiDocument(folder / "Hud.json");
    // Hud.json must keep nodes named ScreenButton and SafeArea, since each Find result is used at
    // once. The string is the node's name; the template argument is the component type expected on
    // it.
    EXPECT_NE(hud->Find("ScreenButton")->GetWidget<ScreenButton>(), nullptr);
    EXPECT_NE(hud->Find("SafeArea")->GetWidget<SafeArea>(), nullptr);
}

} // namespace
