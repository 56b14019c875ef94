/*
 * Takes a poured pudding through loading, six seconds of chilling, and a finished state until it
 * is unloaded. The state and the stored pudding link the steps: load must come before
 * startAnimasiKulkas, which draws from that pudding. The progress bar's sequence is the clock that
 * ends the chilling, while frost, door and sound follow alongside.
 */
#include "games/pudding/Fridge.h"

#include "games/kitchen/Sounds.h"
#include "services/GlobalVar.h"
#include "services/VantoRes.h"

namespace kukivo {
namespace {

constexpr Vec2 posPudingKulkas{871, 275};
constexpr Vec2 kChillBar{848, 446};
constexpr auto kClosedDoor = "Scene13Game7/KulkasPintu_01.png";
constexpr auto kOpenDoor = "Scene13Game7/KulkasPintu_02.png";

Sprite& addPart(Node& layer, Picture picture, Vec2 place) {
    return layer.add<Sprite>(std::move(picture)).at(framed(place)).z(2);
}

Sprite* addFrost(Node& layer, int thickness) {
    return &addPart(layer, art("Scene13Game7/Beku{}.png", thickness), {889, 308}).opacity(0);
}

}  // namespace

// Parts at the same z stack in the order they are added. Members are initialised in the order the
// class declares them, so reordering the declarations can change what covers what.
Fridge::Fridge(Node& layer)
    : chillBarBackground(addPart(layer, art("Scene13Game7/Indikator1.png"), kChillBar).hide()),
      chillBar(layer.add<ProgressBar>(art("Scene13Game7/Indikator2.png")).at(framed(kChillBar)).z(3).hide()),
      body(addPart(layer, art("Scene13Game7/Kulkas.png"), {870, 318})),
      frost{addFrost(layer, 1), addFrost(layer, 2), addFrost(layer, 3)},
      fridgeDish(addPart(layer, nullptr, posPudingKulkas).hide()),
      chillOverlay(addPart(layer, nullptr, posPudingKulkas).hide()),
      fridgeDoor(addPart(layer, art(kOpenDoor), {1008, 304})),
      doneMark(addPart(layer, art("TandaMatang.png"), {922, 304}).scale(0)) {}

void Fridge::load(const Pudding& poured) {
    state_ = State::Loaded;
    pudding = poured;
    fridgeDish.picture(gfxCetakan(pudding)).show();
}

void Fridge::startAnimasiKulkas() {
    state_ = State::Chilling;
    loopSoundId = VantoAudio::playEffect("sfx/kulkas", true);
    fridgeDoor.picture(art(kClosedDoor));
    // The finished pudding fades in over the poured one and is fully visible before the chilling
    // ends.
    chillOverlay.picture(gfxPuding(pudding)).show().opacity(0).run(fadeIn(2.9f));

    // The layers cross-fade: the first peaks at 2 s, the second at 4 s and the third at 6 s, when
    // the bar is full.
    frost[0]->run(sequence(fadeIn(2), fadeOut(2)));
    frost[1]->run(sequence(delay(2), fadeIn(2), fadeOut(2)));
    frost[2]->run(after(4, fadeIn(2)));
    chillBarBackground.show();
    chillBar.percent(0).show().run(sequence(progressTo(6, 100), [this] { finishAnimasiKulkas(); }));
}

void Fridge::finishAnimasiKulkas() {
    state_ = State::Ready;
    sMateng();
    VantoAudio::stop(loopSoundId);
    chillOverlay.hide();
    chillBarBackground.hide();
    chillBar.hide();
    fridgeDoor.picture(art(kOpenDoor));
    // The dish takes over the picture the overlay was showing, so hiding the overlay does not undo
    // the change.
    fridgeDish.picture(gfxPuding(pudding));
    // Scale and opacity are reset because the previous run left the mark enlarged and faded out.
    doneMark.scale(0).opacity(255).run(sequence(scaleTo(1, 2), delay(0.25f), fadeOut(1)));
    frost[2]->run(fadeOut(5));
}

void Fridge::putBack() {
    fridgeDish.at(framed(posPudingKulkas)).z(2);
    // Coming down from the finger has put the dish on top of everything that belongs in front of it.
    for (Sprite* part : {&chillOverlay, &fridgeDoor, &doneMark}) part->raiseAbovePeers();
}

void Fridge::unload() {
    state_ = State::Empty;
    fridgeDish.hide();
    // The hidden dish returns to its place too, so the next load shows it inside the fridge and
    // not where it was dropped.
    putBack();
}

}  // namespace kukivo
