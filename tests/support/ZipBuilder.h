#pragma once
// Builds small zip archives in memory for tests: stored (uncompressed) entries
// with exact names, so archives with odd or hostile names can be made.

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// Entries as (name, content), in archive order.
std::string MakeZip(const std::vector<std::pair<std::string, std::string>>& entries);

}  // namespace testsupport
