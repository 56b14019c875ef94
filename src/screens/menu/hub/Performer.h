#pragma once

#include "services/Basics.h"

namespace kukivo::hub {

/// A figure that goes through its three routines in random order, never the same one twice running.
class Performer {
public:
    struct Routine {
        Action figure;
        std::optional<Action> shadow;
    };
    using Routines = std::array<Routine, 3>;

    Performer(Node& figure, Node* shadow, Routines routines)
        : figure(figure), shadow(shadow), routines(std::move(routines)) {}

    /// Goes on for ever, so the performer must stay in place for as long as its figure acts.
    void perform();

private:
    Node& figure;
    Node* shadow;
    Routines routines;
    int lastVariant = -1;
};

Performer::Routines animSnowMan();
Performer::Routines animKereta();         ///< The train.
Performer::Routines animBurungTerbang();  ///< The flying bird.

}  // namespace kukivo::hub
