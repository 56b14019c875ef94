/*
 * Turns sound names into asset paths and plays them through the engine's sound player. An effect
 * is first sought under its own name and then, with automatic language on, among the voices of
 * GlobalVar::language. The switches for effects and music live in the key-value store and are read
 * when a sound is asked for. Preloading belongs after the choice of language, since it keeps one
 * language's voices and unloads the other's.
 */
#include "services/VantoAudio.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "services/GlobalVar.h"

namespace kukivo {
namespace {

SoundPlayer& player() {
    return Engine::get().sound();
}

const std::filesystem::path& assets() {
    return Engine::get().platform().assetFolder;
}

std::string voiceFolder(int language) {
    return language == kIndonesian ? "sfx/voices_id" : language == kEnglish ? "sfx/voices_en" : "";
}

// Lists the folder itself, not its subfolders, as paths relative to the assets, the form the
// player takes. A folder that can't be opened gives an empty list, because the error code keeps
// the iterator's constructor from throwing.
std::vector<std::string> soundsIn(const std::string& folder) {
    std::vector<std::string> paths;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(assets() / folder, ignored)) {
        if (entry.path().extension() == ".ogg") paths.push_back(folder + "/" + entry.path().filename().string());
    }
    return paths;
}

void playTheme(const std::string& name) {
    if (VantoAudio::isMusicEnabled()) VantoAudio::playBackgroundMusic(name, true);
}

}  // namespace

EffectId VantoAudio::playEffect(const std::string& name, bool loop) {
    const std::string path = name + ".ogg";
    // With no file sfx/cat.ogg, "sfx/cat" reaches playVoice as "sfx/cat.ogg", which becomes
    // sfx/voices_id/cat.ogg when the language is Indonesian.
    if (_autoLanguage && !fileExists(assets() / path)) return playVoice(path);
    return isEffectEnabled() ? player().playEffect(path, loop) : kNoSound;
}

EffectId VantoAudio::playEffectLoop(const std::string& name) {
    return playEffect(name, true);
}

EffectId VantoAudio::playVoice(const std::string& name) {
    // Drops "sfx" but keeps the slash, which then joins the voice folder to the name; min keeps
    // substr from throwing on a shorter name.
    std::string stem = name.substr(std::min<size_t>(name.size(), 3));
    if (_autoLanguage && stem.size() > 4 && stem[stem.size() - 4] == '.') stem.resize(stem.size() - 4);
    const std::string path = voiceFolder(GlobalVar::language) + stem + ".ogg";
    // Checked before the switch, so a missing voice is reported even while effects are off.
    if (!fileExists(assets() / path)) {
        log("audio", "path/format salah");
        Engine::get().platform().witness("missing", name);
        return kNoSound;
    }
    return isEffectEnabled() ? player().playEffect(path, false) : kNoSound;
}

void VantoAudio::preloadEffect(const std::string& name) {
    player().preloadEffect(name + ".ogg");
}

void VantoAudio::unloadEffect(const std::string& name) {
    player().unloadEffect(name + ".ogg");
}

void VantoAudio::preloadAllEffects() {
    for (const auto& path : soundsIn("sfx")) {
        // The prefixes also cover the numbered themes, such as sfx/gameplay3.ogg, which are played
        // as music and not as effects.
        const bool isMusic = path.starts_with("sfx/theme") || path.starts_with("sfx/gameplay");
        if (!isMusic) player().preloadEffect(path);
    }
    for (const int language : {kIndonesian, kEnglish}) {
        for (const auto& path : soundsIn(voiceFolder(language))) {
            language == GlobalVar::language ? player().preloadEffect(path) : player().unloadEffect(path);
        }
    }
}

void VantoAudio::stop(EffectId id) {
    player().stopEffect(id);
}

void VantoAudio::pause(EffectId id) {
    player().pauseEffect(id);
}

void VantoAudio::resume(EffectId id) {
    player().resumeEffect(id);
}

void VantoAudio::stopAllEffects() {
    player().stopAllEffects();
}

void VantoAudio::pauseAllEffects() {
    player().pauseAllEffects();
}

void VantoAudio::resumeAllEffects() {
    player().resumeAllEffects();
}

void VantoAudio::removeEffect(EffectId id) {
    // Only the first matching list entry goes; the sound itself isn't stopped, and an unknown id
    // changes nothing.
    if (const auto found = std::ranges::find(_EffectsID, id); found != _EffectsID.end()) _EffectsID.erase(found);
}

bool VantoAudio::isEffectEnabled() {
    return Engine::get().store().getBool("EFFECT", true);
}

void VantoAudio::setEffectEnabled(bool on) {
    Engine::get().store().set("EFFECT", on);
}

void VantoAudio::playBackgroundMusic(const std::string& name, bool loop) {
    player().playMusic(name + ".ogg", loop);
}

void VantoAudio::stopBackgroundMusic() {
    player().stopMusic();
}

void VantoAudio::pauseBackgroundMusic() {
    player().pauseMusic();
}

void VantoAudio::resumeBackgroundMusic() {
    player().resumeMusic();
}

bool VantoAudio::isBackgroundMusicPlaying() {
    return player().isMusicPlaying();
}

void VantoAudio::playMainTheme() {
    // Keeps a running track from starting over. A game theme that still plays holds the main theme
    // back too, until it is stopped.
    if (!isBackgroundMusicPlaying()) playTheme("sfx/theme");
}

void VantoAudio::playGameTheme() {
    playTheme("sfx/gameplay");
}

void VantoAudio::playGameTheme(int number) {
    playTheme(fmt::format("sfx/gameplay{}", number));
}

void VantoAudio::playGameTheme(int first, int last) {
    playGameTheme(GlobalVar::getRandom(first, last));
}

bool VantoAudio::isMusicEnabled() {
    return Engine::get().store().getBool("MUSIC", true);
}

void VantoAudio::setMusicEnabled(bool on) {
    Engine::get().store().set("MUSIC", on);
}

void VantoAudio::setVolume(Node& layer, float duration, float targetVolume) {
    constexpr float kStep = 0.06f;
    // A duration of 1 s gives int(16.7) = 16 steps; from volume 1 to 0.2 each then moves 0.05. The
    // minimum of one step prevents a division by zero when the duration is shorter than a step.
    const int totalUpdate = std::max(int(duration / kStep), 1);
    const float difPerUpdate = std::abs(player().musicVolume() - targetVolume) / float(totalUpdate);
    log("audio", "Diff = {:f}", difPerUpdate);
    layer.run(repeat(totalUpdate, delay(kStep), [=] {
        const float volumeNow = player().musicVolume();
        // Clamping the target to within one step of the current volume serves rising and falling
        // fades alike and can't overshoot.
        player().musicVolume(std::clamp(targetVolume, volumeNow - difPerUpdate, volumeNow + difPerUpdate));
        log("audio", "Volume = {:f}", player().musicVolume());
    }));
}

}  // namespace kukivo
