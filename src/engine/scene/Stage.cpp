/*
 * Swaps scenes, fades between them, and passes time and input on. A scene handed in waits until
 * `advance` takes it, before or after the updates, so a scene that asks for its own replacement is
 * not destroyed in the middle of its update.
 */
#include "engine/scene/Stage.h"

#include <cmath>

#include "engine/render/DrawList.h"

namespace engine {

Stage::~Stage() {
    Node::destroyRemoved();
}

void Stage::replace(std::unique_ptr<Scene> scene, float fadeSeconds) {
    next = std::move(scene);
    nextFade = fadeSeconds;
}

void Stage::changeScene() {
    if (!next) return;
    // `interrupt` cannot cancel the touch here, since `takesInput` is false while `next` is set;
    // so the router drops it first.
    touches.forget();
    interrupt();
    fade = nextFade;
    fadeElapsed = 0;
    outgoing = fade > 0 ? std::move(running) : nullptr;
    running = std::move(next);
}

void Stage::advance(double seconds) {
    changeScene();
    fadeElapsed += seconds;
    if (fadeElapsed >= fade - 1e-4) outgoing.reset();
    overlay_.advance(seconds);
    if (running) running->advance(seconds);
    changeScene();
    Node::destroyRemoved();
}

void Stage::draw(DrawList& list, Size visible) {
    Scene* shown = outgoing && fadeElapsed < fade / 2 ? outgoing.get() : running.get();
    if (shown) shown->visit(list, {});
    if (outgoing) {
        // The veil is darkest halfway, where the shown scene switches: in a fade of 1 s, 0.25 s
        // gives alpha 127 and 0.5 s gives 255.
        const Color veil{0, 0, 0, uint8_t(255 * (1 - std::abs(2 * fadeElapsed / fade - 1)))};
        list.addFill(visible, {}, veil, veil);
    }
    overlay_.visit(list, {});
}

void Stage::touchDown(FingerId finger, Vec2 point) {
    if (takesInput()) touches.down(*running, finger, point);
}

void Stage::touchMove(FingerId finger, Vec2 point) {
    if (takesInput()) touches.move(finger, point);
}

void Stage::touchUp(FingerId finger, Vec2 point) {
    if (takesInput()) touches.up(finger, point);
}

void Stage::cancelTouch() {
    if (takesInput()) touches.cancel();
}

void Stage::keyDown(Key key) {
    if (!takesInput()) return;
    for (Node* layer : layers()) layer->onKeyPressed(key);
}

void Stage::interrupt() {
    cancelTouch();
    for (Node* layer : layers()) layer->onInterrupted();
}

std::vector<Node*> Stage::layers() const {
    // A copy, so that a layer which adds or removes layers in its handler does not upset the
    // caller's loop.
    std::vector<Node*> all;
    if (!running) return all;
    for (const auto& layer : running->children()) all.push_back(layer.get());
    return all;
}

}  // namespace engine
