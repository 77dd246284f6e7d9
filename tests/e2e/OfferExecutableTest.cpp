// The real executable after a puzzle of chapter 1, driven from outside: a save
// planted in the data folder puts the player in chapter 1 five days after the
// first launch (the welcome offer is over), the device clock follows the
// simulated time so the session's first advert is due after a minute, and an
// input script built from the dumped trees solves the first puzzle piece by
// piece. The dumped tree then shows the remove-ads offer; closing it plays
// the local advert, whose show and close ads.jsonl records. Told not to fill,
// the stand-in lets the next puzzle load without either.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/Executable.h"
#include "engine/core/Json.h"
#include "support/TestSupport.h"

namespace e2e {
namespace {

using engine::json::Json;

constexpr const char* kSeed = "7";
// The first advert of a session waits a minute on the device clock; the
// board is played from then on.
constexpr double kPlayFrom = 62.0;
// How long a found word's flight and a new phrase's pieces take to settle.
constexpr double kSettle = 2.5;
constexpr double kBetweenJoins = 0.8;

// The words of each phrase of chapter 1's first puzzle, each as the texts of
// its pieces from left to right, as the shipped pack lays out the answer.
std::vector<std::vector<std::vector<std::string>>> PhraseWords() {
    const auto pack = engine::json::Parse(
        testsupport::ReadFile(fs::path(ZELTO_SOURCE_DIR) / "content/streaming/embedded/packs/classic_1.json"),
        "classic_1.json");
    std::vector<std::vector<std::vector<std::string>>> phrases;
    if (!pack) return phrases;
    for (const Json& phrase : (*pack)["puzzles"][0]["phrases"]) {
        std::map<int, std::map<int, std::string>> rows;
        for (const Json& piece : phrase["pieces"]) {
            std::string text;
            for (const Json& tile : piece["tiles"]) text += tile["value"].get<std::string>();
            rows[piece["answerCoords"]["row"].get<int>()][piece["answerCoords"]["col"].get<int>()] = text;
        }
        std::vector<std::vector<std::string>> words;
        for (const auto& [row, pieces] : rows) {
            words.emplace_back();
            for (const auto& [col, text] : pieces) words.back().push_back(text);
        }
        phrases.push_back(std::move(words));
    }
    return phrases;
}

// A data folder in chapter 1, first launched and updated five days ago
// (times in 100 ns ticks since the year 1).
void PlantChapterOne(const fs::path& data, const std::string& adsMode) {
    using namespace std::chrono;
    const auto fiveDaysAgo = system_clock::now() - hours(24 * 5);
    const std::int64_t ticks =
        (duration_cast<seconds>(fiveDaysAgo.time_since_epoch()).count() + 62135596800LL) * 10000000LL;
    const std::string t = std::to_string(ticks);
    testsupport::WriteFile(data / "savegames" / "zeltophrases.save",
                           R"({"PROGRESS":{"ci":1,"pzi":0,"phi":0,"__ts":1},"TIMERS":{"fl":)" + t + R"(,"uv_1.0.0":)" +
                               t + R"(,"__ts":1}})");
    if (!adsMode.empty()) testsupport::WriteFile(data / "prefs.json", R"({"ADS_LOCAL_MODE":{"s":")" + adsMode + "\"}}");
}

// Presses `piece` at its middle at `seconds`, moves it in ten steps and lets
// go with its middle at (toX, toY).
std::string DragLines(double seconds, const ScreenRect& piece, float toX, float toY) {
    const float fromX = piece.centreX(), fromY = piece.centreY();
    std::ostringstream script;
    script << seconds << " press " << fromX << " " << fromY << "\n";
    for (int i = 1; i <= 10; ++i) {
        script << seconds + 0.05 * i << " move " << fromX + (toX - fromX) * i / 10.0f << " "
               << fromY + (toY - fromY) * i / 10.0f << "\n";
    }
    script << seconds + 0.55 << " release " << toX << " " << toY << "\n";
    return script.str();
}

struct GameRun {
    std::optional<Json> tree;
    fs::path data;
    std::string log;
};

// A fresh copy of `planted` played with `script` for `after` seconds.
GameRun Play(const fs::path& planted, const fs::path& work, double after, const std::string& script) {
    GameRun run;
    run.data = work / "data";
    fs::remove_all(work);
    fs::create_directories(work);
    fs::copy(planted, run.data, fs::copy_options::recursive);
    std::vector<std::string> args = {"--headless",  "--simulated-clock",
                                     "--seed",      kSeed,
                                     "--data-dir",  run.data.string(),
                                     "--after",     std::to_string(after),
                                     "--dump-tree", (work / "tree.json").string()};
    if (!script.empty()) {
        testsupport::WriteFile(work / "script.txt", script);
        args.push_back("--input-script");
        args.push_back((work / "script.txt").string());
    }
    RunGame(args, work / "log.txt");
    run.log = testsupport::ReadFile(work / "log.txt");
    run.tree = ReadTree(work / "tree.json");
    return run;
}

// The board's right end: pieces go no further (the board is centred).
constexpr float kScreenWidth = 540.0f;

struct Solution {
    // The title opens with its bundle offer: the back key declines it, Return plays.
    std::string script = KeyLine(kMenuUp, "Escape") + KeyLine(kMenuUp + 0.3, "Return");
    double end = 0;  // when the last word has been found
    std::string problem;
};

// Solves the puzzle from outside: for each word, reads where its pieces lie
// in a dump and drags the next one to the right end of the one before (or,
// where the board ends, the first to the left of the second), until every
// phrase is played.
// How often the log says `word` was found.
int TimesFound(const std::string& log, const std::string& word) {
    const std::string line = "Found word: " + word + " ";
    int n = 0;
    for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++n;
    return n;
}

Solution Solve(const fs::path& planted, const fs::path& work) {
    Solution s;
    double t = kPlayFrom;
    float boardRight = 0;
    std::map<std::string, int> found;
    for (const auto& words : PhraseWords()) {
        for (const auto& word : words) {
            std::string whole;
            for (const std::string& piece : word) whole += piece;
            bool done = false;
            // A join the board took otherwise (a snap to another piece) is tried again.
            for (int attempt = 0; attempt < 3 && !done; ++attempt) {
                std::size_t next = 1;
                for (int moves = 0; next < word.size() && moves < 8; ++moves) {
                    std::vector<DumpedPiece> mine;
                    for (int wait = 0; wait < 8 && mine.size() < word.size(); ++wait) {
                        const GameRun run = Play(planted, work, t, s.script);
                        if (!run.tree) {
                            s.problem = "no tree at " + std::to_string(t) + "\n" + run.log;
                            return s;
                        }
                        if (TimesFound(run.log, whole) > found[whole]) {
                            done = true;
                            break;
                        }
                        std::vector<DumpedPiece> pool;
                        for (const DumpedPiece& p : PiecesOf(*run.tree)) {
                            if (p.rect.width > 0 && !p.text.empty()) pool.push_back(p);
                        }
                        // The board's end, from the pieces as they first lie (found words fly off it later).
                        if (boardRight == 0) {
                            for (const DumpedPiece& p : pool) boardRight = std::max(boardRight, p.rect.right());
                        }
                        mine.clear();
                        for (const std::string& text : word) {
                            auto it = std::find_if(pool.begin(), pool.end(),
                                                   [&](const DumpedPiece& p) { return p.text == text; });
                            if (it == pool.end()) break;
                            mine.push_back(*it);
                            pool.erase(it);
                        }
                        if (mine.size() < word.size()) t += 1.0;
                    }
                    if (done) break;
                    if (mine.size() < word.size()) {
                        s.problem = "the pieces of " + whole + " never showed";
                        return s;
                    }
                    float width = 0;
                    for (const DumpedPiece& p : mine) width += p.rect.width;
                    const float boardLeft = kScreenWidth - boardRight;
                    const ScreenRect first = mine[0].rect;
                    if (next == 1 && first.x + width > boardRight + 1) {
                        const ScreenRect second = mine[1].rect;
                        if (word.size() == 2 && second.x - first.width >= boardLeft - 1) {
                            // No room on the right: the first piece goes to the left of the second.
                            s.script += DragLines(t, first, second.x - first.width / 2, second.centreY());
                            t += kSettle;
                            next = 2;
                        } else {
                            // The word starts at the board's left end.
                            s.script += DragLines(t, first, boardLeft + first.width / 2, first.centreY());
                            t += kBetweenJoins;
                        }
                        continue;
                    }
                    const ScreenRect before = mine[next - 1].rect;
                    const ScreenRect piece = mine[next].rect;
                    s.script += DragLines(t, piece, before.right() + piece.width / 2, before.centreY());
                    ++next;
                    t += next == word.size() ? kSettle : kBetweenJoins;
                }
                if (!done) {
                    const GameRun run = Play(planted, work, t, s.script);
                    done = TimesFound(run.log, whole) > found[whole];
                }
            }
            if (!done) {
                s.problem = "the word " + whole + " could not be put together";
                return s;
            }
            ++found[whole];
        }
    }
    s.end = t;
    return s;
}

class OfferExecutableTest : public ::testing::Test {
protected:
    // Solved once for both tests: the board is the same with the same seed,
    // whatever the ads do.
    static const Solution& Solved() {
        static const Solution solution = [] {
            PlantChapterOne(Root() / "planted", "");
            return Solve(Root() / "planted", Root() / "solving");
        }();
        return solution;
    }
    static fs::path Root() {
        static const fs::path root = fs::temp_directory_path() / ("zelto_offer_e2e_" + std::to_string(::getpid()));
        return root;
    }
    static void TearDownTestSuite() { fs::remove_all(Root()); }

    // ads.jsonl's requests and reports of the interstitial, in order.
    static std::vector<std::string> Interstitial(const fs::path& data) {
        std::vector<std::string> names;
        for (const auto& line : testsupport::ReadJsonLines(data / "ads.jsonl")) {
            if (line.value("unit", "") != "interstitial") continue;
            if (line.contains("request")) names.push_back(line["request"].get<std::string>());
            if (line.contains("report")) names.push_back(line["report"].get<std::string>());
        }
        return names;
    }
    static bool Has(const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // The solution followed by a tap on the results' "Tap to continue", read
    // from a run once the results offer it; `after` is when the tap lands.
    static std::string ContinuedScript(const fs::path& planted, const std::string& name, double& after) {
        const Solution& solved = Solved();
        for (double wait : {8.0, 11.0, 15.0}) {
            const GameRun run = Play(planted, Root() / name, solved.end + wait, solved.script);
            if (!run.tree) break;
            const std::vector<const Json*> prompts = FindByText(*run.tree, "Tap to continue");
            if (prompts.empty()) continue;
            const ScreenRect prompt = RectOf(*prompts[0]);
            after = solved.end + wait + 0.2;
            return solved.script + TapLine(after, prompt.centreX(), prompt.centreY());
        }
        return {};
    }
    // The log's line for the puzzle's last word.
    static std::string LastWordFound() {
        const auto phrases = PhraseWords();
        std::string word;
        if (!phrases.empty() && !phrases.back().empty()) {
            for (const std::string& piece : phrases.back().back()) word += piece;
        }
        return "Found word: " + word + " ";
    }
};

TEST_F(OfferExecutableTest, TheFinishedPuzzleOffersRemoveAdsThenTheAdvertPlays) {
    const Solution& solved = Solved();
    ASSERT_TRUE(solved.problem.empty()) << solved.problem;

    // After the last word: the remove-ads offer, the first opportunity of the
    // run (looked for a few times, as a busy machine may load the next steps
    // a few frames later).
    // The results come first; their continue tap leads to the gate.
    double tapped = 0;
    const std::string continued = ContinuedScript(Root() / "planted", "results", tapped);
    ASSERT_FALSE(continued.empty()) << "the results never offered Tap to continue";
    double offerUp = 0;
    GameRun offered;
    const Json* close = nullptr;
    for (double wait : {2.0, 4.0, 8.0}) {
        offerUp = tapped + wait;
        offered = Play(Root() / "planted", Root() / "offer", offerUp, continued);
        ASSERT_TRUE(offered.tree);
        close = FindObject(*offered.tree, "UIGlobal/RemoveAds/Card/Close");
        if (close) break;
    }
    EXPECT_NE(offered.log.find(LastWordFound()), std::string::npos) << offered.log;
    ASSERT_NE(close, nullptr) << "no remove-ads offer after the puzzle\n"
                              << offered.log.substr(offered.log.size() > 6000 ? offered.log.size() - 6000 : 0);
    EXPECT_TRUE(FindObject(*offered.tree, "UIGlobal/RemoveAds/Card/Tile"));
    EXPECT_FALSE(Has(Interstitial(offered.data), "show")) << "the advert waits for the offer";

    // Closing the offer plays the advert, which may be closed after 3 s.
    const ScreenRect closeOffer = RectOf(*close);
    const std::string closed = continued + TapLine(offerUp + 0.5, closeOffer.centreX(), closeOffer.centreY());
    const double advertClosable = offerUp + 0.5 + 4.5;
    const GameRun advert = Play(Root() / "planted", Root() / "advert", advertClosable, closed);
    ASSERT_TRUE(advert.tree);
    const Json* advertClose = FindObject(*advert.tree, "LocalAdvert/Card/Panel/Close");
    ASSERT_NE(advertClose, nullptr) << "the advert never played";
    EXPECT_FALSE(FindObject(*advert.tree, "UIGlobal/RemoveAds/Card/Close")) << "the offer stayed open";
    EXPECT_TRUE(Has(Interstitial(advert.data), "show"));

    // The player closes the advert: its close is recorded and the next puzzle comes.
    const ScreenRect closeAdvert = RectOf(*advertClose);
    const GameRun next = Play(Root() / "planted", Root() / "next", advertClosable + 8.0,
                              closed + TapLine(advertClosable + 0.2, closeAdvert.centreX(), closeAdvert.centreY()));
    ASSERT_TRUE(next.tree);
    const std::vector<std::string> recorded = Interstitial(next.data);
    EXPECT_TRUE(Has(recorded, "show"));
    EXPECT_TRUE(Has(recorded, "closed"));
    EXPECT_FALSE(FindObject(*next.tree, "LocalAdvert/Card"));
    EXPECT_FALSE(PiecesOf(*next.tree).empty()) << "no next puzzle on the board";
}

TEST_F(OfferExecutableTest, WithoutFillTheNextPuzzleLoadsWithoutOfferOrAdvert) {
    const Solution& solved = Solved();
    ASSERT_TRUE(solved.problem.empty()) << solved.problem;
    const fs::path planted = Root() / "planted_no_fill";
    PlantChapterOne(planted, "no_fill");
    double tapped = 0;
    const std::string continued = ContinuedScript(planted, "no_fill_results", tapped);
    ASSERT_FALSE(continued.empty()) << "the results never offered Tap to continue";
    const GameRun run = Play(planted, Root() / "no_fill", tapped + 8.0, continued);
    ASSERT_TRUE(run.tree);
    EXPECT_NE(run.log.find(LastWordFound()), std::string::npos) << run.log;
    EXPECT_FALSE(FindObject(*run.tree, "UIGlobal/RemoveAds/Card/Close"));
    EXPECT_FALSE(FindObject(*run.tree, "LocalAdvert/Card"));
    EXPECT_FALSE(PiecesOf(*run.tree).empty()) << "no next puzzle on the board";
    const std::vector<std::string> recorded = Interstitial(run.data);
    EXPECT_TRUE(Has(recorded, "load_failed"));
    EXPECT_FALSE(Has(recorded, "show"));
}

}  // namespace
}  // namespace e2e
