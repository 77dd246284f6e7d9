// The content cache's sharing and reference counting, its handling of files
// that do not load, and the asset loader's read routines.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/scene/Engine.h"
#include "support/TestSupport.h"
#include "utility/io/AssetCache.h"
#include "utility/io/AssetLoader.h"
#include "utility/io/MeshSerializer.h"

using namespace CorvitLib;
using namespace CorvitLib::IO;
using engine::LogLevel;

namespace {

// The cache is reached through static calls and outlives a test, so tests release what they load
// and the fixture sweeps the rest. Paths lie in a fresh temporary folder, which keeps the entries
// of different tests apart.
class AssetCache : public ::testing::Test {
protected:
    // A 3 x 2 PNG at `name` in the test's folder.
    std::string Png(const std::string& name) {
        const std::filesystem::path path = dir / name;
        // The name may contain folders, as in "pics/deeper/d.png", and these must exist before the
        // image is saved.
        std::filesystem::create_directories(path.parent_path());
        EXPECT_TRUE(engine::Bitmap(3, 2, engine::Rgba8(200, 10, 10)).SavePng(path));
        return path.string();
    }
    std::string File(const std::string& name, const std::string& content) {
        testsupport::WriteFile(dir / name, content);
        return (dir / name).string();
    }
    // Removes entries whose count has fallen to 0. An entry that a test still holds would stay in
    // the cache for the tests after it.
    void TearDown() override { ContentCache::UnloadUnusedAssets(); }

    testsupport::TempDir dir;
    testsupport::LogCapture logs;
};

TEST_F(AssetCache, SharesOneWrapperPerPathAndCountsItsReferences) {
    const std::string path = Png("logo.png");
    // Each load adds one reference even when the wrapper is shared, so two loads of one path give
    // a count of 2 and need two releases.
    auto first = ContentCache::LoadTexture(path);
    auto second = ContentCache::LoadTexture(path);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(ContentCache::ReferenceCount(path), 2);
    EXPECT_EQ(first->asset()->width(), 3);
    EXPECT_EQ(first->asset()->name, "logo");

    first->Release();
    second->Release();
    // A count of 0 means still cached but held by nobody. A path with no entry gives -1 instead,
    // which later tests use to tell the two apart.
    EXPECT_EQ(ContentCache::ReferenceCount(path), 0);
    EXPECT_EQ(logs.Errors(), 0);
    // One release too many: it must be logged and leave the count at 0. A count pushed below that
    // could be mistaken for the -1 of an uncached path.
    first->Release();
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Asset already released " + path));
    EXPECT_EQ(ContentCache::ReferenceCount(path), 0);
}

TEST_F(AssetCache, SweepDestroysOnlyWhatNobodyHolds) {
    const std::string kept = Png("kept.png");
    const std::string dropped = Png("dropped.png");
    auto keep = ContentCache::LoadTexture(kept);
    auto drop = ContentCache::LoadTexture(dropped);
    // A weak pointer watches the texture without keeping it alive, so it expires only if the sweep
    // really lets go of the last owner.
    std::weak_ptr<engine::Texture2D> droppedTexture = drop->asset();
    drop->Release();

    // The first sweep removes the dropped entry. The second shows that sweeping again does not
    // wear down an entry that still has a reference.
    ContentCache::UnloadUnusedAssets();
    ContentCache::UnloadUnusedAssets();
    EXPECT_EQ(ContentCache::ReferenceCount(kept), 1);
    EXPECT_NE(keep->asset(), nullptr);
    EXPECT_EQ(ContentCache::ReferenceCount(dropped), -1);
    EXPECT_TRUE(droppedTexture.expired());
    // The wrapper outlives its asset because the test still holds it. Reading it gives null and
    // logs an error rather than handing out a dead texture.
    EXPECT_EQ(drop->asset(), nullptr);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Attempt to read disposed asset " + dropped));

    // Loading again reads the file again into a new wrapper; the old one cannot
    // give back a reference it no longer holds.
    auto again = ContentCache::LoadTexture(dropped);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, drop);
    // A release through the old wrapper must not touch the new entry under the same path: its
    // count stays 1 instead of dropping to 0, where a sweep could take it.
    drop->Release();
    EXPECT_EQ(ContentCache::ReferenceCount(dropped), 1);
    again->Release();
    keep->Release();
}

TEST_F(AssetCache, APathCachedAsAnotherKindGivesNothing) {
    const std::string path = Png("card.png");
    auto texture = ContentCache::LoadTexture(path);
    // The path is already cached as a texture, so asking for a sprite or a material returns null.
    // Neither failed request may add a reference, hence the count of 1 below.
    EXPECT_EQ(ContentCache::LoadSprite(path), nullptr);
    EXPECT_EQ(ContentCache::LoadMaterial(path, "Unlit"), nullptr);
    EXPECT_EQ(ContentCache::ReferenceCount(path), 1);
    texture->Release();
}

TEST_F(AssetCache, SpritesAndMaterialsWrapTheDecodedImage) {
    auto sprite = ContentCache::LoadSprite(Png("sprite.png"));
    ASSERT_NE(sprite, nullptr);
    // The sprite covers the whole 3 x 2 image, with its pivot at the origin of that rectangle.
    EXPECT_EQ(sprite->asset()->rect, engine::Rect(0, 0, 3, 2));
    EXPECT_EQ(sprite->asset()->pivot, engine::Vector2(0, 0));
    EXPECT_FLOAT_EQ(sprite->asset()->pixelsPerUnit, 100.0f);
    // Watches the texture inside the sprite, to show that sweeping the sprite also frees the image
    // it was made from.
    std::weak_ptr<engine::Texture> spriteTexture = sprite->asset()->texture;

    auto material = ContentCache::LoadMaterial(Png("material.png"), "Unlit");
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->asset()->shader, "Unlit");
    EXPECT_EQ(material->asset()->name, "material");
    EXPECT_EQ(material->asset()->mainTexture->width(), 3);

    sprite->Release();
    material->Release();
    ContentCache::UnloadUnusedAssets();
    EXPECT_TRUE(spriteTexture.expired());
}

TEST_F(AssetCache, FilesThatDoNotLoadAreNeitherCountedNorCached) {
    const std::string garbage = File("broken.png", "not an image at all");
    EXPECT_EQ(ContentCache::LoadTexture(garbage), nullptr);
    // -1 rather than 0: a failed load leaves no entry at all, so a later load of the path tries
    // the file again.
    EXPECT_EQ(ContentCache::ReferenceCount(garbage), -1);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "ContentCache::LoadTexture() '" + garbage + "' could not be decoded"));

    const std::string missing = (dir / "missing.png").string();
    EXPECT_EQ(ContentCache::LoadSprite(missing), nullptr);
    EXPECT_EQ(ContentCache::ReferenceCount(missing), -1);

    // Once the file is good, the next load succeeds.
    Png("broken.png");
    auto fixed = ContentCache::LoadTexture(garbage);
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(ContentCache::ReferenceCount(garbage), 1);
    fixed->Release();
}

TEST_F(AssetCache, MeshesLoadFromTheirFileAndBadOnesReportWhy) {
    engine::Mesh quad;
    quad.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    quad.triangles = {0, 1, 2, 2, 3, 0};
    std::string error;
    auto bytes = MeshSerializer::WriteMesh(&quad, false, false, false, error);
    ASSERT_TRUE(bytes);
    const std::string good = (dir / "quad.mesh").string();
    testsupport::WriteFile(good, std::string(bytes->begin(), bytes->end()));
    const std::string bad = (dir / "cut.mesh").string();
    // Cuts inside the positions: 20 bytes hold the 6-byte header and 14 of the 24 bytes of bounds,
    // so the reader stops with the message about positions checked below.
    testsupport::WriteFile(bad, std::string(bytes->begin(), bytes->begin() + 20));

    auto mesh = ContentCache::LoadMesh(good, &error);
    ASSERT_NE(mesh, nullptr) << error;
    EXPECT_EQ(mesh->asset()->name, "quad");
    EXPECT_EQ(mesh->asset()->triangles, quad.triangles);

    EXPECT_EQ(ContentCache::LoadMesh(bad, &error), nullptr);
    EXPECT_EQ(error, "Mesh data ends inside its positions!");
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "ContentCache::LoadMesh() " + bad));
    EXPECT_EQ(ContentCache::ReferenceCount(bad), -1);
    mesh->Release();
}

TEST_F(AssetCache, LoadTexturesTakesTheFolderFilesWithTheExtensionsInNameOrder) {
    // Created before a.png and with a capital extension, so the result shows that order comes from
    // the names and that case is ignored when extensions are matched.
    const std::string b = Png("pics/b.PNG");
    const std::string a = Png("pics/a.png");
    const std::string c = File("pics/c.jpg", "not really a jpeg");
    File("pics/notes.txt", "text");
    Png("pics/deeper/d.png");

    auto textures = ContentCache::LoadTextures((dir / "pics").string(), {"png", "JPG"});
    // The three are a.png, b.PNG and c.jpg. The text file has the wrong extension and d.png lies
    // in a subfolder. A file that does not decode keeps its place as null, so callers must check
    // each element.
    ASSERT_EQ(textures.size(), 3u);
    EXPECT_EQ(textures[0]->id(), a);
    EXPECT_EQ(textures[1]->id(), b);
    EXPECT_EQ(textures[2], nullptr);  // c.jpg does not decode
    textures[0]->Release();
    textures[1]->Release();
}

TEST_F(AssetCache, ValidateTextureNamesWhatWentWrongAndCachesNothing) {
    std::string error;
    const std::string good = Png("ok.png");
    EXPECT_TRUE(ContentCache::ValidateTexture(good, error));
    EXPECT_TRUE(error.empty());
    // Validation decodes the file without making a cache entry, so there is nothing to release
    // afterwards.
    EXPECT_EQ(ContentCache::ReferenceCount(good), -1);
    // A file that exists but does not decode gets a different message from one that cannot be read
    // at all, which is checked next.
    EXPECT_FALSE(ContentCache::ValidateTexture(File("bad.png", "junk"), error));
    EXPECT_EQ(error, "Could not create texture");
    EXPECT_FALSE(ContentCache::ValidateTexture((dir / "none.png").string(), error));
    EXPECT_EQ(error, "Could not load texture");
}

// Adds a running engine to the cache fixture, for the loader calls that need frames to pass.
class AssetRoutines : public AssetCache {
protected:
    // Runs the load to its end before returning, so the caller can read the handler's fields
    // directly. The handler is shared with the routine and carries the result or the error out of
    // it.
    template <typename THandler>
    void Run(const std::string& path, const std::shared_ptr<THandler>& handler) {
        // The ASSERT below needs a function returning void, and when it fails it leaves Run but
        // not the test that called it.
        engine::RoutineHandle routine = engine.StartRoutine(AssetLoader::LoadAsset(path, handler));
        // A URL is read on a worker thread: the routine waits across frames.
        ASSERT_TRUE(engine.RunUntil([&] { return !routine.IsRunning(); }, 3600.0f));
    }
    // Built after the folder and the log capture of the base class and destroyed before them. The
    // member has the namespace's name; in engine::Bitmap the lookup before :: ignores objects, so
    // both uses work in the tests.
    engine::Engine engine;
};

TEST_F(AssetRoutines, ReadLocalFilesAndUrlsAndReportFailures) {
    const std::string path = File("notes.txt", "hello there");
    auto text = std::make_shared<AssetLoader::StreamTextAssetHandler>();
    Run(path, text);
    EXPECT_TRUE(text->success);
    EXPECT_EQ(text->result, "hello there");

    auto bytes = std::make_shared<AssetLoader::StreamBinaryAssetHandler>();
    // The same file as above, now reached through an address, so it takes the URL path of the
    // loader and must yield the same bytes.
    Run("file://" + path, bytes);
    EXPECT_TRUE(bytes->success) << bytes->errorMessage;
    EXPECT_EQ(std::string(bytes->result.begin(), bytes->result.end()), "hello there");

    auto missing = std::make_shared<AssetLoader::StreamTextAssetHandler>();
    Run((dir / "gone.txt").string(), missing);
    EXPECT_FALSE(missing->success);
    // Both kinds of failure have to leave a reason in the handler, as the routine itself returns
    // nothing to the test.
    EXPECT_FALSE(missing->errorMessage.empty());

    auto missingUrl = std::make_shared<AssetLoader::StreamBinaryAssetHandler>();
    Run("file://" + (dir / "gone.bin").string(), missingUrl);
    EXPECT_FALSE(missingUrl->success);
    EXPECT_FALSE(missingUrl->errorMessage.empty());
}

TEST_F(AssetRoutines, ADeferredReleaseKeepsTheObjectUntilTheNextFrame) {
    // Made from PNG bytes in memory, so no cache entry is involved and the weak pointer below
    // tracks this one texture.
    auto texture = AssetLoader::CreateTexture(engine::Bitmap(2, 2).EncodePng(), "t");
    ASSERT_NE(texture, nullptr);
    std::weak_ptr<engine::Texture2D> watch = texture;
    // Passing false asks for a deferred release. The caller's pointer is cleared at once, but the
    // object has another owner until the engine steps, so code using it in the current frame still
    // finds it.
    AssetLoader::ReleaseTexture(texture, false);
    EXPECT_EQ(texture, nullptr);
    EXPECT_FALSE(watch.expired());
    engine.Step();
    EXPECT_TRUE(watch.expired());
}

}  // namespace
