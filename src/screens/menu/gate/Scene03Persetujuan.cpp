/*
 * Asks for three foods by their written names and compares them with the pictures that are picked.
 * The questions are drawn in a member initialiser, so they are ready when the constructor lays
 * them out. Each pick or undo changes givenAnswer and answerCount together and then calls cek,
 * which sets the buttons so that no callback can step outside the array.
 */
#include "screens/menu/gate/Scene03Persetujuan.h"

#include "ads/VantoAds.h"
#include "screens/menu/SideButtons.h"
#include "screens/menu/gate/MoreAppsVar.h"

namespace kukivo {
namespace {

// In the order of Food, whose values start at 1: Doughnut is 3 and has index 2.
constexpr std::array gfxFood{"Candy", "Cupcake", "Doughnut", "Frenchfries", "Tart"};
constexpr float kChoiceX[] = {231, 369, 512, 654, 795};

constexpr struct {
    Vec2 panel, answer, words;
} posQuestion[] = {
    {{285, 402}, {285, 397}, {285, 547}},
    {{512, 402}, {512, 397}, {512, 547}},
    {{740, 402}, {744, 397}, {742, 547}},
};

void dropIn(Node& node) {
    // The node is first lifted by 500 and then falls by 500, so it ends where the layout put it:
    // 384 starts at 884.
    constexpr Vec2 kFall{0, -500};
    node.at(node.position() - kFall).run(backOut(moveBy(0.5f, kFall)));
}

}  // namespace

Scene03Persetujuan::Scene03Persetujuan() : Screen("Scene03Persetujuan") {
    const int language = CustomVar::getBahasa();
    put(art("BG.png"), {512, 384});
    gatePanel = &put(art("Scene03Persetujuan/PanelPersetujuan.png"), {512, 384});
    textForParents = &put(art(localised("Scene03Persetujuan/TextForParents", language)), {510, 646});
    for (int i = 0; i < kQuestions; ++i) {
        // The file number is the value of the food, so a question for Tart shows Quest5.
        const auto words = localised(fmt::format("Scene03Persetujuan/Quest{}", int(expectedAnswer[i])), language);
        questions[i] = {&put(art("Scene03Persetujuan/PanelSoal.png"), posQuestion[i].panel),
                        &put(nullptr, posQuestion[i].answer), &put(art(words), posQuestion[i].words)};
    }
    addButtons(language);
    // Comes last because it uses the buttons. With no answer yet it hides undo and disables open.
    cek();
}

/// Only the first two always differ.
Scene03Persetujuan::Answer Scene03Persetujuan::drawQuestions() {
    const auto anyFood = [] { return Food(GlobalVar::getRandom(1, kFoods)); };
    // The third may repeat either of the others, as in Candy, Tart, Candy.
    Answer asked{anyFood(), anyFood(), anyFood()};
    while (asked[0] == asked[1]) asked[0] = anyFood();
    return asked;
}

void Scene03Persetujuan::addButtons(int language) {
    auto& buttonMenu = add<ButtonMenu>().z(1);
    closeButton = &addButton(buttonMenu, "ButtonClose", framed({872, 670}), [this] { ButtonCloseCallback(); });
    undoButton =
        &addButton(buttonMenu, "Scene03Persetujuan/ButtonUndo", framed({872, 403}), [this] { ButtonUndoCallback(); });

    const auto openFace = [language](int number) {
        return art(localised(fmt::format("Scene03Persetujuan/ButtonOpen{}", number), language));
    };
    openButton = &buttonMenu.add<Button>(nullptr, nullptr, [this] { ButtonOpenCallback(); }).at(framed({510, 137}));
    // The order is normal, pressed, disabled, so face 1 shows until the answer is right.
    openButton->pictures(openFace(2), openFace(3), openFace(1));

    for (int i = 0; i < kFoods; ++i) {
        // For i = 2 this is ButtonChooseC, which picks Food(3), the Doughnut. The letters,
        // kChoiceX and Food must keep the same order.
        chooseButton[i] = &addButton(buttonMenu, fmt::format("Scene03Persetujuan/ButtonChoose{}", char('A' + i)),
                                     framed({kChoiceX[i], 245}), [this, i] { ButtonChooseCallback(Food(i + 1)); });
    }
}

void Scene03Persetujuan::playOpening() {
    VantoAds::hideBanner();
    VantoAudio::playMainTheme();
    dropIn(*gatePanel);
    dropIn(*textForParents);
    dropIn(*closeButton);
    for (int i = 0; i < kFoods; ++i) popIn(*chooseButton[i], 0.5f + 0.1f * float(i));
    for (int i = 0; i < kQuestions; ++i) {
        dropIn(*questions[i].questionPanel);
        popIn(*questions[i].questionPicture, 1.2f + 0.2f * float(i));
    }
    popIn(*openButton, 1.7f);
    // The base version unfreezes at once, so the screen takes touches while the entrance still
    // runs.
    Screen::playOpening();
}

void Scene03Persetujuan::ButtonChooseCallback(Food food) {
    VantoAudio::playEffect("sfx/touch");
    // Needs answerCount below kQuestions; cek disables these buttons after the third pick.
    givenAnswer[answerCount] = food;
    questions[answerCount].answerSlot->picture(art("Scene03Persetujuan/{}.png", gfxFood[int(food) - 1])).show();
    ++answerCount;
    cek();
}

void Scene03Persetujuan::ButtonUndoCallback() {
    VantoAudio::playEffect("sfx/touch");
    // Needs at least one pick, which holds because cek hides the undo button at zero.
    --answerCount;
    givenAnswer[answerCount] = Food::None;
    questions[answerCount].answerSlot->hide();
    cek();
}

void Scene03Persetujuan::cek() {
    undoButton->show(answerCount > 0);
    for (Button* button : chooseButton) button->enable(answerCount < kQuestions);
    // Unfilled places hold None, which is never asked for, so a partial answer cannot match.
    openButton->enable(givenAnswer == expectedAnswer);
}

void Scene03Persetujuan::ButtonOpenCallback() {
    const int app = CustomVar::selectedApp;
    // With an empty package list every index is out of range, and the gate leads to the settings.
    if (app < 0 || app >= std::ssize(MoreAppsVar::androidPackage)) return leaveFor(ScreenId::Settings);
    GlobalVar::jniOpenOtherApps(MoreAppsVar::androidPackage[app]);
    VantoAudio::playEffect("sfx/touch");
}

}  // namespace kukivo
