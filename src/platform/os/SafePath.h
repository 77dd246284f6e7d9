#pragma once
// Names that come from outside (archive entries, ids in downloaded files) are
// checked before they become paths.

#include <string_view>

namespace platform {

// Whether `name` is a relative file path that stays below whatever folder it is
// joined to: not empty, not absolute, no ".." part, no drive or stream prefix
// (no colon), no backslash, no NUL or other control character.
bool IsSafeRelativePath(std::string_view name);

}  // namespace platform
