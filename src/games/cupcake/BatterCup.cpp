/*
 * Tracks a cup from empty through pouring to filled and back. The glass calls back when the stream
 * starts, to show the batter, and when it ends, to record it.
 */
#include "games/cupcake/BatterCup.h"

#include "games/kitchen/Sounds.h"

namespace kukivo {

BatterCup::BatterCup(int cup, Vec2 home, Node& shadow)
    : Chained(gfxCup(cup), home, shadow), cupcake{.cup = cup}, filling(add<Sprite>().at(kBatterInCup)) {
    empty();
}

void BatterCup::fillFrom(MeasuringGlass& glass, int batter) {
    const auto showBatter = [this, batter] { filling.picture(gfxCupIsi(batter)).show().opacity(0).run(fadeIn(1)); };
    const auto beFilled = [this, batter] {
        cupcake.batter = batter;
        state_ = State::Filled;
    };
    // Set before the pour starts, so that a second glass no longer finds this cup empty.
    state_ = State::BeingPoured;
    sTuang();
    glass.startAnimasiTuang(position(), {.startTuang = showBatter, .finishAnimasiTuang = beFilled});
}

void BatterCup::empty() {
    state_ = State::Empty;
    // The cup's own number stays, as the same cup is filled again.
    cupcake.batter = 0;
    filling.picture(gfxCupIsi(0)).hide();
}

}  // namespace kukivo
