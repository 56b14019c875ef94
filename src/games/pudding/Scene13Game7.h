#pragma once

#include "games/kitchen/CookingGame.h"
#include "games/pudding/Fridge.h"
#include "games/pudding/Mould.h"
#include "games/pudding/ServingPudding.h"

namespace kukivo {

/// The pudding shop: jelly is poured into a mould and chilled, and the pudding gets cream and fruit on a plate.
class Scene13Game7 : public Shop<Pudding> {
public:
    static std::unique_ptr<Scene> scene() { return sceneOf<Scene13Game7>(); }

    Scene13Game7();

private:
    static constexpr int mouldCount = 4;
    static constexpr int glassCount = 3;
    static constexpr int bottleCount = 3;
    static constexpr int pileCount = 2;
    static constexpr int slotCount = 2;

    void addStations();

    Pudding randomOrder() override;
    void drawOrder(Node& bubble, const Pudding& order) override { drawPudding(bubble, order); }

    void touched(Vec2 finger) override;
    bool pickUpMould(Vec2 finger);
    bool pickUpGlass(Vec2 finger);
    bool pickUpPudding(Vec2 finger);
    bool pickUpBottle(Vec2 finger);
    bool takeTopping(Vec2 finger);
    bool touchFridge(Vec2 finger);

    bool dropInFridge(const Pudding& poured, const Sprite& mouldCopy);
    bool dropOnPlate(const Sprite& fridgeDish);
    void dropGlass(int glass);
    void dropPudding(int slot, Vec2 finger);
    void dropBottle(int bottle);
    void dropTopping(int topping, const Sprite& fruit);

    Sprite& counter;
    Sprite& sideTable;
    Fridge fridge;
    std::array<Mould*, mouldCount> moulds{};
    std::array<MeasuringGlass*, glassCount> glasses{};
    std::array<Bottle*, bottleCount> bottles{};
    std::array<Sprite*, pileCount> piles{};
    /// A slot is free again once its pudding has been removed.
    std::array<Handle<ServingPudding>, slotCount> servings;
};

}  // namespace kukivo
