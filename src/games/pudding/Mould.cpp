/*
 * Keeps a mould's picture in step with its state and jelly. A pour hands the glass three
 * callbacks, the last of which calls fill; takeOut empties the mould again but keeps its shape.
 */
#include "games/pudding/Mould.h"

#include <utility>

#include "games/kitchen/Sounds.h"

namespace kukivo {

Mould::Mould(int shape)
    : Chained(gfxCetakan({shape})), pudding{shape}, overlay(add<Sprite>().at(size().middle()).hide()) {}

void Mould::fillFrom(MeasuringGlass& glass, int colour) {
    const Picture full = gfxCetakan({pudding.shape, colour});
    const auto fadeJellyIn = [this, full] {
        sTuang();
        overlay.picture(full).show().opacity(0).run(fadeIn(0.5f));
    };
    const auto showFull = [this, full] {
        overlay.hide();
        picture(full);
    };
    // Set before the pour starts, so the mould is neither Empty for a second glass nor Filled for
    // picking up.
    state_ = State::Pouring;
    glass.startAnimasiTuang(position(), {fadeJellyIn, showFull, [this, colour] { fill(colour); }});
}

Pudding Mould::takeOut() {
    const Pudding taken = std::exchange(pudding, {pudding.shape});
    state_ = State::Empty;
    picture(gfxCetakan(pudding));
    return taken;
}

void Mould::fill(int colour) {
    pudding.colour = colour;
    state_ = State::Filled;
    picture(gfxCetakan(pudding));
}

}  // namespace kukivo
