/*
 * Works out texts, positions and random picks for what the caller passes in. The helpers that
 * attach a child convert its position to coordinates that count from the parent's corner, then
 * hand over ownership, so the returned reference is good only while the parent keeps the child.
 * Their overloads funnel into one that does the work.
 */
#include "services/GlobalVar.h"

#include <cstdlib>

#include "engine/Random.h"
#include "services/VantoRes.h"

namespace kukivo {

std::string localised(std::string_view stem, int language) {
    return fmt::format("{}_{}.png", stem, language == kEnglish ? "EN" : "ID");
}

void GlobalVar::setLabelWithValue(Label& label, int value, int digits) {
    if (digits < 1 || digits > 4) return;
    // With 3 digits, 7 gets two zeros and becomes 007, while 1234 is already longer and is shown
    // whole.
    const int used = value < 10 ? 1 : int(std::to_string(value).size());
    label.text(std::string(std::max(digits - used, 0), '0') + std::to_string(value));
}

void GlobalVar::setLabelTimer(Label& label, int seconds) {
    // Minutes are not split into hours: 125 seconds give 02:05, and 3600 give 60:00.
    label.text(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

void GlobalVar::setAnchor(Node& node, Vec2 anchor) {
    const Vec2 shift = anchor - node.anchor();
    node.anchor(anchor).at(node.position() + Vec2{shift.x * node.size().width, shift.y * node.size().height});
}

Node& GlobalVar::addChildFromParent(std::unique_ptr<Node> child, Node& parent, bool centred) {
    // This fits a parent that is anchored at its centre and not scaled. With the parent at 500,
    // 300 and sized 200 by 100, a child at 520, 310 lands at 120, 60, which is again 20 and 10
    // from the middle.
    const Vec2 offset = centred ? Vec2() : -parent.position();
    return addChildFromParent(std::move(child), parent, offset.x, offset.y);
}

Node& GlobalVar::addChildFromParent(std::unique_ptr<Node> child, Node& parent, int z) {
    return addChildFromParent(std::move(child), parent, true).z(z);
}

Node& GlobalVar::addChildFromParent(std::unique_ptr<Node> child, Node& parent, float dx, float dy) {
    child->at(child->position() + parent.size().middle() + Vec2{dx, dy});
    return parent.adopt(std::move(child));
}

void GlobalVar::addChildNodeToButton(std::unique_ptr<Node> normal, std::unique_ptr<Node> pressed, Button& button,
                                     bool keepPlace, float dx, float dy) {
    const auto put = [&](std::unique_ptr<Node> node, Node& face) {
        node->at(button.size().middle() + (keepPlace ? node->position() - button.position() : Vec2{dx, dy}));
        face.adopt(std::move(node));
    };
    put(std::move(normal), button.normalFace());
    put(std::move(pressed), button.pressedFace().cascade());
}

Label& GlobalVar::addChildNodeToButton(std::unique_ptr<Label> label, Button& button, bool keepPlace, float dx,
                                       float dy) {
    Label& original = *label;
    // Each face owns its node, so the pressed one needs a second label. Later changes to the
    // returned original do not reach this copy.
    auto copy = std::make_unique<Label>(original.text(), original.style());
    copy->at(original.position()).color(original.color());
    addChildNodeToButton(std::move(label), std::move(copy), button, keepPlace, dx, dy);
    return original;
}

Sprite& GlobalVar::addChildNodeToButton(std::unique_ptr<Sprite> sprite, Button& button, bool keepPlace, float dx,
                                        float dy) {
    Sprite& original = *sprite;
    auto copy = std::make_unique<Sprite>(original.picture());
    copy->at(original.position()).color(original.color()).scale(original.scale().x, original.scale().y);
    addChildNodeToButton(std::move(sprite), std::move(copy), button, keepPlace, dx, dy);
    return original;
}

void GlobalVar::addLabelAds(Node* node, Vec2 corner, bool outside) {
    if (!node) return;
    auto& badge = node->add<Sprite>(artFile("native_data/AdColor.png")).anchor(corner);
    const auto isStep = [](float value) { return value == 0 || value == 0.5f || value == 1; };
    if (!isStep(corner.x) || !isStep(corner.y) || corner == Vec2{0.5f, 0.5f}) return;

    const Rect box = node->box();
    Vec2 place{corner.x * box.width, corner.y * box.height};
    // Half the badge then sticks out: on the right edge of a node 200 wide, a badge 40 wide ends
    // at 220. Corners shift sideways only; the vertical shift is for the middle of the top or
    // bottom edge.
    if (outside && corner.x != 0.5f) place.x += (corner.x - 0.5f) * badge.size().width;
    if (outside && corner.x == 0.5f) place.y += (corner.y - 0.5f) * badge.size().height;
    badge.at(place);
}

void GlobalVar::layerCleanup(Node& layer) {
    const auto clean = [](Node& node) {
        node.stopActions();
        node.unschedule();
    };
    clean(layer);
    for (const auto& child : layer.children()) clean(*child);
}

Rect GlobalVar::cloneBoundingBoxWithScale(const Node& node, float scale) {
    return cloneBoundingBoxWithScale(node, scale, scale, 0, 0);
}

Rect GlobalVar::cloneBoundingBoxWithScale(const Node& node, float scaleX, float scaleY, float dx, float dy) {
    return Rect::around(node.position() + Vec2{dx, dy}, {node.size().width * scaleX, node.size().height * scaleY});
}

int GlobalVar::getRandom(int a, int b) {
    return randomInt(a, b);
}

std::string GlobalVar::getRandomHuruf(int a, int b) {
    return {char('A' + getRandom(std::clamp(a, 0, 25), std::clamp(b, 0, 25)))};
}

void GlobalVar::shuffle(std::span<int> values) {
    // Testing i + 1 avoids size() - 1, which would wrap round for an empty span.
    for (size_t i = 0; i + 1 < values.size(); ++i) {
        // Each place takes a random value from those not yet settled. With 4 left and a RAND_MAX
        // of 32767 the divisor is 8192, so the offset is at most 3 and stays inside the span.
        std::swap(values[i], values[i + std::rand() / (RAND_MAX / (values.size() - i) + 1)]);
    }
}

}  // namespace kukivo
