#pragma once

#include "engine/scene/ProgressBar.h"
#include "games/donut/DonutMould.h"
#include "games/kitchen/Utensil.h"

namespace kukivo {

/// Two moulds under one lid. Dough is poured in, a tap on the lid fries it, and nothing ever burns.
class DonutFryer {
public:
    explicit DonutFryer(Node& layer);

    const std::array<DonutMould*, 2>& moulds() const { return moulds_; }
    /// If the bowl was let go over an empty mould, it pours and goes home.
    bool takesDough(Utensil& doughBowl, Vec2 finger);
    /// Frying starts if the finger is on the open lid, there is raw dough, and no cooked donut is in the way.
    bool takesTap(Vec2 finger);

private:
    void pour(Utensil& doughBowl, int mould);
    /// The pouring (tuang) begins to show.
    void startTuang(int mould);
    void stopTuang(int mould);

    bool holds(DonutMould::State state) const;
    void fry();
    /// The moulds are done (matang).
    void cetakanMatang();
    /// One puff of smoke (asap).
    void AnimPartikelAsap(Vec2 offset, float scale);

    Node& layer;
    Sprite& fryerBase;
    std::array<DonutMould*, 2> moulds_;
    Sprite& fryerLid;
    std::array<Sprite*, 2> doughStreams;
    Sprite& cookingFrame;
    ProgressBar& cookingBar;
};

}  // namespace kukivo
