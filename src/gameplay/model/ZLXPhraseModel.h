#pragma once
// One phrase of a puzzle: its text, its words (upper case, punctuation kept)
// with their clean forms (letters and digits only), the words found so far,
// its pieces by portion, its token and tags.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/model/ChainEvaluator.h"
#include "gameplay/model/ZLXPieceModel.h"
#include "gameplay/model/ZLXTileModel.h"

namespace zelto::inline gameplay {

class ZLXPuzzleModel;

class ZLXPhraseModel {
public:
    // The words of the phrase and the bookkeeping of the found ones. Whether a
    // word is still missing is decided on its clean form.
    class Words {
    public:
        std::vector<std::string> cleanWords;  // clean form of each entry of `words`
        std::vector<std::string> words;       // upper case, punctuation kept, phrase order, repeats kept
        std::vector<std::string> foundWords;  // clean forms, in the order found

        // The letters (every Unicode letter category) and decimal digits of the word.
        static std::string CleanWord(std::string_view word);
        static bool AreMatch(std::string_view wordA, std::string_view wordB);

        // Entries of cleanWords equal to a clean form.
        int ExpectedCount(const std::string& cleanWord) const;
        int FoundCount(const std::string& word) const;
        // Still missing: found fewer times than the phrase holds it.
        bool isNewWord(const std::string& word) const;
        // isNewWord for a word already in clean form.
        bool isNewCleanWord(const std::string& cleanWord) const;
        // The clean form of a word: the one kept for an entry of `words`, else
        // the one kept from an earlier question (the runs the evaluation
        // reads come again and again), cleaned on first sight.
        const std::string& CleanFormOf(const std::string& word) const;
        // Records the clean form of a word that is still missing; a word found
        // as often as the phrase holds it is not recorded again.
        void AddFound(const std::string& word);
        int numFoundWords() const { return static_cast<int>(foundWords.size()); }
        bool isComplete() const { return foundWords.size() == words.size(); }
        void Complete() { foundWords = cleanWords; }
        std::vector<std::string> GetFoundWords() const { return foundWords; }
        void Reset() { foundWords.clear(); }

    private:
        static constexpr std::size_t kCleanFormsKept = 256;
        mutable std::unordered_map<std::string, std::string> cleanForms_;
    };

    // The phrase's pieces: the default pieces as read, and the working clones
    // that go onto the board. The phrase owns both.
    class Pieces {
    public:
        explicit Pieces(ZLXPhraseModel* phrase = nullptr) : phrase_(phrase) {}
        Pieces(const Pieces&) = delete;
        Pieces& operator=(const Pieces&) = delete;

        std::vector<std::unique_ptr<ZLXPieceModel>> pieces;         // working clones, one per default piece
        std::vector<std::unique_ptr<ZLXPieceModel>> defaultPieces;  // as read, after the early-spawn moves
        // The pieces the record lists under this phrase, in record order,
        // wherever they spawn; the writer writes these.
        std::vector<ZLXPieceModel*> recordPieces;

        // Takes the pieces as read; counts the portions over the pieces that
        // spawn in this phrase; builds the working clones.
        void Load(int phraseIndex, std::vector<std::unique_ptr<ZLXPieceModel>> pieceData);
        // Counts the portions again over the default pieces that spawn in this
        // phrase's play: those whose spawn phrase is this one and, when play
        // resumes at `resumeStart`, those that would have spawned before it.
        void CountPortions(int phraseIndex, int resumeStart);
        // Rebuilds the working clones from the default pieces.
        void Reset();
        // Every tile of the default pieces, piece by piece, group by group.
        std::vector<ZLXTileModel*> GetTiles() const;
        std::int32_t numPortions() const { return numPortions_; }

    private:
        ZLXPhraseModel* phrase_;
        std::int32_t numPortions_ = 0;
    };

    // Stamps the answer places onto the tiles of the answer layout: every
    // rightward run that spells a word of the phrase.
    class WordIndexAllocator : public Tarnwick::ZeltoCore::ChainEvaluator<ZLXTileModel, std::string> {
    public:
        explicit WordIndexAllocator(const Words& wordGroup_);
        bool TryEvaluateChain(std::vector<ZLXTileModel*>& chain, std::string& data) override;

        const Words& wordGroup;
    };

    ZLXPhraseModel() = default;
    ZLXPhraseModel(const ZLXPhraseModel&) = delete;
    ZLXPhraseModel& operator=(const ZLXPhraseModel&) = delete;

    std::string phrase;                    // as written in the record
    std::vector<std::string> phraseWords;  // the words as split, shown by the phrase box
    std::vector<std::string> tags;         // "SHAREABLE" marks a phrase that may be shared
    std::string slicing;                   // empty when none
    std::string token;                     // id of the token this phrase unlocks; empty when none
    std::string tokenWord;                 // the word carrying the token; empty when none
    ZLXPuzzleModel* puzzle = nullptr;      // the owner
    std::int32_t phraseIndex = 0;
    std::unique_ptr<Pieces> pieces;  // none when the record has no pieces
    Words words;
    std::vector<std::string> tokensFound;
    std::int32_t portionIndex = -1;  // the portion last put on the board

    bool hasTokenWord() const { return !token.empty() && !tokenWord.empty(); }
    // A token word whose token is still to be unlocked.
    bool hasTokenToUnlock() const;
    bool isTokenWord(const std::string& word) const;
    bool isSharable() const;
    bool hasNextPortion() const;
    // Some default piece spawns in another phrase.
    bool isBubbled() const;
    bool IsWord(const std::string& word) const { return words.isNewWord(word); }
    bool isComplete() const { return words.isComplete(); }
    float GetProgress() const;
    void Reset();

    // Each word with its first character(s) shown and the rest as " -".
    std::string GetHintedPhrase() const;
    static int GetNotificationHintRevealCount(std::string_view text);
    static bool PhraseIsSmall(std::string_view phrase);
    static std::string GetSlicingPhrase(std::string_view slicing);

    // Stamps the default pieces' WordInfo entries and rebuilds the working pieces.
    void ScanForWords();
};

}  // namespace zelto::inline gameplay
