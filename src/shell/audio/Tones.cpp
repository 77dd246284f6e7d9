/*
 * Turns a melody's comma-separated text into tone indices and keeps the result beside the text it
 * came from. GetSequence compares the two texts on each call, so a changed sequence is parsed
 * again and an unchanged one costs only the comparison. ParseToneIndex decides each part.
 */
#include "shell/audio/Tones.h"

#include <cctype>
#include <charconv>
#include <cstdint>

#include "engine/core/Log.h"

namespace zelto::inline shell {

namespace {

bool ParseToneIndex(std::string_view part, int& value) {
    auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!part.empty() && isSpace(part.front())) part.remove_prefix(1);
    while (!part.empty() && isSpace(part.back())) part.remove_suffix(1);
    // from_chars takes a minus but no plus, so the plus is removed by hand. A second sign is
    // refused, as "+-3" would otherwise give -3.
    if (!part.empty() && part.front() == '+') {
        part.remove_prefix(1);
        if (!part.empty() && (part.front() == '+' || part.front() == '-')) return false;
    }
    if (part.empty()) return false;
    std::int32_t parsed = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), parsed);
    // The end check refuses trailing text: "4x" parses as 4 but stops before the x.
    if (error != std::errc() || end != part.data() + part.size()) return false;
    value = parsed;
    return true;
}

}  // namespace

const std::vector<int>& Tones::Melody::GetSequence() {
    // An empty text counts as unset: no tones and nothing to report.
    if (sequence.empty()) {
        _sequence.reset();
        _sequenceValues.clear();
        return _sequenceValues;
    }
    if (_sequence && *_sequence == sequence) return _sequenceValues;

    std::vector<int> values;
    std::string_view rest = sequence;
    while (true) {
        // An empty part is an error too: "0,,4" logs once and gives 0 and 4.
        const std::size_t cut = rest.find(SEQUENCE_SEPARATOR);
        const std::string_view part = rest.substr(0, cut);
        int value = 0;
        if (ParseToneIndex(part, value)) {
            values.push_back(value);
        } else {
            engine::Log::Error("Unable to parse tone index '" + std::string(part) + "' in melody '" + name + "'");
        }
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    _sequence = sequence;
    _sequenceValues = std::move(values);
    return _sequenceValues;
}

}  // namespace zelto::inline shell
