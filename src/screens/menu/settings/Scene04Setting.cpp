/*
 * Builds a page of buttons that lead out of the game and animates it when it opens. The
 * constructor puts each piece at its resting place and keeps pointers to those that move;
 * playOpening shifts the panel and the link buttons aside and slides them back, so it relies on
 * that layout. The links come from one table and share one click sound.
 */
#include "screens/menu/settings/Scene04Setting.h"

#include "screens/menu/SideButtons.h"
#include "services/Settings.h"

namespace kukivo {
namespace {

struct Link {
    const char* picture;
    float x;
    const char* caption;
    void (*open)();
};

constexpr Link kLinks[] = {
    {"Scene04Setting/ButtonRate", 215, "Rate Us", GlobalVar::jniShowRate},
    {"Scene04Setting/ButtonMail", 355, "Email Us", GlobalVar::jniShowMail},
    {"Scene04Setting/ButtonMore", 495, "Our Apps", GlobalVar::jniShowMore},
    {"Scene04Setting/ButtonFB", 635, "Our Facebook", GlobalVar::jniShowFB},
    {"Scene04Setting/ButtonTwitter", 776, "Our Twitter", GlobalVar::jniShowTwitter},
    {"Scene04Setting/ButtonWeb", 917, "Our Website", [] { GlobalVar::jniShowUrl(settings().webSiteUrl); }},
};

/// The font runs wide: at full size the longer captions would run into each other.
constexpr float kCaptionScale = 0.82f;
constexpr Vec2 kSlide{-500, 0};

// The callback keeps only the function pointer, so an address from settings() is read at the tap
// and not when the button is made.
Button::Callback following(void (*open)()) {
    return [open] {
        VantoAudio::playEffect("sfx/touch");
        open();
    };
}

/// The stickers follow a wider window only half as far as what is centred.
Vec2 halfFramed(Vec2 point) {
    return point + GlobalVar::relativeSize * 0.5f;
}

}  // namespace

Scene04Setting::Scene04Setting() : Screen("Scene04Setting") {
    // This has to come first, because the sticker button below is worded in this language.
    GlobalVar::language = CustomVar::getBahasa();
    put(art("BG.png"), {512, 384});
    const auto& settingsPanel = put(art("Scene04Setting/PanelSettings.png"), {512, 314});
    linkPanel = &add<Sprite>(art("Scene04Setting/PanelButton.png")).at(framedRight({587, 704}));
    stickerText = &add<Sprite>(art(localised("Scene04Setting/TeksSticker"))).at(halfFramed({244, 369}));

    auto& buttonMenu = add<ButtonMenu>().z(1);
    addButton(buttonMenu, "ButtonHome", {75, 705}, [this] { ButtonHomeCallback(); });
    addLinks(buttonMenu);
    stickerButton =
        &addWordedButton(buttonMenu, "Scene04Setting/ButtonGetSticker", GlobalVar::language, halfFramed({241, 80}),
                         following([] { GlobalVar::jniShowUrl(settings().stickerShopUrl); }));
    GlobalVar::addChildNodeToButton(std::make_unique<Sprite>(artFile("native_data/LabelAd2.png")), *stickerButton,
                                    false, -80, 30);

    add<Label>("v" + GlobalVar::jniGetVersion(), TextStyle{.font = kFont, .align = Align::Right, .outline = 3})
        .anchor({1, 0.5f})
        .at({GlobalVar::winSize.width - 20, settingsPanel.size().height - 30});
}

void Scene04Setting::addLinks(ButtonMenu& buttonMenu) {
    for (const auto& link : kLinks) {
        auto& button = addButton(buttonMenu, link.picture, framedRight({link.x, 704}), following(link.open));
        auto caption = std::make_unique<Label>(link.caption, TextStyle{.font = kFont, .size = 30, .outline = 2});
        caption->scale(kCaptionScale);
        GlobalVar::addChildFromParent(std::move(caption), button, 0, -70);
        // The buttons are kept in the table's order, left to right, which gives playOpening its
        // order of arrival.
        linkButtons.push_back(&button);
    }
}

void Scene04Setting::playOpening() {
    VantoAudio::playMainTheme();
    // Subtracting kSlide sets the panel 500 to the right, and moving by kSlide brings it back
    // exactly to where the constructor put it.
    linkPanel->at(linkPanel->position() - kSlide).run(moveBy(0.5f, kSlide));
    float seconds = 0.6f;
    for (Button* button : linkButtons) {
        button->at(button->position() - kSlide).run(backOut(moveBy(seconds, kSlide)));
        // Each button takes 0.1 s longer than the one before, from 0.6 s for the first to 1.1 s
        // for the sixth, so they settle one after another.
        seconds += 0.1f;
    }
    popIn(*stickerText, 0.5f);
    popIn(*stickerButton, 1);
    Screen::playOpening();
}

}  // namespace kukivo
