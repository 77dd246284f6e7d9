#pragma once
// The coin store and the offers as the registry builds them, over a loaded
// player data with the shipped catalogue: the dialogs and flights are the
// real ones (UIGlobalService), the store items and free bonuses are
// recorded, links are recorded instead of opened, and the reward video is a
// script the test answers.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/BusinessModelConfig.h"
#include "config/URLs.h"
#include "gameplay/ports/IGameService.h"
#include "gameplay/ports/IUIGlobal.h"
#include "playerdata/AppTimers.h"
#include "shell/ports/IAdverts.h"
#include "shell/ports/IAnalytics.h"
#include "ui/PopupsFixture.h"
#include "ui/kit/UIBlinger.h"
#include "ui/popups/UIGlobalService.h"
#include "ui/popups/UIPopup_Busy.h"
#include "utility/Services.h"

using namespace zelto;

namespace uitest {

struct StoreRecord {
    std::vector<std::string> items;  // "item/type" of every store item event
    std::vector<std::string> shares;
    std::vector<std::string> links;
    int freeBonuses = 0;
    int preloads = 0;
    bool videoLoaded = false;
    // The pending reward video's answer; empty while none plays.
    std::function<void(bool)> video;
};

class RecordingStoreAnalytics : public IAnalytics {
public:
    explicit RecordingStoreAnalytics(StoreRecord& r) : r_(r) {}
    void StoreItem(const std::string& item, const std::optional<std::string>& type) override {
        r_.items.push_back(item + "/" + type.value_or("-"));
    }
    void Share(const std::string& type, const ZLXLevelState*) override { r_.shares.push_back(type); }

private:
    StoreRecord& r_;
};

class RecordingGameService : public IGameService {
public:
    explicit RecordingGameService(StoreRecord& r) : r_(r) {}
    void FreeBonusCollected() override { ++r_.freeBonuses; }

private:
    StoreRecord& r_;
};

class ScriptedAdverts : public IAdverts {
    class Video : public IRewardedVideos {
    public:
        explicit Video(StoreRecord& r) : r_(r) {}
        bool IsLoaded() const override { return r_.videoLoaded; }
        engine::Routine Show(std::function<void(bool)> onComplete) override {
            r_.video = std::move(onComplete);
            co_return;
        }

    private:
        StoreRecord& r_;
    };

public:
    explicit ScriptedAdverts(StoreRecord& r) : r_(r), video_(r) {}
    void Preload() override { ++r_.preloads; }
    IRewardedVideos& Rewarded() override { return video_; }

private:
    StoreRecord& r_;
    Video video_;
};

class StoreTest : public PopupsTest {
protected:
    void SetUp() override {
        PopupsTest::SetUp();
        Services::Install<IUIGlobal>(std::make_unique<zelto::ui::UIGlobalService>());
        Services::Install<IAnalytics>(std::make_unique<RecordingStoreAnalytics>(record));
        Services::Install<IGameService>(std::make_unique<RecordingGameService>(record));
        Services::Install<IAdverts>(std::make_unique<ScriptedAdverts>(record));
        URLs::SetOpener([this](const std::string& url) {
            record.links.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        URLs::SetOpener(nullptr);
        PopupsTest::TearDown();
    }

    AppTimers& timers() { return *data->appTimers(); }
    // Free coins were last collected `secondsAgo` seconds ago.
    void LastCollected(double secondsAgo) {
        timers().SetLastFreeCoinCollectionDate(
            GameTime::Now() - std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(secondsAgo)));
    }
    static int Interval() { return BusinessModelConfig::Get().GetFreeCoinsCollectSeconds(); }
    // Runs until every reward flight has landed.
    void LandFlights() {
        ASSERT_TRUE(
            engine.RunUntil([] { return zelto::ui::UIGlobal::Blinger()->numActiveBlings() <= 0; }, 20.0f, kStep));
    }

    StoreRecord record;
    testsupport::LogCapture log;
};

}  // namespace uitest
