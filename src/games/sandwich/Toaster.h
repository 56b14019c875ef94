#pragma once

#include "engine/scene/ProgressBar.h"
#include "services/Basics.h"

namespace kukivo {

/// Toasts one slice at a time, and is busy from the bread going in until the toast is on a plate.
class Toaster {
public:
    static constexpr auto kToastPicture = "Scene09Game3/RotiMatang.png";

    explicit Toaster(Node& layer);

    /// Starts toasting if it is free and the bread touches it. The toast is up 3.82 s later.
    void offerBread(Rect bread);
    /// Whether the finger has taken the toast. One of the next two must follow.
    bool takeToast(Vec2 finger);
    void returnToast() { toastedBread.show(); }
    void free() { isBusy = false; }

private:
    void startAnimasiToaster();
    /// The toaster shakes, and the toast pops up.
    void finishAnimasiToester();

    Sprite& toasterLever;
    Sprite& toasterGaugeFrame;
    ProgressBar& toasterGauge;
    Sprite& toasterDoneMark;
    Sprite& toastedBread;
    Sprite& toaster;
    Sprite& toasterBread;  ///< What shows of the bread while it toasts.
    bool isBusy = false;
};

}  // namespace kukivo
