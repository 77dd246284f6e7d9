/*
 * Turns a folder of JSON pack sources into the files the game loads: packs, a manifest, tokens and
 * special events, all kept in memory as a map from relative path to text. Build reads and orders
 * the sources, has BuildPack generate the missing pieces, then serializes each pack and reads it
 * back through the game's own classes. Faults are logged and mostly collected, so one run can
 * report several. Piece seeds come from the pack id and puzzle index alone. The pieces generator
 * is shared static state, so two builds must not overlap.
 */
#include "PackBuilder.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "content/PackData.h"
#include "content/SpecialEventData.h"
#include "content/ZLXPackData.h"
#include "content/ZLXPackEntryData.h"
#include "content/ZLXPackSerializer.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "gameplay/generator/ZLXPuzzleGenerator.h"
#include "gameplay/model/ZLXModelParser.h"
#include "gameplay/model/ZLXPhraseModel.h"
#include "gameplay/model/ZLXPuzzlePack.h"
#include "platform/storage/Storage.h"

using namespace zelto;

namespace packtool {

namespace {

using engine::json::OrderedJson;
namespace fs = std::filesystem;

// Build counts the errors that reach the engine log, so a call to this is enough to make the whole
// build return false.
void Error(const std::string& message) {
    engine::Log::Error("PackTool: " + message);
}

std::optional<OrderedJson> ReadJson(const fs::path& path) {
    std::string text;
    if (!platform::Storage::ReadFile(path, text)) {
        Error("cannot read " + path.string());
        return std::nullopt;
    }
    return engine::json::ParseOrdered(text, path.string());
}

// A source pack with its place in the manifest: the classic chapters by
// number, then the daily packs by month, then the special events by the week
// they run in.
struct SourcePack {
    std::string id;
    OrderedJson json;
    // Tuples compare from left to right. classic_2 gives (0, 2, "") and classic_10 gives (0, 10,
    // ""), so they sort by number, where sorting by name would put classic_10 first.
    std::tuple<int, int, std::string> order;
};

// Guards the std::stoi calls, which throw on text without a number and would accept a sign or
// leading spaces. Length is checked separately by the callers.
bool IsDigits(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return c >= '0' && c <= '9'; });
}

// Lower-case letters and digits in parts joined by single underscores.
bool IsName(const std::string& text) {
    // Underscores at the ends or in pairs are refused here, since the character test below lets
    // every underscore through. For example, "spring_2" passes while "spring__2" and "_spring"
    // fail.
    if (text.empty() || text.front() == '_' || text.back() == '_' || text.find("__") != std::string::npos) return false;
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

std::optional<std::tuple<int, int, std::string>> ManifestOrder(const std::string& id, const OrderedJson& json) {
    const std::string classic = "classic_";
    const std::string daily = "daily_01_";
    const std::string special = "special_";
    // rfind with position 0 tests for a prefix without searching the rest of the string. At most
    // four digits are allowed, which keeps std::stoi in range.
    if (id.rfind(classic, 0) == 0 && IsDigits(id.substr(classic.size())) && id.size() - classic.size() <= 4)
        return std::make_tuple(0, std::stoi(id.substr(classic.size())), std::string());
    // The month must have exactly two digits: daily_01_07 gives (1, 7, ""). Both daily_01_7 and
    // daily_01_13 fall through to the error at the end.
    if (id.rfind(daily, 0) == 0 && id.size() == daily.size() + 2 && IsDigits(id.substr(daily.size()))) {
        const int month = std::stoi(id.substr(daily.size()));
        if (month >= 1 && month <= 12) return std::make_tuple(1, month, std::string());
    }
    if (id.rfind(special, 0) == 0 && IsName(id.substr(special.size()))) {
        const auto event = json.find("event");
        if (event == json.end() || !event->is_object()) {
            Error("special pack '" + id + "' has no \"event\" object");
            return std::nullopt;
        }
        // Year and week come from the event because the id of a special pack holds no date.
        const auto year = engine::json::Get<std::string>(*event, "cycleId");
        const auto week = engine::json::Get<int>(*event, "week");
        if (!year || !week || !IsDigits(*year) || year->size() > 4 || *week < 1 || *week > 53) {
            Error("special pack '" + id + "' needs a \"cycleId\" year and a \"week\" from 1 to 53");
            return std::nullopt;
        }
        // Weeks stay below 100, so they cannot run into the next year: year 2024, week 7 gives
        // 202407, and the largest value, 999953, fits an int. The id separates packs that share a
        // week.
        return std::make_tuple(2, std::stoi(*year) * 100 + *week, id);
    }
    Error("'" + id + "' is no pack id (classic_N, daily_01_MM or special_name)");
    return std::nullopt;
}

// A bad file does not end the loop. It is reported, left out of `packs`, and the result turns
// false, so the other files are still checked.
bool ReadSources(const fs::path& folder, std::vector<SourcePack>& packs, OrderedJson& tokens) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        Error("no source folder " + folder.string());
        return false;
    }
    std::vector<fs::path> paths;
    // With the error code, a folder that cannot be opened yields an empty range instead of an
    // exception. The missing tokens.json is then reported below.
    for (const auto& item : fs::directory_iterator(folder, ec)) {
        if (item.is_regular_file() && item.path().extension() == ".json") paths.push_back(item.path());
    }
    // Directory order is unspecified. Sorting makes the order of the error messages the same from
    // run to run.
    std::sort(paths.begin(), paths.end());
    bool ok = true;
    bool haveTokens = false;
    for (const fs::path& path : paths) {
        auto json = ReadJson(path);
        if (!json) {
            ok = false;
            continue;
        }
        const std::string stem = path.stem().string();
        // Taken out before the pack checks, because tokens.json is a list and has no id of its
        // own.
        if (stem == "tokens") {
            tokens = std::move(*json);
            haveTokens = true;
            continue;
        }
        // An empty optional is unequal to every string, so a missing "id" or one that is not text
        // fails the same test as a wrong one.
        if (!json->is_object() || engine::json::Get<std::string>(*json, "id") != stem) {
            Error(path.string() + " must be an object whose \"id\" is its file name");
            ok = false;
            continue;
        }
        auto order = ManifestOrder(stem, *json);
        if (!order) {
            ok = false;
            continue;
        }
        packs.push_back({stem, std::move(*json), *order});
    }
    if (!haveTokens) {
        Error("no tokens.json in " + folder.string());
        ok = false;
    }
    std::sort(packs.begin(), packs.end(), [](const SourcePack& a, const SourcePack& b) { return a.order < b.order; });
    return ok;
}

// The puzzle record as the pack keeps it: the source puzzle's own keys.
std::optional<OrderedJson> PuzzleRecord(const std::string& packId, std::size_t index, const OrderedJson& source) {
    const std::string where = "puzzle " + std::to_string(index) + " of '" + packId + "'";
    // The key is checked first because operator[] on a const object must not be used with a key
    // that is absent.
    if (!source.is_object() || !source.contains("phrases") || !source["phrases"].is_array()) {
        Error(where + " needs a \"phrases\" list");
        return std::nullopt;
    }
    OrderedJson record = OrderedJson::object();
    for (const auto& [key, value] : source.items()) {
        // Unknown keys are an error, not dropped, so a misspelt "caption" stops the build instead
        // of vanishing from the game.
        if (key != "prefix" && key != "caption" && key != "tags" && key != "phrases") {
            Error(where + " has the unknown key \"" + key + "\"");
            return std::nullopt;
        }
        record[key] = value;
    }
    for (const auto& phrase : record["phrases"]) {
        if (!phrase.is_object() || !engine::json::Get<std::string>(phrase, "phrase")) {
            Error(where + " has a phrase without a \"phrase\" text");
            return std::nullopt;
        }
    }
    return record;
}

// A phrase's "portions" (one portion index per word, from 0, each the same as
// the word before or one more) put into the portion index of its generated
// pieces, and taken out of the record. True when the phrase has none.
bool ApplyPortions(PackJson& phrase, const std::string& where) {
    const auto it = phrase.find("portions");
    if (it == phrase.end()) return true;
    // A copy, since the erase on the next line invalidates the iterator. Erasing before the checks
    // means the source-only key is gone from the record on every path out of here.
    const PackJson portions = *it;
    phrase.erase(it);
    std::vector<std::string> answers;
    std::vector<std::string> words;
    // The game's own parser splits the phrase, so the words counted here are the ones the
    // generated rows refer to.
    ZLXModelParser::ParsePhraseText(engine::json::GetOr<std::string>(phrase, "phrase", ""), answers, words);
    if (!portions.is_array() || portions.size() != answers.size()) {
        Error(where + ": \"portions\" must list one portion index for each of its " + std::to_string(answers.size()) +
              " words");
        return false;
    }
    std::vector<int> byWord;
    for (const auto& value : portions) {
        const auto index = engine::json::As<int>(value);
        // The first index must be 0; each later one may repeat the last or go one higher. 0, 0, 1,
        // 2 passes, while 0, 2 skips a portion and 0, 1, 0 goes back, so both fail.
        const int expected = byWord.empty() ? 0 : byWord.back();
        if (!index || *index < expected || *index > expected + (byWord.empty() ? 0 : 1)) {
            Error(where + ": \"portions\" must start at 0 and grow by at most 1 from word to word");
            return false;
        }
        byWord.push_back(*index);
    }
    const auto pieces = phrase.find("pieces");
    if (pieces == phrase.end() || !pieces->is_array()) {
        Error(where + ": has \"portions\" but no generated pieces");
        return false;
    }
    for (auto& piece : *pieces) {
        std::optional<int> row;
        if (piece.is_object()) {
            if (const auto coords = piece.find("answerCoords"); coords != piece.end())
                row = engine::json::Get<int>(*coords, "row");
        }
        // The row is the index of the piece's word, so it must lie inside the list. The sign is
        // tested before the cast, which would turn a negative row into a huge number.
        if (!row || *row < 0 || static_cast<std::size_t>(*row) >= byWord.size()) {
            Error(where + ": a generated piece has no word row");
            return false;
        }
        // With portions 0, 0, 1 a piece in row 2 gets portionIndex 1, and pieces in rows 0 and 1
        // get 0.
        piece["portionIndex"] = byWord[static_cast<std::size_t>(*row)];
    }
    return true;
}

// The pack with the pieces of every phrase that has none, and its manifest entry.
bool BuildPack(const SourcePack& source, std::int32_t modified, std::shared_ptr<ZLXPackData>& pack,
               std::shared_ptr<ZLXPackEntryData>& entry) {
    const auto puzzles = source.json.find("puzzles");
    const auto name = engine::json::Get<std::string>(source.json, "name");
    // Nothing is created until these hold, so on this failure the caller's `pack` and `entry` stay
    // null.
    if (puzzles == source.json.end() || !puzzles->is_array() || puzzles->empty() || !name) {
        Error("pack '" + source.id + "' needs a \"name\" and a non-empty \"puzzles\" list");
        return false;
    }
    entry = std::make_shared<ZLXPackEntryData>();
    entry->id = source.id;
    entry->name = *name;
    entry->modified = modified;
    entry->gameMode = ZLXPackEntryData::GameModeFromId(source.id);
    entry->size = static_cast<std::int32_t>(puzzles->size());

    pack = std::make_shared<ZLXPackData>();
    pack->id = source.id;
    pack->modified = modified;
    // The pack and the manifest share this one entry object, so the token unlocks filled in below
    // show up in both.
    pack->entry = entry;
    for (std::size_t i = 0; i < puzzles->size(); ++i) {
        // A malformed puzzle ends the pack at once, since the later steps need every record
        // parsed. Faults in single phrases are collected in `ok` instead.
        auto record = PuzzleRecord(source.id, i, (*puzzles)[i]);
        if (!record) return false;
        try {
            pack->content.push_back(ContentData::Parse(std::make_shared<PackJson>(std::move(*record))));
        } catch (const PackFormatError& e) {
            Error("puzzle " + std::to_string(i) + " of '" + source.id + "': " + e.what());
            return false;
        }
    }

    // Widened to 64 bits here because the seed below shifts it by 32, which is undefined on a
    // 32-bit value.
    const std::uint64_t packSeed = PackSeed(source.id);
    bool ok = true;
    for (std::size_t i = 0; i < pack->content.size(); ++i) {
        // This reference is used again after RegeneratePhrasesData, which therefore has to edit
        // the array in place and not replace it.
        PackJson& phrases = (*pack->content[i].data)["phrases"];
        // Fixed pieces are written out whole, portions included.
        for (std::size_t k = 0; k < phrases.size(); ++k) {
            // Must be tested before the pieces are generated. Afterwards generated phrases have
            // "pieces" too, and the fixed ones can no longer be told apart.
            if (phrases[k].contains("pieces") && phrases[k].contains("portions")) {
                Error("phrase " + std::to_string(k) + " of puzzle " + std::to_string(i) + " of '" + source.id +
                      "' has fixed pieces and \"portions\"");
                ok = false;
            }
        }
        // The pack hash fills the upper half and the puzzle index the lower, so puzzles of one
        // pack never share a seed. Adding a puzzle at the end leaves the seeds of the others
        // alone; inserting one in the middle shifts the seeds of all after it.
        engine::Random random((packSeed << 32) | static_cast<std::uint64_t>(i));
        pack->RegeneratePhrasesData(static_cast<int>(i), false, false, false, random);
        for (std::size_t k = 0; k < phrases.size(); ++k) {
            // The call stands left of && so that it runs even when `ok` is already false.
            // Otherwise later phrases would keep their "portions" and their faults would go
            // unreported.
            ok = ApplyPortions(phrases[k], "phrase " + std::to_string(k) + " of puzzle " + std::to_string(i) + " of '" +
                                               source.id + "'") &&
                 ok;
            if (!phrases[k].contains("pieces")) {
                Error("no pieces for phrase " + std::to_string(k) + " of puzzle " + std::to_string(i) + " of '" +
                      source.id + "'");
                ok = false;
            }
            // Recorded as puzzle index, then phrase index, then token id. Phrases without a token
            // add nothing: the third phrase of the first puzzle is stored under [0][2].
            if (const auto token = engine::json::Get<std::string>(phrases[k], "token"))
                entry->tokenUnlocks[static_cast<std::int32_t>(i)][static_cast<std::int32_t>(k)] = *token;
        }
    }
    return ok;
}

// Reads a written pack back as the game does and builds every puzzle's model.
bool CheckPack(const ZLXPackSerializer& serializer, const std::string& id, ZLXGameMode mode, const PackJson& json) {
    std::string problem;
    // Works on the same JSON value that ByLines later turns into text, so a layout change there is
    // not covered by this check.
    const auto pack = serializer.PackFromJson(json, &problem);
    if (!pack) {
        Error("the game cannot read pack '" + id + "': " + problem);
        return false;
    }
    bool ok = true;
    for (std::size_t i = 0; i < pack->content.size(); ++i) {
        // A new parser for each puzzle, so nothing left from one can hide a fault in the next.
        ZLXModelParser parser;
        if (!parser.Parse(ZLXPuzzleEntryInfo{id, mode}, *pack->content[i].data)) {
            Error("the game cannot read puzzle " + std::to_string(i) + " of '" + id + "'");
            ok = false;
        }
    }
    return ok;
}

// Copies the known keys one by one, so extra keys in the source are left out without an error,
// unlike in PuzzleRecord. The first faulty set or token drops the whole list.
std::optional<OrderedJson> BuildTokens(const OrderedJson& source) {
    if (!source.is_array()) {
        Error("tokens.json must be a list of token sets");
        return std::nullopt;
    }
    OrderedJson sets = OrderedJson::array();
    for (const auto& set : source) {
        const auto id = engine::json::Get<std::string>(set, "id");
        const auto mode = engine::json::Get<int>(set, "gameMode");
        const auto theme = engine::json::Get<std::string>(set, "themeId");
        if (!id || !mode || !theme || !set.contains("tokens") || !set["tokens"].is_array()) {
            Error("a token set needs \"id\", \"gameMode\", \"themeId\" and a \"tokens\" list");
            return std::nullopt;
        }
        OrderedJson out = OrderedJson::object();
        out["id"] = *id;
        out["gameMode"] = *mode;
        out["themeId"] = *theme;
        out["tokens"] = OrderedJson::array();
        for (const auto& token : set["tokens"]) {
            const auto tokenId = engine::json::Get<std::string>(token, "id");
            const auto sheet = engine::json::Get<std::string>(token, "sheet");
            const auto setIndex = engine::json::Get<int>(token, "setIndex");
            const auto sheetIndex = engine::json::Get<int>(token, "sheetIndex");
            // Both ends of the setIndex range are allowed, so 31 passes and 32 fails. sheetIndex
            // has only a lower bound.
            if (!tokenId || !sheet || !setIndex || !sheetIndex || *setIndex < 0 || *setIndex > 31 || *sheetIndex < 0) {
                Error("a token of set '" + *id +
                      "' needs \"id\", \"sheet\", a \"setIndex\" from 0 to 31 and a \"sheetIndex\"");
                return std::nullopt;
            }
            OrderedJson t = OrderedJson::object();
            t["id"] = *tokenId;
            t["sheet"] = *sheet;
            t["setIndex"] = *setIndex;
            t["sheetIndex"] = *sheetIndex;
            out["tokens"].push_back(std::move(t));
        }
        sets.push_back(std::move(out));
    }
    return sets;
}

std::optional<OrderedJson> BuildEvents(const std::vector<SourcePack>& packs) {
    OrderedJson events = OrderedJson::array();
    for (const SourcePack& pack : packs) {
        // 2 is the kind ManifestOrder gives to special packs. It also made sure that "event" is an
        // object, which the lookup below relies on. As the packs arrive sorted, the events come
        // out by year and week.
        if (std::get<0>(pack.order) != 2) continue;
        // Goes through text to change from the key-ordered JSON type to the plain one used for the
        // event.
        engine::json::Json event = engine::json::Json::parse(pack.json["event"].dump());
        // Replaces a "packId" the source may hold, so an event always points at the pack it was
        // read from.
        event["packId"] = pack.id;
        std::string problem;
        const auto data = SpecialEventData::FromJson(event, &problem);
        if (!data) {
            Error("the event of '" + pack.id + "': " + problem);
            return std::nullopt;
        }
        // Writes the parsed event back out, not the source text, so the file has the form
        // SpecialEventData itself produces.
        events.push_back(data->ToJson());
    }
    return events;
}

std::string Pretty(const OrderedJson& json) {
    return engine::json::Dump(json, 2) + "\n";
}

// Each member of the object on a line of its own, and each element of a list
// member too, so a change to one puzzle changes one line of a pack file.
std::string ByLines(const OrderedJson& object) {
    // An object with id "x" and a list p of 1 and 2 takes seven lines: the opening brace, the id,
    // p with its opening bracket, 1, 2, the closing bracket, the closing brace.
    std::string text = "{\n";
    bool firstMember = true;
    for (const auto& [key, value] : object.items()) {
        // The comma is written ahead of every member but the first, so none trails after the last,
        // which JSON forbids.
        if (!firstMember) text += ",\n";
        firstMember = false;
        // The key goes through the JSON writer as well, which adds the quotes and escapes special
        // characters.
        text += engine::json::Dump(OrderedJson(key)) + ": ";
        // An empty list takes the other branch and stays on its line as [].
        if (value.is_array() && !value.empty()) {
            text += "[\n";
            for (std::size_t i = 0; i < value.size(); ++i) {
                text += engine::json::Dump(value[i]);
                text += i + 1 < value.size() ? ",\n" : "\n";
            }
            text += "]";
        } else {
            text += engine::json::Dump(value);
        }
    }
    return text + "\n}\n";
}

}  // namespace

// The 32-bit FNV-1a hash, whose unsigned multiplication wraps by definition. It is spelled out
// because std::hash may differ between libraries. Any change here gives every pack new seeds, and
// with them new generated pieces.
std::uint32_t PackSeed(const std::string& packId) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : packId) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

// True only when each step succeeded and no error was logged. `files` can be partly filled on
// false, so callers must look at the result before using it.
bool Build(const BuildOptions& options, BuiltFiles& files) {
    // The pack data regenerates pieces through the game's generator.
    ZLXPackData::SetPiecesGenerator(ZLXPackData::GamePiecesGenerator());

    int errors = 0;
    // The sink holds a reference to the local counter, so it has to be removed before this
    // function returns.
    const int sink = engine::Log::AddSink([&errors](engine::LogLevel level, const std::string&) {
        if (level == engine::LogLevel::Error) ++errors;
    });

    files.clear();
    std::vector<SourcePack> sources;
    OrderedJson tokenSource;
    bool ok = ReadSources(options.source, sources, tokenSource);

    const ZLXPackSerializer serializer;
    PackManifestData manifest;
    manifest.modified = options.modified;
    for (const SourcePack& source : sources) {
        std::shared_ptr<ZLXPackData> pack;
        std::shared_ptr<ZLXPackEntryData> entry;
        // A pack that cannot be built is missing from both the files and the manifest, so the
        // manifest never lists a pack without a file.
        if (!BuildPack(source, options.modified, pack, entry)) {
            ok = false;
            continue;
        }
        const PackJson json = serializer.PackToJson(*pack);
        // CheckPack comes first in the expression so that every pack is read back, even after an
        // earlier failure.
        ok = CheckPack(serializer, source.id, entry->gameMode, json) && ok;
        files["packs/" + source.id + ".json"] = ByLines(json);
        manifest.packs.push_back(entry);
    }
    const PackJson manifestJson = serializer.PackManifestToJson(manifest);
    if (!serializer.PackManifestFromJson(manifestJson)) {
        Error("the game cannot read the manifest");
        ok = false;
    }
    files["manifests/manifest_" + options.manifestId + ".json"] = Pretty(manifestJson);

    // Without a tokens.json the source is still a null value, which BuildTokens rejects as not
    // being a list.
    if (auto tokens = BuildTokens(tokenSource)) {
        files["tokens/tokens.json"] = Pretty(*tokens);
    } else {
        ok = false;
    }
    // Gets all sources that were read, including those whose pack failed to build, so faults in
    // their events are reported in the same run.
    if (auto events = BuildEvents(sources)) {
        files["specialEvents/specialEvents.json"] = Pretty(*events);
    } else {
        ok = false;
    }

    engine::Log::RemoveSink(sink);
    ZLXPackData::SetPiecesGenerator({});
    // The counter also catches errors the game's own classes log without returning a failure.
    return ok && errors == 0;
}

}  // namespace packtool
