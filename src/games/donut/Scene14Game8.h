#pragma once

#include "games/donut/DonutFryer.h"
#include "games/donut/DonutSlot.h"
#include "games/kitchen/CookingGame.h"

namespace kukivo {

/// The donut shop: dough is fried in a mould, and the donut is laid on the tray, sauced, topped and served.
class Scene14Game8 : public Shop<Donut> {
public:
    static std::unique_ptr<Scene> scene() { return sceneOf<Scene14Game8>(); }

    Scene14Game8();

private:
    Donut randomOrder() override;
    void drawOrder(Node& bubble, const Donut& order) override { drawDonut(bubble, order); }

    void touched(Vec2 finger) override;
    bool pickUpDough(Vec2 finger);
    bool takeFromMould(Vec2 finger);
    bool takeTopping(Vec2 finger);
    bool pickUpBottle(Vec2 finger);
    bool pickUpDish(Vec2 finger);

    void dropDough(Vec2 finger);
    void dropCookedDonut(DonutMould& mould, Vec2 finger);
    bool dropOnCounter(Donut::Shape shape, Vec2 finger);
    void dropTopping(Donut::Topping topping, Vec2 finger);
    void dropBottle(int bottle);
    void dropDish(DonutSlot& slot, Vec2 finger);

    /// Squeezes the bottle's flavour (isi rasa) over the slot's donut, which cannot be moved meanwhile.
    void isiRasaStart(int bottle, DonutSlot& slot);
    void isiRasaFinish(int bottle, DonutSlot& slot);
    void lowerBottles();

    /// The first slot that passes the test, if any.
    DonutSlot* findSlot(const std::function<bool(const DonutSlot&)>& test) const;

    std::optional<DonutFryer> fryer;  ///< Built once the counter is there to stand on.
    Utensil* doughBowl = nullptr;
    std::vector<Bottle*> bottles;
    std::vector<Sprite*> toppingBowls;
    std::vector<DonutSlot*> servingSlots;
};

}  // namespace kukivo
