// The pack server client against a local HTTP server on 127.0.0.1. Requests
// are polled by stepping the engine's clock. The engine runs its frames far
// faster than the network answers, so tests that expect a download to finish
// give it generous time-outs; the time-out tests use the shipped values.

#include <gtest/gtest.h>

#include <functional>

#include "../ContentFixture.h"
#include "ServerTestSupport.h"
#include "config/AppSettings.h"
#include "config/DebugFlags.h"
#include "content/server/PackParcel.h"
#include "content/server/PackServer.h"
#include "engine/scene/Engine.h"
#include "support/HttpServer.h"
#include "support/ZipBuilder.h"

using namespace zelto;

namespace {

using servertest::Envelope;
using servertest::PackJsonText;
using servertest::Snapshot;
using testsupport::MakeZip;
using Type = PackCache::CacheType;

// Runs PackServer's downloads from request to disk. A test puts files below site_, points
// PackServerConfig at the local server, fetches, and steps the engine until the returned handle is
// done; it then checks the handle, the log, the server's request list and the content roots. The
// configuration, debug flags, server type and administration mode are static state shared between
// tests, so SetUp installs a configuration before PackServer::Load and TearDown puts the switches
// back.
class PackServerTest : public ContentTest {
protected:
    // The base fixture comes first because the rest builds on it. The repository load has to be
    // complete as soon as LoadAsync returns, since no frame is stepped here to finish it.
    void SetUp() override {
        ContentTest::SetUp();
        ASSERT_TRUE(server.Running());
        Configure();
        ASSERT_TRUE(PackRepository::LoadAsync().isCompleted);
        PackServer::Load();
    }

    // These switches are static and outlive the fixture, so a test that changes one would
    // otherwise affect the next. The base fixture is torn down last.
    void TearDown() override {
        DebugFlags::BLOCK_WWW_REQUESTS = false;
        DebugFlags::DEFAULT_TO_STAGING_SERVER = false;
        PackServer::serverType = PackServer::ServerType::Staging;
        AppSettings::EnableAdminMode(false);
        ContentTest::TearDown();
    }

    // Data server at /data/, assets server at /assets, manifest "test".
    void Configure(const std::function<void(PackServerConfig&)>& change = {}) {
        // Each call starts from a new object, so overrides from an earlier Configure do not carry
        // over. The loop over failure cases relies on this.
        auto config = std::make_unique<PackServerConfig>();
        // With an empty endpoint the manifest's address is the data address plus the id, which
        // gives /data/test.
        config->manifestEndpoints = {{"test", ""}};
        config->urlDataStaging = server.Url("/data/");
        // No trailing slash here, unlike the data address: the default pack endpoint brings its
        // own, which gives /assets/packs/parcels/classic_3.zip.
        config->urlAssetsStaging = server.Url("/assets");
        config->urlDataProduction = server.Url("/production-data/");
        config->urlAssetsProduction = server.Url("/production-assets");
        // The clock is stepped far faster than the loopback server sends on a
        // busy machine: only the cases about time-outs set real ones.
        config->timeoutDeadDownload = 1.0e6f;
        config->timeoutSlowDownload = 1.0e6f;
        // Runs after the values above are set, so a test can override any of them. An empty
        // function is skipped.
        if (change) change(*config);
        PackServerConfig::Set(std::move(config));
    }

    // Paths are relative to the server's directory: a file written as assets/a.zip is requested as
    // /assets/a.zip.
    void Serve(const std::string& path, const std::string& body) { testsupport::WriteFile(site_ / path, body); }

    // The limit of 20000 lies far below the 1000000 set as time-outs in Configure, so a download
    // that hangs there makes this return false instead of ending in a time-out. A larger dt
    // reaches the time-outs in fewer frames.
    bool Finish(const std::shared_ptr<RequestHandler>& handle, float dt = engine::Engine::kDefaultStep) {
        return engine.RunUntil([&] { return handle->isDone(); }, 20000.0f, dt);
    }

    // Falls back to a bare entry holding only the id, so that tests can ask for ids the catalogue
    // does not list, such as "../x".
    std::shared_ptr<PackEntryData> Entry(const std::string& id) {
        auto entry = PackRepository::GetPackEntry(id);
        if (entry) return entry;
        entry = std::make_shared<ZLXPackEntryData>();
        entry->id = id;
        return entry;
    }

    // Compares the whole request text, so a query string has to be part of the path. The
    // comparison binds tighter than the conditional, so each match adds one.
    int Gets(const std::string& path) const {
        int n = 0;
        for (const auto& r : server.Requests()) n += r == "GET " + path ? 1 : 0;
        return n;
    }

    // Declared before the server, which is constructed from its path. Members are destroyed in
    // reverse order, so the server is gone before its directory is.
    testsupport::TempDir site_;
    testsupport::HttpServer server{site_.Path()};
    engine::Engine engine;
};

TEST_F(PackServerTest, AZippedPackLandsInTheWritableRootAndLoads) {
    Serve("assets/packs/parcels/classic_3.zip",
          MakeZip({{"classic_3.json", PackJsonText("A FOX")}, {"fox.png", "png-bytes"}}));
    // Makes sure the pack is not already available, or the later checks would pass without any
    // download.
    ASSERT_FALSE(PackRepository::HasPack("classic_3"));

    testsupport::LogCapture log;
    auto first = PackServer::FetchPack(Entry("classic_3"), Type::Remote);
    auto second = PackServer::FetchPack(Entry("classic_3"), Type::Remote);  // joins the running download
    std::vector<std::string> results;
    std::vector<float> progress;
    // The listeners are added after both fetches and before the engine is stepped, so they are in
    // place when the download completes.
    for (const auto& h : {first, second}) {
        h->AddCompleteListener(
            [&](bool ok, const std::string& error) { results.push_back((ok ? "ok:" : "fail:") + error); });
    }
    first->AddProgressListener([&](float p) { progress.push_back(p); });
    EXPECT_TRUE(first->keepWaiting());
    ASSERT_TRUE(Finish(first));

    // Each handle reports success once, with an empty error text.
    EXPECT_EQ(results, (std::vector<std::string>{"ok:", "ok:"}));
    EXPECT_TRUE(second->isComplete() && second->success());
    // Two fetches but a single GET: this is the proof that the second handle joined the first
    // request.
    EXPECT_EQ(Gets("/assets/packs/parcels/classic_3.zip"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Fetching pack classic_3"));
    ASSERT_FALSE(progress.empty());
    // A progress listener is told the current value when it is added, and that is 0 before any
    // bytes arrive.
    EXPECT_EQ(progress.front(), 0.0f);

    ASSERT_TRUE(PackRepository::HasPack("classic_3"));
    // Compares the two pointers: the loaded pack must refer to the catalogue's own entry, not to
    // an equal copy.
    EXPECT_EQ(PackRepository::GetPack("classic_3")->entry, PackRepository::GetPackEntry("classic_3"));
    EXPECT_EQ(testsupport::ReadFile(remote / "packs/classic_3/fox.png"), "png-bytes");
    EXPECT_TRUE(PackCache::HasPack("classic_3", Type::Remote));

    // The request left the registry: a later fetch downloads again.
    auto again = PackServer::FetchPack(Entry("classic_3"), Type::Remote);
    ASSERT_TRUE(Finish(again));
    EXPECT_TRUE(again->success());
    // The server's list covers the whole test, so one more download brings the count from 1 to 2.
    EXPECT_EQ(Gets("/assets/packs/parcels/classic_3.zip"), 2);
}

TEST_F(PackServerTest, ATextPackComesFromTheDataServerAndAnErrorStatusIsNeverStored) {
    // Text packs come from the data address, which already ends in a slash, so this endpoint
    // starts without one. The id replaces {0}, which gives /data/packs/classic_3.json.
    Configure([](PackServerConfig& c) {
        c.packType = PackServerConfig::PackType::Text;
        c.packEndpoint = "packs/{0}.json";
    });
    Serve("data/packs/classic_3.json", Envelope(PackJsonText("A HEN")));
    // The 404 stands inside the reply. The file itself exists and is delivered, so the refusal has
    // to come from reading the envelope, not from HTTP.
    Serve("data/packs/classic_4.json", Envelope(PackJsonText("A PIG"), 404, "no such pack"));

    auto good = PackServer::FetchPack(Entry("classic_3"), Type::Remote);
    ASSERT_TRUE(Finish(good));
    EXPECT_TRUE(good->success());
    ASSERT_TRUE(PackRepository::HasPack("classic_3"));
    EXPECT_EQ((*PackRepository::GetPack("classic_3")->content[0].data)["phrases"][0]["phrase"], "A HEN");

    // Taken after classic_3 was stored, so the comparison below is about classic_4 alone.
    const auto before = Snapshot(remote);
    testsupport::LogCapture log;
    auto refused = PackServer::FetchPack(Entry("classic_4"), Type::Remote);
    ASSERT_TRUE(Finish(refused));
    EXPECT_FALSE(refused->success());
    // The completion carries no text in this case; the reason is found in the log only.
    EXPECT_EQ(refused->errorMessage(), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "status 404 no such pack"));
    EXPECT_EQ(Snapshot(remote), before);
    EXPECT_FALSE(PackRepository::HasPack("classic_4"));
}

// Every failure completes the request once with its text and leaves both roots as they were.
TEST_F(PackServerTest, FailedDownloadsChangeNothingOnDisk) {
    // An existing copy of classic_2 shows that a failed download does not replace or delete what
    // was there before.
    WriteRemote("packs/classic_2.json", PackJsonText("OLD COPY"));
    // Both archives begin with a good pack entry, so a parcel stored entry by entry before the bad
    // one is found would show up in the snapshots.
    Serve("assets/packs/parcels/classic_3.zip",
          MakeZip({{"p.json", PackJsonText()}, {"big.png", std::string(PackParcel::kMaxEntryBytes + 1, 'x')}}));
    Serve("assets/packs/parcels/classic_1.zip", MakeZip({{"p.json", PackJsonText()}, {"../../../escape.png", "x"}}));
    // A text reply at the address of a zip, as when a server answers with an error message instead
    // of the file.
    Serve("assets/packs/parcels/classic_2.zip", Envelope("{}", 2, "gone"));

    struct Case {
        const char* name;
        std::function<void(PackServerConfig&)> config;
        std::string packId;
        Type destination;
        std::string error;  // the completion's text; "*" for any non-empty text
        float dt;           // the frame step once the server has the request
        bool reachesServer;
    };
    const float kStep = engine::Engine::kDefaultStep;
    // Puts the short time-outs back in place of the huge ones from Configure, for the cases that
    // are meant to run into them.
    const auto defaults = [](PackServerConfig& c) {
        c.timeoutDeadDownload = 10.0f;
        c.timeoutSlowDownload = 45.0f;
    };
    // An endpoint of "?{0}" turns the pack id into a query, so a test address such as /_/slow/3
    // becomes /_/slow/3?classic_3. The last case uses its config hook to set a debug flag and
    // leaves the configuration alone.
    const Case cases[] = {
        {"missing file", {}, "classic_9", Type::Remote, "*", kStep, true},
        {"http error",
         [&](PackServerConfig& c) {
             c.urlAssetsStaging = server.Url("/_/status/503");
             c.packEndpoint = "?{0}";
         },
         "classic_3", Type::Remote, "*", kStep, true},
        {"no new bytes",
         [&](PackServerConfig& c) {
             defaults(c);
             c.urlAssetsStaging = server.Url("/_/slow/3");
             c.packEndpoint = "?{0}";
         },
         "classic_3", Type::Remote, "Data Transfer Timeout", 0.5f, true},
        {"too slow",
         [&](PackServerConfig& c) {
             defaults(c);
             // Moves the limit for missing progress out of the way, so that the 45 second limit on
             // the whole download is reached first.
             c.timeoutDeadDownload = 3600.0f;
             c.urlAssetsStaging = server.Url("/_/drip/50/40");
             c.packEndpoint = "?{0}";
         },
         "classic_3", Type::Remote, "Slow Download Timeout", 0.5f, true},
        {"oversized parcel entry", {}, "classic_3", Type::Remote, "", kStep, true},
        {"hostile parcel entry", {}, "classic_1", Type::Remote, "", kStep, true},
        {"error reply instead of a parcel", {}, "classic_2", Type::Remote, "", kStep, true},
        {"id climbing out", {}, "../x", Type::Remote, "Invalid pack id", kStep, false},
        {"absolute id", {}, "/etc/y", Type::Remote, "Invalid pack id", kStep, false},
        {"built-in root", {}, "classic_3", Type::Embedded, "Read-only destination", kStep, false},
        {"downloads blocked", [](PackServerConfig&) { DebugFlags::BLOCK_WWW_REQUESTS = true; }, "classic_3",
         Type::Remote, "WWW_BLOCKED", kStep, false},
    };

    // Taken once, before the loop: each case is compared with the same starting state, so a change
    // left by one case cannot become the next one's baseline.
    const auto remoteBefore = Snapshot(remote);
    const auto embeddedBefore = Snapshot(embedded);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Configure(c.config);
        // The server's list keeps growing across the cases, so what counts is growth since this
        // point.
        const auto requestsBefore = server.Requests().size();
        int completions = 0;
        auto handle = PackServer::FetchPack(Entry(c.packId), c.destination);
        handle->AddCompleteListener([&](bool, const std::string&) { ++completions; });
        // At 0.00001 a frame the limit of 5 allows about 500000 frames, yet uses up only half of
        // the 10 second time-out. Cases refused before any request skip this wait.
        if (c.reachesServer) {
            // Tiny frames until the server has the request, so that the time-outs
            // measure a server that stalls rather than one not reached yet.
            engine.RunUntil([&] { return handle->isDone() || server.Requests().size() > requestsBefore; }, 5.0f, 1e-5f);
        }
        ASSERT_TRUE(Finish(handle, c.dt));
        engine.RunFor(30.0f, c.dt);  // nothing completes it a second time

        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(handle->success());
        if (c.error == "*") {
            EXPECT_FALSE(handle->errorMessage().empty());
        } else {
            EXPECT_EQ(handle->errorMessage(), c.error);
        }
        // Checks both directions: refused ids, the read-only root and blocked downloads must not
        // cause a request, and the others must.
        EXPECT_EQ(server.Requests().size() > requestsBefore, c.reachesServer);
        EXPECT_EQ(Snapshot(remote), remoteBefore);
        EXPECT_EQ(Snapshot(embedded), embeddedBefore);
        // The parcel for classic_1 names ../../../escape.png, so the search goes beyond the
        // listings of the two roots.
        EXPECT_FALSE(std::filesystem::exists(temp_.Path() / "escape.png"));
        EXPECT_EQ(testsupport::ReadFile(remote / "packs/classic_2.json"), PackJsonText("OLD COPY"));
        // Set by the last case only. Clearing it inside the loop keeps a case added after that one
        // from being blocked.
        DebugFlags::BLOCK_WWW_REQUESTS = false;
    }
}

TEST_F(PackServerTest, ATimedOutTransferLogsOnceWithItsAddress) {
    Configure([&](PackServerConfig& c) {
        c.timeoutDeadDownload = 10.0f;
        c.timeoutSlowDownload = 45.0f;
        c.urlAssetsStaging = server.Url("/_/slow/3");
        c.packEndpoint = "?{0}";
    });
    testsupport::LogCapture log;
    auto handle = PackServer::FetchPack(Entry("classic_3"), Type::Remote);
    ASSERT_TRUE(Finish(handle, 0.25f));
    // Runs on well past the 45 second limit as well, so a second time-out on the finished request
    // would show up in the log.
    engine.RunFor(60.0f, 0.25f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning,
                        server.Url("/_/slow/3?classic_3") + ": WWW timed out after no progress for 10 seconds"),
              1);
    // The first count ties the warning to the full address and the 10 seconds. This one also rules
    // out a time-out warning with any other wording.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "WWW timed out"), 1);
}

TEST_F(PackServerTest, AManifestDownloadReplacesTheManifestAndDropsOutdatedPacks) {
    // Cached: classic_1 modified 100, classic_2 modified 0 (absent), special_spring.
    for (const char* id : {"classic_1", "classic_2", "special_spring", "daily_01_03"})
        WriteRemote(std::string("packs/") + id + ".json", PackJsonText());
    // The manifest keeps classic_1 at 100, raises classic_2 from 0 to 6, gives daily_01_03 no
    // number and leaves special_spring out. The first and third keep their cached packs; the
    // raised one and the missing one lose theirs.
    Serve("data/test", Envelope(R"({"modified": 5, "packs": [
        {"id": "classic_1", "totalPuzzles": 2, "name": "One", "modified": 100},
        {"id": "classic_2", "totalPuzzles": 3, "name": "Two", "modified": 6},
        {"id": "daily_01_03", "totalPuzzles": 31, "name": "March"}]})"));
    DebugFlags::BLOCK_WWW_REQUESTS = true;  // applies to packs only

    testsupport::LogCapture log;
    auto handle = PackServer::FetchPackManifest("test", Type::Remote);
    auto joined = PackServer::FetchPackManifest("test", Type::Remote);
    ASSERT_TRUE(Finish(handle));
    EXPECT_TRUE(handle->success());
    EXPECT_TRUE(joined->isComplete() && joined->success());
    // Both handles were served by one download, as with packs.
    EXPECT_EQ(Gets("/data/test"), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Fetching manifest"));

    auto stored = PackCache::GetManifest("test", Type::Remote);
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->packs.size(), 3u);
    // Index 1 is classic_2; the 6 shows that the downloaded manifest is the one now stored.
    EXPECT_EQ(stored->packs[1]->modified, 6);
    EXPECT_TRUE(PackCache::HasPack("classic_1", Type::Remote));
    EXPECT_TRUE(PackCache::HasPack("daily_01_03", Type::Remote));
    EXPECT_FALSE(PackCache::HasPack("classic_2", Type::Remote));
    EXPECT_FALSE(PackCache::HasPack("special_spring", Type::Remote));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Deleting old pack id classic_2"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Deleting old pack id special_spring"));
    EXPECT_TRUE(PackCache::HasPack("classic_2", Type::Embedded));  // the built-in copy stays
    EXPECT_TRUE(PackRepository::HasPack("classic_2"));             // and so does the catalogue
}

TEST_F(PackServerTest, RefusedManifestsChangeNothingOnDisk) {
    // Gives the refused manifests something they could wrongly delete.
    WriteRemote("packs/classic_1.json", PackJsonText());
    struct Case {
        const char* name;
        std::string manifestId;
        std::string reply;  // served at /data/<id>; empty: not served
        std::string error;
    };
    // In the case with "../../x" a harmless entry for classic_1 comes first, with a new number.
    // The whole list has to be refused before anything is stored or deleted on account of that
    // first entry.
    const Case cases[] = {
        {"error status", "test", Envelope(R"({"packs": []})", 500, "down"), "PARSE_ERROR"},
        {"not json", "test", "<html>busy</html>", "PARSE_ERROR"},
        {"no manifest in the reply", "test", R"({"status": 0})", "PARSE_ERROR"},
        {"manifest without packs", "test", Envelope(R"({"modified": 1})"), "PARSE_ERROR"},
        {"hostile pack id", "test",
         Envelope(R"({"packs": [{"id": "classic_1", "totalPuzzles": 1, "name": "a", "modified": 9},
                                {"id": "../../x", "totalPuzzles": 1, "name": "b"}]})"),
         "PARSE_ERROR"},
        {"absolute pack id", "test", Envelope(R"({"packs": [{"id": "/etc/y", "totalPuzzles": 1, "name": "b"}]})"),
         "PARSE_ERROR"},
        {"hostile manifest id", "../m", "", "Invalid manifest id"},
    };
    const auto remoteBefore = Snapshot(remote);
    const auto embeddedBefore = Snapshot(embedded);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each reply overwrites the one at data/test. The hostile manifest id has no reply, so
        // nothing is written under that path here.
        if (!c.reply.empty()) Serve("data/" + c.manifestId, c.reply);
        testsupport::LogCapture log;
        auto handle = PackServer::FetchPackManifest(c.manifestId, Type::Remote);
        ASSERT_TRUE(Finish(handle));
        EXPECT_FALSE(handle->success());
        EXPECT_EQ(handle->errorMessage(), c.error);
        // Only asks for at least one error, since the causes differ while the completion text is
        // the same for the replies that arrive but cannot be used.
        EXPECT_GE(log.Errors(), 1);
        EXPECT_EQ(Snapshot(remote), remoteBefore);
        EXPECT_EQ(Snapshot(embedded), embeddedBefore);
    }
}

TEST_F(PackServerTest, ParseResponseReadsTheEnvelope) {
    struct Case {
        const char* text;
        int status;
        std::optional<std::string> message;
        bool hasResource;
    };
    // An answer nested past the parse limit is refused like text that is not JSON.
    const std::string deep = R"({"status": 0, "res": {"a": )" + std::string(70, '[') + std::string(70, ']') + "}}";
    // A missing status reads as 0. A message that is not a string is dropped, and an array under
    // res does not count as a resource, yet neither spoils the answer. A status of the wrong type
    // does, as does a top level that is not an object; those yield -1 and a fixed message.
    const Case cases[] = {
        {R"({"status": 0, "message": "ok", "res": {"packs": []}})", 0, "ok", true},
        {deep.c_str(), -1, "Response Parse Error", false},
        {R"({"res": {}})", 0, std::nullopt, true},
        {R"({"status": 3, "message": 5, "res": [1]})", 3, std::nullopt, false},
        {R"({"status": "bad"})", -1, "Response Parse Error", false},
        {R"([1, 2])", -1, "Response Parse Error", false},
        {"not json at all", -1, "Response Parse Error", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        testsupport::LogCapture log;
        const auto response = PackServer::ParseResponse(c.text);
        EXPECT_EQ(response.status, c.status);
        // Any status other than 0 is an error, so the server's own 3 counts just as the -1 for
        // unreadable text does.
        EXPECT_EQ(response.isError(), c.status != 0);
        EXPECT_EQ(response.message, c.message);
        EXPECT_EQ(response.resource.has_value(), c.hasResource);
        // The warning is expected exactly when parsing failed. An answer that parses and carries
        // an error status must not log it.
        EXPECT_EQ(log.Contains(engine::LogLevel::Warning, std::string("Could not parse server response ") + c.text),
                  c.status == -1);
    }
}

TEST_F(PackServerTest, AddressesFollowTheServerTypeAndAdministrationModeBustsCaches) {
    EXPECT_EQ(PackServer::urlData(), server.Url("/data/"));
    EXPECT_EQ(PackServer::urlAssets(), server.Url("/assets"));
    // Changing the static type is enough: the addresses are looked up on each call, with no new
    // Load.
    PackServer::serverType = PackServer::ServerType::Production;
    EXPECT_EQ(PackServer::urlData(), server.Url("/production-data/"));
    EXPECT_EQ(PackServer::urlAssets(), server.Url("/production-assets"));

    EXPECT_EQ(PackServer::ProcessUrlString("http://h/a"), "http://h/a");
    AppSettings::EnableAdminMode(true);
    for (const std::string url : {"http://h/a", "http://h/a?x=1"}) {
        const std::string busted = PackServer::ProcessUrlString(url);
        const char joint = url.find('?') == std::string::npos ? '?' : '&';
        ASSERT_TRUE(busted.starts_with(url + joint)) << busted;
        const std::string number = busted.substr(url.size() + 1);
        // Has to stop the test here: an empty string would pass the digit check below and then
        // make std::stoll throw.
        ASSERT_FALSE(number.empty());
        EXPECT_EQ(number.find_first_not_of("0123456789"), std::string::npos);
        // The bound is one less than the largest 32-bit signed integer, 2147483647.
        EXPECT_LE(std::stoll(number), 2147483646LL);
    }
}

TEST_F(PackServerTest, OnlyTheObjectMadeByLoadServes) {
    // SetUp has loaded the server already, so this is a second call, and there must still be a
    // working instance after it.
    PackServer::Load();
    // This local name hides the fixture's HTTP server for the rest of the test.
    PackServer* server = PackServer::instance();
    ASSERT_NE(server, nullptr);
    EXPECT_EQ(server->gameObject()->name(), "PuzzlePackServer");

    testsupport::LogCapture log;
    engine::GameObject* byHand = engine::GameObject::Create("Mine");
    byHand->AddComponent<PackServer>();
    // One frame is enough for the extra component to log its error and be removed. Its game object
    // stays and can still be asked for the component.
    engine.Step();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "Do not manually create Puzzle Pack Server. It will be generated at runtime"));
    EXPECT_EQ(byHand->GetComponent<PackServer>(), nullptr);
    EXPECT_EQ(PackServer::instance(), server);
}

// Uses no fixture, so nothing has installed a test configuration and storage has to be prepared
// here.
TEST(PackServerConfigAsset, TheShippedAssetReadsCleanly) {
    platform::Storage::ResetToDefaults();
    // Drops a configuration that an earlier test may have set; otherwise Get could return that one
    // in place of the shipped asset.
    PackServerConfig::Unload();
    testsupport::LogCapture log;
    const auto& config = PackServerConfig::Get();
    EXPECT_EQ(log.Errors(), 0);
    ASSERT_FALSE(config.manifestEndpoints.empty());
    EXPECT_TRUE(PackCache::IsSafeId(config.manifestEndpoints.front().id));
    EXPECT_EQ(config.packEndpoint, "/packs/parcels/{0}.zip");
    EXPECT_EQ(config.packType, PackServerConfig::PackType::Zip);
    // The failure cases above repeat these two time-outs by hand, so a change to the asset has to
    // be carried over there.
    EXPECT_EQ(config.timeoutDeadDownload, 10.0f);
    EXPECT_EQ(config.timeoutSlowDownload, 45.0f);
    EXPECT_TRUE(config.urlDataStaging.ends_with("/1"));
    EXPECT_TRUE(config.urlAssetsStaging.ends_with("/staging_zq"));
    EXPECT_TRUE(config.urlAssetsProduction.ends_with("/production"));
    // Leaves no loaded configuration behind for tests that run later in the same process.
    PackServerConfig::Unload();
}

}  // namespace
