/*
 * Feeds touches and keys to the stage and compares what listeners and buttons record, in order.
 * One Listener is both the layer under the controls and the source of the list, so a touch that a
 * control leaves alone shows up as "began" in the same record as clicks and cell taps.
 */
#include <fmt/format.h>

#include "engine/EngineFixture.h"
#include "engine/scene/Button.h"
#include "engine/scene/ScrollList.h"

namespace engine {
namespace {

class Listener : public Node, public ScrollList::Source {
public:
    bool onTouchBegan(Vec2 point) override { return note("began", point.x); }
    void onTouchMoved(Vec2 point) override { note("moved", point.x); }
    void onTouchEnded(Vec2 point) override { note("ended", point.x); }
    void onKeyPressed(Key key) override { note("key", float(key)); }

    int cellCount() const override { return 10; }
    float cellHeight(int) const override { return 40; }
    void fillCell(Node&, int) override {}
    void cellTapped(int index) override { note("cell", float(index)); }

    // Returns true so that onTouchBegan can claim the touch in the same expression.
    bool note(const char* what, float number) {
        heard.push_back(fmt::format("{} {}", what, number));
        return true;
    }

    std::vector<std::string> heard;
};

class Input : public EngineFixture {
protected:
    // With equal points this is a tap, and no "moved" is recorded.
    void drag(Vec2 from, Vec2 to) {
        stage.touchDown(0, from);
        if (from != to) stage.touchMove(0, to);
        stage.touchUp(0, to);
    }

    Stage& stage = engine.stage();
    Listener& layer = scene->add<Listener>();
};

TEST_F(Input, AButtonTakesTheTouchBeforeTheLayerOnlyWhileItCanBeClicked) {
    auto& menu = layer.add<ButtonMenu>();
    auto& button = menu.add<Button>(square(kWhite), square(kBlack), [this] { layer.note("click", 0); }).at({50, 50});
    drag({50, 50}, {50, 50});
    // Let go outside the button, which spans 40 to 60, so it does not click.
    drag({50, 50}, {90, 50});
    stage.touchDown(0, {50, 50});
    EXPECT_TRUE(button.pressedFace().isVisible());
    stage.cancelTouch();
    EXPECT_THAT(layer.heard, ElementsAre("click 0"));

    // Each switch is turned back on before the next, so every round tests one alone. For scale,
    // false and true become 0 and 1.
    const std::function<void(bool)> switches[] = {
        [&](bool on) { button.show(on); }, [&](bool on) { button.enable(on); }, [&](bool on) { button.scale(on); },
        [&](bool on) { menu.enable(on); }, [&](bool on) { menu.show(on); },
    };
    for (const auto& turn : switches) {
        layer.heard.clear();
        turn(false);
        drag({50, 50}, {50, 50});
        turn(true);
        EXPECT_THAT(layer.heard, ElementsAre("began 50", "ended 50"));
    }
}

TEST_F(Input, AToggleStepsBeforeItCallsBackAndMayRemoveItself) {
    auto& menu = layer.add<ButtonMenu>();
    // Declared first because the callback captures it by reference and needs it only at the first
    // click.
    Toggle* toggle = nullptr;
    toggle = &menu.add<Toggle>(std::vector{square(kWhite), square(kBlack)}, [&] {
        // The second click wraps from 1 to 0 and removes the menu. The toggle is still read on the
        // next line, so it must live until its callback returns.
        if (toggle->selected() == 0) menu.remove();
        layer.note("item", float(toggle->selected()));
    });
    for (int click = 0; click < 3; ++click) drag({1, 1}, {1, 1});
    EXPECT_THAT(layer.heard, ElementsAre("item 1", "item 0", "began 1", "ended 1"));
}

TEST_F(Input, FurtherFingersNeverDisturbADragAndACancelledOneEndsWhereItWas) {
    stage.touchDown(7, {1, 0});
    stage.touchDown(8, {90, 0});
    stage.touchMove(8, {91, 0});
    stage.touchMove(7, {2, 0});
    stage.touchUp(8, {92, 0});
    // Pausing ends finger 7's drag at its last known place, 2. Its later release at 3 must then go
    // unheard.
    engine.pause();
    drag({50, 0}, {50, 0});
    engine.resume();
    stage.touchUp(7, {3, 0});
    EXPECT_THAT(layer.heard, ElementsAre("began 1", "moved 2", "ended 2"));
}

TEST_F(Input, NothingIsDeliveredDuringAFade) {
    auto& next = stageNewScene(0.2f).add<Listener>();
    // The fade of 0.2 seconds lasts 12 frames, so rounds 0 to 11 fall within it and round 12 is
    // the first to be heard.
    for (int frame = 0; frame <= 12; ++frame, wait(1 / 60.0)) {
        stage.keyDown(Key::Back);
        drag({float(frame), 0}, {float(frame), 0});
        if (frame < 12) {
            EXPECT_THAT(layer.heard, IsEmpty());
        }
    }
    EXPECT_THAT(next.heard, ElementsAre("key 6", "began 12", "ended 12"));
}

TEST_F(Input, AListTellsATapFromAScrollStopsAtItsEndsAndReusesCells) {
    auto& list = layer.add<ScrollList>(Size{50, 100}, layer).at({100, 0});
    list.reload();
    // Moves only 5 down, which still counts as a tap on cell 0.
    drag({120, 90}, {122, 85});
    // Scrolls by 80, so a tap 10 below the top hits content at 90, in cell 2 (80 to 120).
    drag({120, 10}, {120, 90});
    drag({120, 90}, {120, 90});
    for (int swipe = 0; swipe < 9; ++swipe) drag({120, 10}, {120, 90});
    // The content is 400 high in a window of 100, so scrolling ends at 300. The tap lies 95 below
    // the top, at 395, in cell 9.
    drag({120, 5}, {120, 5});
    list.reload();
    // Pulls past the beginning. Cell 0 answers only if reload went back to the top and the list
    // stops there.
    drag({120, 90}, {120, 10});
    drag({120, 90}, {120, 90});
    drag({99, 50}, {99, 50});
    EXPECT_THAT(layer.heard, ElementsAre("cell 0", "cell 2", "cell 9", "cell 0", "began 99", "ended 99"));
    // A window of 100 can touch at most four cells of 40.
    EXPECT_LE(list.children().size(), 4);
}

}  // namespace
}  // namespace engine
