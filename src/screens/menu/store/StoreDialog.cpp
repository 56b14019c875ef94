/*
 * Shows one of two messages from a table of pieces, each with a start, a rest and an exit place.
 * munculDialog sets the mode and slides in the pieces that belong to it, and the buttons come on
 * when the slide is over. Each answer leaves through dialogKeluar, which turns the buttons off
 * before it calls onClosing.
 */
#include "screens/menu/store/StoreDialog.h"

#include "engine/scene/ColorLayer.h"
#include "screens/menu/SideButtons.h"
#include "services/GlobalVar.h"
#include "services/VantoAudio.h"
#include "services/VantoRes.h"

namespace kukivo {

StoreDialog::StoreDialog(Button::Callback onYes, Button::Callback onClosing)
    : onYes(std::move(onYes)), onClosing(std::move(onClosing)) {
    const int language = CustomVar::getBahasa();
    dimLayer = &add<ColorLayer>(kBlack, GlobalVar::winSize).opacity(0);
    auto& dialogBox = add<Sprite>(art("DialogBox.png"));
    auto& confirmText = add<Sprite>(art(localised("Scene05Store/TeksYakin", language)));
    auto& noCoinsText = add<Sprite>(art(localised("Scene05Store/TeksBokek", language)));
    dialogItemPanel = &add<ItemPanel>();

    auto& buttonMenu = add<ButtonMenu>();
    closeButton = &addButton(buttonMenu, "ButtonClose", {}, [this] { ButtonCloseCallback(); });
    yesButton = &addWordedButton(buttonMenu, "ButtonYes", language, {}, [this] { ButtonYesCallback(); });
    noButton = &addWordedButton(buttonMenu, "ButtonNo", language, {}, [this] { ButtonCloseCallback(); });
    enableButtons(false);

    pieces = {
        {&dialogBox, {512, 1823}, {512, 323}, {508, 1823}, {}},
        {closeButton, {935, 2083}, {935, 583}, {935, 2083}, {}},
        {&confirmText, {512, 1887}, {512, 487}, {512, 1887}, Mode::Confirm},
        {dialogItemPanel, {512, 1823}, {512, 293}, {508, 1813}, Mode::Confirm},
        {yesButton, {349, 1744}, {349, 144}, {349, 1744}, Mode::Confirm},
        {noButton, {674, 1744}, {674, 144}, {674, 1744}, Mode::Confirm},
        {&noCoinsText, {511, 1823}, {511, 323}, {511, 1823}, Mode::NotEnoughCoins},
    };
    // The buttons were made without a place and get their first one here.
    for (const auto& piece : pieces) piece.node->at(framed(piece.from));
}

void StoreDialog::munculDialog(Mode mode, StoreItem item) {
    dialogMode = mode;
    if (mode == Mode::Confirm) dialogItemPanel->present(item);
    dimLayer->run(fadeTo(0.5f, 150));
    for (const auto& piece : pieces) {
        // A piece without a mode passes in both. For NotEnoughCoins the box, the close button and
        // its text come in, and the other four stay parked.
        if (piece.only.value_or(mode) != mode) continue;
        // The start is set anew because a piece may have left elsewhere: the box exits at x 508
        // but enters at 512.
        piece.node->at(framed(piece.from)).run(backOut(moveTo(kSlideTime, framed(piece.rest))));
    }
    run(after(kSlideTime, [this] { enableButtons(true); }));
}

void StoreDialog::dialogKeluar() {
    // Off before the slide, so a second tap on Yes cannot buy again, and isOpen answers false at
    // once.
    enableButtons(false);
    dimLayer->run(fadeOut(kSlideTime));
    for (const auto& piece : pieces) {
        if (piece.only.value_or(dialogMode) != dialogMode) continue;
        piece.node->run(backIn(moveTo(kSlideTime, framed(piece.to))));
    }
    onClosing();
}

void StoreDialog::enableButtons(bool on) {
    closeButton->enable(on);
    // A parked Yes stays off: a mouse can be dragged beyond the window, and would buy without the coins.
    yesButton->enable(on && dialogMode == Mode::Confirm);
    noButton->enable(on && dialogMode == Mode::Confirm);
}

void StoreDialog::ButtonCloseCallback() {
    VantoAudio::playEffect("sfx/touch");
    dialogKeluar();
}

void StoreDialog::ButtonYesCallback() {
    VantoAudio::playEffect("sfx/touch");
    // The purchase is made before the dialog starts to leave and onClosing runs.
    onYes();
    dialogKeluar();
}

}  // namespace kukivo
