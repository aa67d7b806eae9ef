/*
 * Reads and writes meshes as JSON text. ParseMeshFile checks each part of the document before
 * handing it to the Mesh setters, so a mistake is reported as a MeshFileError naming the file and
 * field instead of as the setters' own exceptions. WriteMeshText produces the same fields in a
 * fixed order, and WriteMeshFile puts that text in place through a temporary file. LoadMeshFile
 * joins reading and parsing, and RegisterMeshLoader makes it available to Resources.
 */
#include "platform/render/mesh_file.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <limits>
#include <set>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/resources/json_document.h"

namespace Platform {
namespace {

using nlohmann::json;

constexpr std::string_view FormatField = "format";
constexpr std::string_view VersionField = "version";
constexpr std::string_view NameField = "name";
constexpr std::string_view VerticesField = "vertices";
constexpr std::string_view NormalsField = "normals";
constexpr std::string_view UvField = "uv";
constexpr std::string_view SubMeshesField = "subMeshes";
constexpr int IndicesPerTriangle = 3;

// Carries the file's name through the checks so that each failure can be located. Callers build
// the path as they descend, giving messages such as "hut.mesh: vertices[3][1]: must be a number".
// It only views the name, so the string must outlive the reader.
class Reader {
public:
    explicit Reader(std::string_view file) : _file(file) {}

    [[noreturn]] void Fail(const std::string& field, const std::string& problem) const {
        throw MeshFileError(std::string(_file) + ": " + field + ": " + problem);
    }

    const json& Require(const json& object, std::string_view field) const {
        auto found = object.find(field);
        if (found == object.end()) Fail(std::string(field), "missing; every mesh file has it");
        return *found;
    }

    const json& Array(const json& value, const std::string& field) const {
        if (!value.is_array()) Fail(field, "must be an array");
        return value;
    }

    float Number(const json& value, const std::string& field) const {
        if (!value.is_number()) Fail(field, "must be a number");
        const double number = value.get<double>();
        // The range is tested on the double, before narrowing: 1e39 is a valid JSON number but
        // does not fit a float, and converting it would be undefined.
        if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max())
            Fail(field, "must be a finite number within the float range");
        return static_cast<float>(number);
    }

    template <typename Vector, int Size>
    std::vector<Vector> Vectors(const json& list, const std::string& field) const {
        std::vector<Vector> vectors;
        // Array runs before the loop, so a value that is not a list fails here under the field's
        // own name.
        vectors.reserve(Array(list, field).size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string at = field + "[" + std::to_string(i) + "]";
            // The length must match exactly; a position with two or four numbers is refused rather
            // than padded or cut.
            if (!list[i].is_array() || list[i].size() != Size)
                Fail(at, "must be an array of " + std::to_string(Size) + " numbers");
            float values[Size];
            for (int c = 0; c < Size; ++c) values[c] = Number(list[i][c], at + "[" + std::to_string(c) + "]");
            if constexpr (Size == 2) vectors.push_back({values[0], values[1]});
            else vectors.push_back({values[0], values[1], values[2]});
        }
        return vectors;
    }

private:
    std::string_view _file;
};

// The shortest decimal text that reads back as `value`, as a JSON number.
json ShortestNumber(float value) {
    // A plain float to double conversion would print the float's rounding error: 0.1f would come
    // out as 0.10000000149011612. Going through the shortest float text gives the double 0.1,
    // which dumps as 0.1 and still narrows to the same float.
    char text[32];
    const auto result = std::to_chars(std::begin(text), std::end(text), value);
    double number = 0.0;
    std::from_chars(text, result.ptr, number);
    return number;
}

std::string VectorLine(std::initializer_list<float> components) {
    json line = json::array();
    for (float component : components) line.push_back(ShortestNumber(component));
    return line.dump();
}

// Puts each entry on a line of its own, with commas between entries but none after the final one,
// as JSON demands. The last flag does the same for the field itself; an empty list becomes [] on
// one line.
void AppendList(std::string& text, std::string_view field, const std::vector<std::string>& lines, bool last) {
    text += "  \"" + std::string(field) + "\": [";
    for (std::size_t i = 0; i < lines.size(); ++i) text += (i == 0 ? "\n    " : ",\n    ") + lines[i];
    text += lines.empty() ? "]" : "\n  ]";
    text += last ? "\n" : ",\n";
}

} // namespace

Mesh ParseMeshFile(const json& document, std::string_view file) {
    const Reader reader(file);
    if (!document.is_object()) reader.Fail("(top level)", "must be a JSON object");

    static const std::set<std::string, std::less<>> known = {
        std::string(FormatField), std::string(VersionField), std::string(NameField),  std::string(VerticesField),
        std::string(NormalsField), std::string(UvField),     std::string(SubMeshesField)};
    // Unknown names are errors because normals and uv are optional: a misspelt "normal" would
    // otherwise load quietly as a mesh without normals.
    for (const auto& [field, value] : document.items())
        if (!known.contains(field))
            reader.Fail(field, "unknown field; a mesh file holds format, version, name, vertices, normals, uv and "
                               "subMeshes");

    const json& format = reader.Require(document, FormatField);
    if (!format.is_string() || format.get<std::string>() != MeshFileFormat)
        reader.Fail(std::string(FormatField), "must be \"" + std::string(MeshFileFormat) + "\"");
    const json& version = reader.Require(document, VersionField);
    // The number must be stored as an integer, so a version written with a decimal point is
    // refused even if its value is equal.
    if (!version.is_number_integer() || version.get<long long>() != MeshFileVersion)
        reader.Fail(std::string(VersionField), "must be " + std::to_string(MeshFileVersion) +
                                                   ", the only version this build reads");
    const json& name = reader.Require(document, NameField);
    if (!name.is_string()) reader.Fail(std::string(NameField), "must be a string");

    Mesh mesh(name.get<std::string>());
    const std::vector<Vector3> vertices =
        reader.Vectors<Vector3, 3>(reader.Require(document, VerticesField), std::string(VerticesField));
    // Positions go in before everything else, since the setters that follow compare their counts
    // and indices with them.
    mesh.SetVertices(vertices);

    // Serves both optional fields. The second argument only supplies the element type, from which
    // the number of components follows: 2 for Vector2, otherwise 3. An absent field and an empty
    // list both end as no attribute.
    const auto optionalVectors = [&](std::string_view field, auto vectorTag) {
        using Vector = decltype(vectorTag);
        constexpr int size = std::is_same_v<Vector, Vector2> ? 2 : 3;
        auto found = document.find(field);
        if (found == document.end()) return std::vector<Vector>{};
        std::vector<Vector> values = reader.Vectors<Vector, size>(*found, std::string(field));
        // SetNormals and SetUVs would refuse the same mismatch, but with std::invalid_argument,
        // which LoadMeshFile does not convert.
        if (!values.empty() && values.size() != vertices.size())
            reader.Fail(std::string(field), "holds " + std::to_string(values.size()) + " entries for " +
                                                std::to_string(vertices.size()) +
                                                " vertices; give one per vertex or none");
        return values;
    };
    mesh.SetNormals(optionalVectors(NormalsField, Vector3{}));
    mesh.SetUVs(optionalVectors(UvField, Vector2{}));

    const std::string subMeshesField(SubMeshesField);
    const json& subMeshes = reader.Array(reader.Require(document, SubMeshesField), subMeshesField);
    if (subMeshes.empty()) reader.Fail(subMeshesField, "must hold at least one sub-mesh");
    // The sub-meshes must exist before the loop fills them, because SetTriangles throws for a slot
    // beyond the count.
    mesh.SetSubMeshCount(static_cast<int>(subMeshes.size()));
    for (std::size_t s = 0; s < subMeshes.size(); ++s) {
        const std::string at = subMeshesField + "[" + std::to_string(s) + "]";
        const json& list = reader.Array(subMeshes[s], at);
        if (list.size() % IndicesPerTriangle != 0)
            reader.Fail(at, "holds " + std::to_string(list.size()) +
                                " indices; a sub-mesh has three per triangle");
        std::vector<std::int32_t> triangles;
        triangles.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::string indexAt = at + "[" + std::to_string(i) + "]";
            if (!list[i].is_number_integer()) reader.Fail(indexAt, "must be a whole number (a vertex index)");
            // The index stays 64 bits wide until it has passed the range check. Narrowed first,
            // 4294967296 would turn into 0 and pass as a valid vertex.
            const long long index = list[i].get<long long>();
            if (index < 0 || index >= static_cast<long long>(vertices.size()))
                reader.Fail(indexAt, "vertex index " + std::to_string(index) + " is outside the " +
                                         std::to_string(vertices.size()) + " vertices");
            triangles.push_back(static_cast<std::int32_t>(index));
        }
        mesh.SetTriangles(triangles, static_cast<int>(s));
    }
    return mesh;
}

Mesh LoadMeshFile(const std::filesystem::path& file) {
    // Callers get one error type for unreadable files and bad contents alike. The MeshFileError
    // clause comes first so that parse errors travel on unchanged; other runtime errors keep their
    // text in a new MeshFileError.
    try {
        return ParseMeshFile(ReadJsonFile(file), file.string());
    } catch (const MeshFileError&) {
        throw;
    } catch (const std::runtime_error& error) {
        throw MeshFileError(error.what());
    }
}

// Missing normals or texture coordinates are written as empty lists, which ParseMeshFile takes as
// none. Colours have no field in the format and are not written.
std::string WriteMeshText(const Mesh& mesh) {
    std::string text = "{\n";
    text += "  \"" + std::string(FormatField) + "\": " + json(MeshFileFormat).dump() + ",\n";
    text += "  \"" + std::string(VersionField) + "\": " + std::to_string(MeshFileVersion) + ",\n";
    text += "  \"" + std::string(NameField) + "\": " + json(mesh.name).dump() + ",\n";

    std::vector<std::string> lines;
    for (const Vector3& v : mesh.vertices()) lines.push_back(VectorLine({v.x, v.y, v.z}));
    AppendList(text, VerticesField, lines, false);
    lines.clear();
    for (const Vector3& n : mesh.normals()) lines.push_back(VectorLine({n.x, n.y, n.z}));
    AppendList(text, NormalsField, lines, false);
    lines.clear();
    for (const Vector2& uv : mesh.uv()) lines.push_back(VectorLine({uv.x, uv.y}));
    AppendList(text, UvField, lines, false);
    lines.clear();
    // Each sub-mesh is one compact line such as [0,1,2,2,1,3]. An empty sub-mesh still gets its
    // [], so later ones keep their position and with it their material slot.
    for (int s = 0; s < mesh.subMeshCount(); ++s) lines.push_back(json(mesh.GetTriangles(s)).dump());
    AppendList(text, SubMeshesField, lines, true);
    return text + "}\n";
}

void WriteMeshFile(const Mesh& mesh, const std::filesystem::path& file) {
    const std::string text = WriteMeshText(mesh);
    // The text goes to a neighbour of the target, for example "hut.mesh.partial", so a failed
    // write leaves the existing file as it was. Being in the same folder lets a rename finish the
    // job.
    std::filesystem::path temporary = file;
    temporary += ".partial";
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        if (!stream) throw MeshFileError(file.string() + ": can't be written (can't open " + temporary.string() + ")");
        stream << text;
        // Closing flushes what is still buffered, so a full disk may only show up now; the state
        // is tested after this and before the rename.
        stream.close();
        if (!stream) throw MeshFileError(file.string() + ": can't be written (writing " + temporary.string() + " failed)");
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        // Removal is best effort: the error_code overload does not throw for file system errors,
        // so the rename failure below is what gets reported.
        std::filesystem::remove(temporary, error);
        throw MeshFileError(file.string() + ": can't be written (renaming the new file into place failed)");
    }
}

void RegisterMeshLoader(Resources& resources) {
    // Resources loaded by this extension pass through LoadMeshFile and so meet the same checks as
    // a direct call.
    resources.RegisterLoader<Mesh>("mesh", {std::string(MeshFileExtension)},
                                   [](const ResourceFile& file) { return LoadMeshFile(file.file); });
}

} // namespace Platform
