#pragma once

#include "services/Basics.h"

namespace kukivo {

/// A button with the pictures `stem`1.png and, while pressed, `stem`2.png.
Button& addButton(ButtonMenu& menu, std::string_view stem, Vec2 place, Button::Callback onClick);

/// The same for a button with a word on it. The English ones also look pressed while they are disabled.
Button& addWordedButton(ButtonMenu& menu, std::string_view stem, int language, Vec2 place, Button::Callback onClick);

}  // namespace kukivo
