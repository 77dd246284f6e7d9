#pragma once
// The drawing interface every view draws through: textures made from Images,
// coloured and textured triangles, a clip rectangle, off-screen render
// targets that can be read back, clear and present. SdlRenderer draws to a
// window or, headless, to an off-screen surface; NullRenderer draws nothing.
//
// Coordinates are pixels of the current target, x right and y down. Textures
// are sampled with linear filtering and blended with straight alpha.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/Geometry.h"
#include "engine/render/Rgba8.h"

namespace engine {

using TextureId = std::uint32_t;
inline constexpr TextureId kNoTexture = 0;

enum class BlendMode {
    Blend,     // source-over with the source alpha
    Additive,  // source times its alpha added to the destination
    Multiply,  // destination times source
    None,      // source replaces the destination
};

struct RendererStats {
    int drawCalls = 0;
    int triangles = 0;
    int textureUploads = 0;
    int liveTextures = 0;
};

class Renderer {
public:
    Renderer();
    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    virtual std::string Name() const = 0;
    virtual bool Headless() const = 0;
    // Size of the screen's drawable area in pixels (a window's pixel size on
    // a high-density display is larger than its size in screen points).
    virtual int OutputWidth() const = 0;
    virtual int OutputHeight() const = 0;

    // A texture with the image's pixels; kNoTexture (and a logged error) on
    // failure or for an empty image.
    virtual TextureId CreateTexture(const Bitmap& image) = 0;
    // Replaces a texture's pixels; the image must have the texture's size.
    virtual bool UpdateTexture(TextureId texture, const Bitmap& image) = 0;
    // An off-screen target of the given size, cleared to transparent, that can
    // also be drawn as a texture.
    virtual TextureId CreateRenderTarget(int width, int height) = 0;
    // Destroys a texture or target; unknown ids are ignored. Destroying the
    // current target switches drawing back to the screen.
    virtual void DestroyTexture(TextureId texture) = 0;
    virtual bool TextureSize(TextureId texture, int& width, int& height) const = 0;

    // Directs drawing to a render target, or to the screen with kNoTexture.
    virtual bool SetRenderTarget(TextureId target) = 0;
    virtual TextureId RenderTarget() const = 0;
    // The pixels of the current target.
    virtual Bitmap ReadPixels() = 0;

    // Fills the whole current target, ignoring the clip rectangle.
    virtual void Clear(Rgba8 colour) = 0;
    // Limits drawing on the current target; nothing removes the limit. The
    // clip is kept per target switch: a new target starts unclipped.
    virtual void SetClipRect(std::optional<PixelRect> clip) = 0;
    virtual std::optional<PixelRect> ClipRect() const = 0;
    // Draws indexed triangles; kNoTexture draws vertex colours only.
    // Indices outside the vertex list make the call draw nothing.
    virtual void DrawGeometry(TextureId texture, std::span<const RenderVertex> vertices, std::span<const int> indices,
                              BlendMode blend = BlendMode::Blend) = 0;
    void DrawMesh(TextureId texture, const Mesh2D& mesh, BlendMode blend = BlendMode::Blend) {
        DrawGeometry(texture, mesh.vertices, mesh.indices, blend);
    }
    // Shows the frame (a window) or finishes it (headless).
    virtual void Present() = 0;

    // The pixels of a render target (the current target is restored).
    Bitmap ReadTarget(TextureId target);

    const RendererStats& Stats() const { return stats_; }
    void ResetFrameStats() {
        stats_.drawCalls = 0;
        stats_.triangles = 0;
        stats_.textureUploads = 0;
    }
    // Unique for every renderer made in this process, so caches of textures
    // can tell a new renderer from one that has gone.
    std::uint64_t InstanceId() const { return instanceId_; }
    // The renderer with that instance id while it lives, else null (owners
    // of textures on several renderers release them through it).
    static Renderer* FindLive(std::uint64_t instanceId);

protected:
    // Checks indices against the vertex count.
    static bool ValidIndices(std::span<const int> indices, std::size_t vertexCount);
    RendererStats stats_;

private:
    std::uint64_t instanceId_;
};

}  // namespace engine
