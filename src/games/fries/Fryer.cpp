/*
 * Fries portions in separate spots and keeps the counter on the panel in step. A spot goes from
 * Free through Cooking to Done, and lift makes it Lifted. The caller must then end the lift with
 * release, which frees the spot, or putBack, which makes it Done again.
 */
#include "games/fries/Fryer.h"

#include "games/kitchen/Sounds.h"
#include "services/GlobalVar.h"
#include "services/VantoRes.h"

namespace kukivo {
namespace {

constexpr Vec2 kSpots[] = {{803, 250}, {845, 241}, {887, 239}, {928, 238},
                           {815, 234}, {848, 223}, {888, 217}, {939, 217}};
constexpr Vec2 kOilBubbles[] = {{827, 226}, {929, 236}, {846, 265}, {930, 213}};
constexpr float kCookingTime = 1.5f;

/// An oil bubble (gelembung) rises and starts over, each time at another speed.
void gelembungStart(Node& bubble) {
    const float seconds = float(GlobalVar::getRandom(10, 20)) / 10;
    // The start position is read before the bubble moves, so each round ends where it began. The
    // function calls itself instead of looping so that each rise draws a new time, from 1 to 2 s.
    bubble.run(sequence(moveBy(seconds, {0, 50}), placeAt(bubble.position()), [&bubble] { gelembungStart(bubble); }));
}

}  // namespace

Fryer::Fryer(Node& layer) {
    const auto put = [&layer](const std::string& name, Vec2 place) -> Sprite& {
        return layer.add<Sprite>(art("Scene10Game4/{}.png", name)).at(framed(place)).z(2);
    };
    put("KeranjangCelup", {883, 226});
    put("PanelJumlah", {841, 289});
    countLabel = &layer.add<Label>("0", TextStyle{kFont, 20, {70, 25}, kBlack}).at(framed({791, 283})).z(2);
    for (int i = 0; i < 4; ++i) gelembungStart(put(fmt::format("GelembungMinyak{}", i + 1), kOilBubbles[i]));

    // The list is filled only here. The actions and the scene keep references to its elements,
    // which growing it later could break.
    for (const Vec2 place : kSpots) {
        Sprite& raw = put("KentangCelupMentah", place).hide();
        Sprite& cooked = put("KentangCelupMatang", place).hide();
        const Vec2 corner = raw.position() + raw.size().middle() - Vec2{10, 0};
        spots.push_back({raw, cooked, layer.add<Sprite>(art("TandaMatang.png")).at(corner).z(3).opacity(0)});
    }
}

bool Fryer::cook(Rect potatoes) {
    for (Spot& spot : spots) {
        if (spot.state != Spot::State::Free || !spot.raw.box().intersects(potatoes)) continue;
        sNempel();
        spot.state = Spot::State::Cooking;
        // Opacity is reset because the last portion's fade left this sprite at 0.
        spot.raw.show().opacity(255).run(fadeOut(kCookingTime));
        spot.cooked.show().opacity(0).run(sequence(fadeIn(kCookingTime), [&spot] { spot.state = Spot::State::Done; }));
        // The mark is complete after 1.3 + 0.2 = 1.5 s, just as the spot becomes Done.
        spot.doneMark.run(sequence(delay(kCookingTime - 0.2f), fadeIn(0.2f), &sMateng));
        count(+1);
        return true;
    }
    return false;
}

Fryer::Spot* Fryer::lift(Vec2 finger) {
    for (Spot& spot : spots) {
        if (spot.state != Spot::State::Done || !spot.cooked.box().contains(finger)) continue;
        spot.state = Spot::State::Lifted;
        spot.cooked.hide();
        spot.doneMark.opacity(0);
        count(-1);
        return &spot;
    }
    return nullptr;
}

// The count stays as it is, since lift has already taken this portion off.
void Fryer::release(Spot& spot) {
    spot.state = Spot::State::Free;
    spot.raw.hide();
}

void Fryer::putBack(Spot& spot) {
    count(+1);
    sBendaBalik();
    spot.doneMark.opacity(255);
    // The spot stays Lifted until the portion has reappeared, so it cannot be lifted or refilled
    // meanwhile.
    spot.cooked.run(sequence(delay(0.5f), appear(), [&spot] { spot.state = Spot::State::Done; }));
}

void Fryer::count(int change) {
    fryerCount += change;
    countLabel->text(std::to_string(fryerCount));
}

}  // namespace kukivo
