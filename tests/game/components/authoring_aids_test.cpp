// The authoring aids' file names: pictures stay inside their folder.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/components/authoring_file_name.h"
#include "game/components/item_image_maker.h"

namespace {

using Game::Components::ItemImageMaker;

TEST(ItemImageMakerTest, APictureIsNamedAfterItsItemWithoutTheCloneMark) {
    EXPECT_EQ(ItemImageMaker::ImagePath("/data", "Hat_3(Clone)"), std::filesystem::path("/data/Resources/HatsImages/Hat_3.png"));
    EXPECT_EQ(ItemImageMaker::ImagePath("/data", "Cowboy hat"), std::filesystem::path("/data/Resources/HatsImages/Cowboy hat.png"));
}

TEST(ItemImageMakerTest, NamesThatWouldLeaveTheFolderAreRefused) {
    // The last name still holds slashes once its clone mark is gone, and "a..b" is refused for its
    // two dots though it names no other folder. The backslash must be refused on platforms where
    // it does not separate folders as well.
    for (const char* name : {"../Hat", "Hats/Hat", "Hats\\Hat", "..", ".", "", "a..b", "/etc/passwd(Clone)"}) {
        try {
            ItemImageMaker::ImagePath("/data", name);
            ADD_FAILURE() << '"' << name << "\" was accepted";
        } catch (const std::invalid_argument& refused) {
            // The message is checked so that an invalid_argument thrown for another reason does
            // not pass.
            EXPECT_NE(std::string(refused.what()).find("not a plain file name"), std::string::npos) << name;
        }
    }
}

} // namespace
