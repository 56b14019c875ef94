/*
 * Checks the static helpers for bonuses, labels, layout, pictures, sound and platform calls
 * against a running game. The fixture opens the ice cream screen and empties the event list, so
 * that a test compares only the events it caused itself. Many of these helpers act on shared state
 * such as the language, the resource mode or the host, which a test changes before it calls them.
 * Results are read from nodes, from the player's events or from a captured log.
 */
#include <set>

#include "engine/scene/Particles.h"
#include "services/CustomVar.h"
#include "services/VantoAudio.h"
#include "services/VantoRes.h"
#include "support/CapturedLog.h"
#include "support/Player.h"

namespace kukivo {
namespace {

class Services : public ::testing::Test {
protected:
    // Opening the screen causes events of its own; dropping them here lets the tests compare
    // complete lists.
    Services() { player.events(); }

    Player player{ScreenId::IceCream};
};

TEST(DailyBonus, ComesBackOnAnyOtherDate) {
    const TemporaryFolder data;
    // The order matters, as all four starts share a folder. The repeated date is refused, 6 June
    // differs from 6 May only in the month, and the last date is a year earlier yet is offered
    // again, so the rule is "different", not "later".
    const std::pair<Date, bool> days[] = {
        {{2030, 5, 6}, true}, {{2030, 5, 6}, false}, {{2030, 6, 6}, true}, {{2029, 6, 6}, true}};
    for (const auto& [date, isOffered] : days) {
        const Player player({.data = data.path(), .date = date});
        EXPECT_EQ(CustomVar::isDailyBonus(), isOffered);
        CustomVar::takeDailyBonus();
    }
}

TEST_F(Services, NumbersArePaddedButNeverCut) {
    Label label("old", {});
    // The first case must stay first: asking for five digits leaves the label alone, which shows
    // only while it still reads "old".
    const std::tuple<int, int, const char*> cases[] = {{7, 5, "old"},   {0, 4, "0000"}, {999, 4, "0999"},
                                                       {10, 2, "10"},   {7, 1, "7"},    {12345, 4, "12345"},
                                                       {-5, 4, "000-5"}};
    for (const auto& [value, digits, text] : cases) {
        GlobalVar::setLabelWithValue(label, value, digits);
        EXPECT_EQ(label.text(), text);
    }
    GlobalVar::setLabelTimer(label, 9 * 60 + 5);
    EXPECT_EQ(label.text(), "09:05");
}

TEST_F(Services, LayoutHelpersPutThingsWhereTheySay) {
    const auto coin = [] { return VantoRes::createSprite("Coin4.png"); };
    const auto onScreen = [](const Node& node) { return node.toScreen().apply(node.size().middle()); };
    const auto button = VantoRes::createButton("ButtonHome1.png", Compass::BottomLeft, false);
    button->at({300, 200});
    // Moving the anchor must not move the button on the screen: its centre stays at 300, 200,
    // which the sums below rely on.
    GlobalVar::setAnchor(*button, {0, 1});
    EXPECT_EQ(button->box().centre(), (Vec2{300, 200}));
    GlobalVar::setAnchor(*button, {0.5f, 0.5f});

    auto placed = coin();
    placed->at({310, 190});
    EXPECT_EQ(onScreen(GlobalVar::addChildFromParent(std::move(placed), *button, false)), (Vec2{310, 190}));
    // Offsets count from the button's middle: 300 + 5 and 200 + 6 give 305, 206.
    EXPECT_EQ(onScreen(GlobalVar::addChildFromParent(coin(), *button, 5.f, 6.f)), (Vec2{305, 206}));
    EXPECT_EQ(GlobalVar::addChildFromParent(coin(), *button, 7).z(), 7);
    EXPECT_EQ(onScreen(GlobalVar::addChildNodeToButton(coin(), *button, false, 0, 30)), (Vec2{300, 230}));
    GlobalVar::addChildNodeToButton(std::make_unique<Label>("go", TextStyle()), *button, false, 0, 0);
    // The coin from the call before and this label make two: whatever is added to a button must
    // show on its pressed face as well.
    EXPECT_EQ(button->pressedFace().children().size(), 2);

    // The pressed face is expected at nine tenths of the size. For a button 100 wide the slack is
    // 10, so Right gives 10, 5 and the value 99 falls back to 0, 10.
    const float slack = button->size().width * (1 - 0.9f);
    EXPECT_EQ(button->pressedFace().position(), Vec2());
    EXPECT_EQ(VantoRes::getButtonPosition(button->pressedFace(), Compass::Right), (Vec2{slack, slack / 2}));
    EXPECT_EQ(VantoRes::getButtonPosition(button->pressedFace(), Compass(99)), (Vec2{0, slack}));

    auto panel = coin();
    GlobalVar::addLabelAds(panel.get(), {1, 1}, true);
    // The badge is read as the last child because it has just been added. With 1, 1 its centre
    // lies on the panel's right edge and its top is level with the panel's top.
    const Rect badge = panel->children().back()->box();
    EXPECT_FLOAT_EQ(badge.centre().x, panel->size().width);
    EXPECT_FLOAT_EQ(badge.top(), panel->size().height);
}

TEST_F(Services, RandomHelpersStayInTheirRanges) {
    std::set<std::string> letters;
    // Letters count from A as 0, so 23 is X, and the upper limit 99 is held at Z. With a hundred
    // even draws, missing one of three letters is practically impossible.
    for (int i = 0; i < 100; ++i) letters.insert(GlobalVar::getRandomHuruf(23, 99));
    EXPECT_THAT(letters, ElementsAre("X", "Y", "Z"));
    std::vector<int> values{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const auto sorted = values;
    GlobalVar::shuffle(values);
    // Twelve values have 479001600 orders, so an even shuffle hardly ever gives back the sorted
    // one and fails this by chance.
    EXPECT_THAT(values, ::testing::AllOf(::testing::UnorderedElementsAreArray(sorted), ::testing::Ne(sorted)));
}

TEST_F(Services, PicturesComeFromWhereTheModeSays) {
    player.mayMissAssets = true;
    EXPECT_EQ(VantoRes::createSprite("Scene01Loading/BG.png"), nullptr);
    Particles snow(ParticleSettings::snow(1));
    // Two calls that differ in the number: 11 leaves the particles' own picture in place, 10
    // replaces it.
    VantoRes::setParticleTexture(snow, 11, "Coin4.png");
    EXPECT_NE(snow.picture()->name, "Coin4.png");
    VantoRes::setParticleTexture(snow, 10, "Coin4.png");
    EXPECT_EQ(snow.picture()->name, "Coin4.png");

    // The mode does not belong to the player, so it is put back straight after the one call that
    // needs it.
    VantoRes::mode = VantoRes::Mode::PlainFiles;
    VantoRes::createSprite("Coin4.png");
    VantoRes::mode = VantoRes::Mode::Packs;
    EXPECT_THAT(player.events(), ElementsAre("missing Scene01Loading/BG.png", "missing gfx/Coin4.png"));
}

TEST_F(Services, AnEffectWithoutAFileIsAVoiceOfTheLanguageAndOddNamesAreHarmless) {
    player.mayMissAssets = true;
    VantoAudio::playEffect("sfx/title");
    GlobalVar::language = kEnglish;
    VantoAudio::playEffect("sfx/title");
    VantoAudio::setEffectEnabled(false);
    EXPECT_EQ(VantoAudio::playEffect("sfx/title"), kNoSound);
    EXPECT_EQ(VantoAudio::playEffect("sfx/touch"), kNoSound);
    // Four calls leave two events: with effects switched off, neither the voice nor the touch
    // sound reaches the player.
    EXPECT_THAT(player.events(), ElementsAre("sound sfx/voices_id/title.ogg", "sound sfx/voices_en/title.ogg"));

    const CapturedLog log;
    EXPECT_EQ(VantoAudio::playVoice("a"), kNoSound);
    EXPECT_EQ(VantoAudio::playEffect(std::string(5000, 'x')), kNoSound);
    EXPECT_THAT(log.lines, ElementsAre("path/format salah", "path/format salah"));
}

TEST_F(Services, ThemesRespectTheMusicSwitchAndWhatIsPlaying) {
    VantoAudio::playMainTheme();
    VantoAudio::playGameTheme(2, 2);
    VantoAudio::playGameTheme();
    VantoAudio::setMusicEnabled(false);
    VantoAudio::playGameTheme(3);
    // Five calls leave two events. The main theme adds none, and neither does the theme asked for
    // after the switch went off, though music still counts as playing.
    EXPECT_THAT(player.events(), ElementsAre("music sfx/gameplay2.ogg", "music sfx/gameplay.ogg"));
    EXPECT_TRUE(VantoAudio::isBackgroundMusicPlaying());

    const CapturedLog quiet;
    // Two readings, 0.3 and 0.8 seconds after the call, show that the drop to 0.2 comes with a
    // delay and not at once.
    VantoAudio::setVolume(player.engine().stage().overlay(), 0.61f, 0.2f);
    player.wait(0.3);
    EXPECT_NEAR(player.engine().sound().musicVolume(), 0.6, 0.01);
    player.wait(0.5);
    EXPECT_NEAR(player.engine().sound().musicVolume(), 0.2, 0.01);
}

TEST_F(Services, WithoutAHostEveryCallIsLoggedAndGivesItsDefault) {
    setHost(nullptr);
    const CapturedLog log;
    EXPECT_FALSE(GlobalVar::jniHasInternet());
    EXPECT_EQ(GlobalVar::jniGetUUID(), "");
    GlobalVar::jniDisplayToast("hello", 1);
    GlobalVar::jniCopyScreenshot("a.png");
    GlobalVar::jniShowInstagram();
    // Five calls give exactly four lines, in call order: the Instagram call logs nothing and, as
    // checked below, causes no event either.
    EXPECT_THAT(log.lines,
                ElementsAre(HasSubstr("CreativeWrapper.hasInternetAccess()Z"), HasSubstr("getUUID()Ljava/lang/String;"),
                            HasSubstr("showToast(Ljava/lang/String;I)V"),
                            HasSubstr("copyFileToSD(Ljava/lang/String;Ljava/lang/String;)V")));
    EXPECT_THAT(player.events(), IsEmpty()) << "an empty address opens nothing";
}

}  // namespace
}  // namespace kukivo
