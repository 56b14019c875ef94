/*
 * Drops the title picture into view and greets the player in two steps, a bounce with a fixed
 * effect and then one of three spoken lines over the main theme. Each step starts the next by a
 * timer, and titleReady stays false until the last one ends.
 */
#include "screens/menu/hub/Title.h"

#include "screens/Pictures.h"
#include "services/CustomVar.h"
#include "services/GlobalVar.h"
#include "services/VantoAudio.h"

namespace kukivo::hub {

Title::Title() : Chained(titlePicture()) {
    at(framed({515, 1243}));
}

void Title::dropIn() {
    run(backOut(moveTo(1, framed({515, 543}))));
    // The three moves add up to zero, so the endless sway never drifts.
    run(forever(moveBy(1, {10, -10}), moveBy(1, {-20, 0}), moveBy(1, {10, 10})));
    playAnimTitle();
}

bool Title::playAnimTitle() {
    if (!titleReady) return false;
    titleReady = false;
    run(sequence(scaleTo(1, 1.2f), bounceOut(scaleTo(0.75f, 1))));
    VantoAudio::playEffect("sfx/title");
    run(after(GlobalVar::language == kIndonesian ? 2.5f : 2.8f, [this] { sTitleSub(); }));
    return true;
}

void Title::sTitleSub() {
    // The time that each of the three lines is given to be spoken.
    constexpr float kEnglishSeconds[] = {3.8f, 6.5f, 6.5f};
    constexpr float kIndonesianSeconds[] = {3.7f, 6.7f, 6.4f};

    GlobalVar::language = CustomVar::getBahasa();
    const int line = GlobalVar::getRandom(1, 3);
    VantoAudio::playEffect(fmt::format("sfx/title_sub{}", line));
    VantoAudio::playMainTheme();
    const auto& seconds = GlobalVar::language == kEnglish ? kEnglishSeconds : kIndonesianSeconds;
    run(after(seconds[line - 1], [this] { bTitleFinish(); }));
}

}  // namespace kukivo::hub
