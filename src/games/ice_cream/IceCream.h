#pragma once

#include "services/Basics.h"

namespace kukivo {

struct IceCream {
    enum class Container { Cone = 1, Cup = 2 };

    Container container = Container::Cone;
    int flavour = 0;  ///< 1 to 3; 0 until a spout has filled it.
    int topping = 0;  ///< 1 to 3; 0 until a bottle has been squeezed over it.

    bool operator==(const IceCream&) const = default;
    bool isCone() const { return container == Container::Cone; }
    bool isComplete() const { return flavour > 0 && topping > 0; }
};

/// A container (wadah), with whatever has been put into it.
class Wadah : public Chained<Wadah, Sprite> {
public:
    enum class State { Resting = 0, Dragged = 1, BeingFilled = 2 };

    explicit Wadah(IceCream::Container container);

    const IceCream& dish() const { return iceCream; }
    void setFlavour(int flavour);
    void setTopping(int topping);

    State state = State::Resting;

private:
    IceCream iceCream;
    Sprite& scoop;
    Sprite& sprinkled;
};

void drawIceCream(Node& bubble, const IceCream& order);

}  // namespace kukivo
