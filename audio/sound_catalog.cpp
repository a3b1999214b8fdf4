/*
 * Holds the fixed table that configures the sound effects, and the names of the music tracks, and
 * hands both out as read-only spans. Rows are found by position alone, so their order has to
 * follow SoundNumber: the scene builder copies row n into list entry n, and the synthesizer picks
 * its recipe by the same number. The array is sized by kSoundCount, so one row too many does not
 * compile, while one too few leaves a row with an empty name at the end. Of the three stop rules a
 * row sets at most one, since PlaySound applies only the first it finds.
 */
#include "audio/sound_catalog.h"

#include <array>

#include "audio/sound_number.h"

namespace {

// Lets a row name the sound it stops by its enumerator, although soundToStop is a plain number.
// PanelSlideOut stops PanelSlideIn this way, which is stored as 40.
constexpr std::int32_t N(SoundNumber n) {
    return static_cast<std::int32_t>(n);
}

// Indexed by sound number. Taps restart instead of piling up; the end-of-game sounds clear
// the air; the reward flight survives a screen change that stops other sounds.
constexpr std::array<SoundSpec, kSoundCount> kSounds{{
    {.name = "ButtonClick", .soundVolume = 0.7f},
    {.name = "ButtonClickSoft", .soundVolume = 0.6f},
    {.name = "BackButton", .soundVolume = 0.6f},
    {.name = "ToggleOn", .soundVolume = 0.6f},
    {.name = "ToggleOff", .soundVolume = 0.6f},
    {.name = "CellTap", .stopSameSound = true, .soundVolume = 0.55f},
    {.name = "NumberPadTap", .stopSameSound = true, .soundVolume = 0.6f},
    {.name = "NoteToggle", .stopSameSound = true, .soundVolume = 0.55f},
    {.name = "Eraser", .stopSameSound = true, .soundVolume = 0.6f},
    {.name = "DiamondsFly", .cantPauseSound = true, .soundVolume = 0.7f},
    {.name = "DiamondLand", .variations = 3, .soundVolume = 0.6f},
    {.name = "BoardSolved", .stopOtherSounds = true, .cantPauseSound = true, .soundVolume = 0.85f},
    {.name = "GameLost", .stopOtherSounds = true, .soundVolume = 0.8f},
    {.name = "Undo", .stopSameSound = true, .soundVolume = 0.6f},
    {.name = "HintUsed", .soundVolume = 0.7f},
    {.name = "Mistake", .stopSameSound = true, .soundVolume = 0.6f},
    {.name = "UnitCompleted", .soundVolume = 0.7f},
    {.name = "DialogOpen", .soundVolume = 0.6f},
    {.name = "DialogClose", .soundVolume = 0.6f},
    {.name = "TabSwitch", .soundVolume = 0.55f},
    {.name = "WheelTick", .stopSameSound = true, .soundVolume = 0.5f},
    {.name = "WheelSpinStart", .soundVolume = 0.7f},
    {.name = "StarEarned", .soundVolume = 0.7f},
    {.name = "HeartLost", .soundVolume = 0.7f},
    {.name = "DiamondsReceived", .soundVolume = 0.75f},
    {.name = "NotEnoughDiamonds", .soundVolume = 0.6f},
    {.name = "DailyPuzzleOpen", .soundVolume = 0.65f},
    {.name = "HintsReceived", .soundVolume = 0.75f},
    {.name = "TrophyUnlocked", .soundVolume = 0.8f},
    {.name = "RewardBoxOpen", .soundVolume = 0.7f},
    {.name = "SolutionsReceived", .soundVolume = 0.75f},
    {.name = "NotesModeOn", .soundVolume = 0.6f},
    {.name = "NotesModeOff", .soundVolume = 0.6f},
    {.name = "ThemeChanged", .soundVolume = 0.6f},
    {.name = "LanguageChanged", .soundVolume = 0.6f},
    {.name = "Pause", .soundVolume = 0.6f},
    {.name = "Resume", .soundVolume = 0.6f},
    {.name = "CountdownTick", .stopSameSound = true, .soundVolume = 0.55f},
    {.name = "ContinueGame", .soundVolume = 0.75f},
    {.name = "Purchase", .soundVolume = 0.7f},
    {.name = "PanelSlideIn", .stopSameSound = true, .soundVolume = 0.45f},
    {.name = "PanelSlideOut",
     .stopOneSound = true,
     .soundToStop = N(SoundNumber::PanelSlideIn),
     .soundVolume = 0.45f},
    {.name = "InfoPop", .soundVolume = 0.6f},
    {.name = "TutorialStep", .soundVolume = 0.6f},
    {.name = "TutorialComplete", .soundVolume = 0.75f},
    {.name = "GiftOpen", .soundVolume = 0.75f},
    {.name = "CounterTick", .stopSameSound = true, .soundVolume = 0.4f},
    {.name = "SpinReward",
     .stopOneSound = true,
     .soundToStop = N(SoundNumber::WheelTick),
     .soundVolume = 0.8f},
    {.name = "SolutionReveal", .soundVolume = 0.75f},
    {.name = "BoardReveal", .soundVolume = 0.55f},
    {.name = "LevelLostScreen", .soundVolume = 0.7f},
}};

// In the order of MusicTrack: 0 is the menu, 1 the game. The scene builder uses these names both
// for the list entries and for the objects that carry the audio sources.
constexpr std::array<std::string_view, kMusicTrackCount> kMusic{"MenuMusic", "GameMusic"};

}  // namespace

std::span<const SoundSpec> SoundCatalog::Entries() {
    // The table is a compile-time constant with static storage, so the span and the names in it
    // stay valid for the whole run and can be read from the loader's thread without a lock.
    return kSounds;
}
std::span<const std::string_view> SoundCatalog::MusicNames() {
    // Has kMusicTrackCount entries; the span does not check an index, so callers have to stay
    // below that count.
    return kMusic;
}
