/*
 * Sets up the food stalls of the menu's panorama, with their animations, padlocks and star prices.
 * One index runs through the stall table, gameButton, padlock and the arrays in CustomVar, so
 * their orders must agree. The constructor builds every stall as locked and then unlocks those
 * that have been earned; the movement loops wait for startAmbientLoops. The donut stall is made of
 * three sprites and needs extra care wherever a stall is tinted or given its padlock.
 */
#include "screens/menu/hub/GameButtons.h"

#include "screens/menu/hub/Moves.h"
#include "services/CustomVar.h"
#include "services/GlobalVar.h"
#include "services/VantoRes.h"

namespace kukivo::hub {
namespace {

constexpr int kDonut = 7;

struct Stall {
    const char* pictures;  ///< Formatted with the frame's number.
    Vec2 place;
    std::vector<int> frames;
    float secondsPerFrame;
    std::optional<Action> loop;  ///< Starts when the menu's opening has ended.
    float padlockHeight = 0;     ///< Above the middle.
};

// The two moves cancel out, so the van does not drift; a round takes 0.7 + 0.7 + 0.3 = 1.7 s.
Action vanIdling() {
    return forever(moveBy(0.7f, {-3, 0}), moveBy(0.7f, {3, 0}), delay(0.3f));
}

Action airshipFlight() {
    return forever(moveBy(2, {0, 100}), animasirotate(moveBy(2, {0, -100})), delay(1.5f));
}

// Both halves pair actions of equal length, and the second brings place and scale back to where
// the first began.
Action wagonBounce() {
    return forever(together(jumpBy(1, {10, 0}, 15), scaleTo(1, 0.98f)),
                   together(jumpBy(1.7f, {-10, 0}, 8), scaleTo(1.7f, 1)));
}

Action saucerHover() {
    return forever(moveBy(1, {10, 0}), moveBy(1, {-10, 0}));
}

const Stall& stall(int index) {
    // Built at the first call and then shared. A frame number that is repeated holds its picture
    // longer, and {1, 2, 3, 4} at 0.3 s makes a cycle of 1.2 s.
    static const std::array<Stall, GameButtons::kCount> kStalls{{
        {"1IceCream_0{}", {819, 225}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 4, 3, 2}, 0.1f, vanIdling()},
        {"2Candy_0{}", {1250, 232}, {1, 2, 3, 4}, 0.1f, {}, -20},
        {"3Sandwich_0{}", {1817, 359}, {1, 2, 3, 4}, 0.2f, airshipFlight(), 30},
        {"4FrenchFries_0{}", {2268, 203}, {1, 2, 1, 2}, 0.2f, wagonBounce()},
        {"5Salad_0{}", {2859, 192}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 2, 3, 4, 2, 3, 4}, 0.2f, breathing()},
        {"6Cupcake_0{}", {3425, 208}, {1, 2, 3, 4}, 0.3f, rocking(25)},
        {"7Puding_0{}", {3805, 295}, {1, 2, 3, 4, 1, 2, 4}, 0.2f, saucerHover()},
        {"8DonatItunya", {4330, 195}, {1}, 0},
        {"9BdayCake_0{}", {4974, 231}, {1, 2}, 0.2f},
    }};
    return kStalls[index];
}

std::vector<Picture> buttonFrames(const char* pictures, const std::vector<int>& frames) {
    // The stem goes in as an argument, so its own {} survives for artFrames: "2Candy_0{}" becomes
    // "Scene02Menu/Button2Candy_0{}.png".
    return artFrames(fmt::format("Scene02Menu/Button{}.png", pictures), frames);
}

Sprite& addButton(Panorama& world, const Stall& stall) {
    const auto frames = buttonFrames(stall.pictures, stall.frames);
    auto& button = world.add<Sprite>(frames.front()).at(stall.place).z(Panorama::kFrontZ);
    // A single picture needs no animation, and the donut's time per frame is zero.
    if (frames.size() > 1) button.run(forever(animate(frames, stall.secondsPerFrame)));
    return button;
}

}  // namespace

GameButtons::GameButtons(Panorama& world) {
    for (int index = 0; index < kCount; ++index) gameButton[index] = &addButton(world, stall(index));
    // Not in the table, because it shares the donut's index instead of having one of its own.
    donutLabel = &addButton(world, {"8DonatTeks_0{}", {4328, 268}, {1, 2, 3, 4}, 0.2f});
    donutRing = &world.add<Sprite>(art("Scene02Menu/Button8DonatKurungan.png")).at({4328, 270}).z(Panorama::kNearZ);

    const int stars = CustomVar::getStarPoin();
    for (int index = 0; index < kCount; ++index) {
        // Even an open stall gets a padlock, since setUnlock hides it through the pointer.
        addPadlock(index);
        tint(index, kLockedColor);
        // The first stall is always open. The others need both the stars and the saved unlock:
        // enough stars alone leave the padlock on.
        if (index == 0 || (stars >= CustomVar::aryPoinMustGet[index] && CustomVar::getStatusUnlock(index))) {
            setUnlock(index);
        }
    }
}

void GameButtons::addPadlock(int index) {
    // The donut's padlock hangs on the moving text rather than on the donut itself.
    Sprite& holder = index == kDonut ? *donutLabel : *gameButton[index];
    auto& lock = holder.add<Sprite>(padlockPicture()).scale(0.6f);
    padlock[index] = &lock.at(holder.size().middle() + Vec2{0, stall(index).padlockHeight});

    // Measured in the padlock's own units; at its scale of 0.6, the 125 become 75 on the stall.
    const Vec2 below = lock.size().middle() - Vec2{0, 125};
    const TextStyle digits{
        .font = kFont, .size = 100, .align = Align::Left, .outline = 5, .outlineColor = {255, 127, 0}};
    lock.add<Sprite>(art("Bintang.png")).at(below - Vec2{50, 0}).scale(2);
    // Anchored at its left edge, so a longer price grows away from the star.
    auto& costLabel = lock.add<Label>("", digits).at(below + Vec2{10, 0}).anchor({0, 0.5f});
    GlobalVar::setLabelWithValue(costLabel, CustomVar::aryPoinMustGet[index], 1);
}

void GameButtons::tint(int index, Color color) {
    gameButton[index]->color(color);
    if (index != kDonut) return;
    donutRing->color(color);
    donutLabel->color(color);
}

// Call it once, after the opening: the loops move the stalls relative to where they stand. The
// frame animations have been running since construction.
void GameButtons::startAmbientLoops() {
    donutRing->run(forever(rotateBy(3, -360)));
    for (int index = 0; index < kCount; ++index) {
        if (const auto& loop = stall(index).loop) gameButton[index]->run(*loop);
    }
}

// Locked stalls are found too, so the caller has to tell them apart. Where boxes overlap, the
// lower index wins.
std::optional<int> GameButtons::indexAt(Vec2 point) const {
    for (int index = 0; index < kCount; ++index) {
        if (gameButton[index]->box().contains(point)) return index;
    }
    return std::nullopt;
}

// The star and the price are children of the padlock and vanish with it.
void GameButtons::setUnlock(int index) {
    padlock[index]->hide();
    tint(index, kWhite);
}

void GameButtons::hopPadlock(int index) {
    // Two hops of height 25 in 2 s, ending where they began. Skipping a busy padlock keeps
    // repeated touches from piling up hops.
    if (!padlock[index]->isBusy()) padlock[index]->run(jumpBy(2, {}, 25, 2));
}

// Always the first frame; for the donut this leaves out the ring and the text.
Picture GameButtons::pictureOf(int index) {
    return buttonFrames(stall(index).pictures, {1}).front();
}

Picture GameButtons::padlockPicture() {
    return art("Scene04Setting/Gembok.png");
}

}  // namespace kukivo::hub
