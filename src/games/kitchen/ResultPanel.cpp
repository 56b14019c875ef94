/*
 * Builds the result from sprites added to the layer, each of which animates itself. The dimming
 * sheet lies at z 9 and the result at z 15, so whatever has a lower z than 9 is darkened behind
 * it. Nothing is kept for later removal; the sprites belong to the layer.
 */
#include "games/kitchen/ResultPanel.h"

#include "engine/scene/ColorLayer.h"
#include "services/CustomVar.h"
#include "services/GlobalVar.h"
#include "services/Motions.h"
#include "services/VantoRes.h"

namespace kukivo {
namespace {

constexpr const char* kPraise[] = {"Result1YouDidIt", "Result2GoodJob", "Result3NiceJob", "Result4Great",
                                   "Result5Excellent"};

Picture caption(bool anyoneHappy) {
    const char* praise = kPraise[GlobalVar::getRandom(0, 4)];
    // Languages other than these two get no caption picture, whatever the result.
    if (GlobalVar::language != kIndonesian && GlobalVar::language != kEnglish) return nullptr;
    return art(localised(anyoneHappy ? praise : "Result0TryAgain"));
}

}  // namespace

void showResultPanel(Node& layer, bool anyoneHappy, int stars) {
    const auto put = [&](Picture picture, Vec2 place) -> Sprite& {
        return layer.add<Sprite>(std::move(picture)).at(framed(place)).z(15);
    };
    // The rays make a full turn in 5 s; the two calls pass opposite signs, so they turn against
    // each other.
    const auto glow = [&](const char* name, float scale, float turn) {
        Sprite& rays = put(art(name), {512, 384});
        popIn(rays, 0.5f, 0.5f, scale);
        rays.run(forever(rotateBy(5, turn)));
    };
    // Waits half a second and then falls for another half, so the piece lands after 1 s.
    const auto dropIn = [&](Picture picture, float fromY, float toY) {
        put(std::move(picture), {512, fromY}).run(after(0.5f, backOut(moveTo(0.5f, framed({512, toY})))));
    };

    layer.add<ColorLayer>(kBlack, GlobalVar::winSize).z(9).opacity(0).run(fadeTo(0.5f, 150));
    glow("Glow1.png", 1.25f, -360);
    glow("Glow2.png", 1.15f, 360);
    dropIn(art("PanelResult.png"), 1084, 384);
    dropIn(art("CharaKomplit.png"), 970, 625);
    dropIn(caption(anyoneHappy), 844, 470);
    for (int i = 0; i < 5; ++i) {
        // With three stars, indices 0 to 2 are lit and 3 and 4 are dim.
        popIn(put(art(i < stars ? "BintangSemerbak.png" : "BintangRedup.png"), CustomVar::posStar[4][i] - Vec2{0, 30}),
              1);
    }
}

}  // namespace kukivo
