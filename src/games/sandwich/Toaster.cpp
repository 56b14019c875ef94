/*
 * Takes a slice of bread through toasting as a chain of timed animations. offerBread marks the
 * toaster busy and starts the gauge; when that is full, finishAnimasiToester shakes the toaster
 * and lets the toast pop up, and then takeToast can give it away. isBusy stays set until free, so
 * another slice is refused even while the toast is in the player's hand.
 */
#include "games/sandwich/Toaster.h"

#include "games/kitchen/Sounds.h"
#include "services/GlobalVar.h"
#include "services/VantoRes.h"

namespace kukivo {
namespace {

constexpr Vec2 kGaugePlace{838, 339};
constexpr Vec2 kLeverTravel{0, 10};
constexpr Vec2 kPopHeight{0, 100};
constexpr float kToastingTime = 2;
// Six shakes of 0.15 s there and 0.15 s back take 1.8 s. Change this together with the shake, or
// the toast would pop too early or too late.
constexpr float kShakingTime = 1.8f;
constexpr float kMarkFadeTime = 0.2f;

}  // namespace

Toaster::Toaster(Node& layer)
    : toasterLever(layer.add<Sprite>(art("Scene09Game3/ToasterButtonNaikTurun.png")).at(framed({881, 256})).z(2)),
      toasterGaugeFrame(layer.add<Sprite>(art("Scene09Game3/Indikator1.png")).at(framed(kGaugePlace)).z(2)),
      toasterGauge(layer.add<ProgressBar>(art("Scene09Game3/Indikator2.png")).at(framed(kGaugePlace)).z(2)),
      toasterDoneMark(layer.add<Sprite>(art("TandaMatang.png")).at(framed({869, 298})).z(2).opacity(0)),
      toastedBread(layer.add<Sprite>(art(kToastPicture)).at(framed({818, 327})).z(3).hide()),
      toaster(layer.add<Sprite>(art("Scene09Game3/Toaster.png")).at(framed({822, 251})).z(3)),
      toasterBread(layer.add<Sprite>(art("Scene09Game3/ToasterRoti.png")).at(framed({820, 293})).z(3).hide()) {}

void Toaster::offerBread(Rect bread) {
    if (isBusy || !bread.intersects(toaster.box())) return;
    sNempel();
    isBusy = true;
    toasterBread.show();
    startAnimasiToaster();
    toasterLever.run(moveBy(0.1f, -kLeverTravel));
}

void Toaster::startAnimasiToaster() {
    toasterGaugeFrame.show();
    toasterGauge.percent(0).show().run(sequence(progressTo(kToastingTime, 100), [this] { finishAnimasiToester(); }));
}

void Toaster::finishAnimasiToester() {
    toasterGaugeFrame.hide();
    toasterGauge.hide();
    VantoAudio::playEffect("sfx/rotimateng");

    const Action shake = repeat(6, moveBy(0.15f, {10, 0}), moveBy(0.15f, {-10, 0}));
    // The sound comes 1.8 + 0.2 = 2 s from here, just as the mark has faded in fully.
    toaster.run(sequence(shake, after(kMarkFadeTime, &sMateng)));
    toasterBread.run(sequence(shake, vanish()));
    toasterLever.run(sequence(shake, moveBy(0.1f, kLeverTravel)));
    // The toast waits behind the counter.
    toastedBread.at(toastedBread.position() - kPopHeight).z(0).show();
    // Lowered by 100 above and raised by 100 here, the toast ends at its old place, ready for the
    // next round.
    toastedBread.run(sequence(delay(kShakingTime), backOut(moveBy(0.02f, kPopHeight)), changeZ(1)));
    toasterDoneMark.run(after(kShakingTime, fadeIn(kMarkFadeTime)));
}

bool Toaster::takeToast(Vec2 finger) {
    // The toast is visible as soon as the shaking starts, so it is its running animation that
    // keeps it from being taken before it is up.
    if (!toastedBread.isVisible() || toastedBread.isBusy() || !toastedBread.box().contains(finger)) return false;
    // The mark may still be fading in, and would then stay over an empty toaster.
    toasterDoneMark.opacity(0).stopActions();
    toastedBread.hide();
    return true;
}

}  // namespace kukivo
