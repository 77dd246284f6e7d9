/*
 * Turns decibel volumes on a tree of groups into a linear gain. The mixer owns its groups in a
 * flat list with the master first, while raw pointers lead from each group to its parent and from
 * exposed names to groups. A parameter set by name ends in the same clamped setter as a direct
 * call, and gains are worked out afresh on request, so a change anywhere above a group shows at
 * once.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

void AudioMixerGroup::SetVolumeDb(float db) {
    // The clamp would let NaN through, since comparisons with it are false.
    if (std::isnan(db)) return;
    volumeDb_ = std::clamp(db, kMinDb, kMaxDb);
}

float AudioMixerGroup::gain() const {
    float g = 1.0f;
    for (const AudioMixerGroup* group = this; group != nullptr; group = group->parent_) {
        // Gains multiply down the tree: -20 dB under -20 dB gives 0.1 x 0.1 = 0.01. A group at
        // kMinDb contributes 0 and silences everything below it.
        g *= AudioMixer::DbToLinear(group->volumeDb_);
    }
    return g;
}

std::shared_ptr<AudioMixer> AudioMixer::Create(std::string name) {
    std::shared_ptr<AudioMixer> mixer(new AudioMixer());
    mixer->name_ = std::move(name);
    mixer->groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(mixer.get(), "Master", nullptr)));
    return mixer;
}

std::shared_ptr<AudioMixerGroup> AudioMixer::Share(AudioMixerGroup* group) {
    // The aliasing constructor points at the group but counts references on the mixer, which
    // therefore has to be owned by a shared_ptr, as Create arranges.
    return std::shared_ptr<AudioMixerGroup>(shared_from_this(), group);
}

std::shared_ptr<AudioMixerGroup> AudioMixer::master() {
    return Share(groups_.front().get());
}

std::shared_ptr<AudioMixerGroup> AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
    if (parent == nullptr) parent = groups_.front().get();
    if (parent->mixer_ != this) {
        Log::Error("AudioMixer::AddGroup() group '" + name + "': the parent belongs to another mixer");
        return nullptr;
    }
    // Names are unique across the whole mixer, not just under one parent, because lookup ignores
    // the tree.
    if (FindGroup(name)) {
        Log::Error("AudioMixer::AddGroup() mixer '" + name_ + "' has a group '" + name + "' already");
        return nullptr;
    }
    // Each group has its own allocation, so the raw pointers to it survive growth of the vector.
    groups_.push_back(std::unique_ptr<AudioMixerGroup>(new AudioMixerGroup(this, std::move(name), parent)));
    return Share(groups_.back().get());
}

std::shared_ptr<AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) {
    for (auto& g : groups_) {
        if (g->name_ == name) return Share(g.get());
    }
    return nullptr;
}

bool AudioMixer::ExposeVolume(std::string parameter, AudioMixerGroup* group) {
    if (group == nullptr || group->mixer_ != this) {
        Log::Error("AudioMixer::ExposeVolume() '" + parameter + "': the group is not one of mixer '" + name_ + "'");
        return false;
    }
    if (exposed_.count(parameter) != 0) {
        Log::Error("AudioMixer::ExposeVolume() mixer '" + name_ + "' exposes '" + parameter + "' already");
        return false;
    }
    exposed_.emplace(std::move(parameter), group);
    return true;
}

bool AudioMixer::SetFloat(std::string_view parameter, float value) {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) {
        Log::Warning("AudioMixer::SetFloat() mixer '" + name_ + "' exposes no parameter '" + std::string(parameter) +
                     "'");
        return false;
    }
    // True says only that the parameter exists: the value may still be clamped or, if NaN,
    // ignored.
    it->second->SetVolumeDb(value);
    return true;
}

bool AudioMixer::GetFloat(std::string_view parameter, float& value) const {
    auto it = exposed_.find(parameter);
    if (it == exposed_.end()) return false;
    value = it->second->volumeDb();
    return true;
}

std::vector<std::string> AudioMixer::exposedParameters() const {
    std::vector<std::string> names;
    for (const auto& [name, group] : exposed_) names.push_back(name);
    return names;
}

float AudioMixer::DbToLinear(float db) {
    // Written as a negation so that NaN gives silence too.
    if (!(db > AudioMixerGroup::kMinDb)) return 0.0f;
    return std::pow(10.0f, db / 20.0f);
}

float AudioMixer::LinearToDb(float gain) {
    // Keeps zero and negative gains away from the logarithm; 1e-4 is exactly -80 dB.
    if (!(gain > 1e-4f)) return AudioMixerGroup::kMinDb;
    return 20.0f * std::log10(gain);
}

}  // namespace engine
