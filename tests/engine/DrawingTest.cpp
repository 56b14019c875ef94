/*
 * Draws small scenes on a 200 x 100 screen and checks pixels, batches or textures of the result.
 * Tests add nodes to the fixture's scene, and pixel() takes a fresh snapshot at each call, so a
 * changed node shows in the next check without a step of the clock. Pictures come from square(),
 * from images painted in the test, or from loadFlag(), which builds an art pack and loads it.
 * Sprites are placed by their centre, with y growing upwards.
 */
#include "engine/EngineFixture.h"
#include "engine/render/PictureCache.h"
#include "engine/render/Viewport.h"
#include "engine/scene/Clip.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "pack/ArtBuild.h"
#include "support/CapturedLog.h"

namespace engine {
namespace {

constexpr Color kRed{255, 0, 0};
constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

// Allows a difference of 8 in each channel, so that rounding in blending does not matter: 127
// passes for 128, but 115 does not.
MATCHER_P(Is, color, "") {
    return std::abs(arg.r - color.r) <= 8 && std::abs(arg.g - color.g) <= 8 && std::abs(arg.b - color.b) <= 8;
}

class Drawing : public EngineFixture {
protected:
    /// "flag" is 80 x 60. Only its upper left quarter is painted: red on the left, blue on the right.
    Picture loadFlag() {
        writeFile(folder.path() / "art/a.svg", R"(<svg data-pack="P">
            <svg data-name="flag" width="80" height="60"><path d="M0 0h20v30H0z" fill="red"/><path d="M20 0h20v30H20z" fill="blue"/></svg>
            <svg data-name="other" width="10" height="10"><circle r="9"/></svg></svg>)");
        pack::buildArt(folder.path() / "art", folder.path(), folder.path() / "fingerprints");
        // Finds the pack only because buildArt has just written it into the folder that is also
        // the engine's asset folder.
        engine.pictures().loadPack("tpack/P.plist", "tpack/P.png");
        return engine.pictures().frame("flag");
    }

    // Snapshot rows run downwards, so height y is row 99 - y: height 95 is row 4. This holds only
    // for a screen 100 high.
    Color pixel(int x, int y) { return engine.snapshot().at(x, 99 - y); }
};

TEST_F(Drawing, GoesByZThenByOrderOfAdding) {
    auto& parent = scene->add<Sprite>(square(kRed)).at({50, 50});
    // A child's place counts from its parent's lower left corner, here {40, 40}. The blue square
    // is thus centred on {50, 50} and spans 30 to 70, showing only around the red one.
    parent.add<Sprite>(square(kBlue, 40)).at({10, 10}).z(-1);
    auto& lower = scene->add<Sprite>(square(kGreen)).at({150, 50}).z(1);
    scene->add<Sprite>(square(kBlue)).at({150, 50}).z(2);
    scene->add<Sprite>(square(kRed)).at({150, 50}).z(2);
    scene->add<Sprite>(square(kWhite)).at({150, 50});
    EXPECT_THAT(pixel(50, 50), Is(kRed));
    EXPECT_THAT(pixel(35, 50), Is(kBlue));
    EXPECT_THAT(pixel(150, 50), Is(kRed));
    // Setting z puts the node behind none of its new equals: green was added first, yet now covers
    // both squares with z 2.
    lower.z(2);
    EXPECT_THAT(pixel(150, 50), Is(kGreen));
}

TEST_F(Drawing, ATrimmedFrameKeepsItsSizeAndPlaceWhenFlippedTurnedOrSkewed) {
    // The frame spans 60 to 140 by 20 to 80, and its paint only 60 to 100 by 50 to 80. Centring
    // the painted part instead would move both colours.
    auto& flag = scene->add<Sprite>(loadFlag()).at({100, 50});
    EXPECT_EQ(flag.box(), (Rect{60, 20, 80, 60}));
    EXPECT_THAT(pixel(70, 65), Is(kRed));
    EXPECT_THAT(pixel(90, 65), Is(kBlue));
    EXPECT_THAT(pixel(70, 45), Is(kBlack));

    flag.flip();
    EXPECT_THAT(pixel(130, 65), Is(kRed));
    // A clockwise quarter turn takes an offset (x, y) from the centre to (y, -x), so the middle of
    // the red, (-30, 15), lands on (15, 30), which is {115, 80}.
    flag.flip(false).rotation(90);
    EXPECT_THAT(pixel(115, 80), Is(kRed)) << "clockwise";
    EXPECT_THAT(pixel(115, 60), Is(kBlue));
    // At 45 degrees each point moves right by its height above the centre: {70, 75} is 25 above
    // and arrives at {95, 75}.
    flag.rotation(0).skewX(45);
    EXPECT_THAT(pixel(95, 75), Is(kRed));
}

TEST_F(Drawing, ClipsBarsAndGradientsShowTheRightPart) {
    // The clip's place shifts its rectangle too, leaving a window of 10 to 30 by 10 to 40.
    scene->add<Clip>(Rect{10, 0, 20, 30}).at({0, 10}).add<ColorLayer>(kGreen, Size{200, 100});
    // The share counts on the full width of 80, giving 30 points and an edge at 90. Counted on the
    // 40 painted points it would end at 75, before the blue.
    auto& bar = scene->add<ProgressBar>(loadFlag()).at({100, 50}).percent(37.5f);
    scene->add<ProgressBar>(square(kRed), ProgressBar::Fill::FromBottom).at({180, 50}).percent(50);
    scene->add<GradientLayer>(kBlack, kWhite, Size{200, 5}).at({0, 95});
    EXPECT_THAT(pixel(20, 35), Is(kGreen));
    EXPECT_THAT(pixel(20, 45), Is(kBlack));
    EXPECT_THAT(pixel(35, 35), Is(kBlack));
    EXPECT_THAT(pixel(85, 65), Is(kBlue));
    EXPECT_THAT(pixel(95, 65), Is(kBlack));
    EXPECT_THAT(pixel(180, 45), Is(kRed));
    EXPECT_THAT(pixel(180, 55), Is(kBlack));
    // A quarter of the way from black to white: 255 * 50 / 200 is about 64.
    EXPECT_THAT(pixel(50, 97), Is(Color{64, 64, 64}));
    bar.percent(0);
    EXPECT_THAT(pixel(70, 65), Is(kBlack));
}

TEST_F(Drawing, TintReachesChildrenOnlyWhenItCascadesAndLightAddsUp) {
    auto& parent = scene->add().color(kRed).opacity(128);
    parent.add<Sprite>(square(kWhite)).at({50, 50});
    EXPECT_THAT(pixel(50, 50), Is(kWhite));
    parent.cascade();
    // White times red at an opacity of 128 over black leaves 128 in the red channel.
    EXPECT_THAT(pixel(50, 50), Is(Color{128, 0, 0}));
    scene->add<Sprite>(square(kBlue)).at({50, 50}).blend(Blend::Additive);
    EXPECT_THAT(pixel(50, 50), Is(Color{128, 0, 255}));
}

TEST_F(Drawing, AThinLineSurvivesShrinking) {
    // At a quarter of the size, pixel 50 covers columns 20 to 23. One black column in four must
    // give 255 * 3 / 4 = 191 wherever it lies; sampling only the middle two would miss columns 20
    // and 23.
    for (int column = 20; column < 24; ++column) {
        Image lined(40, 40, kWhite);
        for (int y = 0; y < 40; ++y) lined.at(column, y) = kBlack;
        scene->add<Sprite>(pictureOf(lined)).at({50, 50}).scale(0.25f).smooth();
        EXPECT_NEAR(pixel(50, 50).r, 191, 25) << column;
    }
}

TEST_F(Drawing, AFadeGoesThroughBlack) {
    scene->add<ColorLayer>(kRed, Size{200, 100});
    stageNewScene(1).add<ColorLayer>(kBlue, Size{200, 100});
    // The old scene darkens during the first half second and the new one brightens during the
    // second, so quarters of the fade show half, none, half and full colour.
    for (const Color expected : {Color{128, 0, 0}, kBlack, Color{0, 0, 128}, kBlue}) {
        wait(0.25);
        EXPECT_THAT(pixel(5, 5), Is(expected));
    }
}

TEST_F(Drawing, SpritesOfOnePackAreOneCallAndThoseOffScreenAreLeftOut) {
    scene->add<Sprite>(loadFlag()).at({100, 50});
    // Spans -21 to -1, just off the left edge. It is added between the two pack sprites, so
    // drawing it would show in the counts.
    scene->add<Sprite>(square(kRed)).at({-11, 50});
    scene->add<Sprite>(engine.pictures().frame("other")).at({20, 20});
    const auto& batches = engine.buildDrawList().batches();
    ASSERT_EQ(batches.size(), 1);
    EXPECT_EQ(batches[0].quads, 2);
}

TEST_F(Drawing, APackIsLoadedOnceAndItsSpritesOutliveIt) {
    const auto& flag = scene->add<Sprite>(loadFlag()).at({100, 50});
    // Builds and loads the same pack again; the equal textures show that the loaded one was kept.
    EXPECT_EQ(loadFlag()->texture, flag.picture()->texture);
    engine.pictures().unloadPack("tpack/P.plist");
    EXPECT_EQ(engine.pictures().frame("flag"), nullptr);
    EXPECT_THAT(pixel(70, 65), Is(kRed));
}

TEST_F(Drawing, ABadPictureGivesNothingAndOneLogLine) {
    Image(8, 8, kRed).savePng(folder.path() / "good.png");
    const std::string good = readFile(folder.path() / "good.png");
    ASSERT_TRUE(engine.pictures().file("good.png"));
    // 45 bytes hold the PNG signature and header chunk, 33 bytes together, but no complete pixel
    // data.
    writeFile(folder.path() / "cut.png", good.substr(0, 45));
    writeFile(folder.path() / "text.png", "<html>");
    Image(Image::kLargestSide + 1, 1, kRed).savePng(folder.path() / "huge.png");
    for (const char* name : {"absent.png", "cut.png", "text.png", "huge.png"}) {
        const kukivo::CapturedLog log;
        EXPECT_EQ(engine.pictures().file(name), nullptr);
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr(name)));
    }
}

TEST_F(Drawing, ALabelWrapsAlignsAndIsRasterisedAtTheWindowsResolutionOnlyWhenItChanges) {
    engine.setDesignResolution({100, 50}, ResolutionPolicy::ShowAll);
    const TextStyle style{"fonts/Dimbo.ttf", 14, {40, 0}, kRed, Align::Right, VerticalAlign::Top, 1, kBlue};
    auto& label = scene->add<Label>("III", style).at({50, 25});
    const float oneLine = label.size().height;
    // Looks at the first batch, which is the label's, as nothing else is in the scene.
    const auto texture = [&] { return engine.buildDrawList().batches().at(0).texture; };
    const auto first = texture();
    // The window has two pixels to each design point, hence twice the height.
    EXPECT_NEAR(first->pixels().height(), 2 * oneLine, 8);

    const Image frame = engine.snapshot();
    std::vector<Color> left, right;
    // The 40 wide box covers pixels 60 to 140. Right alignment must leave everything before 105
    // empty, while text and outline both show after it.
    for (int x = 0; x < 200; ++x) (x < 105 ? left : right).push_back(frame.at(x, 50));
    EXPECT_THAT(left, ::testing::Each(Is(kBlack)));
    EXPECT_THAT(right, ::testing::AllOf(::testing::Contains(Is(kRed)), ::testing::Contains(Is(kBlue))));

    label.text("III").scale(1.2f);
    EXPECT_EQ(texture(), first);
    label.text("III WWWWW");
    EXPECT_NE(texture(), first);
    EXPECT_NEAR(label.size().height, 3 * oneLine, 5) << "one break at the blank and one in the long word";
}

TEST_F(Drawing, ADesignOfAnotherShapeIsLetterboxedAndPointsStayTrue) {
    engine.setDesignResolution({10, 50}, ResolutionPolicy::FixedHeight);
    // Height fixes the scale at 100 / 50 = 2, so 200 pixels show 100 points, whatever width was
    // asked for.
    EXPECT_EQ(engine.visibleSize(), (Size{100, 50}));
    engine.setDesignResolution({50, 50}, ResolutionPolicy::ShowAll);
    // Larger than the design on all sides, so only the letterbox can keep the bars black.
    scene->add<ColorLayer>(kRed, Size{500, 500}).at({-100, -100});
    EXPECT_THAT(pixel(49, 50), Is(kBlack));
    EXPECT_THAT(pixel(50, 50), Is(kRed));
    EXPECT_THAT(pixel(150, 50), Is(kBlack));
    // The bar takes 50 pixels: (70 - 50) / 2 = 10 across, and 20 / 2 = 10 down from the top, which
    // is 40 up.
    EXPECT_EQ(Viewport({50, 50}, {200, 100}).toDesign({70, 20}), (Vec2{10, 40}));
}

}  // namespace
}  // namespace engine
