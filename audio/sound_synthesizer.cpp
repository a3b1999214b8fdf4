/*
 * Synthesizes the sound effects and the two looping music tracks from a sine table and filtered
 * noise, and keeps finished clips in a cache shared by the whole process. MakeSound and MakeMusic
 * look in the cache first, then run MakeEffect or MakeSong without holding the lock and store the
 * result. Those two mix tones and noise into a Mix, shaped by an EnvelopeWalker, and Finish scales
 * the buffer and moves it into a clip. The cache is the only changing state that calls share, so
 * two threads can synthesize at the same time.
 */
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

enum class Wave {
    Sine,
    Soft,      // sine with a little second harmonic: round, warm
    Triangle,  // odd harmonics falling off fast: mellow, reedy
    Bell,      // inharmonic partials, the upper ones dying first: chimes, coins
    Marimba,   // a sine with a short bright overtone: wooden taps
    Glass,     // pure partials an octave and a twelfth up: soft glass
    Pad,       // two slightly detuned voices that beat slowly, with a soft octave
};

// Times are in seconds. Attack and release are ramps at the two ends of a note, and the decay sets
// in once the attack is over: a decay of 0.25 leaves about 37% of the level after a quarter of a
// second. With `swell` set the other three fields are ignored.
struct Env {
    float attack = 0.004f;
    float decay = 0.0f;  // time constant of the exponential fall; 0 holds the level
    float release = 0.02f;
    bool swell = false;  // a sin² hump over the whole length (whooshes)
};

// Smooth ramp 0 -> 1 for x in 0..1, flat at both ends so an envelope never kinks.
float Ramp(float x) {
    // Does not clamp, so x must lie in 0..1; the walker's own time tests see to that.
    return x * x * (3.0f - 2.0f * x);
}

// Walks an envelope sample by sample: exponential decay by multiplication, ramps from the
// table, so a long pad costs no transcendental calls per sample.
class EnvelopeWalker {
public:
    // The factor is applied once per sample, so after decay * rate samples the level has fallen to
    // 1/e. A factor of 1 holds the level.
    EnvelopeWalker(const Env& e, float dur, float rate)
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
    Env e_;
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

    // Adds one note to the buffer. `start` and `dur` are seconds, `freqEnd` is where the pitch
    // glides to, and `vibrato` is a depth as a fraction of the frequency. Notes add up, so their
    // order does not matter beyond rounding, and levels may pass 1 until Finish scales them.
    void Tone(float start, float dur, float freq, float amp, Wave wave, Env env = {},
              float freqEnd = 0.0f, float vibrato = 0.0f) {
        // Zero means no glide. It has to be replaced before the logarithm of freqEnd / freq is
        // taken.
        if (freqEnd <= 0.0f) {
            freqEnd = freq;
        }
        const SineTable& sine = Sine();
        const int first = static_cast<int>(start * rate_);
        const int count = static_cast<int>(dur * rate_);
        // A note shorter than one sample adds nothing, and the division by count below would not
        // work for it.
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
            // The per-sample factor for a fall given per second; a partial with no decay of its
            // own gets exactly 1.
            fall[k] = std::exp(-partials[k].decayPerSecond / rate_);
        }
        // 2^32, one full turn in the fixed-point phase that SineTable::At reads.
        constexpr double kTurn = 4294967296.0;
        // The count-th root of the ratio, so multiplying once per sample covers the whole glide by
        // the end of the note. From 320 to 760 Hz the ratio is 2.375, spread evenly in pitch
        // rather than in hertz.
        const double glideMul = std::exp(std::log(freqEnd / freq) / count);
        // A note with fixed pitch needs its phase steps worked out only once, which permits the
        // faster loop below.
        const bool steady = freqEnd == freq && vibrato <= 0.0f;
        // The vibrato swings five times a second, whatever the note's pitch.
        const std::uint32_t lfoStep = static_cast<std::uint32_t>(5.0 / rate_ * kTurn);
        std::uint32_t lfo = 0;
        EnvelopeWalker envelope(env, dur, rate_);
        double inc = freq / rate_ * kTurn;
        std::array<std::uint32_t, kMaxPartials> partialInc{};
        auto setIncrements = [&](double step) {
            // A step beyond one turn does not fit 32 bits, and converting such a double directly
            // would be undefined. Going through 64 bits first lets the narrowing drop whole turns,
            // which do not change the phase.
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
            // The last block is usually shorter: 600 samples run as 256, 256 and 88.
            const int n = std::min(kBlock, count - b0);
            for (int i = 0; i < n; ++i) {
                // Runs in sample order across all blocks, as the walker requires, and comes before
                // the two paths so that both share it.
                gain[i] = amp * envelope.At(static_cast<float>(b0 + i) / rate_);
                sum[i] = 0.0f;
            }
            if (steady) {
                for (std::size_t k = 0; k < partials.size(); ++k) {
                    // Phase and level are worked on in locals and written back after the block, so
                    // the next block carries on without a click.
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
                // Here the steps change from sample to sample, so all partials advance together
                // inside the sample loop.
                for (int i = 0; i < n; ++i) {
                    double step = inc;
                    if (vibrato > 0.0f) {
                        // Applied to the copy only. `inc` carries the glide alone, so the vibrato
                        // swings around it instead of piling up.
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
                // Add decides what happens past the end of the buffer, so a note may start near
                // the end or run beyond it.
                Add(first + b0 + i, gain[i] * sum[i]);
            }
        }
    }

    // Noise through a band-pass whose centre glides from `lowHz` to `highHz`.
    void Noise(float start, float dur, float amp, float fromHz, float toHz, Env env = {},
               float q = 1.2f) {
        const int first = static_cast<int>(start * rate_);
        const int count = static_cast<int>(dur * rate_);
        if (count <= 0) {
            return;
        }
        // Equal ratios per sample, as for a tone's glide, so both frequencies must be above zero.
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
                // The cap at a sixth of the rate limits f to 2 * sin(30°) = 1, within the range
                // where this filter stays stable. The test is true for i = 0, so f is set before
                // its first use.
                f = 2.0f * std::sin(kPi * std::min(fc, rate_ / 6.0f) / rate_);
            }
            fc *= glideMul;
            float in = NextNoise();
            // Chamberlin state-variable filter, band-pass output.
            low += f * band;
            // band / q is the damping: a larger q damps less and lets a narrower band through,
            // which sounds more pitched.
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

// Notes by name, middle C = 60.
constexpr float A2 = 45, D3 = 50, A3 = 57;
constexpr float C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71;
constexpr float C5 = 72, D5 = 74, E5 = 76, G5 = 79, Gs5 = 80, A5 = 81, B5 = 83;
constexpr float C6 = 84, D6 = 86, E6 = 88, Fs6 = 90, G6 = 91, Gs6 = 92, A6 = 93, B6 = 95;
constexpr float C7 = 96, E7 = 100;

float F(float note) {
    return Midi(note);
}

// Short bright pings falling one after another: the sparkle of coins and diamonds.
void Sparkle(Mix& m, float start, float span, int count, float amp, float lowNote) {
    // Semitone steps of a five-note major scale, whose notes go together in any order, so the
    // pings can overlap without clashing.
    static constexpr std::array<float, 5> kPentatonic{0, 2, 4, 7, 9};
    for (int i = 0; i < count; ++i) {
        // Cycles through three octaves and, with a stride of 3, through the five scale steps.
        // Above lowNote the first six pings lie at 0, 19, 26, 9, 16 and 24 semitones, and the
        // pattern repeats after 15.
        float note = lowNote + 12.0f * static_cast<float>(i % 3) +
                     kPentatonic[static_cast<std::size_t>((i * 3) % 5)];
        float t = start + span * static_cast<float>(i) / static_cast<float>(count);
        // The level falls towards half: the last of 8 pings has 1 - 0.5 * 7/8 = 0.56 of amp.
        m.Tone(t, 0.25f, F(note), amp * (1.0f - 0.5f * i / count), Wave::Glass,
               {.attack = 0.002f, .decay = 0.05f, .release = 0.02f});
    }
}

// Builds one effect from scratch. The number indexes the catalog unchecked, so callers test it
// with IsSound first. The result depends only on the two arguments, which is why a copy made twice
// at once can be thrown away.
std::shared_ptr<const platform::AudioClip> MakeEffect(int number, int variation) {
    // Two semitones up per variation: factors of 1, 1.12 and 1.26 for variations 0, 1 and 2. Only
    // DiamondLand applies it.
    const float shift = std::pow(2.0f, 2.0f * static_cast<float>(variation) / 12.0f);
    std::string name(SoundCatalog::Entries()[number].name);
    if (variation > 0) {
        name.append("_").append(std::to_string(variation));
    }
    // Envelopes shared by the cases below, ordered by how long they ring: decays of 0.02, 0.25 and
    // 0.6 seconds.
    const Env tap{.attack = 0.002f, .decay = 0.02f, .release = 0.01f};
    const Env ping{.attack = 0.003f, .decay = 0.25f, .release = 0.05f};
    const Env chime{.attack = 0.004f, .decay = 0.6f, .release = 0.3f};
    const Env swell{.swell = true};

    // The buffer's length is final: whatever a case mixes past it is cut off. The seed depends on
    // the sound, so effects differ in their noise but come out the same each time.
    auto make = [&](float seconds) {
        Mix m(seconds, false);
        m.SetSeed(0x5EED0000u + static_cast<std::uint32_t>(number * 16 + variation));
        return m;
    };

    switch (static_cast<SoundNumber>(number)) {
        case SoundNumber::ButtonClick: {
            Mix m = make(0.07f);
            // The glide from 1250 down to 900 Hz gives the click its body, and the 12 ms of noise
            // below only roughens its onset.
            m.Tone(0.0f, 0.06f, 1250.0f, 0.8f, Wave::Sine, tap, 900.0f);
            m.Noise(0.0f, 0.012f, 0.5f, 3000.0f, 2500.0f, {.attack = 0.001f, .release = 0.008f});
            return m.Finish(name, kEffectPeak);
        }
        case SoundNumber::ButtonClickSoft: {
            Mix m = make(0.06f);
            m.Tone(0.0f, 0.055f, 900.0f, 0.8f, Wave::Sine, tap, 700.0f);
            return m.Finish(name, kEffectPeak * 0.85f);
        }
        case SoundNumber::BackButton: {
            Mix m = make(0.14f);
            m.Tone(0.0f, 0.07f, F(A5), 0.7f, Wave::Triangle, tap);
            // Starts at 0.055 s while the first tone still runs to 0.07 s, so the step down from
            // A5 to E5 has no gap.
            m.Tone(0.055f, 0.08f, F(E5), 0.7f, Wave::Triangle, tap);
            return m.Finish(name, kEffectPeak);
        }
        case SoundNumber::ToggleOn:
        case SoundNumber::ToggleOff: {
            bool on = number == static_cast<int>(SoundNumber::ToggleOn);
            Mix m = make(0.16f);
            // On and off use the same two notes in opposite order: rising for on, falling for off.
            m.Tone(0.0f, 0.07f, F(on ? E5 : B5), 0.7f, Wave::Sine, tap);
            m.Tone(0.06f, 0.09f, F(on ? B5 : E5), 0.7f, Wave::Sine, tap);
            return m.Finish(name, kEffectPeak);
        }
        case SoundNumber::CellTap: {
            // A soft wooden knock: a short high click over a low body.
            Mix m = make(0.07f);
            m.Tone(0.0f, 0.035f, 1500.0f, 0.5f, Wave::Sine,
                   {.attack = 0.001f, .decay = 0.008f, .release = 0.01f}, 1100.0f);
            m.Tone(0.0f, 0.065f, 620.0f, 0.8f, Wave::Marimba, tap, 560.0f);
            return m.Finish(name, kEffectPeak * 0.8f);
        }
        case SoundNumber::NumberPadTap: {
            Mix m = make(0.16f);
            m.Tone(0.0f, 0.15f, F(C6), 0.8f, Wave::Marimba,
                   {.attack = 0.002f, .decay = 0.05f, .release = 0.03f});
            return m.Finish(name, kEffectPeak * 0.8f);
        }
        case SoundNumber::NoteToggle: {
            // A pencil tick.
            Mix m = make(0.05f);
            m.Noise(0.0f, 0.03f, 0.9f, 5000.0f, 3500.0f,
                    {.attack = 0.001f, .decay = 0.008f, .release = 0.01f}, 2.0f);
            m.Tone(0.0f, 0.02f, 2400.0f, 0.3f, Wave::Sine,
                   {.attack = 0.001f, .decay = 0.006f, .release = 0.008f});
            return m.Finish(name, kEffectPeak * 0.7f);
        }
        case SoundNumber::Eraser: {
            // Rubbing: filtered noise in three strokes.
            Mix m = make(0.24f);
            for (int i = 0; i < 3; ++i) {
                // Strokes start every 0.07 s and last 0.09 s, so each begins as the one before
                // fades. The last ends at 0.23 s, just inside the buffer.
                m.Noise(0.07f * i, 0.09f, 0.8f, 1800.0f, 2600.0f, swell, 1.5f);
            }
            return m.Finish(name, kEffectPeak * 0.7f);
        }
        case SoundNumber::DiamondsFly: {
            Mix m = make(0.8f);
            m.Noise(0.0f, 0.7f, 0.6f, 700.0f, 4500.0f, swell, 2.0f);
            // The eighth ping starts at 0.625 s and would run to 0.875 s, past the 0.8 s buffer.
            // By then it has decayed to about 3%, so the cut is hidden by the closing ramp.
            Sparkle(m, 0.1f, 0.6f, 8, 0.35f, C6);
            return m.Finish(name, kEffectPeak);
        }
        case SoundNumber::DiamondLand: {
            // A coin: two bright bell notes.
            Mix m = make(0.45f);
            // Both notes are multiplied by the same shift, so the interval between them stays a
            // fourth in each variation.
            m.Tone(0.0f, 0.3f, F(B5) * shift, 0.6f, Wave::Bell, ping);
            m.Tone(0.06f, 0.38f, F(E6) * shift, 0.7f, Wave::Bell, ping);
            return m.Finish(name, kEffectPeak);
        }
        case SoundNumber::BoardSolved: {
            // The solved board: a rising chime over a warm major chord.
            Mix m = make(2.4f);
            const std::array<float, 5> notes{C5, E5, G5, C6, E6};
            for (std::size_t i = 0; i < notes.size(); ++i) {
                // Each note starts 0.09 s after the last and is shorter by as much, so all five
                // end together at 2.2 s.
                m.Tone(0.09f * i, 2.2f - 0.09f * i, F(notes[i]), 0.5f, Wave::Bell, chime);
            }
            for (float n : {C4, G4, E5}) {
                m.Tone(0.0f, 2.35f, F(n), 0.18f, Wave::Soft,
                       {.attack = 0.25f, .decay = 1.2f, .release = 0.6f});
            }
            Sparkle(m, 0.5f, 0.6f, 6, 0.15f, C7 - 12.0f);
            return m.Finish(name, kEffectPeak);
        }
        case SoundNumber::GameLost: {
            // A low, falling pair of tones.
            Mix m = make(1.5f);
            m.Tone(0.0f, 0.6f, F(D3 + 12.0f), 0.6f, Wave::Triangle,
                   {.attack = 0.02f, .decay = 0.5f, .release = 0.2f});
            // Sinks by one semitone while it sounds, from A3 to just below; the sine that follows
            // doubles it an octave lower at a steady pitch.
            m.Tone(0.45f, 1.05f, F(A2 + 12.0f), 0.7f, Wave::Triangle,
                   {.attack = 0.03f, .decay = 0.7f, .release = 0.4f}, F(A2 + 11.0f));
            m.Tone(0.45f, 1.05f, F(A2), 0.4f, Wave::Sine,
                   {.attack = 0.05f, .decay = 0.8f, .release = 0.4f});
            return m.Finish(name, kEffectPeak);
        }
        case SoundNumber::Undo: {
            Mix m = make(0.12f);
            // The pitch slides down from 760 to 480 Hz within one short note.
            m.Tone(0.0f, 0.11f, 760.0f, 0.8f, Wave::Soft,
                   {.attack = 0.003f, .decay = 0.06f, .release = 0.03f}, 480.0f);
            return m.Finish(name, kEffectPeak * 0.8f);
        }
        case SoundNumber::HintUsed: {
            Mix m = make(0.6f);
            for (int i = 0; i < 3; ++i) {
                m.Tone(0.05f * i, 0.5f, F(std::array<float, 3>{G5, B5, D6}[i]), 0.5f, Wave::Bell,
                       ping);
            }
            return m.Finish(name, kEffectPeak);
        }
        case SoundNumber::Mistake: {
            // A gentle low buzz, not a scold.
            Mix m = make(0.22f);
            // Together with the 233 Hz tone below this beats 13 times a second, and that beating
            // is the buzz.
            m.Tone(0.0f, 0.2f, 220.0f, 0.5f, Wave::Triangle,
                   {.attack = 0.005f, .decay = 0.12f, .release = 0.05f});
            m.Tone(0.0f, 0.2f, 233.0f, 0.5f, Wave::Triangle,
                   {.attack = 0.005f, .decay = 0.12f, .release = 0.05f});
            return m.Finish(name, kEffectPeak * 0.8f);
        }
        case SoundNumber::UnitCompleted: {
            Mix m = make(0.8f);
            const std::array<float, 3> notes{E5, Gs5, B5};
            for (std::size_t i = 0; i < notes.size(); ++i) {
                // The notes of an E major chord, 20 ms apart: heard as one strummed chord rather
                // than a melody. The last ends at 0.79 s of 0.8.
                m.Tone(0.02f * i, 0.75f, F(notes[i]), 0.45f, Wave::Bell, chime);
            }
            return m.Finish(name, kEffectPeak);
        }
        case SoundNumber::DialogOpen:
        case SoundNumber::InfoPop: {
            // A bubble pop: a quick upward sine.
            Mix m = make(number == static_cast<int>(SoundNumber::InfoPop) ? 0.3f : 0.09f);
            m.Tone(0.0f, 0.08f, 320.0f, 0.9f, Wave::Sine,
                   {.attack = 0.002f, .decay = 0.04f, .release = 0.02f}, 760.0f);
            // InfoPop adds a bell that rings until 0.29 s, which is why its buffer is longer than
            // DialogOpen's.
            if (number == static_cast<int>(SoundNumber::InfoPop)) {
                m.Tone(0.04f, 0.25f, F(E6), 0.3f, Wave::Bell, ping);
            }
            return m.Finish(name, kEffectPeak * 0.85f);
        }
        case SoundNumber::DialogClose: {
            Mix m = make(0.08f);
            // The counterpart of DialogOpen: about as long, but sliding down from 700 to 300 Hz.
            m.Tone(0.0f, 0.075f, 700.0f, 0.9f, Wave::Sine,
                   {.attack = 0.002f, .decay = 0.035f, .release = 0.02f}, 300.0f);
            return m.Finish(name, kEffectPeak * 0.85f);
        }
        case SoundNumber::TabSwitch: {
            Mix m = make(0.05f);
            m.Tone(0.0f, 0.02f, 1800.0f, 0.5f, Wave::Sine,
                   {.attack = 0.001f, .decay = 0.006f, .release = 0.008f});
            m.Tone(0.0f, 0.045f, 900.0f, 0.6f, Wave::Sine, tap);
            return m.Finish(name, kEffectPeak * 0.75f);
        }
        case SoundNumber::WheelTick:
        case SoundNumber::CountdownTick:
        case SoundNumber::CounterTick: {
            // The three ticks share one recipe and differ only in pitch; the noise burst below is
            // placed relative to it.
            const float freq = number == static_cast<int>(SoundNumber::WheelTick)       ? 2000.0f
                               : number == static_cast<int>(SoundNumber::CountdownTick) ? 1000.0f
                                                                                        : 3000.0f;
            Mix m = make(0.035f);
            m.Tone(0.0f, 0.03f, freq, 0.7f, Wave::Sine,
                   {.attack = 0.001f, .decay = 0.007f, .release = 0.01f});
            m.Noise(0.0f, 0.012f, 0.4f, freq * 1.5f, freq, {.attack = 0.001f, .release = 0.006f},
                    2.0f);
            return m.Finish(name, kEffectPeak * 0.7f);
        }
        case SoundNumber::WheelSpinStart: {
            Mix m = make(0.6f);
            m.Noise(0.0f, 0.55f, 0.8f, 400.0f, 2500.0f, swell, 1.5f);
            // The tone rises under the noise with the same hump-shaped envelope, so both swell and
            // fade around the middle.
            m.Tone(0.0f, 0.5f, 200.0f, 0.2f, Wave::Sine, swell, 600.0f);
            return m.Finish(name, kEffectPeak * 0.8f);
        }
        case SoundNumber::StarEarned: {
            Mix m = make(0.8f);
            m.Tone(0.0f, 0.75f, F(A6), 0.6f, Wave::Bell, chime);
            Sparkle(m, 0.05f, 0.3f, 4, 0.2f, A6);
            return m.Finish(name, kEffectPeak);
        }
        case SoundNumber::HeartLost: {
            Mix m = make(0.3f);
            m.Tone(0.0f, 0.28f, 330.0f, 0.8f, Wave::Soft,
                   {.attack = 0.004f, .decay = 0.12f, .release = 0.06f}, 165.0f);
            return m.Finish(name, kEffectPeak * 0.85f);
        }
        case SoundNumber::DiamondsReceived: {
            // A coin sparkle: a falling cascade of bright bells with a shimmer.
            Mix m = make(1.0f);
            const std::array<float, 4> notes{E6, Gs6, B6, E7};
            for (std::size_t i = 0; i < notes.size(); ++i) {
                // Here ping is used with a note of 0.7 s, so the decay ends the bell rather than
                // its length: after 0.5 s it is down to about 14%.
                m.Tone(0.05f * i, 0.7f, F(notes[i]), 0.45f, Wave::Bell, ping);
            }
            m.Noise(0.0f, 0.6f, 0.12f, 6000.0f, 9000.0f, swell, 3.0f);
            Sparkle(m, 0.25f, 0.5f, 6, 0.18f, E6);
            return m.Finish(name, kEffectPeak);
        }
        case SoundNumber::NotEnoughDiamonds: {
            Mix m = make(0.24f);
            m.Tone(0.0f, 0.08f, 200.0f, 0.7f, Wave::Triangle, tap);
            // Starts 0.05 s after the first tone has ended, so the two are heard as separate
            // knocks, the second slightly lower.
            m.Tone(0.13f, 0.09f, 190.0f, 0.7f, Wave::Triangle, tap);
            return m.Finish(name, kEffectPeak * 0.8f);
        }
        case SoundNumber::DailyPuzzleOpen: {
            Mix m = make(0.8f);
            const std::array<float, 4> notes{C5, E5, G5, A5};
            for (std::size_t i = 0; i < notes.size(); ++i) {
                m.Tone(0.07f * i, 0.55f, F(notes[i]), 0.5f, Wave::Marimba,
                       {.attack = 0.002f, .decay = 0.18f, .release = 0.1f});
            }
            return m.Finish(name, kEffectPeak);
        }
        case SoundNumber::HintsReceived:
        case SoundNumber::SolutionsReceived: {
            bool hints = number == static_cast<int>(SoundNumber::HintsReceived);
            const std::array<float, 3> notes =
                hints ? std::array<float, 3>{G5, C6, E6} : std::array<float, 3>{A5, D6, Fs6};
            Mix m = make(0.9f);
            for (std::size_t i = 0; i < notes.size(); ++i) {
                // The two rewards have the same shape but other notes, so they can be told apart
                // by ear.
                m.Tone(0.08f * i, 0.75f, F(notes[i]), 0.5f, Wave::Bell, ping);
            }
            Sparkle(m, 0.25f, 0.4f, 5, 0.15f, hints ? C6 : D6);
            return m.Finish(name, kEffectPeak);
        }
        case SoundNumber::TrophyUnlocked: {
            Mix m = make(1.3f);
            for (float n : {C5, E5, G5}) {
                m.Tone(0.0f, 0.55f, F(n), 0.35f, Wave::Triangle,
                       {.attack = 0.01f, .decay = 0.4f, .release = 0.1f});
            }
            for (float n : {C5, E5, G5, C6}) {
                // The bells enter at 0.35 s, while the first chord still sounds until 0.55 s, so
                // one runs into the other.
                m.Tone(0.35f, 0.9f, F(n), 0.3f, Wave::Bell, chime);
            }
            return m.Finish(name, kEffectPeak);
        }
        case SoundNumber::RewardBoxOpen:
        case SoundNumber::GiftOpen: {
            bool gift = number == static_cast<int>(SoundNumber::GiftOpen);
            Mix m = make(gift ? 1.3f : 0.9f);
            m.Tone(0.0f, 0.09f, 250.0f, 0.8f, Wave::Sine,
                   {.attack = 0.002f, .decay = 0.04f, .release = 0.02f}, 600.0f);
            m.Tone(0.06f, 0.8f, F(E6), 0.45f, Wave::Bell, chime);
            if (gift) {
                // The tenth ping starts at 0.96 s and ends at 1.21 s, which is what the longer
                // buffer for a gift leaves room for.
                Sparkle(m, 0.15f, 0.9f, 10, 0.2f, C6);
            }
            return m.Finish(name, kEffectPeak);
        }
        case SoundNumber::NotesModeOn:
        case SoundNumber::NotesModeOff: {
            bool on = number == static_cast<int>(SoundNumber::NotesModeOn);
            Mix m = make(0.14f);
            m.Noise(0.0f, 0.02f, 0.6f, 4500.0f, 3500.0f, {.attack = 0.001f, .release = 0.01f},
                    2.0f);
            // 880 to 1320 Hz is a ratio of 1.5, a fifth: upwards when notes mode goes on,
            // downwards when it goes off.
            m.Tone(0.015f, 0.12f, on ? 880.0f : 1320.0f, 0.7f, Wave::Sine,
                   {.attack = 0.003f, .decay = 0.06f, .release = 0.03f}, on ? 1320.0f : 880.0f);
            return m.Finish(name, kEffectPeak * 0.8f);
        }
        case SoundNumber::ThemeChanged: {
            Mix m = make(0.6f);
            m.Noise(0.0f, 0.22f, 0.5f, 1000.0f, 3000.0f, swell, 1.5f);
            m.Tone(0.12f, 0.45f, F(C6), 0.5f, Wave::Bell, ping);
            return m.Finish(name, kEffectPeak * 0.85f);
        }
        case SoundNumber::LanguageChanged: {
            Mix m = make(0.6f);
            m.Tone(0.0f, 0.45f, F(D6), 0.5f, Wave::Bell, ping);
            m.Tone(0.1f, 0.5f, F(A6), 0.45f, Wave::Bell, ping);
            return m.Finish(name, kEffectPeak * 0.85f);
        }
        case SoundNumber::Pause:
        case SoundNumber::Resume: {
            bool pause = number == static_cast<int>(SoundNumber::Pause);
            Mix m = make(0.3f);
            // Pause falls from A5 to E5 and Resume rises back, with the second note entering just
            // before the first has ended.
            m.Tone(0.0f, 0.14f, F(pause ? A5 : E5), 0.6f, Wave::Soft,
                   {.attack = 0.004f, .decay = 0.08f, .release = 0.04f});
            m.Tone(0.12f, 0.17f, F(pause ? E5 : A5), 0.6f, Wave::Soft,
                   {.attack = 0.004f, .decay = 0.09f, .release = 0.05f});
            return m.Finish(name, kEffectPeak * 0.8f);
        }
        case SoundNumber::ContinueGame: {
            Mix m = make(1.0f);
            m.Tone(0.0f, 0.45f, 300.0f, 0.4f, Wave::Sine, swell, 900.0f);
            for (float n : {C5, E5, G5, C6}) {
                // The chord starts under the end of the upward sweep, which peaks at about 0.22 s
                // and is gone at 0.45 s.
                m.Tone(0.3f, 0.7f, F(n), 0.3f, Wave::Bell, chime);
            }
            return m.Finish(name, kEffectPeak);
        }
        case SoundNumber::Purchase: {
            Mix m = make(0.6f);
            m.Tone(0.0f, 0.25f, F(C6), 0.5f, Wave::Marimba,
                   {.attack = 0.002f, .decay = 0.08f, .release = 0.05f});
            m.Tone(0.08f, 0.5f, F(G6), 0.5f, Wave::Bell, ping);
            return m.Finish(name, kEffectPeak);
        }
        case SoundNumber::PanelSlideIn:
        case SoundNumber::PanelSlideOut: {
            // A whoosh: air through a band that sweeps up (in) or down (out).
            bool in = number == static_cast<int>(SoundNumber::PanelSlideIn);
            Mix m = make(in ? 0.36f : 0.3f);
            // The length is taken from the buffer, so the sweep fills the clip whichever direction
            // is made.
            m.Noise(0.0f, m.seconds(), 1.0f, in ? 500.0f : 2500.0f, in ? 2500.0f : 500.0f, swell,
                    1.3f);
            return m.Finish(name, kEffectPeak * 0.8f);
        }
        case SoundNumber::TutorialStep: {
            Mix m = make(0.25f);
            m.Tone(0.0f, 0.22f, F(G5), 0.7f, Wave::Marimba,
                   {.attack = 0.002f, .decay = 0.07f, .release = 0.05f});
            return m.Finish(name, kEffectPeak * 0.85f);
        }
        case SoundNumber::TutorialComplete: {
            Mix m = make(1.3f);
            const std::array<float, 4> notes{G5, B5, D6, G6};
            for (std::size_t i = 0; i < notes.size(); ++i) {
                // Shortened by its own delay, so the four notes end together at 1.2 s.
                m.Tone(0.1f * i, 1.2f - 0.1f * i, F(notes[i]), 0.45f, Wave::Bell, chime);
            }
            return m.Finish(name, kEffectPeak);
        }
        case SoundNumber::SpinReward: {
            Mix m = make(1.3f);
            const std::array<float, 3> notes{C6, E6, G6};
            for (std::size_t i = 0; i < notes.size(); ++i) {
                m.Tone(0.03f * i, 1.1f, F(notes[i]), 0.45f, Wave::Bell, chime);
            }
            Sparkle(m, 0.2f, 0.8f, 8, 0.18f, C6);
            return m.Finish(name, kEffectPeak);
        }
        case SoundNumber::SolutionReveal: {
            // Magic: a glissando of glass notes over a rising shimmer.
            Mix m = make(1.6f);
            m.Noise(0.0f, 1.2f, 0.25f, 2000.0f, 7000.0f, swell, 2.5f);
            const std::array<float, 8> notes{C5, D5, E5, G5, A5, C6, D6, E6};
            for (std::size_t i = 0; i < notes.size(); ++i) {
                // The last of eight notes starts at 0.56 s and ends at 1.46 s, inside the 1.6 s
                // buffer.
                m.Tone(0.08f * i, 0.9f, F(notes[i]), 0.35f, Wave::Glass,
                       {.attack = 0.004f, .decay = 0.3f, .release = 0.2f});
            }
            return m.Finish(name, kEffectPeak);
        }
        case SoundNumber::BoardReveal: {
            // The board opens: an airy rise with soft glass notes.
            Mix m = make(1.2f);
            m.Noise(0.0f, 1.0f, 0.35f, 300.0f, 1500.0f, swell, 1.2f);
            const std::array<float, 4> notes{C5, G5, D6, E6};
            for (std::size_t i = 0; i < notes.size(); ++i) {
                m.Tone(0.15f * i, 0.7f, F(notes[i]), 0.25f, Wave::Glass,
                       {.attack = 0.01f, .decay = 0.25f, .release = 0.2f});
            }
            return m.Finish(name, kEffectPeak * 0.8f);
        }
        case SoundNumber::LevelLostScreen: {
            Mix m = make(1.3f);
            const std::array<float, 3> notes{E5, C5, A4};
            for (std::size_t i = 0; i < notes.size(); ++i) {
                // A falling E, C, A: an A minor chord taken from the top. The low A3 below joins
                // on the third note, and both end at 1.3 s with the buffer.
                m.Tone(0.25f * i, 0.8f, F(notes[i]), 0.5f, Wave::Soft,
                       {.attack = 0.01f, .decay = 0.35f, .release = 0.2f});
            }
            m.Tone(0.5f, 0.8f, F(A3), 0.3f, Wave::Triangle,
                   {.attack = 0.05f, .decay = 0.5f, .release = 0.3f});
            return m.Finish(name, kEffectPeak * 0.9f);
        }
    }
    // All enumerators return above. A new number without a case would come out as null, leave its
    // source empty and keep AllReady false.
    return nullptr;
}

// A calm loop: pad chords, a soft bass and a light arpeggio, one chord per bar.
struct Song {
    const char* name;
    float bpm;
    // MIDI notes. The first of each bar is also the bass root, so their order matters and not only
    // the set of notes.
    std::array<std::array<float, 4>, 8> chords;  // four notes per bar
    std::array<int, 8> arpeggio;                 // chord-tone index per eighth; -1 rests
    float arpOctave;
    Wave arpWave;
    float arpLevel;
};

// At 76 beats a minute a bar lasts 3.16 s and the loop of eight bars about 25.3 s.
constexpr Song kMenuSong{
    .name = "MenuMusic",
    .bpm = 76.0f,
    // Fmaj7 Em7 Dm7 Cmaj7 | Fmaj7 Em7 Dm7 Gsus4
    .chords = {{{F4 - 12, A4 - 12, C4, E4},
                {E4 - 12, G4 - 12, B4 - 12, D4},
                {D4 - 12, F4 - 12, A4 - 12, C4},
                {C4 - 12, E4 - 12, G4 - 12, B4 - 12},
                {F4 - 12, A4 - 12, C4, E4},
                {E4 - 12, G4 - 12, B4 - 12, D4},
                {D4 - 12, F4 - 12, A4 - 12, C4},
                {G4 - 24, C4 - 12, D4 - 12, G4 - 12}}},
    .arpeggio = {0, 2, 1, 3, 2, -1, 1, -1},
    .arpOctave = 24.0f,
    .arpWave = Wave::Marimba,
    .arpLevel = 0.16f,
};

// At 66 beats a minute the loop lasts about 29.1 s. Every second eighth rests, so the arpeggio is
// sparser than the menu's.
constexpr Song kGameSong{
    .name = "GameMusic",
    .bpm = 66.0f,
    // Dmaj7 Bm7 Gmaj7 A6 | Dmaj7 F#m7 Gmaj7 Asus4, as MIDI notes, root first
    .chords = {{{50, 54, 57, 61},
                {47, 50, 54, 57},
                {43, 47, 50, 54},
                {45, 49, 52, 54},
                {50, 54, 57, 61},
                {54, 57, 61, 64},
                {43, 47, 50, 54},
                {45, 50, 52, 57}}},
    .arpeggio = {0, -1, 2, -1, 3, -1, 1, -1},
    .arpOctave = 24.0f,
    .arpWave = Wave::Glass,
    .arpLevel = 0.12f,
};

// Gives up (nullptr) once `stop` is requested: a scene closing mid-track is not held up by it.
std::shared_ptr<const platform::AudioClip> MakeSong(const Song& song, const std::stop_token& stop) {
    const float beat = 60.0f / song.bpm;
    const float bar = 4.0f * beat;
    // Exactly eight bars long, so the loop comes round on the beat, and whatever rings past the
    // last bar wraps into the first.
    Mix m(8.0f * bar, true, kMusicRate);
    m.SetSeed(0xC0FFEEu);
    for (int b = 0; b < 8; ++b) {
        const float t0 = b * bar;
        const auto& chord = song.chords[static_cast<std::size_t>(b)];
        // The pad swells in and lets go into the next bar; the loop wraps its tail.
        for (float n : chord) {
            // Tested before each pad tone, the longest of the bar, so a stop request waits for a
            // few tones at most and not for the rest of the track.
            if (stop.stop_requested()) {
                return nullptr;
            }
            // The note lasts 1.2 s beyond its bar and its release takes 1.4 s, so it starts to
            // fade 0.2 s before the next chord swells in and the two overlap.
            m.Tone(t0, bar + 1.2f, F(n), 0.12f, Wave::Pad,
                   {.attack = 0.9f, .decay = 0.0f, .release = 1.4f});
        }
        // The bass takes the root in the octave a phone speaker can still carry.
        float bass = chord[0];
        // The two loops bring the root into 36..47, exactly one octave, so each note has one place
        // there: 53 becomes 41, 50 becomes 38, and 43 stays.
        while (bass >= 48.0f) {
            bass -= 12.0f;
        }
        while (bass < 36.0f) {
            bass += 12.0f;
        }
        m.Tone(t0, bar + 0.4f, F(bass), 0.2f, Wave::Sine,
               {.attack = 0.08f, .decay = 2.5f, .release = 0.6f});
        for (int e = 0; e < 8; ++e) {
            int idx = song.arpeggio[static_cast<std::size_t>(e)];
            if (idx < 0) {
                continue;
            }
            float note = chord[static_cast<std::size_t>(idx)] + song.arpOctave;
            // The first eighth of a bar is played at full level, the others at 80%, which marks
            // the beat.
            float level = song.arpLevel * (e == 0 ? 1.0f : 0.8f);
            // An eighth is half a beat, 0.39 s in the menu track, so with 1.1 s a note rings on
            // under the next two.
            m.Tone(t0 + e * beat / 2.0f, 1.1f, F(note), level, song.arpWave,
                   {.attack = 0.004f, .decay = 0.35f, .release = 0.3f});
        }
    }
    // The last point where a stop is noticed; the echo, the filter and Finish then run to the end.
    if (stop.stop_requested()) {
        return nullptr;
    }
    // Three quarters of a beat is one and a half eighths, 0.59 s in the menu track, so the first
    // repeat falls between two notes. The echo comes before the low-pass, which therefore softens
    // the repeats too.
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
    std::shared_ptr<const platform::AudioClip> made =
        MakeSong(track == static_cast<int>(MusicTrack::Menu) ? kMenuSong : kGameSong, stop);
    // A track given up halfway is neither counted nor stored, so a later request starts it again
    // from the beginning.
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
