/*
 * Turns the argument list into a LaunchOptions in one pass from left to right, and holds the usage
 * text that main prints. A flag with a value takes the next argument through a shared helper,
 * which moves the loop index on. Numbers and the day are checked on the spot, and the first bad
 * argument ends the pass with a message in `error`. A repeated flag overwrites its earlier value.
 */
#include "CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string_view>

using namespace zelto;

namespace zelto {

std::vector<std::string> LaunchOptions::RendererFlags() const {
    std::vector<std::string> flags;
    if (!screenshot.empty()) flags.emplace_back("--screenshot");
    if (!inputScript.empty()) flags.emplace_back("--input-script");
    if (!dumpTree.empty()) flags.emplace_back("--dump-tree");
    return flags;
}

bool ParseCommandLine(int argc, const char* const* argv, LaunchOptions& out, std::string& error) {
    // Starting from the defaults keeps values of an earlier parse into the same struct from
    // carrying over.
    out = LaunchOptions{};
    for (int i = 1; i < argc; ++i) {
        // A null entry becomes an empty text, which matches no flag and ends as an unknown one.
        const std::string_view flag = argv[i] ? argv[i] : "";
        // Captures `i` by reference, so taking a value also skips it in the loop. The value is not
        // compared with the flag names: "--after -1" takes "-1" here and is refused by the range
        // test below.
        auto value = [&](std::string& into) {
            if (i + 1 >= argc || argv[i + 1] == nullptr || std::string_view(argv[i + 1]).empty()) {
                error = std::string(flag) + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (flag == "--headless") {
            out.headless = true;
        } else if (flag == "--simulated-clock") {
            out.simulatedClock = true;
        } else if (flag == "--help" || flag == "-h") {
            // Parsing goes on, so a bad argument after --help still fails the whole line.
            out.help = true;
        } else if (flag == "--data-dir") {
            if (!value(out.dataDir)) return false;
        } else if (flag == "--screenshot") {
            if (!value(out.screenshot)) return false;
        } else if (flag == "--input-script") {
            if (!value(out.inputScript)) return false;
        } else if (flag == "--dump-tree") {
            if (!value(out.dumpTree)) return false;
        } else if (flag == "--puzzle") {
            if (!value(out.puzzle)) return false;
        } else if (flag == "--seed") {
            std::string text;
            if (!value(text)) return false;
            char* end = nullptr;
            // strtoull sets errno on overflow but does not clear it on success, so an old error
            // would look like a bad seed.
            errno = 0;
            const unsigned long long seed = std::strtoull(text.c_str(), &end, 10);
            // The digit test turns away what strtoull itself would take: leading spaces, "+" and
            // "-". The largest 64-bit value, 18446744073709551615, has 20 digits; one more than
            // that also has 20 and is caught by errno.
            if (text.find_first_not_of("0123456789") != std::string::npos || text.size() > 20 || *end != '\0' ||
                errno != 0) {
                error = "--seed needs a whole number, not '" + text + "'";
                return false;
            }
            out.seed = static_cast<std::uint64_t>(seed);
        } else if (flag == "--date") {
            std::string text;
            if (!value(text)) return false;
            out.date = GameTime::Parse("12:00:00 " + text);
            // The length test holds the day to the ten characters of YYYY-MM-DD, whatever shorter
            // forms the parser might take.
            if (!out.date || text.size() != 10) {
                error = "--date needs a day as YYYY-MM-DD, not '" + text + "'";
                return false;
            }
        } else if (flag == "--after") {
            std::string text;
            if (!value(text)) return false;
            char* end = nullptr;
            errno = 0;
            const double seconds = std::strtod(text.c_str(), &end);
            // strtod also reads "inf" and "nan". A nan would slip through both range tests, since
            // comparisons with it are false, so isfinite is needed. "5s" stops at the "s", and
            // "1e999" sets errno.
            if (end == text.c_str() || *end != '\0' || errno != 0 || !std::isfinite(seconds) || seconds < 0.0 ||
                seconds > 1e7) {
                error = "--after needs a number of seconds, not '" + text + "'";
                return false;
            }
            out.afterSeconds = static_cast<float>(seconds);
        } else {
            error = "unknown flag '" + std::string(flag) + "'";
            return false;
        }
    }
    return true;
}

const char* CommandLineUsage() {
    return "usage: zelto [--headless] [--data-dir DIR] [--after SECONDS]\n"
           "             [--screenshot FILE] [--input-script FILE] [--dump-tree FILE]\n"
           "             [--seed N] [--puzzle PACKID:INDEX] [--date YYYY-MM-DD]\n"
           "             [--simulated-clock]\n"
           "  --headless           run without a window, simulated time at a fixed step\n"
           "  --data-dir DIR       the private data folder\n"
           "  --after SECONDS      quit after this much simulated time\n"
           "  --screenshot FILE    write the last frame as a PNG\n"
           "  --input-script FILE  play timed input events\n"
           "  --dump-tree FILE     write the live scene tree as JSON\n"
           "  --seed N             seed every random source, so that runs repeat\n"
           "  --puzzle PACKID:INDEX  open that puzzle's board\n"
           "  --date YYYY-MM-DD    run the game clock from noon of that day\n"
           "  --simulated-clock    with --headless: the device clock moves with simulated time\n";
}

}  // namespace zelto
