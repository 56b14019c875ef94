#pragma once

#include "games/cake/ItemPicker.h"
#include "games/kitchen/CookingGame.h"

namespace kukivo {

/// The birthday-cake shop: the one cake is dressed in six parts from a list, and carried to the customer.
class Scene15Game9 : public Shop<Cake> {
public:
    static std::unique_ptr<Scene> scene() { return sceneOf<Scene15Game9>(); }

    Scene15Game9();

private:
    Cake randomOrder() override;
    void drawOrder(Node& bubble, const Cake& order) override { drawCake(bubble, order); }

    /// Adds the table and the tray, and returns the cake on it.
    Kue& layTable();

    void touched(Vec2 finger) override { picker.chooseCategory(finger) || pickUpCake(finger); }
    bool pickUpCake(Vec2 finger);
    void dropCake(Vec2 finger);
    /// A bare cake pops up on the tray.
    void resetKue();

    Kue& cakeNode;
    ItemPicker picker;
};

}  // namespace kukivo
