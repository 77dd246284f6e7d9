// Reads any text as an input script file and plays every event it holds into
// Input, frame by frame at the events' own times (with the mouse also making
// touches on every other input), asking Input its state after each frame.
// Nothing may crash, hang or leak.

#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::Quiet();
    static const fuzzsupport::Scratch scratch;
    const auto path = scratch / "script.txt";
    fuzzsupport::WriteFile(path, fuzzsupport::Text(data, size));
    auto script = engine::InputScript::Load(path.string());
    if (!script) return 0;

    engine::Input::Reset();
    engine::Input::SetMouseAsTouch(size % 2 == 1);
    for (const auto& event : script->events()) {
        script->QueueDue(event.time);
        engine::Input::BeginFrame();
        for (int i = 0; i < engine::Input::touchCount(); ++i) (void)engine::Input::GetTouch(i);
        (void)engine::Input::mousePosition();
        (void)engine::Input::GetMouseButtonDown(engine::Input::kLeftButton);
        (void)engine::Input::mouseScrollDelta();
        (void)engine::Input::GetKeyDown(event.key);
        (void)engine::Input::GetControllerButtonDown(event.button);
        (void)engine::Input::inputString();
        (void)engine::Input::anyKeyDown();
    }
    // Events that arrived too late for a frame of their own are applied in the next ones.
    for (int frame = 0; frame < 4; ++frame) engine::Input::BeginFrame();
    (void)script->finished();
    return 0;
}
