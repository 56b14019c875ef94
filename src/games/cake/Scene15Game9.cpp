/*
 * Runs the shop around a single cake node that serves every order. A touch goes to the category
 * buttons first, and only if none takes it may it lift the cake. A drop puts the cake back on the
 * tray before it is judged, so a refused cake is already home, while a binned or served one is
 * stripped and pops up bare.
 */
#include "games/cake/Scene15Game9.h"

#include "games/cake/Tablet.h"

namespace kukivo {
namespace {

constexpr ShopSettings kShop{
    .number = 9,
    .className = "Scene15Game9",
    .view = "Background1Gugur.png",
    .themeNumber = 4,
    .lampKanan = {962, 542},
    .lampKiri = {63, 541},
    .bellX = 511,
    .decorationZ = 3,
    .trashZ = 4,
    .notesTheme = true,
};

constexpr Vec2 kCakeHome{512, 0};
constexpr Vec2 kCakeFromFinger{0, -220};

}  // namespace

// The cake must exist before the picker, which is given a reference to it; the order of the
// members in the class ensures this.
Scene15Game9::Scene15Game9() : Shop(kShop), cakeNode(layTable()), picker(*this, cakeNode) {
    finishSetUp(add<Tablet>().at(framed({225, 250})).z(3));
}

Kue& Scene15Game9::layTable() {
    put(art("Scene15Game9/Meja1.png"), {512, 230}, 3);
    put(art("Scene15Game9/Meja2.png"), {511, 88}, 3);
    put(art("Scene15Game9/Nampan.png"), {514, 168}, 3);
    return add<Kue>().at(framed(kCakeHome)).z(3);
}

Cake Scene15Game9::randomOrder() {
    Cake order;
    for (const auto category : Cake::kCategories) {
        // Items count from 0, so a category with 5 items yields 0 to 4.
        order.items[category] = GlobalVar::getRandom(0, Cake::arrayJumlahItem[category] - 1);
    }
    return order;
}

bool Scene15Game9::pickUpCake(Vec2 finger) {
    if (!cakeNode.isGrippedAt(finger)) return false;
    // A cake that is still popping up would go on growing in the hand.
    cakeNode.stopActions();
    cakeNode.at(finger + kCakeFromFinger).scale(0.75f).z(4);
    hold(
        {.item = cakeNode, .drop = [this](Vec2 end) { dropCake(end); }, .opensTrash = true, .offset = kCakeFromFinger});
    return true;
}

void Scene15Game9::dropCake(Vec2 finger) {
    cakeNode.at(framed(kCakeHome)).scale(1).z(3);
    if (trash.takes(finger) || serve(cakeNode.dish(), finger)) return resetKue();
    sBendaBalik();
}

void Scene15Game9::resetKue() {
    cakeNode.takeAllOff();
    cakeNode.scale(0).run(bounceOut(scaleTo(0.5f, 1)));
}

}  // namespace kukivo
