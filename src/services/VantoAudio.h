#pragma once

#include <vector>

#include "engine/audio/SoundPlayer.h"
#include "services/Basics.h"

namespace kukivo {

/// The game's one way to sound. Names lie under "sfx/" and have no extension, as in "sfx/touch".
class VantoAudio {
public:
    static inline std::vector<EffectId> _EffectsID;

    /// A name that has no file is looked for among the language's voices.
    static EffectId playEffect(const std::string& name, bool loop = false);
    static EffectId playEffectLoop(const std::string& name);
    /// Takes the name with its extension.
    static EffectId playVoice(const std::string& name);
    static void preloadEffect(const std::string& name);
    static void unloadEffect(const std::string& name);
    /// Every effect and the language's voices, so that none has to be decoded in the middle of play.
    static void preloadAllEffects();
    static void stop(EffectId id);
    static void pause(EffectId id);
    static void resume(EffectId id);
    static void stopAllEffects();
    static void pauseAllEffects();
    static void resumeAllEffects();
    static void removeEffect(EffectId id);
    static bool isEffectEnabled();
    static void setEffectEnabled(bool on);
    static void setAutoLanguage(bool on) { _autoLanguage = on; }

    /// Plays whether or not music is switched on.
    static void playBackgroundMusic(const std::string& name, bool loop);
    static void stopBackgroundMusic();
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    static bool isBackgroundMusicPlaying();
    /// Only when no music is playing.
    static void playMainTheme();
    static void playGameTheme();
    static void playGameTheme(int number);
    /// One of the themes from `first` to `last`, at random.
    static void playGameTheme(int first, int last);
    static bool isMusicEnabled();
    static void setMusicEnabled(bool on);
    /// Fades the music to the target volume, by an action of the layer.
    static void setVolume(Node& layer, float duration, float target);

private:
    static inline bool _autoLanguage = true;
};

}  // namespace kukivo
