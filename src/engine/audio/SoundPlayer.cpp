#include "engine/audio/SoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/Log.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

/// Effects often come in pairs, a coin and a cheer; at full level their sum would clip.
constexpr float kHeadroom = 0.6f;

bool openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudioDevice(44100, AUDIO_S16SYS, 2, 1024, nullptr, 0) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

void SoundPlayer::openDevice() {
    hasDevice = openMixer();
    if (!hasDevice) {
        log("sound", "no sound device; the game runs silently");
        return;
    }
    Mix_AllocateChannels(kChannels);
    Mix_Volume(-1, int(MIX_MAX_VOLUME * kHeadroom));
    musicVolume(volume);
}

void SoundPlayer::end() {
    stopAllEffects();
    stopMusic();
    effects.clear();
    music.reset();
    if (hasDevice) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    hasDevice = false;
    hasEnded = true;
}

bool SoundPlayer::canPlay(const std::string& path) const {
    if (hasEnded) return false;
    if (fileExists(platform.assetFolder / path)) return true;
    log("sound", "{} is missing", path);
    platform.witness("missing", path);
    return false;
}

int SoundPlayer::channelOf(EffectId id) const {
    const auto found = std::ranges::find(effectOnChannel, id);
    return id == 0 || found == effectOnChannel.end() ? -1 : int(found - effectOnChannel.begin());
}

int SoundPlayer::freeChannel() const {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (!isEffectPlaying(effectOnChannel[channel])) return channel;
    }
    return int(std::ranges::min_element(effectOnChannel) - effectOnChannel.begin());
}

EffectId SoundPlayer::playEffect(const std::string& path, bool loop) {
    if (!canPlay(path)) return kNoSound;
    platform.witness("sound", path);
    const int channel = freeChannel();
    if (hasDevice) {
        preloadEffect(path);
        if (Mix_PlayChannel(channel, effects[path].get(), loop ? -1 : 0) < 0) return kNoSound;
    }
    return effectOnChannel[channel] = ++lastId;
}

void SoundPlayer::preloadEffect(const std::string& path) {
    if (!hasDevice || effects.contains(path)) return;
    effects[path].reset(Mix_LoadWAV((platform.assetFolder / path).c_str()), Mix_FreeChunk);
    if (!effects[path]) log("sound", "{}: {}", path, Mix_GetError());
}

void SoundPlayer::unloadEffect(const std::string& path) {
    effects.erase(path);
}

bool SoundPlayer::isEffectPlaying(EffectId id) const {
    const int channel = channelOf(id);
    return channel >= 0 && (!hasDevice || Mix_Playing(channel));
}

void SoundPlayer::stopEffect(EffectId id) {
    const int channel = channelOf(id);
    if (channel < 0) return;
    effectOnChannel[channel] = 0;
    if (hasDevice) Mix_HaltChannel(channel);
}

void SoundPlayer::pauseEffect(EffectId id) {
    if (hasDevice && channelOf(id) >= 0) Mix_Pause(channelOf(id));
}

void SoundPlayer::resumeEffect(EffectId id) {
    if (hasDevice && channelOf(id) >= 0) Mix_Resume(channelOf(id));
}

void SoundPlayer::stopAllEffects() {
    effectOnChannel.fill(0);
    if (hasDevice) Mix_HaltChannel(-1);
}

void SoundPlayer::pauseAllEffects() {
    if (hasDevice) Mix_Pause(-1);
}

void SoundPlayer::resumeAllEffects() {
    if (hasDevice) Mix_Resume(-1);
}

void SoundPlayer::playMusic(const std::string& path, bool loop) {
    if (!canPlay(path)) return;
    platform.witness("music", path);
    stopMusic();
    musicState = MusicState::Playing;
    if (!hasDevice) return;
    music.reset(Mix_LoadMUS((platform.assetFolder / path).c_str()), Mix_FreeMusic);
    if (!music || Mix_PlayMusic(music.get(), loop ? -1 : 1) != 0) log("sound", "{}: {}", path, Mix_GetError());
}

void SoundPlayer::stopMusic() {
    musicState = MusicState::Stopped;
    if (hasDevice) Mix_HaltMusic();
}

void SoundPlayer::pauseMusic() {
    if (musicState != MusicState::Playing) return;
    musicState = MusicState::Paused;
    if (hasDevice) Mix_PauseMusic();
}

void SoundPlayer::resumeMusic() {
    if (musicState != MusicState::Paused) return;
    musicState = MusicState::Playing;
    if (hasDevice) Mix_ResumeMusic();
}

bool SoundPlayer::isMusicPlaying() const {
    return musicState == MusicState::Playing && (!hasDevice || Mix_PlayingMusic());
}

void SoundPlayer::musicVolume(float level) {
    volume = std::clamp(level, 0.f, 1.f);
    if (hasDevice) Mix_VolumeMusic(int(MIX_MAX_VOLUME * kHeadroom * volume));
}

}  // namespace engine
