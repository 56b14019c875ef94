/*
 * Runs the daily free spin, from the offer to the payout. The button slides the dialog away and
 * then calls bisaRoll; after that a drag or the end of a touch starts the wheel. The segment is
 * drawn and saved before the wheel turns, and countFortune, the callback of the spin, pays what
 * was saved and brings the box back with the result. The result's pieces wait above the screen
 * until then.
 */
#include "screens/menu/wheel/SceneWheelofFortune.h"

#include "engine/scene/ColorLayer.h"
#include "screens/menu/SideButtons.h"

namespace kukivo {
namespace {

constexpr int kDialogZ = 10;
/// The font runs wide: at full size the prize's line would run out of the dialog.
constexpr float kPrizeLineScale = 0.72f;

struct Wording {
    const char* won;
    const char* added;
    const char* lost;
    float amountX;  ///< Where the amount ends, so that its whole line is centred.
};

constexpr Wording kIndonesianWording{"SELAMAT!", "KOIN BERHASIL DITAMBAHKAN!", "Oops! Ayo, coba lagi!", 329};
constexpr Wording kEnglishWording{"CONGRATULATIONS!", "COIN HAS BEEN ADDED!", "Oops! Try again", 374};

// Any language other than English gets the Indonesian words.
const Wording& wording() {
    return GlobalVar::language == kEnglish ? kEnglishWording : kIndonesianWording;
}

Action dropTo(Vec2 place) {
    return backOut(moveTo(0.5f, framed(place)));
}

void sApplause() {
    VantoAudio::playEffect("sfx/applause");
}

void sLose() {
    VantoAudio::playEffect("sfx/lose");
}

}  // namespace

SceneWheelofFortune::SceneWheelofFortune() : Screen("SceneWheelofFortune"), coins(Tally::coins(*this, kDialogZ, 44)) {
    CustomVar::loadRandomHadiahTerakhir();
    // Set before addResult, whose labels take their words from wording().
    GlobalVar::language = CustomVar::getBahasa();
    put(art("SceneWheelofFortune/BGWheel.png"), {512, 384});
    wheel = &add<Wheel>();
    // One below the dialog, so it darkens the wheel but not the dialog or its buttons.
    dimmer = &add<ColorLayer>(kBlack, GlobalVar::winSize).opacity(0).z(kDialogZ - 1);

    // All of the dialog waits above the screen.
    dialogBox = &put(art("DialogBox.png"), {512, 1084}, kDialogZ);
    giftPicture = &put(art("SceneWheelofFortune/Kado.png"), {336, 1016}, kDialogZ);
    freeCoinsText = &put(art(localised("SceneWheelofFortune/TeksGetFreeCoins")), {512, 1256}, kDialogZ);
    warningPicture = &put(art(localised("SceneWheelofFortune/Warning")), {512, 984}, kDialogZ);
    addResult();

    auto& buttonMenu = add<ButtonMenu>().z(kDialogZ);
    addButton(buttonMenu, "ButtonHome", {65, 705}, [this] { ButtonHomeCallback(); });
    freeSpinButton = &addWordedButton(buttonMenu, "SceneWheelofFortune/ButtonFreeSpin", GlobalVar::language,
                                      framed({757, 1021}), [this] { ButtonFreeSpinCallback(); });
}

void SceneWheelofFortune::addResult() {
    const auto addLabel = [this](const char* text, Vec2 place) {
        return &add<Label>(text, TextStyle{.font = kFont, .size = 46, .color = kBlack}).at(framed(place)).z(kDialogZ);
    };
    resultPicture = &put(art("SceneWheelofFortune/CoinsAdded.png"), {512, 1020}, kDialogZ);
    titleLabel = addLabel(wording().won, {520, 859});
    amountLabel = &addLabel("50", {329, 818})->anchor({1, 0.5f}).scale(kPrizeLineScale);
    addedLabel = &addLabel(wording().added, {339, 818})->anchor({0, 0.5f}).scale(kPrizeLineScale);
}

void SceneWheelofFortune::playOpening() {
    VantoAudio::playMainTheme();
    dialogBox->run(after(0.5f, dropTo({512, 384})));
    if (CustomVar::isDailyBonus()) {
        freeSpinButton->run(after(0.5f, dropTo({757, 321})));
        freeCoinsText->run(after(0.5f, dropTo({512, 556})));
        giftPicture->run(after(0.5f, dropTo({336, 316})));
    } else {
        // Being out of sight is not enough: a mouse can be dragged beyond the window.
        freeSpinButton->enable(false);
        warningPicture->run(after(0.5f, dropTo({512, 384})));
    }
    Screen::playOpening();
}

void SceneWheelofFortune::ButtonFreeSpinCallback() {
    // A second tap while it slides away would arm the wheel again, and the day would pay twice.
    freeSpinButton->enable(false);
    VantoAudio::playEffect("sfx/touch");
    for (Node* piece : std::array<Node*, 4>{dialogBox, freeSpinButton, freeCoinsText, giftPicture}) {
        // This undoes the drop, 384 + 700 = 1084 for the box, so countFortune can drop the same
        // box again.
        piece->run(backIn(moveBy(0.5f, {0, 700})));
    }
    run(after(0.5f, [this] { bisaRoll(); }));
}

void SceneWheelofFortune::onTouchMoved(Vec2 finger) {
    // The wheel follows the finger until follow answers true, which starts the spin before the
    // finger is lifted.
    if (canSpin && wheel->follow(finger)) startWheel();
}

void SceneWheelofFortune::onTouchEnded(Vec2) {
    if (canSpin) startWheel();
}

void SceneWheelofFortune::startWheel() {
    // Cleared first, so the end of the touch that started the wheel by a drag does not start it
    // again.
    canSpin = false;
    // Starts as the last segment so that the loop draws at least once, and draws again while the
    // result is the same. After a 3, another 3 is thrown away, so no two spins running end alike.
    // It needs at least two segments to finish.
    int segment = CustomVar::randomHadiahTerakhir;
    while (segment == CustomVar::randomHadiahTerakhir) segment = GlobalVar::getRandom(0, Wheel::kSegments - 1);
    CustomVar::setRandomHadiahTerakhir(segment);
    wheel->spinTo(segment, [this] { countFortune(); });
}

void SceneWheelofFortune::countFortune() {
    const int prize = Wheel::payout(CustomVar::randomHadiahTerakhir);
    // The bonus is used up and the coins are paid in one write, so a kill cannot keep the one
    // without the other.
    CustomVar::atomically([prize] {
        CustomVar::takeDailyBonus();
        CustomVar::addCoins(prize);
    });
    coins.show(CustomVar::jumlahKoin);

    wheel->showFortune(prize > 0);
    // This comes before the drops below, so the words and the picture for a loss are changed while
    // still out of sight.
    prize > 0 ? showPrize(prize) : showNoPrize();
    dimmer->run(fadeTo(0.5f, 150));
    dialogBox->run(dropTo({512, 384}));
    titleLabel->run(dropTo({520, 209}));
    resultPicture->run(dropTo({512, 420}));
    VantoAudio::playEffect("sfx/cringresult");
}

void SceneWheelofFortune::showPrize(int prize) {
    // The amount is anchored at its right end and the words start 10 further on, in English at 374
    // and 384, so the gap stays the same for any number of digits.
    amountLabel->text(std::to_string(prize)).run(dropTo({wording().amountX, 168}));
    addedLabel->run(dropTo({wording().amountX + 10, 168}));
    run(after(1, &sApplause));
}

// The labels were built for a win, so a loss replaces the title and the picture. The amount and
// its words are left parked above the screen.
void SceneWheelofFortune::showNoPrize() {
    titleLabel->text(wording().lost);
    resultPicture->picture(art("SceneWheelofFortune/CoinsZong.png"));
    run(after(1, &sLose));
}

}  // namespace kukivo
