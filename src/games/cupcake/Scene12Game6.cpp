/*
 * Runs the cupcake counter from measuring glass to customer. A touch is offered to the stations in
 * a fixed order until one takes it, and the drop handler given to hold then decides where the
 * thing ends up. The oven makes a new Cup from the batter cup's record, so the batter cup can go
 * home empty at once; that same Cup later moves to a serving slot. The servingCups entries tell
 * which slots are free, and are what creaming, topping and serving work on.
 */
#include "games/cupcake/Scene12Game6.h"

namespace kukivo {
namespace {

constexpr ShopSettings kShop{
    .number = 6,
    .className = "Scene12Game6",
    .view = "Background1Panas.png",
    .themeNumber = 3,
    .lampKanan = {962, 562},
    .lampKiri = {63, 562},
    .notesTheme = true,
};

// The measuring glasses (gelas takar), as they stand and as they pour, and their streams (air).
constexpr const char* gfxGelasTakar[] = {"GelasTakar1Stroberi", "GelasTakar2Cuklat", "GelasTakar3Vanilla"};
constexpr const char* gfxGelasTakarTuang[] = {"GelasTakarTuang1Stroberi", "GelasTakarTuang2Cuklat",
                                              "GelasTakartuang3Vanilla"};
constexpr const char* gfxAir[] = {"Air1Stroberi", "Air2Coklat", "Air3Vanilla"};
constexpr Vec2 posGelasTakar[] = {{724, 153}, {843, 153}, {961, 153}};
constexpr Vec2 kGlassShadows[] = {{723, 111}, {841, 111}, {957, 111}};

// The empty (kosong) cups.
constexpr Vec2 posCupKosong[] = {{323, 132}, {460, 132}, {598, 132}};
constexpr Vec2 kCupShadows[] = {{324, 112}, {460, 112}, {597, 112}};

// The serving (saji) slots on the tray.
constexpr Vec2 posCupSaji[] = {{412, 245}, {512, 245}, {612, 245}};
// Each box is 80 wide and the slots stand 100 apart, so slot 0 covers 372 to 452 and a gap of 20
// follows before the next.
constexpr Rect slotHitBox[] = {{372, 215, 80, 100}, {472, 215, 80, 100}, {572, 215, 80, 100}};
constexpr Rect kServingArea{350, 179, 326, 107};

// The cream bottles (botol krim).
constexpr const char* gfxBotolKrim[] = {"BotolKrim1Vanilla", "BotolKrim2Stroberi", "BotolKrim3Coklat"};
constexpr Vec2 posBotolKrim[] = {{54, 328}, {139, 326}, {224, 326}};
constexpr Vec2 kBottleShadows[] = {{55, 268}, {138, 267}, {224, 265}};

// The topping bowls (mangkok).
constexpr const char* gfxMangkokTopping[] = {"MangkokCeri", "MangkokMeses", "MangkokBuah"};
constexpr Vec2 posMangkokTopping[] = {{68, 224}, {174, 224}, {279, 224}};
constexpr Vec2 kBowlShadows[] = {{69, 201}, {174, 201}, {279, 201}};

Picture own(const char* name) {
    return art("Scene12Game6/{}.png", name);
}

}  // namespace

Scene12Game6::Scene12Game6()
    : Shop(kShop), counter(put(own("Meja1"), {512, 164}, 2)), sideTable(put(own("Meja2"), {701, 115}, 2)), oven(*this) {
    for (int i = 0; i < kOfEachKind; ++i) addStations(i);

    auto& poster = add<Poster>(VerticalAlign::Top, Vec2{-35, -35}).at(framed({900, 40})).z(2);
    GlobalVar::setAnchor(poster, {0.5f, 1});
    finishSetUp(poster);
}

void Scene12Game6::addStations(int i) {
    // Shadows are added before the things that cast them, so that at equal z they are drawn
    // beneath.
    Sprite& bottleShadow = put(own("BayanganWadahCupcake"), kBottleShadows[i], 2);
    Sprite& cupShadow = put(own("BayanganWadahCupcake"), kCupShadows[i], 2);
    Sprite& glassShadow = put(own("BayanganGelasTakar"), kGlassShadows[i], 2);
    // A bowl stays where it is, so nothing needs to keep hold of its shadow; the other three
    // shadows are passed to their utensils.
    put(own("BayanganMangkok"), kBowlShadows[i], 2);

    const GlassPictures glass{.standing = own(gfxGelasTakar[i]),
                              .pouring = own(gfxGelasTakarTuang[i]),
                              .stream = artFrames(fmt::format("Scene12Game6/{}_0{{}}.png", gfxAir[i]), {1, 2}),
                              .streamStretch = 1.3f};
    bottles[i] = &add<Bottle>(own(gfxBotolKrim[i]), framed(posBotolKrim[i]), bottleShadow);
    bowls[i] = &put(own(gfxMangkokTopping[i]), posMangkokTopping[i], 2);
    // Kinds count from 1, because 0 means a part that has not been added.
    batterCups[i] = &add<BatterCup>(i + 1, framed(posCupKosong[i]), cupShadow);
    glasses[i] = &add<MeasuringGlass>(*this, glass, framed(posGelasTakar[i]), glassShadow);
}

Cupcake Scene12Game6::randomOrder() {
    // Never 0, so each order wants all four parts and an unfinished cupcake matches none.
    const auto any = [] { return GlobalVar::getRandom(1, kOfEachKind); };
    return {.cup = any(), .batter = any(), .cream = any(), .topping = any()};
}

void Scene12Game6::touched(Vec2 finger) {
    pickUpGlass(finger) || pickUpBatterCup(finger) || touchOven(finger) || pickUpCupcake(finger) ||
        pickUpBottle(finger) || takeTopping(finger);
}

bool Scene12Game6::pickUpGlass(Vec2 finger) {
    return holdUtensil(glasses, finger, &Utensil::lift, [this](int glass) { dropGlass(glass); });
}

bool Scene12Game6::pickUpBatterCup(Vec2 finger) {
    for (BatterCup* cup : batterCups) {
        // A cup that is still being poured cannot be taken away from under the glass.
        if (cup->state() != BatterCup::State::Filled || !cup->box().contains(finger)) continue;
        cup->lift(3);
        hold({.item = *cup, .drop = [this, cup](Vec2 end) { dropBatterCup(*cup, end); }, .opensTrash = true});
        return true;
    }
    return false;
}

bool Scene12Game6::touchOven(Vec2 finger) {
    if (!oven.box().contains(finger)) return false;
    if (oven.state() == Oven::State::Loaded) {
        // A tap anywhere on the oven starts it, whereas a baked cup must itself be touched to be
        // taken out.
        oven.bake();
    } else if (oven.state() == Oven::State::Baked && oven.cup().box().contains(finger)) {
        hold({.item = oven.cup().z(3), .drop = [this](Vec2 end) { dropOvenCup(end); }, .opensTrash = true});
    }
    // The oven takes the touch even when it is empty or baking and nothing happens.
    return true;
}

bool Scene12Game6::pickUpCupcake(Vec2 finger) {
    for (int slot = 0; slot < kOfEachKind; ++slot) {
        Cup* cup = servingCups[slot].get();
        // The slot's area is tested, not the cup's own box. A cupcake under the cream bottle has
        // to stay until that is done.
        if (!cup || cup->isBeingCreamed() || !framedArea(slotHitBox[slot]).contains(finger)) continue;
        hold({.item = cup->z(3), .drop = [this, slot](Vec2 end) { dropCupcake(slot, end); }, .opensTrash = true});
        return true;
    }
    return false;
}

bool Scene12Game6::pickUpBottle(Vec2 finger) {
    return holdUtensil(bottles, finger, &Utensil::liftAndTip, [this](int bottle) { dropBottle(bottle); });
}

bool Scene12Game6::takeTopping(Vec2 finger) {
    for (int i = 0; i < kOfEachKind; ++i) {
        if (!bowls[i]->box().contains(finger)) continue;
        // Each touch makes a new topping to hold; the bowl itself never moves.
        holdNew(gfxTopping(i + 1), finger, 3, [this, i](Sprite&, Vec2 end) { dropTopping(i + 1, end); });
        return true;
    }
    return false;
}

void Scene12Game6::dropGlass(int glass) {
    for (BatterCup* cup : batterCups) {
        if (cup->state() == BatterCup::State::Empty && cup->box().intersects(glasses[glass]->box())) {
            // The first empty cup from the left wins if the glass overlaps two. The glass is not
            // sent home here, as its pour has only begun.
            return cup->fillFrom(*glasses[glass], glass + 1);
        }
    }
    glasses[glass]->jumpHome();
}

void Scene12Game6::dropBatterCup(BatterCup& cup, Vec2 finger) {
    // The oven is matched by the cup's box, but the trash by the finger.
    if (oven.box().intersects(cup.box())) {
        if (oven.state() == Oven::State::Empty) {
            // The oven must copy the record before the cup is emptied. The other way round it
            // would get batter 0, which has no rising frames.
            oven.load(cup.dish());
            cup.empty();
        }
    } else if (trash.takes(finger)) {
        cup.empty();
    } else {
        sBendaBalik();
    }
    // The cup goes home after every drop, and is still filled if the oven was occupied or nothing
    // took it.
    cup.jumpHome();
}

void Scene12Game6::dropOvenCup(Vec2 finger) {
    // Unloading first makes the oven empty, so it can be loaded again and keeps no pointer to the
    // removed cup.
    if (trash.takes(finger)) return oven.unload().remove();
    // Being anywhere over the tray is enough; the cupcake goes to the first free slot from the
    // left, not the nearest.
    const bool isOverTray = framedArea(kServingArea).intersects(oven.cup().box());
    for (int slot = 0; isOverTray && slot < kOfEachKind; ++slot) {
        if (servingCups[slot]) continue;
        servingCups[slot] = oven.unload().at(framed(posCupSaji[slot])).z(2);
        return;
    }
    // Reached when the tray was missed or is full. The oven is still Baked, so the cup can be
    // taken out again.
    oven.putCupBack();
}

void Scene12Game6::dropCupcake(int slot, Vec2 finger) {
    // The cupcake is put back on its slot before its fate is known, so a refused one needs no
    // further step.
    Cup& cup = servingCups[slot]->at(framed(posCupSaji[slot])).z(2);
    if (trash.takes(finger) || serve(cup.dish(), finger)) cup.remove();
}

void Scene12Game6::dropBottle(int bottle) {
    for (int slot = 0; slot < kOfEachKind; ++slot) {
        Cup* cup = servingCups[slot].get();
        // Cream goes on once: a cupcake that has some, or is just getting it, is passed over for
        // the next slot.
        const bool isPlain = cup && cup->dish().cream == 0 && !cup->isBeingCreamed();
        if (isPlain && framedArea(slotHitBox[slot]).intersects(bottles[bottle]->box())) {
            // The bottle is busy with the animation from here on, so the way home below is only
            // for a bottle that found no cupcake.
            return cup->startAnimasiKrim(*bottles[bottle], bottle + 1);
        }
    }
    sBendaBalik();
    bottles[bottle]->jumpHome();
}

void Scene12Game6::dropTopping(int topping, Vec2 finger) {
    for (int slot = 0; slot < kOfEachKind; ++slot) {
        Cup* cup = servingCups[slot].get();
        // A topping needs cream to sit on, and a second one is not accepted.
        if (!cup || cup->dish().cream == 0 || cup->dish().topping != 0) continue;
        if (!framedArea(slotHitBox[slot]).contains(finger)) continue;
        sNempel();
        return cup->setTopping(topping);
    }
}

}  // namespace kukivo
