/*
 * Swaps the standing glass for a tipped one above the vessel, runs the caller's steps in time with
 * the stream, and swaps back.
 */
#include "games/kitchen/MeasuringGlass.h"

namespace kukivo {

MeasuringGlass::MeasuringGlass(Node& layer, const GlassPictures& pictures, Vec2 home, Node& shadow)
    : Chained(pictures.standing, home, shadow),
      pouringGlass(layer.add<Sprite>(pictures.pouring).at(home).z(3).hide()),
      stream(layer.add<Sprite>().scale(1, pictures.streamStretch).z(5).hide()) {
    // The frames cycle even while the stream is hidden, so a pour has just to show and hide it.
    stream.run(forever(animate(pictures.stream, 0.2f)));
}

void MeasuringGlass::startAnimasiTuang(Vec2 vessel, PourJob job) {
    const auto startStream = [this] { stream.show(); };
    const auto stopStream = [this] { stream.hide(); };
    const auto comeBack = [this] { show().jumpHome(); };

    hide();
    stream.at(vessel + Vec2{0, 40});
    pouringGlass.at(vessel + Vec2{50, 110}).show();
    // The sequence runs on the pouring glass, since the standing one is hidden. Its steps add up
    // to 0.25 + 0.5 + 0.25 + 0.25 = 1.25 s.
    pouringGlass.run(sequence(rotateTo(0.25f, -30), startStream, std::move(job.startTuang), delay(0.5f), stopStream,
                              std::move(job.stopTuang), rotateTo(0.25f, 0), delay(0.25f), vanish(), comeBack,
                              std::move(job.finishAnimasiTuang)));
}

}  // namespace kukivo
