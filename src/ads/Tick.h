#pragma once

#include "engine/Engine.h"
#include "engine/scene/Stage.h"

namespace kukivo {

/// Calls back at once and then at every period, whichever screen is up, for as long as it lives.
class Tick {
public:
    Tick(const std::function<void()>& callback, unsigned milliseconds)
        : node(engine::Engine::get().stage().overlay().add()) {
        node->schedule(float(milliseconds) / 1000, callback);
        callback();
    }
    Tick(const Tick&) = delete;
    ~Tick() {
        if (node) node->remove();
    }

private:
    engine::Handle<engine::Node> node;
};

}  // namespace kukivo
