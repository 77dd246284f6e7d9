/*
 * Keeps the ad-free end time and the comma-joined chapter ids in the section's dictionary, and
 * merges two copies of that section. The public accessors hand their bodies to Guard or GuardDo,
 * giving Guard the value to fall back on; writers change Values() first and then call Save(false).
 * Ad-free questions are answered by comparing the stored end with the current timestamp, so no
 * remaining time is stored. Chapter queries rebuild the list from the text on each call.
 */
#include "playerdata/PurchasesDataValue.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "playerdata/SynchronisedData.h"

namespace zelto::inline playerdata {

namespace {

constexpr auto kLevel = engine::LogLevel::Error;

std::string Join(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += ",";
        text += items[i];
    }
    return text;
}

// `first`'s entries, then those of `second` not yet held; no repeats.
std::vector<std::string> JoinWithoutRepeats(const std::vector<std::string>& first,
                                            const std::vector<std::string>& second) {
    std::vector<std::string> joined;
    for (const auto* list : {&first, &second}) {
        for (const std::string& item : *list) {
            if (std::find(joined.begin(), joined.end(), item) == joined.end()) joined.push_back(item);
        }
    }
    return joined;
}

}  // namespace

double PurchasesDataValue::GetCurrentTimestamp() {
    return SynchronisedDataBase::GetCurrentTimestamp();
}

// "a,b" gives two pieces and "a,,b" gives three, the middle one empty. A text without a comma is
// one piece, so an empty text gives one empty piece and not an empty list.
std::vector<std::string> PurchasesDataValue::SplitChapters(const std::string& text) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) {
            items.push_back(text.substr(start));
            return items;
        }
        items.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
}

// Has no Guard of its own, so its callers run it inside theirs. A missing field gives an empty
// list without going through SplitChapters().
std::vector<std::string> PurchasesDataValue::Chapters() {
    if (auto text = ReadOptional<std::string>(KEY_PURCHASED_CHAPTERS)) return SplitChapters(*text);
    return {};
}

double PurchasesDataValue::GetAdFreeTimestamp() {
    return Guard("PurchasesDataValue::GetAdFreeTimestamp()", kLevel, 0.0,
                 [&] { return Read<double>(KEY_AD_FREE_TIMESTAMP, 0.0); });
}

bool PurchasesDataValue::SetAdFreeTimestamp(double timestamp) {
    return GuardDo("PurchasesDataValue::SetAdFreeTimestamp()", kLevel, [&] {
        Values()[KEY_AD_FREE_TIMESTAMP] = timestamp;
        Save(false);
    });
}

bool PurchasesDataValue::AddAdFreeDays(int days) {
    return GuardDo("PurchasesDataValue::AddAdFreeDays()", kLevel, [&] {
        // The later of now and the stored end is the base. With now at 1000 and the end at 5000,
        // one day gives 5000 + 86400 = 91400; with the end at 500 it gives 87400.
        const double from = std::max(GetCurrentTimestamp(), Read<double>(KEY_AD_FREE_TIMESTAMP, 0.0));
        Values()[KEY_AD_FREE_TIMESTAMP] = from + DaysToTimestamp(days);
        Save(false);
    });
}

bool PurchasesDataValue::HasAdFreeDaysRemaining() {
    return Guard("PurchasesDataValue::HasAdFreeDaysRemaining()", kLevel, false,
                 [&] { return GetCurrentTimestamp() < Read<double>(KEY_AD_FREE_TIMESTAMP, 0.0); });
}

int PurchasesDataValue::GetAdFreeDays() {
    return Guard("PurchasesDataValue::GetAdFreeDays()", kLevel, 0, [&] {
        // An end in the past counts as zero, not as negative days. With 86401 seconds left the
        // quotient is just over 1 and rounds up to 2.
        const double left = std::max(0.0, Read<double>(KEY_AD_FREE_TIMESTAMP, 0.0) - GetCurrentTimestamp());
        const double days = std::ceil(left / SECONDS_IN_DAY);
        // The cap is applied while the value is still a double, because converting a double beyond
        // the int range is undefined behaviour.
        return static_cast<int>(std::min(days, static_cast<double>(std::numeric_limits<int>::max())));
    });
}

bool PurchasesDataValue::HasPurchasedChapter(const std::string& packId) {
    return Guard("PurchasesDataValue::HasPurchasedChapter()", kLevel, false, [&] {
        const auto chapters = Chapters();
        return std::find(chapters.begin(), chapters.end(), packId) != chapters.end();
    });
}

bool PurchasesDataValue::AddPurchasedChapter(const std::string& packId) {
    return GuardDo("PurchasesDataValue::AddPurchasedChapter()", kLevel, [&] {
        auto chapters = Chapters();
        if (std::find(chapters.begin(), chapters.end(), packId) != chapters.end()) return;
        chapters.push_back(packId);
        // The whole list is written back as one text. An id must not contain a comma, since
        // SplitChapters() cuts at each one.
        Values()[KEY_PURCHASED_CHAPTERS] = Join(chapters);
        Save(false);
    });
}

int PurchasesDataValue::GetPurchasedChapterCount() {
    return Guard("PurchasesDataValue::GetPurchasedChapterCount()", kLevel, 0,
                 [&] { return static_cast<int>(Chapters().size()); });
}

std::optional<DataValue::Dict> PurchasesDataValue::Merge(const Dict* local, const Dict* server) const {
    // The base class decides first, and its result is final when it gives one. Both pointers must
    // be non-null below, where they are dereferenced.
    if (auto decided = DataValue::Merge(local, server)) return decided;
    if (local == nullptr || server == nullptr) return std::nullopt;
    Dict result = Dict::object();
    result[KEY_AD_FREE_TIMESTAMP] = std::max(ReadField<double>(*local, KEY_AD_FREE_TIMESTAMP, 0.0, _key),
                                             ReadField<double>(*server, KEY_AD_FREE_TIMESTAMP, 0.0, _key));
    const auto localText = ReadOptionalField<std::string>(*local, KEY_PURCHASED_CHAPTERS, _key);
    const auto serverText = ReadOptionalField<std::string>(*server, KEY_PURCHASED_CHAPTERS, _key);
    // When neither side has the field it stays out of the result; an empty text would read back as
    // one empty id.
    if (localText || serverText) {
        const auto mine = localText ? SplitChapters(*localText) : std::vector<std::string>{};
        const auto theirs = serverText ? SplitChapters(*serverText) : std::vector<std::string>{};
        // Which list leads is decided by the text alone, so both devices agree.
        const std::string localFirst = Join(JoinWithoutRepeats(mine, theirs));
        const std::string serverFirst = Join(JoinWithoutRepeats(theirs, mine));
        // With local "b,a" and server "a,c" the candidates are "b,a,c" and "a,c,b", and the
        // smaller text "a,c,b" is kept. Swapping the sides gives the same two candidates, hence
        // the same result.
        result[KEY_PURCHASED_CHAPTERS] = std::min(localFirst, serverFirst);
    }
    KeepOtherMembers(result, *local, *server, {KEY_AD_FREE_TIMESTAMP, KEY_PURCHASED_CHAPTERS});
    CheckResetTimestamp(result, local, server);
    return result;
}

}  // namespace zelto::inline playerdata
