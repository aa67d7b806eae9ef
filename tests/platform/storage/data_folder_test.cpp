/*
 * Checks how the data folder is chosen from command-line arguments, an environment value and a
 * default, in that order of precedence, and which arguments are rejected.
 */
#include "platform/storage/data_folder.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace {

using Platform::ResolveDataFolder;

TEST(DataFolder, CommandLineWinsOverEnvironmentOverDefault) {
    struct Case {
        std::vector<std::string_view> arguments;
        std::optional<std::string_view> environment;
        const char* expected;
    };
    // An empty environment value counts as unset, the last of repeated options wins, and a longer
    // option that merely begins with the same text is ignored.
    const Case cases[] = {
        {{}, std::nullopt, "/default"},
        {{}, "", "/default"},
        {{}, "/from/env", "/from/env"},
        {{"--headless", "--data-dir", "/from/args"}, "/from/env", "/from/args"},
        {{"--data-dir=/joined"}, std::nullopt, "/joined"},
        {{"--data-dir", "/first", "--data-dir=/last"}, std::nullopt, "/last"},
        {{"--data-directory"}, std::nullopt, "/default"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolveDataFolder(c.arguments, c.environment, "/default"), c.expected)
            << c.expected;
}

TEST(DataFolder, OptionWithoutFolderIsRejected) {
    // A following argument that is itself an option is not taken as the folder.
    const std::vector<std::vector<std::string_view>> cases = {
        {"--data-dir"}, {"--data-dir="}, {"--data-dir", "--headless"}};
    for (const auto& arguments : cases)
        EXPECT_THROW(ResolveDataFolder(arguments, std::nullopt, "/default"),
                     std::invalid_argument);
}

} // namespace
