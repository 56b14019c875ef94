#pragma once

#include "games/kitchen/AdPanels.h"
#include "games/kitchen/CookingSound.h"
#include "games/kitchen/Earnings.h"
#include "games/kitchen/Shift.h"
#include "games/kitchen/Sounds.h"
#include "games/kitchen/Trash.h"
#include "games/kitchen/Utensil.h"
#include "screens/Screen.h"

namespace kukivo {

/// What the finger holds.
struct Drag {
    Handle<Node> item;  ///< Follows the finger.
    std::function<void(Vec2 finger)> drop;
    bool opensTrash = false;
    Vec2 offset;  ///< From the finger to the item's position.
};

/// The frame around every game's stations: the shop, the shift, coins and stars, the bin, the result and the way out.
/// Games derive from it through Shop.
class CookingGame : public Screen, private Shift::Game {
public:
    void onTouchMoved(Vec2 finger) final;
    void onTouchEnded(Vec2 finger) final;
    void onInterrupted() final { earnings.payWhatIsOwed(); }

protected:
    /// Builds the frame; the game's constructor then adds its stations and ends with finishSetUp.
    explicit CookingGame(const ShopSettings& settings);
    /// Chooses between the game's own ad panel and the banner, and brings the bubbles in front of the stations.
    void finishSetUp(AdPanel& adPanel);

    void playOpening() override;
    void afterOpening() override;
    /// Once the result is up, the screen stays frozen.
    void unfreeze() final { frozen = resultShown; }

    /// The shadow of a thing that is about to stand at `place`, `inset` above the lower edge of its picture.
    Sprite& putShadow(std::string_view shadow, const Picture& thing, Vec2 place, float inset);

    /// Call it from `touched`. A later call for the same touch replaces the earlier one.
    void hold(Drag drag) { dragState = std::move(drag); }
    /// Makes a sprite under the finger, which is removed after the drop.
    void holdNew(Picture picture, Vec2 finger, int z, std::function<void(Sprite& held, Vec2 finger)> drop,
                 bool opensTrash = false);
    /// Lifts the first of the row that stands ready under the finger, if any, and holds it. `drop` gets its index.
    template <class Row>
    bool holdUtensil(const Row& row, Vec2 finger, void (Utensil::*lift)(int z), std::function<void(int)> drop) {
        for (int i = 0; i < std::ssize(row); ++i) {
            Utensil& utensil = *row[i];
            if (!utensil.isVisible() || utensil.isBusy() || !utensil.box().contains(finger)) continue;
            (utensil.*lift)(3);
            hold({utensil, [drop, i](Vec2) { drop(i); }});
            return true;
        }
        return false;
    }
    /// The item is heard going back, and slides to `origin` in half a second.
    static void snapBack(Node& item, Vec2 origin, Action onArrival = delay(0));
    /// The hit box of most things that can be picked up: half as large again as they look.
    static Rect pickBox(const Node& item) { return GlobalVar::cloneBoundingBoxWithScale(item, 1.5f); }

    Customer* customerAt(Vec2 finger) const { return shift.customerAt(finger); }
    void judge(Customer& customer, bool isRightDish);

    const ShopSettings shop;
    Trash& trash;
    Sprite& view;  ///< What lies outside the window.
    CookingSound& soundNode;

private:
    void addDecorations();
    bool followsTouch() const final { return dragState.has_value(); }
    void result() final;
    void backPressed() final { ButtonHomeCallback(); }
    void ButtonHomeCallback() { leaveFor(ScreenId::Menu); }
    void ButtonRestartCallback() { leaveFor(ScreenId(shop.number)); }
    void afterClosing() final;

    Shift shift;
    Earnings earnings;
    ButtonMenu& buttons;
    Button& homeButton;
    Button& restartButton;
    Sprite* bell = nullptr;
    std::optional<Drag> dragState;
    bool resultShown = false;
};

/// A game whose orders and dishes are values of the type `Dish`.
template <class Dish>
class Shop : public CookingGame {
protected:
    using CookingGame::CookingGame;

    virtual Dish randomOrder() = 0;
    /// The bubble is empty; its space starts at the lower left corner of the bubble's picture.
    virtual void drawOrder(Node& bubble, const Dish& order) = 0;

    /// Offers the dish to the customer under the finger, if any, who turns happy or angry. True if it was taken.
    bool serve(const Dish& dish, Vec2 finger) {
        Customer* customer = customerAt(finger);
        if (!customer) return false;
        const bool isRight = dish == orders[customer->place];
        judge(*customer, isRight);
        return isRight;
    }

private:
    void takeOrder(int place) final { orders[place] = randomOrder(); }
    void showOrder(int place, Node& bubble) final { drawOrder(bubble, orders[place]); }

    std::array<Dish, 2> orders{};
};

}  // namespace kukivo
