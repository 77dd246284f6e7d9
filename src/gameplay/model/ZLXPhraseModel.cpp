/*
 * Tracks one phrase: which of its words are found, which pieces spell it and whether its token is
 * still to be won. Pieces exist twice, as defaults that keep the loaded state and as live clones
 * that Reset replaces with new ones. ScanForWords lays the defaults out in their solved places on
 * a scratch graph, where the allocator stamps each tile with its word and position, and then
 * renews the clones. It needs the words filled and the pieces loaded beforehand. Found words are
 * counted in clean form, and game state and settings come from the registered services.
 */
#include "gameplay/model/ZLXPhraseModel.h"

#include <algorithm>
#include <limits>

#include "config/DebugFlags.h"
#include "core/model/ModelCast.h"
#include "core/model/TileGraph.h"
#include "engine/core/Log.h"
#include "gameplay/model/ZLXChainEvaluator.h"
#include "gameplay/model/ZLXGameModel.h"
#include "gameplay/model/ZLXPuzzleModel.h"
#include "gameplay/model/ZLXText.h"
#include "gameplay/ports/IZLXGame.h"
#include "gameplay/ports/IZLXTokenRepository.h"
#include "utility/Services.h"

namespace zelto::inline gameplay {

using Tarnwick::ZeltoCore::Coord;
using Tarnwick::ZeltoCore::TileGraph;

// Words ---------------------------------------------------------------------

std::string ZLXPhraseModel::Words::CleanWord(std::string_view word) {
    // Keeps the case and drops everything but letters and digits: "DON'T" becomes "DONT". A word
    // of punctuation alone becomes empty.
    std::u32string clean;
    for (char32_t c : ZLXText::ToCodePoints(word)) {
        if (ZLXText::IsLetterOrDigit(c)) clean.push_back(c);
    }
    return ZLXText::ToUtf8(clean);
}

bool ZLXPhraseModel::Words::AreMatch(std::string_view wordA, std::string_view wordB) {
    // The comparison respects case, so "Cat" and "CAT" do not match.
    return CleanWord(wordA) == CleanWord(wordB);
}

int ZLXPhraseModel::Words::ExpectedCount(const std::string& cleanWord) const {
    return static_cast<int>(std::count(cleanWords.begin(), cleanWords.end(), cleanWord));
}

const std::string& ZLXPhraseModel::Words::CleanFormOf(const std::string& word) const {
    // The phrase's own words come first and need no cache. The two lists share an index, and the
    // double bound covers lists of unequal length.
    for (std::size_t i = 0; i < words.size() && i < cleanWords.size(); ++i)
        if (words[i] == word) return cleanWords[i];
    if (const auto it = cleanForms_.find(word); it != cleanForms_.end()) return it->second;
    // The cache is emptied when full, so a returned reference may die at a later call and should
    // not be kept.
    if (cleanForms_.size() >= kCleanFormsKept) cleanForms_.clear();
    return cleanForms_.emplace(word, CleanWord(word)).first->second;
}

int ZLXPhraseModel::Words::FoundCount(const std::string& word) const {
    return static_cast<int>(std::count(foundWords.begin(), foundWords.end(), CleanFormOf(word)));
}

bool ZLXPhraseModel::Words::isNewWord(const std::string& word) const {
    return isNewCleanWord(CleanFormOf(word));
}

bool ZLXPhraseModel::Words::isNewCleanWord(const std::string& cleanWord) const {
    const auto found = std::count(foundWords.begin(), foundWords.end(), cleanWord);
    // A word held twice is new until it is found twice. One the phrase does not hold is expected
    // zero times and is therefore not new.
    return found < std::count(cleanWords.begin(), cleanWords.end(), cleanWord);
}

void ZLXPhraseModel::Words::AddFound(const std::string& word) {
    // A word found as often as the phrase holds it must not count again, or
    // the phrase would complete before all its words are found.
    if (!isNewWord(word)) return;
    foundWords.push_back(CleanFormOf(word));
}

// Pieces --------------------------------------------------------------------

void ZLXPhraseModel::Pieces::Load(int phraseIndex, std::vector<std::unique_ptr<ZLXPieceModel>> pieceData) {
    defaultPieces = std::move(pieceData);
    recordPieces.clear();
    // Borrowed pointers to the default pieces. They stay good when the vector moves, since each
    // piece has its own allocation.
    for (const auto& piece : defaultPieces) recordPieces.push_back(piece.get());
    // No index is below the lowest int, so only pieces that spawn at this phrase are counted.
    CountPortions(phraseIndex, std::numeric_limits<int>::min());
    Reset();
}

// Counts the portions of the pieces that appear with this phrase, including those whose own spawn
// phrase lies before resumeStart. The highest index decides, gaps included: portions 0, 0 and 2
// give 3.
void ZLXPhraseModel::Pieces::CountPortions(int phraseIndex, int resumeStart) {
    // 64 bits wide, so that one more than the largest 32-bit index does not overflow; the result
    // is capped below.
    std::int64_t count = 0;
    for (const auto& piece : defaultPieces) {
        const bool spawnsHere = piece->phraseSpawnIndex == phraseIndex || piece->phraseSpawnIndex < resumeStart;
        if (spawnsHere) count = std::max<std::int64_t>(count, static_cast<std::int64_t>(piece->portionIndex) + 1);
    }
    numPortions_ = static_cast<std::int32_t>(std::min<std::int64_t>(count, std::numeric_limits<std::int32_t>::max()));
}

void ZLXPhraseModel::Pieces::Reset() {
    if (phrase_ && phrase_->puzzle && phrase_->puzzle->gameModel) {
        std::vector<ZLXPieceModel*> going;
        for (const auto& piece : pieces) going.push_back(piece.get());
        // The game model has to let go of the live pieces before they are destroyed in the next
        // step.
        phrase_->puzzle->gameModel->ForgetPieces(going);
    }
    pieces.clear();
    for (const auto& piece : defaultPieces) {
        std::unique_ptr<ZLXPieceModel> clone = piece->Clone();
        // Ties the clone to its source, through which the parser marks token pieces on both.
        // Pointers to earlier live pieces are void after this method.
        clone->defaultPiece = piece.get();
        pieces.push_back(std::move(clone));
    }
}

std::vector<ZLXTileModel*> ZLXPhraseModel::Pieces::GetTiles() const {
    std::vector<ZLXTileModel*> tiles;
    // Walks the default pieces, so the tiles returned survive a Reset.
    for (const auto& piece : defaultPieces) {
        for (const auto& group : piece->tileGroups) {
            for (const auto& tile : group->tiles) {
                if (auto* letter = Tarnwick::ZeltoCore::ModelCast<ZLXTileModel>(tile.get())) tiles.push_back(letter);
            }
        }
    }
    return tiles;
}

// Answer stamping -----------------------------------------------------------

ZLXPhraseModel::WordIndexAllocator::WordIndexAllocator(const Words& wordGroup_) : wordGroup(wordGroup_) {
    // A single tile counts as a chain too, so one-letter words are stamped.
    minimumChainLength = 1;
    scanDown = false;
}

bool ZLXPhraseModel::WordIndexAllocator::TryEvaluateChain(std::vector<ZLXTileModel*>& chain, std::string& data) {
    data.clear();
    if (chain.empty()) return false;
    for (const ZLXTileModel* tile : chain) data += tile->character;
    const std::vector<std::int32_t> pattern = ZLXChainEvaluator::GeneratePattern(chain);
    // Compares with the words as written, punctuation included. A word the phrase holds twice
    // yields the index of its first place both times.
    const auto it = std::find(wordGroup.words.begin(), wordGroup.words.end(), data);
    if (it == wordGroup.words.end()) return false;
    const auto index = static_cast<std::int32_t>(it - wordGroup.words.begin());
    for (std::size_t i = 0; i < chain.size(); ++i) {
        ZLXTileModel::WordInfo info;
        info.word = data;
        info.wordIndex = index;
        const ZLXPieceModel* piece = chain[i]->zlxPiece();
        info.phraseIndex = piece ? piece->phraseSolveIndex : 0;
        info.sequence = static_cast<std::int32_t>(i);
        info.pattern = pattern;
        // Appended rather than replaced, so a tile that belongs to several chains keeps an entry
        // for each.
        chain[i]->wordInfo.push_back(std::move(info));
    }
    return true;
}

void ZLXPhraseModel::ScanForWords() {
    if (!pieces) return;
    // A graph of its own keeps the scan off the game's board.
    TileGraph scratch;
    scratch.RebuiltTileMap(Coord(100, 100));

    struct Saved {
        ZLXTileModel* tile;
        Coord size;
    };
    std::vector<Saved> saved;
    for (const auto& piece : pieces->defaultPieces) {
        piece->SetReady(true);
        for (ZLXTileModel* tile : piece->GetTileSequence()) {
            // Tiles are cut to one cell for the scan, and the group's bounds have to follow the
            // size. The real sizes are put back at the end.
            saved.push_back({tile, tile->size});
            tile->size = Coord::one;
            if (tile->tileGroup) tile->tileGroup->CalculateBounds();
        }
        // A piece that finds no place is logged and the scan goes on, so words that need it stay
        // unstamped.
        if (!scratch.TryAddPiece(*piece, piece->answerCoords)) engine::Log::Error("Unable to evaluate words");
    }

    WordIndexAllocator allocator(words);
    allocator.Evaluate(scratch);

    // Walks a copy of the list, because Remove takes pieces off the graph during the loop.
    const std::vector<Tarnwick::ZeltoCore::PieceModel*> onGraph = scratch.pieces();
    for (Tarnwick::ZeltoCore::PieceModel* piece : onGraph) {
        piece->SetReady(false);
        piece->Remove();
    }
    // Pieces that found no place are left not ready too.
    for (const auto& piece : pieces->defaultPieces) piece->SetReady(false);
    for (const Saved& s : saved) {
        s.tile->size = s.size;
        if (s.tile->tileGroup) s.tile->tileGroup->CalculateBounds();
    }
    // The live clones date from before the stamping, so they are made again from the stamped
    // defaults.
    pieces->Reset();
}

// Phrase --------------------------------------------------------------------

bool ZLXPhraseModel::hasTokenToUnlock() const {
    if (!hasTokenWord()) return false;
    // A tool that loads the models marks every token word.
    if (!Services::Get<IZLXGame>().isGameRunning()) return true;
    // An id the repository does not know names nothing to unlock.
    if (!Services::Get<IZLXTokenRepository>().HasToken(token)) return false;
    // Comes after the repository check, so even with this flag an unknown token is not shown.
    if (DebugFlags::ALWAYS_SHOW_TOKENS) return true;
    return !Services::Get<IZLXTokenRepository>().isTokenUnlocked(token);
}

bool ZLXPhraseModel::isTokenWord(const std::string& word) const {
    // Without the first test an empty word would match a phrase that has no token word.
    return !tokenWord.empty() && ZLXText::EqualsIgnoreCase(tokenWord, word);
}

bool ZLXPhraseModel::isSharable() const {
    if (DebugFlags::ALWAYS_SHOW_PHRASE_SHARE) return true;
    return std::find(tags.begin(), tags.end(), "SHAREABLE") != tags.end();
}

bool ZLXPhraseModel::hasNextPortion() const {
    const std::int64_t count = pieces ? pieces->numPortions() : 0;
    // With three portions, indexes 0 and 1 have a next one and 2 has none. Without pieces the
    // count is zero, and index 0 has none either.
    return static_cast<std::int64_t>(portionIndex) < count - 1;
}

bool ZLXPhraseModel::isBubbled() const {
    if (!pieces) return false;
    // True as soon as one of the phrase's pieces appears with another phrase than this one.
    return std::any_of(pieces->defaultPieces.begin(), pieces->defaultPieces.end(),
                       [this](const auto& piece) { return piece->phraseSpawnIndex != phraseIndex; });
}

float ZLXPhraseModel::GetProgress() const {
    // Avoids a division by zero. One word found of four gives 0.25.
    if (words.words.empty()) return 0.0f;
    return static_cast<float>(words.numFoundWords()) / static_cast<float>(words.words.size());
}

void ZLXPhraseModel::Reset() {
    // Clears the found words and renews the live pieces; portionIndex is not touched here.
    words.Reset();
    if (pieces) pieces->Reset();
}

std::string ZLXPhraseModel::GetHintedPhrase() const {
    std::string text;
    for (std::size_t w = 0; w < words.words.size(); ++w) {
        if (w > 0) text += "  ";
        const std::string& word = words.words[w];
        const int shown = GetNotificationHintRevealCount(word);
        const std::u32string cps = ZLXText::ToCodePoints(word);
        for (std::size_t i = 0; i < cps.size(); ++i) {
            // Each hidden character becomes a blank and a dash, and words are two blanks apart:
            // "CAT DOG" gives "C - -  D - -".
            text += static_cast<int>(i) < shown ? ZLXText::ToUtf8(cps[i]) : std::string(" -");
        }
    }
    return text;
}

int ZLXPhraseModel::GetNotificationHintRevealCount(std::string_view text) {
    if (text.empty()) return 0;
    // Starts at one for the first letter and adds any punctuation before it, so "(HI" reveals two
    // characters. For punctuation alone the count exceeds the length by one, so callers must
    // compare against it and not index with it.
    int count = 1;
    for (char32_t c : ZLXText::ToCodePoints(text)) {
        if (!ZLXText::IsPunctuation(c)) break;
        ++count;
    }
    return count;
}

bool ZLXPhraseModel::PhraseIsSmall(std::string_view phrase) {
    std::int64_t length = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t blank = phrase.find(' ', start);
        const std::string_view part =
            phrase.substr(start, blank == std::string_view::npos ? phrase.npos : blank - start);
        const std::size_t n = ZLXText::CodePointCount(part);
        // Parts shorter than three characters do not count: "THE CAT IS ON IT" has length 6.
        // Doubled blanks give empty parts, which add nothing.
        if (n >= 3) length += static_cast<std::int64_t>(n);
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    // A phrase exactly at the limit is still small.
    return length <= Services::Get<IZLXGame>().SmallPhraseLength();
}

std::string ZLXPhraseModel::GetSlicingPhrase(std::string_view slicing) {
    std::string text;
    for (char c : slicing) {
        // Going byte by byte is fine for UTF-8, since these marks never occur inside a longer
        // character. "AB|CD<E>" gives "ABCDE".
        if (c != '|' && c != '<' && c != '>') text += c;
    }
    return text;
}

}  // namespace zelto::inline gameplay
