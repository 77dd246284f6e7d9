#pragma once
// An audio mixer: a tree of groups under "Master", each with a volume in
// decibels, and parameters exposed by name that set a group's volume
// ("volSfx", "volMusic" ...). A source sent to a group sounds at its own
// volume times the linear gain of the group and of every group above it.
//
// Decibels: 0 dB is unchanged, -6 dB about half, and -80 dB or less silent.
// Volumes are kept in [-80, 20] dB.
//
// A mixer is shared: groups are handed out as shared pointers that keep
// their mixer alive.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioMixer;

class AudioMixerGroup {
public:
    static constexpr float kMinDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;

    const std::string& name() const { return name_; }
    AudioMixerGroup* parent() const { return parent_; }
    AudioMixer& mixer() const { return *mixer_; }

    float volumeDb() const { return volumeDb_; }
    // Clamped to [kMinDb, kMaxDb]; non-numbers are ignored.
    void SetVolumeDb(float db);
    // The linear gain of this group and its ancestors.
    float gain() const;

private:
    friend class AudioMixer;
    AudioMixerGroup(AudioMixer* mixer, std::string name, AudioMixerGroup* parent)
        : mixer_(mixer), name_(std::move(name)), parent_(parent) {}

    AudioMixer* mixer_;
    std::string name_;
    AudioMixerGroup* parent_;
    float volumeDb_ = 0.0f;
};

class AudioMixer : public std::enable_shared_from_this<AudioMixer> {
public:
    // A mixer with its "Master" group.
    static std::shared_ptr<AudioMixer> Create(std::string name);

    const std::string& name() const { return name_; }
    std::shared_ptr<AudioMixerGroup> master();
    // A new group under `parent` (the master when null); null with a logged
    // error when the name is taken or the parent belongs to another mixer.
    std::shared_ptr<AudioMixerGroup> AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
    // The group of that name, or null.
    std::shared_ptr<AudioMixerGroup> FindGroup(std::string_view name);

    // Exposes the volume of `group` (in dB) as a parameter; false with a
    // logged error when the group is not this mixer's or the name is taken.
    bool ExposeVolume(std::string parameter, AudioMixerGroup* group);
    // Sets an exposed parameter; false with a logged warning when there is
    // no such parameter.
    bool SetFloat(std::string_view parameter, float value);
    // Reads an exposed parameter; false (value unchanged) when there is none.
    bool GetFloat(std::string_view parameter, float& value) const;
    std::vector<std::string> exposedParameters() const;

    // 10^(dB / 20), and 0 at or below kMinDb.
    static float DbToLinear(float db);
    // 20 log10(gain), and kMinDb for gains at or below 10^-4.
    static float LinearToDb(float gain);

private:
    AudioMixer() = default;
    std::shared_ptr<AudioMixerGroup> Share(AudioMixerGroup* group);

    std::string name_;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;  // the master first
    std::map<std::string, AudioMixerGroup*, std::less<>> exposed_;
};

}  // namespace engine
