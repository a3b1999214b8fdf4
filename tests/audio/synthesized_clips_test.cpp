// The synthesizer's clips: one for every sound number the game plays, each audible, within
// range and silent at its edges; the two music loops seamless.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stop_token>
#include <string>
#include <thread>

#include "audio/sound_catalog.h"
#include "audio/sound_number.h"
#include "audio/sound_synthesizer.h"

using platform::AudioClip;

namespace {

double Rms(const std::vector<float>& s, std::size_t from, std::size_t count) {
    double sum = 0.0;
    count = std::min(count, s.size() - from);
    for (std::size_t i = from; i < from + count; ++i) {
        sum += static_cast<double>(s[i]) * s[i];
    }
    return count > 0 ? std::sqrt(sum / count) : 0.0;
}

struct ClipFacts {
    bool finite = true;
    float peak = 0.0f;
    double rms = 0.0;
};

ClipFacts Facts(const AudioClip& clip) {
    ClipFacts f;
    for (float s : clip.samples) {
        f.finite = f.finite && std::isfinite(s);
        f.peak = std::max(f.peak, std::abs(s));
    }
    f.rms = Rms(clip.samples, 0, clip.samples.size());
    return f;
}

// The numbers the game's own code plays; the rest are for the scene's controls.
const std::set<int> kPlayedByCode{5, 9, 11, 12, 24, 27, 30, 40, 47, 48, 49, 50};

TEST(SynthesizedClips, EverySoundNumberHasAnAudibleCleanClip) {
    ASSERT_EQ(SoundCatalog::Entries().size(), static_cast<std::size_t>(kSoundCount));
    ASSERT_GE(kSoundCount, 51);
    std::set<std::string> names;
    for (int n = 0; n < kSoundCount; ++n) {
        SCOPED_TRACE("sound " + std::to_string(n));
        const int variations = std::max(1, SoundCatalog::Entries()[n].variations);
        for (int v = 0; v < variations; ++v) {
            auto clip = SoundSynthesizer::MakeSound(n, v);
            ASSERT_NE(clip, nullptr);
            EXPECT_TRUE(names.insert(clip->name).second) << "duplicate name " << clip->name;
            EXPECT_EQ(clip->sampleRate, SoundSynthesizer::kSampleRate);
            const ClipFacts f = Facts(*clip);
            EXPECT_TRUE(f.finite);
            EXPECT_LE(f.peak, 1.0f);
            EXPECT_GT(f.peak, 0.2f) << "too quiet";
            EXPECT_GT(f.rms, 0.01) << "nearly silent";
            // Short effects: between 20 ms and 3 s.
            EXPECT_GT(clip->DurationSeconds(), 0.02);
            EXPECT_LT(clip->DurationSeconds(), 3.0);
            // No click at the edges: the first and last samples are all but silent and the
            // sound ramps in and out over its first and last half millisecond.
            const auto& s = clip->samples;
            EXPECT_LT(std::abs(s.front()), 0.01f);
            EXPECT_LT(std::abs(s.back()), 0.01f);
            const std::size_t edge = static_cast<std::size_t>(clip->sampleRate / 2000);
            EXPECT_LT(Rms(s, 0, edge), 0.1 * f.peak);
            EXPECT_LT(Rms(s, s.size() - edge, edge), 0.1 * f.peak);
        }
    }
}

TEST(SynthesizedClips, SoundsOfDifferentMeaningSoundDifferent) {
    // The numbers code plays must not share one clip: compare their sample data.
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (int n : kPlayedByCode) {
        clips.push_back(SoundSynthesizer::MakeSound(n));
    }
    for (std::size_t a = 0; a < clips.size(); ++a) {
        for (std::size_t b = a + 1; b < clips.size(); ++b) {
            EXPECT_NE(clips[a]->samples, clips[b]->samples)
                << clips[a]->name << " vs " << clips[b]->name;
        }
    }
    // The solved board rings out longer than a tap; a lost game is lower than a win.
    EXPECT_GT(SoundSynthesizer::MakeSound(11)->DurationSeconds(), 1.0);
    EXPECT_LT(SoundSynthesizer::MakeSound(5)->DurationSeconds(), 0.15);
    // Variations are distinct takes of one sound.
    const int varied = static_cast<int>(SoundNumber::DiamondLand);
    EXPECT_NE(SoundSynthesizer::MakeSound(varied, 0)->samples,
              SoundSynthesizer::MakeSound(varied, 1)->samples);
}

// Zero crossings per second: a rough pitch, enough to tell a low tone from a chime.
double CrossingsPerSecond(const AudioClip& clip) {
    int crossings = 0;
    for (std::size_t i = 1; i < clip.samples.size(); ++i) {
        crossings += (clip.samples[i - 1] < 0.0f) != (clip.samples[i] < 0.0f) ? 1 : 0;
    }
    return crossings / clip.DurationSeconds();
}

TEST(SynthesizedClips, TheLostGameIsALowToneAndTheWinAChime) {
    EXPECT_LT(CrossingsPerSecond(*SoundSynthesizer::MakeSound(12)), 600.0);
    EXPECT_GT(CrossingsPerSecond(*SoundSynthesizer::MakeSound(11)), 1000.0);
}

TEST(SynthesizedClips, UnknownNumbersMakeNoClip) {
    for (int n : {-1, kSoundCount, 1000}) {
        EXPECT_EQ(SoundSynthesizer::MakeSound(n), nullptr) << n;
    }
    EXPECT_EQ(SoundSynthesizer::MakeSound(5, 1), nullptr);  // the cell tap has one take
    EXPECT_EQ(SoundSynthesizer::MakeSound(10, 3), nullptr);
    EXPECT_EQ(SoundSynthesizer::MakeMusic(2), nullptr);
    EXPECT_EQ(SoundSynthesizer::MakeMusic(-1), nullptr);
}

TEST(SynthesizedClips, MusicTracksAreCalmSeamlessLoops) {
    auto menu = SoundSynthesizer::MakeMusic(0);
    auto game = SoundSynthesizer::MakeMusic(1);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(game, nullptr);
    EXPECT_NE(menu->samples, game->samples);
    for (const auto& clip : {menu, game}) {
        SCOPED_TRACE(clip->name);
        const ClipFacts f = Facts(*clip);
        EXPECT_TRUE(f.finite);
        EXPECT_LE(f.peak, 1.0f);
        EXPECT_GT(f.rms, 0.02);
        EXPECT_GE(clip->DurationSeconds(), 20.0);
        EXPECT_LE(clip->DurationSeconds(), 40.0);
        // The seam: the step from the last sample back to the first is no bigger than the
        // steps inside the track, and the slope carries on across it.
        const auto& s = clip->samples;
        const std::size_t n = s.size();
        float largestStep = 0.0f;
        for (std::size_t i = 1; i < n; ++i) {
            largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
        }
        const float seam = std::abs(s[0] - s[n - 1]);
        EXPECT_LE(seam, largestStep);
        EXPECT_LT(seam, 0.02f);
        const float slopeBefore = s[n - 1] - s[n - 2];
        const float slopeAfter = s[1] - s[0];
        EXPECT_LT(std::abs(slopeAfter - slopeBefore), 0.01f);
        // Loudness of the last and first second match: no fade or gap at the loop point.
        const std::size_t second = static_cast<std::size_t>(clip->sampleRate);
        const double head = Rms(s, 0, second);
        const double tail = Rms(s, n - second, second);
        EXPECT_NEAR(head / tail, 1.0, 0.5);
        // Calm: nowhere a sudden burst far above the average level.
        EXPECT_LT(f.peak / f.rms, 8.0);
    }
}

TEST(SynthesizedClips, EachClipIsMadeOnceAndSharedAlsoAcrossThreads) {
    SoundSynthesizer::ForgetClips();
    EXPECT_EQ(SoundSynthesizer::FindSound(5), nullptr) << "finding never makes";
    EXPECT_EQ(SoundSynthesizer::FindMusic(0), nullptr);
    const int before = SoundSynthesizer::ClipsMade();
    auto tap = SoundSynthesizer::MakeSound(5);
    EXPECT_EQ(SoundSynthesizer::MakeSound(5), tap);
    EXPECT_EQ(SoundSynthesizer::FindSound(5), tap);
    EXPECT_EQ(SoundSynthesizer::ClipsMade(), before + 1);
    EXPECT_EQ(SoundSynthesizer::FindSound(10, 3), nullptr);

    // Two threads asking at once get one and the same clip, whoever finishes first.
    std::shared_ptr<const AudioClip> a;
    std::shared_ptr<const AudioClip> b;
    {
        std::jthread first([&] { a = SoundSynthesizer::MakeSound(11); });
        std::jthread second([&] { b = SoundSynthesizer::MakeSound(11); });
    }
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(SoundSynthesizer::FindSound(11), a);

    // Forgotten clips stay valid for whoever holds them; the next request makes a new one
    // with the same sound.
    SoundSynthesizer::ForgetClips();
    auto again = SoundSynthesizer::MakeSound(5);
    EXPECT_NE(again, tap);
    EXPECT_EQ(again->samples, tap->samples);
}

TEST(SynthesizedClips, ATrackStoppedWhileBeingMadeIsNotKept) {
    SoundSynthesizer::ForgetClips();
    std::stop_source stop;
    stop.request_stop();
    const int before = SoundSynthesizer::ClipsMade();
    EXPECT_EQ(SoundSynthesizer::MakeMusic(0, stop.get_token()), nullptr);
    EXPECT_EQ(SoundSynthesizer::FindMusic(0), nullptr);
    EXPECT_EQ(SoundSynthesizer::ClipsMade(), before);
    // Made in full the next time.
    auto menu = SoundSynthesizer::MakeMusic(0);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->name, "MenuMusic");
    EXPECT_EQ(SoundSynthesizer::FindMusic(0), menu);
}

}  // namespace
