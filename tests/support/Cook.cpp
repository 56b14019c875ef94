/*
 * Reads customers' orders off the visible nodes and plays whole shifts with them. A shift asks for
 * the next order, lets the cook for that game make and serve it, and repeats until the result
 * panel shows or no order comes. The cooks sit in one shared list that is filled during static
 * initialisation.
 */
#include "support/Cook.h"

#include "engine/scene/ProgressBar.h"

namespace kukivo {
namespace {

// Climbs until the parent is the ancestor; running off the root leaves null. A node is not below
// itself, so a bubble's own picture stays out of its order.
bool isBelow(const Node* node, const Node* ancestor) {
    while (node && node->parent() != ancestor) node = node->parent();
    return node != nullptr;
}

bool isAtPlace(const Shown& shown, int place) {
    // The line at x 480 of the framed area parts the places; a node exactly on it counts as place
    // 0.
    return (shown.box.centre().x > framed({480, 0}).x) == (place == 1);
}

float patienceAt(Player& player, int place) {
    for (const auto& heart : player.find("HatiPenuhCinta")) {
        if (isAtPlace(heart, place)) return dynamic_cast<const ProgressBar&>(*heart.node).percent();
    }
    return 0;
}

}  // namespace

bool SeenOrder::shows(std::string_view part) const {
    return std::ranges::any_of(pictures, [part](const std::string& name) { return name.find(part) != name.npos; });
}

int SeenOrder::numberAfter(std::string_view prefix) const {
    for (const auto& name : pictures) {
        if (const size_t at = name.find(prefix); at != name.npos) return name[at + prefix.size()] - '0';
    }
    ADD_FAILURE() << "the order shows no " << prefix;
    // The failure above does not stop the test, so a usable number lets the cook carry on.
    return 1;
}

std::optional<SeenOrder> orderAt(Player& player, int place) {
    SeenOrder order;
    const Node* bubble = nullptr;
    for (const auto& shown : player.nodes()) {
        // One pass is enough because a bubble is drawn before its contents. Place 0 looks for
        // BalonKata1.png.
        if (shown.picture == fmt::format("BalonKata{}.png", place + 1)) bubble = shown.node;
        if (bubble && isBelow(shown.node, bubble)) order.pictures.push_back(shown.picture);
        if (shown.picture.starts_with("Chara/") && isAtPlace(shown, place))
            order.customer = shown.box.centre() + Vec2{0, 50};
    }
    return order.pictures.empty() ? std::nullopt : std::optional(order);
}

std::optional<SeenOrder> nextOrder(Player& player, bool freshest) {
    // A hundred tries of 0.1 seconds wait about ten seconds at most.
    for (int tries = 0; tries < 100 && !player.sees("PanelResult"); ++tries, player.wait(0.1)) {
        const auto left = orderAt(player, 0);
        const auto right = orderAt(player, 1);
        // With hearts at 30 on the left and 80 on the right, the left order is taken, or the right
        // one with `freshest`. On a tie the left wins, or the right with `freshest`.
        if (left && right) return (patienceAt(player, 0) <= patienceAt(player, 1)) != freshest ? left : right;
        if (left || right) return left ? left : right;
    }
    return std::nullopt;
}

Vec2 trashOf(Player& player) {
    return player.where("Trash/");
}

std::vector<SeenOrder> Cook::playShift(Player& player) const {
    std::vector<SeenOrder> made;
    while (const auto order = nextOrder(player)) {
        serve(player, *order);
        made.push_back(*order);
        if (made.size() > 18) {
            ADD_FAILURE() << name << " made more dishes than a shift has customers";
            break;
        }
    }
    return made;
}

const Cook& Cook::of(ScreenId game) {
    const auto found = std::ranges::find(all(), game, &Cook::game);
    if (found == all().end()) throw std::logic_error("no cook knows that game");
    return *found;
}

std::vector<Cook>& Cook::all() {
    // Built at the first call, so cooks hired at namespace scope in other files can register in
    // whatever order those files are initialised.
    static std::vector<Cook> cooks;
    return cooks;
}

}  // namespace kukivo
