/*
 * Tests how scene components become draws: cameras, sorting and culling, and the geometry of
 * sprites, meshes, text, particles and trails. Most tests build objects, call
 * RenderPipeline::RenderFrame() on a recording NullRenderer and inspect the recorded vertices, so
 * expected positions are exact numbers and no pixels are compared. They share a 200 x 100 screen
 * and, by default, a camera of size 5, which gives 10 pixels per world unit and a view 20 x 10
 * units large. Records pile up in a renderer, so a test that renders again clears them first.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteTrail.h"
#include "engine/scene/Transform.h"
#include "engine/text/TextRenderer.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

// Compares by component, so a failure names the axis that is off. The tolerance absorbs float
// error from the matrix work.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class RenderScene : public testsupport::EngineFixture {
protected:
    // Screen size and layer order are static, so they are reset before and after each test. The
    // pixel numbers below depend on the 200 x 100 size.
    void SetUp() override {
        Screen::Reset();
        Screen::SetSize(200, 100);
        SortingLayers::Reset();
    }
    void TearDown() override {
        Screen::Reset();
        SortingLayers::Reset();
    }
    // The size is half the view's height in world units: 5 shows 10 units on 100 pixels. The tag
    // is what Camera::main() is tested with, and z -10 puts the objects at z 0 in front of the
    // camera.
    Camera* MakeCamera(float size = 5, Vector3 position = Vector3(0, 0, -10)) {
        GameObject* go = GameObject::Create("Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition(position);
        Camera* cam = go->AddComponent<Camera>();
        cam->orthographicSize = size;
        return cam;
    }
    // At the default 10 pixels per unit a bitmap pixel is one screen pixel under the default
    // camera.
    static std::shared_ptr<Sprite> WhiteSprite(int w, int h, float ppu = 10) {
        return Sprite::FromBitmap(Bitmap(w, h, Rgba8::White()), ppu);
    }
};

TEST_F(RenderScene, CameraConvertsBetweenWorldScreenAndViewport) {
    Camera* cam = MakeCamera(5, Vector3(3, 1, -10));
    EXPECT_EQ(Camera::main(), cam);
    EXPECT_FLOAT_EQ(cam->aspect(), 2.0f);
    EXPECT_FLOAT_EQ(cam->pixelsPerUnit(), 10.0f);
    // The camera's own position lands mid-screen, and z is the distance from the camera: 0 - (-10)
    // = 10.
    ExpectNear(cam->WorldToScreenPoint(Vector3(3, 1, 0)), Vector3(100, 50, 10));
    // The view reaches 10 units sideways and 5 up and down from (3, 1), so this corner is (3 - 10,
    // 1 - 5).
    ExpectNear(cam->WorldToScreenPoint(Vector3(-7, -4, 0)), Vector3(0, 0, 10));   // bottom-left corner
    ExpectNear(cam->WorldToViewportPoint(Vector3(13, 6, 2)), Vector3(1, 1, 12));  // top-right
    for (Vector3 p : {Vector3(0.5f, 0.25f, 3), Vector3(-2, 7, 1)})
        ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p)), p);

    // A rotated camera turns the world the other way on screen.
    cam->transform()->SetRotation(Quaternion::Euler(0, 0, 90));
    // One unit up in the world is to the right for a camera turned 90 degrees counterclockwise,
    // hence 10 pixels right of the centre.
    ExpectNear(cam->WorldToScreenPoint(Vector3(3, 2, 0)), Vector3(110, 50, 10));
    cam->transform()->SetRotation(Quaternion::identity());

    // The ray through a screen point meets the board plane below that point.
    Vector3 hit;
    // (150, 75) is 50 pixels right of and 25 above the centre, so 5 and 2.5 units from (3, 1): the
    // hit is (8, 3.5).
    ASSERT_TRUE(cam->ScreenToPlane(Vector2(150, 75), 0.0f, hit));
    ExpectNear(hit, Vector3(8, 3.5f, 0));
    const Ray ray = cam->ScreenPointToRay(Vector3(150, 75, 0));
    ExpectNear(ray.direction, Vector3(0, 0, 1));

    // A viewport covering the right half of the screen.
    cam->rect = Rect(0.5f, 0, 0.5f, 1);
    // Half of 200 pixels. The camera's centre moves with it to x = 100 + 50 = 150, still in
    // whole-screen coordinates.
    EXPECT_EQ(cam->pixelWidth(), 100);
    ExpectNear(cam->WorldToScreenPoint(Vector3(3, 1, 0)), Vector3(150, 50, 10));
}

TEST_F(RenderScene, RenderersDrawByLayerThenOrderThenCreation) {
    MakeCamera();
    const int back = SortingLayers::Add("PiecePlaced");
    const int front = SortingLayers::Add("PieceActive");
    auto sprite = WhiteSprite(4, 4);
    auto make = [&](const char* name, int layer, int order) {
        auto* sr = GameObject::Create(name)->AddComponent<SpriteRenderer>();
        sr->sprite = sprite;
        sr->SetSortingLayerID(layer);
        sr->SetSortingOrder(order);
        return sr;
    };
    auto* a = make("a", front, 0);
    auto* b = make("b", back, 5);
    auto* c = make("c", back, 5);
    auto* d = make("d", back, -1);
    auto* hidden = make("hidden", back, 0);
    hidden->SetEnabled(false);
    auto* inactive = make("inactive", back, 0);
    inactive->gameObject()->SetActive(false);
    // Layer comes first, so a is last in spite of its order 0. Within the back layer d has the
    // lowest order, and b and c tie at 5 and keep their order of creation. The disabled and the
    // inactive one are left out.
    EXPECT_EQ(RendererComponent::DrawOrder(), (std::vector<RendererComponent*>{d, b, c, a}));
    a->SetSortingLayerName("PiecePlaced");
    a->SetSortingOrder(1);
    // Now in the back layer with order 1, a falls between d at -1 and the pair at 5.
    EXPECT_EQ(RendererComponent::DrawOrder(), (std::vector<RendererComponent*>{d, a, b, c}));
    EXPECT_EQ(a->sortingLayerName(), "PiecePlaced");

    // A new layer order sorts the kept list again.
    SortingLayers::SetOrder({"PieceActive", "PiecePlaced"});
    b->SetSortingLayerName("PieceActive");
    EXPECT_EQ(RendererComponent::DrawOrder(), (std::vector<RendererComponent*>{b, d, a, c}));

    NullRenderer null(200, 100);
    null.SetRecording(true);
    RenderPipeline::RenderFrame(null);
    EXPECT_EQ(null.Records().size(), 4u);
}

// A camera draws the renderers on its mask's layers that meet its view and
// have something to show; a screen camera wiped by a later full-screen one
// draws nothing.
TEST_F(RenderScene, CamerasDrawOnlyWhatTheyCanShow) {
    Camera* camera = MakeCamera();  // sees x -10..10, y -5..5
    auto sprite = WhiteSprite(10, 10);
    auto make = [&](const char* name, Vector3 at) {
        auto* sr = GameObject::Create(name)->AddComponent<SpriteRenderer>();
        sr->sprite = sprite;
        sr->gameObject()->transform()->SetPosition(at);
        return sr;
    };
    make("seen", Vector3(0, 0, 0));
    // The sprite is 1 unit wide, so it starts at 9.9 and 4.9, just inside the limits of 10 and 5.
    // The next one starts at 10.5 and misses the view.
    make("edge", Vector3(10.4f, 5.4f, 0));  // a corner reaches into the view
    make("beyond", Vector3(11, 0, 0));
    auto* clear = make("clear", Vector3(1, 1, 0));
    clear->color = Color(1, 1, 1, 0);
    auto* other = make("other layer", Vector3(2, 2, 0));
    other->gameObject()->SetLayer(5);
    auto* text = GameObject::Create("empty text")->AddComponent<TextRenderer>();
    EXPECT_FALSE(text->HasSomethingToDraw());

    // Uses a fresh renderer for each count, so the numbers do not add up from call to call.
    auto drawn = [] {
        NullRenderer null(200, 100);
        null.SetRecording(true);
        RenderPipeline::RenderFrame(null);
        return null.Records().size();
    };
    // Drawn are "seen", "edge" and "other layer"; the transparent sprite and the empty text cost
    // no draw.
    EXPECT_EQ(drawn(), 3u);
    camera->cullingMask = ~LayerMask::MaskOf(5);
    EXPECT_EQ(drawn(), 2u);

    // A camera drawn after it clears the whole screen: only its own drawing shows.
    Camera* later = MakeCamera();
    later->depth = 1;
    later->cullingMask = LayerMask::MaskOf(5);
    // The first camera's two draws are skipped because the later clear would wipe them. The
    // full-screen clear is itself no recorded draw.
    EXPECT_EQ(drawn(), 1u);
    // Over part of the screen it leaves the first camera's picture around it.
    later->rect = Rect(0, 0, 0.5f, 1);
    // A background over part of the screen is recorded as a draw of its own, unlike the full
    // clear.
    EXPECT_EQ(drawn(), 2u + 1u + 1u);  // the first's two, its background, its one
    // Not clearing, it hides nothing.
    later->rect = Rect(0, 0, 1, 1);
    later->clearBackground = false;
    // Both cameras' sprites show, two and one, with no background draw.
    EXPECT_EQ(drawn(), 3u);
}

TEST_F(RenderScene, SpritesLandWherePivotScaleAndRotationPutThem) {
    MakeCamera();
    auto* sr = GameObject::Create("s")->AddComponent<SpriteRenderer>();
    sr->sprite = WhiteSprite(20, 10);  // 2 x 1 world units
    sr->color = Color(1, 0, 0, 1);
    sr->transform()->SetPosition(Vector3(1, 0, 0));
    NullRenderer null(200, 100);
    null.SetRecording(true);
    RenderPipeline::RenderFrame(null);
    ASSERT_EQ(null.Records().size(), 1u);
    const auto& v = null.Records()[0].vertices;
    ASSERT_EQ(v.size(), 4u);
    // Centre pivot at world (1, 0) = pixel (110, 50); 2 x 1 units = 20 x 10 px.
    EXPECT_FLOAT_EQ(v[0].x, 100);
    EXPECT_FLOAT_EQ(v[0].y, 45);
    EXPECT_FLOAT_EQ(v[2].x, 120);
    EXPECT_FLOAT_EQ(v[2].y, 55);
    EXPECT_EQ(v[0].color, Rgba8(255, 0, 0));
    EXPECT_FLOAT_EQ(v[0].u, 0);

    sr->flipX = true;
    sr->transform()->SetLocalEulerAngles(Vector3(0, 0, 90));
    // This drops the records that v refers to, so v must not be read from here on.
    null.ClearRecords();
    RenderPipeline::RenderFrame(null);
    const auto& r = null.Records()[0].vertices;
    // Rotated a quarter turn: the 2-unit side now runs vertically.
    EXPECT_NEAR(std::fabs(r[0].y - r[1].y), 20, 1e-3);
    EXPECT_NEAR(std::fabs(r[0].x - r[1].x), 0, 1e-3);
}

TEST_F(RenderScene, SlicedSpritesKeepCornersAtAnySize) {
    auto* sr = GameObject::Create("panel")->AddComponent<SpriteRenderer>();
    // Borders are in bitmap pixels, a third of the image on each side.
    sr->sprite = Sprite::FromBitmap(Bitmap(30, 30, Rgba8::White()), 10, SliceBorders{10, 10, 10, 10});
    sr->drawMode = SpriteDrawMode::Sliced;
    sr->SetSize(Vector2(6, 4));
    Mesh2D mesh;
    // Builds in local units with y upwards, before any camera is involved, which is why this test
    // needs none. Nine quads of four vertices make 36.
    sr->BuildLocalMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 36u);
    // Top-left corner: 1 x 1 world units (10 px at 10 px per unit) at (-3, 2).
    EXPECT_FLOAT_EQ(mesh.vertices[0].x, -3);
    EXPECT_FLOAT_EQ(mesh.vertices[0].y, 2);
    EXPECT_FLOAT_EQ(mesh.vertices[2].x, -2);
    EXPECT_FLOAT_EQ(mesh.vertices[2].y, 1);
    EXPECT_FLOAT_EQ(mesh.vertices[2].u, 1.0f / 3.0f);
    // The bounds start at the lower left corner, half the 6 x 4 size from the centre pivot.
    EXPECT_EQ(sr->localBounds(), Rect(-3, -2, 6, 4));
}

TEST_F(RenderScene, MeshRendererPropertiesOverrideTheMaterial) {
    MakeCamera();
    auto* mr = GameObject::Create("mesh")->AddComponent<MeshRenderer>();
    mr->mesh = std::make_shared<Mesh>();
    mr->mesh->vertices = {Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0)};
    mr->mesh->triangles = {0, 1, 2};
    mr->material = std::make_shared<Material>();
    mr->material->color = Color(0, 0, 1, 1);
    // With no property set, the read falls through to the material's colour.
    EXPECT_EQ(mr->GetColor("_Color"), Color(0, 0, 1, 1));
    NullRenderer null(200, 100);
    null.SetRecording(true);
    RenderPipeline::RenderFrame(null);
    ASSERT_EQ(null.Records().size(), 1u);
    EXPECT_EQ(null.Records()[0].vertices[0].color, Rgba8(0, 0, 255));
    // World x 1 is 10 pixels right of the centre at 100.
    EXPECT_FLOAT_EQ(null.Records()[0].vertices[1].x, 110);
    // Set on the renderer, this wins over the material's blue.
    mr->SetColor("_Color", Color(0, 1, 0, 1));
    mr->SetFloat("_Glow", 0.5f);
    EXPECT_FLOAT_EQ(mr->GetFloat("_Glow"), 0.5f);
    // A name that was never set reads as 0.
    EXPECT_FLOAT_EQ(mr->GetFloat("_Other"), 0.0f);
    null.ClearRecords();
    RenderPipeline::RenderFrame(null);
    EXPECT_EQ(null.Records()[0].vertices[0].color, Rgba8(0, 255, 0));
    // Index 7 is beyond the three vertices, so the mesh has to be rejected before anything is
    // drawn from it.
    mr->mesh->triangles = {0, 1, 7};  // a broken mesh draws nothing
    null.ClearRecords();
    RenderPipeline::RenderFrame(null);
    EXPECT_TRUE(null.Records().empty());
}

TEST_F(RenderScene, TextRendererShowsOnlyTheVisibleCharacters) {
    MakeCamera();
    auto* tr = GameObject::Create("label")->AddComponent<TextRenderer>();
    tr->SetText("WORD");
    tr->fontSize = 2;
    NullRenderer null(200, 100);
    null.SetRecording(true);
    RenderPipeline::RenderFrame(null);
    ASSERT_EQ(null.Records().size(), 1u);
    // Four vertices for each of the four letters, in a single draw.
    EXPECT_EQ(null.Records()[0].vertices.size(), 16u);
    // Zero means no characters, not no limit.
    tr->maxVisibleCharacters = 0;
    null.ClearRecords();
    RenderPipeline::RenderFrame(null);
    EXPECT_TRUE(null.Records().empty());
    tr->maxVisibleCharacters = 2;
    tr->alpha = 0.5f;
    null.ClearRecords();
    RenderPipeline::RenderFrame(null);
    ASSERT_EQ(null.Records().size(), 1u);
    EXPECT_EQ(null.Records()[0].vertices.size(), 8u);
    // The 0.5 alpha ends up in the vertex colours: 0.5 * 255 is about 128.
    EXPECT_NEAR(null.Records()[0].vertices[0].color.a, 128, 1);
    // Measured in world units: 2 units high fonts make a line about 2.3 units.
    const Vector2 size = tr->GetPreferredSize();
    EXPECT_GT(size.x, 4);
    EXPECT_NEAR(size.y, 2.33f, 0.1f);
}

TEST_F(RenderScene, ParticleBurstsAndEmissionFollowTheClock) {
    auto* ps = GameObject::Create("fx")->AddComponentWith<ParticleSystem>([](ParticleSystem& p) {
        // Play() below then starts the effect, so the count right after it is known.
        p.playOnAwake = false;
        p.bursts = {{0.0f, 20}, {0.5f, 5}};
        p.rateOverTime = 10;
        p.duration = 1;
        // Equal minimum and maximum take the randomness out of lifetime and speed, so only the
        // direction varies.
        p.startLifetimeMin = p.startLifetimeMax = 0.8f;
        p.startSpeedMin = p.startSpeedMax = 2;
        p.shape = ParticleSystem::Shape::Circle;
        p.radius = 0;
        p.gravity = Vector3(0, -10, 0);
        p.colorOverLifetime = true;
        p.randomSeed = 7;
    });
    ps->Play();
    EXPECT_EQ(ps->particleCount(), 20);  // the time-0 burst comes out at once
    engine.RunFor(0.25f, 0.05f);
    const int afterQuarter = ps->particleCount();
    // 20 from the burst plus 0.25 * 10 = 2.5 from the steady rate; the tolerance covers the
    // fraction.
    EXPECT_NEAR(afterQuarter, 22, 1);  // 10 per second
    // Each particle flew 2 units per second outward and fell under gravity.
    const auto& p0 = ps->particles()[0];
    // Adding back the 10 * age that gravity took leaves the starting velocity, whose length is 2
    // in whatever direction the particle left.
    EXPECT_NEAR(std::hypot(p0.velocity.x, p0.velocity.y + 10 * p0.age), 2, 1e-3);
    EXPECT_LT(ps->ColorOf(p0).a, 1.0f);
    engine.RunFor(0.3f, 0.05f);
    EXPECT_GE(ps->particleCount(), 20 + 5);  // the second burst
    engine.RunFor(0.4f, 0.05f);
    // At most about 13 can be left: the 5 of the second burst and some 8 emitted during the last
    // 0.8 seconds.
    EXPECT_LT(ps->particleCount(), 15);  // the first burst has died
    EXPECT_FALSE(ps->isPlaying());
    engine.RunFor(1.0f, 0.05f);
    EXPECT_EQ(ps->particleCount(), 0);
    // Alive ends only after the last particle is gone, so it is checked after a further second,
    // longer than the 0.8 lifetime.
    EXPECT_FALSE(ps->isAlive());
}

TEST_F(RenderScene, TrailFollowsTheObjectAndFades) {
    MakeCamera();
    GameObject* go = GameObject::Create("coin");
    auto* trail = go->AddComponent<SpriteTrail>();
    trail->time = 0.2f;
    // Each step moves the object one unit and advances 0.05 seconds, so the first point is 0.2
    // seconds old at the end and has reached the trail's time.
    for (int i = 0; i < 5; ++i) {
        go->transform()->SetPosition(Vector3(static_cast<float>(i), 0, 0));
        engine.Step(0.05f);
    }
    EXPECT_EQ(trail->pointCount(), 4);  // the oldest is past its time
    NullRenderer null(200, 100);
    null.SetRecording(true);
    RenderPipeline::RenderFrame(null);
    ASSERT_EQ(null.Records().size(), 1u);
    const auto& v = null.Records()[0].vertices;
    // Vertices run from the oldest point to the newest, so front() is the tail.
    EXPECT_LT(v.front().color.a, v.back().color.a);  // the tail is fainter than the head
    engine.RunFor(0.5f, 0.05f);                      // standing still: the ribbon shrinks to the head
    EXPECT_EQ(trail->pointCount(), 1);
}

}  // namespace
