/*
 * Checks the timing of actions, schedules, scene changes and particles on a bare scene. wait()
 * plays the given time in frames of a sixtieth of a second, after which positions, counters or a
 * log string show what has run. Callbacks that must not happen are written as ADD_FAILURE(), so a
 * test can also fail during a wait.
 */
#include "engine/EngineFixture.h"
#include "engine/scene/Particles.h"

namespace engine {
namespace {

using Actions = EngineFixture;

// 0.7 seconds are 42 frames: after 41 the node is still busy, after one more it is done. The
// values are compared exactly, so the last step has to set the target itself instead of adding up
// to it.
TEST_F(Actions, EndExactlyOnTheirTargetInTheFrameTheirTimeIsUp) {
    for (const auto ease :
         {+[](Action plain) { return plain; }, sineIn, sineOut, sineInOut, backIn, backOut, bounceOut}) {
        auto& node = scene->add().at({1234.567f, 0.1f}).opacity(3);
        node.run(together(ease(moveTo(0.7f, {0.3f, 777.7f})), ease(fadeTo(0.7f, 225)), ease(scaleTo(0.7f, 0.33f))));
        wait(41 / 60.0);
        EXPECT_TRUE(node.isBusy());
        wait(1 / 60.0);
        EXPECT_FALSE(node.isBusy());
        EXPECT_EQ(node.position(), (Vec2{0.3f, 777.7f}));
        EXPECT_EQ(node.opacity(), 225);
        EXPECT_EQ(node.scale(), (Vec2{0.33f, 0.33f}));
    }
}

// Values can be worked out by hand: sineIn gives 1 - cos 45° = 0.293 of the way. Two jumps in one
// second touch the ground at half time. The curve's x is 0.375 x 80 = 30, and its y is 0.375 x 80
// + 0.125 x 160 = 50.
TEST_F(Actions, FollowTheirCurves) {
    const std::pair<Action, Vec2> atHalfTime[] = {
        {sineIn(moveBy(1, {100, 0})), {29.3f, 0}},    {sineOut(moveBy(1, {100, 0})), {70.7f, 0}},
        {backIn(moveBy(1, {100, 0})), {-8.8f, 0}},    {backOut(moveBy(1, {100, 0})), {108.8f, 0}},
        {bounceOut(moveBy(1, {100, 0})), {76.6f, 0}}, {jumpBy(1, {100, 0}, 30), {50, 30}},
        {jumpBy(1, {100, 0}, 30, 2), {50, 0}},        {bezierBy(1, {80, 0}, {0, 80}, {0, 160}), {30, 50}},
    };
    for (const auto& [action, expected] : atHalfTime) {
        auto& node = scene->add();
        node.run(action);
        wait(0.5);
        EXPECT_NEAR(node.position().x, expected.x, 0.1);
        EXPECT_NEAR(node.position().y, expected.y, 0.1);
    }
}

// Each move adds only its own step to wherever the node is. After 1.25 seconds the third jump is
// at its top, 40. The shift by 1000 in mid-walk survives, so the walk ends at 200 + 1000.
TEST_F(Actions, MovesAddUpWithEachOtherAndWithAScroll) {
    auto& walker = scene->add();
    walker.run(moveBy(2, {200, 0}));
    walker.run(forever(jumpBy(0.5f, {0, 0}, 40)));
    wait(1.25);
    EXPECT_NEAR(walker.position().y, 40, 0.01);
    walker.at(walker.position() + Vec2{1000, 0});
    wait(0.75);
    EXPECT_NEAR(walker.position().x, 1200, 0.01);
    EXPECT_NEAR(walker.position().y, 0, 0.01);
}

// A round takes 0.075 seconds, which is 4.5 frames, so the remainder has to be carried over to
// reach 600 / 0.075 = 8000.
TEST_F(Actions, LongLoopsDoNotDriftAndAStallEatsNoTime) {
    int rounds = 0;
    int ticks = 0;
    scene->run(forever(repeat(3, delay(0.025f)), [&] { ++rounds; }));
    scene->schedule(0.075f, [&] { ++ticks; });
    wait(600);
    EXPECT_EQ(rounds, 8000);
    EXPECT_EQ(ticks, 8000);
    // A single advance of an hour, as after a stall, gives one more round and not 48,000.
    engine.advance(3600);
    EXPECT_EQ(rounds, 8001);
}

// "b" comes at 0.5 seconds and "s" at 1, while "a" was stopped by its tag. stopActions() then ends
// "c" before its time but leaves the schedule, which adds the last "s" at 2. A schedule does not
// make a node busy.
TEST_F(Actions, SchedulesAndTagsAreStoppedSeparately) {
    std::string done;
    scene->schedule(1, [&] { done += "s"; });
    scene->run(after(0.5f, [&] { done += "a"; }), 1);
    scene->run(after(0.5f, [&] { done += "b"; }), 2);
    scene->run(after(1.5f, [&] { done += "c"; }));
    scene->stopAction(1);
    wait(1);
    scene->stopActions();
    EXPECT_FALSE(scene->isBusy());
    wait(1);
    scene->unschedule();
    wait(1);
    EXPECT_EQ(done, "bss");
}

// Each of the two blinks lasts half a second and begins with the hidden half, so at 0.1 seconds
// nothing shows and at 0.3 even the hidden node does. At the end each is back as it was.
TEST_F(Actions, ABlinkRestoresWhatItFoundAndAnAnimationKeepsItsLastFrame) {
    const std::vector frames{square(kWhite), square(kBlack)};
    auto& shown = scene->add<Sprite>();
    auto& hidden = scene->add().hide();
    shown.run(together(blink(1, 2), animate(frames, 0.2f)));
    hidden.run(blink(1, 2));
    wait(0.1);
    EXPECT_FALSE(shown.isVisible());
    EXPECT_EQ(shown.picture(), frames[0]);
    wait(0.2);
    EXPECT_TRUE(hidden.isVisible());
    wait(0.7);
    EXPECT_TRUE(shown.isVisible());
    EXPECT_FALSE(hidden.isVisible());
    EXPECT_EQ(shown.picture(), frames[1]);
}

// Each ending pulls the ground from under the running callback. None of the three failures may
// fire: the rest of its own sequence, the action beside it, and the node's other action.
TEST_F(Actions, ACallbackMayEndItsOwnActionNodeParentOrScene) {
    const std::function<void(Node&)> endings[] = {
        [](Node& node) { node.stopActions(); },
        [](Node& node) { node.remove(); },
        [](Node& node) { node.parent()->remove(); },
    };
    for (const auto& end : endings) {
        auto& node = scene->add().add();
        node.run(together(forever([&] { end(node); }, [] { ADD_FAILURE(); }, delay(1)), [] { ADD_FAILURE(); }));
        node.run([] { ADD_FAILURE(); });
        wait(2);
    }

    // Replacing the scene from within its own action destroys the node, which the handle shows by
    // turning false.
    const Handle<Node> doomed = scene->add();
    doomed->run(sequence([this] { stageNewScene(); }, moveBy(1, {1, 1})));
    wait(1);
    EXPECT_FALSE(doomed);
}

// The five seconds before the scene is staged do not count, and the scene staged in between never
// runs. After half a second on stage the node has gone half of 60, so the 0.2 second transition
// does not hold it up.
TEST_F(Actions, AScenesActionsStartWhenItComesOnStageAndTheLaterReplacementWins) {
    auto early = std::make_unique<Scene>();
    auto& node = early->add();
    node.run(moveBy(1, {60, 0}));
    wait(5);
    stageNewScene().run([] { ADD_FAILURE(); });
    engine.stage().replace(std::move(early), 0.2f);
    wait(0.5);
    EXPECT_NEAR(node.position().x, 30, 0.01);
}

// Handles tell whether the nodes still exist: the burst must be gone within the minute without
// anyone removing it.
TEST_F(Actions, ABurstOfParticlesRemovesItselfAndSnowGoesOn) {
    const Handle<Particles> burst = scene->add<Particles>(ParticleSettings::explosion());
    const Handle<Particles> snow = scene->add<Particles>(ParticleSettings::snow(100));
    wait(0.5);
    EXPECT_TRUE(burst);
    wait(60);
    EXPECT_FALSE(burst);
    EXPECT_TRUE(snow);
}

}  // namespace
}  // namespace engine
