#include "audio/audio_clip_loader.h"

#include <algorithm>
#include <utility>

#include "audio/music_controller.h"
#include "audio/sound_controller.h"
#include "audio/sound_synthesizer.h"
#include "platform/published_instance.h"

using platform::AudioClip;
using platform::AudioSource;

namespace {

// The source that plays variation `variation` of a sound; the main clip is variation 0.
AudioSource* SourceOf(Sounds& entry, int variation, bool main) {
    if (main) {
        return variation == 0 ? entry.clip : nullptr;
    }
    return variation < static_cast<int>(entry.variations.size())
               ? entry.variations[static_cast<std::size_t>(variation)]
               : nullptr;
}

bool Lacks(const AudioSource* source) {
    return source != nullptr && !source->clip;
}

}  // namespace

void AudioClipLoader::Awake() {
    platform::PublishInstance(_instance, this);
}

void AudioClipLoader::OnDestroy() {
    if (worker_.joinable()) {
        worker_.request_stop();
        worker_.join();
    }
    if (SoundController::_instance != nullptr && SoundController::_instance->clipLoader == this) {
        SoundController::_instance->clipLoader = nullptr;
    }
    platform::WithdrawInstance(_instance, this);
}

void AudioClipLoader::Start() {
    PlanJobs();
}

void AudioClipLoader::Update() {
    // The thread starts once the first frame is out, so it takes no time from that frame.
    if (!firstFrameDone_) {
        firstFrameDone_ = true;
    } else if (mode == Mode::Worker && !worker_.joinable() && !jobs_.empty()) {
        worker_ = std::jthread([this](std::stop_token stop) { Work(stop); });
    }
    HandOver();
}

void AudioClipLoader::PlanJobs() {
    jobs_.clear();
    MusicController* music = MusicController::_instance;
    auto addTracks = [&](bool menu) {
        if (music == nullptr) {
            return;
        }
        for (std::size_t track = 0; track < music->music.size(); ++track) {
            if ((track == 0) == menu && Lacks(music->music[track].clip)) {
                jobs_.push_back({.music = true, .number = static_cast<int>(track)});
            }
        }
    };
    // The menu track is what the player hears first. The effects come next: one not made yet
    // costs the main thread its making on its first play, while a track asked for early only
    // starts a little later under its fade. The game track last.
    addTracks(true);
    if (SoundController* sound = SoundController::_instance) {
        for (std::size_t n = 0; n < sound->sounds.size(); ++n) {
            Sounds& entry = sound->sounds[n];
            const int takes = std::max<int>(1, static_cast<int>(entry.variations.size()));
            for (int v = 0; v < takes; ++v) {
                if (Lacks(SourceOf(entry, v, true)) || Lacks(SourceOf(entry, v, false))) {
                    jobs_.push_back({.number = static_cast<int>(n), .variation = v});
                }
            }
        }
    }
    addTracks(false);
}

// The worker thread: it touches no scene object, only the synthesizer and ready_.
void AudioClipLoader::Work(const std::stop_token& stop) {
    for (const Job& job : jobs_) {
        if (stop.stop_requested()) {
            return;
        }
        std::shared_ptr<const AudioClip> clip =
            job.music ? SoundSynthesizer::MakeMusic(job.number, stop)
                      : SoundSynthesizer::MakeSound(job.number, job.variation);
        if (clip) {
            std::lock_guard lock(mutex_);
            ready_.push_back({job, std::move(clip)});
        }
    }
}

bool AudioClipLoader::RunNext() {
    if (mode != Mode::Manual || nextManual_ >= jobs_.size()) {
        return false;
    }
    const Job job = jobs_[nextManual_++];
    std::shared_ptr<const AudioClip> clip =
        job.music ? SoundSynthesizer::MakeMusic(job.number)
                  : SoundSynthesizer::MakeSound(job.number, job.variation);
    if (clip) {
        std::lock_guard lock(mutex_);
        ready_.push_back({job, std::move(clip)});
    }
    return true;
}

void AudioClipLoader::HandOver() {
    std::vector<Made> made;
    {
        std::lock_guard lock(mutex_);
        made.swap(ready_);
    }
    for (Made& m : made) {
        Install(m.job, std::move(m.clip));
    }
}

void AudioClipLoader::Install(const Job& job, std::shared_ptr<const AudioClip> clip) {
    if (job.music) {
        MusicController* music = MusicController::_instance;
        if (music == nullptr || job.number >= static_cast<int>(music->music.size())) {
            return;
        }
        AudioSource* source = music->music[static_cast<std::size_t>(job.number)].clip;
        if (Lacks(source)) {
            source->clip = std::move(clip);
            music->TrackReady(job.number);
        }
        return;
    }
    SoundController* sound = SoundController::_instance;
    if (sound == nullptr || job.number >= static_cast<int>(sound->sounds.size())) {
        return;
    }
    Sounds& entry = sound->sounds[static_cast<std::size_t>(job.number)];
    for (bool main : {true, false}) {
        AudioSource* source = SourceOf(entry, job.variation, main);
        if (Lacks(source)) {
            source->clip = clip;
        }
    }
}

void AudioClipLoader::PrepareSound(int number) {
    SoundController* sound = SoundController::_instance;
    if (sound == nullptr || number < 0 || number >= static_cast<int>(sound->sounds.size())) {
        return;
    }
    Sounds& entry = sound->sounds[static_cast<std::size_t>(number)];
    const int takes = std::max<int>(1, static_cast<int>(entry.variations.size()));
    for (int v = 0; v < takes; ++v) {
        if (Lacks(SourceOf(entry, v, true)) || Lacks(SourceOf(entry, v, false))) {
            // Already made by the thread (and waiting for Update) or made now.
            Install({.number = number, .variation = v}, SoundSynthesizer::MakeSound(number, v));
        }
    }
}

bool AudioClipLoader::AllReady() const {
    if (const MusicController* music = MusicController::_instance) {
        for (const Music& m : music->music) {
            if (Lacks(m.clip)) {
                return false;
            }
        }
    }
    if (const SoundController* sound = SoundController::_instance) {
        for (const Sounds& s : sound->sounds) {
            if (Lacks(s.clip)) {
                return false;
            }
            for (const AudioSource* v : s.variations) {
                if (Lacks(v)) {
                    return false;
                }
            }
        }
    }
    return true;
}
