#pragma once

#include "games/kitchen/CookingGame.h"
#include "games/salad/CuttingBoard.h"
#include "games/salad/SaladPlate.h"

namespace kukivo {

/// The fruit-salad stall: a fruit is cut and put on the plate, two lettuce leaves and a dressing follow, and the plate
/// is served.
class Scene11Game5 : public Shop<Salad> {
public:
    static std::unique_ptr<Scene> scene() { return sceneOf<Scene11Game5>(); }

    Scene11Game5();

private:
    static constexpr int kBowlCount = 4;
    static constexpr int kBottleCount = 2;

    Sprite& putBowl(const Picture& picture, Vec2 place);

    Salad randomOrder() override;
    void drawOrder(Node& bubble, const Salad& order) override { drawSalad(bubble, order); }

    void touched(Vec2 finger) override;
    bool takeFruit(Vec2 finger);
    bool takeLeaf(Vec2 finger);
    bool pickUpBottle(Vec2 finger);
    bool pickUpKnife(Vec2 finger);
    bool pickUpPlate(Vec2 finger);
    bool pickUpCutFruit(Vec2 finger);

    void dropCutFruit(Vec2 finger);
    void dropLeaf(Vec2 finger);
    void dropBottle(Bottle& bottle, Dressing dressing);
    void dropPlate(Vec2 finger);
    bool offerPlate(Vec2 finger);

    SaladPlate* plate = nullptr;
    std::optional<CuttingBoard> board;  ///< Built after the counter, which it lies on.
    std::array<Bottle*, kBottleCount> bottles{};
    Sprite* lettuceBowl = nullptr;
    std::array<Sprite*, kBowlCount> fruitBowls{};
};

}  // namespace kukivo
