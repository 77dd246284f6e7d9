// Compares pictures before and after a change that should not show:
//
//   zelto_picturediff BEFORE AFTER [--tolerance N] [--fraction F]
//
// BEFORE and AFTER are two PNG files or two folders; for folders every PNG
// in both is compared (one only in one folder is listed, not failed). A pair
// passes when at most the fraction F (default 0.002) of its pixels has a
// channel more than N (default 8) apart. Exits 1 when a pair fails or
// cannot be read, 2 on bad arguments.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Bitmap.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> PngsIn(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".png") names.insert(entry.path().filename());
    return names;
}

bool ComparePair(const fs::path& before, const fs::path& after, int tolerance, double fraction) {
    const engine::Bitmap a = engine::Bitmap::LoadFile(before);
    const engine::Bitmap b = engine::Bitmap::LoadFile(after);
    if (a.Empty() || b.Empty()) {
        std::printf("UNREADABLE %s\n", after.filename().c_str());
        return false;
    }
    const engine::PictureDifference d = engine::ComparePictures(a, b, tolerance);
    const bool ok = d.Within(fraction);
    if (!d.sameSize)
        std::printf("SIZE %s %dx%d / %dx%d\n", after.filename().c_str(), a.Width(), a.Height(), b.Width(), b.Height());
    else
        std::printf("%s %s: %.4f%% of the pixels differ, by at most %d\n", ok ? "same" : "DIFFERENT",
                    after.filename().c_str(), 100.0 * d.DifferingFraction(), d.largestDifference);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> paths;
    int tolerance = 8;
    double fraction = 0.002;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--tolerance" && i + 1 < argc) {
            tolerance = std::atoi(argv[++i]);
        } else if (arg == "--fraction" && i + 1 < argc) {
            fraction = std::atof(argv[++i]);
        } else {
            paths.push_back(arg);
        }
    }
    if (paths.size() != 2) {
        std::fprintf(stderr, "usage: zelto_picturediff BEFORE AFTER [--tolerance N] [--fraction F]\n");
        return 2;
    }
    engine::Log::SetConsoleLevel(engine::LogLevel::Error);
    const fs::path before = paths[0], after = paths[1];
    if (!fs::is_directory(before) || !fs::is_directory(after)) return ComparePair(before, after, tolerance, fraction) ? 0 : 1;
    const std::set<std::string> a = PngsIn(before), b = PngsIn(after);
    bool ok = true;
    int compared = 0;
    for (const std::string& name : a) {
        if (!b.count(name)) {
            std::printf("only before: %s\n", name.c_str());
            continue;
        }
        ok = ComparePair(before / name, after / name, tolerance, fraction) && ok;
        ++compared;
    }
    for (const std::string& name : b)
        if (!a.count(name)) std::printf("only after: %s\n", name.c_str());
    std::printf("%d pictures compared, %s\n", compared, ok ? "all within the tolerance" : "some differ");
    return ok ? 0 : 1;
}
