#pragma once

#include "games/kitchen/Utensil.h"

namespace kukivo {

struct GlassPictures {
    Picture standing;
    Picture pouring;
    std::vector<Picture> stream;
    float streamStretch;  ///< The stream's vertical scale.
};

/// What the vessel does at the steps of a pour (tuang). They should carry what they need to know: another glass may
/// start pouring meanwhile.
struct PourJob {
    Action startTuang;            ///< At 0.25 s, when the stream appears.
    Action stopTuang = delay(0);  ///< At 0.75 s, when it dries up.
    Action finishAnimasiTuang;    ///< At 1.25 s, when the glass is back on its place.
};

/// A glass that is carried to a vessel. There a tipped likeness pours in its stead, while the glass itself is hidden.
class MeasuringGlass : public Chained<MeasuringGlass, Utensil> {
public:
    /// The pouring glass and the stream are added to `layer`, where the glass belongs as well.
    MeasuringGlass(Node& layer, const GlassPictures& pictures, Vec2 home, Node& shadow);

    void startAnimasiTuang(Vec2 vessel, PourJob job);

private:
    Sprite& pouringGlass;
    Sprite& stream;
};

}  // namespace kukivo
