/*
 * Runs web requests with libcurl, each on its own worker thread, with blocking helpers on top.
 * Send starts the thread, Run drives the transfer through curl's multi interface, and Finish
 * stores the outcome, sets done_ and wakes Wait. Meanwhile only the worker touches body_; other
 * threads follow the transfer through atomics and read the outcome under mutex_. Abort raises a
 * flag that the loop and the callbacks check, and the destructor aborts and joins before it frees
 * the multi handle.
 */
#include "platform/web/Web.h"

#include <algorithm>
#include <cmath>

#include <curl/curl.h>

namespace platform {
namespace {

void EnsureCurlInitialised() {
    // curl's global setup must be complete before other curl calls; call_once makes threads that
    // arrive together wait for it.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

long ToMilliseconds(double seconds, double fallback) {
    // The negated comparison also catches NaN, so NaN, zero, negative and infinite values take the
    // fallback. The floor of 1 is needed because curl reads a total timeout of 0 as no limit:
    // 0.0002 seconds rounds to 0 and becomes 1.
    if (!(seconds > 0.0) || !std::isfinite(seconds)) seconds = fallback;
    return std::max(1L, static_cast<long>(std::llround(seconds * 1000.0)));
}

// Pointers to the request members that the curl callbacks use. The struct lives on Run's stack and
// has to outlast the transfer.
struct Transfer {
    std::string* body;
    std::string* statusLine;
    std::atomic<bool>* abort;
    std::atomic<std::uint64_t>* downloaded;
    std::atomic<std::uint64_t>* total;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    if (t->abort->load()) return 0;  // makes curl stop with a write error
    t->body->append(data, n);
    t->downloaded->store(t->body->size());
    return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const size_t n = size * count;
    std::string_view line(data, n);
    if (line.starts_with("HTTP/")) {
        // A new status line starts each response of a redirect chain.
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' ')) {
            line.remove_suffix(1);
        }
        // Replaces the previous response's line, so after a 302 that leads to a 404 the 404 line
        // remains, and Run reports it as the error.
        t->statusLine->assign(line);
    }
    return n;
}

int OnProgress(void* user, curl_off_t dltotal, curl_off_t dlnow, curl_off_t, curl_off_t) {
    auto* t = static_cast<Transfer*>(user);
    // curl passes 0 while the size is unknown, and a total_ of 0 means the same to Progress and
    // TotalBytes.
    if (dltotal > 0) t->total->store(static_cast<std::uint64_t>(dltotal));
    (void)dlnow;  // the body callback counts what arrived
    return t->abort->load() ? 1 : 0;
}

}  // namespace

std::unique_ptr<WebRequest> WebRequest::Get(std::string url, WebOptions options) {
    return std::make_unique<WebRequest>(WebMethod::Get, std::move(url), options);
}

std::unique_ptr<WebRequest> WebRequest::Head(std::string url, WebOptions options) {
    return std::make_unique<WebRequest>(WebMethod::Head, std::move(url), options);
}

WebRequest::WebRequest(WebMethod method, std::string url, WebOptions options)
    : method_(method), url_(std::move(url)), options_(options) {}

WebRequest::~WebRequest() {
    Abort();
    // Abort returns early for a finished request, whose thread still has to be joined: destroying
    // a joinable std::thread ends the program.
    if (worker_.joinable()) worker_.join();
    if (multi_ != nullptr) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void WebRequest::Send() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // An object serves one request: a second Send, or a Send after Abort, does nothing.
        if (sent_ || done_) return;
        sent_ = true;
    }
    EnsureCurlInitialised();
    multi_ = curl_multi_init();
    if (multi_ == nullptr) {
        Finish(WebResult::ConnectionError, 0, "Cannot start a web request");
        return;
    }
    worker_ = std::thread([this] { Run(); });
}

void WebRequest::Abort() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (done_) return;
        abort_.store(true);
        if (!sent_) {
            // Never sent: nothing to stop.
            done_ = true;
            result_ = WebResult::Aborted;
            error_ = "Request aborted";
            doneChanged_.notify_all();
            return;
        }
    }
    // The lock is released by now, and must be, because the worker takes mutex_ in Finish before
    // it can be joined.
    if (multi_ != nullptr) curl_multi_wakeup(static_cast<CURLM*>(multi_));
    // The worker notices at once (woken from its poll) and finishes as aborted.
    if (worker_.joinable()) worker_.join();
}

bool WebRequest::IsDone() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return done_;
}

void WebRequest::Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    // An unsent request would never finish, so it is sent first. The lock is dropped for that
    // because Send takes the same mutex.
    if (!sent_ && !done_) {
        lock.unlock();
        Send();
        lock.lock();
    }
    doneChanged_.wait(lock, [this] { return done_; });
}

float WebRequest::Progress() const {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (done_) return 1.0f;
    }
    const std::uint64_t total = total_.load();
    if (total == 0) return 0.0f;
    // 250 of 1000 bytes give 0.25; the cap covers a body larger than the announced size.
    return std::min(1.0f, static_cast<float>(static_cast<double>(downloaded_.load()) / static_cast<double>(total)));
}

std::optional<std::uint64_t> WebRequest::TotalBytes() const {
    const std::uint64_t total = total_.load();
    if (total == 0) return std::nullopt;
    return total;
}

WebResult WebRequest::Result() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return result_;
}

long WebRequest::ResponseCode() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return code_;
}

std::string WebRequest::Error() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return error_;
}

const std::string& WebRequest::Body() const {
    static const std::string empty;
    std::lock_guard<std::mutex> lock(mutex_);
    // The body stays hidden until done_, because the worker may be appending to it. Afterwards it
    // no longer changes, so the reference holds while the request object lives.
    return done_ ? body_ : empty;
}

void WebRequest::Finish(WebResult result, long code, std::string error) {
    std::lock_guard<std::mutex> lock(mutex_);
    // The first outcome stands. An aborted request loses its body, while a failed one keeps what
    // had arrived.
    if (done_) return;
    done_ = true;
    result_ = result;
    code_ = code;
    error_ = std::move(error);
    if (result == WebResult::Aborted) body_.clear();
    doneChanged_.notify_all();
}

void WebRequest::Run() {
    CURL* easy = curl_easy_init();
    if (easy == nullptr) {
        Finish(WebResult::ConnectionError, 0, "Cannot start a web request");
        return;
    }
    auto* multi = static_cast<CURLM*>(multi_);
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    Transfer transfer{&body_, &statusLine_, &abort_, &downloaded_, &total_};

    const long totalMs = ToMilliseconds(options_.timeoutSeconds, WebOptions{}.timeoutSeconds);
    // Connecting may not take longer than the whole request: with 5 seconds in all and 10 to
    // connect, both limits become 5000.
    const long connectMs =
        std::min(totalMs, ToMilliseconds(options_.connectTimeoutSeconds, WebOptions{}.connectTimeoutSeconds));

    curl_easy_setopt(easy, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    // A file address may be requested directly, but a redirect may lead only to http or https, so
    // a server's answer cannot turn the request to a local file.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connectMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, totalMs);
    // Keeps curl from using signals for its timeouts, which do not suit a process with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &transfer);
    // curl calls the progress callback only when this option is 0.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "ZeltoPhrases/1.0");
    if (method_ == WebMethod::Head) curl_easy_setopt(easy, CURLOPT_NOBODY, 1L);

    curl_multi_add_handle(multi, easy);
    CURLcode code = CURLE_OK;
    bool finished = false;
    int running = 1;
    // Each round moves the transfer on without blocking, collects its completion message, then
    // sleeps until there is traffic, a wakeup from Abort, or 250 ms have passed.
    while (!abort_.load()) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) {
            // Stands for a failure of the multi handle itself, so that the outcome below becomes a
            // connection error.
            code = CURLE_FAILED_INIT;
            finished = true;
            break;
        }
        int queued = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
            if (msg->msg == CURLMSG_DONE && msg->easy_handle == easy) {
                code = msg->data.result;
                finished = true;
            }
        }
        if (finished || running == 0) break;
        curl_multi_poll(multi, nullptr, 0, 250, nullptr);
    }

    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    curl_off_t length = -1;
    // Covers transfers whose progress callback gave no size, such as a HEAD request, so TotalBytes
    // can still answer. An unknown length is -1 and leaves total_ alone.
    if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length > 0) {
        total_.store(static_cast<std::uint64_t>(length));
    }
    // The easy handle has to leave the multi handle before it is freed; the multi handle itself
    // stays until the destructor.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    downloaded_.store(body_.size());

    // An abort that comes after the transfer has completed does not discard it. One that stops a
    // callback leaves a curl error and counts as aborted.
    if (abort_.load() && !(finished && code == CURLE_OK)) {
        Finish(WebResult::Aborted, status, "Request aborted");
    } else if (!finished) {
        Finish(WebResult::ConnectionError, status, "The request ended without an answer");
    } else if (code != CURLE_OK) {
        std::string error = errorBuffer[0] != '\0' ? std::string(errorBuffer) : std::string(curl_easy_strerror(code));
        Finish(WebResult::ConnectionError, status, std::move(error));
    } else if (status >= 400) {
        // curl counts a 404 as a completed transfer here, so the status is checked separately. A
        // file address has status 0 and passes as success.
        std::string error = !statusLine_.empty() ? statusLine_ : "HTTP error " + std::to_string(status);
        Finish(WebResult::ProtocolError, status, std::move(error));
    } else {
        Finish(WebResult::Success, status, "");
    }
}

WebResponse Web::Send(WebMethod method, const std::string& url, WebOptions options) {
    WebRequest request(method, url, options);
    request.Send();
    request.Wait();
    WebResponse response;
    response.result = request.Result();
    response.responseCode = request.ResponseCode();
    response.error = request.Error();
    // Copied out, because Body returns a reference into the local request, which ends with this
    // function.
    response.body = request.Body();
    return response;
}

WebResponse Web::Get(const std::string& url, double timeoutSeconds) {
    // Only the total limit is set; the connect limit keeps its default, and Run cuts it down to
    // the total.
    WebOptions options;
    options.timeoutSeconds = timeoutSeconds;
    return Send(WebMethod::Get, url, options);
}

WebResponse Web::Head(const std::string& url, double timeoutSeconds) {
    WebOptions options;
    options.timeoutSeconds = timeoutSeconds;
    return Send(WebMethod::Head, url, options);
}

}  // namespace platform
