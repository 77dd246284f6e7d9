#pragma once
// The title picture of a chapter among the built-in resources
// ("ChapterTitles/fancyText_CHAPTER_05" for chapter 5).

#include <filesystem>
#include <optional>
#include <string>

namespace zelto::inline content {

class ChapterTitleRepository {
public:
    static constexpr const char* RESOURCE_PATH = "ChapterTitles/fancyText_CHAPTER_{0:00}";

    // The resource path of a chapter's picture, without its extension.
    static std::string GetResourcePath(int chapterNumber);
    // The picture's file among the resources, or none when there is none.
    static std::optional<std::filesystem::path> Get(int chapterNumber);
};

}  // namespace zelto::inline content
