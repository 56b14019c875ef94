/*
 * Cooks one filling by fading its raw picture out and its cooked one in, with all timing done by
 * actions on the sprites. cook marks the slot busy; takeItem only hides the food, so free must
 * follow to stop the timers and release the slot.
 */
#include "games/sandwich/GrillSlot.h"

#include "games/kitchen/Sounds.h"
#include "services/VantoRes.h"

namespace kukivo {
namespace {

using Filling = Sandwich::Filling;

constexpr auto kCrackPictures = "Scene09Game3/TelurPecah_0{}.png";
// Doubles as the sign that food is done: takeItem compares for exactly this value, which the fade
// reaches at its end.
constexpr int kCookedOpacity = 225;

// Counted from the start of the cooking.
constexpr float kCookingTime = 1.5f;
constexpr float kDoneMarkTime = 20;
constexpr float kBurnTime = 30;

/// An egg (telur) lands in the pan.
void sTelur() {
    VantoAudio::playEffect("sfx/telur");
}

}  // namespace

GrillSlot::GrillSlot(Node& layer, Vec2 place)
    : crackSprite(layer.add<Sprite>().at(place + Vec2{0, 20}).z(3).hide()),
      cookedItem(layer.add<Sprite>(art(picturesOf(Filling::Egg).gfxRasaMatang)).at(place).z(3).hide()),
      rawItem(layer.add<Sprite>().at(place).z(3).hide()),
      slotDoneMark(layer.add<Sprite>(art("TandaMatang.png")).at(place + cookedItem.size().middle()).z(3).opacity(0)) {}

void GrillSlot::cook(Filling filling) {
    busy = true;
    slotContent = filling;
    // The opacity has to be restored, because the previous cooking faded this sprite out.
    rawItem.picture(art(picturesOf(filling).gfxRasaMentah)).opacity(255).show();
    cookedItem.picture(art(picturesOf(filling).gfxRasaMatang)).opacity(0).show();
    if (filling == Filling::Egg) return crackEgg();
    sNempel();
    animFade();
}

// The raw egg is shrunk to nothing while the shell cracks, and grows afterwards. The cooking times
// count from that moment, not from cook.
void GrillSlot::crackEgg() {
    rawItem.scale(0);
    const auto frames = artFrames(kCrackPictures, {1, 2});
    crackSprite.picture(frames.front()).show().run(sequence(animate(frames, 0.2f), &sTelur, vanish(), [this] {
        rawItem.run(scaleTo(0.2f, 1));
        animFade();
    }));
}

void GrillSlot::animFade() {
    rawItem.run(fadeOut(kCookingTime));
    // Food is done at 1.5 seconds and burns at 30, which leaves 28.5 to take it. The done mark
    // goes at 20, ten seconds before the burning.
    cookedItem.run(together(fadeTo(kCookingTime, kCookedOpacity), after(kBurnTime, [this] { jadiGosong(); })));
    slotDoneMark.show().run(
        together(sequence(delay(kCookingTime - 0.2f), fadeIn(0.2f), &sMateng), after(kDoneMarkTime, vanish())));
}

void GrillSlot::jadiGosong() {
    // The picture comes first, while slotContent still names the filling that burnt.
    cookedItem.picture(art(picturesOf(slotContent).gfxRasaGosong));
    slotContent = Filling::Burnt;
}

bool GrillSlot::takeItem(Vec2 finger) {
    const bool isDone = cookedItem.isVisible() && cookedItem.opacity() == kCookedOpacity;
    if (!isDone || !cookedItem.box().contains(finger)) return false;
    slotDoneMark.opacity(0);
    cookedItem.hide();
    return true;
}

void GrillSlot::free() {
    busy = false;
    cookedItem.stopActions();
    slotDoneMark.stopActions();
}

}  // namespace kukivo
