#pragma once

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio_clip.h"
#include "platform/component.h"

// Makes the scene's synthesized clips once the first frame is out instead of while the scene
// is built: the menu track first (its fade-in starts when it is ready), then every sound
// effect, then the game track. The work runs on a thread of its own; finished clips are handed to
// their audio sources on the main thread, in Update. A sound played before its clip is ready
// is made on the spot (a few milliseconds); a track asked for early starts once it is ready.
class AudioClipLoader : public platform::Component {
public:
    enum class Mode {
        Worker,  // a thread of its own makes the clips, from the second frame on
        Manual,  // nothing is made until RunNext: tests decide what is ready when
    };
    static inline Mode mode = Mode::Worker;

    static inline AudioClipLoader* _instance = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Gives sound `number`'s audio sources their clips now, where they still lack them
    // (SoundController::PlaySound asks before it plays).
    void PrepareSound(int number);
    // Manual mode: makes the next missing clip on this thread, handed over in the next
    // Update like the thread's; false when nothing is left to make. The list of what is
    // missing is drawn up at Start, on the first frame.
    bool RunNext();
    // Every music and sound source of the scene has its clip.
    bool AllReady() const;

private:
    struct Job {
        bool music = false;
        int number = 0;  // track or sound number
        int variation = 0;
    };
    struct Made {
        Job job;
        std::shared_ptr<const platform::AudioClip> clip;
    };

    void PlanJobs();
    void Work(const std::stop_token& stop);
    void HandOver();
    void Install(const Job& job, std::shared_ptr<const platform::AudioClip> clip);

    // Fixed before the thread starts; the thread only reads it.
    std::vector<Job> jobs_;
    std::size_t nextManual_ = 0;
    bool firstFrameDone_ = false;
    std::mutex mutex_;
    std::vector<Made> ready_;  // guarded by mutex_
    // Last, so it is joined before the members it uses go away.
    std::jthread worker_;
};
