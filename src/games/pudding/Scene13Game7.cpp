/*
 * Offers each touch to the stations in turn; the one that claims it usually starts a drag, with a
 * drop callback that decides where the item ends up. A Pudding value is handed on from Mould to
 * Fridge to ServingPudding, and leaves by way of serve or the trash. The stations' own states and
 * the two serving slots hold all progress, and each drop checks them first. Station arrays are
 * indexed from 0 while a Pudding's choices count from 1, hence the many shifts by one.
 */
#include "games/pudding/Scene13Game7.h"

namespace kukivo {
namespace {

constexpr ShopSettings kShop{
    .number = 7,
    .className = "Scene13Game7",
    .view = "Background1Panas.png",
    .themeNumber = 3,
    .lampKanan = {961, 562},
    .lampKiri = {63, 563},
    .bellX = 513,
    .placeX = {304, 609},
    .notesTheme = true,
};

constexpr Vec2 posCetakan[] = {{310, 139}, {411, 139}, {504, 139}, {613, 141}};
constexpr Vec2 posGelasTakar[] = {{727, 154}, {845, 154}, {962, 154}};  ///< The measuring glasses.
constexpr Vec2 posKrimBotol[] = {{86, 309}, {159, 309}, {231, 308}};    ///< The cream bottles.
constexpr Vec2 posToppingTumpukan[] = {{238, 215}, {79, 216}};          ///< The piles of fruit.
constexpr Vec2 posPudingSaji[] = {{451, 240}, {571, 240}};              ///< The serving slots.
constexpr Rect slotHitBox[] = {{412, 204, 80, 100}, {532, 204, 80, 100}};
constexpr Rect kServingArea{380, 185, 265, 89};

constexpr auto kShadow = "Scene13Game7/BayanganGelastakarPuding.png";
constexpr auto kPileShadow = "Scene13Game7/BayanganMangkokBesar.png";

// The doubled braces come out of fmt::format as a single pair, so "Merah" gives AirMerah_0{}.png,
// a pattern still open for frame numbers 1 and 2.
GlassPictures glassPictures(const char* colour) {
    return {.standing = art("Scene13Game7/GelasTakar{}.png", colour),
            .pouring = art("Scene13Game7/GelasTakarTuang{}.png", colour),
            .stream = artFrames(fmt::format("Scene13Game7/Air{}_0{{}}.png", colour), {1, 2}),
            .streamStretch = 1.5f};
}

}  // namespace

// Members are built in the order the class declares them, so both tables are in the scene before
// the fridge is made.
Scene13Game7::Scene13Game7()
    : Shop(kShop),
      counter(put(art("Scene13Game7/Meja1.png"), {512, 160}, 2)),
      sideTable(put(art("Scene13Game7/Meja2.png"), {702, 129}, 2)),
      fridge(*this) {
    addStations();
    finishSetUp(view.add<PasserBy>());
}

void Scene13Game7::addStations() {
    for (int i = 0; i < mouldCount; ++i) {
        // Only the shape is given, so the colour stays 0 and the shadow is made for the empty
        // mould.
        putShadow(kShadow, gfxCetakan({i + 1}), posCetakan[i], 10).scale(0.8f);
        moulds[i] = &add<Mould>(i + 1).at(framed(posCetakan[i])).z(2);
    }
    for (int i = 0; i < bottleCount; ++i) {
        const Picture bottle = art("Scene13Game7/KrimBotol{}.png", kCreamNames[i]);
        Sprite& shadow = putShadow(kShadow, bottle, posKrimBotol[i], 7).scale(0.6f);
        bottles[i] = &add<Bottle>(bottle, framed(posKrimBotol[i]), shadow);
    }
    for (int i = 0; i < glassCount; ++i) {
        const GlassPictures glass = glassPictures(kColourNames[i]);
        Sprite& shadow = putShadow(kShadow, glass.standing, posGelasTakar[i], 7);
        glasses[i] = &add<MeasuringGlass>(*this, glass, framed(posGelasTakar[i]), shadow);
    }
    for (int i = 0; i < pileCount; ++i) {
        const Picture pile = art("Scene13Game7/Topping{}Tumpukan.png", kToppingNames[i]);
        putShadow(kPileShadow, pile, posToppingTumpukan[i], 2);
        piles[i] = &put(pile, posToppingTumpukan[i], 2);
    }
}

// Each part starts at 1, because 0 stands for a part that has not been added.
Pudding Scene13Game7::randomOrder() {
    return {.shape = GlobalVar::getRandom(1, mouldCount),
            .colour = GlobalVar::getRandom(1, glassCount),
            .cream = GlobalVar::getRandom(1, bottleCount),
            .topping = GlobalVar::getRandom(1, pileCount)};
}

// The chain stops at the first handler that returns true, so one touch starts at most one action,
// and the order settles which station wins where boxes overlap.
void Scene13Game7::touched(Vec2 finger) {
    pickUpMould(finger) || pickUpGlass(finger) || pickUpPudding(finger) || pickUpBottle(finger) ||
        takeTopping(finger) || touchFridge(finger);
}

bool Scene13Game7::pickUpMould(Vec2 finger) {
    for (Mould* mould : moulds) {
        if (mould->state() != Mould::State::Filled || !mould->box().contains(finger)) continue;
        // The mould is emptied at once and only a copy is dragged, so `poured` keeps the jelly
        // until the drop puts it in the fridge, bins it or fills the mould again.
        const Pudding poured = mould->takeOut();
        const auto drop = [this, mould, poured](Sprite& copy, Vec2 end) {
            if (dropInFridge(poured, copy) || trash.takes(end)) return;
            sBendaBalik();
            mould->fill(poured.colour);
        };
        holdNew(gfxCetakan(poured), finger, 3, drop, /*opensTrash=*/true);
        return true;
    }
    return false;
}

bool Scene13Game7::pickUpGlass(Vec2 finger) {
    return holdUtensil(glasses, finger, &Utensil::lift, [this](int glass) { dropGlass(glass); });
}

bool Scene13Game7::pickUpPudding(Vec2 finger) {
    for (int slot = 0; slot < slotCount; ++slot) {
        ServingPudding* pudding = servings[slot].get();
        // A pudding being creamed must stay where it is, since the squeeze was aimed at its
        // position when it began.
        if (!pudding || pudding->isBeingCreamed() || !pudding->box().contains(finger)) continue;
        hold({.item = pudding->z(3), .drop = [this, slot](Vec2 end) { dropPudding(slot, end); }, .opensTrash = true});
        return true;
    }
    return false;
}

bool Scene13Game7::pickUpBottle(Vec2 finger) {
    return holdUtensil(bottles, finger, &Utensil::liftAndTip, [this](int bottle) { dropBottle(bottle); });
}

bool Scene13Game7::takeTopping(Vec2 finger) {
    for (int topping = 1; topping <= pileCount; ++topping) {
        if (!piles[topping - 1]->box().contains(finger)) continue;
        const auto drop = [this, topping](Sprite& fruit, Vec2) { dropTopping(topping, fruit); };
        holdNew(gfxTopping({.topping = topping}), finger, 3, drop);
        return true;
    }
    return false;
}

// A touch on the fridge counts as handled in every state, though only Loaded and Ready make
// something happen.
bool Scene13Game7::touchFridge(Vec2 finger) {
    if (!fridge.box().contains(finger)) return false;
    if (fridge.state() == Fridge::State::Loaded) {
        sTouch();
        fridge.startAnimasiKulkas();
    } else if (fridge.state() == Fridge::State::Ready) {
        Sprite& fridgeDish = fridge.lift();
        const auto drop = [this, &fridgeDish](Vec2 end) {
            // The bin is asked first, so a discarded pudding does not also take a slot. unload has
            // to come last, because dropOnPlate still reads fridge.dish().
            if (trash.takes(end) || dropOnPlate(fridgeDish)) return fridge.unload();
            sBendaBalik();
            fridge.putBack();
        };
        hold({.item = fridgeDish, .drop = drop, .opensTrash = true});
    }
    return true;
}

bool Scene13Game7::dropInFridge(const Pudding& poured, const Sprite& mouldCopy) {
    if (fridge.state() != Fridge::State::Empty || !fridge.box().intersects(mouldCopy.box())) return false;
    sDrop();
    fridge.load(poured);
    return true;
}

bool Scene13Game7::dropOnPlate(const Sprite& fridgeDish) {
    if (!framedArea(kServingArea).intersects(fridgeDish.box())) return false;
    // The first free slot is used, even if the dish hangs over the other one. With both taken the
    // result is false, and the caller puts the pudding back in the fridge.
    for (int slot = 0; slot < slotCount; ++slot) {
        if (servings[slot]) continue;
        sDrop();
        servings[slot] = add<ServingPudding>(fridge.dish()).at(framed(posPudingSaji[slot])).z(2);
        return true;
    }
    return false;
}

void Scene13Game7::dropGlass(int glass) {
    for (Mould* mould : moulds) {
        // Moulds that are Filled or Pouring are passed over, and the first Empty one touched wins.
        // Glass index 2 pours colour 3, Kuning.
        if (mould->state() == Mould::State::Empty && mould->box().intersects(glasses[glass]->box())) {
            return mould->fillFrom(*glasses[glass], glass + 1);
        }
    }
    sBendaBalik();
    glasses[glass]->jumpHome();
}

void Scene13Game7::dropPudding(int slot, Vec2 finger) {
    ServingPudding& pudding = *servings[slot];
    // The return matters: a pudding that was binned or served is removed, and must not be placed
    // on its slot again.
    if (trash.takes(finger) || serve(pudding.dish(), finger)) return pudding.remove();
    sBendaBalik();
    pudding.at(framed(posPudingSaji[slot])).z(2);
}

void Scene13Game7::dropBottle(int bottle) {
    // Until the cream has landed a second bottle may join in, and then has the last word.
    for (int slot = 0; slot < slotCount; ++slot) {
        ServingPudding* pudding = servings[slot].get();
        // Cream that has landed cannot be replaced: a bottle dropped on a creamed pudding just
        // goes home.
        if (pudding && pudding->dish().cream == 0 && framedArea(slotHitBox[slot]).intersects(bottles[bottle]->box())) {
            return pudding->startAnimasiKrim(*bottles[bottle], bottle + 1);
        }
    }
    sBendaBalik();
    bottles[bottle]->jumpHome();
}

// Fruit sticks only after the cream and only once, and the return keeps one fruit from topping
// both puddings. A miss needs no putting back, because the pile itself never moved.
void Scene13Game7::dropTopping(int topping, const Sprite& fruit) {
    for (const auto& pudding : servings) {
        if (!pudding || pudding->dish().cream == 0 || pudding->dish().topping != 0) continue;
        if (!pudding->box().intersects(fruit.box())) continue;
        sNempel();
        return pudding->setTopping(topping);
    }
}

}  // namespace kukivo
