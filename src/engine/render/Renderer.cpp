/*
 * Keeps a registry of living renderers by instance id, and supplies target read-back and index
 * checks for the implementations. Ids count up from 1 and are not reused, so FindLive answers null
 * for a destroyed renderer.
 */
#include "engine/render/Renderer.h"

#include <atomic>
#include <unordered_map>

namespace engine {

namespace {
std::atomic<std::uint64_t> nextInstanceId{1};
std::unordered_map<std::uint64_t, Renderer*>& Live() {
    static std::unordered_map<std::uint64_t, Renderer*> live;
    return live;
}
}  // namespace

Renderer::Renderer() : instanceId_(nextInstanceId++) {
    Live()[instanceId_] = this;
}

Renderer::~Renderer() {
    Live().erase(instanceId_);
}

Renderer* Renderer::FindLive(std::uint64_t instanceId) {
    auto it = Live().find(instanceId);
    return it == Live().end() ? nullptr : it->second;
}

Bitmap Renderer::ReadTarget(TextureId target) {
    const TextureId previous = RenderTarget();
    // Saved because switching targets drops the clip; it must be set again after the old target is
    // back.
    const std::optional<PixelRect> clip = ClipRect();
    if (!SetRenderTarget(target)) return Bitmap();
    Bitmap pixels = ReadPixels();
    SetRenderTarget(previous);
    SetClipRect(clip);
    return pixels;
}

bool Renderer::ValidIndices(std::span<const int> indices, std::size_t vertexCount) {
    // Three indices make a triangle; an empty list passes.
    if (indices.size() % 3 != 0) return false;
    for (int i : indices)
        if (i < 0 || static_cast<std::size_t>(i) >= vertexCount) return false;
    return true;
}

}  // namespace engine
