#pragma once

#include "services/Basics.h"

namespace kukivo {

/// The deep fryer: eight spots in bubbling oil, and a count of the portions that lie in them.
class Fryer {
public:
    struct Spot {
        enum class State { Free, Cooking, Done, Lifted };

        Sprite& raw;
        Sprite& cooked;
        Sprite& doneMark;
        State state = State::Free;
    };

    explicit Fryer(Node& layer);

    /// Fries the potatoes, for 1.5 s, in the first free spot that they touch. False if there is none.
    bool cook(Rect potatoes);
    /// Lifts out the done portion under the finger, if any. Its spot stays taken until `release` or `putBack`.
    Spot* lift(Vec2 finger);
    static void release(Spot& spot);
    void putBack(Spot& spot);

private:
    void count(int change);

    Label* countLabel;
    int fryerCount = 0;
    std::vector<Spot> spots;
};

}  // namespace kukivo
