#pragma once
// A tone set: tone clips (and their reversed forms) indexed from 0, and
// melodies that list tone indices, for melody events.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace zelto::inline shell {

class Tones {
public:
    struct Melody {
        static constexpr char SEQUENCE_SEPARATOR = ',';

        std::string name;
        // Tone indices separated by SEQUENCE_SEPARATOR ("0,2,4").
        std::string sequence;

        // The tone indices of `sequence`, parsed again whenever the text has
        // changed since the last call. A part that is not a decimal integer
        // (white space around it and a sign allowed) is skipped with a logged
        // error.
        const std::vector<int>& GetSequence();

    private:
        std::optional<std::string> _sequence;
        std::vector<int> _sequenceValues;
    };

    // The asset name, for error messages.
    std::string name;
    std::vector<std::shared_ptr<engine::AudioClip>> values;
    std::vector<std::shared_ptr<engine::AudioClip>> reverseValues;
    std::vector<Melody> melodies;
};

}  // namespace zelto::inline shell
