#pragma once

#include <array>
#include <map>
#include <memory>

#include "engine/Platform.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

/// Ids are never used twice, so stopping an old one stops nothing else.
using EffectId = uint32_t;
inline constexpr EffectId kNoSound = ~EffectId(0);

/// Effects, and one piece of music. Paths are in the asset folder. Without a sound device it behaves the same,
/// silently.
class SoundPlayer {
public:
    explicit SoundPlayer(const Platform& platform) : platform(platform) {}
    SoundPlayer(const SoundPlayer&) = delete;
    ~SoundPlayer() { end(); }

    void openDevice();

    EffectId playEffect(const std::string& path, bool loop);
    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);
    /// Without a device an effect has no length: it counts as playing until it is stopped or crowded out.
    bool isEffectPlaying(EffectId id) const;
    void stopEffect(EffectId id);
    void pauseEffect(EffectId id);
    void resumeEffect(EffectId id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();

    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    void pauseMusic();
    void resumeMusic();
    /// Paused music counts as not playing.
    bool isMusicPlaying() const;
    float musicVolume() const { return volume; }
    void musicVolume(float volume);

    /// Closes the device; nothing plays afterwards.
    void end();

private:
    enum class MusicState { Stopped, Playing, Paused };
    static constexpr int kChannels = 24;

    bool canPlay(const std::string& path) const;
    int channelOf(EffectId id) const;
    int freeChannel() const;

    const Platform& platform;
    bool hasDevice = false;
    bool hasEnded = false;
    std::map<std::string, std::shared_ptr<Mix_Chunk>> effects;
    std::array<EffectId, kChannels> effectOnChannel{};  ///< 0 for none.
    EffectId lastId = 0;
    std::shared_ptr<_Mix_Music> music;
    MusicState musicState = MusicState::Stopped;
    float volume = 1;
};

}  // namespace engine
