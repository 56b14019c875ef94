/*
 * Adds buttons to a menu, deriving their picture names from a stem and, for worded ones, a
 * language.
 */
#include "screens/menu/SideButtons.h"

#include "services/GlobalVar.h"
#include "services/VantoRes.h"

namespace kukivo {

Button& addButton(ButtonMenu& menu, std::string_view stem, Vec2 place, Button::Callback onClick) {
    return menu.add<Button>(art("{}1.png", stem), art("{}2.png", stem), std::move(onClick)).at(place);
}

Button& addWordedButton(ButtonMenu& menu, std::string_view stem, int language, Vec2 place, Button::Callback onClick) {
    const Picture normal = art(localised(fmt::format("{}1", stem), language));
    const Picture pressed = art(localised(fmt::format("{}2", stem), language));
    auto& button = menu.add<Button>(normal, pressed, std::move(onClick)).at(place);
    // The third picture is for the disabled state. Other languages keep what the button's
    // constructor gave them.
    if (language == kEnglish) button.pictures(normal, pressed, pressed);
    return button;
}

}  // namespace kukivo
