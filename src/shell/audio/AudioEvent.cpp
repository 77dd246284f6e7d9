/*
 * Turns sound events into playback: a clip event plays its one clip, a melody event picks a tone
 * of a melody and plays the matching clip. The position in a melody lives in context, which
 * CreateContext fills with a copy of the tone sequence on first use. Play reads the current step
 * and then moves it, while SetAlignment places it for aligned melodies. Both kinds of event end in
 * PlayClip.
 */
#include "shell/audio/AudioEvent.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/HapticsController.h"
#include "shell/audio/Tones.h"

namespace zelto::inline shell {

void AudioEvent::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) const {
    if (clip) {
        if (AudioManager* manager = AudioManager::instance()) manager->Play(channel, clip, volume);
    }
    HapticsController::Vibrate(hapticEvent);
}

void AudioClipEvent::Play() {
    PlayClip(clip);
}

// Copies the sequence, so a later change to tones or melodyIndex affects the step order only after
// Reset. With no tone set or a melodyIndex out of range the sequence stays empty.
void AudioMelodyEvent::CreateContext() {
    MelodyContext created;
    if (tones && melodyIndex >= 0 && melodyIndex < static_cast<int>(tones->melodies.size())) {
        created.melodySequence = tones->melodies[static_cast<std::size_t>(melodyIndex)].GetSequence();
    }
    const int length = static_cast<int>(created.melodySequence.size());
    created.sequenceIndex = type == MelodyType::resetToRandom ? engine::Random::Shared().Range(0, length) : 0;
    created.isReverse = false;
    context = std::move(created);
}

void AudioMelodyEvent::SetAlignment(int index, bool isReverse) {
    if (type != MelodyType::aligned) return;
    if (!context) CreateContext();
    context->isReverse = isReverse;
    // For a melody of 5 steps, index 7 becomes 4 and index -2 becomes 0.
    const int length = static_cast<int>(context->melodySequence.size());
    // The lower bound first: an empty melody gives -1, which Play reports.
    context->sequenceIndex = std::min(std::max(index, 0), length - 1);
}

void AudioMelodyEvent::Play() {
    if (!context) CreateContext();
    MelodyContext& c = *context;
    const int length = static_cast<int>(c.melodySequence.size());
    const std::string melodyName = tones && melodyIndex >= 0 && melodyIndex < static_cast<int>(tones->melodies.size())
                                       ? tones->melodies[static_cast<std::size_t>(melodyIndex)].name
                                       : std::string();
    const std::string toneSetName = tones ? tones->name : std::string();

    if (c.sequenceIndex < 0 || c.sequenceIndex >= length) {
        engine::Log::Error("Sequence index '" + std::to_string(c.sequenceIndex) + "' is out of range in Melody '" +
                           melodyName + "' in Tone Set '" + toneSetName + "'");
    } else {
        const int tone = c.melodySequence[static_cast<std::size_t>(c.sequenceIndex)];
        const int toneCount = tones ? static_cast<int>(tones->values.size()) : 0;
        if (tone < 0 || tone >= toneCount) {
            engine::Log::Error("Tone index '" + std::to_string(tone) + "' is out of range in Melody '" + melodyName +
                               "' in Tone Set '" + toneSetName + "'");
        } else if (c.isReverse) {
            if (!tones->reverseValues.empty()) {
                const std::size_t last = tones->reverseValues.size() - 1;
                // A shorter reversed set repeats its last clip: with 4 reversed clips, tone 6
                // plays index 3.
                PlayClip(tones->reverseValues[std::min(static_cast<std::size_t>(tone), last)]);
            }
        } else {
            PlayClip(tones->values[static_cast<std::size_t>(tone)]);
        }
    }

    // Runs even after an error above, so one bad tone does not hold a stepping melody in place.
    // With 4 steps, index 3 wraps to 0; an aligned melody keeps its step until SetAlignment moves
    // it.
    switch (type) {
        case MelodyType::resetToRandom:
        case MelodyType::continuous:
            c.sequenceIndex = c.sequenceIndex + 1 >= length ? 0 : c.sequenceIndex + 1;
            break;
        case MelodyType::random:
            c.sequenceIndex = engine::Random::Shared().Range(0, length);
            break;
        case MelodyType::aligned:
            break;
    }
}

}  // namespace zelto::inline shell
