// Mesh files: a mesh that reads writes back as text that reads to the same mesh text.

#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "platform/json_text.h"
#include "platform/render/mesh_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string written;
    try {
        written = Platform::WriteMeshText(Platform::ParseMeshFile(Platform::ParseJsonText(Fuzz::Text(data, size)), "fuzz.mesh"));
    } catch (const std::exception&) {
        return 0;
    }
    const std::string again = Platform::WriteMeshText(Platform::ParseMeshFile(Platform::ParseJsonText(written), "written.mesh"));
    if (written != again) std::abort();
    return 0;
}
