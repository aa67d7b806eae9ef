/*
 * Ties each component's template name to the function that reads its fields, so that object
 * templates can create the rendering components. Loaders that take only the component and its
 * fields are passed as they are; those that also need the material library or the effects folder
 * are wrapped in lambdas that supply it.
 */
#include "platform/render/components/render_components.h"

#include "platform/render/components/blob_shadow.h"
#include "platform/render/components/camera_output.h"
#include "platform/render/components/mesh_renderer.h"
#include "platform/render/components/particle_renderer.h"
#include "platform/render/components/particle_system.h"
#include "platform/render/components/rig_renderer.h"
#include "platform/render/components/text_renderer.h"

namespace Platform {

namespace {

constexpr const char* ParticlesFolder = "particles";

} // namespace

void RegisterRenderComponents(ComponentRegistry& registry, const std::filesystem::path& assetsFolder) {
    registry.Register<MeshFilter>("MeshFilter", &MeshFilter::LoadFields);
    // The three lambdas that capture this hold a reference, not a copy, so the library must
    // outlive every template load made through the registry.
    MaterialLibrary& materials = MaterialLibrary::ForAssets(assetsFolder);
    registry.Register<MeshRenderer>("MeshRenderer", [&materials](MeshRenderer& renderer, FieldReader& fields) {
        MeshRenderer::LoadFields(renderer, fields, materials);
    });
    registry.Register<RigRenderer>("RigRenderer", [&materials](RigRenderer& renderer, FieldReader& fields) {
        RigRenderer::LoadFields(renderer, fields, materials);
    });
    registry.Register<BlobShadow>("BlobShadow", [&materials](BlobShadow& shadow, FieldReader& fields) {
        BlobShadow::LoadFields(shadow, fields, materials);
    });
    // The folder is captured by value, as the lambda runs after this call has returned. With
    // assetsFolder "data", an effect named "spark" is read from data/particles/spark.json.
    registry.Register<ParticleSystem>("ParticleSystem",
                                      [folder = assetsFolder / ParticlesFolder](ParticleSystem& system, FieldReader& fields) {
                                          ParticleSystem::LoadFields(system, fields, folder);
                                      });
    registry.Register<ParticleRenderer>("ParticleRenderer", &ParticleRenderer::LoadFields);
    registry.Register<CameraOutput>("CameraOutput", &CameraOutput::LoadFields);
    registry.Register<TextRenderer>("TextRenderer", &TextRenderer::LoadFields);
}

} // namespace Platform
