/*
 * Keeps the two places filled until the drawn number of customers has come, then asks the game for
 * its result. A customer gets an order on creation, shows it after rising, and leaves through
 * please or runOutOfTime. Both end in removeCustomerFromArrayAndParent, which either brings the
 * next customer to that place or ends the shift. Many callbacks hold this, so the shift must not
 * move or go while they are pending.
 */
#include "games/kitchen/Shift.h"

#include "services/GlobalVar.h"
#include "services/VantoAudio.h"

namespace kukivo {
namespace {

constexpr int kCharacters = 6;

void sOrder() {
    VantoAudio::playEffect("sfx/order");
}

}  // namespace

Shift::Shift(Node& layer, const ShopSettings& shop, Game& game)
    : layer(layer),
      shop(shop),
      game(game),
      orderBubble{OrderBubble(layer, shop, 0), OrderBubble(layer, shop, 1)},
      totalCustomer(GlobalVar::getRandom(shop.shift.fewest, shop.shift.most)) {}

void Shift::raiseBubbles() {
    for (auto& bubble : orderBubble) bubble.raiseAbovePeers();
}

void Shift::start() {
    createCustomer(0);
    layer.run(after(1, [this] { createCustomer(1); }));
}

void Shift::createCustomer(int place) {
    // Callers need not check the total: once it is reached, a scheduled arrival does nothing.
    if (createdCustomer >= totalCustomer) return;
    ++createdCustomer;
    sOrder();
    int character = GlobalVar::getRandom(1, kCharacters);
    game.takeOrder(place);
    while (isCustomerExitst(character)) character = GlobalVar::getRandom(1, kCharacters);

    auto& customer = layer.add<Customer>(place, character).at(framed({shop.placeX[place], 0})).z(1);
    customer.rise([this, &customer] { generateOrder(customer); });
    // Both timers run on the customer, so leaving cancels them. The delays add up: by default
    // annoyance comes at 30 s and departure at 30 + 21 = 51 s.
    customer.run(sequence(after(shop.patience.annoyedDelay, [&customer] { customer.updateCustomerWaktuMauHabis(); }),
                          after(shop.patience.leaveDelay, [this, &customer] { runOutOfTime(customer); })));
    arrayCustomer.push_back(&customer);
}

bool Shift::isCustomerExitst(int character) const {
    return std::ranges::any_of(arrayCustomer, [&](const Customer* other) { return other->character == character; });
}

void Shift::generateOrder(const Customer& customer) {
    game.showOrder(customer.place, orderBubble[customer.place].open(shop.patience.heartDrainTime()));
}

Customer* Shift::customerAt(Vec2 finger) const {
    const auto found =
        std::ranges::find_if(arrayCustomer, [&](const Customer* other) { return other->accepts(finger); });
    return found == arrayCustomer.end() ? nullptr : *found;
}

void Shift::please(Customer& customer) {
    ++happyCustomer;
    VantoAudio::playEffect("sfx/koin_masuk");
    // Closing at once, before the farewell, also stops the heart and lets isOver disregard a child
    // who is still leaving.
    orderBubble[customer.place].close();
    customer.updateCustomerSenang([this, &customer] { removeCustomerFromArrayAndParent(customer); });
}

void Shift::disappoint(Customer& customer) {
    OrderBubble& bubble = orderBubble[customer.place];
    bubble.blinkOrder();
    // By default the heart drains in 30 + 21 - 1 = 50 s, so half is left 26 s after arrival. A
    // wrong dish after that leaves the child annoyed, even before the 30 s timer.
    customer.updateCustomerMarah(bubble.patience() >= 50);
}

void Shift::runOutOfTime(Customer& customer) {
    orderBubble[customer.place].closeUnserved();
    customer.updateCustomerWaktuHabis([this, &customer] { removeCustomerFromArrayAndParent(customer); });
}

void Shift::removeCustomerFromArrayAndParent(Customer& customer) {
    std::erase(arrayCustomer, &customer);
    customer.remove();
    if (isOver()) {
        // A customer who is still leaving must not end the shift a second time.
        totalCustomer = 0;
        layer.run(after(1, [this] { game.result(); }));
    } else {
        layer.run(after(1, [this, place = customer.place] { createCustomer(place); }));
    }
}

// A rising customer has no open bubble yet, so the bubbles alone would miss one who is still to be
// served.
bool Shift::isOver() const {
    const auto isRising = [](const Customer* customer) { return customer->state == Customer::State::Rising; };
    return createdCustomer == totalCustomer && std::ranges::none_of(orderBubble, &OrderBubble::isShown) &&
           std::ranges::none_of(arrayCustomer, isRising);
}

}  // namespace kukivo
