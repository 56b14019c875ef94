#include "games/cake/Cake.h"

#include "services/VantoRes.h"

namespace kukivo {
namespace {

using ItemNames = std::array<const char*, 6>;

/// Chocolate, green, cream, yellow, pink and purple.
constexpr ItemNames kColours{"Cuklat", "Idjo", "Krem", "Kuning", "Pink", "Ungu"};
constexpr ItemNames kNumbers{"1", "2", "3", "4", "5"};
/// Swan, dog, bear, elephant, cat and dolphin.
constexpr ItemNames kAnimals{"Angsa", "Anjing", "Beruang", "Gajah", "Kucing", "Lumba"};

/// Everything on a cake is centred over its middle.
struct Level {
    float y;
    int z;
};

struct Part {
    const char* picture;  ///< A picture's name is this stem followed by the item's name.
    const char* icon;
    ItemNames items;
    Level onCake;
    Level inOrder;
};

/// By category. Each cream shares the z of its tier, and is added after it.
constexpr Part kParts[] = {
    {"KrimBesar", "ItemKrimBesar", kColours, {220, 0}, {90, 0}},
    {"KrimKecil", "ItemKrimKecil", kColours, {292, 1}, {115, 1}},
    {"DekorSampingBawah", "ItemSampingBawah", kNumbers, {176, 5}, {75, 2}},
    {"DekorSampingAtas", "ItemSampingAtas", kNumbers, {256, 4}, {100, 3}},
    {"DekorAtas", "ItemAtas", kNumbers, {302, 3}, {120, 5}},
    {"Lilin", "ItemLilin", kAnimals, {341, 2}, {135, 4}},
};

constexpr auto kBigTier = "Scene15Game9/CakeBesar.png";
constexpr auto kSmallTier = "Scene15Game9/CakeKecil.png";

Sprite& stack(Node& parent, Picture picture, Level level, float x = 0) {
    return parent.add<Sprite>(std::move(picture)).at({x, level.y}).z(level.z);
}

}  // namespace

Picture gfxItem(Cake::Category category, int item) {
    return art("Scene15Game9/{}{}.png", kParts[category].picture, kParts[category].items[item]);
}

Picture gfxItemList(Cake::Category category, int item) {
    return art("Scene15Game9/{}{}.png", kParts[category].icon, kParts[category].items[item]);
}

Kue::Kue() : bigTier(stack(*this, art(kBigTier), {198, 0})), smallTier(stack(*this, art(kSmallTier), {271, 1})) {
    for (const auto category : Cake::kCategories) {
        cakeParts[category] = &stack(*this, nullptr, kParts[category].onCake).hide();
    }
}

void Kue::putOn(Cake::Category category, int item) {
    cake.items[category] = item;
    cakeParts[category]->picture(gfxItem(category, item)).show();
}

void Kue::takeAllOff() {
    cake = {};
    for (Sprite* part : cakeParts) part->hide();
}

void drawCake(Node& bubble, const Cake& order) {
    const auto draw = [&](Picture picture, Level level) {
        stack(bubble, std::move(picture), level, 80).scale(0.35f).smooth();
    };
    draw(art(kBigTier), {80, 0});
    draw(art(kSmallTier), {105, 1});
    for (const auto category : Cake::kCategories) {
        draw(gfxItem(category, *order.items[category]), kParts[category].inOrder);
    }
}

}  // namespace kukivo
