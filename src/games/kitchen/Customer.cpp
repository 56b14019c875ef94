/*
 * Plays a child's moods and moves the child up to the counter and down again. Mood animations
 * share one action tag, so a new mood replaces the old one while the rise and the timers that
 * Shift runs on the same node go on. The state gates dropped dishes: it becomes Waiting after the
 * rise, and Busy during anger and departure.
 */
#include "games/kitchen/Customer.h"

#include "services/VantoAudio.h"

namespace kukivo {
namespace {

constexpr float kRiseHeight = 348;
constexpr int kMoodAction = 1;

}  // namespace

Customer::Customer(int place, int character) : place(place), character(character) {
    showMood(loopOf(Mood::Idle));
}

bool Customer::accepts(Vec2 finger) const {
    return state == State::Waiting && Rect{-75, -50, 150, 150}.moved(position()).contains(finger);
}

void Customer::rise(std::function<void()> onRisen) {
    run(sequence(
        bounceOut(moveBy(1, {0, kRiseHeight})), [this] { state = State::Waiting; }, std::move(onRisen)));
}

void Customer::updateCustomerIdle() {
    state = State::Waiting;
    showMood(loopOf(Mood::Idle));
}

void Customer::updateCustomerWaktuMauHabis() {
    // After a wrong dish the state is still Busy here and the angry sound has already been heard,
    // so it is not played twice.
    if (state != State::Busy) sMarah();
    state = State::Waiting;
    showMood(loopOf(Mood::Sebal));
}

void Customer::updateCustomerWaktuHabis(std::function<void()> onGone) {
    leaveAfter(delay(0), std::move(onGone));
}

void Customer::updateCustomerSenang(std::function<void()> onGone) {
    sSenang();
    leaveAfter(animate(childFrames(character, Mood::Senang, {1, 2, 3, 4, 4, 4, 4, 4, 4, 3, 2, 1}), 0.1f),
               std::move(onGone));
}

// The nine frames last 0.9 s, during which no dish is accepted. Patience is judged by the caller
// when the wrong dish arrives, not when the anger ends.
void Customer::updateCustomerMarah(bool isStillPatient) {
    sMarah();
    state = State::Busy;
    showMood(
        sequence(animate(childFrames(character, Mood::Sebal, {1, 2, 3, 4, 4, 4, 4, 4, 4}), 0.1f),
                 [this, isStillPatient] { isStillPatient ? updateCustomerIdle() : updateCustomerWaktuMauHabis(); }));
}

void Customer::showMood(Action animation) {
    stopAction(kMoodAction);
    run(std::move(animation), kMoodAction);
}

Action Customer::loopOf(Mood mood) const {
    return forever(animate(childFrames(character, mood, {1, 1, 1, 1, 1, 1, 1, 2, 3, 4, 3, 2}), 0.2f));
}

void Customer::leaveAfter(Action farewell, std::function<void()> onGone) {
    state = State::Busy;
    // Clears the mood loop and also the annoyed and leave timers, so a child who has been served
    // cannot run out of time while leaving.
    stopActions();
    run(sequence(std::move(farewell), delay(0.5f), backIn(moveBy(0.5f, {0, -kRiseHeight})), std::move(onGone)));
}

void Customer::sSenang() const {
    VantoAudio::playEffect(fmt::format("sfx/senang{}", character));
}

void Customer::sMarah() const {
    VantoAudio::playEffect(fmt::format("sfx/marah{}", character));
}

}  // namespace kukivo
