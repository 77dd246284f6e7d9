#pragma once
// A piece of sound in memory: float samples in [-1, 1], mono or stereo
// (interleaved), at a sample rate. Clips are immutable once made and shared
// (std::shared_ptr) by the sources and the sound device that play them.
// AudioSynth makes the game's clips in code.

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // A clip of `samples` (frames x channels, interleaved); null with a
    // logged error when channels is not 1 or 2, the rate is not positive or
    // the samples do not fill whole frames.
    static std::shared_ptr<AudioClip> Create(std::string name, std::vector<float> samples, int channels, int frequency);

    const std::string& name() const { return name_; }
    int channels() const { return channels_; }
    // Sample frames per second.
    int frequency() const { return frequency_; }
    // Sample frames (samples per channel).
    int samples() const { return frames_; }
    // Seconds.
    float length() const { return static_cast<float>(frames_) / static_cast<float>(frequency_); }
    const std::vector<float>& data() const { return data_; }
    // The sample of a frame on a channel (a mono clip gives its one channel
    // for both); 0 outside the clip.
    float Sample(int frame, int channel) const;

private:
    AudioClip() = default;
    std::string name_;
    std::vector<float> data_;
    int channels_ = 1;
    int frequency_ = 44100;
    int frames_ = 0;
};

}  // namespace engine
