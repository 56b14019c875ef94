/*
 * Draws an ice cream in two forms: as the container node a player carries, and as an order in a
 * customer's bubble. Both take their pictures from the same three helpers, so a dish and its order
 * look alike. The setters change the value and its picture together.
 */
#include "games/ice_cream/IceCream.h"

#include "services/VantoRes.h"

namespace kukivo {
namespace {

constexpr Vec2 kToppingOverScoop{0, 10};

Picture containerPicture(IceCream::Container container) {
    return art("Scene07Game1/Wadah{}b.png", int(container));
}

Picture scoopPicture(int flavour) {
    return art("Scene07Game1/EsKrimRasa{}.png", flavour);
}

Picture toppingPicture(int topping) {
    return art("Scene07Game1/Topping{}.png", topping);
}

}  // namespace

// Relies on the members' declaration order: the scoop's height asks iceCream, and the topping's
// place asks scoop. The two sit at 87 and 97 in a cone, at 57 and 67 in a cup.
Wadah::Wadah(IceCream::Container container)
    : Chained(containerPicture(container)),
      iceCream{container},
      scoop(add<Sprite>().at({30, iceCream.isCone() ? 87.f : 57.f})),
      sprinkled(add<Sprite>().at(scoop.position() + kToppingOverScoop)) {}

void Wadah::setFlavour(int flavour) {
    iceCream.flavour = flavour;
    scoop.picture(scoopPicture(flavour));
}

void Wadah::setTopping(int topping) {
    iceCream.topping = topping;
    sprinkled.picture(toppingPicture(topping));
}

void drawIceCream(Node& bubble, const IceCream& order) {
    const Vec2 scoopPlace{80, order.isCone() ? 134.f : 120.f};
    bubble.add<Sprite>(containerPicture(order.container)).at({80, 83});
    bubble.add<Sprite>(scoopPicture(order.flavour)).at(scoopPlace);
    bubble.add<Sprite>(toppingPicture(order.topping)).at(scoopPlace + kToppingOverScoop);
}

}  // namespace kukivo
