// Imports any bytes as the zipped parcel of a pack of the test manifest into
// the writable root and loads that pack into the repository, as a finished
// download does. Whatever is imported stays inside the writable root.
// Nothing may crash, hang or leak.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "FuzzContent.h"
#include "content/PackRepository.h"
#include "content/ZLXPackData.h"
#include "content/server/PackParcel.h"

using namespace zelto;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Quiet();
    static fuzzsupport::ContentRoots roots;
    roots.Reset();
    if (!PackRepository::Load()) std::abort();
    const auto entry = PackRepository::GetPackEntry("classic_2");
    if (!entry) std::abort();

    if (!PackParcel::StoreCompressedPack(entry->id, fuzzsupport::Text(data, size), PackCache::CacheType::Remote))
        return 0;
    (void)PackRepository::Load(*entry);
    if (const auto pack = std::dynamic_pointer_cast<ZLXPackData>(PackRepository::GetPack(*entry))) {
        for (int i = 0; i < static_cast<int>(pack->content.size()); ++i) (void)pack->GetPhraseCount(i);
    }
    // Nothing was written beside the root.
    for (const auto& file : std::filesystem::directory_iterator(roots.scratch / "data")) {
        if (file.path().filename() != "remote") std::abort();
    }
    return 0;
}
