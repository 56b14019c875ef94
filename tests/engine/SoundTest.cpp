/*
 * Runs the same checks on a working mixer and without a device, so the player must report the same
 * state in both cases. Effects are followed by the ids that playEffect returns, and music by the
 * player's single current piece.
 */
#include "engine/EngineFixture.h"
#include "engine/audio/SoundPlayer.h"

namespace engine {
namespace {

/// With a real mixer on a device that plays to nowhere, and with a device that cannot be opened.
class Sound : public EngineFixture, public ::testing::WithParamInterface<const char*> {
protected:
    Sound() {
        // Has to come before openDevice, as SDL reads the variable when it starts audio.
        setenv("SDL_AUDIODRIVER", GetParam(), 1);
        sound.openDevice();
    }

    SoundPlayer& sound = engine.sound();
};

TEST_P(Sound, StoppingAnOldEffectStopsNothingElse) {
    const EffectId old = sound.playEffect("sfx/touch.ogg", true);
    sound.stopEffect(old);
    EXPECT_FALSE(sound.isEffectPlaying(old));

    std::vector<EffectId> later;
    for (int i = 0; i < 40; ++i) later.push_back(sound.playEffect("sfx/touch.ogg", true));
    // This id is long over. Stopping it again must not hit a later effect that took its place.
    sound.stopEffect(old);
    sound.stopEffect(later.front());
    sound.stopEffect(kNoSound);
    // Checks only the last 24 of 40, so the 16 before them may have been dropped to make room.
    EXPECT_TRUE(std::all_of(later.end() - 24, later.end(), [&](EffectId id) { return sound.isEffectPlaying(id); }));
    EXPECT_EQ(sound.playEffect("sfx/none.ogg", false), kNoSound);

    sound.end();
    EXPECT_EQ(sound.playEffect("sfx/touch.ogg", false), kNoSound);
}

TEST_P(Sound, PausedMusicIsNotPlayingAndStoppedMusicCannotBeResumed) {
    sound.playMusic("sfx/theme.ogg", true);
    sound.pauseMusic();
    EXPECT_FALSE(sound.isMusicPlaying());
    sound.resumeMusic();
    EXPECT_TRUE(sound.isMusicPlaying());
    sound.stopMusic();
    // Pausing and resuming after a stop must not bring the music back.
    sound.pauseMusic();
    sound.resumeMusic();
    EXPECT_FALSE(sound.isMusicPlaying());
}

INSTANTIATE_TEST_SUITE_P(, Sound, ::testing::Values("dummy", "absent"), [](const auto& info) { return info.param; });

}  // namespace
}  // namespace engine
