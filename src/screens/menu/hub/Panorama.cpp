/*
 * Builds the scrolling landscape from the backdrop to the foreground and sets it moving. The
 * constructor turns the props of the scenery lists into sprites through place(), and adds birds,
 * clouds, weather, the ad plane and the performers. Birds, clouds and frame animations run at
 * once, while the props' own loops wait in ambientLoops and the performers stand still until
 * startAmbientLoops(). Smoke comes from repeated calls of animGelembung().
 */
#include "screens/menu/hub/Panorama.h"

#include <span>
#include <utility>

#include "ads/NativeAds.h"
#include "screens/Snow.h"
#include "services/CustomVar.h"
#include "services/Motions.h"
#include "services/VantoRes.h"

namespace kukivo::hub {
namespace {

struct Bird {
    Vec2 place;
    bool mirrored = false;
    float scale = 1;
};

constexpr Bird kGulls[] = {
    {{1983, 420}, true},
    {{2032, 453}, true, 0.6f},
    {{2470, 372}},
    {{2516, 398}, false, 0.6f},
    {{2690, 432}, true, 0.6f},
    {{2930, 402}, true},
    {{2978, 430}, true, 0.6f},
    {{3090, 352}},
    {{3190, 388}, true},
    {{3236, 412}, true, 0.6f},
    {{3262, 202}, false, 0.6f},
    {{3290, 300}, true},
    {{3520, 428}},
    {{3566, 400}, false, 0.6f},
    {{3630, 446}, true, 0.6f},
    {{3678, 418}, true},
};
// The order counts: addFlock gives the first five one picture and the last five the other, and
// lets the birds start to alternate sides by their position in the list.
constexpr Bird kEagles[] = {
    {{61, 420}},  {{352, 396}, true}, {{640, 372}},       {{1084, 440}}, {{1440, 388}, true},
    {{108, 452}}, {{398, 372}},       {{950, 410}, true}, {{1128, 452}}, {{1486, 351}},
};

/// The birds hover to and fro, each against its neighbour.
void addFlock(Node& sky, std::span<const Bird> birds, const char* firstHalf, const char* secondHalf) {
    for (size_t j = 0; j < birds.size(); ++j) {
        const auto swing = [](float side) {
            return together(jumpBy(0.8f, {20 * side, 0}, -5), rotateBy(0.8f, -10 * side));
        };
        // Even birds start to the left, odd ones to the right. The second swing undoes the 20
        // units and 10 degrees of the first, so a bird is back at its place after 1.6 s.
        const float side = j % 2 == 0 ? -1 : 1;
        auto& bird = sky.add<Sprite>(art("Scene02Menu/{}.png", j < birds.size() / 2 ? firstHalf : secondHalf));
        bird.at(birds[j].place).scale(birds[j].scale).flip(birds[j].mirrored).run(forever(swing(side), swing(-side)));
    }
}

/// Checks (cek) whether the cloud has reached the end, and then lets it come in again from the left.
void cek(Node& cloud) {
    // Checked after each hop of 100. The cloud that starts at 5051 is not yet past the end; its
    // first hop takes it to 5151, and from there it goes to -500 at its old height.
    if (cloud.position().x > 5051) cloud.at({-500, cloud.position().y});
}

Picture summerBackdrop() {
    const char* folder = VantoRes::mode == VantoRes::Mode::Packs ? "tpack" : "gfx";
    return artFile(fmt::format("{}/Scene02Menu/BG3MusimCPanas.png", folder));
}

}  // namespace

Panorama::Panorama() {
    addBackdropStrips();
    place(paraglider());
    addFlock(*this, kGulls, "BurungCamarsatuanSatuan", "BurungCamarsatuanSatuan");
    add<Sprite>(summerBackdrop()).at({3072, 162});
    placeAll(whaleAndShores());
    addFlock(*this, kEagles, "BurungElangSatu", "BurungElangDua");
    addClouds();
    placeAll(sunAndShadows());
    addWeather();
    addAdPlane();
    placeAll(nearProps(), kNearZ);
    placeAll(nearerProps(), kNearerZ);
    addPerformers();
}

Sprite& Panorama::place(const Prop& prop, int z) {
    // A prop without frame numbers uses the plain picture name; one with them uses files such as
    // Paus_01.png and shows the first until the animation sets in.
    const auto frames = artFrames("Scene02Menu/" + prop.picture + "_0{}.png", prop.frames);
    auto& sprite = add<Sprite>(frames.empty() ? art("Scene02Menu/{}.png", prop.picture) : frames.front());
    // The name is what shopHouse() finds the shop by, so that prop has to stay in one of the
    // lists.
    sprite.name(prop.picture).at(prop.place).anchor(prop.anchor).z(z).flip(prop.mirrored);
    if (!frames.empty()) sprite.run(forever(animate(frames, 0.2f)));
    if (prop.loop) ambientLoops.emplace_back(&sprite, *prop.loop);
    return sprite;
}

void Panorama::placeAll(const std::vector<Prop>& props, int z) {
    for (const auto& prop : props) place(prop, z);
}

void Panorama::addBackdropStrips() {
    for (int k = 1; k <= 5; ++k) {
        const float left = 1024.f * float(k - 1);
        place({fmt::format("BG1{}", k), {left + 512, 385}});
        place({fmt::format("BG2{}", k), {left + 2565, 179}});
    }
}

void Panorama::addClouds() {
    constexpr Vec2 kClouds[] = {{510, 469}, {1411, 527}, {2321, 527}, {3231, 527}, {4141, 527}, {5051, 527}};
    for (int k = 0; k < int(std::size(kClouds)); ++k) {
        auto& cloud = place({fmt::format("Awan{}", k % 2 + 1), kClouds[k]});
        const auto wrap = [&cloud] { cek(cloud); };
        cloud.run(forever(jumpBy(3.5f, {100, 0}, 20), wrap, jumpBy(3.5f, {100, 0}, -20), wrap));
    }
}

void Panorama::addPerformers() {
    auto& snowmanShadow = place({"BayanganSnowman", {465, 76}}, kNearerZ);
    auto& snowman = place({pictureOf(Decoration::Snowman), {465, 76}, {}, kStanding}, kNearerZ);
    // The same 1.3 is the full scale in the train's waddle, so the shadow ends that routine at the
    // size it has here.
    auto& trainShadow = place({"BayanganSnowman", {578, 39}}, kNearerZ).scale(1.3f);
    auto& train = place({pictureOf(Decoration::Train), {578, 56}}, kNearerZ);
    // Both frames are the first one: the picture stays still, but is taken from the numbered file.
    auto& bird = place({.picture = "BurungTerbang", .place = {2075, 67}, .frames = {1, 1}}, kNearerZ);
    // A running performer is called back through its own address, so all three must be in the
    // vector before startAmbientLoops(); a later addition could move them.
    performers.emplace_back(snowman, &snowmanShadow, animSnowMan());
    performers.emplace_back(train, &trainShadow, animKereta());
    performers.emplace_back(bird, nullptr, animBurungTerbang());
}

void Panorama::addWeather() {
    auto leaves = snowfall();
    // Both kinds of leaves share these changes to the snow's settings. The snow itself takes a
    // fresh snowfall() and keeps its own.
    leaves.size = {22, 5};
    leaves.spin = {0, 90};
    add<Particles>(snowfall()).at({512, 800});
    VantoRes::setParticleTexture(add<Particles>(leaves).at({2560, 800}), 0, "Scene02Menu/PartikelDaunIdjo.png");
    VantoRes::setParticleTexture(add<Particles>(leaves).at({4608, 800}), 0, "Scene02Menu/PartikelDaunKering.png");
}

void Panorama::addAdPlane() {
    constexpr Vec2 kStart{5500, 500};
    const TextStyle banner{kFont, 16, {215, 150}, {255, 0, 0}};
    auto& adPlane = add<Sprite>(artFile("native_data/SceneMenu/PesawatIklan.png")).at(kStart).z(kPlaneZ);
    GlobalVar::addChildFromParent(std::make_unique<Sprite>(artFile("native_data/LabelAd3.png")), adPlane, -120, 40);
    GlobalVar::addChildFromParent(std::make_unique<Label>(NativeAds::getTitle(), banner), adPlane, 125, -12);

    adPlane.show(CustomVar::_isIndonesia);
    if (!CustomVar::_isIndonesia) return;
    adPlane.run(forever(sineIn(moveBy(13, framedRight({-4742, 0}))), moveBy(10, {-1600, 0}), placeAt(kStart)));
}

void Panorama::animGelembung() {
    struct Puff {
        float wait, rise, life, sway;
    };
    constexpr Puff kPuffs[] = {{0.5f, 6, 6, -10}, {0.7f, 5, 5, 100}, {1, 5, 7, -80}};
    constexpr std::pair<Vec2, float> kChimneys[] = {{{123, 325}, 1}, {{2568, 203}, 0.8f}};

    if (!smokeReady) return;
    for (const auto& [chimney, puffScale] : kChimneys) {
        // One call adds six puffs, three to each chimney, which wait 0.5, 0.7 and 1 s.
        for (int i = 0; i < 3; ++i) {
            const auto& [wait, rise, life, sway] = kPuffs[i];
            auto& puff = add<Sprite>(art("Scene02Menu/ShopAsap{}.png", i + 1)).at(chimney).scale(puffScale).opacity(0);
            puff.run(after(wait, driftUp(rise, life, sway)));
        }
    }
}

void Panorama::startAmbientLoops() {
    // Taking the list out leaves it empty, so no prop gets its loop twice. The performers have no
    // such guard: call this once for each panorama.
    for (const auto& [node, loop] : std::exchange(ambientLoops, {})) node->run(loop);
    for (auto& performer : performers) performer.perform();
}

}  // namespace kukivo::hub
