/*
 * Builds spreadsheet addresses from templates, opens them or downloads their CSV text, and indexes
 * header cells. A download runs from the address templates through Format to a blocking web
 * request, then optionally to the CSV reader. The base address and time-out are shared by all
 * callers: the first is guarded by a mutex, the second is atomic.
 */
#include "utility/io/GoogleUtil.h"

#include <atomic>
#include <cctype>
#include <cmath>
#include <mutex>

#include "platform/os/OpenUrl.h"
#include "platform/web/Web.h"

namespace CorvitLib {
namespace {

struct Settings {
    // Guards baseAddress only. A string cannot be read while another thread replaces it, whereas
    // timeout is atomic and needs no lock.
    std::mutex mutex;
    std::string baseAddress = GoogleUtil::kDefaultBaseAddress;
    std::atomic<double> timeout{60.0};
};

Settings& State() {
    static Settings settings;
    return settings;
}

std::string Encode(const std::string& id) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (const char c : id) {
        // Character functions such as std::isalnum need a value in the unsigned char range; a
        // plain char can be negative for bytes above 0x7F.
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else {
            out += '%';
            // High four bits first, then the low four: '/' is 0x2F and becomes "%2F". Text in
            // UTF-8 is encoded byte by byte.
            out += hex[u >> 4];
            out += hex[u & 0xF];
        }
    }
    return out;
}

// Encoding turns braces into "%7B" and "%7D", so an id containing "{1}" cannot be mistaken for a
// marker in the second pass.
std::string Format(std::string text, const std::string& documentId, const std::string& sheetId) {
    for (const auto& [marker, value] : {std::pair<std::string, std::string>{"{0}", Encode(documentId)},
                                        std::pair<std::string, std::string>{"{1}", Encode(sheetId)}}) {
        // The search resumes after the inserted value, so replaced text is not scanned again for
        // the same marker.
        for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size())) {
            text.replace(at, marker.size(), value);
        }
    }
    return text;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

}  // namespace

void GoogleUtil::SetBaseAddress(std::string baseAddress) {
    while (!baseAddress.empty() && baseAddress.back() == '/') baseAddress.pop_back();
    std::lock_guard<std::mutex> lock(State().mutex);
    State().baseAddress = baseAddress.empty() ? std::string(kDefaultBaseAddress) : std::move(baseAddress);
}

std::string GoogleUtil::BaseAddress() {
    std::lock_guard<std::mutex> lock(State().mutex);
    // The copy is made while the lock is held, so the caller's string is unaffected by later
    // changes.
    return State().baseAddress;
}

std::string GoogleUtil::GOOGLE_SHEET_OPEN_URL() {
    return BaseAddress() + "/spreadsheets/d/{0}";
}
std::string GoogleUtil::GOOGLE_SHEET_DOWNLOAD_URL() {
    return BaseAddress() + "/spreadsheets/d/{0}/export?format=csv";
}
std::string GoogleUtil::GOOGLE_SHEET_DOWNLOAD_SHEET_URL() {
    return BaseAddress() + "/spreadsheets/d/{0}/export?format=csv&gid={1}";
}

bool GoogleUtil::OpenSheet(const std::string& documentId) {
    // This template has no "{1}", so the empty sheet id goes unused.
    return platform::OpenUrl(Format(GOOGLE_SHEET_OPEN_URL(), documentId, ""));
}

std::string GoogleUtil::DownloadAddress(const std::string& documentId, const std::string& sheetId) {
    if (sheetId.empty()) return Format(GOOGLE_SHEET_DOWNLOAD_URL(), documentId, "");
    return Format(GOOGLE_SHEET_DOWNLOAD_SHEET_URL(), documentId, sheetId);
}

std::optional<std::string> GoogleUtil::DownloadText(const std::string& documentId, const std::string& sheetId,
                                                    std::string* error) {
    // The lock is released once the address is built, so a slow download does not hold up
    // SetBaseAddress on another thread.
    platform::WebResponse response = platform::Web::Get(DownloadAddress(documentId, sheetId), State().timeout.load());
    if (!response.Ok()) {
        // The error text is written on failure only; after a success the caller's string keeps its
        // old content.
        if (error != nullptr) *error = response.error;
        return std::nullopt;
    }
    return std::move(response.body);
}

std::optional<platform::CsvRows> GoogleUtil::DownloadSheet(const std::string& documentId, const std::string& sheetId,
                                                           std::string* error) {
    auto text = DownloadText(documentId, sheetId, error);
    if (!text) return std::nullopt;
    // Called without a quote mode, unlike CorvitCSV, which asks for plain quotes.
    return platform::CsvReader::Parse(*text);
}

std::unordered_map<std::string, int> GoogleUtil::ParseHeader(const platform::CsvRow& row) {
    std::unordered_map<std::string, int> lookup;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const std::string_view text = Trim(row[i]);
        // Blank cells are left out but still count towards the index: "id", "", "name" gives id 0
        // and name 2.
        if (!text.empty()) lookup[std::string(text)] = static_cast<int>(i);
    }
    return lookup;
}

void GoogleUtil::SetDownloadTimeout(double seconds) {
    // Values that are not positive and finite are ignored, leaving the last valid time-out in
    // force.
    if (seconds > 0.0 && std::isfinite(seconds)) State().timeout.store(seconds);
}

}  // namespace CorvitLib
