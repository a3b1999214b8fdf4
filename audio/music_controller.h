#pragma once

#include <string_view>
#include <vector>

#include "audio/music.h"
#include "platform/component.h"

// Plays the background tracks (0 menu, 1 game) with smooth fades.
class MusicController : public platform::Component {
public:
    static constexpr std::string_view kMusicKey = "Music";
    static constexpr float kStartFadeSeconds = 1.0f;

    static inline MusicController* _instance = nullptr;

    MusicFinal music;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void SetVolumeForTracks();
    // Starts track `sound` from its beginning; a track whose clip is still being made
    // starts when it arrives (TrackReady).
    void PlayMusic(int sound);
    void StopMusic();
    // Mutes (false) or unmutes every track and stores "Music" = active.
    void SetMusic(bool active);
    // While the stored music switch is on: mutes or unmutes every track; else nothing.
    void MuteMusicForRewardedVideoAd(bool mute);
    // `fadeInSpeed` is the fade's duration in seconds.
    void PlayMusic_FadeIn(int track, float fadeInSpeed, bool fadeFromZero);
    // Fades down to the track's volume minus `fadeValue` (not below 0); it keeps playing.
    void PlayMusic_FadeOut(int track, float fadeoutSpeed, float fadeValue);

    bool IsMusicOn() const;
    // The clip of `track` has just been given to its audio source: a track that was asked to
    // play meanwhile starts now, at the volume its fade has reached.
    void TrackReady(int track);
    bool IsWaitingForClip(int track) const;

private:
    Music* Track(int track, std::string_view operation);
    platform::Task Music_FadeIn(int track, float fadeInSpeed, bool fadeFromZero);
    platform::Task Music_FadeOut(int track, float fadeoutSpeed, float target);

    std::vector<bool> waiting_;  // by track: asked to play before its clip was there
};
