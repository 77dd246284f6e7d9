#pragma once
// How the local platform services answer: the callback runs on the main
// thread in a later frame, as the real services' answers arrive, unless the
// service that was asked is gone by then. A callback that throws is logged
// with the service's name and goes no further.

#include <functional>
#include <memory>

namespace platform {

// `owner` is the asking service's liveness token; `service` names it in the log.
void AnswerLater(const std::shared_ptr<bool>& owner, std::function<void()> work, const char* service);

}  // namespace platform
