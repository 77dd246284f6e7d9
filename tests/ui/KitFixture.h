#pragma once
// UI kit tests: a fresh engine and canvas helpers (uitest::UiTest), content
// roots in a temporary folder with a translation table the test writes, and
// the services, translation and storage put back afterwards.

#include <filesystem>
#include <string>
#include <vector>

#include "content/PackCache.h"
#include "content/Translation.h"
#include "engine/ui/UiFixture.h"
#include "platform/storage/Storage.h"
#include "shell/services/Services.h"
#include "support/TestSupport.h"

namespace kittest {

class KitTest : public uitest::UiTest {
protected:
    void SetUp() override {
        platform::Storage::SetContentPath(temp_ / "content");
        platform::Storage::SetDataPath(temp_ / "data");
        std::filesystem::create_directories(PackCache::EMBEDDED_ASSET_PATH());
    }
    void TearDown() override {
        Translation::SetInstalledFontLister(nullptr);
        Translation::Reset();
        Services::Reset();
        platform::Storage::ResetToDefaults();
        uitest::UiTest::TearDown();
    }

    // Writes the built-in translation table and loads it for `locale`.
    void LoadCopy(const std::string& csv, const std::string& locale = "en",
                  const std::vector<Translation::LocaleFontSetting>& fonts = {}, int systemFontSize = 24) {
        testsupport::WriteFile(PackCache::EMBEDDED_ASSET_PATH() / "copy.csv", csv);
        Translation::Init(locale, fonts, systemFontSize);
    }

    testsupport::TempDir temp_;
};

}  // namespace kittest
