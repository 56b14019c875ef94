/*
 * Compares the player's stars with what each game needs, from index 1 on, and opens those that are
 * reached. A game already saved as unlocked only gets setUnlock; a new one is saved and gets a
 * cut-scene. All cut-scenes are queued in one pass, kept apart by their start delays.
 */
#include "screens/menu/hub/Unlocking.h"

#include "engine/scene/ColorLayer.h"
#include "services/CustomVar.h"
#include "services/GlobalVar.h"
#include "services/VantoAudio.h"
#include "services/VantoRes.h"

namespace kukivo::hub {
namespace {

// The dim layer takes 0.2 + 2.2 + 0.2 = 2.6 s, so the next one fades in while the last fades out.
constexpr float kSecondsBetweenCutScenes = 2.4f;
constexpr float kDropHeight = 700;

void playUnlockSound() {
    VantoAudio::playEffect("sfx/cringresult");
}

void resumeMusicAfterUnlock() {
    VantoAudio::resumeBackgroundMusic();
}

/// A panel drops in with the grey stall, whose padlock bursts and lets its colours back.
void playCutScene(Node& menu, GameButtons& games, int index, float start, const std::function<void()>& unfreeze) {
    // The panel, stall and padlock are children of this layer, so its removeSelf takes them away
    // too.
    auto& dim = menu.add<ColorLayer>(kBlack, GlobalVar::winSize).opacity(0).z(100);
    const auto park = [&dim](Picture picture) -> Sprite& {
        return dim.add<Sprite>(std::move(picture)).at(framed({512, 384 + kDropHeight}));
    };
    auto& panel = park(art("DialogBox.png"));
    auto& stall = park(GameButtons::pictureOf(index)).color(GameButtons::kLockedColor);
    auto& padlock = park(GameButtons::padlockPicture()).scale(0.65f);

    const Action drop = after(start + 0.2f, backOut(moveBy(0.5f, {0, -kDropHeight})));
    const Action lift = backIn(moveBy(0.5f, {0, kDropHeight}));
    dim.run(sequence(delay(start), fadeTo(0.2f, 150), delay(2.2f), fadeOut(0.2f), unfreeze, &resumeMusicAfterUnlock,
                     removeSelf()));
    panel.run(sequence(drop, delay(1.2f), lift));
    // 0.4 + 0.3 + 0.5 makes the 1.2 s that the panel waits, so both rise together.
    stall.run(sequence(drop, delay(0.4f), tintTo(0.3f, kWhite), delay(0.5f), lift));
    const auto setUnlock = [&games, index] { games.setUnlock(index); };
    padlock.run(sequence(drop, delay(0.2f), setUnlock, &playUnlockSound, together(scaleTo(0.5f, 5), fadeOut(0.3f))));
}

}  // namespace

bool cekGembok(Node& menu, GameButtons& games, const std::function<void()>& unfreeze) {
    const int stars = CustomVar::getStarPoin();
    std::optional<int> first;
    for (int index = 1; index < GameButtons::kCount; ++index) {
        if (stars < CustomVar::aryPoinMustGet[index]) continue;
        if (CustomVar::getStatusUnlock(index)) {
            games.setUnlock(index);
            continue;
        }
        CustomVar::setStatusUnlock(index);
        if (!first) first = index;
        // Delays count from the first new game: with 2 and 3 new, they start at 0 and 2.4 s.
        playCutScene(menu, games, index, float(index - *first) * kSecondsBetweenCutScenes, unfreeze);
        VantoAudio::pauseBackgroundMusic();
    }
    return first.has_value();
}

}  // namespace kukivo::hub
