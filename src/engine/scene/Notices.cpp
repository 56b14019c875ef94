/*
 * Builds a message box and a passing toast out of generated cards and labels. The box has fixed
 * measures, while the toast fits its card to its text.
 */
#include "engine/scene/Notices.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Label.h"

namespace engine {
namespace {

constexpr Color kInk{91, 50, 38};
constexpr Color kPaper{255, 250, 240};
constexpr Color kAccent{87, 184, 240};

Picture card(Size size, float radius, Color fill) {
    constexpr float kSharpness = 1.5f;
    // Drawn larger and then declared denser, the card keeps its size in units: 560 by 300 becomes
    // 840 by 450 pixels.
    return pictureOf(Image::roundedCard(size * kSharpness, radius * kSharpness, fill, 3 * kSharpness, kInk),
                     kSharpness);
}

}  // namespace

MessageBox::MessageBox(const std::string& title, const std::string& message) : Chained(card({560, 300}, 32, kPaper)) {
    add<Label>(title, TextStyle{.size = 40, .color = kInk}).at({280, 248});
    add<Label>(message, TextStyle{.size = 28, .box = {510, 110}, .color = kInk}).at({280, 162});
    add<Sprite>(card({160, 66}, 33, kAccent)).at({280, 60});
    add<Label>("OK", TextStyle{.size = 34, .outline = 2, .outlineColor = kInk}).at({280, 60});
}

Toast::Toast(const std::string& message, float seconds) {
    auto& label = add<Label>(message, TextStyle{.size = 30, .color = kInk});
    // The label comes first because its width decides the card's: 200 units of text give 256.
    picture(card({label.size().width + 56, 64}, 32, kPaper));
    label.at(size().middle());
    // Starting transparent avoids a flash before the fade begins, and cascading makes the text
    // fade too.
    cascade().opacity(0);
    run(sequence(fadeIn(0.15f), delay(seconds), fadeOut(0.3f), removeSelf()));
}

}  // namespace engine
