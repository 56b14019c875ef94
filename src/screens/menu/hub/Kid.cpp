/*
 * Places a child in the panorama and switches it between an endless blinking loop and a dance. A
 * tap is taken while kidTapReady is set: it clears the flag, stops the loop by its tag and runs
 * the dance, whose end calls animIdle() to start the loop and set the flag again.
 */
#include "screens/menu/hub/Kid.h"

#include "screens/Pictures.h"
#include "screens/menu/hub/Moves.h"
#include "services/VantoAudio.h"

namespace kukivo::hub {
namespace {

constexpr int kIdleTag = 1;
constexpr Vec2 kPlaces[Kid::kCount] = {{350, 73}, {1375, 82}, {1961, 209}, {2675, 63}, {4104, 67}, {4797, 88}};

/// Frames of open eyes before and after a blink. The children take these in turn, so neighbours do not blink together.
struct Stare {
    int before, after;
};
constexpr Stare kStares[] = {{7, 0}, {14, 0}, {7, 7}};

}  // namespace

Kid::Kid(int index) : index(index) {
    picture(frameIdle());
    at(kPlaces[index]).scale(0.4f).smooth();
    animIdle();
}

bool Kid::takesTap(Vec2 point) {
    if (!kidTapReady || !box().contains(point)) return false;
    VantoAudio::playEffect(fmt::format("sfx/senang{}", index + 1));
    kidTapReady = false;
    // The loop never ends by itself, and would go on changing the picture during the dance.
    stopAction(kIdleTag);
    run(sequence(together(getAnimasiCharaSenang(), danceSteps()), [this] { animIdle(); }));
    return true;
}

Picture Kid::frameIdle() const {
    return childFrames(index + 1, Mood::Idle, {1}).front();
}

Action Kid::getAnimasiCharaIdle() const {
    const Stare stare = kStares[index % std::size(kStares)];
    // Index 2 takes {7, 7}: frame 1 seven times, then 2 3 4 3 2, then frame 1 seven times, 19
    // frames in all. Index 0 gets 12.
    std::vector<int> frames(stare.before, 1);
    for (const int frame : {2, 3, 4, 3, 2}) frames.push_back(frame);
    frames.resize(frames.size() + stare.after, 1);
    return animate(childFrames(index + 1, Mood::Idle, frames), 0.1f);
}

Action Kid::getAnimasiCharaSenang() const {
    return animate(childFrames(index + 1, Mood::Senang, {1, 2, 3, 4, 4, 4, 4, 4, 3, 2, 1}), 0.1f);
}

Action Kid::danceSteps() const {
    switch (index + 1) {
        case 4: return waddle(0.3f, 15, 15, 0);
        case 5: return waddle(0.3f, 20, 15, 5);
        default: return jumpBy(1, {}, 20, 2);
    }
}

void Kid::animIdle() {
    run(forever(getAnimasiCharaIdle()), kIdleTag);
    kidTapReady = true;
}

}  // namespace kukivo::hub
