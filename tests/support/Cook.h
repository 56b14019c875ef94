#pragma once

#include "support/Player.h"

namespace kukivo {

/// An order as it stands in a bubble.
struct SeenOrder {
    std::vector<std::string> pictures;  ///< In drawing order.
    Vec2 customer;                      ///< Where to drop the dish.

    bool shows(std::string_view part) const;
    /// The digit that follows `prefix` in one of the names: 2 for "Topping" and "Scene07Game1/Topping2.png".
    int numberAfter(std::string_view prefix) const;
};

/// The order at place 0 or 1, while its bubble shows one.
std::optional<SeenOrder> orderAt(Player& player, int place);
/// Waits for an order, and takes the one whose heart is emptiest; with `freshest`, the fullest. Nothing comes when the
/// result does.
std::optional<SeenOrder> nextOrder(Player& player, bool freshest = false);
Vec2 trashOf(Player& player);

/// Knows how to play one game by sight and touch alone. The tests that hold for every kitchen run for every cook.
struct Cook {
    ScreenId game;
    const char* name;
    /// From cleared stations, makes the dish and leaves it where the returned point picks it up.
    Vec2 (*make)(Player& player, const SeenOrder& order);
    /// From any state at all, waits for running jobs and gets the stations back to where `make` can start.
    void (*clearUp)(Player& player);
    int differentOrders;  ///< How many can be ordered, or 0 when they are too many to meet them all.

    void serve(Player& player, const SeenOrder& order) const { player.drag(make(player, order), order.customer); }
    /// Serves everyone until the result comes, and returns the orders that it made.
    std::vector<SeenOrder> playShift(Player& player) const;

    static const Cook& of(ScreenId game);
    static std::vector<Cook>& all();
};

/// A game's test file makes one at namespace scope.
struct HiredCook {
    HiredCook(const Cook& cook) { Cook::all().push_back(cook); }
};

}  // namespace kukivo
