/*
 * Keeps a candy's picture in step with its shape and flavour. Burning is an action on the sprite,
 * so stopping its actions when it is picked up also cancels the timer.
 */
#include "games/candy/Candy.h"

#include "services/VantoRes.h"

namespace kukivo {

Picture Candy::picture() const {
    return art("Scene08Game2/Permen{}{}.png", type, flavour);
}

Permen::Permen(int type) : candy{type} {
    picture(candy.picture());
}

void Permen::setFlavour(int flavour) {
    if (candy.isBurnt()) return;
    candy.flavour = flavour;
    picture(candy.picture());
}

void Permen::pickUp(Vec2 finger) {
    state = State::Held;
    at(finger).z(5).stopActions();
}

void Permen::leaveToBurn(float seconds) {
    state = State::Lying;
    run(after(seconds, [this] { jadiGosong(); }));
}

void Permen::jadiGosong() {
    if (candy.isBurnt()) return;
    // The shape is needed for this picture, so it must be read before the next line overwrites it.
    picture(art("Scene08Game2/PermenGosong{}.png", candy.type));
    candy = {Candy::kBurnt, Candy::kBurnt};
}

}  // namespace kukivo
