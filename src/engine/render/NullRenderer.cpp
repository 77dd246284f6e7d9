/*
 * Keeps the bookkeeping of a renderer without drawing: a map from ids to sizes, the current target
 * and clip, and running counts. Creating, updating and destroying textures keep the map and the
 * statistics in step, and draws are checked before they are counted. Recording adds copies of
 * pixels and geometry for later inspection, so it has to be on before the calls of interest.
 */
#include "engine/render/NullRenderer.h"

#include "engine/core/Log.h"

namespace engine {

NullRenderer::NullRenderer(int width, int height) : width_(width), height_(height) {}

TextureId NullRenderer::CreateTexture(const Bitmap& image) {
    if (image.Empty()) {
        Log::Error("NullRenderer::CreateTexture() empty image");
        return kNoTexture;
    }
    // Ids count upwards and are not reused after a texture is destroyed.
    const TextureId id = nextId_++;
    textures_[id] = Texture{image.Width(), image.Height(), false, recording_ ? image : Bitmap()};
    ++stats_.textureUploads;
    stats_.liveTextures = static_cast<int>(textures_.size());
    return id;
}

bool NullRenderer::UpdateTexture(TextureId texture, const Bitmap& image) {
    auto it = textures_.find(texture);
    // An update has to match the existing size, and render targets are refused.
    if (it == textures_.end() || it->second.target || it->second.width != image.Width() ||
        it->second.height != image.Height()) {
        Log::Error("NullRenderer::UpdateTexture() unknown texture or size mismatch");
        return false;
    }
    // With recording off the upload is counted, but the kept pixels stay as they were.
    if (recording_) it->second.pixels = image;
    ++stats_.textureUploads;
    return true;
}

TextureId NullRenderer::CreateRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0 || width > Bitmap::kMaxDimension || height > Bitmap::kMaxDimension) {
        Log::Error("NullRenderer::CreateRenderTarget() invalid size");
        return kNoTexture;
    }
    const TextureId id = nextId_++;
    textures_[id] = Texture{width, height, true};
    stats_.liveTextures = static_cast<int>(textures_.size());
    return id;
}

void NullRenderer::DestroyTexture(TextureId texture) {
    if (textures_.erase(texture) == 0) return;
    // Destroying the current target returns to the default output, so target_ does not keep a dead
    // id. This also drops the clip.
    if (target_ == texture) SetRenderTarget(kNoTexture);
    stats_.liveTextures = static_cast<int>(textures_.size());
}

const Bitmap* NullRenderer::TexturePixels(TextureId texture) const {
    auto it = textures_.find(texture);
    // Textures made while recording was off, and render targets, hold an empty bitmap and so
    // answer null.
    return it == textures_.end() || it->second.pixels.Empty() ? nullptr : &it->second.pixels;
}

bool NullRenderer::TextureSize(TextureId texture, int& width, int& height) const {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return false;
    width = it->second.width;
    height = it->second.height;
    return true;
}

bool NullRenderer::SetRenderTarget(TextureId target) {
    if (target != kNoTexture) {
        auto it = textures_.find(target);
        if (it == textures_.end() || !it->second.target) {
            Log::Error("NullRenderer::SetRenderTarget() not a render target");
            // A refused target leaves the current target and clip unchanged.
            return false;
        }
    }
    target_ = target;
    // The clip does not outlive a change of target, so it has to be set after this call.
    clip_.reset();
    return true;
}

Bitmap NullRenderer::ReadPixels() {
    // Starts from the output size, which TextureSize overwrites when a target is set.
    int w = width_, h = height_;
    if (target_ != kNoTexture) TextureSize(target_, w, h);
    return Bitmap(w, h);
}

void NullRenderer::DrawGeometry(TextureId texture, std::span<const RenderVertex> vertices, std::span<const int> indices,
                                BlendMode blend) {
    // Rejected draws are neither counted nor recorded.
    if (indices.empty() || !ValidIndices(indices, vertices.size())) return;
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(indices.size() / 3);
    if (recording_) {
        // The spans are borrowed from the caller, so the record copies them, along with the target
        // and clip in force at this moment.
        records_.push_back(DrawRecord{texture, target_, blend, clip_,
                                      std::vector<RenderVertex>(vertices.begin(), vertices.end()),
                                      std::vector<int>(indices.begin(), indices.end())});
    }
}

}  // namespace engine
