#pragma once

#include "games/kitchen/Customer.h"
#include "games/kitchen/OrderBubble.h"

namespace kukivo {

/// One play of a game: its customers come to the two places, order, and leave served or not, until all have been.
class Shift {
public:
    /// What the shift needs of its game.
    class Game {
    public:
        /// Draws a random order for the customer who is about to come to the place, and keeps it.
        virtual void takeOrder(int place) = 0;
        virtual void showOrder(int place, Node& bubble) = 0;
        virtual void result() = 0;

    protected:
        ~Game() = default;
    };

    /// Customers and timers belong to the layer.
    Shift(Node& layer, const ShopSettings& shop, Game& game);

    void raiseBubbles();
    Rect rightBubble() const { return orderBubble[1].box(); }
    void start();
    /// The customer who would be offered a dish dropped there, if any.
    Customer* customerAt(Vec2 finger) const;
    void please(Customer& customer);
    void disappoint(Customer& customer);
    int happyCustomers() const { return happyCustomer; }

private:
    void createCustomer(int place);
    bool isCustomerExitst(int character) const;
    void generateOrder(const Customer& customer);
    void runOutOfTime(Customer& customer);
    void removeCustomerFromArrayAndParent(Customer& customer);
    bool isOver() const;

    Node& layer;
    const ShopSettings& shop;
    Game& game;
    std::array<OrderBubble, 2> orderBubble;
    std::vector<Customer*> arrayCustomer;
    int totalCustomer;
    int createdCustomer = 0;
    int happyCustomer = 0;
};

}  // namespace kukivo
