/*
 * Picks the pictures for a sandwich's filling and sauce, and draws a whole sandwich into a bubble.
 * drawSandwich asks the two lookups for the layers that vary and uses fixed pictures for the rest.
 */
#include "games/sandwich/Sandwich.h"

#include "services/VantoRes.h"

namespace kukivo {

const FillingPictures& picturesOf(Sandwich::Filling filling) {
    static constexpr FillingPictures kEgg{"Scene09Game3/TelurUtuh.png", "Scene09Game3/TelorCipokMentah.png",
                                          "Scene09Game3/TelorCipokSaji.png", "Scene09Game3/TelorCipokGosong.png"};
    static constexpr FillingPictures kBeef{"Scene09Game3/BeefMentah.png", "Scene09Game3/BeefMentah.png",
                                           "Scene09Game3/BeefMatang.png", "Scene09Game3/BeefGosong.png"};
    // Whatever is not an egg gets the beef pictures, None and Burnt too.
    return filling == Sandwich::Filling::Egg ? kEgg : kBeef;
}

Picture pictureOf(Sandwich::Sauce sauce) {
    return art(sauce == Sandwich::Sauce::Mayonnaise ? "Scene09Game3/Mayones.png" : "Scene09Game3/Saos.png");
}

// The stack level is not looked at: all six layers are drawn, from the lower slice at 80 to the
// upper one at 110.
void drawSandwich(Node& bubble, const Sandwich& order) {
    bubble.add<Sprite>(art(kSlicePicture)).at({80, 80});
    bubble.add<Sprite>(art(kLettucePicture)).at({80, 83});
    bubble.add<Sprite>(art(kTomatoPicture)).at({80, 83});
    bubble.add<Sprite>(art(picturesOf(order.filling).gfxRasaMatang)).at({80, 85});
    bubble.add<Sprite>(pictureOf(order.sauce)).at({80, 95});
    bubble.add<Sprite>(art(kSlicePicture)).at({80, 110});
}

}  // namespace kukivo
