/*
 * Creates a panel and a number label as two separate children of a layer and treats them as a
 * pair. Neither follows the other, so whatever moves, animates or reorders one must do the same to
 * the other.
 */
#include "screens/Tally.h"

#include "services/CustomVar.h"
#include "services/GlobalVar.h"
#include "services/Motions.h"
#include "services/VantoRes.h"

namespace kukivo {

Tally Tally::coins(Node& layer, int z, float labelHeight) {
    // Must come first, as the next line reads the balance that it loads.
    CustomVar::loadCoins();
    return {layer, "PanelAddCoin.png", 950, {150, labelHeight}, z, 4, CustomVar::jumlahKoin};
}

Tally Tally::stars(Node& layer, int z) {
    return {layer, "PanelBintang.png", 800, {100, 100}, z, 1, CustomVar::getStarPoin()};
}

Tally::Tally(Node& layer, const char* picture, float x, Size labelBox, int z, int digits, int value)
    : panel(layer.add<Sprite>(art(picture)).at(framedRight({x, 725})).z(z)),
      label(layer.add<Label>("", TextStyle{kFont, 36, labelBox, kBlack}).at(framedRight({x + 21, 725})).z(z)),
      digits(digits) {
    // The label was made empty; `digits` is set by now, and show needs it.
    show(value);
}

void Tally::show(int value) {
    GlobalVar::setLabelWithValue(label, value, digits);
}

void Tally::popIn() {
    // The qualifier is needed because the member popIn hides the free function.
    kukivo::popIn(panel, 0.2f);
    kukivo::popIn(label, 0.2f);
}

void Tally::run(const Action& action) {
    panel.run(action);
    label.run(action);
}

void Tally::z(int z) {
    panel.z(z);
    label.z(z);
}

void Tally::moveDown(float distance) {
    panel.at(panel.position() - Vec2{0, distance});
    label.at(label.position() - Vec2{0, distance});
}

}  // namespace kukivo
