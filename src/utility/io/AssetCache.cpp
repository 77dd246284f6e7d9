/*
 * Loads files into engine objects, shares them by path and counts the references handed out. The
 * typed loaders pass their decoder to the Load template, which reads, decodes and caches on a miss
 * and adds a reference on success. Release only lowers the count; UnloadUnusedAssets later removes
 * the entries at zero and unloads their wrappers. The cache and the scratch list are shared
 * statics without a lock, so calls must not overlap across threads.
 */
#include "utility/io/AssetCache.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <optional>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "utility/io/AssetLoader.h"
#include "utility/io/FileTools.h"

namespace CorvitLib::IO {

namespace fs = std::filesystem;

namespace {

// "icons/logo.png" gives "logo"; only the last extension is dropped, so "a.b.png" gives "a.b".
std::string FileNameWithoutExtension(const std::string& path) {
    return fs::path(path).stem().string();
}

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, so each byte is taken as
    // unsigned char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The file's bytes; nothing when it cannot be read (a failure is logged).
std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path) {
    // Exceptions from the reader end here, so callers only have to test the optional.
    try {
        return FileTools::ReadBytes(path);
    } catch (const std::exception& e) {
        engine::Log::Error("Error reading file '" + path + "'");
        engine::Log::Error(e.what());
    } catch (...) {
        engine::Log::Error("Error reading file '" + path + "'");
    }
    return std::nullopt;
}

}  // namespace

void LogDisposedRead(const std::string& id) {
    engine::Log::Error("Attempt to read disposed asset " + id);
}

// Unload calls this while asset_ is still set and clears the pointer afterwards.
void ManagedTexture2D::Dispose(bool immediate) {
    AssetLoader::ReleaseTexture(asset_, immediate);
}
void ManagedSprite::Dispose(bool immediate) {
    AssetLoader::ReleaseSprite(asset_, immediate);
}
void ManagedMaterial::Dispose(bool immediate) {
    AssetLoader::ReleaseMaterial(asset_, immediate);
}
void ManagedMesh::Dispose(bool immediate) {
    AssetLoader::ReleaseMesh(asset_, immediate);
}

std::map<std::string, ContentCache::AssetState>& ContentCache::Cache() {
    static std::map<std::string, AssetState> cache;
    return cache;
}

std::vector<std::string>& ContentCache::UnusedAssets() {
    static std::vector<std::string> unused;
    return unused;
}

// Answers the wrapper cached under `path`, or builds it with `make`, which turns the bytes and a
// name into the engine object. The key is the exact string, so two spellings of one file are
// cached separately. Each non-null answer carries one reference for the caller to release.
template <typename TWrapper, typename TMake>
std::shared_ptr<TWrapper> ContentCache::Load(const std::string& path, const char* method, TMake&& make) {
    auto& cache = Cache();
    auto it = path.empty() ? cache.end() : cache.find(path);
    if (it == cache.end()) {
        std::optional<std::vector<std::uint8_t>> bytes = ReadFile(path);
        if (!bytes) return nullptr;
        auto object = make(*bytes, FileNameWithoutExtension(path));
        if (!object) {
            engine::Log::Error(std::string("ContentCache::") + method + "() '" + path + "' could not be decoded");
            return nullptr;
        }
        auto wrapper = std::make_shared<TWrapper>(path, std::move(object));
        // The entry starts at 0 because the increment below counts this load too: the first load
        // ends at 1, a second at 2.
        it = cache.emplace(path, AssetState{wrapper, 0}).first;
    }
    auto typed = std::dynamic_pointer_cast<TWrapper>(it->second.asset);
    if (!typed) return nullptr;  // cached as another kind
    ++it->second.referenceCount;
    return typed;
}

std::shared_ptr<ManagedTexture2D> ContentCache::LoadTexture(const std::string& path) {
    return Load<ManagedTexture2D>(path, "LoadTexture",
                                  [](const std::vector<std::uint8_t>& bytes, const std::string& name) {
                                      return AssetLoader::CreateTexture(bytes, name);
                                  });
}

std::shared_ptr<ManagedSprite> ContentCache::LoadSprite(const std::string& path) {
    return Load<ManagedSprite>(path, "LoadSprite", [](const std::vector<std::uint8_t>& bytes, const std::string& name) {
        return AssetLoader::CreateSprite(bytes, name, 100.0f);
    });
}

std::shared_ptr<ManagedMaterial> ContentCache::LoadMaterial(const std::string& path, const std::string& shader) {
    return Load<ManagedMaterial>(path, "LoadMaterial",
                                 [&shader](const std::vector<std::uint8_t>& bytes, const std::string& name) {
                                     return AssetLoader::CreateMaterial(bytes, shader, name);
                                 });
}

std::shared_ptr<ManagedMesh> ContentCache::LoadMesh(const std::string& path, std::string* error) {
    // Only the decoder writes `reason`, and it runs only on a cache miss after a successful read.
    // An unreadable file therefore gives null with an empty `error`, so callers must test the mesh
    // itself.
    std::string reason;
    auto mesh =
        Load<ManagedMesh>(path, "LoadMesh", [&reason](const std::vector<std::uint8_t>& bytes, const std::string& name) {
            return AssetLoader::CreateMesh(bytes, name, reason);
        });
    if (!reason.empty()) engine::Log::Error("ContentCache::LoadMesh() " + path + ": " + reason);
    if (error != nullptr) *error = reason;
    return mesh;
}

std::vector<std::shared_ptr<ManagedTexture2D>> ContentCache::LoadTextures(const std::string& folder,
                                                                          const std::vector<std::string>& extensions) {
    std::vector<std::string> wanted;
    // Matches the form of fs::path::extension(), which includes the dot: "PNG" becomes ".png".
    for (const std::string& e : extensions) wanted.push_back("." + Lower(e));

    std::vector<fs::path> files;
    // Errors go to `ec` instead of being thrown, so a folder that cannot be opened gives an empty
    // list.
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) files.push_back(it->path());
    }
    // Directory iteration has no specified order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return a.filename() < b.filename(); });

    std::vector<std::shared_ptr<ManagedTexture2D>> out;
    for (const fs::path& file : files) {
        const std::string ext = Lower(file.extension().string());
        if (std::find(wanted.begin(), wanted.end(), ext) == wanted.end()) continue;
        // Each non-null entry holds its own reference and has to be released separately.
        out.push_back(LoadTexture(file.string()));
    }
    return out;
}

void ContentCache::Release(const IManagedAsset* asset) {
    if (asset == nullptr) return;
    auto& cache = Cache();
    auto it = cache.find(asset->id());
    // Only the wrapper cached under the id counts: a wrapper swept before
    // cannot take a reference from a newer load of the same path.
    if (it == cache.end() || it->second.asset.get() != asset || it->second.referenceCount == 0) {
        engine::Log::Error("Asset already released " + asset->id());
        return;
    }
    // Reaching 0 destroys nothing: until the next sweep, another load of the path reuses the
    // object without reading the file.
    --it->second.referenceCount;
}

void ContentCache::UnloadUnusedAssets() {
    auto& cache = Cache();
    auto& unused = UnusedAssets();
    unused.clear();
    // Ids are collected first because erasing an entry inside this loop would invalidate its
    // iterator.
    for (const auto& [id, state] : cache) {
        if (state.referenceCount <= 0) unused.push_back(id);
    }
    const bool immediate = !engine::Application::isPlaying();
    for (const std::string& id : unused) {
        auto it = cache.find(id);
        if (it == cache.end()) continue;
        // The local pointer keeps the wrapper alive after its entry is erased, so the cache no
        // longer offers it when Unload empties it. Anyone still holding the wrapper then finds it
        // disposed.
        std::shared_ptr<IManagedAsset> asset = std::move(it->second.asset);
        cache.erase(it);
        if (asset) asset->Unload(immediate);
    }
    unused.clear();
}

bool ContentCache::ValidateTexture(const std::string& path, std::string& error) {
    error.clear();
    std::optional<std::vector<std::uint8_t>> bytes = ReadFile(path);
    if (!bytes) {
        error = "Could not load texture";
        return false;
    }
    // Builds a throwaway texture, named "logo_validate" for "logo.png", and releases it at once.
    // An exception becomes a false answer with a fixed message; its own text goes only to the log.
    try {
        std::shared_ptr<engine::Texture2D> texture =
            AssetLoader::CreateTexture(*bytes, FileNameWithoutExtension(path) + "_validate");
        if (!texture) {
            error = "Could not create texture";
            return false;
        }
        AssetLoader::ReleaseTexture(texture, true);
        return true;
    } catch (const std::exception& e) {
        engine::Log::Error(e.what());
        error = "Exception while reading Texture";
        return false;
    }
}

int ContentCache::ReferenceCount(const std::string& id) {
    auto& cache = Cache();
    auto it = cache.find(id);
    // 0 means cached but due for the next sweep, which differs from -1 for no entry.
    return it == cache.end() ? -1 : it->second.referenceCount;
}

}  // namespace CorvitLib::IO
