#pragma once
// Turns bytes into engine objects (textures, sprites, materials, meshes) and
// lets go of them again, and reads a file or URL into a result holder from a
// routine that waits across frames instead of blocking.
//
// Engine objects are shared: releasing one drops the loader's reference, so
// the object goes as soon as nothing else draws with it. An immediate release
// drops it now; a deferred one keeps it until the next frame begins (while an
// engine runs), so whatever draws it in the current frame still can.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Routine.h"

namespace CorvitLib {

class AssetLoader {
public:
    template <typename T>
    struct StreamAssetHandler {
        T result{};
        // False, with the reason in errorMessage, when the read failed.
        bool success = true;
        std::string errorMessage;
    };
    using StreamTextAssetHandler = StreamAssetHandler<std::string>;
    using StreamBinaryAssetHandler = StreamAssetHandler<std::vector<std::uint8_t>>;

    // A texture sized to the decoded PNG or JPEG; null when the bytes are not an image.
    static std::shared_ptr<engine::Texture2D> CreateTexture(std::span<const std::uint8_t> bytes,
                                                            const std::string& name);
    // A sprite over the whole decoded image, pivot at its bottom-left corner.
    static std::shared_ptr<engine::Sprite> CreateSprite(std::span<const std::uint8_t> bytes, const std::string& name,
                                                        float pixelsPerUnit);
    // A material with the shader and the decoded image as its main texture.
    static std::shared_ptr<engine::Material> CreateMaterial(std::span<const std::uint8_t> bytes,
                                                            const std::string& shader, const std::string& name);
    // The mesh of a mesh file (see MeshSerializer); null with the reason in `error`.
    static std::shared_ptr<engine::Mesh> CreateMesh(std::span<const std::uint8_t> bytes, const std::string& name,
                                                    std::string& error);

    // Each empties the given reference (see the top of this file).
    static void ReleaseTexture(std::shared_ptr<engine::Texture2D>& texture, bool immediate);
    // The sprite, then its texture.
    static void ReleaseSprite(std::shared_ptr<engine::Sprite>& sprite, bool immediate);
    // The material, then its main texture.
    static void ReleaseMaterial(std::shared_ptr<engine::Material>& material, bool immediate);
    static void ReleaseMesh(std::shared_ptr<engine::Mesh>& mesh, bool immediate);

    // Routines for the caller to run: a path containing "://" is fetched with
    // an HTTP GET (the routine waits for the answer across frames), anything
    // else is read from the local file at once. The handler receives the
    // body, and success false with the reason when the request failed or the
    // file could not be read.
    static engine::Routine LoadAsset(std::string filePath, std::shared_ptr<StreamTextAssetHandler> handler);
    static engine::Routine LoadAsset(std::string filePath, std::shared_ptr<StreamBinaryAssetHandler> handler);
};

}  // namespace CorvitLib
