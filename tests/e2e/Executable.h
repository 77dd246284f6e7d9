#pragma once
// Driving the zelto executable from outside, as a player would: runs of the
// real binary, the scene tree it dumps (--dump-tree) and input scripts
// (--input-script) built from what that tree shows. Screen points count in
// pixels from the bottom-left, in the dump and in scripts alike.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace e2e {

namespace fs = std::filesystem;

// Runs the executable with `args`, its output to `log`; the exit code (-1 when it did not exit).
int RunGame(const std::vector<std::string>& args, const fs::path& log);

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    float right() const { return x + width; }
    float centreX() const { return x + width / 2; }
    float centreY() const { return y + height / 2; }
};

struct DumpedPiece {
    std::string text;   // the piece's label
    ScreenRect rect;    // the union of its tiles' backgrounds
    std::string layer;  // the sorting layer they draw on
};

// The board's pieces shown in a dumped tree: active objects named "Piece",
// with the text of their label and the union of their tiles' backgrounds.
std::vector<DumpedPiece> PiecesOf(const engine::json::Json& tree);
const DumpedPiece* Find(const std::vector<DumpedPiece>& pieces, const std::string& text);

std::optional<engine::json::Json> ReadTree(const fs::path& file);

// The first object active in the hierarchy whose "path" ends with `pathSuffix`
// (a whole trailing part of the path: "Header/Coins" matches "Canvas/Header/Coins").
const engine::json::Json* FindObject(const engine::json::Json& tree, const std::string& pathSuffix);
// Every active object whose label text is `text`.
std::vector<const engine::json::Json*> FindByText(const engine::json::Json& tree, const std::string& text);
// An object's dumped screen rectangle (zero when it has none).
ScreenRect RectOf(const engine::json::Json& object);

// A fixture of tests/e2e/data.
fs::path E2eData(const std::string& name);

// Long enough for the splash and the loads: the first screen of the menus
// (the welcome screen on a first run) takes keys.
constexpr float kMenuUp = 3.0f;
// After the back key has declined the title's bundle offer at kMenuUp, the
// title's entrance (flip-book, wait, staged fade) has ended and its buttons take taps.
constexpr double kTitleUp = kMenuUp + 2.6;
// Long enough, after the start line, for the board's pieces to come in.
constexpr float kBoardUp = 7.0f;

// The script line that starts play from the first screen at kMenuUp: Return
// presses its selected button (the welcome's start, the title's play).
std::string StartLine();

// An input script that starts play (StartLine), presses the piece at its
// middle at kBoardUp, moves it in ten steps and lets go with its middle at (toX, toY).
std::string DragScript(const std::string& title, const DumpedPiece& piece, float toX, float toY);
// The lines of one such drag alone, pressing at `start` seconds.
std::string DragLines(const DumpedPiece& piece, float toX, float toY, double start);
// Script lines: a tap (press, release 0.05 s later) at a screen point, and a key press.
std::string TapLine(double seconds, float x, float y);
std::string KeyLine(double seconds, const std::string& key);

}  // namespace e2e
