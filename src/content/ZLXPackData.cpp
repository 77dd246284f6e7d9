/*
 * Reads phrase counts and prefixes from a pack's JSON records and writes new pieces into them.
 * Regeneration picks the phrases that need pieces, draws a seed for each attempt and calls hooks
 * that all packs share, so the hooks have to be installed before any pieces can be made.
 * ToPuzzlePack hands out the same records, not copies, so pieces regenerated later also show in
 * packs handed out earlier.
 */
#include "content/ZLXPackData.h"

#include "content/PackSerializer.h"
#include "content/ZLXPackEntryData.h"
#include "engine/core/Log.h"
#include "gameplay/generator/ZLXPuzzleGenerator.h"
#include "gameplay/model/ZLXPhraseModel.h"

namespace zelto::inline content {

namespace {

// Being a function-local static, the hooks exist from the first call on, whatever the order of
// static initialisation. Both are empty until SetPiecesGenerator fills them.
ZLXPackData::PiecesGenerator& Generator() {
    static ZLXPackData::PiecesGenerator generator;
    return generator;
}

std::optional<std::string> TextOf(const PackJson& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// No result means either that no hook is installed or that the hook found no pieces. The one small
// flag serves both the phrase and the token slicing.
std::optional<PackJson> Generate(const std::string& phrase, int phraseIndex,
                                 const std::optional<std::string>& tokenWord, int seed, bool easySlicing, bool small,
                                 const std::optional<std::string>& slicing) {
    const auto& generator = Generator();
    if (!generator.generatePiecesData) return std::nullopt;
    return generator.generatePiecesData(phrase, phraseIndex, tokenWord, seed, easySlicing, small, small, slicing);
}

// Clearing the top bit keeps the seed from 0 to 2147483647; 0xFFFFFFFF, for example, becomes
// 0x7FFFFFFF and not -1.
int NextSeed(engine::Random& random) {
    return static_cast<int>(random.NextU32() & 0x7FFFFFFFu);
}

}  // namespace

void ZLXPackData::SetPiecesGenerator(PiecesGenerator generator) {
    Generator() = std::move(generator);
}

// Only builds the hooks; they take effect once passed to SetPiecesGenerator. An absent token word
// or slicing reaches the generator as "".
ZLXPackData::PiecesGenerator ZLXPackData::GamePiecesGenerator() {
    return {
        [](const std::string& phrase) { return ZLXPhraseModel::PhraseIsSmall(phrase); },
        [](const std::string& phrase, int phraseIndex, const std::optional<std::string>& tokenWord, int seed, bool easy,
           bool small, bool smallToken, const std::optional<std::string>& slicing) -> std::optional<PackJson> {
            return ZLXPuzzleGenerator::GeneratePiecesData(phrase, phraseIndex, tokenWord.value_or(""), seed, easy,
                                                          small, smallToken, slicing.value_or(""));
        }};
}

// The smaller of the two sizes is the limit: with an entry size of 3 and 5 records, index 3 gives
// null. Without an entry only the content counts. The pointer is borrowed from the record.
const PackJson* ZLXPackData::Record(int puzzleIndex) const {
    if (puzzleIndex < 0) return nullptr;
    if (entry && puzzleIndex >= entry->size) return nullptr;
    if (static_cast<std::size_t>(puzzleIndex) >= content.size()) return nullptr;
    return content[static_cast<std::size_t>(puzzleIndex)].data.get();
}

int ZLXPackData::GetPhraseCount(int puzzleIndex) const {
    const PackJson* record = Record(puzzleIndex);
    if (record == nullptr) return -1;
    const auto it = record->find("phrases");
    if (it == record->end() || !it->is_array()) return 0;
    return static_cast<int>(it->size());
}

std::optional<std::string> ZLXPackData::GetPuzzlePrefix(int puzzleIndex) const {
    const PackJson* record = Record(puzzleIndex);
    if (record == nullptr) return std::string();
    const auto it = record->find("prefix");
    if (it == record->end()) return std::string();
    if (!it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

// Checks the index against the content alone, not the entry's size as Record does. It leaves
// marking the pack as modified to the caller.
int ZLXPackData::RegeneratePhrasesData(int contentIndex, bool regenerateAll, bool ignoreSlicing, bool easySlicing,
                                       engine::Random& random) {
    if (contentIndex < 0 || static_cast<std::size_t>(contentIndex) >= content.size()) {
        engine::Log::Error("ZLXPackData::RegeneratePhrasesData() no puzzle " + std::to_string(contentIndex) +
                           " in pack '" + id + "'");
        return 0;
    }
    PackJson& record = *content[static_cast<std::size_t>(contentIndex)].data;
    const auto phrasesIt = record.find("phrases");
    if (phrasesIt == record.end() || !phrasesIt->is_array()) return 0;
    int count = 0;
    PackJson& phrases = *phrasesIt;
    for (std::size_t i = 0; i < phrases.size(); ++i) {
        PackJson& phrase = phrases[i];
        if (!phrase.is_object()) {
            engine::Log::Error("ZLXPackData::RegeneratePhrasesData() phrase " + std::to_string(i) + " of pack '" + id +
                               "' is not an object");
            continue;
        }
        // A phrase without pieces always qualifies. One that has pieces is redone under
        // regenerateAll only if it has no "slicing", so hand-set cuts survive unless ignoreSlicing
        // is set.
        const bool needsPieces =
            ignoreSlicing || !phrase.contains("pieces") || (regenerateAll && !phrase.contains("slicing"));
        if (!needsPieces) continue;
        const std::string text = TextOf(phrase, "phrase").value_or("");
        const std::optional<std::string> slicing = ignoreSlicing ? std::nullopt : TextOf(phrase, "slicing");
        const std::optional<std::string> tokenWord = TextOf(phrase, "tokenWord");
        const bool small = Generator().phraseIsSmall ? Generator().phraseIsSmall(text) : false;
        const int index = static_cast<int>(i);
        // Each attempt takes the next number from random, so the same starting state gives the
        // same seeds only if the same phrases are visited in the same order.
        auto pieces = Generate(text, index, tokenWord, NextSeed(random), easySlicing, small, slicing);
        if (pieces) {
            phrase["pieces"] = std::move(*pieces);
            ++count;
            continue;
        }
        // Without a slicing there was no constraint to drop, so no second attempt is made. The
        // phrase keeps whatever pieces it had.
        if (!slicing || slicing->empty()) {
            engine::Log::Error("Could not generate puzzle data for phrase: " + text);
            continue;
        }
        engine::Log::Error("Bad slicing '" + *slicing + "' for phrase '" + text +
                           "'. Ignoring and using random slicing.");
        // The retry uses a fresh seed and no slicing; the "slicing" text stays in the record.
        pieces = Generate(text, index, tokenWord, NextSeed(random), easySlicing, small, std::nullopt);
        if (pieces) {
            phrase["pieces"] = std::move(*pieces);
            ++count;
        } else {
            engine::Log::Error("Could not generate puzzle data for phrase: " + text);
        }
    }
    return count;
}

int ZLXPackData::RegenerateRuntime(int contentIndex, bool easySlicing) {
    engine::Random random;  // seeded from the device: differs from run to run
    return RegeneratePhrasesData(contentIndex, true, true, easySlicing, random);
}

// One random runs through all puzzles in content order, so the seeds of a puzzle depend on how
// many were drawn before it.
int ZLXPackData::RegeneratePuzzleData(bool regenerateAll, bool ignoreSlicing, engine::Random& random) {
    int sum = 0;
    for (std::size_t i = 0; i < content.size(); ++i)
        sum += RegeneratePhrasesData(static_cast<int>(i), regenerateAll, ignoreSlicing, false, random);
    if (sum > 0) SetModified();
    return sum;
}

std::shared_ptr<const ZLXPuzzlePack> ZLXPackData::ToPuzzlePack() const {
    auto view = std::make_shared<ZLXPuzzlePack>();
    view->entry.id = id;
    // A null entry also fails the cast, and the mode then comes from the pack's id.
    if (const auto* zlxEntry = dynamic_cast<const ZLXPackEntryData*>(entry.get()))
        view->entry.gameMode = zlxEntry->gameMode;
    else
        view->entry.gameMode = ZLXPackEntryData::GameModeFromId(id);
    view->content.reserve(content.size());
    for (const ContentData& record : content) view->content.push_back(record.data);
    return view;
}

}  // namespace zelto::inline content
