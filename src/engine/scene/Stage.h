#pragma once

#include <optional>

#include "engine/input/TouchRouter.h"
#include "engine/scene/Node.h"

namespace engine {

/// The root of what one screen shows.
class Scene : public Node {};

/// Runs one scene at a time, and passes time and input to it.
class Stage {
public:
    Stage() = default;
    ~Stage();

    /// Takes effect at the start or end of a frame; of two in one frame the later wins. During a fade, through black,
    /// the new scene runs and the old one stands still.
    void replace(std::unique_ptr<Scene> scene, float fadeSeconds = 0);
    /// During a fade, the one coming in. Null before the first frame.
    Scene* scene() const { return running.get(); }
    /// Drawn over every scene and never replaced: for notices, and for schedules that last the whole run.
    Node& overlay() { return overlay_; }

    void advance(double seconds);
    void draw(DrawList& list, Size visible);

    /// No input is delivered while this is off, nor while the scene changes.
    void allowInput(bool allowed) { isInputAllowed = allowed; }
    void touchDown(FingerId finger, Vec2 point);
    void touchMove(FingerId finger, Vec2 point);
    void touchUp(FingerId finger, Vec2 point);
    void cancelTouch();
    void keyDown(Key key);
    /// Cancels the touch and lets the scene save what it must.
    void interrupt();

private:
    bool takesInput() const { return isInputAllowed && running && !next && !outgoing; }
    void changeScene();
    std::vector<Node*> layers() const;

    std::unique_ptr<Scene> running;
    std::unique_ptr<Scene> outgoing;
    std::unique_ptr<Scene> next;
    Node overlay_;
    TouchRouter touches;
    bool isInputAllowed = true;
    float nextFade = 0;
    double fade = 0;
    double fadeElapsed = 0;
};

}  // namespace engine
