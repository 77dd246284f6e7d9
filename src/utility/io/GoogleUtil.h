#pragma once
// Addresses of a document of the online spreadsheet service, opening it in the
// browser and downloading one sheet or the whole document as CSV text. The
// service's base address is a setting; ids are percent-encoded into the
// address, so an id can only name a document, never change the address.

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/csv/CsvReader.h"

namespace CorvitLib {

class GoogleUtil {
public:
    static constexpr const char* kDefaultBaseAddress = "https://docs.google.com";

    static void SetBaseAddress(std::string baseAddress);  // an empty text restores the default
    static std::string BaseAddress();

    // The address templates over the base address; {0} the document id, {1} the sheet id.
    static std::string GOOGLE_SHEET_OPEN_URL();            // base + "/spreadsheets/d/{0}"
    static std::string GOOGLE_SHEET_DOWNLOAD_URL();        // base + "/spreadsheets/d/{0}/export?format=csv"
    static std::string GOOGLE_SHEET_DOWNLOAD_SHEET_URL();  // ... + "&gid={1}"

    // The document's page, handed to the system browser; whether it was handed over.
    static bool OpenSheet(const std::string& documentId);

    // The address DownloadText reads: the whole document when sheetId is empty.
    static std::string DownloadAddress(const std::string& documentId, const std::string& sheetId);

    // Blocking download of the CSV text. A failure is not logged: it reaches
    // the caller as nothing, with the request's error text in `error`.
    static std::optional<std::string> DownloadText(const std::string& documentId, const std::string& sheetId,
                                                   std::string* error = nullptr);
    // The same text read by the CSV table reader.
    static std::optional<platform::CsvRows> DownloadSheet(const std::string& documentId, const std::string& sheetId,
                                                          std::string* error = nullptr);

    // Each non-blank cell text, trimmed, mapped to its index (the last index
    // winning for a repeated text).
    static std::unordered_map<std::string, int> ParseHeader(const platform::CsvRow& row);

    // Longest time for a download, seconds (default 60).
    static void SetDownloadTimeout(double seconds);
};

}  // namespace CorvitLib
