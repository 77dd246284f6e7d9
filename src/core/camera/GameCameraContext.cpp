/*
 * Keeps the one installed context and falls back to a neutral object, so Current is usable before
 * any Install; installing destroys the previous context, and references to it obtained from
 * Current end there.
 */
#include "core/camera/GameCameraContext.h"

namespace Tarnwick::ZeltoCore {

namespace {
std::unique_ptr<IGameCameraContext>& Installed() {
    static std::unique_ptr<IGameCameraContext> context;
    return context;
}
}  // namespace

IGameCameraContext& IGameCameraContext::Current() {
    static IGameCameraContext neutral;
    auto& installed = Installed();
    return installed ? *installed : neutral;
}

void IGameCameraContext::Install(std::unique_ptr<IGameCameraContext> context) {
    Installed() = std::move(context);
}

}  // namespace Tarnwick::ZeltoCore
