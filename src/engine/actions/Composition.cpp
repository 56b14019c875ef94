#include <cmath>
#include <limits>

#include "engine/actions/Actions.h"

namespace engine {
namespace {

constexpr double kEndless = std::numeric_limits<double>::infinity();

/// Plays `count` steps one after another, going round the list as often as it takes.
Action inTurn(std::vector<Action> steps, double count, double duration) {
    return {duration, [steps = std::move(steps), count](Action::Run& run) {
                return [&steps, &run, count, index = size_t(0), stepStart = 0.0,
                        player = Action::Player()](double time) mutable {
                    while (double(index) < count && !run.stopped) {
                        const Action& step = steps[index % steps.size()];
                        if (!player) player = step.start(run);
                        if (!step.isOverAt(time - stepStart)) return player(std::max(time - stepStart, 0.0));
                        player(step.duration());
                        player = nullptr;
                        stepStart += step.duration();
                        ++index;
                    }
                };
            }};
}

}  // namespace

Action Action::calling(std::function<void()> callback) {
    return {0, [callback = std::move(callback)](Run&) {
                return [&callback](double) {
                    if (callback) callback();
                };
            }};
}

Action sequence(std::vector<Action> steps) {
    double duration = 0;
    for (const auto& step : steps) duration += step.duration();
    const auto count = double(steps.size());
    return inTurn(std::move(steps), count, duration);
}

Action repeat(int times, Action body) {
    return inTurn({body}, times, times * body.duration());
}

Action forever(Action body) {
    // A body that takes no time would never let the frame end.
    return body.duration() > 0 ? inTurn({body}, kEndless, kEndless) : body;
}

Action together(std::vector<Action> parts) {
    double duration = 0;
    for (const auto& part : parts) duration = std::max(duration, part.duration());
    return {duration, [parts = std::move(parts)](Action::Run& run) {
                std::vector<Action::Player> players;
                for (const auto& part : parts) players.push_back(part.start(run));
                return [&parts, &run, players = std::move(players)](double time) mutable {
                    for (size_t i = 0; i < parts.size() && !run.stopped; ++i) {
                        if (!players[i]) continue;
                        const bool isOver = parts[i].isOverAt(time);
                        players[i](isOver ? parts[i].duration() : time);
                        if (isOver) players[i] = nullptr;
                    }
                };
            }};
}

Action delay(float seconds) {
    return {seconds, [](Action::Run&) { return [](double) {}; }};
}

Action after(float seconds, Action then) {
    return sequence(delay(seconds), std::move(then));
}

Action everyFrame(std::function<void(float)> callback) {
    return {kEndless, [callback = std::move(callback)](Action::Run&) {
                return [&callback, last = 0.0](double time) mutable {
                    const auto seconds = float(time - last);
                    last = time;
                    callback(seconds);
                };
            }};
}

}  // namespace engine
