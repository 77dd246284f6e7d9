/*
 * Finds a chapter's title picture by formatting its number into a resource path and probing for a
 * file of that name with each image extension in turn.
 */
#include "content/ChapterTitleRepository.h"

#include "content/CompositeFormat.h"
#include "platform/storage/Storage.h"

namespace zelto::inline content {

std::string ChapterTitleRepository::GetResourcePath(int chapterNumber) {
    return *CompositeFormat::Format(RESOURCE_PATH, {chapterNumber});
}

std::optional<std::filesystem::path> ChapterTitleRepository::Get(int chapterNumber) {
    const std::filesystem::path base = platform::Storage::ResourcesPath() / GetResourcePath(chapterNumber);
    for (const char* extension : {".png", ".jpg", ".jpeg"}) {
        std::filesystem::path file = base;
        file += extension;
        // With an error_code the check reports a failure as false instead of throwing, so the loop
        // goes on to the next extension.
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

}  // namespace zelto::inline content
