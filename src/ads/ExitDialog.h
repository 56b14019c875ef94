#pragma once

#include "services/Basics.h"

namespace kukivo {

/// Shows the promoted app of the player's language, and offers to install it or to quit.
class ExitDialog : public Node {
public:
    ExitDialog(std::unique_ptr<Sprite> panel, const std::string& closePicture, Button::Callback onClose);

    /// Clicks the close button, slides out and removes itself.
    void close();

private:
    Node& dim;
    Sprite& panel;
    ButtonMenu& menu;
    Button* closeButton = nullptr;
};

}  // namespace kukivo
