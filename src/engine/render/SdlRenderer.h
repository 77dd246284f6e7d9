#pragma once
// The SDL2 renderer: a resizable, high-density-aware window with a hardware
// renderer where one exists (software otherwise), or, headless, a software
// renderer over an off-screen surface that needs no display and gives the
// same pixels on every machine.

#include <map>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

struct RendererSettings {
    std::string title = "Zelto Phrases";
    int width = 540;  // window size in screen points, or the off-screen size in pixels
    int height = 960;
    bool headless = false;
    bool vsync = true;
};

class SdlRenderer : public Renderer {
public:
    // A renderer for the settings, or null with a logged error: without a
    // display the error says to run headless.
    static std::unique_ptr<SdlRenderer> Create(const RendererSettings& settings);
    // Why no window can be shown on this machine; empty when one can.
    static std::string DisplayProblem();

    ~SdlRenderer() override;

    std::string Name() const override;
    bool Headless() const override { return headless_; }
    int OutputWidth() const override;
    int OutputHeight() const override;
    // Output pixels per window point (2 on a double-density display).
    float PixelDensity() const;
    // Dots per inch of the window's display (96 when unknown or headless).
    float Dpi() const;
    SDL_Window* Window() const { return window_; }

    TextureId CreateTexture(const Bitmap& image) override;
    bool UpdateTexture(TextureId texture, const Bitmap& image) override;
    TextureId CreateRenderTarget(int width, int height) override;
    void DestroyTexture(TextureId texture) override;
    bool TextureSize(TextureId texture, int& width, int& height) const override;
    bool SetRenderTarget(TextureId target) override;
    TextureId RenderTarget() const override { return target_; }
    Bitmap ReadPixels() override;
    void Clear(Rgba8 colour) override;
    void SetClipRect(std::optional<PixelRect> clip) override;
    std::optional<PixelRect> ClipRect() const override { return clip_; }
    void DrawGeometry(TextureId texture, std::span<const RenderVertex> vertices, std::span<const int> indices,
                      BlendMode blend = BlendMode::Blend) override;
    void Present() override;

private:
    SdlRenderer() = default;
    struct Texture {
        SDL_Texture* handle;
        int width;
        int height;
        bool target;
    };
    TextureId Register(SDL_Texture* handle, int width, int height, bool target);

    bool headless_ = false;
    bool videoInitialised_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::map<TextureId, Texture> textures_;
    TextureId nextId_ = 1;
    TextureId target_ = kNoTexture;
    std::optional<PixelRect> clip_;
    Mesh2D clipped_;  // a draw's quads cut to the clip, kept for its buffers
};

}  // namespace engine
