/*
 * Drives the snowman, the train and the flying bird through their routines. perform() draws a
 * routine, runs it on the figure and is called again at its end, which makes an endless chain. The
 * functions below supply the routines, each of which brings its figure back to where it started.
 */
#include "screens/menu/hub/Performer.h"

#include "screens/menu/hub/Moves.h"
#include "services/GlobalVar.h"

namespace kukivo::hub {

void Performer::perform() {
    // At first this is -1, which no draw can equal, so the first draw stands. After a 2, the loop
    // draws until it gets 1 or 3.
    const int previous = lastVariant;
    while (lastVariant == previous) lastVariant = GlobalVar::getRandom(1, 3);
    const Routine& routine = routines[lastVariant - 1];
    figure.run(sequence(routine.figure, [this] { perform(); }));
    // Nothing waits for the shadow, so its movement must be over when the figure's routine ends. A
    // figure without a shadow needs routines that leave this empty, as the bird's do.
    if (routine.shadow) shadow->run(*routine.shadow);
}

Performer::Routines animSnowMan() {
    const Action leap = sequence(moveBy(0.5f, {0, 10}), animasirotate(sequence(moveBy(1, {0, -10}), delay(1.5f))));
    const Action squash = sequence(repeat(5, scaleTo(0.6f, 1.2f, 0.8f), scaleTo(0.6f, 1)), delay(2));
    return {{
        {thrice(leap), thrice(sequence(scaleTo(0.5f, 0.8f), scaleTo(1.1f, 1), delay(1.5f)))},
        {squash, squash},
        {thrice(after(0.6f, waddle(0.5f, 10, 25, 10))), thrice(after(0.6f, shadowOfWaddle(0.5f, 10, 0.8f, 1)))},
    }};
}

Performer::Routines animKereta() {
    const Action bump = jumpBy(0.2f, {}, 5);
    // The moves add up to nothing: 30 - 60 + 30.
    const Action shunt =
        thrice(sequence(moveBy(0.5f, {30, 0}), bump, moveBy(1, {-60, 0}), bump, moveBy(0.5f, {30, 0}), bump));
    const Action roll = thrice(sequence(moveBy(0.5f, {-50, 0}), moveBy(1, {100, 0}), moveBy(0.5f, {-50, 0})));
    return {{
        {shunt, shunt},
        {thrice(waddle(0.4f, 30, 15, 5)), thrice(shadowOfWaddle(0.4f, 30, 1.1f, 1.3f))},
        {roll, roll},
    }};
}

Performer::Routines animBurungTerbang() {
    const auto rise = [](float dx, float sinkSeconds) {
        return sequence(moveBy(0.5f, {dx, 50}), animasirotate(sequence(moveBy(sinkSeconds, {0, -50}), delay(1.5f))));
    };
    // Four hops of dx: flutter(-30) goes 120 to the left, and flutter(30) brings the bird back.
    const auto flutter = [](float dx) { return repeat(2, jumpBy(0.6f, {dx, 0}, 15), jumpBy(0.6f, {dx, 0}, -15)); };
    return {{
        {repeat(3, mirror(true), rise(-100, 0.5f), mirror(false), rise(100, 0.5f))},
        {repeat(3, mirror(true), flutter(-30), mirror(false), flutter(30))},
        {repeat(3, mirror(true), rise(0, 1))},
    }};
}

}  // namespace kukivo::hub
