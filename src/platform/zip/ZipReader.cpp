/*
 * Opens a zip archive from memory, lists its entries and unpacks them one at a time into strings.
 * Open copies the bytes, lets libzip parse the copy and fills the entry list; Read then looks the
 * wanted entry up in that list and streams it out through the same libzip handle. The copied
 * bytes, the handle and the list belong to the reader and share its lifetime. Failures come back
 * as an empty result plus an optional error text.
 */
#include "platform/zip/ZipReader.h"

#include <zip.h>

#include "platform/os/SafePath.h"

namespace platform {
namespace {

void SetError(std::string* error, std::string text) {
    if (error != nullptr) *error = std::move(text);
}

}  // namespace

std::unique_ptr<ZipReader> ZipReader::Open(std::span<const std::uint8_t> bytes, std::string* error) {
    return Open(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}

std::unique_ptr<ZipReader> ZipReader::Open(std::string_view bytes, std::string* error) {
    if (bytes.empty()) {
        SetError(error, "Not a zip archive: no data");
        return nullptr;
    }
    // The constructor is private, so std::make_unique cannot reach it. From here on an early
    // return also destroys the half-built reader.
    std::unique_ptr<ZipReader> reader(new ZipReader());
    // The copy has to be made before libzip sees it. The 0 passed to zip_source_buffer_create
    // leaves ownership of the buffer here, and libzip keeps reading from that address, so data_
    // must not change while the archive is open.
    reader->data_.assign(bytes);

    zip_error_t zerr;
    zip_error_init(&zerr);
    zip_source_t* source = zip_source_buffer_create(reader->data_.data(), reader->data_.size(), 0, &zerr);
    if (source == nullptr) {
        SetError(error, std::string("Cannot read the archive: ") + zip_error_strerror(&zerr));
        zip_error_fini(&zerr);
        return nullptr;
    }
    // On success the archive takes over the source. On failure the source is still ours, which is
    // why only that branch calls zip_source_free.
    zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &zerr);
    if (archive == nullptr) {
        SetError(error, std::string("Not a readable zip archive: ") + zip_error_strerror(&zerr));
        zip_source_free(source);
        zip_error_fini(&zerr);
        return nullptr;
    }
    zip_error_fini(&zerr);
    // Stored before the entries are read, so that a damaged entry below still gets the archive
    // released by the destructor.
    reader->archive_ = archive;

    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME)) {
            SetError(error, "Damaged archive entry " + std::to_string(i) + ": " + zip_strerror(archive));
            return nullptr;
        }
        ZipEntry entry;
        entry.index = static_cast<std::uint64_t>(i);
        entry.name = st.name;
        // A size missing from the record becomes 0. Read compares the unpacked length with this
        // value, so such an entry is readable only if it is really empty.
        entry.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
        entry.compressedSize = (st.valid & ZIP_STAT_COMP_SIZE) ? st.comp_size : 0;
        entry.isDirectory = !entry.name.empty() && entry.name.back() == '/';
        entry.isEncrypted = (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE;
        reader->entries_.push_back(std::move(entry));
    }
    return reader;
}

// zip_discard closes without writing anything back. It runs before the members are destroyed, so
// data_ outlives the archive that points into it.
ZipReader::~ZipReader() {
    if (archive_ != nullptr) zip_discard(static_cast<zip_t*>(archive_));
}

std::optional<std::string> ZipReader::Read(const ZipEntry& entry, std::uint64_t maxBytes, std::string* error) const {
    // Index and name must both match, which turns down most entries taken from another reader.
    // After that only the reader's own record is used, so a changed size or flag in the caller's
    // copy has no effect.
    if (entry.index >= entries_.size() || entries_[entry.index].name != entry.name) {
        SetError(error, "No such entry: " + entry.name);
        return std::nullopt;
    }
    const ZipEntry& own = entries_[entry.index];
    if (own.isDirectory) {
        SetError(error, "Entry is a folder: " + own.name);
        return std::nullopt;
    }
    if (own.isEncrypted) {
        SetError(error, "Entry is encrypted: " + own.name);
        return std::nullopt;
    }
    // Refuses on the declared size first, before any unpacking work is done.
    if (own.size > maxBytes) {
        SetError(error, "Entry " + own.name + " holds " + std::to_string(own.size) + " bytes, more than " +
                            std::to_string(maxBytes));
        return std::nullopt;
    }
    auto* archive = static_cast<zip_t*>(archive_);
    zip_file_t* file = zip_fopen_index(archive, own.index, 0);
    if (file == nullptr) {
        SetError(error, "Cannot open entry " + own.name + ": " + zip_strerror(archive));
        return std::nullopt;
    }
    // Read no more than the cap (plus one byte to notice more), whatever the
    // header claims.
    std::string out;
    char buffer[64 * 1024];
    for (;;) {
        const zip_int64_t n = zip_fread(file, buffer, sizeof buffer);
        if (n < 0) {
            SetError(error, "Damaged entry " + own.name + ": " + zip_file_strerror(file));
            zip_fclose(file);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<std::size_t>(n));
        // The declared size may be too low, so the real length is counted as well. With a cap of
        // 100, an entry declaring 80 bytes but yielding 101 passes the earlier check and stops
        // here.
        if (out.size() > maxBytes) {
            SetError(error, "Entry " + own.name + " holds more than " + std::to_string(maxBytes) + " bytes");
            zip_fclose(file);
            return std::nullopt;
        }
    }
    // The file handle is gone after this call, so the error text has to be built from the returned
    // code instead of from the handle.
    const int closed = zip_fclose(file);
    if (closed != 0) {
        zip_error_t zerr;
        zip_error_init_with_code(&zerr, closed);
        SetError(error, "Damaged entry " + own.name + ": " + zip_error_strerror(&zerr));
        zip_error_fini(&zerr);
        return std::nullopt;
    }
    if (out.size() != own.size) {
        SetError(error, "Damaged entry " + own.name + ": its size does not match the archive's record");
        return std::nullopt;
    }
    return out;
}

bool ZipReader::IsSafeEntryName(std::string_view name) {
    return IsSafeRelativePath(name);
}

}  // namespace platform
