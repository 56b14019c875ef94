/*
 * Builds the loading screen from its own pack, then loads the shared packs one after another, as
 * steps of a single action that the progress bar runs. When the bar is full the screen closes, and
 * afterClosing releases its pack. Saved purchases and the language are read in the constructor.
 */
#include "screens/start/Scene01Loading.h"

#include "engine/Engine.h"
#include "screens/Pictures.h"

namespace kukivo {
namespace {

constexpr auto kPack = "SceneLoading";
constexpr float kFillTime = 0.1f;
// Where the bar stands before each pack is loaded. The table needs one entry for each shared pack:
// a missing one would be 0 and send the bar back.
constexpr float kPercentBeforePack[VantoRes::kSharedPacks] = {0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 60, 70, 80, 90};

}  // namespace

void Scene01Loading::prefetch() {
    VantoRes::prefetchTexturePack(kPack);
}

Scene01Loading::Scene01Loading() : Screen("Scene01Loading") {
    VantoRes::loadTexturePack(kPack);
    CustomVar::loadStatusPurchase();
    GlobalVar::language = CustomVar::getBahasa();
    closingFade = 0.5f;

    put(art("Scene01Loading/BG.png"), {512, 384});
    put(art("Scene01Loading/TitleShine.png"), {512, 440});
    put(art("Scene01Loading/LoadingBarEmpty.png"), {512, 232});
    bar = &add<ProgressBar>(art("Scene01Loading/LoadingBarFul.png")).at(framed({512, 232}));
    put(art("Scene01Loading/TeksCopyright.png"), {512, 100});
    put(art("Scene01Loading/TeksLoading.png"), {512, 149});
    put(titlePicture("Scene01Loading/"), {512, 468});
}

void Scene01Loading::playOpening() {
    frozen = true;
    loadAsset();
}

void Scene01Loading::loadAsset() {
    std::vector<Action> steps;
    for (int pack = 0; pack < VantoRes::kSharedPacks; ++pack) {
        const std::string name = VantoRes::sharedPack(pack);
        // These steps run after the loop has ended, so each keeps its own copy of the name.
        steps.push_back(sequence([name] { VantoRes::prefetchTexturePack(name); },
                                 progressTo(kFillTime, kPercentBeforePack[pack]),
                                 [name] { VantoRes::loadTexturePack(name); }));
    }
    bar->run(sequence(sequence(steps), &VantoAudio::preloadAllEffects, progressTo(kFillTime, 100),
                      [this] { playClosing(); }));
}

void Scene01Loading::afterClosing() {
    Screen::afterClosing();
    VantoRes::unloadTexturePack(kPack);
    // By then the fade is over, and this screen has gone with its pack.
    Engine::get().stage().overlay().run(after(closingFade + 0.2f, &Engine::releaseSpareMemory));
}

}  // namespace kukivo
