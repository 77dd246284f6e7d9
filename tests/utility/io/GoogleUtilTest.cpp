/*
 * Checks address building, download and opening of sheets against a local HTTP server, so no
 * request leaves the machine. Each fixture test points GoogleUtil's static base address at that
 * server, which serves files from a temporary directory, and then compares both the results and
 * the requests the server recorded. The base address and the URL launcher outlive a single test,
 * so TearDown resets both. Header parsing needs neither, so its test runs without the fixture.
 */
#include <gtest/gtest.h>

#include "platform/os/OpenUrl.h"
#include "support/HttpServer.h"
#include "support/TestSupport.h"
#include "utility/io/GoogleUtil.h"

using CorvitLib::GoogleUtil;

namespace {

class GoogleUtilTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::WriteFile(files_ / "spreadsheets/d/DOC1/export", "key,en\nhello,\"Hello, you\"\n");
        ASSERT_TRUE(server_.Running());
        // The addresses expected below have a single slash before "spreadsheets", so the slash
        // appended here must not be doubled.
        GoogleUtil::SetBaseAddress(server_.Url("") + "/");
    }
    void TearDown() override {
        GoogleUtil::SetBaseAddress("");
        platform::SetUrlLauncher({});
    }
    // Must stay declared before server_, whose initialiser reads its path.
    testsupport::TempDir files_;
    testsupport::HttpServer server_{files_.Path()};
};

TEST_F(GoogleUtilTest, AddressesFollowTheBaseAddressAndEncodeIds) {
    const std::string base = server_.Url("");
    EXPECT_EQ(GoogleUtil::GOOGLE_SHEET_OPEN_URL(), base + "/spreadsheets/d/{0}");
    EXPECT_EQ(GoogleUtil::DownloadAddress("DOC1", ""), base + "/spreadsheets/d/DOC1/export?format=csv");
    EXPECT_EQ(GoogleUtil::DownloadAddress("DOC1", "42"), base + "/spreadsheets/d/DOC1/export?format=csv&gid=42");
    // Left unescaped, the slash, "?" and "#" would change the path, and "&" would start a second
    // parameter.
    EXPECT_EQ(GoogleUtil::DownloadAddress("../x?y#", "1&a=b"),
              base + "/spreadsheets/d/..%2Fx%3Fy%23/export?format=csv&gid=1%26a%3Db");

    GoogleUtil::SetBaseAddress("");
    EXPECT_EQ(GoogleUtil::BaseAddress(), GoogleUtil::kDefaultBaseAddress);
}

TEST_F(GoogleUtilTest, DownloadsTheDocumentOrOneSheet) {
    EXPECT_EQ(GoogleUtil::DownloadText("DOC1", ""), "key,en\nhello,\"Hello, you\"\n");
    const auto sheet = GoogleUtil::DownloadSheet("DOC1", "7");
    ASSERT_TRUE(sheet.has_value());
    EXPECT_EQ(*sheet, (platform::CsvRows{{"key", "en"}, {"hello", "Hello, you"}}));
    const auto requests = server_.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0], "GET /spreadsheets/d/DOC1/export?format=csv");
    // The server picks the same file with or without gid, so only the recorded request shows that
    // the sheet was asked for.
    EXPECT_EQ(requests[1], "GET /spreadsheets/d/DOC1/export?format=csv&gid=7");
}

TEST_F(GoogleUtilTest, DownloadFailuresReachTheCaller) {
    testsupport::LogCapture log;
    std::string error;
    EXPECT_FALSE(GoogleUtil::DownloadText("MISSING", "", &error).has_value());
    EXPECT_EQ(error, "HTTP/1.1 404 Not Found");
    EXPECT_FALSE(GoogleUtil::DownloadSheet("MISSING", "3").has_value());
    // A failed download is reported through the empty result and the error text alone; nothing is
    // logged.
    EXPECT_TRUE(log.Records().empty());
}

TEST_F(GoogleUtilTest, OpenSheetHandsThePageToTheBrowser) {
    std::vector<std::vector<std::string>> launched;
    platform::SetUrlLauncher([&launched](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    EXPECT_TRUE(GoogleUtil::OpenSheet("DOC1"));
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", server_.Url("/spreadsheets/d/DOC1")}));
}

TEST(GoogleUtil, ParseHeaderTrimsAndSkipsBlankCells) {
    const auto lookup = GoogleUtil::ParseHeader({" key ", "", "en", "  ", "fr", "en"});
    // Positions count the blank cells, so "fr" is 4, and of the duplicate "en" at 2 and 5 the last
    // wins.
    EXPECT_EQ(lookup, (std::unordered_map<std::string, int>{{"key", 0}, {"en", 5}, {"fr", 4}}));
}

}  // namespace
