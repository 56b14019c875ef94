/*
 * Builds the shop's ad carriers from a picture plus a title, an icon or a badge, placed relative
 * to the panel's middle. The constructors only lay things out; movement waits for startMoving,
 * which CookingGame::finishSetUp calls when the panel is to be shown.
 */
#include "games/kitchen/AdPanels.h"

#include "ads/NativeAds.h"
#include "services/VantoRes.h"

namespace kukivo {

AdPanel::AdPanel(const char* pictureFile) : Chained(artFile(pictureFile)) {}

Label& AdPanel::addTitle(float fontSize, Size box, Vec2 offset, VerticalAlign align) {
    return add<Label>(NativeAds::getTitle(), TextStyle{kFont, fontSize, box, kBlack, Align::Centre, align})
        .at(size().middle() + offset);
}

Sprite& AdPanel::addIcon(float scale, Vec2 offset) {
    Sprite& icon = adopt(NativeAds::getAdvertiserIcon()).at(size().middle() + offset);
    // A scale of 0.75 stays 0.75 for the house ad and becomes about 0.25 for a network's icon.
    return icon.scale(NativeAds::isOfflineMode() ? scale : 0.33f * scale);
}

void AdPanel::addBadge(Vec2 offset) {
    add<Sprite>(artFile("native_data/LabelAd3.png")).at(size().middle() + offset);
}

Poster::Poster(VerticalAlign titleAlign, Vec2 badgeOffset) : Chained("native_data/SceneGame1IceCream/PosterIklan.png") {
    addTitle(15, {100, 100}, {-5, 0}, titleAlign);
    addBadge(badgeOffset);
}

void Poster::startMoving() {
    const auto rock = [](float degrees) {
        // The three turns cancel out: 5 degrees goes to -5, then to +5, then back to 0, so the
        // loop never drifts.
        return sequence(rotateBy(0.5f, -degrees), rotateBy(1, 2 * degrees), rotateBy(0.5f, -degrees));
    };
    run(forever(rock(5), rock(3), rock(1), rock(3)));
}

Plaque::Plaque() : Chained("native_data/SceneGame5Salad/PiagamIklan.png") {
    addIcon(0.75f, {-45, 0});
    addBadge({-70, -30});
    addTitle(14, {90, 100}, {40, 0});
}

PasserBy::PasserBy() : Chained("native_data/SceneGame3Sandwich/OmTuwoLewat.png") {
    at({1024, 364});
    addTitle(20, {125, 150}, {32, 50});
    // Kept because startMoving blinks the icon separately from the walk.
    icon = &addIcon(1.1f, {32, 50});
    addBadge({-10, -20});
}

void PasserBy::startMoving() {
    icon->run(forever(blink(4, 1)));
    // Being placed back in mid-hop would leave him a little lower each time round; a move adds up with the hop.
    run(forever(moveBy(8, {-1000, 0}), moveBy(0, {1000, 0}), delay(2)));
    // Runs alongside the walk, adding a hop of height 5 every half second with no net movement.
    run(forever(jumpBy(0.5f, {0, 0}, 5)));
}

}  // namespace kukivo
