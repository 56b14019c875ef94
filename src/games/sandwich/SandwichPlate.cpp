/*
 * Builds up one sandwich, its record and its picture in step. Layers go on at once through
 * addLayer, but the sauce takes time: startSauce locks the plate and animates, and the function it
 * returns records the sauce and unlocks the plate.
 */
#include "games/sandwich/SandwichPlate.h"

#include "games/kitchen/Sounds.h"
#include "services/VantoRes.h"

namespace kukivo {
namespace {

using Level = Sandwich::Level;

constexpr Vec2 kLayerPlace{36, 24};
constexpr Vec2 kSaucePlace{36, 34};
constexpr Vec2 kTopSlicePlace{36, 50};

}  // namespace

SandwichPlate::SandwichPlate(Vec2 home) : Chained(art(kSlicePicture)), home(home) {
    at(home).hide();
}

void SandwichPlate::addLayer(Picture picture) {
    sNempel();
    // The level goes up by one whatever the picture shows, so the caller must have asked needs
    // first.
    sandwich.stackLevel = Level(int(sandwich.stackLevel) + 1);
    if (sandwich.stackLevel == Level::BottomSlice) {
        show();
    } else {
        add<Sprite>(std::move(picture)).at(sandwich.stackLevel == Level::TopSlice ? kTopSlicePlace : kLayerPlace);
    }
}

void SandwichPlate::addFilling(Sandwich::Filling filling, Picture picture) {
    sandwich.filling = filling;
    addLayer(std::move(picture));
}

std::function<void()> SandwichPlate::startSauce(Sandwich::Sauce sauce) {
    plateEnabled = false;
    if (!sauceLayer) sauceLayer = add<Sprite>().at(kSaucePlace);
    sauceLayer->picture(pictureOf(sauce)).scale(0).stopActions();
    sauceLayer->run(sequence(delay(0.5f), scaleTo(0.15f, 1.3f), scaleTo(0.1f, 0.9f), scaleTo(0.1f, 1),
                             scaleTo(0.075f, 0.8f), scaleTo(0.075f, 1)));
    // Both bottles can pour at once. When the first is done, the sandwich may be topped or gone before the second is.
    return [this, sauce, poured = sauceLayer] {
        if (poured) finishAnimasiBotol(sauce);
    };
}

void SandwichPlate::finishAnimasiBotol(Sandwich::Sauce sauce) {
    // With the top slice already on, the level is 6 and Sauce is 5. The larger one stays, or the
    // sandwich would ask for another top slice.
    sandwich.stackLevel = std::max(sandwich.stackLevel, Level::Sauce);
    sandwich.sauce = sauce;
    plateEnabled = true;
}

void SandwichPlate::empty() {
    sandwich = {};
    // The sauce sprite goes with the children, so a pour that is still under way finds its handle
    // empty and changes nothing.
    hide().removeChildren();
}

}  // namespace kukivo
