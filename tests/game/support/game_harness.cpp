#include "game_harness.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace ov_test {

GameHarness::GameHarness(const std::string& name)
    : _saveDir(std::filesystem::temp_directory_path() / ("ov_" + name + "_" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(_saveDir);
}

GameHarness::~GameHarness() {
    _game.reset();
    std::filesystem::remove_all(_saveDir);
}

void GameHarness::Start(const std::string& firstScene) {
    _game = std::make_unique<Ostrivale::Game::GameApplication>(Ostrivale::Game::GameConfig{OV_DATA_DIR, _saveDir, firstScene});
    ASSERT_TRUE(_game->Load()) << "the shipped data set does not load";
    _game->Start();
}

void GameHarness::Boot() {
    Start();
    RunFrames(10);
    ASSERT_EQ(Engine().ActiveSceneName(), "Game");
}

void GameHarness::Quit() {
    if (!_game) return;
    Engine().Quit();
    _game.reset();
}

}  // namespace ov_test
