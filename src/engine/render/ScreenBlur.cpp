/*
 * Softens an image by letting linear filtering average its pixels while Copy shrinks it step by
 * step into chain_ and then enlarges it again. Apply rebuilds the chain when the source size or
 * the level count changes, and otherwise overwrites the targets it already has. The caller's
 * render target and clip are put back before it returns.
 */
#include "engine/render/ScreenBlur.h"

#include <algorithm>

namespace engine {

namespace {

void Copy(Renderer& renderer, TextureId from, TextureId to, int width, int height) {
    renderer.SetRenderTarget(to);
    renderer.Clear(Rgba8::Transparent());
    Mesh2D quad;
    AppendQuad(quad, RectF{0, 0, static_cast<float>(width), static_cast<float>(height)}, RectF{0, 0, 1, 1},
               Rgba8::White());
    // None replaces the pixels, alpha included, instead of blending.
    renderer.DrawMesh(from, quad, BlendMode::None);
}

}  // namespace

ScreenBlur::~ScreenBlur() {
    Release();
}

void ScreenBlur::Release() {
    for (TextureId t : chain_) renderer_.DestroyTexture(t);
    chain_.clear();
    width_ = height_ = 0;
}

TextureId ScreenBlur::Apply(TextureId source, int levels) {
    int w = 0, h = 0;
    if (!renderer_.TextureSize(source, w, h)) return kNoTexture;
    levels = std::clamp(levels, 1, 6);
    if (w != width_ || h != height_ || static_cast<int>(chain_.size()) != levels + 1) {
        Release();
        width_ = w;
        height_ = h;
        chain_.push_back(renderer_.CreateRenderTarget(w, h));
        // 540x960 with 3 levels gives 540x960, 270x480, 135x240 and 67x120; max keeps thin sources
        // at least one pixel wide and high.
        for (int i = 1; i <= levels; ++i)
            chain_.push_back(renderer_.CreateRenderTarget(std::max(1, w >> i), std::max(1, h >> i)));
        if (std::find(chain_.begin(), chain_.end(), kNoTexture) != chain_.end()) {
            Release();
            return kNoTexture;
        }
    }
    // Read after the rebuild, because Release may have destroyed the target that was bound.
    const TextureId previous = renderer_.RenderTarget();
    const auto clip = renderer_.ClipRect();
    auto size = [&](int i, int& lw, int& lh) { renderer_.TextureSize(chain_[static_cast<std::size_t>(i)], lw, lh); };
    int lw = 0, lh = 0;
    // Down: source -> 1/2 -> 1/4 ...
    size(1, lw, lh);
    Copy(renderer_, source, chain_[1], lw, lh);
    for (int i = 2; i <= levels; ++i) {
        size(i, lw, lh);
        Copy(renderer_, chain_[static_cast<std::size_t>(i - 1)], chain_[static_cast<std::size_t>(i)], lw, lh);
    }
    // Up: ... -> 1/2 -> full size.
    for (int i = levels - 1; i >= 0; --i) {
        size(i, lw, lh);
        Copy(renderer_, chain_[static_cast<std::size_t>(i + 1)], chain_[static_cast<std::size_t>(i)], lw, lh);
    }
    // Target first, because switching targets drops the clip.
    renderer_.SetRenderTarget(previous);
    renderer_.SetClipRect(clip);
    return chain_[0];
}

}  // namespace engine
