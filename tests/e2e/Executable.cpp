/*
 * Runs the game as a child process and supplies what tests need around such a run: reading the
 * scene tree it dumped, finding pieces and objects in it, and writing timed input lines. A typical
 * path goes from `ReadTree` to a lookup, whose rectangle then gives the coordinates for a tap or
 * drag. The lookups walk the tree with an explicit stack and skip an inactive object together with
 * everything below it. Results returned as pointers refer into the tree or vector passed in, which
 * must outlive them.
 */
#include "e2e/Executable.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <algorithm>
#include <sstream>

#include "support/TestSupport.h"

// POSIX leaves it to the program to declare this; it is handed to the child so that it inherits
// the environment.
extern char** environ;

namespace e2e {

// Runs the executable with `args`, its output to `log`; the exit code (-1 when it did not exit).
int RunGame(const std::vector<std::string>& args, const fs::path& log) {
    // Owns the characters that `argv` points to, so it must stay unchanged from the moment the
    // pointers are collected until the spawn.
    std::vector<std::string> all = {ZELTO_EXECUTABLE};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    // The argument array has to end with a null pointer.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Has to follow the open above: standard error becomes a copy of descriptor 1, which by then
    // is the log, so both streams end up in one file.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // A failed spawn is reported by the return value, and there is then no child to wait for.
    if (spawned != 0) return -1;
    int status = 0;
    // A child ended by a signal has no exit code and also gives -1.
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// The board's pieces shown in a dumped tree: active objects named "Piece",
// with the text of their label and the union of their tiles' backgrounds.
std::vector<DumpedPiece> PiecesOf(const engine::json::Json& tree) {
    using engine::json::Json;
    // Collects one piece from its subtree. If several labels or backgrounds are active, the last
    // one visited decides the text or the layer, while the rectangle grows over all the
    // backgrounds.
    auto gather = [](const Json& piece) {
        DumpedPiece p;
        std::optional<ScreenRect> bounds;
        std::vector<const Json*> stack = {&piece};
        while (!stack.empty()) {
            const Json& o = *stack.back();
            stack.pop_back();
            if (!o.value("activeInHierarchy", false)) continue;
            const std::string name = o.value("name", "");
            if (name == "Label" && o.contains("text")) p.text = o["text"].get<std::string>();
            if (name == "Background" && o.contains("rect")) {
                p.layer = o.value("sortingLayer", "");
                const Json& r = o["rect"];
                const ScreenRect t{r["x"].get<float>(), r["y"].get<float>(), r["width"].get<float>(),
                                   r["height"].get<float>()};
                if (!bounds) {
                    bounds = t;
                } else {
                    const float x0 = std::min(bounds->x, t.x), y0 = std::min(bounds->y, t.y);
                    const float x1 = std::max(bounds->right(), t.right());
                    const float y1 = std::max(bounds->y + bounds->height, t.y + t.height);
                    // Kept as corner and size: tiles at x 10 and x 30, each 20 wide, give x0 = 10
                    // and x1 = 50, so a width of 40.
                    bounds = ScreenRect{x0, y0, x1 - x0, y1 - y0};
                }
            }
            if (o.contains("children"))
                for (const Json& c : o["children"]) stack.push_back(&c);
        }
        if (bounds) p.rect = *bounds;
        return p;
    };
    std::vector<DumpedPiece> pieces;
    std::vector<const Json*> stack;
    // "scenes" and "objects" are taken to be present, unlike "children", which is checked for.
    for (const Json& scene : tree["scenes"])
        for (const Json& o : scene["objects"]) stack.push_back(&o);
    while (!stack.empty()) {
        const Json& o = *stack.back();
        stack.pop_back();
        if (!o.value("activeInHierarchy", false)) continue;
        if (o.value("name", "") == "Piece") {
            DumpedPiece p = gather(o);
            // Pieces with no label text or no width are left out, as a test could neither find nor
            // grab them.
            if (!p.text.empty() && p.rect.width > 0) pieces.push_back(p);
            // The subtree has been gathered already, so a piece nested in another is not listed on
            // its own.
            continue;
        }
        if (o.contains("children"))
            for (const Json& c : o["children"]) stack.push_back(&c);
    }
    return pieces;
}

// Gives the first piece with exactly this text, or null. The pointer is good only while the vector
// is neither changed nor destroyed.
const DumpedPiece* Find(const std::vector<DumpedPiece>& pieces, const std::string& text) {
    for (const DumpedPiece& p : pieces)
        if (p.text == text) return &p;
    return nullptr;
}

std::optional<engine::json::Json> ReadTree(const fs::path& file) {
    const std::string text = testsupport::ReadFile(file);
    // With exceptions turned off, malformed or empty text yields a discarded value, which becomes
    // an empty result instead of a throw.
    auto parsed = engine::json::Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

// A fixture of tests/e2e/data.
fs::path E2eData(const std::string& name) {
    return fs::path(ZELTO_TEST_DATA).parent_path() / "e2e" / "data" / name;
}

std::string StartLine() {
    return KeyLine(kMenuUp, "Return");
}

// Presses at the piece's centre, moves in ten steps 0.05 seconds apart and releases one step
// later. From x 100 to 200 with start 2, the first move is to 110 at 2.05, the tenth to 200 at
// 2.5, and the release comes at 2.55.
std::string DragLines(const DumpedPiece& piece, float toX, float toY, double start) {
    const float fromX = piece.rect.centreX(), fromY = piece.rect.centreY();
    std::ostringstream script;
    double t = start;
    script << t << " press " << fromX << " " << fromY << "\n";
    for (int i = 1; i <= 10; ++i) {
        t += 0.05;
        script << t << " move " << fromX + (toX - fromX) * i / 10.0f << " " << fromY + (toY - fromY) * i / 10.0f
               << "\n";
    }
    script << t + 0.05 << " release " << toX << " " << toY << "\n";
    return script.str();
}

// The title becomes a line starting with "#", so it must not contain a line break.
std::string DragScript(const std::string& title, const DumpedPiece& piece, float toX, float toY) {
    return "# " + title + "\n" + StartLine() + DragLines(piece, toX, toY, kBoardUp);
}

const engine::json::Json* FindObject(const engine::json::Json& tree, const std::string& pathSuffix) {
    using engine::json::Json;
    std::vector<const Json*> stack;
    // Pushed in reverse so that they are popped in document order, which makes the result the
    // first match in the tree.
    for (const Json& scene : tree["scenes"])
        for (auto it = scene["objects"].rbegin(); it != scene["objects"].rend(); ++it) stack.push_back(&*it);
    while (!stack.empty()) {
        const Json& o = *stack.back();
        stack.pop_back();
        if (!o.value("activeInHierarchy", false)) continue;
        const std::string path = o.value("path", "");
        // The suffix must be the whole path or begin right after a slash: "Panel/Close" matches
        // "Card/Panel/Close", but "Close" does not match "Card/AutoClose".
        if (path == pathSuffix || (path.size() > pathSuffix.size() &&
                                   path.compare(path.size() - pathSuffix.size(), pathSuffix.size(), pathSuffix) == 0 &&
                                   path[path.size() - pathSuffix.size() - 1] == '/'))
            return &o;
        if (o.contains("children"))
            for (auto it = o["children"].rbegin(); it != o["children"].rend(); ++it) stack.push_back(&*it);
    }
    return nullptr;
}

std::vector<const engine::json::Json*> FindByText(const engine::json::Json& tree, const std::string& text) {
    using engine::json::Json;
    std::vector<const Json*> found;
    std::vector<const Json*> stack;
    for (const Json& scene : tree["scenes"])
        for (auto it = scene["objects"].rbegin(); it != scene["objects"].rend(); ++it) stack.push_back(&*it);
    while (!stack.empty()) {
        const Json& o = *stack.back();
        stack.pop_back();
        if (!o.value("activeInHierarchy", false)) continue;
        // A match does not end the walk; its children are searched too, and the results come in
        // document order.
        if (o.contains("text") && o["text"] == text) found.push_back(&o);
        if (o.contains("children"))
            for (auto it = o["children"].rbegin(); it != o["children"].rend(); ++it) stack.push_back(&*it);
    }
    return found;
}

ScreenRect RectOf(const engine::json::Json& object) {
    // An object without a rectangle gives a default one, so callers that need a real position
    // should check for it first.
    if (!object.contains("rect")) return {};
    const auto& r = object["rect"];
    return ScreenRect{r["x"].get<float>(), r["y"].get<float>(), r["width"].get<float>(), r["height"].get<float>()};
}

// Writes two lines with the release 0.05 seconds after the press: 3 seconds at (10, 20) gives "3
// press 10 20" and "3.05 release 10 20".
std::string TapLine(double seconds, float x, float y) {
    std::ostringstream line;
    line << seconds << " press " << x << " " << y << "\n" << seconds + 0.05 << " release " << x << " " << y << "\n";
    return line.str();
}

std::string KeyLine(double seconds, const std::string& key) {
    std::ostringstream line;
    line << seconds << " key " << key << "\n";
    return line.str();
}

}  // namespace e2e
