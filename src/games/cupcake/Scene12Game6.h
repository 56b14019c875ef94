#pragma once

#include "games/cupcake/BatterCup.h"
#include "games/cupcake/Oven.h"
#include "games/kitchen/CookingGame.h"

namespace kukivo {

/// The cupcake shop: batter is poured into a cup and baked, and the cake gets cream and a topping on the tray.
class Scene12Game6 : public Shop<Cupcake> {
public:
    static std::unique_ptr<Scene> scene() { return sceneOf<Scene12Game6>(); }

    Scene12Game6();

private:
    static constexpr int kOfEachKind = 3;
    template <class T>
    using Row = std::array<T, kOfEachKind>;

    void addStations(int index);

    Cupcake randomOrder() override;
    void drawOrder(Node& bubble, const Cupcake& order) override { drawCupcake(bubble, order); }

    void touched(Vec2 finger) override;
    bool pickUpGlass(Vec2 finger);
    bool pickUpBatterCup(Vec2 finger);
    bool touchOven(Vec2 finger);
    bool pickUpCupcake(Vec2 finger);
    bool pickUpBottle(Vec2 finger);
    bool takeTopping(Vec2 finger);

    void dropGlass(int glass);
    void dropBatterCup(BatterCup& cup, Vec2 finger);
    void dropOvenCup(Vec2 finger);
    void dropCupcake(int slot, Vec2 finger);
    void dropBottle(int bottle);
    void dropTopping(int topping, Vec2 finger);

    Sprite& counter;
    Sprite& sideTable;
    Oven oven;
    Row<MeasuringGlass*> glasses{};
    Row<BatterCup*> batterCups{};
    Row<Bottle*> bottles{};
    Row<Sprite*> bowls{};
    Row<Handle<Cup>> servingCups;  ///< A slot is free again once its cup has been removed.
};

}  // namespace kukivo
