#pragma once
// The flags of the zelto executable.
//
//   --headless            run without a window, stepping simulated time at a
//                         fixed step as fast as the machine allows
//   --data-dir DIR        the private data folder (default $XDG_DATA_HOME/zelto-phrases)
//   --after SECONDS       quit after this much simulated time
//   --screenshot FILE     write the frame shown at the end as a PNG
//   --input-script FILE   play timed input events from FILE
//   --dump-tree FILE      write the live scene tree as JSON at the end
//   --seed N              seed every random source with N, so that runs repeat
//   --puzzle PACKID:INDEX open that puzzle's board on its own
//   --date YYYY-MM-DD     run the game clock from noon of that day
//   --help                print the flags

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/GameTime.h"

using namespace zelto;

namespace zelto {

struct LaunchOptions {
    bool headless = false;
    bool help = false;
    std::string dataDir;
    std::optional<float> afterSeconds;
    std::string screenshot;
    std::string inputScript;
    std::string dumpTree;
    std::string puzzle;  // PACKID:INDEX
    std::optional<std::uint64_t> seed;
    std::optional<DateTime> date;  // --date, at 12:00:00
    // Headless: the device clock starts at the real time and moves on with
    // the simulated time, so timers of minutes pass in a short run.
    bool simulatedClock = false;

    // The flags that need the renderer, by name ("--screenshot" ...).
    std::vector<std::string> RendererFlags() const;
};

// Parses argv (argv[0] is the program). False, with `error` set, on an unknown
// flag, a missing value or a bad number; `out` is then unspecified.
bool ParseCommandLine(int argc, const char* const* argv, LaunchOptions& out, std::string& error);

// The usage text printed by --help and after a bad command line.
const char* CommandLineUsage();

}  // namespace zelto
