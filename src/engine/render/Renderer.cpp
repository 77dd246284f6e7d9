#include "engine/render/Renderer.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<std::uint64_t> nextInstanceId{1};
}

Renderer::Renderer() : instanceId_(nextInstanceId++) {}

Image Renderer::ReadTarget(TextureId target) {
    const TextureId previous = RenderTarget();
    const std::optional<PixelRect> clip = ClipRect();
    if (!SetRenderTarget(target)) return Image();
    Image pixels = ReadPixels();
    SetRenderTarget(previous);
    SetClipRect(clip);
    return pixels;
}

bool Renderer::ValidIndices(std::span<const int> indices, std::size_t vertexCount) {
    if (indices.size() % 3 != 0) return false;
    for (int i : indices)
        if (i < 0 || static_cast<std::size_t>(i) >= vertexCount) return false;
    return true;
}

}  // namespace engine
