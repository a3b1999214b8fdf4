#pragma once

#include <string_view>

#include "audio/sound_number.h"
#include "audio/sounds.h"
#include "platform/component.h"

class AudioClipLoader;

// Plays the short sound effects by their number in the sound list.
class SoundController : public platform::Component {
public:
    static constexpr std::string_view kSoundKey = "Sound";

    static inline SoundController* _instance = nullptr;

    // Re-applies the configured volumes whenever the app regains focus.
    bool soundTesting = false;
    SoundsFinal sounds;
    // Makes a sound's clip on its first play when it is not ready yet; none for scenes whose
    // sources come with their clips.
    AudioClipLoader* clipLoader = nullptr;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

    // A number outside the list is logged as an error and plays nothing.
    void PlaySound(int sound);
    void PlaySound(SoundNumber sound) { PlaySound(static_cast<int>(sound)); }
    // Stops every playing sound except those marked cantPauseSound.
    void StopAllSounds();
    void StopOneSound(int soundToStop);
    // Mutes (false) or unmutes each sound's main source and stores "Sound" = active.
    void SetSounds(bool active);
    void SetSoundVolume();

    bool IsSoundOn() const;
};
