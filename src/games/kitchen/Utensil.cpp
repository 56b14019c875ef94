/*
 * Coordinates a carried utensil with its shadow, a separate node with its own timer. Work starts
 * both together, so the shadow delay has to match the length of the job.
 */
#include "games/kitchen/Utensil.h"

#include "games/kitchen/Sounds.h"

namespace kukivo {

Utensil::Utensil(Picture picture, Vec2 home, Node& shadow, int restZ)
    : Chained(std::move(picture)), home(home), restZ(restZ), shadow(shadow) {
    at(home).z(restZ);
}

void Utensil::lift(int liftedZ) {
    // Also cancels a reappearance still pending from an earlier job, which would show the shadow
    // under a lifted utensil.
    shadow.hide().stopActions();
    z(liftedZ);
}

void Utensil::liftAndTip(int liftedZ) {
    lift(liftedZ);
    rotation(180);
}

void Utensil::work(Action job, float shadowDelay) {
    run(std::move(job));
    shadow.run(after(shadowDelay, appear()));
}

void Utensil::jumpHome() {
    at(home).rotation(0).z(restZ);
    shadow.show();
}

Action Utensil::wayHome() const {
    // The resting z returns after the flight, so the utensil keeps its lifted z on the way.
    return sequence(together(moveTo(0.5f, home), rotateTo(0.5f, 0)), changeZ(restZ));
}

void Bottle::squeeze(Vec2 dish, const Squeeze& how, std::function<void()> onSqueezed, std::function<void()> onHome) {
    at(dish + Vec2{0, how.height});
    // For cream, 0.9 s of squeezing, 0.3 s of lingering and 0.5 s of flight make the 1.7 s shadow
    // delay.
    work(sequence(moveBy(0.5f, {0, 50}), &sTopping, moveBy(0.2f, {0, -how.plunge}), moveBy(0.2f, {0, how.rebound}),
                  std::move(onSqueezed), delay(how.linger), wayHome(), std::move(onHome)),
         how.shadowDelay);
}

}  // namespace kukivo
