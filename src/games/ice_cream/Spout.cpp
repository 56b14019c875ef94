/*
 * Plays one spout's filling and hands over the flavour at the end. isiRasaStart locks the
 * container through its state and starts the button and stream animations; the stream's last
 * action calls isiRasaFinish, which undoes both. The running stream is also what makes the spout
 * busy.
 */
#include "games/ice_cream/Spout.h"

#include "services/GlobalVar.h"
#include "services/VantoAudio.h"
#include "services/VantoRes.h"

namespace kukivo {
namespace {

constexpr Vec2 kButtons[] = {{810, 378}, {895, 378}, {980, 378}};
constexpr Vec2 kStreams[] = {{804, 350}, {892, 350}, {979, 350}};
constexpr Rect kButtonAreas[] = {{764, 366, 80, 100}, {852, 366, 80, 100}, {940, 366, 80, 100}};
constexpr auto kButtonPictures = "Scene07Game1/IceBoxButton_0{}.png";

}  // namespace

Spout::Spout(Node& layer, int index)
    : index(index),
      button(layer.add<Sprite>(art(kButtonPictures, 1)).at(framed(kButtons[index])).z(2)),
      stream(layer.add<Sprite>().anchor({0.5f, 1}).at(framed(kStreams[index])).z(5)) {}

bool Spout::isPressed(Vec2 finger) const {
    return framedArea(kButtonAreas[index]).contains(finger);
}

void Spout::isiRasaStart(Wadah& container) {
    container.state = Wadah::State::BeingFilled;
    VantoAudio::playEffect("sfx/krim");
    button.run(forever(animate(artFrames(kButtonPictures, {2, 1}), 0.2f)));

    // The doubled braces survive this formatting as a placeholder for the frame number: index 0
    // gives IceBoxTuang1_0{}.png.
    const auto frames = artFrames(fmt::format("Scene07Game1/IceBoxTuang{}_0{{}}.png", index + 1), {1, 2, 3, 4});
    stream.picture(frames.front()).scale(1, container.dish().isCone() ? 1.1f : 1.5f).show();
    // Four frames of 0.2 s take 0.8 s, and four rounds of two 0.2 s mirrorings take 1.6 s, 2.4 s
    // together.
    stream.run(sequence(animate(frames, 0.2f), repeat(4, mirror(true), delay(0.2f), mirror(false), delay(0.2f)),
                        vanish(), [this, filled = Handle(container)] { isiRasaFinish(filled); }));
}

void Spout::isiRasaFinish(const Handle<Wadah>& container) {
    // Comes before the check on the container, as the button's animation would otherwise run
    // forever once the container is gone.
    button.picture(art(kButtonPictures, 1)).stopActions();
    if (!container) return;
    container->state = Wadah::State::Resting;
    container->setFlavour(index + 1);
}

}  // namespace kukivo
