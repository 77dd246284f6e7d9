#pragma once
// The content cache: shares each texture, sprite, material or mesh loaded at
// run time by the path (or URL) it came from, wrapped in a ManagedAsset,
// counts the references it hands out, and destroys the objects nobody holds
// any more when asked to sweep.
//
//   auto logo = ContentCache::LoadTexture(path);   // count 1
//   ...
//   logo->Release();                               // count 0
//   ContentCache::UnloadUnusedAssets();            // destroyed, entry gone
//
// A load whose file cannot be read, or whose bytes do not decode, answers
// null and caches nothing, so a later load tries again. Loading a path that is
// cached as another kind answers null and counts nothing.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace CorvitLib::IO {

class IManagedAsset {
public:
    virtual ~IManagedAsset() = default;
    // The path or URL it was loaded from, exactly as passed.
    virtual const std::string& id() const = 0;
    // Destroys the object and empties the wrapper.
    virtual void Unload(bool immediate) = 0;
    // Hands one reference back to the cache.
    virtual void Release() = 0;
};

template <typename T>
class ManagedAsset : public IManagedAsset {
public:
    ManagedAsset(std::string id, std::shared_ptr<T> asset) : asset_(std::move(asset)), id_(std::move(id)) {}

    const std::string& id() const override { return id_; }
    // The object; null, with the error "Attempt to read disposed asset <id>"
    // logged, once it has been unloaded.
    std::shared_ptr<T> asset() const;
    bool isDisposed() const { return asset_ == nullptr; }

    void Unload(bool immediate) override {
        Dispose(immediate);
        asset_.reset();
    }
    void Release() override;

protected:
    virtual void Dispose(bool immediate) = 0;
    std::shared_ptr<T> asset_;

private:
    std::string id_;
};

class ManagedTexture2D final : public ManagedAsset<engine::Texture2D> {
public:
    using ManagedAsset::ManagedAsset;

protected:
    void Dispose(bool immediate) override;
};

class ManagedSprite final : public ManagedAsset<engine::Sprite> {
public:
    using ManagedAsset::ManagedAsset;

protected:
    void Dispose(bool immediate) override;
};

class ManagedMaterial final : public ManagedAsset<engine::Material> {
public:
    using ManagedAsset::ManagedAsset;

protected:
    void Dispose(bool immediate) override;
};

class ManagedMesh final : public ManagedAsset<engine::Mesh> {
public:
    using ManagedAsset::ManagedAsset;

protected:
    void Dispose(bool immediate) override;
};

class ContentCache {
public:
    struct AssetState {
        std::shared_ptr<IManagedAsset> asset;
        int referenceCount = 0;
        bool isReferenced() const { return referenceCount > 0; }
    };

    static std::shared_ptr<ManagedTexture2D> LoadTexture(const std::string& path);
    // A sprite over the whole image, 100 pixels per unit, pivot bottom-left.
    static std::shared_ptr<ManagedSprite> LoadSprite(const std::string& path);
    static std::shared_ptr<ManagedMaterial> LoadMaterial(const std::string& path, const std::string& shader);
    // A mesh file that fails its checks logs the reason, also given in `error`.
    static std::shared_ptr<ManagedMesh> LoadMesh(const std::string& path, std::string* error = nullptr);
    // Every file directly in `folder` whose extension (any case) is one of
    // `extensions` (given without the dot), in file-name order; a file that
    // does not load gives a null entry.
    static std::vector<std::shared_ptr<ManagedTexture2D>> LoadTextures(const std::string& folder,
                                                                       const std::vector<std::string>& extensions);

    // One reference back; "Asset already released <id>" when this wrapper is
    // not cached or holds no reference.
    static void Release(const IManagedAsset* asset);
    static void Release(const std::shared_ptr<IManagedAsset>& asset) { Release(asset.get()); }
    // Destroys and forgets every entry whose count is 0 or less.
    static void UnloadUnusedAssets();
    // Whether the file holds an image that makes a texture; the cache is not touched.
    static bool ValidateTexture(const std::string& path, std::string& error);

    // The count of the entry cached under `id`, or -1 when none is.
    static int ReferenceCount(const std::string& id);

private:
    template <typename TWrapper, typename TMake>
    static std::shared_ptr<TWrapper> Load(const std::string& path, const char* method, TMake&& make);
    static std::map<std::string, AssetState>& Cache();
    static std::vector<std::string>& UnusedAssets();
};

template <typename T>
void ManagedAsset<T>::Release() {
    ContentCache::Release(this);
}

void LogDisposedRead(const std::string& id);

template <typename T>
std::shared_ptr<T> ManagedAsset<T>::asset() const {
    if (!asset_) LogDisposedRead(id_);
    return asset_;
}

}  // namespace CorvitLib::IO
