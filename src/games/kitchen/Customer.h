#pragma once

#include "screens/Pictures.h"

namespace kukivo {

/// A child at the counter, with the moods that show and can be heard.
class Customer : public Chained<Customer, Sprite> {
public:
    enum class State {
        Rising = -1,
        Waiting = 1,  ///< Only now is a dish accepted.
        Busy = 2,
    };

    Customer(int place, int character);

    /// Whether a dish dropped there is offered to this customer.
    bool accepts(Vec2 finger) const;

    void rise(std::function<void()> onRisen);
    void updateCustomerIdle();
    /// Annoyed: time is nearly up.
    void updateCustomerWaktuMauHabis();
    /// Time is up.
    void updateCustomerWaktuHabis(std::function<void()> onGone);
    /// Happy with a right dish.
    void updateCustomerSenang(std::function<void()> onGone);
    /// Angry for a moment about a wrong dish, and afterwards idle or annoyed.
    void updateCustomerMarah(bool isStillPatient);

    const int place;      ///< 0 on the left, 1 on the right.
    const int character;  ///< 1 to 6.
    State state = State::Rising;

private:
    void showMood(Action animation);
    Action loopOf(Mood mood) const;
    void leaveAfter(Action farewell, std::function<void()> onGone);
    void sSenang() const;
    void sMarah() const;
};

}  // namespace kukivo
