#pragma once
// A renderer that draws nothing: textures and targets exist with their sizes,
// draws are counted and, on request, recorded, and read-backs answer
// transparent pixels. For tests and for runs that need no pictures.

#include <map>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class NullRenderer : public Renderer {
public:
    struct DrawRecord {
        TextureId texture = kNoTexture;
        TextureId target = kNoTexture;
        BlendMode blend = BlendMode::Blend;
        std::optional<PixelRect> clip;
        std::vector<RenderVertex> vertices;
        std::vector<int> indices;
    };

    explicit NullRenderer(int width = 540, int height = 960);

    std::string Name() const override { return "null"; }
    bool Headless() const override { return true; }
    int OutputWidth() const override { return width_; }
    int OutputHeight() const override { return height_; }
    void SetOutputSize(int width, int height) {
        width_ = width;
        height_ = height;
    }

    TextureId CreateTexture(const Bitmap& image) override;
    bool UpdateTexture(TextureId texture, const Bitmap& image) override;
    TextureId CreateRenderTarget(int width, int height) override;
    void DestroyTexture(TextureId texture) override;
    bool TextureSize(TextureId texture, int& width, int& height) const override;
    bool SetRenderTarget(TextureId target) override;
    TextureId RenderTarget() const override { return target_; }
    Bitmap ReadPixels() override;
    void Clear(Rgba8) override {}
    void SetClipRect(std::optional<PixelRect> clip) override { clip_ = clip; }
    std::optional<PixelRect> ClipRect() const override { return clip_; }
    void DrawGeometry(TextureId texture, std::span<const RenderVertex> vertices, std::span<const int> indices,
                      BlendMode blend = BlendMode::Blend) override;
    void Present() override { ++presents_; }

    // When on, every draw is kept in Records() until ClearRecords(), and the
    // pixels of textures made or updated meanwhile in TexturePixels().
    void SetRecording(bool on) { recording_ = on; }
    // The kept pixels of a texture; null when none were kept.
    const Bitmap* TexturePixels(TextureId texture) const;
    const std::vector<DrawRecord>& Records() const { return records_; }
    void ClearRecords() { records_.clear(); }
    int Presents() const { return presents_; }

private:
    struct Texture {
        int width;
        int height;
        bool target;
        Bitmap pixels;  // kept while recording
    };
    int width_;
    int height_;
    TextureId nextId_ = 1;
    std::map<TextureId, Texture> textures_;
    TextureId target_ = kNoTexture;
    std::optional<PixelRect> clip_;
    bool recording_ = false;
    std::vector<DrawRecord> records_;
    int presents_ = 0;
};

}  // namespace engine
