/*
 * Keeps the process's one share sheet: Get builds the local one when the holder is empty, and
 * Install destroys the old one together with its events.
 */
#include "platform/share/ShareSheet.h"

#include "platform/share/LocalShareSheet.h"

namespace platform {
namespace {

std::unique_ptr<IShareSheet>& Installed() {
    static std::unique_ptr<IShareSheet> sheet;
    return sheet;
}

}  // namespace

IShareSheet& ShareSheet::Get() {
    auto& sheet = Installed();
    if (!sheet) sheet = std::make_unique<LocalShareSheet>();
    return *sheet;
}

void ShareSheet::Install(std::unique_ptr<IShareSheet> sheet) {
    Installed() = std::move(sheet);
}

}  // namespace platform
