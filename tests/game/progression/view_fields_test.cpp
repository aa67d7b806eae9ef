// The progression's and the HUD's views refuse, at template load, the designer values that
// would divide by zero or leave a list to pick from empty; the message names the field.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/progression/progression_views.h"
#include "platform/scene/field_reader.h"
#include "support/engine_fixture.h"

namespace {

class ViewFieldsTest : public TestSupport::EngineFixture {
protected:
    ViewFieldsTest() { Game::Views::Canvas::RegisterProgressionViews(engine.Components()); }

    /// The message of loading a template with one component of `type` and these fields.
    std::string LoadFailure(const std::string& type, const nlohmann::json& fields) {
        const nlohmann::json document = {{"name", "Bad"}, {"components", {{{"type", type}, {"fields", fields}}}}};
        try {
            engine.Templates().Load("Bad" + std::to_string(++_loads), document, "templates/Bad.json");
        } catch (const Platform::TemplateError& error) {
            return error.what();
        }
        return "loaded";
    }

private:
    int _loads = 0;
};

TEST_F(ViewFieldsTest, EmptyEmojiListsAndZeroDivisorsAreRefusedNamingTheField) {
    const struct {
        const char* type;
        nlohmann::json fields;
        const char* field;
    } cases[] = {
        {"FeedbackView", {{"_layout", "Feedback"}, {"_happySprites", nlohmann::json::array()}, {"_sadSprites", {"Emojis/Sad1"}}},
         "_happySprites"},
        {"FeedbackView", {{"_layout", "Feedback"}, {"_happySprites", {"Emojis/Happy1"}}, {"_sadSprites", nlohmann::json::array()}},
         "_sadSprites"},
        {"FeedbackView",
         {{"_layout", "Feedback"}, {"_happySprites", {"a"}}, {"_sadSprites", {"b"}}, {"_emojiShowTime", 0}},
         "_emojiShowTime"},
        {"FeedbackView", {{"_layout", "Feedback"}, {"_happySprites", {"a"}}, {"_sadSprites", {"b"}}, {"_textShowTime", 0}},
         "_textShowTime"},
        {"BalanceView", {{"_layout", "Balance"}, {"_spreadTime", 0}}, "_spreadTime"},
        {"BalanceView", {{"_layout", "Balance"}, {"_flyingTime", 0}}, "_flyingTime"},
        {"BalanceView", {{"_layout", "Balance"}, {"_minSpreadDistance", 500}, {"_maxSpreadDistance", 100}},
         "_maxSpreadDistance"},
    };
    for (const auto& c : cases) {
        const std::string message = LoadFailure(c.type, c.fields);
        EXPECT_NE(message.find("templates/Bad.json"), std::string::npos) << message;
        EXPECT_NE(message.find(c.field), std::string::npos) << message;
    }
    EXPECT_EQ(LoadFailure("BalanceView", {{"_layout", "Balance"}}), "loaded");
}

} // namespace
