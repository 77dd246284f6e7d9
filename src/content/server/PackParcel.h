#pragma once
// Imports a zipped pack parcel downloaded from the assets server into the
// writable content root: its pack JSON becomes the pack file of the parcel's
// id (whatever the entry is called; of two JSON entries the later wins), its
// ".jpg", ".jpeg" and ".png" entries become "packs/<id>/<file name>".
// Entries under "__MACOSX", hidden files (a file name starting with ".") and
// every other extension are skipped.
//
// The parcel comes from outside: before anything is written every entry that
// would be used is checked, and a parcel holding an entry whose name could
// leave the root or that is larger than kMaxEntryBytes is refused whole.

#include <cstdint>
#include <string>
#include <string_view>

#include "content/PackCache.h"

namespace zelto::inline content {

class PackParcel {
public:
    // The largest entry a parcel may hold (uncompressed).
    static constexpr std::uint64_t kMaxEntryBytes = 16u * 1024u * 1024u;

    // True when the parcel was imported. Only the writable root is written.
    static bool StoreCompressedPack(const std::string& packId, std::string_view bytes, PackCache::CacheType cacheType);
};

}  // namespace zelto::inline content
