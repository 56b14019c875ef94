#pragma once

#include "screens/Screen.h"

namespace kukivo {

/// The parental gate (persetujuan: consent) before the settings. It names three foods in writing, and opens for whoever
/// picks their pictures in that order.
class Scene03Persetujuan : public Screen {
public:
    static std::unique_ptr<Scene> scene() { return sceneOf<Scene03Persetujuan>(); }

    Scene03Persetujuan();

private:
    enum class Food { None = -1, Candy = 1, Cupcake, Doughnut, Frenchfries, Tart };
    static constexpr int kFoods = 5;
    static constexpr int kQuestions = 3;
    using Answer = std::array<Food, kQuestions>;

    struct Question {
        Sprite* questionPanel;
        Sprite* answerSlot;
        Sprite* questionPicture;
    };

    static Answer drawQuestions();
    void addButtons(int language);
    void playOpening() override;
    void backPressed() override { ButtonCloseCallback(); }

    void ButtonCloseCallback() { leaveFor(ScreenId::Menu); }
    void ButtonUndoCallback();
    void ButtonOpenCallback();
    void ButtonChooseCallback(Food food);
    void cek();  ///< Checks the answer so far, and sets the buttons by it.

    const Answer expectedAnswer = drawQuestions();
    Answer givenAnswer{Food::None, Food::None, Food::None};
    int answerCount = 0;

    Sprite* gatePanel;
    Sprite* textForParents;
    std::array<Question, kQuestions> questions;
    Button* closeButton;
    Button* undoButton;
    Button* openButton;
    std::array<Button*, kFoods> chooseButton;
};

}  // namespace kukivo
