/*
 * Shows one place's order and drains its heart, then resets both for the next customer. An order
 * must have been opened before it can blink, because the order node is null until then.
 */
#include "games/kitchen/OrderBubble.h"

#include "services/GlobalVar.h"
#include "services/VantoRes.h"

namespace kukivo {
namespace {

constexpr Vec2 kHeartPlaces[] = {{371, 529}, {611, 529}};

}  // namespace

OrderBubble::OrderBubble(Node& layer, const ShopSettings& shop, int place)
    : bubble(layer.add<Sprite>(art("BalonKata{}.png", place + 1)).at(framed({shop.bubbleX[place], 538})).z(2)),
      emptyHeart(layer.add<Sprite>(art("HatiSepi.png")).at(framed(kHeartPlaces[place])).z(shop.heartZ)),
      patienceHeart(layer.add<ProgressBar>(art("HatiPenuhCinta.png"), ProgressBar::Fill::FromBottom)) {
    patienceHeart.at(emptyHeart.position()).z(shop.heartZ);
    close();
}

Node& OrderBubble::open(float heartDrainTime) {
    emptyHeart.show();
    patienceHeart.show().run(progressTo(heartDrainTime, 0));
    // Removes the previous customer's order, which stays in the hidden bubble after closing.
    bubble.show().removeChildren();
    order = &bubble.add();
    return *order;
}

void OrderBubble::close() {
    bubble.hide();
    emptyHeart.hide();
    // Refilling and stopping the drain lets the next opening start from a full heart.
    patienceHeart.percent(100).hide().stopActions();
}

void OrderBubble::closeUnserved() {
    close();
    emptyHeart.show().run(sequence(blink(0.5f, 2), toggleVisibility()));
}

void OrderBubble::blinkOrder() {
    // A blink cut short may leave the order invisible, so it is shown before the next one starts.
    order->show().stopActions();
    order->run(blink(0.5f, 2));
}

}  // namespace kukivo
