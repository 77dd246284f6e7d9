#include "services/sharing/SharingService.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <utility>

#include "config/AppConfig.h"
#include "engine/core/Log.h"
#include "gameplay/ports/ISharing.h"
#include "platform/storage/Storage.h"
#include "services/sharing/ShareImageGenerator.h"
#include "services/sharing/Sharing.h"
#include "services/sharing/StoreRating.h"
#include "utility/Services.h"
#include "utility/io/AssetCache.h"

namespace zelto::inline services {
namespace {

// A designer's asset name is a plain file name: nothing that climbs out of
// the resources folder.
bool IsPlainName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of("/\\:") == std::string::npos && name.find('\0') == std::string::npos;
}

class SharingService : public ISharing {
public:
    void ShowShareSheet(const std::string& text, const std::string& image,
                        std::function<void(bool)> callback) override {
        Sharing::Instance()->ShowShareSheet(text, Resolve(image), std::move(callback));
    }
    void ShowShareSheet(const std::string& text, const std::shared_ptr<engine::Texture>& image,
                        std::function<void(bool)> callback) override {
        Sharing::Instance()->ShowShareSheet(text, image, std::move(callback));
    }
    bool ShouldRequestReview() override { return StoreRating::ShouldRequestReview(); }
    engine::Routine RequestStoreReview(std::function<void()> onComplete) override {
        return StoreRating::RequestStoreReview(std::move(onComplete));
    }

private:
    // The picture of the resources named `name` (a PNG there), else the
    // social picture the generator draws; none when neither can be had.
    std::shared_ptr<engine::Texture> Resolve(const std::string& name) {
        if (!IsPlainName(name)) {
            engine::Log::Error("SharingService: the share image name '" + name + "' is not a plain asset name");
            return nullptr;
        }
        const std::filesystem::path file = platform::Storage::ResourcesPath() / (name + ".png");
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error)) {
            auto asset = CorvitLib::IO::ContentCache::LoadTexture(file.string());
            if (asset && asset->asset()) {
                loaded_ = asset;
                return asset->asset();
            }
        }
        // Drawn anew each time, in the colours of the theme of the moment.
        if (ShareImageGenerator* generator = ShareImageGenerator::Instance()) {
            return generator->RenderSocialImage(AppConfig::Get().social.shareText);
        }
        return nullptr;
    }

    std::shared_ptr<CorvitLib::IO::ManagedTexture2D> loaded_;
};

}  // namespace

void InstallSharing() {
    Services::Install<ISharing>(std::make_unique<SharingService>());
}

}  // namespace zelto::inline services
