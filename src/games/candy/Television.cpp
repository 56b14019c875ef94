/*
 * Puts the house ad's icon, label and button on a television, and moves the icon between two
 * places 75 apart while it is shrunk to nothing, so the jump is not seen.
 */
#include "games/candy/Television.h"

#include "services/VantoRes.h"

namespace kukivo {
namespace {

constexpr Vec2 kIconPlace{56.75f, 83.82f};
constexpr float kIconWidth = 78;

}  // namespace

Television::Television()
    : Chained("native_data/SceneGame2Permen/TVMonitorIklan.png"),
      icon(add<Sprite>(artFile("native_data/icon.png")).at(kIconPlace)) {
    // Without a picture there is no width to divide by. An icon 156 wide gets scale 0.5.
    if (icon.picture()) icon.scale(kIconWidth / icon.size().width);
    add<Sprite>(artFile("native_data/LabelAd2.png")).at({169.90f, 67.19f});
    add<Sprite>(artFile("native_data/ButtonInstall.png")).at({96.68f, 47.23f}).scale(0.8f);
}

void Television::startMoving() {
    const Action shrink = backIn(scaleTo(0.5f, 0));
    // The fitted scale is read before the loop first shrinks the icon to 0.
    const Action growAndHold = sequence(backOut(scaleTo(0.5f, icon.scale().x)), delay(0.5f));
    icon.run(forever(shrink, placeAt(kIconPlace + Vec2{75, 0}), growAndHold, shrink, placeAt(kIconPlace), delay(2),
                     growAndHold));
}

}  // namespace kukivo
