/*
 * Checks how named materials are read from JSON files in a folder and shared between their users.
 * Each test writes its own files into a temporary folder, asks a MaterialLibrary for them by name,
 * and looks at the material or at the text of the MaterialError.
 */
#include "platform/render/material_library.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/render/shader_property.h"
#include "support/temporary_folder.h"

namespace {

using Platform::MaterialError;
using Platform::MaterialLibrary;

TEST(MaterialLibraryTest, EveryRequestOfANameGetsTheOneMaterialOfItsFile) {
    TestSupport::TemporaryFolder folder;
    folder.Write("materials/Floor.json",
                 R"({"shader": "Ground", "color": {"r": 1, "g": 0.5, "b": 0, "a": 1}, "floats": {"_Tiling": 2},
                     "colors": {"_FogColor": {"r": 0, "g": 0, "b": 1, "a": 1}}})");
    MaterialLibrary& library = MaterialLibrary::ForAssets(folder.Path());
    // The added "." spells the same folder differently, and the same library must still be found.
    EXPECT_EQ(&library, &MaterialLibrary::ForAssets(folder.Path() / ".")) << "one library per assets folder";
    const auto& floor = library.Get("Floor");
    EXPECT_EQ(floor->shader(), Platform::ShaderKind::Ground);
    EXPECT_EQ(floor->color(), (Platform::Color{1, 0.5f, 0, 1}));
    EXPECT_FLOAT_EQ(floor->GetFloat(Platform::ShaderProperty::Tiling), 2.0f);
    EXPECT_EQ(floor->GetColor(Platform::ShaderProperty::FogColor), Platform::Color::blue());
    floor->SetColor(Platform::Color::red());
    // The second Get returns the changed material, so the file is not read again.
    EXPECT_EQ(library.Get("Floor")->color(), Platform::Color::red()) << "a change shows on every user";
    EXPECT_TRUE(library.Exists("Floor"));
    EXPECT_FALSE(library.Exists("Nothing"));
}

TEST(MaterialLibraryTest, MaterialsThatCannotBeReadNameTheFileAndTheField) {
    TestSupport::TemporaryFolder folder;
    folder.Write("materials/Bad.json", R"({"shader": "Glass"})");
    folder.Write("materials/Extra.json", R"({"shader": "Lit", "gloss": 1})");
    // ForAssets takes the assets folder, but the constructor takes the materials folder itself.
    MaterialLibrary library(folder / "materials");
    // Messages are compared with forward slashes, hence generic_string.
    const std::string file = (folder / "materials").generic_string();
    const struct {
        std::string name, fault;
    } cases[] = {
        {"Missing", "Material \"Missing\": " + file + "/Missing.json cannot be read"},
        {"Bad", file + "/Bad.json: shader: unknown shader 'Glass'"},
        {"Extra", file + "/Extra.json: gloss"},
        {"../Floor", "a material name is a file name"},
    };
    // Each fault is looked for inside the message, so the error may say more around it.
    for (const auto& test : cases) {
        try {
            library.Get(test.name);
            ADD_FAILURE() << test.name;
        } catch (const MaterialError& error) {
            EXPECT_NE(std::string(error.what()).find(test.fault), std::string::npos) << error.what();
        }
    }
}

} // namespace
