#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"

namespace {

using namespace engine;
using engine::ui::Canvas;
using engine::ui::RectTransform;

class CanvasDrawTest : public uitest::UiTest {
protected:
    Camera* MakeCamera() {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition(Vector3(0, 0, -10));
        Camera* cam = go->AddComponent<Camera>();
        cam->orthographicSize = 8;  // 60 px per world unit on 960 px
        return cam;
    }
    Canvas* MakeCameraCanvas(const std::string& name, Camera* cam, const std::string& layer, int order) {
        Canvas* c = MakeCanvas(name);
        c->renderMode = ui::RenderMode::ScreenSpaceCamera;
        c->worldCamera = cam;
        c->planeDistance = 5;
        c->SetSortingLayerName(layer);
        c->SetSortingOrder(order);
        return c;
    }
    // An image of a colour that names it, filling its parent.
    static ui::Image* Fill(const std::string& name, GameObject* parent, Rgba8 colour) {
        auto* img = MakeRect(name, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})
                        ->gameObject()
                        ->AddComponent<ui::Image>();
        img->SetColor(Color::FromBytes(colour.r, colour.g, colour.b, colour.a));
        return img;
    }
    static SpriteRenderer* Sprite(const std::string& name, const std::string& layer, int order, Rgba8 colour) {
        auto* sr = GameObject::Create(name)->AddComponent<SpriteRenderer>();
        sr->sprite = Sprite::FromBitmap(Bitmap(2, 2, Rgba8::White()), 1);
        sr->color = Color::FromBytes(colour.r, colour.g, colour.b);
        sr->SetSortingLayerName(layer);
        sr->SetSortingOrder(order);
        return sr;
    }
    static std::vector<Rgba8> DrawnColours(NullRenderer& renderer) {
        renderer.ClearRecords();
        renderer.SetRecording(true);
        RenderPipeline::RenderFrame(renderer);
        std::vector<Rgba8> out;
        for (const auto& r : renderer.Records()) out.push_back(r.vertices.at(0).color);
        return out;
    }
};

// One frame: world sprites and camera canvases interleave by sorting layer
// and order, a nested canvas with its own sorting joins them where its
// sorting puts it, graphics of one canvas go in hierarchy order, and the
// overlays come last, by order, then hierarchy.
TEST_F(CanvasDrawTest, CanvasesAndWorldRenderersDrawInSortingOrder) {
    SortingLayers::SetOrder({"Background", "Default", "UI"});
    Camera* cam = MakeCamera();
    const Rgba8 red(255, 0, 0), magenta(255, 0, 255), green(0, 255, 0), darkGreen(0, 100, 0), lime(150, 255, 0),
        blue(0, 0, 255), yellow(255, 255, 0), white(255, 255, 255), cyan(0, 255, 255), grey(128, 128, 128);

    Sprite("Back", "Background", 0, red);
    Canvas* hud = MakeCameraCanvas("Hud", cam, "Default", 5);
    ui::Image* panel = Fill("Panel", hud->gameObject(), green);
    Fill("PanelChild", panel->gameObject(), darkGreen);
    // A nested canvas without its own sorting is part of its parent canvas.
    GameObject* inner =
        MakeRect("Inner", hud->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject();
    inner->AddComponent<Canvas>();
    Fill("InnerImage", inner, lime);
    Sprite("Front", "Default", 10, blue);
    Canvas* popup = MakeCameraCanvas("Popup", cam, "UI", 0);
    Fill("PopupImage", popup->gameObject(), yellow);
    GameObject* sunk =
        MakeRect("Sunk", popup->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->gameObject();
    auto* sunkCanvas = sunk->AddComponent<Canvas>();
    sunkCanvas->overrideSorting = true;
    sunkCanvas->SetSortingLayerName("Background");
    sunkCanvas->SetSortingOrder(1);
    Fill("SunkImage", sunk, magenta);
    Canvas* overlayA = MakeCanvas("OverlayA");
    Fill("A", overlayA->gameObject(), cyan);
    Canvas* overlayB = MakeCanvas("OverlayB");
    overlayB->SetSortingOrder(-1);
    Fill("B", overlayB->gameObject(), white);
    Canvas* overlayC = MakeCanvas("OverlayC");  // same sorting as A, later in the hierarchy
    Fill("C", overlayC->gameObject(), grey);

    NullRenderer renderer;
    EXPECT_EQ(DrawnColours(renderer),
              (std::vector<Rgba8>{red, magenta, green, darkGreen, lime, blue, yellow, white, cyan, grey}));

    // Changing a canvas's order moves all of it.
    hud->SetSortingOrder(20);
    EXPECT_EQ(DrawnColours(renderer),
              (std::vector<Rgba8>{red, magenta, blue, green, darkGreen, lime, yellow, white, cyan, grey}));
    // Without its camera a camera canvas shows as an overlay, sorted among
    // the overlays by its layer ("UI", in front of "Default").
    popup->worldCamera = nullptr;
    EXPECT_EQ(DrawnColours(renderer),
              (std::vector<Rgba8>{red, blue, green, darkGreen, lime, magenta, white, cyan, grey, yellow}));
}

// A camera canvas stands in front of its camera, fills its view and turns
// canvas units into world units at the camera's scale.
TEST_F(CanvasDrawTest, CameraCanvasFillsTheCameraView) {
    Camera* cam = MakeCamera();
    cam->transform()->SetPosition(Vector3(3, -2, -10));
    Canvas* c = MakeCameraCanvas("Hud", cam, "Default", 0);
    engine.Step();
    RectTransform* rt = RectOf(c);
    EXPECT_NEAR(rt->position().x, 3.0f, 1e-4f);
    EXPECT_NEAR(rt->position().y, -2.0f, 1e-4f);
    EXPECT_NEAR(rt->position().z, -5.0f, 1e-4f);
    EXPECT_NEAR(rt->rect().width, 540.0f, 1e-3f);
    const auto corners = rt->GetWorldCorners();
    EXPECT_NEAR(corners[2].y - corners[0].y, 16.0f, 1e-3f);  // the view is 2 x orthographic size high
    // A UI point lands on the screen where the camera shows it.
    const Vector2 s = c->WorldToScreenPoint(corners[2]);
    EXPECT_NEAR(s.x, 540.0f, 0.01f);
    EXPECT_NEAR(s.y, 960.0f, 0.01f);
    // The camera zooms: the canvas follows before it draws.
    cam->orthographicSize = 4;
    NullRenderer renderer;
    RenderPipeline::RenderFrame(renderer);
    EXPECT_NEAR(rt->GetWorldCorners()[2].y - rt->GetWorldCorners()[0].y, 8.0f, 1e-3f);
}

TEST_F(CanvasDrawTest, ImagesBuildTheirMeshes) {
    Canvas* canvas = MakeCanvas();
    RectTransform* rt =
        MakeRect("Image", canvas->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {300, 100});
    auto* image = rt->gameObject()->AddComponent<ui::Image>();
    auto texture = std::make_shared<Texture2D>(Bitmap(200, 100, Rgba8::White()));
    image->sprite = Sprite::Create(texture, Rect(), Vector2(0.5f, 0.5f), 100.0f, SliceBorders{24, 24, 24, 24});
    ui::VertexHelper vh;
    auto xs = [&] {
        std::vector<float> out;
        for (const auto& v : vh.vertices())
            if (std::find(out.begin(), out.end(), v.position.x) == out.end()) out.push_back(v.position.x);
        std::sort(out.begin(), out.end());
        return out;
    };

    // Simple: the whole sprite over the rectangle.
    image->PopulateMesh(vh);
    EXPECT_EQ(xs(), (std::vector<float>{-150, 150}));
    // Preserve aspect: 2:1 inside 3:1, centred by the pivot.
    image->preserveAspect = true;
    image->PopulateMesh(vh);
    EXPECT_EQ(xs(), (std::vector<float>{-100, 100}));
    image->preserveAspect = false;
    // Sliced: the corners keep 24 canvas units (100 sprite pixels per unit on
    // a canvas of 100 reference pixels per unit), the centre stretches.
    image->type = ui::Image::Type::Sliced;
    image->PopulateMesh(vh);
    EXPECT_EQ(xs(), (std::vector<float>{-150, -126, 126, 150}));
    EXPECT_EQ(vh.currentIndexCount(), 9 * 6);
    image->pixelsPerUnitMultiplier = 2;  // halves the corners
    image->PopulateMesh(vh);
    EXPECT_EQ(xs(), (std::vector<float>{-150, -138, 138, 150}));
    // Filled: a quarter from the right, its texture coordinates with it.
    image->type = ui::Image::Type::Filled;
    image->fillOrigin = ui::Image::kOriginEnd;
    image->fillAmount = 0.25f;
    image->PopulateMesh(vh);
    EXPECT_EQ(xs(), (std::vector<float>{75, 150}));
    float minU = 1;
    for (const auto& v : vh.vertices()) minU = std::min(minU, v.uv0.x);
    EXPECT_FLOAT_EQ(minU, 0.75f);
    image->fillAmount = 0;
    image->PopulateMesh(vh);
    EXPECT_EQ(vh.currentVertCount(), 0);
    // Vertical from the bottom: the lower 40 %.
    image->fillMethod = ui::Image::FillMethod::Vertical;
    image->fillOrigin = ui::Image::kOriginStart;
    image->fillAmount = 0.4f;
    image->PopulateMesh(vh);
    float maxY = -1e9f;
    for (const auto& v : vh.vertices()) maxY = std::max(maxY, v.position.y);
    EXPECT_FLOAT_EQ(maxY, -10.0f);

    // Texture coordinates of a part of a texture, bottom-left origin.
    auto part = Sprite::Create(texture, Rect(50, 0, 100, 50));
    const Rect uv = ui::Image::GetOuterUV(*part);
    EXPECT_FLOAT_EQ(uv.x, 0.25f);
    EXPECT_FLOAT_EQ(uv.y, 0.5f);  // the top half of the texture
    EXPECT_FLOAT_EQ(uv.width, 0.5f);
    EXPECT_FLOAT_EQ(uv.height, 0.5f);

    // A raw image draws the part of its texture its uv rectangle names; drawn,
    // the renderer's texture coordinates run downward.
    auto* raw = MakeRect("Raw", canvas->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10})
                    ->gameObject()
                    ->AddComponent<ui::RawImage>();
    raw->texture = texture;
    raw->uvRect = Rect(0, 0, 0.5f, 0.25f);
    image->gameObject()->SetActive(false);
    NullRenderer renderer;
    renderer.SetRecording(true);
    RenderPipeline::RenderFrame(renderer);
    ASSERT_EQ(renderer.Records().size(), 1u);
    const auto& verts = renderer.Records()[0].vertices;
    // The bottom-left corner of the quad shows the texture's bottom-left.
    EXPECT_FLOAT_EQ(verts[0].u, 0.0f);
    EXPECT_FLOAT_EQ(verts[0].v, 1.0f);
    EXPECT_FLOAT_EQ(verts[2].u, 0.5f);
    EXPECT_FLOAT_EQ(verts[2].v, 0.75f);
    EXPECT_GT(verts[0].y, verts[2].y);  // y down on the target
}

TEST_F(CanvasDrawTest, MasksClipWhatIsBelowThem) {
    Screen::SetSize(1080, 1920);  // canvas scale 2
    Canvas* canvas = MakeCanvas();
    // A 100 x 50 viewport at the canvas centre, and a nested one overlapping its right half.
    RectTransform* view =
        MakeRect("View", canvas->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50});
    view->gameObject()->AddComponent<ui::Mask>();
    Fill("Content", view->gameObject(), Rgba8(255, 0, 0));
    RectTransform* inner =
        MakeRect("Inner", view->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 0}, {100, 100});
    inner->gameObject()->AddComponent<ui::Mask>();
    Fill("InnerContent", inner->gameObject(), Rgba8(0, 255, 0));
    Fill("Outside", canvas->gameObject(), Rgba8(0, 0, 255));

    NullRenderer renderer(1080, 1920);
    renderer.SetRecording(true);
    RenderPipeline::RenderFrame(renderer);
    ASSERT_EQ(renderer.Records().size(), 3u);
    // In target pixels (y down): the viewport is 200 x 100 around (540, 960).
    EXPECT_EQ(renderer.Records()[0].clip, (PixelRect{440, 910, 200, 100}));
    EXPECT_EQ(renderer.Records()[1].clip, (PixelRect{540, 910, 100, 100}));
    EXPECT_FALSE(renderer.Records()[2].clip.has_value());
    EXPECT_FALSE(renderer.ClipRect().has_value());  // left as it was found
}

TEST_F(CanvasDrawTest, RaycastsFindTheFrontMostTarget) {
    Camera* cam = MakeCamera();
    Canvas* back = MakeCameraCanvas("Back", cam, "Default", 0);
    back->gameObject()->AddComponent<ui::GraphicRaycaster>();
    ui::Image* backImage = Fill("BackImage", back->gameObject(), Rgba8(10, 10, 10));
    Canvas* front = MakeCanvas("Front");
    auto* raycaster = front->gameObject()->AddComponent<ui::GraphicRaycaster>();
    RectTransform* button =
        MakeRect("Button", front->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 88});
    auto* buttonImage = button->gameObject()->AddComponent<ui::Image>();
    buttonImage->SetColor(Color(1, 1, 1, 0));  // invisible, still a tap area
    ui::Image* icon = Fill("Icon", button->gameObject(), Rgba8(1, 2, 3));
    engine.Step();

    auto names = [](const std::vector<ui::RaycastResult>& hits) {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.gameObject->name());
        return out;
    };
    const Vector2 centre(270, 480), aside(20, 20);
    EXPECT_EQ(names(ui::GraphicRaycaster::RaycastAll(centre)),
              (std::vector<std::string>{"Icon", "Button", "BackImage"}));
    EXPECT_EQ(names(ui::GraphicRaycaster::RaycastAll(aside)), (std::vector<std::string>{"BackImage"}));
    EXPECT_EQ(names(raycaster->Raycast(centre)), (std::vector<std::string>{"Icon", "Button"}));

    icon->raycastTarget = false;
    EXPECT_EQ(names(raycaster->Raycast(centre)), (std::vector<std::string>{"Button"}));
    button->gameObject()->AddComponent<ui::CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_TRUE(raycaster->Raycast(centre).empty());
    // A mask keeps hits inside it.
    button->gameObject()->GetComponent<ui::CanvasGroup>()->SetBlocksRaycasts(true);
    RectTransform* viewport = RectOf(back);
    viewport->gameObject()->AddComponent<ui::Mask>();
    RectOf(backImage)->SetSizeDelta(Vector2(400, 0));  // reaches 200 units past each side of the canvas
    EXPECT_TRUE(names(ui::GraphicRaycaster::RaycastAll(Vector2(-50, 480))).empty());
    EXPECT_EQ(names(ui::GraphicRaycaster::RaycastAll(Vector2(5, 480))), (std::vector<std::string>{"BackImage"}));
}

}  // namespace

namespace {

using namespace engine;

class UiPropertyViews : public uitest::UiTest {};

// Tweens and animation clips find the UI's animatable values through the
// engine's narrow views; what they set shows in the next frame.
TEST_F(UiPropertyViews, ReachTheRectGroupColourAndMaterial) {
    auto* canvas = MakeCanvas();
    RectTransform* rt =
        MakeRect("Item", canvas->gameObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10});
    GameObject* go = rt->gameObject();
    go->AddComponent<ui::CanvasGroup>();
    auto* image = go->AddComponent<ui::Image>();
    image->material = std::make_shared<Material>();
    image->material->color = Color(1, 1, 1, 0.5f);

    go->GetComponent<IRectTarget>()->SetAnchoredPosition(Vector2(20, 0));
    EXPECT_NEAR(rt->position().x, 270 + 20, 1e-3f);
    go->GetComponent<IAlphaTarget>()->SetAlpha(0.5f);
    go->GetComponent<IColorTarget>()->SetColor(Color(1, 0, 0, 1));

    NullRenderer renderer;
    renderer.SetRecording(true);
    auto drawn = [&] {
        renderer.ClearRecords();
        RenderPipeline::RenderFrame(renderer);
        return renderer.Records().at(0).vertices.at(0).color;
    };
    EXPECT_EQ(drawn(), Rgba8(255, 0, 0, 64));  // colour x material colour x group alpha
    // A graphic's own "_Color" replaces the (shared) material's.
    IMaterialTarget* m = go->GetComponent<IMaterialTarget>();
    m->SetMaterialColor("_Color", Color(0, 1, 1, 1));
    m->SetMaterialFloat("_Size", 3);
    EXPECT_EQ(drawn(), Rgba8(0, 0, 0, 128));
    EXPECT_EQ(m->GetMaterialFloat("_Size"), 3.0f);
    EXPECT_EQ(m->GetMaterialFloat("_Other"), 0.0f);
    EXPECT_EQ(image->material->color, Color(1, 1, 1, 0.5f));
}

}  // namespace
