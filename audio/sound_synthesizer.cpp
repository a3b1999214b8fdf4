#include "audio/sound_synthesizer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <numbers>
#include <span>
#include <stop_token>
#include <string>
#include <vector>

#include "audio/sound_catalog.h"
#include "audio/sound_number.h"
#include "audio/sound_recipes.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Music is soft and low-passed at 5 kHz: half the rate keeps it whole at half the memory.
constexpr int kMusicRate = SoundSynthesizer::kSampleRate / 2;
// Finish scales a clip until its loudest sample reaches this level, so the amp values in
// MakeEffect only set the balance inside one clip. Quieter effects pass a fraction: 0.85 * 0.8 =
// 0.68.
constexpr float kEffectPeak = 0.85f;
constexpr float kMusicPeak = 0.5f;
// Every effect opens and closes with a short ramp so the speaker never sees a step.
constexpr float kEdgeRamp = 0.003f;

// One period of a sine, read with linear interpolation: std::sin per sample would make the
// two music tracks cost a good part of a second.
class SineTable {
public:
    // 4096 is 2^12, which is why At takes the top 12 bits of a phase as its index. Another size
    // needs another shift, mask and divisor there.
    static constexpr int kSize = 4096;
    SineTable() {
        // One entry more than a turn has steps: it repeats the start of the sine, so reading entry
        // i + 1 stays inside the table when i is 4095.
        for (int i = 0; i <= kSize; ++i) {
            table_[i] = std::sin(2.0f * kPi * static_cast<float>(i) / kSize);
        }
    }
    // A 32-bit phase: one full turn is 2^32, so integer multiples wrap for free.
    float At(std::uint32_t phase) const {
        // A quarter turn is 2^30; shifted right by 20 that is entry 1024, the sine's peak. The low
        // 20 bits say how far the phase lies between two entries.
        std::uint32_t i = phase >> 20;
        float f = static_cast<float>(phase & 0xFFFFFu) * (1.0f / 1048576.0f);
        return table_[i] + (table_[i + 1] - table_[i]) * f;
    }
    // `phase` in cycles, any value.
    float operator()(double phase) const {
        // floor, not truncation, so negative phases also land in the right place: -0.25 becomes
        // 0.75.
        double frac = phase - std::floor(phase);
        double pos = frac * kSize;
        int i = static_cast<int>(pos);
        float f = static_cast<float>(pos - i);
        return table_[i] + (table_[i + 1] - table_[i]) * f;
    }

private:
    std::array<float, kSize + 1> table_{};
};

// Built on first use; the language makes that initialization thread-safe. The table never changes
// afterwards, so the loader's thread and the main thread read it without a lock.
const SineTable& Sine() {
    static const SineTable table;
    return table;
}

// Note 69 is 440 Hz and 12 notes double the frequency: 81 gives 880 Hz, 60 about 261.6 Hz.
// Fractions of a note are allowed.
float Midi(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

// Smooth ramp 0 -> 1 for x in 0..1, flat at both ends so an envelope never kinks.
float Ramp(float x) {
    // Does not clamp, so x must lie in 0..1; the walker's own time tests see to that.
    return x * x * (3.0f - 2.0f * x);
}

// Walks an envelope sample by sample: exponential decay by multiplication, ramps from the
// table, so a long pad costs no transcendental calls per sample.
class EnvelopeWalker {
public:
    EnvelopeWalker(const Envelope& e, float dur, float rate)
        : e_(e), dur_(dur), decayMul_(e.decay > 0.0f ? std::exp(-1.0f / (e.decay * rate)) : 1.0f) {}

    // Each call past the attack lowers level_, so call this once per sample with rising times, and
    // use a fresh walker for each note.
    float At(float t) {
        if (t < 0.0f || t > dur_) {
            return 0.0f;
        }
        if (e_.swell) {
            // Half a turn of the sine over the note's length: 0 at both ends and 1 in the middle.
            // Squaring it flattens the start and the end.
            float s = Sine()(0.5 * t / dur_);
            return s * s;
        }
        float a = 1.0f;
        if (t < e_.attack) {
            a = Ramp(t / e_.attack);
        } else {
            level_ *= decayMul_;
        }
        float r = 1.0f;
        // Attack and release are multiplied, so a note too short to hold both still starts and
        // ends at silence.
        float relStart = dur_ - e_.release;
        if (e_.release > 0.0f && t > relStart) {
            r = 1.0f - Ramp((t - relStart) / e_.release);
        }
        return a * level_ * r;
    }

private:
    Envelope e_;
    float dur_;
    float decayMul_;
    float level_ = 1.0f;
};

// One sine of a wave: its frequency relative to the note, its share of the level, and a fall of
// its own on top of the note's envelope. A negative amp turns the phase by half a turn.
struct Partial {
    float ratio;
    float amp;
    float decayPerSecond;  // 0: lasts as long as the note
};
// Must be no smaller than the longest table in PartialsOf, at present the bell's five: Tone sizes
// its per-partial arrays by it and does not check.
constexpr std::size_t kMaxPartials = 5;

std::span<const Partial> PartialsOf(Wave wave) {
    static constexpr std::array<Partial, 1> kSine{{{1.0f, 1.0f, 0.0f}}};
    static constexpr std::array<Partial, 2> kSoft{{{1.0f, 1.0f, 0.0f}, {2.0f, 0.22f, 0.0f}}};
    // The start of the triangle wave's series: odd multiples k with level 1/k² and alternating
    // signs, cut off after the seventh.
    static constexpr std::array<Partial, 4> kTriangle{{{1.0f, 1.0f, 0.0f},
                                                       {3.0f, -1.0f / 9.0f, 0.0f},
                                                       {5.0f, 1.0f / 25.0f, 0.0f},
                                                       {7.0f, -1.0f / 49.0f, 0.0f}}};
    // Upper partials of a bell die first; the ratios are not whole, which is what rings.
    static constexpr std::array<Partial, 5> kBell{{{1.0f, 1.0f, 1.0f},
                                                   {2.01f, 0.45f, 4.0f},
                                                   {2.76f, 0.32f, 7.0f},
                                                   {4.07f, 0.16f, 10.0f},
                                                   {5.43f, 0.09f, 13.0f}}};
    // The overtone falls by 60 per second, so it is down to about 37% after 17 ms: heard as the
    // knock, gone before the note is.
    static constexpr std::array<Partial, 2> kMarimba{{{1.0f, 1.0f, 0.0f}, {3.93f, 0.35f, 60.0f}}};
    static constexpr std::array<Partial, 3> kGlass{
        {{1.0f, 1.0f, 0.0f}, {2.0f, 0.18f, 0.0f}, {3.0f, 0.07f, 0.0f}}};
    // The second voice is 0.4% sharp. At 220 Hz that is 0.88 Hz, so the two drift in and out of
    // step a little less than once a second.
    static constexpr std::array<Partial, 3> kPad{
        {{1.0f, 1.0f, 0.0f}, {1.004f, 0.67f, 0.0f}, {2.0f, 0.18f, 0.0f}}};
    switch (wave) {
        case Wave::Pad:
            return kPad;
        case Wave::Sine:
            return kSine;
        case Wave::Soft:
            return kSoft;
        case Wave::Triangle:
            return kTriangle;
        case Wave::Bell:
            return kBell;
        case Wave::Marimba:
            return kMarimba;
        case Wave::Glass:
            return kGlass;
    }
    // Each wave returns above; this is left for a value outside the enumeration.
    return kSine;
}

// A mono buffer that tones and noise are mixed into. A looping buffer wraps whatever runs
// past its end back to its start, so a loop's seam is as smooth as any other point.
class Mix {
public:
    // At least one sample is allocated, so the wrap in Add never takes a remainder by zero. The
    // size uses rate_, which works only because rate_ is declared before samples_ and so is
    // initialized first.
    Mix(float seconds, bool loop, int sampleRate = SoundSynthesizer::kSampleRate)
        : rate_(static_cast<float>(sampleRate)),
          samples_(static_cast<std::size_t>(std::max(1.0f, seconds * rate_))),
          loop_(loop) {}

    std::vector<float>& samples() { return samples_; }
    float seconds() const { return static_cast<float>(samples_.size()) / rate_; }

    void Tone(float start, float dur, float freq, float amp, Wave wave, Envelope env = {},
              float freqEnd = 0.0f, float vibrato = 0.0f) {
        if (freqEnd <= 0.0f) {
            freqEnd = freq;
        }
        const SineTable& sine = Sine();
        const int first = static_cast<int>(start * rate_);
        const int count = static_cast<int>(dur * rate_);
        if (count <= 0) {
            return;
        }
        const std::span<const Partial> partials = PartialsOf(wave);
        // Fixed-point phases per partial; the glide and the partials' decays are per-sample
        // factors, so the loop has no transcendental calls.
        std::array<std::uint32_t, kMaxPartials> phase{};
        std::array<float, kMaxPartials> level{};
        std::array<float, kMaxPartials> fall{};
        for (std::size_t k = 0; k < partials.size(); ++k) {
            level[k] = partials[k].amp;
            fall[k] = std::exp(-partials[k].decayPerSecond / rate_);
        }
        constexpr double kTurn = 4294967296.0;
        const double glideMul = std::exp(std::log(freqEnd / freq) / count);
        const bool steady = freqEnd == freq && vibrato <= 0.0f;
        const std::uint32_t lfoStep = static_cast<std::uint32_t>(5.0 / rate_ * kTurn);
        std::uint32_t lfo = 0;
        EnvelopeWalker envelope(env, dur, rate_);
        double inc = freq / rate_ * kTurn;
        std::array<std::uint32_t, kMaxPartials> partialInc{};
        auto setIncrements = [&](double step) {
            for (std::size_t k = 0; k < partials.size(); ++k) {
                partialInc[k] = static_cast<std::uint32_t>(
                    static_cast<std::uint64_t>(step * partials[k].ratio));
            }
        };
        setIncrements(inc);
        // Blocks: the envelope once per sample, then each partial in its own tight loop.
        constexpr int kBlock = 256;
        std::array<float, kBlock> gain{};
        std::array<float, kBlock> sum{};
        for (int b0 = 0; b0 < count; b0 += kBlock) {
            const int n = std::min(kBlock, count - b0);
            for (int i = 0; i < n; ++i) {
                gain[i] = amp * envelope.At(static_cast<float>(b0 + i) / rate_);
                sum[i] = 0.0f;
            }
            if (steady) {
                for (std::size_t k = 0; k < partials.size(); ++k) {
                    std::uint32_t p = phase[k];
                    const std::uint32_t step = partialInc[k];
                    float l = level[k];
                    const float f = fall[k];
                    for (int i = 0; i < n; ++i) {
                        sum[i] += l * sine.At(p);
                        p += step;
                        l *= f;
                    }
                    phase[k] = p;
                    level[k] = l;
                }
            } else {
                for (int i = 0; i < n; ++i) {
                    double step = inc;
                    if (vibrato > 0.0f) {
                        step *= 1.0 + vibrato * sine.At(lfo);
                        lfo += lfoStep;
                    }
                    inc *= glideMul;
                    setIncrements(step);
                    for (std::size_t k = 0; k < partials.size(); ++k) {
                        sum[i] += level[k] * sine.At(phase[k]);
                        phase[k] += partialInc[k];
                        level[k] *= fall[k];
                    }
                }
            }
            for (int i = 0; i < n; ++i) {
                Add(first + b0 + i, gain[i] * sum[i]);
            }
        }
    }

    // Noise through a band-pass whose centre glides from `lowHz` to `highHz`.
    void Noise(float start, float dur, float amp, float fromHz, float toHz, Envelope env = {},
               float q = 1.2f) {
        const int first = static_cast<int>(start * rate_);
        const int count = static_cast<int>(dur * rate_);
        if (count <= 0) {
            return;
        }
        const float glideMul = std::exp(std::log(toHz / fromHz) / static_cast<float>(count));
        float fc = fromHz;
        float f = 0.0f;
        float low = 0.0f;
        float band = 0.0f;
        EnvelopeWalker envelope(env, dur, rate_);
        for (int i = 0; i < count; ++i) {
            float t = static_cast<float>(i) / rate_;
            // The filter coefficient follows the glide every 32 samples: close enough, and
            // a sine per sample would dominate the cost.
            if ((i & 31) == 0) {
                f = 2.0f * std::sin(kPi * std::min(fc, rate_ / 6.0f) / rate_);
            }
            fc *= glideMul;
            float in = NextNoise();
            // Chamberlin state-variable filter, band-pass output.
            low += f * band;
            float high = in - low - band / q;
            band += f * high;
            Add(first + i, amp * envelope.At(t) * band);
        }
    }

    // A feedback echo computed around the loop twice, so the second lap is periodic.
    void LoopEcho(float delaySeconds, float feedback, float wet) {
        const std::size_t n = samples_.size();
        // At least one sample of delay; with none, an echo sample would be computed from itself.
        const std::size_t d =
            std::max<std::size_t>(1, static_cast<std::size_t>(delaySeconds * rate_));
        std::vector<float> echo(n, 0.0f);
        // Adding `back` steps d samples backwards around the loop. With n = 10 and d = 3 it is 7,
        // so sample 1 reads sample 8. The sum stays below 2n, so one subtraction is enough to wrap
        // it.
        const std::size_t back = n - d % n;
        for (int lap = 0; lap < 3; ++lap) {
            for (std::size_t i = 0; i < n; ++i) {
                std::size_t j = i + back;
                if (j >= n) {
                    j -= n;
                }
                // On a further lap the first samples read the echo that the lap before left at the
                // buffer's end, so repeats carry over the seam. The feedback must stay below 1 for
                // them to die away.
                echo[i] = samples_[j] + feedback * echo[j];
            }
        }
        // Mixed in only after the laps are done, because these read the dry samples.
        for (std::size_t i = 0; i < n; ++i) {
            samples_[i] += wet * echo[i];
        }
    }

    // Gentle one-pole low-pass, around the loop so the seam matches.
    void LoopLowPass(float cutoffHz) {
        // The share of the distance to the input that the filter covers per sample; a higher
        // cutoff gives a larger share and less smoothing.
        const float a = 1.0f - std::exp(-2.0f * kPi * cutoffHz / rate_);
        float y = 0.0f;
        for (int lap = 0; lap < 2; ++lap) {
            for (float& s : samples_) {
                y += a * (s - y);
                // The first lap only brings y to the state it has at the end of the loop. The
                // second starts from there and writes, so the first sample follows smoothly from
                // the last.
                if (lap == 1) {
                    s = y;
                }
            }
        }
    }

    // The set lowest bit keeps the state from being zero, which xorshift could never leave. An
    // even seed and the odd one above it therefore give the same noise. Call this before Noise.
    void SetSeed(std::uint32_t seed) { noise_ = seed | 1u; }

    // Ends the mix: the samples are moved into the clip, so nothing can be added afterwards and
    // this may be called only once. The edges are ramped before the peak is measured, so the peak
    // is that of what is actually heard.
    std::shared_ptr<const platform::AudioClip> Finish(std::string name, float peak) {
        // A loop is left alone: silent edges would be heard as a gap on each turn.
        if (!loop_) {
            // Remove any offset left by the filters, then ramp both edges to silence.
            const int ramp = static_cast<int>(kEdgeRamp * rate_);
            const int n = static_cast<int>(samples_.size());
            for (int i = 0; i < std::min(ramp, n); ++i) {
                // A raised cosine from 0 up towards 1, applied from both ends at once, so the
                // first and the last sample become exactly silent.
                float g = 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / ramp);
                samples_[i] *= g;
                samples_[n - 1 - i] *= g;
            }
        }
        float maxAbs = 0.0f;
        for (float s : samples_) {
            maxAbs = std::max(maxAbs, std::abs(s));
        }
        // A silent buffer has no peak to scale by and is passed on as it is.
        if (maxAbs > 0.0f) {
            const float gain = peak / maxAbs;
            for (float& s : samples_) {
                s = std::clamp(s * gain, -1.0f, 1.0f);
            }
        }
        auto clip = std::make_shared<platform::AudioClip>();
        clip->name = std::move(name);
        clip->sampleRate = static_cast<int>(rate_);
        clip->samples = std::move(samples_);
        return clip;
    }

private:
    // Samples before the start are dropped. Past the end a one-shot buffer drops them too, while a
    // loop takes them at its beginning.
    void Add(int index, float value) {
        const int n = static_cast<int>(samples_.size());
        if (index < 0) {
            return;
        }
        if (index >= n) {
            if (!loop_) {
                return;
            }
            // With n = 1000, index 1200 lands on 200. The remainder also handles a note that runs
            // more than one whole turn past the end.
            index %= n;
        }
        samples_[index] += value;
    }
    float NextNoise() {
        // xorshift32: cheap, and the same sound every launch.
        noise_ ^= noise_ << 13;
        noise_ ^= noise_ >> 17;
        noise_ ^= noise_ << 5;
        // Maps the 32-bit state to -1..1 by dividing by 2^31 and subtracting 1.
        return static_cast<float>(noise_) / 2147483648.0f - 1.0f;
    }

    float rate_;
    std::vector<float> samples_;
    bool loop_;
    std::uint32_t noise_ = 0x9E3779B9u;
};

float Hz(const SoundRecipe::Pitch& pitch) {
    return pitch.isNote ? Midi(pitch.value) : pitch.value;
}

// Short bright pings falling one after another: the sparkle of coins and diamonds.
void Sparkle(Mix& m, float start, float span, int count, float amp, float lowNote) {
    static constexpr std::array<float, 5> kPentatonic{0, 2, 4, 7, 9};
    for (int i = 0; i < count; ++i) {
        float note = lowNote + 12.0f * static_cast<float>(i % 3) +
                     kPentatonic[static_cast<std::size_t>((i * 3) % 5)];
        float t = start + span * static_cast<float>(i) / static_cast<float>(count);
        m.Tone(t, 0.25f, Midi(note), amp * (1.0f - 0.5f * i / count), Wave::Glass,
               {.attack = 0.002f, .decay = 0.05f, .release = 0.02f});
    }
}

// Mixes the layers of `recipe` in their order; `shift` scales every pitch.
void Play(Mix& m, const SoundRecipe& recipe, float shift) {
    using Kind = SoundRecipe::Layer::Kind;
    for (const SoundRecipe::Layer& layer : recipe.layers) {
        const float length =
            layer.length == SoundRecipe::Layer::kWholeClip ? m.seconds() : layer.length;
        switch (layer.kind) {
            case Kind::Tone: {
                const float glide = layer.glideTo.value > 0.0f ? Hz(layer.glideTo) * shift : 0.0f;
                m.Tone(layer.start, length, Hz(layer.pitch) * shift, layer.level, layer.wave,
                       layer.envelope, glide);
                break;
            }
            case Kind::Notes:
                for (std::size_t i = 0; i < layer.notes.size(); ++i) {
                    const float k = static_cast<float>(i);
                    m.Tone(layer.start + layer.step * k, length - layer.lengthStep * k,
                           Midi(layer.notes[i]) * shift, layer.level, layer.wave, layer.envelope);
                }
                break;
            case Kind::Noise:
                m.Noise(layer.start, length, layer.level, Hz(layer.pitch), Hz(layer.glideTo),
                        layer.envelope, layer.q);
                break;
            case Kind::Sparkle:
                Sparkle(m, layer.start, length, layer.count, layer.level, layer.pitch.value);
                break;
        }
    }
}

std::shared_ptr<const platform::AudioClip> MakeEffect(int number, int variation) {
    const SoundRecipe* recipe = SoundRecipes::Effect(number);
    if (recipe == nullptr || recipe->layers.empty()) {
        return nullptr;
    }
    std::string name(SoundCatalog::Entries()[number].name);
    if (variation > 0) {
        name.append("_").append(std::to_string(variation));
    }
    const float shift = recipe->risesWithVariation
                            ? std::pow(2.0f, 2.0f * static_cast<float>(variation) / 12.0f)
                            : 1.0f;
    Mix m(recipe->seconds, false);
    m.SetSeed(0x5EED0000u + static_cast<std::uint32_t>(number * 16 + variation));
    Play(m, *recipe, shift);
    return m.Finish(name, kEffectPeak * recipe->loudness);
}

// Gives up (nullptr) once `stop` is requested: a scene closing mid-track is not held up by it.
std::shared_ptr<const platform::AudioClip> MakeSong(const SongRecipe& song,
                                                    const std::stop_token& stop) {
    const float beat = 60.0f / song.bpm;
    const float bar = 4.0f * beat;
    Mix m(8.0f * bar, true, kMusicRate);
    m.SetSeed(0xC0FFEEu);
    for (int b = 0; b < 8; ++b) {
        const float t0 = b * bar;
        const auto& chord = song.chords[static_cast<std::size_t>(b)];
        // The pad swells in and lets go into the next bar; the loop wraps its tail.
        for (float n : chord) {
            if (stop.stop_requested()) {
                return nullptr;
            }
            m.Tone(t0, bar + 1.2f, Midi(n), 0.12f, Wave::Pad,
                   {.attack = 0.9f, .decay = 0.0f, .release = 1.4f});
        }
        // The bass takes the root in the octave a phone speaker can still carry.
        float bass = chord[0];
        while (bass >= 48.0f) {
            bass -= 12.0f;
        }
        while (bass < 36.0f) {
            bass += 12.0f;
        }
        m.Tone(t0, bar + 0.4f, Midi(bass), 0.2f, Wave::Sine,
               {.attack = 0.08f, .decay = 2.5f, .release = 0.6f});
        for (int e = 0; e < 8; ++e) {
            int idx = song.arpeggio[static_cast<std::size_t>(e)];
            if (idx < 0) {
                continue;
            }
            float note = chord[static_cast<std::size_t>(idx)] + song.arpOctave;
            float level = song.arpLevel * (e == 0 ? 1.0f : 0.8f);
            m.Tone(t0 + e * beat / 2.0f, 1.1f, Midi(note), level, song.arpWave,
                   {.attack = 0.004f, .decay = 0.35f, .release = 0.3f});
        }
    }
    if (stop.stop_requested()) {
        return nullptr;
    }
    m.LoopEcho(0.75f * beat, 0.35f, 0.3f);
    m.LoopLowPass(5000.0f);
    return m.Finish(song.name, kMusicPeak);
}

}  // namespace

namespace {

// Clips are made once per process and shared: every scene built afterwards (each test, each
// reload) gets them at no cost. The lock guards only the lists, never the synthesis, so a tap
// on the main thread is never kept waiting behind a track being made on the loader's thread.
// Two threads making the same clip at once both finish; the first to arrive is the one kept.
struct ClipCache {
    // Guards `sounds` and `music`. The counter is atomic and needs no lock.
    std::mutex mutex;
    std::map<std::pair<int, int>, std::shared_ptr<const platform::AudioClip>> sounds;
    std::array<std::shared_ptr<const platform::AudioClip>, kMusicTrackCount> music;
    // Counts clips synthesized, not clips kept: if two threads make the same one at once, it goes
    // up by two.
    std::atomic<int> made{0};
};

// A function-local static, so it is set up on first use and the first caller may be on either
// thread.
ClipCache& Cache() {
    static ClipCache cache;
    return cache;
}

// The number is checked before it indexes the catalog. Variation 0 is valid for all sounds, so
// CellTap accepts only 0 and DiamondLand accepts 0 to 2.
bool IsSound(int number, int variation) {
    if (number < 0 || number >= kSoundCount || variation < 0) {
        return false;
    }
    return variation == 0 || variation < SoundCatalog::Entries()[number].variations;
}

// Keeps the first clip stored under `slot` and returns it.
std::shared_ptr<const platform::AudioClip> Keep(std::shared_ptr<const platform::AudioClip>& slot,
                                                std::shared_ptr<const platform::AudioClip> made) {
    // The caller must hold the cache's lock. Returning the slot instead of `made` gives the thread
    // that came second the same clip as the first.
    if (!slot) {
        slot = std::move(made);
    }
    return slot;
}

}  // namespace

std::shared_ptr<const platform::AudioClip> SoundSynthesizer::MakeSound(int number, int variation) {
    // FindSound takes and releases the lock itself. The mutex is not recursive, so this call has
    // to stay ahead of the lock further down.
    if (std::shared_ptr<const platform::AudioClip> clip = FindSound(number, variation)) {
        return clip;
    }
    if (!IsSound(number, variation)) {
        return nullptr;
    }
    std::shared_ptr<const platform::AudioClip> made = MakeEffect(number, variation);
    ClipCache& cache = Cache();
    // Relaxed is enough for a plain counter: no other data is published through it, as the clips
    // themselves travel under the lock.
    cache.made.fetch_add(1, std::memory_order_relaxed);
    std::lock_guard lock(cache.mutex);
    // The index operator creates an empty slot on first use, which Keep then fills.
    return Keep(cache.sounds[{number, variation}], std::move(made));
}

std::shared_ptr<const platform::AudioClip> SoundSynthesizer::MakeMusic(int track,
                                                                       std::stop_token stop) {
    if (std::shared_ptr<const platform::AudioClip> clip = FindMusic(track)) {
        return clip;
    }
    if (track < 0 || track >= kMusicTrackCount) {
        return nullptr;
    }
    std::shared_ptr<const platform::AudioClip> made = MakeSong(*SoundRecipes::Song(track), stop);
    if (!made) {
        return nullptr;
    }
    ClipCache& cache = Cache();
    cache.made.fetch_add(1, std::memory_order_relaxed);
    std::lock_guard lock(cache.mutex);
    return Keep(cache.music[static_cast<std::size_t>(track)], std::move(made));
}

std::shared_ptr<const platform::AudioClip> SoundSynthesizer::FindSound(int number, int variation) {
    // A number or variation that does not exist gives null, the same answer as a clip not made
    // yet; MakeSound tells the two apart with its own check.
    if (!IsSound(number, variation)) {
        return nullptr;
    }
    ClipCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    auto it = cache.sounds.find({number, variation});
    // Returns a shared pointer of its own, so the caller's clip stays alive even if the cache is
    // emptied afterwards.
    return it != cache.sounds.end() ? it->second : nullptr;
}

std::shared_ptr<const platform::AudioClip> SoundSynthesizer::FindMusic(int track) {
    if (track < 0 || track >= kMusicTrackCount) {
        return nullptr;
    }
    ClipCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    // The slot is an empty pointer until the track has been made, so no search is needed.
    return cache.music[static_cast<std::size_t>(track)];
}

int SoundSynthesizer::ClipsMade() {
    return Cache().made.load(std::memory_order_relaxed);
}

void SoundSynthesizer::ForgetClips() {
    ClipCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    // Only the cache lets go: clips still held elsewhere through a shared pointer live on, and a
    // scene built later gets newly made ones. The count of clips made is not reset.
    cache.sounds.clear();
    cache.music = {};
}
