// Compiled into every test program: tests run headless, with SDL's dummy video
// and audio drivers, unless the caller chose otherwise.

#include <cstdlib>

namespace {

struct HeadlessTestEnvironment {
    HeadlessTestEnvironment() {
        setenv("ZELTO_HEADLESS", "1", 0);
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
};

const HeadlessTestEnvironment environment;

}  // namespace
