/*
 * Shows the exit question with its buttons. The constructor places everything, playOpening
 * animates it and lifts the freeze at the end, and each callback checks the freeze itself, because
 * buttons are clickable regardless of it.
 */
#include "screens/menu/exit/Scene06Exit.h"

#include "screens/Pictures.h"
#include "screens/menu/SideButtons.h"

namespace kukivo {
namespace {

/// How far the centre of a button in a corner lies from the window's two edges.
Vec2 insetOf(const Button& button) {
    // A button of 100 by 80 gives {70, 60}, which leaves a gap of 20 to either edge.
    return button.size().middle() + Vec2{20, 20};
}

}  // namespace

Scene06Exit::Scene06Exit() : Screen("Scene06Exit") {
    const int language = GlobalVar::language = CustomVar::getBahasa();
    put(art("BG.png"), {512, 384});
    // Starts high up; playOpening brings it down to 520.
    title = &put(titlePicture(), {512, 1139});
    questionText = &put(art(localised("TeksExit")), {512, 256});

    auto& buttonMenu = add<ButtonMenu>().z(4);
    noButton = &addWordedButton(buttonMenu, "ButtonNo", language, framed({667, 182}), [this] { ButtonNoCallback(); });
    // The place stays open here because it depends on the button's own size, known only once it
    // exists.
    yesButton = &addWordedButton(buttonMenu, "ButtonYes", language, {}, [this] { ButtonYesCallback(); });
    reviewButton = &addButton(buttonMenu, "ButtonReview", framed({512, 182}), [this] { ButtonReviewCallback(); });
    closeButton = &addButton(buttonMenu, "ButtonClose", {}, [this] { ButtonNoCallback(); });

    const auto [right, top] = GlobalVar::winSize;
    yesButton->at({insetOf(*yesButton).x, top - insetOf(*yesButton).y});
    closeButton->at(Vec2{right, top} - insetOf(*closeButton));
    // The close button and the back key do the work of No instead.
    noButton->hide().enable(false);
}

void Scene06Exit::playOpening() {
    VantoAudio::playMainTheme();
    // The base version is not called, since it would run afterOpening at once and end the freeze
    // before the entrance is over.
    frozen = true;
    title->run(after(0.5f, backOut(moveTo(0.7f, framed({512, 520})))));
    popIn(*questionText, 0.5f);
    popIn(*yesButton, 0.5f, 0.6f);
    for (Button* button : {noButton, reviewButton, closeButton}) popIn(*button, 0.5f, 0.8f);
    // The title waits 0.5 s and moves for 0.7 s, so it arrives just as the freeze ends at 1.2 s.
    run(after(1.2f, [this] { afterOpening(); }));
}

void Scene06Exit::ButtonNoCallback() {
    if (!frozen) leaveFor(ScreenId::Menu);
}

void Scene06Exit::ButtonYesCallback() {
    if (frozen) return;
    GlobalVar::jniExitApp();
    VantoAudio::playEffect("sfx/touch");
}

void Scene06Exit::ButtonReviewCallback() {
    if (frozen) return;
    GlobalVar::jniShowRate();
    VantoAudio::playEffect("sfx/touch");
}

}  // namespace kukivo
