/*
 * Moves coins and stars to their panels and books them in CustomVar when their animation ends.
 * Each payment is wrapped as a debt that both the animation and payWhatIsOwed can settle,
 * whichever comes first. The callbacks hold this, so the object must stay where it is while they
 * are pending.
 */
#include "games/kitchen/Earnings.h"

#include <utility>

#include "services/CustomVar.h"
#include "services/VantoRes.h"

namespace kukivo {
namespace {

constexpr int kHudZ = 15;
constexpr int kBubbleZ = 2;

void pay(std::function<void()>& debt) {
    // The slot is emptied before the payment runs, so a later call finds nothing to pay.
    if (debt) std::exchange(debt, nullptr)();
}

}  // namespace

Earnings::Earnings(Node& layer) : layer(layer), coins(Tally::coins(layer, kHudZ)), stars(Tally::stars(layer, kHudZ)) {}

void Earnings::popIn() {
    coins.popIn();
    stars.popIn();
}

void Earnings::moveDown(float distance) {
    coins.moveDown(distance);
    stars.moveDown(distance);
}

void Earnings::keepStarsOff(Rect bubble) {
    if (stars.panel.box().intersects(bubble)) stars.z(kBubbleZ);
}

void Earnings::earnCoin(Vec2 from) {
    auto& coin = layer.add<Sprite>(art("Coin4.png")).at(from).z(20);
    coin.run(sequence(sineIn(moveTo(0.4f, coins.label.position())), backOut(scaleTo(0.5f, 0)),
                      owe([this] { sKoinMasuk(); }), removeSelf()));
}

void Earnings::earnStars(int count) {
    stars.z(kHudZ);
    // The stars are separate debts but all fall due at 1.75 s; a count of zero adds none.
    for (int star = 0; star < count; ++star) layer.run(after(1.75f, owe([this] { resultStarCallback(); })));
}

void Earnings::payWhatIsOwed() {
    for (auto& debt : debts) pay(debt);
}

std::function<void()> Earnings::owe(std::function<void()> payment) {
    debts.push_back(std::move(payment));
    // An index is kept because push_back may move the elements. Debts are emptied but not erased,
    // so indices stay valid.
    return [this, index = debts.size() - 1] { pay(debts[index]); };
}

void Earnings::sKoinMasuk() {
    coins.run(sequence(bounceOut(scaleTo(0.2f, 1.2f)), sineOut(scaleTo(0.4f, 1))));
    CustomVar::addCoins(CustomVar::tambahanKoin);
    coins.show(CustomVar::jumlahKoin);
}

void Earnings::resultStarCallback() {
    CustomVar::setStarPoin(CustomVar::getStarPoin() + 1);
    stars.show(CustomVar::getStarPoin());
}

}  // namespace kukivo
