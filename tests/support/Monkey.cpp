/*
 * Feeds random touches, pauses and interruptions to the game for a set stretch of game time. After
 * each action it reopens the screen if the action led away, lets missing assets fail the test and
 * checks that neither the live nor the saved coin count is negative. Targets and actions come from
 * one seeded generator, so a seed fixes the draws.
 */
#include "support/Monkey.h"

#include "services/CustomVar.h"

namespace kukivo {

double Monkey::roundLength() {
    // Text that does not start with a number counts as 0 seconds.
    const char* given = std::getenv("KUKIVO_MONKEY_SECONDS");
    return given ? std::atof(given) : 240;
}

void Monkey::play(ScreenId screen, double seconds) {
    const std::string home = player.screen();
    // The timer hangs on the overlay and not in the scene, since the round goes on across screen
    // changes.
    auto& clock = player.engine().stage().overlay().add();
    clock.run(delay(float(seconds)));
    while (clock.isBusy() && !player.engine().hasQuit()) {
        doSomething();
        if (player.screen() != home) {
            player.wait(0.1 * below(6));
            player.open(screen);
        }
        player.events();
        ASSERT_GE(CustomVar::jumlahKoin, 0);
        ASSERT_GE(player.saved("jumlahKoin"), 0);
    }
    clock.remove();
}

/// Mostly on or near something that can be seen, since that is where a child aims; now and then anywhere.
Vec2 Monkey::somewhere() {
    const Rect screen{0, 0, GlobalVar::winSize.width, GlobalVar::winSize.height};
    auto things = player.nodes();
    std::erase_if(things, [&](const Shown& thing) {
        // Home buttons stay in the list only one time in twenty, or most of the round would go
        // into leaving the screen.
        const bool isRareTreat = thing.picture.starts_with("ButtonHome") && below(20) > 0;
        return isRareTreat || thing.box.width > 500 || !screen.contains(thing.box.centre());
    });
    if (things.empty() || below(8) == 0) return {float(below(int(screen.width))), float(below(int(screen.height)))};
    if (below(6) == 0) return framed({float(260 + below(740)), float(90 + below(220))});
    // Up to 20 units off the middle sideways and 30 up or down, so near misses happen too.
    return things[below(int(things.size()))].box.centre() + Vec2{float(below(41) - 20), float(below(61) - 20)};
}

void Monkey::doSomething() {
    // Out of 1000: 200 taps, 600 drags, 100 waits and 2 back keys. The other 98 hold a finger
    // down, 18 of them through a trip to the background and 30 with a second finger.
    const int choice = below(1000);
    const Vec2 from = somewhere();
    const Vec2 to = somewhere();
    if (choice < 200) return player.tap(from);
    if (choice < 800) return player.drag(from, to);
    if (choice < 900) return player.wait(0.1 * below(15));
    if (choice < 902) return player.back();

    player.down(from);
    player.move(to);
    if (choice < 920) {
        player.background();
        player.foreground();
    } else if (choice < 950) {
        player.engine().stage().touchDown(1, somewhere());
        player.engine().stage().touchUp(1, somewhere());
    }
    player.wait(0.1 * below(20));
    player.up(to);
}

}  // namespace kukivo
