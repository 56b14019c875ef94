/*
 * Gives each engine test a headless engine with a temporary folder and a scene on stage. Tests
 * build on the scene, move time with wait() and look at the outcome. The printers let failed
 * checks show points and colours as readable text.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "drive/TemporaryFolder.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Stage.h"

namespace engine {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

inline void PrintTo(Vec2 point, std::ostream* out) {
    *out << '(' << point.x << ", " << point.y << ')';
}

// A channel held in a byte would be streamed as a character, hence the casts.
inline void PrintTo(Color color, std::ostream* out) {
    *out << int(color.r) << '/' << int(color.g) << '/' << int(color.b);
}

/// The engine alone, 200 x 100, with an empty scene on stage and an asset folder of its own.
class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() {
        for (const char* shared : {"fonts", "sfx"})
            create_directory_symlink(bundledAssets() / shared, folder.path() / shared);
        scene = &stageNewScene();
        engine.advance(0);
    }

    Scene& stageNewScene(float fade = 0) {
        auto made = std::make_unique<Scene>();
        // Taken before the move empties the pointer; the stage owns the scene from then on.
        Scene& added = *made;
        engine.stage().replace(std::move(made), fade);
        return added;
    }

    void wait(double seconds) {
        // Steps whole frames, rounded to the nearest: 0.25 seconds are 15 steps, and less than
        // half a frame is none.
        for (auto frames = std::llround(seconds * 60); frames > 0; --frames) engine.advance(1.0 / 60);
    }

    static Picture square(Color color, int side = 20) { return pictureOf(Image(side, side, color)); }

    // Must stay above the engine, which is given its path and has to be destroyed before the
    // folder.
    kukivo::TemporaryFolder folder;
    Engine engine{
        {.assetFolder = folder.path(), .writableFolder = folder.path(), .seed = 1, .headless = Size{200, 100}}};
    // Stays on the first scene even when a test stages another.
    Scene* scene;
};

}  // namespace engine
