/*
 * Describes what stands and moves in the panorama as lists of Props, each with a picture, a place
 * and, where needed, a loop, an anchor and frame numbers. The helpers at the top build the loops;
 * Panorama places the lists and starts the loops together. Figures and their shadows are separate
 * props, so they stay in step only through loops of equal length and matching places.
 */
#include "screens/menu/hub/Scenery.h"

#include "screens/menu/hub/Moves.h"
#include "services/CustomVar.h"

namespace kukivo::hub {
namespace {

// The turn is about the prop's anchor, which is why the swaying trees and sweets have theirs at
// the bottom edge.
Action swaying(float degrees) {
    return forever(rotateTo(1.5f, degrees), rotateTo(1.5f, -degrees));
}

/// Makes the journey again and again. The way back is a move, not a placing, so that it adds up with other loops.
Action passing(Action journey, float distance) {
    // The distance must equal the journey's whole shift, or each round would start somewhere else.
    return forever(std::move(journey), moveBy(0, {-distance, 0}));
}

Action hotdogFlight() {
    // One wave covers 500, so 15 of them make the 7500 that passing() takes back.
    const Action wave = sequence(jumpBy(1.25f, {250, 0}, -40), jumpBy(1.25f, {250, 0}, 40));
    return together(passing(repeat(15, wave), 7500), rocking(10));
}

Action deerWalk() {
    // Two hops of 25 to the left, four to the right and two to the left again: -50 + 100 - 50 = 0.
    const Action left = sequence(mirror(true), repeat(2, jumpBy(0.5f, {-25, 0}, 10)));
    return forever(left, mirror(false), repeat(4, jumpBy(0.5f, {25, 0}, 10)), left, delay(3));
}

Action twoHops(float height) {
    // The jump has no shift and holds both hops in its 0.5 s; with the rest, a round takes 2 s.
    return sequence(jumpBy(0.5f, {}, height, 2), delay(1.5f));
}

/// The bear (beruang) and its shadow slide on the ice.
Action animBeruang() {
    return forever(thrice(sequence(moveBy(0.6f, {-20, 0}), bounceOut(moveBy(0.9f, {20, 0})))));
}

/// The chicken (ayam).
Action animAyamHorny() {
    return forever(thrice(twoHops(10), 3));
}

Action chickenShadow() {
    // Each shrinking and growing takes 0.25 s, the time of one hop. Three rounds of 2 s and the
    // rest of 3 s make 9 s, as for the chicken itself.
    return forever(thrice(together(twoHops(5), repeat(2, scaleTo(0.125f, 0.8f), scaleTo(0.125f, 1))), 3));
}

/// A penguin (pinguin).
Action animPinkuin() {
    return forever(thrice(after(0.6f, waddle(0.5f, 10, 15, 10))));
}

Action penguinShadow() {
    // Same wait, hop time and step as animPinkuin(). Change them in both, or shadow and penguin
    // drift apart.
    return forever(thrice(after(0.6f, shadowOfWaddle(0.5f, 10, 0.8f, 1))));
}

Prop animated(Prop prop, std::vector<int> frames) {
    prop.frames = std::move(frames);
    return prop;
}

Prop swimming(std::string picture, Vec2 start, std::vector<int> frames = {}) {
    // Ten hops bring the swimmer 500 to the left and 50 up: the whale goes from {1848, 54} to
    // {1348, 104}. Then placeAt sets it back outright, which would wipe out the shift of another
    // loop on the same node.
    const Action swim = repeat(5, jumpBy(1, {-50, 5}, 5), jumpBy(1, {-50, 5}, -5));
    return animated({std::move(picture), start, forever(swim, delay(0.5f), placeAt(start))}, std::move(frames));
}

}  // namespace

std::string pictureOf(Decoration decoration) {
    // Indexed by the Decoration's value, as statusPurchase is, so the order must follow that enum.
    // Index 1 gives KeretaPurchased when in use and KeretaDefault in any other state.
    constexpr const char* kStems[] = {"Cemara", "Kereta", "Snowman", "Tiang"};
    const bool isInUse = CustomVar::statusPurchase[int(decoration)] == ItemState::InUse;
    return fmt::format("{}{}", kStems[int(decoration)], isInUse ? "Purchased" : "Default");
}

Prop paraglider() {
    // A glide sinks 600 and climbs 600 while it covers 2500; three of them make the 7500.
    const Action glide = sequence(moveBy(3.25f, {1250, -600}), moveBy(3.25f, {1250, 600}));
    return {.picture = "Paralayang", .place = {-479, 593}, .loop = passing(repeat(3, glide), 7500), .mirrored = true};
}

std::vector<Prop> whaleAndShores() {
    return {
        swimming("BayanganPaus", {1838, 37}),
        swimming("Paus", {1848, 54}),
        swimming("PausAirMuncrat", {1819, 88}, {1, 2, 3, 4}),
        {"BG3MusimBSemi", {2135, 136}},
        {"BG3MusimADingin", {851, 135}},
        {"BG3MusimDGugur", {4477, 126}},
    };
}

std::vector<Prop> sunAndShadows() {
    // The penguins themselves are in nearerProps(), at the same x of 1532 and 1580; move each pair
    // together.
    return {
        {"Matahari", {3067, 800}, forever(rotateBy(20, 360))},
        {"BayanganPinguin", {1532, 17}, penguinShadow()},
        {"BayanganPinguin", {1580, 15}, penguinShadow()},
    };
}

std::vector<Prop> nearProps() {
    // A shadow comes before its animal in the list, and so is added first.
    return {
        {"TikusTanah", {4148, 130}, forever(twoHops(10))},
        {"PohonKelapaBesar1", {3955, -5}, swaying(-5), kStanding},
        {"PohonKelapaBesar2", {4034, -8}, swaying(5), kStanding},
        {"BayanganAyam", {2636, 18}, chickenShadow()},
        animated({"AyamHorny", {2636, 34}, animAyamHorny()}, {1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2}),
        {"BayanganBeruang", {572, 125}, animBeruang()},
        animated({"Beruang", {572, 147}, animBeruang()}, {1, 1, 1, 1, 2, 2, 2, 2, 2}),
        {"ForegroundPermen1", {1092, -11}, swaying(-10), {0.8f, 0}},
        {"ForegroundPermen2", {1110, -23}, swaying(10), {0.3f, 0}},
        {"ForegroundPohonGugur", {4773, 91}, {}, kStanding},
        {"ForegroundRumput", {2992, 14}},
        {kShopHouse, {182, 212}, breathing()},
        {pictureOf(Decoration::Pole), {330, 199}},
        {"KapalKecil", {3658, 74}, rocking(15), kStanding},
        {"PerahuKaret", {3747, 95}, rocking(10)},
    };
}

std::vector<Prop> nearerProps() {
    return {
        {pictureOf(Decoration::FirTree), {71, 64}, {}, kStanding},
        animated({"Helikotel", {-479, 578}, passing(moveBy(20, {6000, 0}), 6000)}, {1, 2}),
        {"HotdogTerbang", {-479, 493}, hotdogFlight()},
        {"KotakSurat", {2789, 24}, {}, kStanding},
        animated({"Pinguin1", {1532, 40}, animPinkuin()}, {1, 2}),
        animated({"Pinguin2", {1580, 32}, animPinkuin()}, {1, 2}),
        {"PohonKelapa1", {3127, 78}, swaying(-10), {0.7f, 0}},
        {"PohonKelapa2", {3124, 78}, swaying(5), {0.2f, 0}},
        animated({"Rusa", {4550, 69}, deerWalk()}, {1, 1, 1, 1, 2, 2, 2, 2}),
        {"ForegroundPohon", {1986, -90}, {}, kStanding},
    };
}

}  // namespace kukivo::hub
