#pragma once

#include "screens/menu/store/ItemPanel.h"

namespace kukivo {

/// Drops over the dimmed store to ask whether to buy an item, or to say that the coins are too few. Between its visits
/// it is parked above the screen.
class StoreDialog : public Chained<StoreDialog> {
public:
    enum class Mode { Confirm = 1, NotEnoughCoins = 2 };
    /// How long it takes to come and to go.
    static constexpr float kSlideTime = 1;

    /// `onYes` runs when a purchase is confirmed; `onClosing` whenever the dialog starts to leave.
    StoreDialog(Button::Callback onYes, Button::Callback onClosing);

    void munculDialog(Mode mode, StoreItem item);  ///< Brings the dialog in.
    /// Whether it has come to rest and waits for an answer.
    bool isOpen() const { return closeButton->isEnabled(); }
    void ButtonCloseCallback();

private:
    struct Piece {
        Node* node;
        Vec2 from, rest, to;       ///< In the layout frame.
        std::optional<Mode> only;  ///< Empty for a piece of both dialogs.
    };

    void ButtonYesCallback();
    void dialogKeluar();  ///< Sends the dialog out.
    void enableButtons(bool on);

    Button::Callback onYes;
    Button::Callback onClosing;
    Mode dialogMode = Mode::Confirm;
    std::vector<Piece> pieces;
    Node* dimLayer;
    ItemPanel* dialogItemPanel;
    Button* closeButton;
    Button* yesButton;
    Button* noButton;
};

}  // namespace kukivo
