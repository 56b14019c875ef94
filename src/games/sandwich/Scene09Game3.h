#pragma once

#include "games/kitchen/CookingGame.h"
#include "games/kitchen/GrillSmoke.h"
#include "games/kitchen/Utensil.h"
#include "games/sandwich/GrillSlot.h"
#include "games/sandwich/SandwichPlate.h"
#include "games/sandwich/Toaster.h"

namespace kukivo {

/// The sandwich shop: toast, lettuce, tomato, a grilled filling, a sauce and more toast are stacked on one of two
/// plates. What comes from a pile and is not taken simply vanishes; everything else goes back to its place.
class Scene09Game3 : public Shop<Sandwich> {
public:
    static std::unique_ptr<Scene> scene() { return sceneOf<Scene09Game3>(); }

    Scene09Game3();

private:
    void addGrill();
    void addBottles();
    void addPiles();

    Sandwich randomOrder() override;
    void drawOrder(Node& bubble, const Sandwich& order) override { drawSandwich(bubble, order); }

    void touched(Vec2 finger) override;
    bool takeBread(Vec2 finger);
    bool takeToast(Vec2 finger);
    bool takeVegetable(const Sprite& pile, const char* picture, Sandwich::Level layer, Vec2 finger);
    bool takeRawFilling(const Sprite& pile, Sandwich::Filling filling, Vec2 finger);
    bool pickUpBottle(Vec2 finger);
    bool takeGrilledItem(Vec2 finger);
    bool pickUpPlate(Vec2 finger);

    void dropToast(Rect toast);
    void dropRawFilling(Sandwich::Filling filling, Rect held);
    void dropGrilledItem(GrillSlot& slot, Vec2 finger);
    void dropBottle(Bottle& held, Sandwich::Sauce sauce);
    void dropPlate(SandwichPlate& held, Vec2 finger);

    /// One batch of puffs (gelembung).
    void animGelembung();
    void bGelembungFinish() { smokeReady = false; }

    std::optional<Toaster> toaster;
    std::vector<GrillSlot> grill;
    GrillSmoke smoke{*this, 6};
    bool smokeReady = true;
    Sprite* breadPile = nullptr;
    Sprite* lettucePile = nullptr;
    Sprite* tomatoPile = nullptr;
    Sprite* eggPile = nullptr;
    Sprite* beefPile = nullptr;
    std::array<Bottle*, 2> bottle{};  ///< By sauce.
    std::array<SandwichPlate*, 2> plate{};
};

}  // namespace kukivo
