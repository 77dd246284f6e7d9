#pragma once
// The token pictures among the built-in resources: "Tokens/<sheet>.png", a
// row of square cells, one picture per sheet index. The number of pictures of
// a sheet is its width divided by its height.

#include <filesystem>
#include <map>
#include <string>

namespace zelto::inline content {

class TokenSheets {
public:
    static constexpr const char* FOLDER = "Tokens";

    // Every sheet of the resources' token folder with its picture count. A file
    // that is not a PNG, or not at least one square cell, is logged and left out.
    static std::map<std::string, int> FromResources();
    static std::map<std::string, int> FromFolder(const std::filesystem::path& folder);
};

}  // namespace zelto::inline content
