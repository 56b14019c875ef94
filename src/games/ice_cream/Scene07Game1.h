#pragma once

#include "games/ice_cream/Spout.h"
#include "games/kitchen/CookingGame.h"
#include "games/kitchen/Utensil.h"

namespace kukivo {

/// The ice-cream shop: a cone or a cup is filled under a spout, topped on the counter, and served.
class Scene07Game1 : public Shop<IceCream> {
public:
    static std::unique_ptr<Scene> scene() { return sceneOf<Scene07Game1>(); }

    Scene07Game1();

private:
    IceCream randomOrder() override;
    void drawOrder(Node& bubble, const IceCream& order) override { drawIceCream(bubble, order); }

    void touched(Vec2 finger) override;
    bool takeFromStack(Vec2 finger);
    bool pickUpContainer(Vec2 finger);
    bool pressSpout(Vec2 finger);
    bool pickUpBottle(Vec2 finger);

    /// A container that nothing takes goes back to `dragOrigin`, and there does `onReturn`.
    void carry(Wadah& container, Vec2 finger, Vec2 dragOrigin, Action onReturn);
    bool dropOnCounter(Wadah& container, Vec2 finger);
    bool dropUnderSpout(Wadah& container, Vec2 finger);
    bool dropInTrash(Wadah& container, Vec2 finger);
    bool dropOnCustomer(Wadah& container, Vec2 finger);
    bool setDown(Wadah& container, int slot);
    void removeWadahFromArrayAndParent(Wadah& container);

    void dropBottle(int bottle);
    void isiToppingStart(int bottle, Wadah& container);

    /// The container that rests on the slot, if any.
    Wadah* getWadah(int slot) const;

    std::vector<Spout> spouts;
    std::array<Sprite*, 2> stacks{};
    std::array<Bottle*, 3> bottles{};
    std::vector<Wadah*> arrayWadah;  ///< In order of creation.
};

}  // namespace kukivo
