/*
 * Takes dough into two moulds, fries whatever is raw under one lid and shows the progress. Letting
 * go of the dough bowl over an empty mould starts a pour, which ends with that mould raw; a tap on
 * the lid then starts a timer that turns raw moulds cooked. The scene takes the cooked donuts out
 * and empties the moulds itself. Indexes into kMoulds, moulds_ and doughStreams all mean the same
 * mould.
 */
#include "games/donut/DonutFryer.h"

#include "engine/scene/Particles.h"
#include "games/kitchen/Sounds.h"
#include "services/GlobalVar.h"
#include "services/VantoRes.h"

namespace kukivo {
namespace {

using enum DonutMould::State;

struct MouldLayout {
    Donut::Shape shape;
    Vec2 place;
    Rect pourBox;
    Vec2 bowl;  ///< Where the dough bowl stands while it pours.
    Vec2 stream;
};

constexpr MouldLayout kMoulds[] = {
    {Donut::Shape::Ring, {864, 240}, {823, 227, 80, 200}, {930, 321}, {883, 260}},
    {Donut::Shape::Solid, {957, 242}, {917, 227, 80, 200}, {1023, 321}, {976, 260}},
};
constexpr float kFryingTime = 3.6f;
constexpr auto kOpenLid = "Scene14Game8/CetakanTutup_01.png";
constexpr auto kClosedLid = "Scene14Game8/CetakanTutup_02.png";

DonutMould* addMould(Node& layer, const MouldLayout& layout) {
    return &layer.add<DonutMould>(layout.shape).at(framed(layout.place)).z(2);
}

Sprite* addStream(Node& layer, const MouldLayout& layout) {
    auto& stream = layer.add<Sprite>().at(framed(layout.stream)).scale(1, 0.5f).z(2).hide();
    // The flow is animated from the start while hidden, so pouring only has to show and hide it.
    stream.run(forever(animate(artFrames("Scene14Game8/AdonanMletrek_0{}.png", {1, 2}), 0.2f)));
    return &stream;
}

}  // namespace

// Members are built in the order the class declares them, and cookingBar reads the position of
// cookingFrame, so the frame must stay declared before the bar.
DonutFryer::DonutFryer(Node& layer)
    : layer(layer),
      fryerBase(layer.add<Sprite>(art("Scene14Game8/CetakanBawah.png")).at(framed({912, 230})).z(2)),
      moulds_{addMould(layer, kMoulds[0]), addMould(layer, kMoulds[1])},
      fryerLid(layer.add<Sprite>(art(kOpenLid)).at(framed({910, 303})).z(2)),
      doughStreams{addStream(layer, kMoulds[0]), addStream(layer, kMoulds[1])},
      cookingFrame(layer.add<Sprite>(art("Scene14Game8/Indikator1.png")).at(framed({899, 319})).z(7).hide()),
      cookingBar(layer.add<ProgressBar>(art("Scene14Game8/Indikator2.png")).at(cookingFrame.position()).z(8)) {}

bool DonutFryer::takesDough(Utensil& doughBowl, Vec2 finger) {
    for (int i = 0; i < std::ssize(moulds_); ++i) {
        if (!framedArea(kMoulds[i].pourBox).contains(finger) || !moulds_[i]->is(Empty)) continue;
        pour(doughBowl, i);
        return true;
    }
    return false;
}

void DonutFryer::pour(Utensil& doughBowl, int mould) {
    // The upright picture is copied here, before the tilted one replaces it below, so that it can
    // be put back later.
    const auto resetAdonan = [&doughBowl, upright = doughBowl.picture()] { doughBowl.picture(upright); };
    sTuang();
    doughBowl.picture(art("Scene14Game8/AdonanTuang.png")).at(framed(kMoulds[mould].bowl));
    // The mould turns Raw only when the flow stops, 0.25 + 0.5 = 0.75 s after the bowl is let go.
    const Action flow = sequence([=, this] { startTuang(mould); }, delay(0.5f), [=, this] { stopTuang(mould); });
    doughBowl.work(
        sequence(rotateTo(0.25f, -30), flow, rotateTo(0.25f, 0), delay(0.25f), resetAdonan, doughBowl.wayHome()),
        1.75f);
}

void DonutFryer::startTuang(int mould) {
    doughStreams[mould]->show();
}

void DonutFryer::stopTuang(int mould) {
    doughStreams[mould]->hide();
    moulds_[mould]->become(Raw);
}

// The lid carries the frying timer, so it is busy until frying ends and a second tap does nothing.
// One cooked donut blocks the lid even if the other mould is raw.
bool DonutFryer::takesTap(Vec2 finger) {
    if (!fryerLid.box().contains(finger) || fryerLid.isBusy() || !holds(Raw) || holds(Cooked)) return false;
    fry();
    return true;
}

bool DonutFryer::holds(DonutMould::State state) const {
    return std::ranges::any_of(moulds_, [state](const DonutMould* mould) { return mould->is(state); });
}

void DonutFryer::fry() {
    VantoAudio::playEffect("sfx/goreng");
    cookingFrame.show();
    // The bar fills in the same time as the timer on the lid, so it is full when the lid opens.
    cookingBar.run(progressTo(kFryingTime, 100));
    fryerLid.picture(art(kClosedLid)).run(after(kFryingTime, [this] { cetakanMatang(); }));

    const auto puff = [this](float x, float scale) { return [=, this] { AnimPartikelAsap({x, 50}, scale); }; };
    // The puffs come at 0, 1, 2 and 3 s, all within the 3.6 s of frying, and drift from left to
    // right.
    layer.run(sequence(puff(-30, 1), delay(1), puff(-20, 1.5f), delay(1), puff(0, 1.5f), delay(1), puff(20, 1.5f)));
}

void DonutFryer::cetakanMatang() {
    VantoAudio::playEffect("sfx/open");
    for (DonutMould* mould : moulds_) {
        // An empty mould stays empty; only raw dough turns into a donut.
        if (mould->is(Raw)) mould->become(Cooked);
    }
    cookingFrame.hide();
    cookingBar.percent(0).stopActions();
    fryerLid.picture(art(kOpenLid));
}

void DonutFryer::AnimPartikelAsap(Vec2 offset, float scale) {
    auto smoke = ParticleSettings::smoke();
    smoke.duration = 0.2f;
    smoke.speed = {150.5f, 50};
    smoke.life = {1.2f, 0.3f};
    smoke.size = {44, 14};
    smoke.direction.variance = 18;
    smoke.endColor.mean = smoke.endColor.variance = {0.1f, 0.1f, 0.1f, 0.2f};
    auto& puff = layer.add<Particles>(smoke).picture(art("Scene02Menu/ShopAsap1.png"));
    puff.at(fryerBase.position() + offset).scale(scale).z(5);
}

}  // namespace kukivo
