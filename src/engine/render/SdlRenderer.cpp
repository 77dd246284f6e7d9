/*
 * Implements the Renderer interface on SDL2, drawing either to a window or to an off-screen
 * surface. Create sets up one of the two and leaves cleanup to the destructor, even when it fails
 * halfway. Textures are known outside by id, and textures_ maps each id to the SDL handle that
 * this object owns. SetRenderTarget and SetClipRect record the current state in target_ and clip_,
 * which DrawGeometry and CreateRenderTarget rely on. DrawGeometry cuts its quads to the visible
 * area before handing them to SDL.
 */
#include "engine/render/SdlRenderer.h"

#include <SDL2/SDL.h>

#include <cstddef>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

namespace engine {

// DrawGeometry casts a pointer to the vertex colour to SDL_Color, so size and channel offsets must
// agree or colours would come out wrong.
static_assert(sizeof(Rgba8) == sizeof(SDL_Color) && offsetof(SDL_Color, r) == offsetof(Rgba8, r) &&
                  offsetof(SDL_Color, a) == offsetof(Rgba8, a),
              "vertex colours are handed to SDL as they are");

namespace {

SDL_BlendMode ToSdl(BlendMode mode) {
    switch (mode) {
        case BlendMode::Blend:
            return SDL_BLENDMODE_BLEND;
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MUL;
        case BlendMode::None:
            return SDL_BLENDMODE_NONE;
    }
    return SDL_BLENDMODE_BLEND;
}

// getenv gives null for an unset variable, which std::string must not be built from; unset and
// empty therefore look the same to callers.
std::string EnvOrEmpty(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

constexpr std::string_view kRunHeadless = "; run with --headless to render off screen";

}  // namespace

// Judges by environment variables alone, without starting SDL. Naming a driver skips the display
// test: with SDL_VIDEODRIVER=x11 and no DISPLAY the answer is empty, and SDL_InitSubSystem in
// Create has the last word.
std::string SdlRenderer::DisplayProblem() {
    const std::string driver = EnvOrEmpty("SDL_VIDEODRIVER");
    if (driver == "dummy" || driver == "offscreen") return "SDL_VIDEODRIVER=" + driver + " shows no window";
    if (driver.empty() && EnvOrEmpty("DISPLAY").empty() && EnvOrEmpty("WAYLAND_DISPLAY").empty())
        return "no display found (neither DISPLAY nor WAYLAND_DISPLAY is set)";
    return {};
}

std::unique_ptr<SdlRenderer> SdlRenderer::Create(const RendererSettings& settings) {
    if (settings.width <= 0 || settings.height <= 0 || settings.width > Bitmap::kMaxDimension ||
        settings.height > Bitmap::kMaxDimension) {
        Log::Error("SdlRenderer::Create() invalid size");
        return nullptr;
    }
    // From here on each early return destroys r, and the destructor releases just the parts
    // already set.
    std::unique_ptr<SdlRenderer> r(new SdlRenderer());
    r->headless_ = settings.headless;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

    if (settings.headless) {
        r->surface_ = SDL_CreateRGBSurfaceWithFormat(0, settings.width, settings.height, 32, SDL_PIXELFORMAT_RGBA32);
        if (r->surface_) r->renderer_ = SDL_CreateSoftwareRenderer(r->surface_);
        if (!r->renderer_) {
            Log::Error(std::string("SdlRenderer::Create() off-screen renderer failed: ") + SDL_GetError());
            return nullptr;
        }
    } else {
        const std::string problem = DisplayProblem();
        if (!problem.empty()) {
            Log::Error("SdlRenderer::Create() cannot open a window: " + problem + std::string(kRunHeadless));
            return nullptr;
        }
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Log::Error(std::string("SdlRenderer::Create() cannot open a window: ") + SDL_GetError() +
                       std::string(kRunHeadless));
            return nullptr;
        }
        // Set at once so that the failures below also balance the init with SDL_QuitSubSystem.
        r->videoInitialised_ = true;
        const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        // DisplayProblem sees only the environment; SDL may still have picked a driver whose
        // windows nobody can see.
        if (driver == "dummy" || driver == "offscreen") {
            Log::Error("SdlRenderer::Create() cannot open a window: video driver '" + std::string(driver) +
                       "' has no display" + std::string(kRunHeadless));
            return nullptr;
        }
        r->window_ =
            SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                             settings.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN);
        if (!r->window_) {
            Log::Error(std::string("SdlRenderer::Create() cannot open a window: ") + SDL_GetError() +
                       std::string(kRunHeadless));
            return nullptr;
        }
        Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
        if (settings.vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
        r->renderer_ = SDL_CreateRenderer(r->window_, -1, flags);
        if (!r->renderer_) {
            Log::Warning(std::string("SdlRenderer::Create() no hardware renderer, using software: ") + SDL_GetError());
            r->renderer_ = SDL_CreateRenderer(r->window_, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
        }
        if (!r->renderer_) {
            Log::Error(std::string("SdlRenderer::Create() no renderer: ") + SDL_GetError());
            return nullptr;
        }
    }
    SDL_SetRenderDrawBlendMode(r->renderer_, SDL_BLENDMODE_BLEND);
    Log::Info("SdlRenderer::Create() " + r->Name() + " " + std::to_string(r->OutputWidth()) + "x" +
              std::to_string(r->OutputHeight()));
    return r;
}

// Textures belong to the renderer, and the renderer draws into the surface or window, so each goes
// before what it needs. The video subsystem is quit last, and only if this object started it.
SdlRenderer::~SdlRenderer() {
    for (auto& [id, t] : textures_) SDL_DestroyTexture(t.handle);
    textures_.clear();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::string SdlRenderer::Name() const {
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name)
        return std::string(headless_ ? "headless " : "") + info.name;
    return "sdl";
}

int SdlRenderer::OutputWidth() const {
    int w = 0, h = 0;
    if (surface_) return surface_->w;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::OutputHeight() const {
    int w = 0, h = 0;
    if (surface_) return surface_->h;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// A window 540 points wide with 1080 output pixels gives 2. A zero width answers 1 rather than
// dividing by it.
float SdlRenderer::PixelDensity() const {
    if (!window_) return 1.0f;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    return ww > 0 ? static_cast<float>(OutputWidth()) / static_cast<float>(ww) : 1.0f;
}

float SdlRenderer::Dpi() const {
    if (!window_) return 96.0f;
    float ddpi = 0, hdpi = 0, vdpi = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetDisplayDPI(display, &ddpi, &hdpi, &vdpi) == 0 && ddpi > 0) return ddpi;
    return 96.0f;
}

// Takes ownership of the handle, which DestroyTexture or the destructor later frees. Ids count up
// and are not reused, so an id kept after its texture was destroyed finds nothing instead of a
// newer texture.
TextureId SdlRenderer::Register(SDL_Texture* handle, int width, int height, bool target) {
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    const TextureId id = nextId_++;
    textures_[id] = Texture{handle, width, height, target};
    stats_.liveTextures = static_cast<int>(textures_.size());
    return id;
}

TextureId SdlRenderer::CreateTexture(const Bitmap& image) {
    if (image.Empty()) {
        Log::Error("SdlRenderer::CreateTexture() empty image");
        return kNoTexture;
    }
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.Width(), image.Height());
    // The pitch is four bytes per RGBA pixel, so a 100 pixel wide image has rows of 400 bytes. One
    // branch handles both failures, hence the null test before destroying.
    if (!t || SDL_UpdateTexture(t, nullptr, image.Data(), image.Width() * 4) != 0) {
        Log::Error(std::string("SdlRenderer::CreateTexture() ") + SDL_GetError());
        if (t) SDL_DestroyTexture(t);
        return kNoTexture;
    }
    ++stats_.textureUploads;
    return Register(t, image.Width(), image.Height(), false);
}

// Replaces the pixels in place, so the id stays valid for its holders. Render targets and images
// of another size are refused, which keeps the stored width and height true.
bool SdlRenderer::UpdateTexture(TextureId texture, const Bitmap& image) {
    auto it = textures_.find(texture);
    if (it == textures_.end() || it->second.target || it->second.width != image.Width() ||
        it->second.height != image.Height()) {
        Log::Error("SdlRenderer::UpdateTexture() unknown texture or size mismatch");
        return false;
    }
    if (SDL_UpdateTexture(it->second.handle, nullptr, image.Data(), image.Width() * 4) != 0) {
        Log::Error(std::string("SdlRenderer::UpdateTexture() ") + SDL_GetError());
        return false;
    }
    ++stats_.textureUploads;
    return true;
}

TextureId SdlRenderer::CreateRenderTarget(int width, int height) {
    if (width <= 0 || height <= 0 || width > Bitmap::kMaxDimension || height > Bitmap::kMaxDimension) {
        Log::Error("SdlRenderer::CreateRenderTarget() invalid size");
        return kNoTexture;
    }
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!t) {
        Log::Error(std::string("SdlRenderer::CreateRenderTarget() ") + SDL_GetError());
        return kNoTexture;
    }
    const TextureId id = Register(t, width, height, true);
    // A new target starts transparent, whatever the driver left in it.
    const TextureId previous = target_;
    // SetRenderTarget drops the clip, so it is saved here and put back after the target.
    const auto clip = clip_;
    SetRenderTarget(id);
    Clear(Rgba8::Transparent());
    SetRenderTarget(previous);
    SetClipRect(clip);
    return id;
}

void SdlRenderer::DestroyTexture(TextureId texture) {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return;
    // Unbound first, so that target_ does not go on naming a texture that is gone.
    if (target_ == texture) SetRenderTarget(kNoTexture);
    SDL_DestroyTexture(it->second.handle);
    textures_.erase(it);
    stats_.liveTextures = static_cast<int>(textures_.size());
}

bool SdlRenderer::TextureSize(TextureId texture, int& width, int& height) const {
    auto it = textures_.find(texture);
    if (it == textures_.end()) return false;
    width = it->second.width;
    height = it->second.height;
    return true;
}

// Leaves target_ and clip_ as they were on failure, because both change only after SDL has
// accepted the switch. kNoTexture selects the window or the off-screen surface.
bool SdlRenderer::SetRenderTarget(TextureId target) {
    SDL_Texture* handle = nullptr;
    if (target != kNoTexture) {
        auto it = textures_.find(target);
        if (it == textures_.end() || !it->second.target) {
            Log::Error("SdlRenderer::SetRenderTarget() not a render target");
            return false;
        }
        handle = it->second.handle;
    }
    if (SDL_SetRenderTarget(renderer_, handle) != 0) {
        Log::Error(std::string("SdlRenderer::SetRenderTarget() ") + SDL_GetError());
        return false;
    }
    target_ = target;
    // A clip is measured in the old target's pixels, so each switch starts unclipped and callers
    // wanting a clip must set it afterwards.
    clip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    return true;
}

Bitmap SdlRenderer::ReadPixels() {
    int w = OutputWidth(), h = OutputHeight();
    if (target_ != kNoTexture) TextureSize(target_, w, h);
    Bitmap out(w, h);
    if (out.Empty()) return out;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, out.Data(), w * 4) != 0) {
        Log::Error(std::string("SdlRenderer::ReadPixels() ") + SDL_GetError());
        return Bitmap();
    }
    return out;
}

// SDL clears the whole target, ignoring the clip and blending, so a transparent colour really
// erases.
void SdlRenderer::Clear(Rgba8 c) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::SetClipRect(std::optional<PixelRect> clip) {
    // Kept as given, negative sizes too, since DrawGeometry tests it to skip drawing under an
    // empty clip.
    clip_ = clip;
    if (clip) {
        const SDL_Rect r{clip->x, clip->y, std::max(0, clip->w), std::max(0, clip->h)};
        SDL_RenderSetClipRect(renderer_, &r);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
}

// Draws one batch of indexed triangles; kNoTexture draws them in vertex colours alone. Indices
// that ValidIndices rejects, an empty clip or an unknown texture id make it return without drawing
// or counting.
void SdlRenderer::DrawGeometry(TextureId texture, std::span<const RenderVertex> vertices, std::span<const int> indices,
                               BlendMode blend) {
    if (indices.empty() || !ValidIndices(indices, vertices.size())) return;
    if (clip_ && (clip_->w <= 0 || clip_->h <= 0)) return;  // SDL treats an empty clip as none
    SDL_Texture* handle = nullptr;
    if (texture != kNoTexture) {
        auto it = textures_.find(texture);
        if (it == textures_.end()) return;
        handle = it->second.handle;
        // SDL keeps the blend mode on the texture, so it is set for each draw; untextured geometry
        // uses the renderer's mode instead.
        SDL_SetTextureBlendMode(handle, ToSdl(blend));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, ToSdl(blend));
    }
    // Quads reaching beyond the clip (or the target) are cut to it first: SDL's software path
    // blits a stretched quad through a temporary as large as the whole quad.
    int targetW = OutputWidth(), targetH = OutputHeight();
    if (target_ != kNoTexture) TextureSize(target_, targetW, targetH);
    // A margin of a few pixels leaves the edge pixels to SDL's own clipping, as without the cut.
    constexpr float kMargin = 2.0f;
    // A clip at 10,20 of 100x50 gives a limit at 8,18 of 104x54.
    const RectF limit =
        clip_ ? RectF{static_cast<float>(clip_->x) - kMargin, static_cast<float>(clip_->y) - kMargin,
                      static_cast<float>(clip_->w) + 2 * kMargin, static_cast<float>(clip_->h) + 2 * kMargin}
              : RectF{-kMargin, -kMargin, static_cast<float>(targetW) + 2 * kMargin,
                      static_cast<float>(targetH) + 2 * kMargin};
    // When this answers true the spans move to clipped_, a member whose storage stays alive
    // through the SDL call below and is reused by later draws.
    if (ClipQuads(vertices, indices, limit, clipped_)) {
        vertices = clipped_.vertices;
        indices = clipped_.indices;
        if (indices.empty()) return;
    }
    const RenderVertex& v0 = vertices.front();
    const int stride = static_cast<int>(sizeof(RenderVertex));
    // Position, colour and texture coordinates sit interleaved in one vertex array, so all three
    // pointers start in the first vertex and advance by the same stride.
    SDL_RenderGeometryRaw(renderer_, handle, &v0.x, stride, reinterpret_cast<const SDL_Color*>(&v0.color), stride,
                          &v0.u, stride, static_cast<int>(vertices.size()), indices.data(),
                          static_cast<int>(indices.size()), static_cast<int>(sizeof(int)));
    // Counted after the cut, so quads dropped outside the limit do not show up; six indices count
    // as two triangles.
    ++stats_.drawCalls;
    stats_.triangles += static_cast<int>(indices.size() / 3);
}

void SdlRenderer::Present() {
    SDL_RenderPresent(renderer_);
}

}  // namespace engine
