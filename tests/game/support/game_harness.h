#pragma once
// The real game, headless, stepped frame by frame by a scenario test. Each harness saves
// into a directory of its own, removed when the harness goes; a restart keeps it.
#include "game/startup/game_application.h"

#include <filesystem>
#include <memory>
#include <string>

namespace ov_test {

class GameHarness {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    // `name` makes the save directory unique to the test.
    explicit GameHarness(const std::string& name);
    ~GameHarness();

    // Starts the game at `firstScene` (empty: the loading scene) without stepping it.
    void Start(const std::string& firstScene = "");
    // Starts the game and steps it until the game scene stands.
    void Boot();
    // Quits as the player would (the game saves) and drops the game; the save stays.
    void Quit();

    Ostrivale::Game::GameApplication& Game() { return *_game; }
    platform::Engine& Engine() { return _game->Engine(); }
    platform::di::Container& Project() { return *Engine().ProjectContainer(); }
    platform::di::Container& Scene() { return *Engine().ActiveScene()->Container(); }
    void RunFrames(int frames) { Engine().RunFrames(frames, kFrame); }
    const std::filesystem::path& SaveDir() const { return _saveDir; }

private:
    std::filesystem::path _saveDir;
    std::unique_ptr<Ostrivale::Game::GameApplication> _game;
};

}  // namespace ov_test
