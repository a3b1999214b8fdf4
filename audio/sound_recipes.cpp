#include "audio/sound_recipes.h"

#include <array>
#include <cstddef>
#include <utility>
#include <vector>

#include "audio/sound_number.h"

namespace {

using Layer = SoundRecipe::Layer;
using Pitch = SoundRecipe::Pitch;

// Notes by name, middle C = 60.
constexpr float A2 = 45, D3 = 50, A3 = 57;
constexpr float C4 = 60, D4 = 62, E4 = 64, F4 = 65, G4 = 67, A4 = 69, B4 = 71;
constexpr float C5 = 72, D5 = 74, E5 = 76, G5 = 79, Gs5 = 80, A5 = 81, B5 = 83;
constexpr float C6 = 84, D6 = 86, E6 = 88, Fs6 = 90, G6 = 91, Gs6 = 92, A6 = 93, B6 = 95;
constexpr float C7 = 96, E7 = 100;

constexpr Envelope kTap{.attack = 0.002f, .decay = 0.02f, .release = 0.01f};
constexpr Envelope kPing{.attack = 0.003f, .decay = 0.25f, .release = 0.05f};
constexpr Envelope kChime{.attack = 0.004f, .decay = 0.6f, .release = 0.3f};
constexpr Envelope kSwell{.swell = true};

Pitch Hz(float hz) {
    return {.value = hz, .isNote = false};
}

Pitch Note(float note) {
    return {.value = note, .isNote = true};
}

Layer Tone(float start, float length, Pitch pitch, float level, Wave wave, Envelope envelope,
           Pitch glideTo = {}) {
    Layer layer;
    layer.kind = Layer::Kind::Tone;
    layer.start = start;
    layer.length = length;
    layer.level = level;
    layer.wave = wave;
    layer.envelope = envelope;
    layer.pitch = pitch;
    layer.glideTo = glideTo;
    return layer;
}

// The i-th note starts at start + i * step and lasts length - i * lengthStep.
Layer Notes(float start, float step, float length, float lengthStep, std::vector<float> notes,
            float level, Wave wave, Envelope envelope) {
    Layer layer = Tone(start, length, {}, level, wave, envelope);
    layer.kind = Layer::Kind::Notes;
    layer.notes = std::move(notes);
    layer.step = step;
    layer.lengthStep = lengthStep;
    return layer;
}

Layer Noise(float start, float length, float level, float fromHz, float toHz, Envelope envelope,
            float q = 1.2f) {
    Layer layer = Tone(start, length, Hz(fromHz), level, Wave::Sine, envelope, Hz(toHz));
    layer.kind = Layer::Kind::Noise;
    layer.q = q;
    return layer;
}

Layer Sparkle(float start, float span, int count, float level, float lowNote) {
    Layer layer = Tone(start, span, Note(lowNote), level, Wave::Glass, {});
    layer.kind = Layer::Kind::Sparkle;
    layer.count = count;
    return layer;
}

SoundRecipe Effect(float seconds, float loudness, std::vector<Layer> layers) {
    SoundRecipe recipe;
    recipe.seconds = seconds;
    recipe.loudness = loudness;
    recipe.layers = std::move(layers);
    return recipe;
}

// A short click over a little noise: the wheel, the countdown and the counters, at `hz`.
SoundRecipe Tick(float hz) {
    return Effect(
        0.035f, 0.7f,
        {Tone(0.0f, 0.03f, Hz(hz), 0.7f, Wave::Sine,
              {.attack = 0.001f, .decay = 0.007f, .release = 0.01f}),
         Noise(0.0f, 0.012f, 0.4f, hz * 1.5f, hz, {.attack = 0.001f, .release = 0.006f}, 2.0f)});
}

std::array<SoundRecipe, kSoundCount> MakeEffects() {
    std::array<SoundRecipe, kSoundCount> r;
    auto at = [&r](SoundNumber n) -> SoundRecipe& { return r[static_cast<std::size_t>(n)]; };
    using S = SoundNumber;

    at(S::ButtonClick) = Effect(
        0.07f, 1.0f,
        {Tone(0.0f, 0.06f, Hz(1250.0f), 0.8f, Wave::Sine, kTap, Hz(900.0f)),
         Noise(0.0f, 0.012f, 0.5f, 3000.0f, 2500.0f, {.attack = 0.001f, .release = 0.008f})});
    at(S::ButtonClickSoft) =
        Effect(0.06f, 0.85f, {Tone(0.0f, 0.055f, Hz(900.0f), 0.8f, Wave::Sine, kTap, Hz(700.0f))});
    at(S::BackButton) = Effect(0.14f, 1.0f,
                               {Tone(0.0f, 0.07f, Note(A5), 0.7f, Wave::Triangle, kTap),
                                Tone(0.055f, 0.08f, Note(E5), 0.7f, Wave::Triangle, kTap)});
    at(S::ToggleOn) = Effect(0.16f, 1.0f,
                             {Tone(0.0f, 0.07f, Note(E5), 0.7f, Wave::Sine, kTap),
                              Tone(0.06f, 0.09f, Note(B5), 0.7f, Wave::Sine, kTap)});
    at(S::ToggleOff) = Effect(0.16f, 1.0f,
                              {Tone(0.0f, 0.07f, Note(B5), 0.7f, Wave::Sine, kTap),
                               Tone(0.06f, 0.09f, Note(E5), 0.7f, Wave::Sine, kTap)});
    // A soft wooden knock: a short high click over a low body.
    at(S::CellTap) =
        Effect(0.07f, 0.8f,
               {Tone(0.0f, 0.035f, Hz(1500.0f), 0.5f, Wave::Sine,
                     {.attack = 0.001f, .decay = 0.008f, .release = 0.01f}, Hz(1100.0f)),
                Tone(0.0f, 0.065f, Hz(620.0f), 0.8f, Wave::Marimba, kTap, Hz(560.0f))});
    at(S::NumberPadTap) = Effect(0.16f, 0.8f,
                                 {Tone(0.0f, 0.15f, Note(C6), 0.8f, Wave::Marimba,
                                       {.attack = 0.002f, .decay = 0.05f, .release = 0.03f})});
    // A pencil tick.
    at(S::NoteToggle) = Effect(0.05f, 0.7f,
                               {Noise(0.0f, 0.03f, 0.9f, 5000.0f, 3500.0f,
                                      {.attack = 0.001f, .decay = 0.008f, .release = 0.01f}, 2.0f),
                                Tone(0.0f, 0.02f, Hz(2400.0f), 0.3f, Wave::Sine,
                                     {.attack = 0.001f, .decay = 0.006f, .release = 0.008f})});
    // Rubbing: filtered noise in three strokes.
    at(S::Eraser) = Effect(0.24f, 0.7f,
                           {Noise(0.07f * 0, 0.09f, 0.8f, 1800.0f, 2600.0f, kSwell, 1.5f),
                            Noise(0.07f * 1, 0.09f, 0.8f, 1800.0f, 2600.0f, kSwell, 1.5f),
                            Noise(0.07f * 2, 0.09f, 0.8f, 1800.0f, 2600.0f, kSwell, 1.5f)});
    at(S::DiamondsFly) = Effect(0.8f, 1.0f,
                                {Noise(0.0f, 0.7f, 0.6f, 700.0f, 4500.0f, kSwell, 2.0f),
                                 Sparkle(0.1f, 0.6f, 8, 0.35f, C6)});
    // A coin: two bright bell notes.
    at(S::DiamondLand) = Effect(0.45f, 1.0f,
                                {Tone(0.0f, 0.3f, Note(B5), 0.6f, Wave::Bell, kPing),
                                 Tone(0.06f, 0.38f, Note(E6), 0.7f, Wave::Bell, kPing)});
    at(S::DiamondLand).risesWithVariation = true;
    // The solved board: a rising chime over a warm major chord.
    at(S::BoardSolved) =
        Effect(2.4f, 1.0f,
               {Notes(0.0f, 0.09f, 2.2f, 0.09f, {C5, E5, G5, C6, E6}, 0.5f, Wave::Bell, kChime),
                Notes(0.0f, 0.0f, 2.35f, 0.0f, {C4, G4, E5}, 0.18f, Wave::Soft,
                      {.attack = 0.25f, .decay = 1.2f, .release = 0.6f}),
                Sparkle(0.5f, 0.6f, 6, 0.15f, C7 - 12.0f)});
    // A low, falling pair of tones.
    at(S::GameLost) =
        Effect(1.5f, 1.0f,
               {Tone(0.0f, 0.6f, Note(D3 + 12.0f), 0.6f, Wave::Triangle,
                     {.attack = 0.02f, .decay = 0.5f, .release = 0.2f}),
                Tone(0.45f, 1.05f, Note(A2 + 12.0f), 0.7f, Wave::Triangle,
                     {.attack = 0.03f, .decay = 0.7f, .release = 0.4f}, Note(A2 + 11.0f)),
                Tone(0.45f, 1.05f, Note(A2), 0.4f, Wave::Sine,
                     {.attack = 0.05f, .decay = 0.8f, .release = 0.4f})});
    at(S::Undo) = Effect(0.12f, 0.8f,
                         {Tone(0.0f, 0.11f, Hz(760.0f), 0.8f, Wave::Soft,
                               {.attack = 0.003f, .decay = 0.06f, .release = 0.03f}, Hz(480.0f))});
    at(S::HintUsed) =
        Effect(0.6f, 1.0f, {Notes(0.0f, 0.05f, 0.5f, 0.0f, {G5, B5, D6}, 0.5f, Wave::Bell, kPing)});
    // A gentle low buzz, not a scold.
    at(S::Mistake) = Effect(0.22f, 0.8f,
                            {Tone(0.0f, 0.2f, Hz(220.0f), 0.5f, Wave::Triangle,
                                  {.attack = 0.005f, .decay = 0.12f, .release = 0.05f}),
                             Tone(0.0f, 0.2f, Hz(233.0f), 0.5f, Wave::Triangle,
                                  {.attack = 0.005f, .decay = 0.12f, .release = 0.05f})});
    at(S::UnitCompleted) = Effect(
        0.8f, 1.0f, {Notes(0.0f, 0.02f, 0.75f, 0.0f, {E5, Gs5, B5}, 0.45f, Wave::Bell, kChime)});
    // A bubble pop: a quick upward sine; the info pop adds a ping.
    const Layer pop = Tone(0.0f, 0.08f, Hz(320.0f), 0.9f, Wave::Sine,
                           {.attack = 0.002f, .decay = 0.04f, .release = 0.02f}, Hz(760.0f));
    at(S::DialogOpen) = Effect(0.09f, 0.85f, {pop});
    at(S::InfoPop) =
        Effect(0.3f, 0.85f, {pop, Tone(0.04f, 0.25f, Note(E6), 0.3f, Wave::Bell, kPing)});
    at(S::DialogClose) =
        Effect(0.08f, 0.85f,
               {Tone(0.0f, 0.075f, Hz(700.0f), 0.9f, Wave::Sine,
                     {.attack = 0.002f, .decay = 0.035f, .release = 0.02f}, Hz(300.0f))});
    at(S::TabSwitch) = Effect(0.05f, 0.75f,
                              {Tone(0.0f, 0.02f, Hz(1800.0f), 0.5f, Wave::Sine,
                                    {.attack = 0.001f, .decay = 0.006f, .release = 0.008f}),
                               Tone(0.0f, 0.045f, Hz(900.0f), 0.6f, Wave::Sine, kTap)});
    at(S::WheelTick) = Tick(2000.0f);
    at(S::CountdownTick) = Tick(1000.0f);
    at(S::CounterTick) = Tick(3000.0f);
    at(S::WheelSpinStart) =
        Effect(0.6f, 0.8f,
               {Noise(0.0f, 0.55f, 0.8f, 400.0f, 2500.0f, kSwell, 1.5f),
                Tone(0.0f, 0.5f, Hz(200.0f), 0.2f, Wave::Sine, kSwell, Hz(600.0f))});
    at(S::StarEarned) = Effect(
        0.8f, 1.0f,
        {Tone(0.0f, 0.75f, Note(A6), 0.6f, Wave::Bell, kChime), Sparkle(0.05f, 0.3f, 4, 0.2f, A6)});
    at(S::HeartLost) =
        Effect(0.3f, 0.85f,
               {Tone(0.0f, 0.28f, Hz(330.0f), 0.8f, Wave::Soft,
                     {.attack = 0.004f, .decay = 0.12f, .release = 0.06f}, Hz(165.0f))});
    // A coin sparkle: a falling cascade of bright bells with a shimmer.
    at(S::DiamondsReceived) =
        Effect(1.0f, 1.0f,
               {Notes(0.0f, 0.05f, 0.7f, 0.0f, {E6, Gs6, B6, E7}, 0.45f, Wave::Bell, kPing),
                Noise(0.0f, 0.6f, 0.12f, 6000.0f, 9000.0f, kSwell, 3.0f),
                Sparkle(0.25f, 0.5f, 6, 0.18f, E6)});
    at(S::NotEnoughDiamonds) = Effect(0.24f, 0.8f,
                                      {Tone(0.0f, 0.08f, Hz(200.0f), 0.7f, Wave::Triangle, kTap),
                                       Tone(0.13f, 0.09f, Hz(190.0f), 0.7f, Wave::Triangle, kTap)});
    at(S::DailyPuzzleOpen) =
        Effect(0.8f, 1.0f,
               {Notes(0.0f, 0.07f, 0.55f, 0.0f, {C5, E5, G5, A5}, 0.5f, Wave::Marimba,
                      {.attack = 0.002f, .decay = 0.18f, .release = 0.1f})});
    at(S::HintsReceived) =
        Effect(0.9f, 1.0f,
               {Notes(0.0f, 0.08f, 0.75f, 0.0f, {G5, C6, E6}, 0.5f, Wave::Bell, kPing),
                Sparkle(0.25f, 0.4f, 5, 0.15f, C6)});
    at(S::SolutionsReceived) =
        Effect(0.9f, 1.0f,
               {Notes(0.0f, 0.08f, 0.75f, 0.0f, {A5, D6, Fs6}, 0.5f, Wave::Bell, kPing),
                Sparkle(0.25f, 0.4f, 5, 0.15f, D6)});
    at(S::TrophyUnlocked) =
        Effect(1.3f, 1.0f,
               {Notes(0.0f, 0.0f, 0.55f, 0.0f, {C5, E5, G5}, 0.35f, Wave::Triangle,
                      {.attack = 0.01f, .decay = 0.4f, .release = 0.1f}),
                Notes(0.35f, 0.0f, 0.9f, 0.0f, {C5, E5, G5, C6}, 0.3f, Wave::Bell, kChime)});
    // A box opens: a quick upward pop and a bell; the gift adds a long sparkle.
    const Layer lid = Tone(0.0f, 0.09f, Hz(250.0f), 0.8f, Wave::Sine,
                           {.attack = 0.002f, .decay = 0.04f, .release = 0.02f}, Hz(600.0f));
    const Layer bell = Tone(0.06f, 0.8f, Note(E6), 0.45f, Wave::Bell, kChime);
    at(S::RewardBoxOpen) = Effect(0.9f, 1.0f, {lid, bell});
    at(S::GiftOpen) = Effect(1.3f, 1.0f, {lid, bell, Sparkle(0.15f, 0.9f, 10, 0.2f, C6)});
    // A pencil click, then a sine that glides up (on) or down (off).
    const Layer pencil =
        Noise(0.0f, 0.02f, 0.6f, 4500.0f, 3500.0f, {.attack = 0.001f, .release = 0.01f}, 2.0f);
    const Envelope glide{.attack = 0.003f, .decay = 0.06f, .release = 0.03f};
    at(S::NotesModeOn) =
        Effect(0.14f, 0.8f,
               {pencil, Tone(0.015f, 0.12f, Hz(880.0f), 0.7f, Wave::Sine, glide, Hz(1320.0f))});
    at(S::NotesModeOff) =
        Effect(0.14f, 0.8f,
               {pencil, Tone(0.015f, 0.12f, Hz(1320.0f), 0.7f, Wave::Sine, glide, Hz(880.0f))});
    at(S::ThemeChanged) = Effect(0.6f, 0.85f,
                                 {Noise(0.0f, 0.22f, 0.5f, 1000.0f, 3000.0f, kSwell, 1.5f),
                                  Tone(0.12f, 0.45f, Note(C6), 0.5f, Wave::Bell, kPing)});
    at(S::LanguageChanged) = Effect(0.6f, 0.85f,
                                    {Tone(0.0f, 0.45f, Note(D6), 0.5f, Wave::Bell, kPing),
                                     Tone(0.1f, 0.5f, Note(A6), 0.45f, Wave::Bell, kPing)});
    // Two soft notes, falling for a pause and rising for a resume.
    auto pair = [](float first, float second) {
        return Effect(0.3f, 0.8f,
                      {Tone(0.0f, 0.14f, Note(first), 0.6f, Wave::Soft,
                            {.attack = 0.004f, .decay = 0.08f, .release = 0.04f}),
                       Tone(0.12f, 0.17f, Note(second), 0.6f, Wave::Soft,
                            {.attack = 0.004f, .decay = 0.09f, .release = 0.05f})});
    };
    at(S::Pause) = pair(A5, E5);
    at(S::Resume) = pair(E5, A5);
    at(S::ContinueGame) =
        Effect(1.0f, 1.0f,
               {Tone(0.0f, 0.45f, Hz(300.0f), 0.4f, Wave::Sine, kSwell, Hz(900.0f)),
                Notes(0.3f, 0.0f, 0.7f, 0.0f, {C5, E5, G5, C6}, 0.3f, Wave::Bell, kChime)});
    at(S::Purchase) = Effect(0.6f, 1.0f,
                             {Tone(0.0f, 0.25f, Note(C6), 0.5f, Wave::Marimba,
                                   {.attack = 0.002f, .decay = 0.08f, .release = 0.05f}),
                              Tone(0.08f, 0.5f, Note(G6), 0.5f, Wave::Bell, kPing)});
    // A whoosh: air through a band that sweeps up (in) or down (out).
    at(S::PanelSlideIn) =
        Effect(0.36f, 0.8f, {Noise(0.0f, Layer::kWholeClip, 1.0f, 500.0f, 2500.0f, kSwell, 1.3f)});
    at(S::PanelSlideOut) =
        Effect(0.3f, 0.8f, {Noise(0.0f, Layer::kWholeClip, 1.0f, 2500.0f, 500.0f, kSwell, 1.3f)});
    at(S::TutorialStep) = Effect(0.25f, 0.85f,
                                 {Tone(0.0f, 0.22f, Note(G5), 0.7f, Wave::Marimba,
                                       {.attack = 0.002f, .decay = 0.07f, .release = 0.05f})});
    at(S::TutorialComplete) = Effect(
        1.3f, 1.0f, {Notes(0.0f, 0.1f, 1.2f, 0.1f, {G5, B5, D6, G6}, 0.45f, Wave::Bell, kChime)});
    at(S::SpinReward) =
        Effect(1.3f, 1.0f,
               {Notes(0.0f, 0.03f, 1.1f, 0.0f, {C6, E6, G6}, 0.45f, Wave::Bell, kChime),
                Sparkle(0.2f, 0.8f, 8, 0.18f, C6)});
    // Magic: a glissando of glass notes over a rising shimmer.
    at(S::SolutionReveal) =
        Effect(1.6f, 1.0f,
               {Noise(0.0f, 1.2f, 0.25f, 2000.0f, 7000.0f, kSwell, 2.5f),
                Notes(0.0f, 0.08f, 0.9f, 0.0f, {C5, D5, E5, G5, A5, C6, D6, E6}, 0.35f, Wave::Glass,
                      {.attack = 0.004f, .decay = 0.3f, .release = 0.2f})});
    // The board opens: an airy rise with soft glass notes.
    at(S::BoardReveal) =
        Effect(1.2f, 0.8f,
               {Noise(0.0f, 1.0f, 0.35f, 300.0f, 1500.0f, kSwell, 1.2f),
                Notes(0.0f, 0.15f, 0.7f, 0.0f, {C5, G5, D6, E6}, 0.25f, Wave::Glass,
                      {.attack = 0.01f, .decay = 0.25f, .release = 0.2f})});
    at(S::LevelLostScreen) = Effect(1.3f, 0.9f,
                                    {Notes(0.0f, 0.25f, 0.8f, 0.0f, {E5, C5, A4}, 0.5f, Wave::Soft,
                                           {.attack = 0.01f, .decay = 0.35f, .release = 0.2f}),
                                     Tone(0.5f, 0.8f, Note(A3), 0.3f, Wave::Triangle,
                                          {.attack = 0.05f, .decay = 0.5f, .release = 0.3f})});
    return r;
}

constexpr SongRecipe kMenuSong{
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

constexpr SongRecipe kGameSong{
    .name = "GameMusic",
    .bpm = 66.0f,
    // Dmaj7 Bm7 Gmaj7 A6 | Dmaj7 F#m7 Gmaj7 Asus4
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

}  // namespace

const SoundRecipe* SoundRecipes::Effect(int number) {
    static const std::array<SoundRecipe, kSoundCount> kEffects = MakeEffects();
    if (number < 0 || number >= kSoundCount) {
        return nullptr;
    }
    return &kEffects[static_cast<std::size_t>(number)];
}

const SongRecipe* SoundRecipes::Song(int track) {
    switch (static_cast<MusicTrack>(track)) {
        case MusicTrack::Menu:
            return &kMenuSong;
        case MusicTrack::Game:
            return &kGameSong;
    }
    return nullptr;
}
