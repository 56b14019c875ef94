#include <cmath>
#include <numbers>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

using std::numbers::pi;

Action eased(Action change, double (*curve)(double)) {
    const double duration = change.duration();
    return {duration, [change = std::move(change), curve, duration](Action::Run& run) {
                return [player = change.start(run), curve, duration](double time) {
                    player(time >= duration ? duration : duration * curve(time / duration));
                };
            }};
}

/// Pulls back by a tenth before it sets off.
double pullBack(double t) {
    constexpr double kPull = 1.70158;
    return t * t * ((kPull + 1) * t - kPull);
}

/// A fall and three bounces, each half as long as the one before.
double bounce(double t) {
    const double u = t * 2.75;
    const auto arc = [u](double peak, double halfWidth) { return 1 - halfWidth * halfWidth + (u - peak) * (u - peak); };
    if (u < 1) return arc(0, 1);
    if (u < 2) return arc(1.5, 0.5);
    return u < 2.5 ? arc(2.25, 0.25) : arc(2.625, 0.125);
}

}  // namespace

Action sineIn(Action change) {
    return eased(std::move(change), [](double t) { return 1 - std::cos(t * pi / 2); });
}

Action sineOut(Action change) {
    return eased(std::move(change), [](double t) { return std::sin(t * pi / 2); });
}

Action sineInOut(Action change) {
    return eased(std::move(change), [](double t) { return (1 - std::cos(t * pi)) / 2; });
}

Action backIn(Action change) {
    return eased(std::move(change), pullBack);
}

Action backOut(Action change) {
    return eased(std::move(change), [](double t) { return 1 - pullBack(1 - t); });
}

Action bounceOut(Action change) {
    return eased(std::move(change), bounce);
}

}  // namespace engine
