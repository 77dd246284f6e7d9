/*
 * Holds interleaved mono or stereo samples. Create validates the input and returns null after
 * logging an error, so a clip it returns has whole frames, which Sample relies on for indexing.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, std::vector<float> samples, int channels,
                                             int frequency) {
    if (channels != 1 && channels != 2) {
        Log::Error("AudioClip::Create() clip '" + name + "' has " + std::to_string(channels) +
                   " channels; 1 or 2 are supported");
        return nullptr;
    }
    if (frequency <= 0) {
        Log::Error("AudioClip::Create() clip '" + name + "' has the sample rate " + std::to_string(frequency));
        return nullptr;
    }
    // The channel check above keeps this divisor from being 0. An empty buffer passes and gives a
    // clip of 0 frames.
    if (samples.size() % static_cast<std::size_t>(channels) != 0) {
        Log::Error("AudioClip::Create() clip '" + name + "' does not fill whole frames");
        return nullptr;
    }
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->channels_ = channels;
    clip->frequency_ = frequency;
    // Read the size before the samples are moved: 10 stereo samples make 5 frames.
    clip->frames_ = static_cast<int>(samples.size() / static_cast<std::size_t>(channels));
    clip->data_ = std::move(samples);
    return clip;
}

float AudioClip::Sample(int frame, int channel) const {
    if (frame < 0 || frame >= frames_) return 0.0f;
    // Mono answers for any channel. In stereo, frame 3 of channel 1 is sample 7.
    const int c = channels_ == 1 ? 0 : (channel > 0 ? 1 : 0);
    return data_[static_cast<std::size_t>(frame) * static_cast<std::size_t>(channels_) + static_cast<std::size_t>(c)];
}

}  // namespace engine
