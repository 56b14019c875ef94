#pragma once

#include "services/Basics.h"

namespace kukivo::hub {

/// The scenery that the store sells, by its item number there.
enum class Decoration { FirTree = 0, Train = 1, Snowman = 2, Pole = 3 };

/// A piece of scenery that needs nobody's attention once it has been set going.
struct Prop {
    std::string picture;  ///< A name under "Scene02Menu/" without ".png"; with `frames`, the stem of their names.
    Vec2 place;
    std::optional<Action> loop;  ///< Starts when the menu's opening has ended.
    Vec2 anchor{0.5f, 0.5f};
    std::vector<int> frames;  ///< Shown in turn from the start, 0.2 s each.
    bool mirrored = false;
};

inline constexpr Vec2 kStanding{0.5f, 0};
inline constexpr auto kShopHouse = "ShopHouse";

/// The bought picture while the item is in use, otherwise the plain one; named as in a Prop.
std::string pictureOf(Decoration decoration);

// The tables, each from back to front.

Prop paraglider();
/// The whale, and the shores that it comes from and goes behind.
std::vector<Prop> whaleAndShores();
/// The sun, and the shadows that lie under the weather.
std::vector<Prop> sunAndShadows();
/// What stands in front of the weather.
std::vector<Prop> nearProps();
/// What is in front of the donut stall's big wheel as well.
std::vector<Prop> nearerProps();

}  // namespace kukivo::hub
