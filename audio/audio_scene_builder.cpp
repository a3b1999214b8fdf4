/*
 * Builds the music and sound objects with their audio sources, fills the controllers' lists from
 * the catalog and adds the clip loader. Entries are pushed in number order, so a list index is the
 * track or sound number that the controllers and the loader use. Clips are only looked up in the
 * synthesizer's cache here, so on a first build the sources start out empty.
 */
#include "audio/audio_scene_builder.h"

#include <string>

#include "audio/audio_clip_loader.h"
#include "audio/music_controller.h"
#include "audio/sound_catalog.h"
#include "audio/sound_controller.h"
#include "audio/sound_number.h"
#include "audio/sound_synthesizer.h"

using platform::AudioSource;
using platform::GameObject;

namespace {

// "Sound_05_CellTap": sorted by number when listed. Built by appending: GCC 12 warns
// falsely on chains of string concatenation.
std::string Numbered(int n, std::string_view name, int variation = -1) {
    // Numbered(5, "CellTap") gives "Sound_05_CellTap" and Numbered(10, "DiamondLand", 2) gives
    // "Sound_10_DiamondLand_2". The default of -1 leaves the suffix off, which keeps the main
    // source's name apart from variation 0's.
    std::string text("Sound_");
    if (n < 10) {
        text.append("0");
    }
    text.append(std::to_string(n)).append("_").append(name);
    if (variation >= 0) {
        text.append("_").append(std::to_string(variation));
    }
    return text;
}

// `clip` may be null: the source is then created empty, and the loader finds it by that. The list
// entries keep the returned pointer without owning the source.
AudioSource* AddSource(GameObject& parent, std::string name,
                       std::shared_ptr<const platform::AudioClip> clip, bool loop) {
    GameObject* object = parent.AddChild(std::move(name));
    AudioSource* source = object->AddComponent<AudioSource>();
    source->clip = std::move(clip);
    source->loop = loop;
    return source;
}

}  // namespace

AudioSceneBuilder::Result AudioSceneBuilder::Build(GameObject& parent) {
    Result result;

    GameObject* musicObject = parent.AddChild("MusicController");
    result.music = musicObject->AddComponent<MusicController>();
    for (int track = 0; track < kMusicTrackCount; ++track) {
        std::string_view name = SoundCatalog::MusicNames()[static_cast<std::size_t>(track)];
        Music entry;
        entry.musicName = std::string(name);
        entry.clip =
            AddSource(*musicObject, std::string(name), SoundSynthesizer::FindMusic(track), true);
        entry.volume = 1.0f;
        result.music->music.push_back(std::move(entry));
    }

    GameObject* soundObject = parent.AddChild("SoundController");
    result.sound = soundObject->AddComponent<SoundController>();
    const auto catalog = SoundCatalog::Entries();
    for (int n = 0; n < kSoundCount; ++n) {
        const SoundSpec& sound = catalog[static_cast<std::size_t>(n)];
        Sounds entry;
        entry.soundName = std::string(sound.name);
        entry.stopOtherSounds = sound.stopOtherSounds;
        entry.stopOneSound = sound.stopOneSound;
        entry.soundToStop = sound.soundToStop;
        entry.cantPauseSound = sound.cantPauseSound;
        entry.stopSameSound = sound.stopSameSound;
        entry.soundVolume = sound.soundVolume;
        // The main source is added even for a sound with variations: PlaySound plays nothing for
        // such an entry if it is missing.
        entry.clip =
            AddSource(*soundObject, Numbered(n, sound.name), SoundSynthesizer::FindSound(n), false);
        entry.hasVariations = sound.variations > 0;
        // DiamondLand, with three variations, ends up with four sources: the main one and
        // variations 0 to 2.
        for (int v = 0; v < sound.variations; ++v) {
            entry.variations.push_back(AddSource(*soundObject, Numbered(n, sound.name, v),
                                                 SoundSynthesizer::FindSound(n, v), false));
        }
        result.sound->sounds.push_back(std::move(entry));
    }

    // Nothing is synthesized here: the first frame needs no audio. Clips made earlier in this
    // process are in place already; the loader makes the rest once the first frame is out.
    result.loader = parent.AddChild("AudioClipLoader")->AddComponent<AudioClipLoader>();
    // Through this link PlaySound can have a missing clip made before it plays; the loader clears
    // it again in OnDestroy.
    result.sound->clipLoader = result.loader;
    return result;
}
