/*
 * Builds a dialog over a dimming layer: the panel slides down into place while the buttons pop in.
 * The picture button and the install button open the same ad entry, which depends on the language,
 * and the exit button quits the app. close() plays the entrance backwards and then removes the
 * node.
 */
#include "ads/ExitDialog.h"

#include "ads/Untrusted.h"
#include "ads/VantoInternalAds.h"
#include "engine/scene/ColorLayer.h"
#include "services/GlobalVar.h"
#include "services/Motions.h"
#include "services/VantoRes.h"

namespace kukivo {
namespace {

constexpr Size kPanelSize{723, 547};
/// Between the panel's rim and the two buttons.
constexpr Size kPictureRoom{660, 360};
constexpr float kSlide = 768;

int exitEntry() {
    return GlobalVar::language == kIndonesian ? 5 : 6;
}

void onExitAdButton() {
    VantoInternalAds::openAd(exitEntry());
}

}  // namespace

ExitDialog::ExitDialog(std::unique_ptr<Sprite> panelSprite, const std::string& closePicture, Button::Callback onClose)
    : dim(add<ColorLayer>(Color{0, 0, 0, 0}, GlobalVar::winSize)),
      panel(adopt(std::move(panelSprite))),
      menu(add<ButtonMenu>().name("MENU").z(1)) {
    const Vec2 centre = GlobalVar::winSize.middle();
    dim.run(fadeTo(0.35f, 125));
    // Each axis has its own factor, so a panel picture of another shape is stretched to exactly
    // 723 by 547.
    if (panel.picture()) panel.scale(kPanelSize.width / panel.size().width, kPanelSize.height / panel.size().height);
    // The panel comes to rest at 1152 - 768 = 384.
    panel.at({centre.x, 1152}).run(after(0.15f, sineOut(moveBy(0.25f, {0, -kSlide}))));

    const auto addButton = [this](const Picture& picture, Vec2 place, Button::Callback onClick) {
        Button& button = menu.adopt(VantoRes::createButton(picture, std::move(onClick), Compass::Centre));
        popIn(button.at(place), 0.25f, 0.25f);
        return &button;
    };
    addButton(downloadedPicture(VantoInternalAds::getAdImagePath(exitEntry()), kPictureRoom), {centre.x, 434},
              onExitAdButton);
    closeButton =
        addButton(VantoRes::picture(closePicture), centre + kPanelSize.middle() - Vec2{25, 25}, std::move(onClose));
    closeButton->name("CLOSE");
    addButton(artFile("internal/ButtonExit.png"), {centre.x - 120, 212}, GlobalVar::jniExitApp);
    Button* install = addButton(artFile("internal/ButtonInstall.png"), {centre.x + 120, 212}, onExitAdButton);

    auto badge = std::make_unique<Sprite>(artFile("native_data/LabelAd2.png"));
    badge->scale(0.8f);
    GlobalVar::addChildNodeToButton(std::move(badge), *install, false, 0, -34);
}

void ExitDialog::close() {
    constexpr float kSeconds = 0.35f;
    closeButton->activate();
    dim.run(fadeOut(kSeconds));
    panel.run(moveBy(kSeconds, {0, kSlide}));
    // The buttons are children of the menu, not of the panel, so the menu has to make the same
    // move.
    menu.run(moveBy(kSeconds, {0, kSlide}));
    // The removal waits as long as the fade and the slides last, so nothing vanishes halfway.
    run(after(kSeconds, removeSelf()));
}

}  // namespace kukivo
