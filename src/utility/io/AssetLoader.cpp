/*
 * Builds engine objects from bytes in memory, releases them again, and fills shared result
 * handlers from coroutines. Sprites and materials are both built on a decoded texture, so a failed
 * decode ends either build with null. The release methods go through one helper that picks between
 * dropping a reference now and handing it to the main thread queue. Loading branches on the path:
 * a URL is awaited as a web request across frames, while a local file is read in one go before the
 * routine finishes.
 */
#include "utility/io/AssetLoader.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/MainThread.h"
#include "engine/scene/Engine.h"
#include "platform/web/Web.h"
#include "utility/io/FileTools.h"
#include "utility/io/MeshSerializer.h"

namespace CorvitLib {

namespace {

bool EngineRunning() {
    engine::Engine* e = engine::Engine::Current();
    // The null test has to come before isShutDown(), since there may be no current engine at all.
    return engine::Application::isPlaying() && e != nullptr && !e->isShutDown();
}

// Drops `object` now, or at the start of the next frame while an engine runs.
template <typename T>
void Let(std::shared_ptr<T>& object, bool immediate) {
    if (!object) return;
    // With no engine running, a deferred release falls through to the reset below and drops the
    // reference at once.
    if (!immediate && EngineRunning()) {
        std::shared_ptr<T> keep = std::move(object);
        // The posted callback does nothing when called; its captured copy is what keeps the object
        // alive. The object goes when the queue discards the callback, unless another owner
        // remains.
        engine::MainThread::Post([keep] {});
    }
    object.reset();
}

// The fallback text keeps the message from ending at the colon when the request gives no error
// text of its own.
std::string RequestError(const platform::WebRequest& request) {
    std::string error = request.Error();
    if (error.empty()) error = "request failed";
    return "Could not load " + request.Url() + ": " + error;
}

// The body of a GET request, waiting across frames.
template <typename TResult>
engine::Routine FetchUrl(std::string url, std::shared_ptr<AssetLoader::StreamAssetHandler<TResult>> handler) {
    // url and handler are taken by value, so they live in the coroutine frame and stay valid while
    // the routine is suspended.
    platform::WebOptions options;
    options.timeoutSeconds = IO::FileTools::UrlTimeout();
    std::unique_ptr<platform::WebRequest> owned = platform::WebRequest::Get(url, options);
    // The owning pointer stays in the coroutine frame, which keeps this raw pointer good across
    // the wait below.
    platform::WebRequest* request = owned.get();
    request->Send();
    co_await engine::WaitUntil{[&request] { return request->IsDone(); }};
    const std::string& body = request->Body();
    // Copied before the outcome is known, so a failed request can still leave data in result.
    // Callers must test success, not whether result is empty.
    handler->result = TResult(body.begin(), body.end());
    handler->success = request->Result() == platform::WebResult::Success;
    handler->errorMessage = handler->success ? std::string() : RequestError(*request);
}

}  // namespace

std::shared_ptr<engine::Texture2D> AssetLoader::CreateTexture(std::span<const std::uint8_t> bytes,
                                                              const std::string& name) {
    return engine::Texture2D::FromBytes(bytes, name);
}

std::shared_ptr<engine::Sprite> AssetLoader::CreateSprite(std::span<const std::uint8_t> bytes, const std::string& name,
                                                          float pixelsPerUnit) {
    std::shared_ptr<engine::Texture2D> texture = CreateTexture(bytes, name);
    if (!texture) return nullptr;
    // The rectangle is in pixels: a 64 by 32 image gives (0, 0, 64, 32). It must be computed
    // before the texture is moved into the sprite on the next line.
    const engine::Rect whole(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return engine::Sprite::Create(std::move(texture), whole, engine::Vector2(0.0f, 0.0f), pixelsPerUnit);
}

std::shared_ptr<engine::Material> AssetLoader::CreateMaterial(std::span<const std::uint8_t> bytes,
                                                              const std::string& shader, const std::string& name) {
    std::shared_ptr<engine::Texture2D> texture = CreateTexture(bytes, name);
    if (!texture) return nullptr;
    auto material = std::make_shared<engine::Material>();
    material->name = name;
    material->shader = shader;
    material->mainTexture = std::move(texture);
    return material;
}

std::shared_ptr<engine::Mesh> AssetLoader::CreateMesh(std::span<const std::uint8_t> bytes, const std::string& name,
                                                      std::string& error) {
    std::shared_ptr<engine::Mesh> mesh = MeshSerializer::ReadMesh(bytes, error);
    // On failure the mesh is null and ReadMesh has been given error to fill, so only a real mesh
    // is named.
    if (mesh) mesh->name = name;
    return mesh;
}

void AssetLoader::ReleaseTexture(std::shared_ptr<engine::Texture2D>& texture, bool immediate) {
    Let(texture, immediate);
}

void AssetLoader::ReleaseSprite(std::shared_ptr<engine::Sprite>& sprite, bool immediate) {
    if (!sprite) return;
    // The texture reference is taken first because Let empties sprite. The cast gives null for a
    // missing texture or one of another type, and releasing null does nothing.
    std::shared_ptr<engine::Texture2D> texture = std::dynamic_pointer_cast<engine::Texture2D>(sprite->texture);
    Let(sprite, immediate);
    ReleaseTexture(texture, immediate);
}

void AssetLoader::ReleaseMaterial(std::shared_ptr<engine::Material>& material, bool immediate) {
    if (!material) return;
    // Same order as for a sprite: fetch the texture while material still points at something, then
    // release both with the same timing.
    std::shared_ptr<engine::Texture2D> texture = std::dynamic_pointer_cast<engine::Texture2D>(material->mainTexture);
    Let(material, immediate);
    ReleaseTexture(texture, immediate);
}

void AssetLoader::ReleaseMesh(std::shared_ptr<engine::Mesh>& mesh, bool immediate) {
    Let(mesh, immediate);
}

engine::Routine AssetLoader::LoadAsset(std::string filePath, std::shared_ptr<StreamTextAssetHandler> handler) {
    // Without a handler there is nowhere to put the result, so nothing is read.
    if (!handler) co_return;
    if (IO::FileTools::IsUrl(filePath)) {
        co_await FetchUrl<std::string>(std::move(filePath), handler);
        co_return;
    }
    std::optional<std::string> text = IO::FileTools::ReadText(filePath);
    handler->success = text.has_value();
    // Moving the text out leaves the optional engaged, so the test on the next line still sees a
    // successful read.
    handler->result = text ? std::move(*text) : std::string();
    handler->errorMessage = text ? std::string() : "Could not read " + filePath;
}

engine::Routine AssetLoader::LoadAsset(std::string filePath, std::shared_ptr<StreamBinaryAssetHandler> handler) {
    if (!handler) co_return;
    if (IO::FileTools::IsUrl(filePath)) {
        co_await FetchUrl<std::vector<std::uint8_t>>(std::move(filePath), handler);
        co_return;
    }
    std::optional<std::vector<std::uint8_t>> bytes = IO::FileTools::ReadBytes(filePath);
    handler->success = bytes.has_value();
    // A failed read overwrites result with an empty vector, so a reused handler keeps no bytes
    // from an earlier load.
    handler->result = bytes ? std::move(*bytes) : std::vector<std::uint8_t>();
    handler->errorMessage = bytes ? std::string() : "Could not read " + filePath;
}

}  // namespace CorvitLib
