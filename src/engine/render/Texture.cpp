/*
 * Makes textures on demand for whichever renderer asks and gives them back when their owner goes.
 * Texture2D keeps one upload per renderer, keyed by instance id and stamped with the pixel version
 * it holds; SetPixels just raises the version, and the next Bind does the upload. RenderTexture
 * holds a single target and replaces it when another renderer binds it.
 */
#include "engine/render/Texture.h"

#include <utility>

#include "engine/core/Log.h"

namespace engine {

Texture2D::Texture2D(Bitmap image, std::string textureName) : image_(std::move(image)) {
    name = std::move(textureName);
}

std::shared_ptr<Texture2D> Texture2D::FromBytes(std::span<const std::uint8_t> bytes, std::string textureName) {
    Bitmap image = Bitmap::Decode(bytes);
    if (image.Empty()) return nullptr;
    return std::make_shared<Texture2D>(std::move(image), std::move(textureName));
}

Texture2D::~Texture2D() {
    // Renderers are looked up by id because one may be gone before this texture.
    for (auto& [id, u] : uploads_)
        if (Renderer* r = Renderer::FindLive(id)) r->DestroyTexture(u.texture);
}

void Texture2D::SetPixels(Bitmap image) {
    image_ = std::move(image);
    ++version_;
}

TextureId Texture2D::Bind(Renderer& renderer) {
    if (image_.Empty()) return kNoTexture;
    Upload& u = uploads_[renderer.InstanceId()];
    if (u.texture != kNoTexture && u.version == version_) return u.texture;
    // Same size: the pixels are replaced in place and the id stays. A failed update falls through
    // to a new texture.
    if (u.texture != kNoTexture && u.width == image_.Width() && u.height == image_.Height()) {
        if (renderer.UpdateTexture(u.texture, image_)) {
            u.version = version_;
            return u.texture;
        }
    }
    if (u.texture != kNoTexture) renderer.DestroyTexture(u.texture);
    u.texture = renderer.CreateTexture(image_);
    u.version = version_;
    u.width = image_.Width();
    u.height = image_.Height();
    return u.texture;
}

RenderTexture::RenderTexture(int width, int height) : width_(width), height_(height) {}

RenderTexture::~RenderTexture() {
    if (Renderer* r = Renderer::FindLive(rendererId_)) r->DestroyTexture(target_);
}

TextureId RenderTexture::Bind(Renderer& renderer) {
    if (target_ != kNoTexture && rendererId_ == renderer.InstanceId()) return target_;
    // What was drawn into the old target is not carried over to the new renderer.
    if (target_ != kNoTexture && rendererId_ != renderer.InstanceId()) {
        if (Renderer* old = Renderer::FindLive(rendererId_)) old->DestroyTexture(target_);
        target_ = kNoTexture;
    }
    rendererId_ = renderer.InstanceId();
    target_ = renderer.CreateRenderTarget(width_, height_);
    return target_;
}

Bitmap RenderTexture::ReadPixels(Renderer& renderer) {
    const TextureId t = Bind(renderer);
    if (t == kNoTexture) return Bitmap();
    return renderer.ReadTarget(t);
}

}  // namespace engine
