/*
 * Tests the mesh file format from both ends. A small mesh is written to disk and loaded again
 * through Resources, then compared value by value and as text. The same mesh, turned into JSON, is
 * the valid document that the fault cases damage one field at a time, so each expected message has
 * a single cause. The last test follows a broken file through the loader, where the fault has to
 * surface as a ResourceError.
 */
#include "platform/render/mesh_file.h"

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/temporary_folder.h"

namespace {

using Platform::Mesh;
using Platform::MeshFileError;
using Platform::Vector2;
using Platform::Vector3;

constexpr const char* File = "assets/meshes/lava_mesh_3.mesh";

Mesh TwoTriangles() {
    Mesh mesh("lava_mesh_3");
    const Vector3 vertices[] = {{0.1f, 0, 0}, {1, 0, 0}, {0, 0, 1.3f}, {1, 0, 1}};
    mesh.SetVertices(vertices);
    // The slots have to exist before SetTriangles can fill number 2.
    mesh.SetSubMeshCount(3);
    const std::int32_t first[] = {0, 2, 1};
    const std::int32_t third[] = {1, 2, 3};
    mesh.SetTriangles(first, 0);
    mesh.SetTriangles(third, 2);
    const Vector2 uv[] = {{0.1f, 0}, {1, 0}, {0, 1.3f}, {1, 1}};
    mesh.SetUVs(uv);
    mesh.RecalculateNormals();
    return mesh;
}

TEST(MeshFileTest, AWrittenMeshReadsBackEqualThroughTheResourceLoader) {
    const TestSupport::TemporaryFolder folder("mesh-file-test");
    const Mesh original = TwoTriangles();
    std::filesystem::create_directories(folder / "meshes");
    Platform::WriteMeshFile(original, folder / "meshes" / "lava_mesh_3.mesh");

    Platform::Resources resources(folder.Path());
    // Maps the resource prefix "Meshes" to a folder under the root. Load is then given the name
    // without the .mesh extension.
    resources.MapFolder("Meshes", "meshes");
    Platform::RegisterMeshLoader(resources);
    const auto loaded = resources.Load<Mesh>("Meshes/lava_mesh_3");

    EXPECT_EQ(loaded->name, "lava_mesh_3");
    ASSERT_EQ(loaded->vertexCount(), original.vertexCount());
    for (int i = 0; i < original.vertexCount(); ++i) {
        EXPECT_EQ(loaded->vertices()[i], original.vertices()[i]) << i;
        EXPECT_EQ(loaded->normals()[i], original.normals()[i]) << i;
        EXPECT_EQ(loaded->uv()[i].x, original.uv()[i].x) << i;
        EXPECT_EQ(loaded->uv()[i].y, original.uv()[i].y) << i;
    }
    ASSERT_EQ(loaded->subMeshCount(), 3);
    for (int s = 0; s < 3; ++s) EXPECT_EQ(loaded->GetTriangles(s), original.GetTriangles(s)) << s;
    EXPECT_EQ(Platform::WriteMeshText(*loaded), Platform::WriteMeshText(original));
    // The float 0.1f must not come out widened to a double, as 0.10000000149.
    EXPECT_NE(Platform::WriteMeshText(original).find("0.1"), std::string::npos) << "numbers in their shortest form";
}

TEST(MeshFileTest, FaultsNameTheFileAndTheField) {
    const nlohmann::json good = nlohmann::json::parse(Platform::WriteMeshText(TwoTriangles()));
    struct Case {
        const char* field;
        nlohmann::json value; // null removes the field
        const char* message;
    };
    // The limits come from TwoTriangles: with its four vertices the valid indices are 0 to 3, so 4
    // is the first one outside, and a single normal can't match.
    const Case cases[] = {
        {"format", "obj", "format: must be \"runner-mesh\""},
        {"version", 2, "version: must be 1, the only version this build reads"},
        {"vertices", nullptr, "vertices: missing; every mesh file has it"},
        {"vertices", {{0, 0}}, "vertices[0]: must be an array of 3 numbers"},
        {"vertices", {{0, "a", 0}}, "vertices[0][1]: must be a number"},
        {"normals", {{0, 1, 0}}, "normals: holds 1 entries for 4 vertices; give one per vertex or none"},
        {"subMeshes", nlohmann::json::array(), "subMeshes: must hold at least one sub-mesh"},
        {"subMeshes", {{0, 1}}, "subMeshes[0]: holds 2 indices; a sub-mesh has three per triangle"},
        {"subMeshes", {{0, 1, 2}, {0, 1, 4}}, "subMeshes[1][2]: vertex index 4 is outside the 4 vertices"},
        {"subMeshes", {{0, 1.5, 2}}, "subMeshes[0][1]: must be a whole number (a vertex index)"},
        {"colour", 1, "colour: unknown field; a mesh file holds format, version, name, vertices, normals, uv and "
                      "subMeshes"},
    };
    for (const Case& bad : cases) {
        // Each case starts from a fresh copy, so an earlier fault can't be the one reported.
        nlohmann::json document = good;
        if (bad.value.is_null()) document.erase(bad.field);
        else document[bad.field] = bad.value;
        try {
            Platform::ParseMeshFile(document, File);
            ADD_FAILURE() << bad.field << " accepted";
        } catch (const MeshFileError& error) {
            // Compares the whole text, so rewording a message in the parser means changing its
            // case here too.
            EXPECT_EQ(error.what(), std::string(File) + ": " + bad.message);
        }
    }
}

TEST(MeshFileTest, AnUnreadableFileIsAResourceErrorNamingPathAndFile) {
    const TestSupport::TemporaryFolder folder("mesh-file-test");
    // The JSON stops after a key, so parsing fails before any mesh field can be checked.
    const auto file = folder.Write("meshes/broken.mesh", "{ \"format\": ");
    Platform::Resources resources(folder.Path());
    resources.MapFolder("Meshes", "meshes");
    Platform::RegisterMeshLoader(resources);
    try {
        resources.Load<Mesh>("Meshes/broken");
        ADD_FAILURE() << "loaded";
    } catch (const Platform::ResourceError& error) {
        const std::string message = error.what();
        // rfind with position 0 matches only at the start of the text, which leaves the JSON
        // library's own details after the prefix open.
        EXPECT_EQ(message.rfind("Can't load mesh \"Meshes/broken\": " + file.string() + ": not valid JSON", 0), 0u)
            << message;
    }
}

} // namespace
