/*
 * Runs the donut counter by turning each touch into something held and each release into a step of
 * the recipe. Dough goes from the bowl to the fryer, a cooked donut from its mould to a free slot,
 * and there it takes one sauce, then one topping, before it is served or thrown away. The state of
 * the moulds and slots decides what each step accepts. Whatever is refused goes back where it came
 * from, except a topping, which is lost.
 */
#include "games/donut/Scene14Game8.h"

#include "engine/Log.h"

namespace kukivo {
namespace {

constexpr ShopSettings kShop{
    .number = 8,
    .className = "Scene14Game8",
    .view = "Background1Gugur.png",
    .themeNumber = 4,
    .lampKanan = {962, 561},
    .lampKiri = {63, 562},
    .notesTheme = true,
};

constexpr Vec2 posAdonan{716, 161};  ///< The home of the dough (adonan).
constexpr Vec2 posBotol[] = {{261, 323}, {157, 323}, {51, 323}, {103, 251}, {207, 251}};
constexpr Vec2 posDonatSaji[] = {{432, 235}, {573, 235}};  ///< Where donuts wait to be served (saji).
constexpr Vec2 kToppingBowls[] = {{517, 135}, {435, 135}, {353, 134}, {272, 135}};
constexpr Rect kCounter{360, 180, 309, 101};
constexpr auto kDoughShadow = "Scene14Game8/BayanganGelsTakarDonat.png";
constexpr auto kBottleShadow = "Scene14Game8/BayanganBotolDonat.png";
constexpr auto kBowlShadow = "Scene14Game8/BayanganMangkokDonat.png";
constexpr Squeeze kSqueeze{.height = 75, .linger = 0.3f, .shadowDelay = 1.7f};

// The bottles stand in the order of the enum, whose 0 is None: bottle 0 holds Chocolate (1) and
// bottle 4 holds Milk (5). Reordering posBotol moves the flavours with it.
constexpr Donut::Sauce sauceIn(int bottle) {
    return Donut::Sauce(bottle + 1);
}

// The same shift by one: bowl 0 is Peanut (1) and bowl 3 is RainbowSprinkles (4).
constexpr Donut::Topping toppingIn(int bowl) {
    return Donut::Topping(bowl + 1);
}

}  // namespace

Scene14Game8::Scene14Game8() : Shop(kShop) {
    put(art("Scene14Game8/Meja1.png"), {512, 229}, 2);
    put(art("Scene14Game8/Meja2.png"), {512, 87}, 2);
    fryer.emplace(*this);

    const Picture dough = art("Scene14Game8/Adonan.png");
    doughBowl = &add<Utensil>(dough, framed(posAdonan), putShadow(kDoughShadow, dough, posAdonan, 5));
    for (int i = 0; i < std::ssize(posBotol); ++i) {
        const Picture bottle = art("Scene14Game8/Botol{}.png", nameOf(sauceIn(i)));
        bottles.push_back(&add<Bottle>(bottle, framed(posBotol[i]), putShadow(kBottleShadow, bottle, posBotol[i], 3)));
    }
    for (int i = 0; i < std::ssize(kToppingBowls); ++i) {
        const Picture bowl = art("Scene14Game8/Mangkok{}.png", nameOf(toppingIn(i)));
        putShadow(kBowlShadow, bowl, kToppingBowls[i], 3);
        toppingBowls.push_back(&put(bowl, kToppingBowls[i], 2));
    }
    for (const Vec2 place : posDonatSaji) servingSlots.push_back(&add<DonutSlot>(framed(place)).z(2));
    finishSetUp(add<Plaque>().at(framed({190, 690})).z(2));
}

// The ranges start at 1, so no order leaves out the sauce or the topping.
Donut Scene14Game8::randomOrder() {
    return {Donut::Shape(GlobalVar::getRandom(1, 2)), Donut::Sauce(GlobalVar::getRandom(1, 5)),
            Donut::Topping(GlobalVar::getRandom(1, 4))};
}

void Scene14Game8::touched(Vec2 finger) {
    // The first handler that returns true ends the chain. Cooked donuts come before the lid, so a
    // touch that fits both takes the donut.
    pickUpDough(finger) || takeFromMould(finger) || fryer->takesTap(finger) || takeTopping(finger) ||
        pickUpBottle(finger) || pickUpDish(finger);
}

bool Scene14Game8::pickUpDough(Vec2 finger) {
    if (!doughBowl->box().contains(finger) || doughBowl->isBusy()) return false;
    doughBowl->lift(3);
    hold({*doughBowl, [this](Vec2 end) { dropDough(end); }});
    return true;
}

bool Scene14Game8::takeFromMould(Vec2 finger) {
    for (DonutMould* mould : fryer->moulds()) {
        if (!mould->is(DonutMould::State::Cooked) || !pickBox(*mould).contains(finger)) continue;
        // The mould is emptied as soon as the donut is picked up; dropCookedDonut fills it again
        // if the donut finds no place.
        mould->become(DonutMould::State::Empty);
        const auto drop = [this, mould](Sprite&, Vec2 end) { dropCookedDonut(*mould, end); };
        holdNew(gfxDonat(mould->shape), finger, 4, drop, /*opensTrash=*/true);
        return true;
    }
    return false;
}

bool Scene14Game8::takeTopping(Vec2 finger) {
    for (int i = 0; i < std::ssize(toppingBowls); ++i) {
        if (!toppingBowls[i]->box().contains(finger)) continue;
        const auto drop = [this, i](Sprite&, Vec2 end) { dropTopping(toppingIn(i), end); };
        // The topping is carried in its ring form because its donut is not known yet. Once it
        // lands, the slot draws the form that fits.
        holdNew(gfxTopping(Donut::Shape::Ring, toppingIn(i)), finger, 4, drop, /*opensTrash=*/true);
        return true;
    }
    return false;
}

bool Scene14Game8::pickUpBottle(Vec2 finger) {
    return holdUtensil(bottles, finger, &Utensil::liftAndTip, [this](int bottle) { dropBottle(bottle); });
}

bool Scene14Game8::pickUpDish(Vec2 finger) {
    DonutSlot* slot =
        findSlot([finger](auto& each) { return each.isReady() && !each.isBusy() && pickBox(each).contains(finger); });
    if (!slot) return false;
    // The slot itself is carried, above its resting depth of 2, which dropDish restores.
    hold({.item = slot->z(4), .drop = [this, slot](Vec2 end) { dropDish(*slot, end); }, .opensTrash = true});
    return true;
}

void Scene14Game8::dropDough(Vec2 finger) {
    // On success the fryer sends the bowl home when it has finished pouring, so nothing more is
    // done here.
    if (fryer->takesDough(*doughBowl, finger)) return;
    sBendaBalik();
    doughBowl->z(2).slideHome();
}

void Scene14Game8::dropCookedDonut(DonutMould& mould, Vec2 finger) {
    if (dropOnCounter(mould.shape, finger) || trash.takes(finger)) return;
    sBendaBalik();
    mould.become(DonutMould::State::Cooked);
}

bool Scene14Game8::dropOnCounter(Donut::Shape shape, Vec2 finger) {
    if (!framedArea(kCounter).contains(finger)) return false;
    sDrop();
    // With both slots taken this returns false, and the donut goes back to its mould unless the
    // bin takes it.
    DonutSlot* slot = findSlot(&DonutSlot::isFree);
    // Only the shape is given, so sauce and topping start as None, whatever lay here before.
    if (slot) slot->lay({shape});
    return slot != nullptr;
}

void Scene14Game8::dropTopping(Donut::Topping topping, Vec2 finger) {
    DonutSlot* slot = findSlot([finger](auto& each) { return each.isReady() && each.sauceBox().contains(finger); });
    // Sauce must come first, and a second topping does not replace the first.
    if (slot && slot->dish().sauce != Donut::Sauce::None && slot->dish().topping == Donut::Topping::None) {
        sNempel();
        slot->setTopping(topping);
    }
    // A topping is gone wherever it falls; the bin only adds its sound.
    trash.takes(finger);
}

void Scene14Game8::dropBottle(int bottle) {
    // The bottle's own box is tested, not the finger, so any overlap with the donut or the air
    // above it counts.
    const Rect held = bottles[bottle]->box();
    DonutSlot* slot = findSlot([held](auto& each) { return each.isReady() && each.sauceBox().intersects(held); });
    if (slot && slot->dish().sauce == Donut::Sauce::None) return isiRasaStart(bottle, *slot);
    sBendaBalik();
    lowerBottles();
    bottles[bottle]->slideHome();
}

void Scene14Game8::dropDish(DonutSlot& slot, Vec2 finger) {
    slot.z(2);
    // Clearing hides the slot and puts it back home, which makes it free for the next donut.
    if (serve(slot.dish(), finger)) return slot.clear();
    snapBack(slot, slot.home);
    // This comes after the snap back because clear stops the slot's actions and sets it home, so a
    // donut in the bin does not glide back.
    if (trash.takes(finger)) slot.clear();
}

void Scene14Game8::isiRasaStart(int bottle, DonutSlot& slot) {
    log("donut", "disini error isirasastart");
    // While this state lasts isReady is false, so the donut cannot be picked up, topped or sauced
    // again until isiRasaFinish sets it to Idle.
    slot.state = DonutSlot::State::BeingSauced;
    bottles[bottle]->squeeze(slot.position(), kSqueeze, [this, bottle, &slot] { isiRasaFinish(bottle, slot); });
}

void Scene14Game8::isiRasaFinish(int bottle, DonutSlot& slot) {
    log("donut", "disini jg finish");
    slot.state = DonutSlot::State::Idle;
    // The sauce shows only now, after the squeeze, and the shape and topping are kept.
    slot.setSauce(sauceIn(bottle));
    lowerBottles();
}

void Scene14Game8::lowerBottles() {
    for (Bottle* bottle : bottles) bottle->z(bottle->restZ);
}

// The test sees the slot as const, but the result may be changed, since the list holds plain
// pointers.
DonutSlot* Scene14Game8::findSlot(const std::function<bool(const DonutSlot&)>& test) const {
    const auto found = std::ranges::find_if(servingSlots, [&test](const DonutSlot* slot) { return test(*slot); });
    return found == servingSlots.end() ? nullptr : *found;
}

}  // namespace kukivo
