#pragma once

#include "games/candy/Candy.h"
#include "games/kitchen/CookingGame.h"
#include "games/kitchen/GrillSmoke.h"
#include "games/kitchen/Utensil.h"

namespace kukivo {

/// The candy grill: a raw candy is laid on the grill, flavoured there from a bottle, and served before it burns.
class Scene08Game2 : public Shop<Candy> {
public:
    static std::unique_ptr<Scene> scene() { return sceneOf<Scene08Game2>(); }

    Scene08Game2();

private:
    Candy randomOrder() override;
    void drawOrder(Node& bubble, const Candy& order) override;

    void touched(Vec2 finger) override;
    bool takeFromRack(Vec2 finger);
    bool pickUpCandy(Vec2 finger);
    bool pickUpBottle(Vec2 finger);

    /// `goBack` is what becomes of a candy that nothing takes.
    void carry(Permen& candy, Vec2 finger, std::function<void()> goBack);
    bool dropInTrash(Permen& candy, Vec2 finger);
    bool dropOnGrill(Permen& candy);
    bool dropOnCustomer(Permen& candy, Vec2 finger);
    void removePermenFromArrayAndParent(Permen& candy);

    void dropBottle(int bottle);
    /// Pours (isi: to fill) the bottle over the candy. No touch is taken until the bottle is home again.
    void isiToppingStart(int bottle, Permen& candy);

    /// Once lit, the grill stays lit.
    void pemanggangStart();
    /// One batch of puffs (gelembung).
    void animGelembung();
    /// The candy that lies on the slot, if any.
    Permen* getPermen(int slot) const;
    bool isPemanggangFull(int slot) const { return getPermen(slot) != nullptr; }

    std::vector<Sprite*> sumberPermen;  ///< The sources (sumber) in the rack, by type.
    std::vector<Bottle*> botolRasa;     ///< The bottles, by flavour (rasa).
    Sprite* pemanggang = nullptr;       ///< The grill.
    std::vector<Permen*> arrayPermen;   ///< In order of creation.
    GrillSmoke smoke{*this, 3};
};

}  // namespace kukivo
