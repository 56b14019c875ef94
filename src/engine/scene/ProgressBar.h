#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

/// Shows a part of its picture, starting at 0 percent.
class ProgressBar : public Chained<ProgressBar, Sprite> {
public:
    enum class Fill { FromLeft, FromBottom };

    explicit ProgressBar(Picture picture, Fill fill = Fill::FromLeft) : Chained(std::move(picture)), fill(fill) {}

    float percent() const { return percent_; }
    ProgressBar& percent(float percent);

protected:
    void draw(DrawList& list, const Transform& toScreen, Color tint) override;

private:
    Fill fill;
    float percent_ = 0;
};

}  // namespace engine
