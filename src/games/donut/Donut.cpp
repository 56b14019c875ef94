/*
 * Turns the choices that make up a donut into picture names and stacks those pictures to show an
 * order. The picture functions join the words from nameOf, so sauce and topping art is picked to
 * match the shape of the dough.
 */
#include "games/donut/Donut.h"

#include "services/VantoRes.h"

namespace kukivo {

const char* nameOf(Donut::Shape shape) {
    return shape == Donut::Shape::Ring ? "Bolong" : "Bantet";
}

const char* nameOf(Donut::Sauce sauce) {
    // Indexed by the enum value, so the order must follow Sauce: Melon is 3 and gives kNames[3].
    constexpr const char* kNames[] = {"", "Cuklat", "Kacang", "Melon", "Stroberi", "Susu"};
    return kNames[int(sauce)];
}

const char* nameOf(Donut::Topping topping) {
    constexpr const char* kNames[] = {"", "Kacang", "Keju", "MesesCuklat", "MesesWarnaWarni"};
    return kNames[int(topping)];
}

Picture gfxDonat(Donut::Shape shape) {
    return art("Scene14Game8/Donat{}.png", nameOf(shape));
}

Picture gfxSaus(Donut::Shape shape, Donut::Sauce sauce) {
    if (sauce == Donut::Sauce::None) return nullptr;
    return art("Scene14Game8/Saus{}{}.png", nameOf(shape), nameOf(sauce));
}

Picture gfxTopping(Donut::Shape shape, Donut::Topping topping) {
    if (topping == Donut::Topping::None) return nullptr;
    return art("Scene14Game8/Topping{}{}.png", nameOf(shape), nameOf(topping));
}

// Sauce is added after the dough and topping after the sauce, each 5 higher.
void drawDonut(Node& bubble, const Donut& order) {
    bubble.add<Sprite>(gfxDonat(order.shape)).at({80, 90});
    bubble.add<Sprite>(gfxSaus(order.shape, order.sauce)).at({80, 95});
    bubble.add<Sprite>(gfxTopping(order.shape, order.topping)).at({80, 100});
}

}  // namespace kukivo
