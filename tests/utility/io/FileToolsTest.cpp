/*
 * Checks file reading, writing and existence tests on local paths, on addresses, and on paths
 * confined under a root. Local tests work in temporary folders, while the HTTP tests serve such a
 * folder from a small server and look at the requests it received. Failures come back as an empty
 * optional or false, so the log shows how they differ: a missing local file is silent, a failed
 * address gives an information line, and refused paths and failed writes give errors.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "support/HttpServer.h"
#include "support/TestSupport.h"
#include "utility/io/FileTools.h"

using CorvitLib::IO::FileTools;
using engine::LogLevel;

namespace {

std::vector<std::uint8_t> Bytes(std::string_view s) {
    return {s.begin(), s.end()};
}

TEST(FileToolsLocal, WritesAndReadsBackBytesAndText) {
    testsupport::TempDir dir;
    // Neither folder exists yet, so the write has to create both.
    const std::string bin = (dir / "deep/er/data.bin").string();
    // Zero bytes in the middle and 0xff show that the data is not handled as text or cut at a
    // zero.
    const std::vector<std::uint8_t> data = {0, 1, 2, 0xff, 0, 'x'};
    ASSERT_TRUE(FileTools::WriteBytes(bin, data));
    EXPECT_EQ(FileTools::ReadBytes(bin), data);
    EXPECT_TRUE(FileTools::Exists(bin));

    const std::string txt = (dir / "t.txt").string();
    ASSERT_TRUE(FileTools::WriteText(txt, "first"));
    // A hex escape takes in all hex digits that follow it, so the letter after \xA9 must not be
    // one; "l" is not.
    ASSERT_TRUE(FileTools::WriteText(txt, "h\xC3\xA9llo"));  // overwrites
    EXPECT_EQ(FileTools::ReadText(txt), "h\xC3\xA9llo");
    // No ".tmp" file may be left beside the target once a write has finished.
    EXPECT_FALSE(std::filesystem::exists(txt + ".tmp"));
}

TEST(FileToolsLocal, ByteOrderMarkIsDroppedFromTextOnly) {
    testsupport::TempDir dir;
    const std::string path = (dir / "bom.csv").string();
    testsupport::WriteFile(path, "\xEF\xBB\xBFkey,en");
    EXPECT_EQ(FileTools::ReadText(path), "key,en");
    // The mark's 3 bytes plus the 6 characters of "key,en": reading as bytes must leave the
    // content untouched.
    EXPECT_EQ(FileTools::ReadBytes(path)->size(), 9u);
}

TEST(FileToolsLocal, MissingFilesAndFoldersAreAnsweredSilently) {
    testsupport::TempDir dir;
    testsupport::LogCapture log;
    // A missing file, an existing folder and an empty path. Exists() answers for files, so the
    // folder counts as absent too.
    for (const std::string& path : {(dir / "none.json").string(), dir.Path().string(), std::string()}) {
        EXPECT_FALSE(FileTools::ReadText(path).has_value()) << path;
        EXPECT_FALSE(FileTools::ReadBytes(path).has_value()) << path;
        EXPECT_FALSE(FileTools::Exists(path)) << path;
    }
    EXPECT_TRUE(log.Records().empty());
}

TEST(FileToolsLocal, WriteFailuresReachTheCaller) {
    testsupport::TempDir dir;
    testsupport::WriteFile(dir / "file", "x");
    testsupport::LogCapture log;
    // A folder cannot be made below a plain file.
    EXPECT_FALSE(FileTools::WriteText((dir / "file/sub.txt").string(), "y"));
    // An address can be read but not written to, so this fails like the other two writes, with one
    // error each.
    EXPECT_FALSE(FileTools::WriteBytes("file:///tmp/x.bin", Bytes("y")));
    EXPECT_FALSE(FileTools::WriteText("", "y"));
    EXPECT_EQ(log.Errors(), 3);
}

TEST(FileToolsLocal, PathWithUrlHeaderIsReadAsUrl) {
    // "a:" is a real folder here, so "<dir>/a://b.txt" names an existing local
    // file; it must still be treated as an address, never read from disk.
    testsupport::TempDir dir;
    testsupport::WriteFile(dir / "a:" / "b.txt", "local");
    // Joined as text because the path operator would put a single slash here, and the "://" would
    // be lost.
    const std::string path = (dir / "a:").string() + "//b.txt";
    ASSERT_TRUE(std::filesystem::exists(path));
    testsupport::LogCapture log;
    EXPECT_FALSE(FileTools::ReadText(path).has_value());
    EXPECT_FALSE(FileTools::Exists(path));
    EXPECT_EQ(log.Count(LogLevel::Info, "File read error: "), 2);
}

TEST(FileToolsRoots, RelativePathsStayUnderTheirRoot) {
    struct Case {
        const char* root;
        const char* relative;
        const char* expected;  // nullptr: refused
    };
    // A root works with or without its final slash. Paths that climb out, are absolute, or contain
    // a backslash, an address or a control character are refused. Under an HTTP root "%" and "?"
    // are refused as well, since there %2e stands for a dot and "?" starts a query. In a local
    // name "%" is an ordinary character, so "100%.json" passes.
    const Case cases[] = {
        {"/data/remote/", "packs/p1.json", "/data/remote/packs/p1.json"},
        {"/data/remote", "copy.csv", "/data/remote/copy.csv"},
        {"/data/remote/", "../prefs.json", nullptr},
        {"/data/remote/", "packs/../../x", nullptr},
        {"/data/remote/", "/etc/passwd", nullptr},
        {"/data/remote/", "C:/x.json", nullptr},
        {"/data/remote/", "packs\\x.json", nullptr},
        {"/data/remote/", "http://elsewhere/x", nullptr},
        {"/data/remote/", "", nullptr},
        {"/data/remote/", "a\nb", nullptr},
        {"", "copy.csv", nullptr},
        {"http://host/embedded/", "packs/p%2e.json", nullptr},
        {"http://host/embedded/", "packs/p.json?x=1", nullptr},
        {"http://host/embedded/", "packs/p.json", "http://host/embedded/packs/p.json"},
        {"/data/remote/", "packs/100%.json", "/data/remote/packs/100%.json"},
    };
    testsupport::LogCapture log;
    // Counted while looping, so the check for one error per refusal stays right when cases are
    // added.
    int refused = 0;
    for (const Case& c : cases) {
        const auto resolved = FileTools::ResolveUnder(c.root, c.relative);
        if (c.expected == nullptr) {
            ++refused;
            EXPECT_FALSE(resolved.has_value()) << c.root << " + " << c.relative;
        } else {
            EXPECT_EQ(resolved, std::string(c.expected)) << c.root << " + " << c.relative;
        }
    }
    EXPECT_EQ(log.Errors(), refused);
}

TEST(FileToolsRoots, RootFormsReadAndWriteInsideOnly) {
    testsupport::TempDir dir;
    const std::string root = (dir / "root").string() + "/";
    // Lies just beside the root and really exists, so a failed read of "../secret.txt" means the
    // path was refused and not merely that nothing was there.
    testsupport::WriteFile(dir / "secret.txt", "outside");
    ASSERT_TRUE(FileTools::WriteText(root, "packs/a.json", "{}"));
    EXPECT_EQ(FileTools::ReadText(root, "packs/a.json"), "{}");
    EXPECT_TRUE(FileTools::Exists(root, "packs/a.json"));

    testsupport::LogCapture log;
    EXPECT_FALSE(FileTools::ReadText(root, "../secret.txt").has_value());
    EXPECT_FALSE(FileTools::Exists(root, "../secret.txt"));
    EXPECT_FALSE(FileTools::WriteText(root, "../secret.txt", "overwritten"));
    // The return value alone would not show whether the refused write had touched the file.
    EXPECT_EQ(testsupport::ReadFile(dir / "secret.txt"), "outside");
}

class FileToolsUrl : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::WriteFile(files_ / "packs/p1.json", "{\"id\":\"p1\"}");
        // A fatal failure here keeps the test body from running, so no test goes on without its
        // server.
        ASSERT_TRUE(server_.Running());
    }
    // The timeout is shared by all FileTools calls, so a test that shortens it would affect later
    // ones without this.
    void TearDown() override { FileTools::SetUrlTimeout(30.0); }

    // Must be declared before the server, which is built from its path. Members are destroyed in
    // reverse, so the server goes before the folder it serves.
    testsupport::TempDir files_;
    testsupport::HttpServer server_{files_.Path()};
};

TEST_F(FileToolsUrl, ReadsAndTestsFilesOverHttp) {
    testsupport::LogCapture log;
    EXPECT_EQ(FileTools::ReadText(server_.Url("/packs/p1.json")), "{\"id\":\"p1\"}");
    EXPECT_EQ(FileTools::ReadBytes(server_.Url("/_/bytes/3")), (std::vector<std::uint8_t>{0, 7, 14}));
    EXPECT_TRUE(FileTools::Exists(server_.Url("/packs/p1.json")));
    // The form with a root also accepts an address as root and resolves the relative path below
    // it.
    EXPECT_EQ(FileTools::ReadText(server_.Url("/"), "packs/p1.json"), "{\"id\":\"p1\"}");
    EXPECT_TRUE(log.Records().empty());
    const auto requests = server_.Requests();
    // One request per call above. The third came from Exists(), which asks with HEAD and so does
    // not fetch the content.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[2], "HEAD /packs/p1.json");
}

TEST_F(FileToolsUrl, ErrorStatusGivesNothingAndOneInformationLine) {
    testsupport::LogCapture log;
    EXPECT_FALSE(FileTools::ReadText(server_.Url("/packs/missing.json")).has_value());
    // Stops the test if the count is wrong, because the next lines read the first record.
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_EQ(log.Records()[0].level, LogLevel::Info);
    EXPECT_TRUE(log.Records()[0].text.starts_with("File read error: ")) << log.Records()[0].text;
    EXPECT_NE(log.Records()[0].text.find("404"), std::string::npos);

    log.Clear();
    EXPECT_FALSE(FileTools::Exists(server_.Url("/_/status/500")));
    EXPECT_FALSE(FileTools::ReadBytes(server_.Url("/_/status/503")).has_value());
    EXPECT_EQ(log.Count(LogLevel::Info, "File read error: "), 2);
    // The two information lines are the whole log: an error status adds no warning or error,
    // whether it came from a read or an existence test.
    EXPECT_EQ(log.Records().size(), 2u);
}

TEST_F(FileToolsUrl, UnreachableAndSlowAddressesEndWithAnError) {
    // Shortened so that the slow address runs into the timeout quickly; TearDown sets it again.
    FileTools::SetUrlTimeout(0.5);
    testsupport::LogCapture log;
    EXPECT_FALSE(FileTools::ReadText(server_.Url("/_/slow/20")).has_value());
    // Contains "://", so it is treated as an address and not looked up as a local path. It cannot
    // be read here and fails like the slow one.
    EXPECT_FALSE(FileTools::ReadText("jar:file:///app.apk!/assets/embedded/copy.csv").has_value());
    EXPECT_EQ(log.Count(LogLevel::Info, "File read error: "), 2);
}

TEST(FileToolsFileUrl, FileAddressesAreRead) {
    testsupport::TempDir dir;
    testsupport::WriteFile(dir / "copy.csv", "key,en\n");
    const std::string url = "file://" + (dir / "copy.csv").string();
    EXPECT_EQ(FileTools::ReadText(url), "key,en\n");
    EXPECT_TRUE(FileTools::Exists(url));
    // Starts after the successful reads, so the count covers just the failing one. Unlike a
    // missing plain path, a missing file behind an address is logged.
    testsupport::LogCapture log;
    EXPECT_FALSE(FileTools::ReadText("file://" + (dir / "none.csv").string()).has_value());
    EXPECT_EQ(log.Count(LogLevel::Info, "File read error: "), 1);
}

}  // namespace
