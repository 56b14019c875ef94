#pragma once

#include <concepts>
#include <functional>
#include <memory>

namespace engine {

class Node;

/// Something that a node does over time. Actions are values: they can be copied, combined, and run on many nodes.
/// Any callable without arguments is an action that takes no time.
class Action {
public:
    /// What a step may know of the run that it is part of.
    struct Run {
        Node& node;
        bool stopped = false;  ///< Once set, the node may be gone and no further step is taken.
    };

    /// Brings a started action to the given time since its start; the last call gets exactly its duration.
    using Player = std::function<void(double time)>;
    /// Called afresh each time the action begins. The run and the action outlive the player.
    using Starter = std::function<Player(Run&)>;

    Action(double duration, Starter starter)
        : length(duration), starter(std::make_shared<const Starter>(std::move(starter))) {}

    template <std::invocable Callback>
    Action(Callback callback) : Action(calling(std::move(callback))) {}

    double duration() const { return length; }
    Player start(Run& run) const { return (*starter)(run); }

    /// Frames of 1/60 s do not add up exactly, so an action that is a hair short of its end counts as over.
    bool isOverAt(double time) const { return time >= length - 1e-4; }

private:
    static Action calling(std::function<void()> callback);

    double length;
    std::shared_ptr<const Starter> starter;
};

/// An action while a node runs it.
struct RunningAction : Action::Run {
    Action action;
    int tag = 0;
    bool isSchedule = false;
    double elapsed = 0;
    Action::Player player;
};

}  // namespace engine
