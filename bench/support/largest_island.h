#pragma once
// The shipped data set's largest island (most ground cells), and the whole game started
// into its game scene with the hero standing, for benches that measure play where it
// costs the most.
#include "game/data/game_settings.h"
#include "game/hero/hero_facade.h"
#include "game/hero/hero_manager.h"
#include "game/progress/island_current_progress.h"
#include "game/startup/game_application.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

namespace ov_bench {

inline int LargestIslandIndex(const Ostrivale::Game::Data::GameSettings& settings) {
    const auto& islands = settings.islandSettingsCollection;
    int best = 0;
    size_t cells = 0;
    for (int i = 0; i < islands.Amount(); ++i) {
        const size_t n = islands.GetIslandSettings(i).GetIslandMockup().GetIslandData().GroundMarks.size();
        if (n > cells) {
            cells = n;
            best = i;
        }
    }
    return best;
}

// The game on a fresh save of its own, started as a build starts (in the loading scene)
// with its current island set to the largest before any scene is built, so the game scene
// is built once, on that island, and run past its first frames. It quits (saving) and
// removes its save when it goes.
class LargestIslandGame {
public:
    // False, with the benchmark told why, when the data set does not load or no hero stands.
    bool Start(benchmark::State& state, const std::string& saveName, float frame) {
        using namespace Ostrivale::Game;
        _saveDir = std::filesystem::temp_directory_path() / saveName;
        std::filesystem::remove_all(_saveDir);
        GameConfig config;
        config.dataDir = OV_DATA_DIR;
        config.saveDir = _saveDir;
        bool projectBuilt = false;
        config.hooks.built = [this, &projectBuilt](platform::di::Container& c) {
            if (projectBuilt) return;   // the project's container comes first, then each scene's
            projectBuilt = true;
            c.Resolve<StorageData::IslandCurrentProgress>().ResetCurrentIsland(LargestIslandIndex(_game->Settings()));
        };
        // A seed of its own, so that every run meets the same gems, coins and boosters and
        // two builds are timed over the same frames.
        config.seed = 1;
        _game = std::make_unique<GameApplication>(config);
        if (!_game->Load()) {
            state.SkipWithError("data set does not load");
            return false;
        }
        _game->Start();
        platform::Engine& engine = _game->Engine();
        for (int frames = 0; frames < 600 && !Hero(); ++frames) engine.StepFrame(frame);
        engine.RunFrames(3, frame);
        if (!Hero()) {
            state.SkipWithError("no hero");
            return false;
        }
        return true;
    }
    ~LargestIslandGame() {
        if (_game) _game->Engine().Quit();
        _game.reset();
        if (!_saveDir.empty()) std::filesystem::remove_all(_saveDir);
    }

    platform::Engine& Engine() { return _game->Engine(); }
    platform::di::Container& Scene() { return *Engine().ActiveScene()->Container(); }
    // Null until the game scene has a hero.
    Ostrivale::Game::HeroFacade* Hero() {
        platform::Scene* scene = Engine().ActiveScene();
        auto* current = scene && scene->Container()
                            ? scene->Container()->TryResolve<Wexmoorly::Interfaces::ICurrent<Ostrivale::Game::HeroFacade>>()
                            : nullptr;
        return current ? current->Current() : nullptr;
    }

private:
    std::filesystem::path _saveDir;
    std::unique_ptr<Ostrivale::Game::GameApplication> _game;
};

}  // namespace ov_bench
