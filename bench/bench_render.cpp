// Frame cost of the draw pass: 300 nine-sliced panels with a label each, drawn
// off screen through the scene, against a bare SDL2 loop that draws the same
// textured quads and glyphs, and against an empty frame. Prints the ratios.

#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>

#include <cstdio>
#include <memory>
#include <string>

#include "BenchSupport.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"
#include "engine/text/TextRenderer.h"

namespace {

using namespace engine;

// BM_BareSdl draws this count too, so the printed ratios compare equal work. 300 fills a grid of
// 15 columns and 20 rows.
constexpr int kPanels = 300;

// Each benchmark that draws a scene makes and owns its own renderer, so none is shared between
// them.
std::unique_ptr<SdlRenderer> Offscreen() {
    RendererSettings s;
    s.headless = true;
    return SdlRenderer::Create(s);
}

// The engine is the first member, so it is built before the constructor body creates objects and
// is destroyed last.
struct Scene {
    Engine engine;
    Camera* camera = nullptr;
    explicit Scene(bool withPanels) {
        GameObject* cam = GameObject::Create("Camera");
        cam->transform()->SetPosition(Vector3(0, 0, -10));
        camera = cam->AddComponent<Camera>();
        // BM_BareSdl repeats this view by hand at 60 pixels per unit: 960 pixels over 2 * 8 units.
        camera->orthographicSize = 8;
        if (!withPanels) return;
        auto panel = Sprite::FromArt(
            Art::SlicedRoundedRect(12, Paint::Solid(Rgba8::White()), 2, Paint::Solid(Rgba8(200, 200, 200))), 60);
        for (int i = 0; i < kPanels; ++i) {
            GameObject* go = GameObject::Create("Panel");
            // Panel 17 is in column 2, row 1, at x = -2.5, y = -6.75. Columns are 0.5 apart and
            // panels 1.4 wide, so neighbours in a row overlap, while rows 0.75 apart do not touch
            // at height 0.6.
            go->transform()->SetPosition(Vector3(-3.5f + (i % 15) * 0.5f, -7.5f + (i / 15) * 0.75f, 0));
            auto* sr = go->AddComponent<SpriteRenderer>();
            sr->sprite = panel;
            sr->drawMode = SpriteDrawMode::Sliced;
            sr->SetSize(Vector2(1.4f, 0.6f));
            auto* label = GameObject::Create("Label", go)->AddComponent<TextRenderer>();
            label->SetText("WORD " + std::to_string(i));
            label->fontSize = 0.3f;
            label->SetSortingOrder(1);
        }
    }
};

void BM_EmptyFrame(benchmark::State& state) {
    auto r = Offscreen();
    // Declared after the renderer, so the scene is torn down first, while the renderer still
    // exists.
    Scene scene(false);
    for (auto _ : state) {
        scene.engine.Step(1.0f / 60.0f);
        RenderPipeline::RenderFrame(*r);
        r->Present();
    }
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

void BM_SlicedSpritesWithLabels(benchmark::State& state) {
    auto r = Offscreen();
    // Panels and labels are made before the timed loop, which then runs the same three calls as
    // BM_EmptyFrame, so the difference between the two is what the objects cost.
    Scene scene(true);
    for (auto _ : state) {
        scene.engine.Step(1.0f / 60.0f);
        RenderPipeline::RenderFrame(*r);
        r->Present();
    }
}
BENCHMARK(BM_SlicedSpritesWithLabels)->Unit(benchmark::kMicrosecond);

// The same pixels drawn with SDL2 alone: vertex lists made once, then one
// geometry call per panel and per label each frame.
void BM_BareSdl(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    const SlicedImage art =
        Art::SlicedRoundedRect(12, Paint::Solid(Rgba8::White()), 2, Paint::Solid(Rgba8(200, 200, 200)));
    SDL_Texture* panelTex = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, art.image->Width(),
                                              art.image->Height());
    // The last argument is the length of a row in bytes, at four bytes per pixel.
    SDL_UpdateTexture(panelTex, nullptr, art.image->Data(), art.image->Width() * 4);
    SDL_SetTextureBlendMode(panelTex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(panelTex, SDL_ScaleModeLinear);
    TextStyle style;
    // The scene's font size of 0.3 units times 60 pixels.
    style.size = 18;
    std::vector<Mesh2D> panels(kPanels), labels(kPanels);
    std::shared_ptr<Font> font = FontLibrary::Default(18);
    for (int i = 0; i < kPanels; ++i) {
        // World units become pixels from the centre (270, 480), with y flipped because SDL counts
        // downwards. Panel 17 gives cx = 270 - 150 = 120 and cy = 480 + 405 = 885. The 84 by 36
        // rectangle is 1.4 by 0.6 units.
        const float cx = 270 + (-3.5f + (i % 15) * 0.5f) * 60, cy = 480 - (-7.5f + (i / 15) * 0.75f) * 60;
        AppendNineSlice(panels[static_cast<std::size_t>(i)], RectF{cx - 42, cy - 18, 84, 36}, art.image->Width(),
                        art.image->Height(), art.borders, Rgba8::White());
        const TextLayout layout = LayoutText("WORD " + std::to_string(i), style);
        for (const PlacedGlyph& g : layout.glyphs) {
            const float page = static_cast<float>(font->PageSize());
            // Half the layout's size is taken off to centre the text on the panel, and atlas
            // pixels are divided by the page size to give texture coordinates from 0 to 1.
            AppendQuad(labels[static_cast<std::size_t>(i)],
                       RectF{cx - layout.width / 2 + g.x, cy - layout.height / 2 + g.y, g.width, g.height},
                       RectF{g.atlasRect.x / page, g.atlasRect.y / page, g.atlasRect.w / page, g.atlasRect.h / page},
                       Rgba8::Black());
        }
    }
    // Taken after all layouts, so glyphs they add to the page are in the upload. Labels are drawn
    // with this one texture, so their glyphs must all be on page 0.
    const Bitmap& atlas = font->Page(0);
    SDL_Texture* glyphTex =
        SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, atlas.Width(), atlas.Height());
    SDL_UpdateTexture(glyphTex, nullptr, atlas.Data(), atlas.Width() * 4);
    SDL_SetTextureBlendMode(glyphTex, SDL_BLENDMODE_BLEND);
    // The vertices are interleaved, so position, colour and texture coordinates share one stride.
    // The cast needs the colour to be four bytes in SDL_Color's order. An empty mesh returns early
    // because vertices[0] would not exist.
    auto draw = [&](SDL_Texture* t, const Mesh2D& m) {
        if (m.vertices.empty()) return;
        const int stride = static_cast<int>(sizeof(RenderVertex));
        SDL_RenderGeometryRaw(sdl, t, &m.vertices[0].x, stride,
                              reinterpret_cast<const SDL_Color*>(&m.vertices[0].color), stride, &m.vertices[0].u,
                              stride, static_cast<int>(m.vertices.size()), m.indices.data(),
                              static_cast<int>(m.indices.size()), static_cast<int>(sizeof(int)));
    };
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl, 49, 77, 121, 255);
        SDL_RenderClear(sdl);
        for (int i = 0; i < kPanels; ++i) {
            draw(panelTex, panels[static_cast<std::size_t>(i)]);
            draw(glyphTex, labels[static_cast<std::size_t>(i)]);
        }
        // SDL may queue draw calls until the present, so it belongs inside the timed loop.
        SDL_RenderPresent(sdl);
    }
    // Textures go before their renderer, which would free them itself, and the surface goes last
    // because the renderer draws into it.
    SDL_DestroyTexture(glyphTex);
    SDL_DestroyTexture(panelTex);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_BareSdl)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const auto find = [&](const char* name) { return reporter.TimeOf(name); };
    const double scene = find("BM_SlicedSpritesWithLabels"), bare = find("BM_BareSdl"), empty = find("BM_EmptyFrame");
    // All three times must be above zero, which also protects the divisions. They share the
    // microsecond unit, so 900 for the scene and 600 for bare SDL2 print 1.50.
    if (scene > 0 && bare > 0 && empty > 0) {
        std::printf("scene / bare SDL2: %.2f\n", scene / bare);
        std::printf("scene / empty frame: %.2f\n", scene / empty);
        std::printf("bare SDL2 / empty frame: %.2f\n", bare / empty);
    }
    benchmark::Shutdown();
    return 0;
}
