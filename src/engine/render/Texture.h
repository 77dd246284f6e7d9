#pragma once
// Textures that outlive any one renderer: a Texture2D keeps its pixels on the
// CPU and becomes a texture of whichever renderer draws it (again after its
// pixels change); a RenderTexture is an off-screen target made on the
// renderer that first draws into it. Both release what they made on live
// renderers when they go.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/render/Bitmap.h"
#include "engine/render/Renderer.h"

namespace engine {

class Texture {
public:
    virtual ~Texture() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // This texture on `renderer`; kNoTexture when it cannot be made.
    virtual TextureId Bind(Renderer& renderer) = 0;
    std::string name;
};

class Texture2D final : public Texture {
public:
    explicit Texture2D(Bitmap image, std::string textureName = {});
    // Decodes PNG or JPEG bytes; null (and a logged error) when they are not
    // an image.
    static std::shared_ptr<Texture2D> FromBytes(std::span<const std::uint8_t> bytes, std::string textureName = {});
    ~Texture2D() override;
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    int width() const override { return image_.Width(); }
    int height() const override { return image_.Height(); }
    const Bitmap& image() const { return image_; }
    // Replaces the pixels (any size); renderers pick them up on next use.
    void SetPixels(Bitmap image);
    TextureId Bind(Renderer& renderer) override;

private:
    struct Upload {
        TextureId texture = kNoTexture;
        std::uint64_t version = 0;
        int width = 0;
        int height = 0;
    };
    Bitmap image_;
    std::uint64_t version_ = 1;
    std::unordered_map<std::uint64_t, Upload> uploads_;
};

class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture() override;
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const override { return width_; }
    int height() const override { return height_; }
    TextureId Bind(Renderer& renderer) override;
    // The target's pixels on `renderer` (transparent before anything drew).
    Bitmap ReadPixels(Renderer& renderer);

private:
    int width_;
    int height_;
    std::uint64_t rendererId_ = 0;
    TextureId target_ = kNoTexture;
};

}  // namespace engine
