/*
 * Maps part numbers to picture names, and draws an ordered cupcake from the cup upwards.
 */
#include "games/cupcake/Cupcake.h"

#include "services/VantoRes.h"

namespace kukivo {

Picture gfxCup(int cup) {
    return art("Scene12Game6/CupKosong{}.png", cup);
}

Picture gfxCupIsi(int batter) {
    // Batter 0 has an entry of its own here, so the number is the index; the tables below start at
    // 1.
    constexpr const char* kNames[] = {"CupKosong", "CupIsi1Stroberi", "CupIsi2Cuklat", "CupIsi3Vanilla"};
    return art("Scene12Game6/{}.png", kNames[batter]);
}

std::vector<Picture> gfxAdonan(int batter) {
    constexpr const char* kNames[] = {"1Stroberi", "2Coklat", "3Vanilla"};
    // The doubled braces come out of this format as one pair, left for the frame number: batter 2
    // gives Adonan2CoklatNgembang_0{}.png.
    return artFrames(fmt::format("Scene12Game6/Adonan{}Ngembang_0{{}}.png", kNames[batter - 1]), {1, 2, 3, 4});
}

Picture gfxKrim(int cream) {
    constexpr const char* kNames[] = {"1Vanilla", "2Stroberi", "3Cuklat"};
    return art("Scene12Game6/Krim{}.png", kNames[cream - 1]);
}

Picture gfxTopping(int topping) {
    constexpr const char* kNames[] = {"1Ceri", "2MesesWarna", "3AnekaBuah"};
    return art("Scene12Game6/Toping{}.png", kNames[topping - 1]);
}

// Batter, cream and topping must be 1 to 3, since a 0 would read before the tables.
void drawCupcake(Node& bubble, const Cupcake& order) {
    bubble.add<Sprite>(gfxCup(order.cup)).at({80, 80});
    bubble.add<Sprite>(gfxAdonan(order.batter).back()).at({80, 95});
    bubble.add<Sprite>(gfxKrim(order.cream)).at({80, 115});
    bubble.add<Sprite>(gfxTopping(order.topping)).at({80, posYTopping[order.topping - 1] + 80});
}

}  // namespace kukivo
