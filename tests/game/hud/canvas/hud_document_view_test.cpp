/*
 * Exercises the document handling of HUD views through RestartButtonView, built from JSON
 * templates with chosen node paths. A view made without a HUD canvas above it logs an error and
 * has no document root. CheckDocument is handed the assets folder and throws UiLayoutError when a
 * field's path does not lead to what the field needs.
 */
#include "game/hud/canvas/hud_document_view.h"

#include <gtest/gtest.h>

#include <string>

#include "game/hud/restart_button/restart_button_view.h"
#include "platform/ui/layout_fields.h"
#include "support/engine_fixture.h"

namespace {

using Game::Views::Canvas::RestartButtonView;

class HudDocumentViewTest : public TestSupport::EngineFixture {
protected:
    HudDocumentViewTest() { RestartButtonView::Register(engine.Components()); }

    // Both paths are spliced into the JSON unescaped, so they must not contain quotes or
    // backslashes.
    RestartButtonView& Instantiate(const std::string& hidable, const std::string& button) {
        const std::string json = R"({"name": "Restart", "components": [{"type": "RestartButtonView", "fields": {
            "_layout": "RestartButton", "_hidable": ")" + hidable + R"(", "_button": ")" + button + R"("}}]})";
        // The counter gives each call its own template name, Restart1, Restart2 and so on. The
        // object takes its name from the JSON instead, hence 'Restart(Clone)' in the expected
        // error.
        const std::string name = "Restart" + std::to_string(++_made);
        return *InstantiateTemplate(name, json).GetComponent<RestartButtonView>();
    }

private:
    int _made = 0;
};

TEST_F(HudDocumentViewTest, AViewOutsideTheHudCanvasSaysWhereItBelongs) {
    RestartButtonView& view = Instantiate("Button", "Button");
    EXPECT_EQ(view.DocumentRoot(), nullptr);
    // Ends the test unless there is exactly one error, since the next check indexes into the list.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("Game.Views.Canvas.RestartButtonView on 'Restart(Clone)' must be on an object below the "
                                   "HUD canvas's"),
              std::string::npos)
        << log.Errors()[0];
    view.Show(); // inert, not a crash
}

TEST_F(HudDocumentViewTest, TheStartUpCheckNamesTheDocumentAndTheFieldThatLeadsNowhere) {
    struct Case {
        const char* hidable;
        const char* button;
        const char* message;
    };
    // A null message marks wiring that must pass.
    const Case cases[] = {
        {"Button", "Button", nullptr},
        {"Missing", "Button", "RestartButton.json: _hidable: expected a node at 'Missing', and there is none."},
        {"Button", "", "RestartButton.json: _button: expected a Button on 'RestartButton', and there is none."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hidable + std::string(" / ") + c.button);
        RestartButtonView& view = Instantiate(c.hidable, c.button);
        if (!c.message) {
            EXPECT_NO_THROW(view.CheckDocument(TestSupport::AssetsFolder()));
            continue;
        }
        try {
            view.CheckDocument(TestSupport::AssetsFolder());
            // Reached only when CheckDocument returns normally, so a fault that fails to appear
            // counts as a failure.
            ADD_FAILURE() << "no fault reported";
        } catch (const Platform::Ui::UiLayoutError& fault) {
            EXPECT_NE(std::string(fault.what()).find(c.message), std::string::npos) << fault.what();
        }
    }
}

} // namespace
