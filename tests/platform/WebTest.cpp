/*
 * Checks the web requests against a small HTTP server on the local machine, both as requests
 * polled frame by frame and as calls that block until the answer is there. The fixture's server
 * serves files from a temporary folder and offers special paths that answer slowly, in pieces or
 * with a chosen status. A result is a success, a protocol error when the server answered with an
 * error status, a connection error when no full answer came, or aborted. File addresses are read
 * without any server.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/web/Web.h"
#include "support/HttpServer.h"
#include "support/TestSupport.h"

using platform::Web;
using platform::WebOptions;
using platform::WebRequest;
using platform::WebResult;

namespace {

// Polls `done` as a frame loop would; false when it did not hold within `limit`.
bool PollUntil(const std::function<bool()>& done, std::chrono::seconds limit = std::chrono::seconds(20)) {
    // The steady clock is not moved by changes to the system time. The condition is tested before
    // the deadline in each round, so it is asked at least once.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// A port on 127.0.0.1 that is bound but not listening, so connecting is refused.
class RefusingPort {
public:
    RefusingPort() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        // The zeroed address leaves the port at 0, which lets the system choose a free one.
        // getsockname then tells which it was.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
    }
    // The socket stays open for the object's lifetime, so no other program can take the port and
    // start answering on it.
    ~RefusingPort() { ::close(fd_); }
    int Port() const { return port_; }

private:
    int fd_ = -1;
    int port_ = 0;
};

class WebTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Written before the first request, so each test finds the same small manifest to fetch.
        testsupport::WriteFile(files_ / "manifests/manifest_m.json", "{\"packs\":[]}");
        ASSERT_TRUE(server_.Running());
    }
    testsupport::TempDir files_;
    // Declared after the folder because it needs the folder's path. It is also destroyed first, so
    // it stops before its files are deleted.
    testsupport::HttpServer server_{files_.Path()};
};

TEST_F(WebTest, GetAnswersBodyStatusAndSizes) {
    auto request = WebRequest::Get(server_.Url("/_/bytes/5000"));
    // Creating a request does not start it, and one that was never sent does not count as done.
    EXPECT_FALSE(request->IsDone());
    request->Send();
    ASSERT_TRUE(PollUntil([&] { return request->IsDone(); }));
    EXPECT_EQ(request->Result(), WebResult::Success);
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Error(), "");
    ASSERT_EQ(request->Body().size(), 5000u);
    // Converted to unsigned first, since plain char may be signed. Checking one byte in the middle
    // shows that the content arrived and not merely the right number of bytes.
    EXPECT_EQ(static_cast<unsigned char>(request->Body()[1]), 7);
    EXPECT_EQ(request->DownloadedBytes(), 5000u);
    EXPECT_EQ(request->TotalBytes(), 5000u);
    EXPECT_FLOAT_EQ(request->Progress(), 1.0f);

    // The blocking form needs no polling and returns a finished response, with its time limit in
    // seconds as the second argument.
    const auto blocking = Web::Get(server_.Url("/manifests/manifest_m.json"), 10.0);
    EXPECT_TRUE(blocking.Ok());
    EXPECT_EQ(blocking.body, "{\"packs\":[]}");
}

TEST_F(WebTest, ErrorStatusesAreProtocolErrorsWithTheirStatusLine) {
    struct Case {
        std::string path;
        long code;
        std::string error;
    };
    // The error text is the server's status line. A file that does not exist gives the same line
    // as the path that asks for 404.
    const Case cases[] = {
        {"/_/status/404", 404, "HTTP/1.1 404 Not Found"},
        {"/_/status/500", 500, "HTTP/1.1 500 Internal Server Error"},
        {"/no/such/file.json", 404, "HTTP/1.1 404 Not Found"},
    };
    for (const Case& c : cases) {
        const auto get = Web::Get(server_.Url(c.path), 10.0);
        EXPECT_EQ(get.result, WebResult::ProtocolError) << c.path;
        EXPECT_EQ(get.responseCode, c.code) << c.path;
        EXPECT_EQ(get.error, c.error) << c.path;
        const auto head = Web::Head(server_.Url(c.path), 10.0);
        EXPECT_EQ(head.result, WebResult::ProtocolError) << c.path;
        EXPECT_EQ(head.responseCode, c.code) << c.path;
    }
    // An error status does not discard the body, so the server's own explanation can still be
    // read.
    EXPECT_EQ(Web::Get(server_.Url("/_/status/404"), 10.0).body, "status 404");
}

TEST_F(WebTest, HeadSendsNoBody) {
    const auto head = Web::Head(server_.Url("/manifests/manifest_m.json"), 10.0);
    EXPECT_TRUE(head.Ok());
    EXPECT_EQ(head.responseCode, 200);
    EXPECT_EQ(head.body, "");
    // A single request in the server's list shows that no GET was sent along with the HEAD.
    ASSERT_EQ(server_.Requests().size(), 1u);
    EXPECT_EQ(server_.Requests()[0], "HEAD /manifests/manifest_m.json");
}

TEST_F(WebTest, NoAnswerIsAConnectionError) {
    RefusingPort refusing;
    const std::string refused = "http://127.0.0.1:" + std::to_string(refusing.Port()) + "/x";
    // The gopher address points at the running server's port, so a connection would be possible.
    // That the server's list stays empty shows the scheme itself is turned down.
    for (const std::string& url : {refused, std::string("ftp://127.0.0.1/x"), std::string("not a url"),
                                   std::string("gopher://127.0.0.1:" + std::to_string(server_.Port()) + "/")}) {
        const auto r = Web::Get(url, 5.0);
        EXPECT_EQ(r.result, WebResult::ConnectionError) << url;
        EXPECT_FALSE(r.error.empty()) << url;
        // Zero stands for no HTTP answer at all, which sets these failures apart from error
        // statuses.
        EXPECT_EQ(r.responseCode, 0) << url;
    }
    EXPECT_TRUE(server_.Requests().empty());
}

TEST_F(WebTest, SlowAnswerHitsTheTimeOut) {
    WebOptions options;
    options.timeoutSeconds = 0.5;
    auto request = WebRequest::Get(server_.Url("/_/slow/30"), options);
    request->Send();
    // Bounded by the request's own time-out, well before the server would finish.
    ASSERT_TRUE(PollUntil([&] { return request->IsDone(); }, std::chrono::seconds(10)));
    EXPECT_EQ(request->Result(), WebResult::ConnectionError);
    EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
    // The size is known although the body never completed, so the headers came in before the time
    // ran out.
    EXPECT_EQ(request->TotalBytes(), 1000u);
}

TEST_F(WebTest, ProgressAndBytesGrowWhileDownloading) {
    auto request = WebRequest::Get(server_.Url("/_/drip/20/40"));
    request->Send();
    std::uint64_t lastBytes = 0;
    bool sawPartial = false;
    bool monotonic = true;
    ASSERT_TRUE(PollUntil([&] {
        // The done flag is read before the numbers, so the last round sees the final values of a
        // finished request.
        const bool done = request->IsDone();
        const std::uint64_t bytes = request->DownloadedBytes();
        const float progress = request->Progress();
        monotonic = monotonic && bytes >= lastBytes && progress >= 0.0f && progress <= 1.0f;
        lastBytes = bytes;
        // Counts only a sample taken strictly between start and end. Both 0 and 2000 bytes could
        // also be seen if the body came in one piece.
        if (!done && bytes > 0 && bytes < 2000) {
            sawPartial = true;
            EXPECT_EQ(request->TotalBytes(), 2000u);
            EXPECT_LT(progress, 1.0f);
        }
        return done;
    }));
    // Without this check the test would pass even if no progress was ever visible during the
    // download.
    EXPECT_TRUE(sawPartial);
    EXPECT_TRUE(monotonic);
    EXPECT_EQ(request->Result(), WebResult::Success);
    EXPECT_EQ(request->Body(), std::string(2000, 'd'));
}

TEST_F(WebTest, AbortStopsARunningRequest) {
    auto request = WebRequest::Get(server_.Url("/_/drip/500/50"));
    request->Send();
    // Waits for the first bytes, so the abort meets a transfer that is under way.
    ASSERT_TRUE(PollUntil([&] { return request->DownloadedBytes() > 0; }));
    request->Abort();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), WebResult::Aborted);
    // The part received before the abort is not handed out, so a caller cannot take it for a whole
    // answer.
    EXPECT_EQ(request->Body(), "");
    request->Abort();  // a second abort changes nothing
    EXPECT_EQ(request->Result(), WebResult::Aborted);

    auto unsent = WebRequest::Get(server_.Url("/_/bytes/1"));
    unsent->Abort();
    EXPECT_TRUE(unsent->IsDone());
    // Sending after an abort does not revive the request: the result stays Aborted.
    unsent->Send();
    EXPECT_EQ(unsent->Result(), WebResult::Aborted);

    // Destroying a request mid-transfer stops it (and does not wait for the 25 s answer).
    auto dropped = WebRequest::Get(server_.Url("/_/drip/500/50"));
    dropped->Send();
    ASSERT_TRUE(PollUntil([&] { return dropped->DownloadedBytes() > 0; }));
    dropped.reset();
}

TEST_F(WebTest, RedirectsAreFollowedOnlyToHttp) {
    const std::string target = server_.Url("/manifests/manifest_m.json");
    const auto followed = Web::Get(server_.Url("/_/redirect?to=" + target), 10.0);
    EXPECT_TRUE(followed.Ok());
    EXPECT_EQ(followed.body, "{\"packs\":[]}");

    // The target is a file that exists and can be read, so the refusal comes from the redirect and
    // not from a missing file.
    const std::string local = "file://" + (files_ / "manifests/manifest_m.json").string();
    const auto refused = Web::Get(server_.Url("/_/redirect?to=" + local), 10.0);
    EXPECT_EQ(refused.result, WebResult::ConnectionError);
    // Even a failed result must not carry the file's content in its body.
    EXPECT_EQ(refused.body.find("packs"), std::string::npos);
}

TEST(WebFile, FileAddressesAreReadLocally) {
    testsupport::TempDir dir;
    testsupport::WriteFile(dir / "packs/p1.json", "{\"id\":\"p1\"}");
    const std::string url = "file://" + (dir / "packs/p1.json").string();
    const auto get = Web::Get(url, 5.0);
    EXPECT_TRUE(get.Ok());
    EXPECT_EQ(get.body, "{\"id\":\"p1\"}");
    // HEAD works on a file address too, where no server could answer it.
    EXPECT_TRUE(Web::Head(url, 5.0).Ok());

    const auto missing = Web::Get("file://" + (dir / "packs/none.json").string(), 5.0);
    // A missing file has no HTTP status, so it counts as a connection error and not as a protocol
    // error like a 404.
    EXPECT_EQ(missing.result, WebResult::ConnectionError);
    EXPECT_FALSE(missing.error.empty());
    EXPECT_FALSE(Web::Head("file://" + (dir / "packs/none.json").string(), 5.0).Ok());
}

}  // namespace
