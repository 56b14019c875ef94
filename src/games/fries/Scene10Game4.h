#pragma once

#include "games/fries/BoxTable.h"
#include "games/fries/Fryer.h"
#include "games/kitchen/CookingGame.h"
#include "games/kitchen/Utensil.h"

namespace kukivo {

/// The french-fries stall: potatoes are fried, put into a small or a big box, seasoned, and served.
class Scene10Game4 : public Shop<Fries> {
public:
    static std::unique_ptr<Scene> scene() { return sceneOf<Scene10Game4>(); }

    Scene10Game4();

private:
    Fries randomOrder() override;
    void drawOrder(Node& bubble, const Fries& order) override;

    void touched(Vec2 finger) override;
    bool takeEmptyBox(Vec2 finger);
    bool takePotatoes(Vec2 finger);
    bool takePortion(Vec2 finger);
    bool pickUpShaker(Vec2 finger);
    bool pickUpBox(Vec2 finger);

    void dropPortion(Fryer::Spot& spot, Vec2 finger);
    void dropShaker(Utensil& shaker, Fries::Seasoning seasoning);
    void dropBox(Kardus& box, Vec2 finger, Vec2 dragOrigin);

    BoxTable table{*this};
    std::optional<Fryer> fryer;         ///< Built after the counter, which it stands on.
    std::array<Sprite*, 2> piles{};     ///< Small boxes, then big ones.
    std::array<Utensil*, 2> shakers{};  ///< Salt, then pepper.
    AdPanel* poster = nullptr;
};

}  // namespace kukivo
