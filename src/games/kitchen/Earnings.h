#pragma once

#include "screens/Tally.h"

namespace kukivo {

/// The coins and stars of a game: how they show, and when they are saved. Both are saved a moment after they are
/// earned, in step with their animation; what is still owed when the screen goes is paid then, and never twice.
class Earnings {
public:
    explicit Earnings(Node& layer);

    void popIn();
    void moveDown(float distance);
    /// If the stars lie over the bubble, as in a narrow window, they go to its z until the result.
    void keepStarsOff(Rect bubble);
    /// A coin flies from there to the coin panel, and is paid when it arrives.
    void earnCoin(Vec2 from);
    void earnStars(int count);
    void payWhatIsOwed();

private:
    /// Returns what pays the debt, unless it has been paid by then.
    std::function<void()> owe(std::function<void()> payment);
    /// The coin comes in (koin masuk).
    void sKoinMasuk();
    void resultStarCallback();

    Node& layer;
    Tally coins;
    Tally stars;
    std::vector<std::function<void()>> debts;  ///< A paid one is empty.
};

}  // namespace kukivo
