#pragma once

#include "services/Basics.h"

namespace kukivo {

struct Sandwich {
    /// The uppermost layer. They go on in this order and no other.
    enum class Level { Empty, BottomSlice, Lettuce, Tomato, Filling, Sauce, TopSlice };
    enum class Filling { None = 0, Egg = 1, Beef = 2, Burnt = 10 };
    enum class Sauce { None = 0, Mayonnaise = 1, Tomato = 2 };

    Level stackLevel = Level::Empty;
    Filling filling = Filling::None;
    Sauce sauce = Sauce::None;

    bool operator==(const Sandwich&) const = default;
};

inline constexpr auto kSlicePicture = "Scene09Game3/RotiSaji.png";
inline constexpr auto kLettucePicture = "Scene09Game3/SeladaSaji.png";
inline constexpr auto kTomatoPicture = "Scene09Game3/TomatSaji.png";

/// What egg or beef looks like on its way from the pile to the plate.
struct FillingPictures {
    const char* gfxRasaTumpukan;  ///< As it comes from the pile (tumpukan).
    const char* gfxRasaMentah;    ///< Raw, on the grill.
    const char* gfxRasaMatang;    ///< Cooked.
    const char* gfxRasaGosong;    ///< Burnt.
};

const FillingPictures& picturesOf(Sandwich::Filling filling);
Picture pictureOf(Sandwich::Sauce sauce);
void drawSandwich(Node& bubble, const Sandwich& order);

}  // namespace kukivo
