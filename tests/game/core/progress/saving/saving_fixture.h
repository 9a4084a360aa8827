/*
 * Gives each test a store in a fresh temporary directory and lets it start runs of the game over
 * that store. A run is driven only by the pause and quit signals on its own bus, and what it saved
 * is read back as text through the store or as raw file bytes. Runs started one after another in a
 * test share the same files.
 */
#pragma once
// A project container with its signal bus and a save store in a fresh directory.
#include "game/progress/save_load_data_manager.h"
#include "game/signals/project_signals.h"
#include "game/signals/signal_declarations.h"
#include "platform/di/container.h"
#include "platform/signals/signal_bus.h"
#include "platform/storage/atomic_file.h"
#include "platform/storage/save_store.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace saving_test {

inline constexpr std::string_view progressFile = "player_progress_v1";

class TempDirectory {
public:
    TempDirectory() {
        // mkdtemp replaces the X's in place, so the pattern must be a writable string; afterwards
        // it holds the real name. On failure the path stays empty and the destructor removes
        // nothing.
        std::string pattern = (std::filesystem::temp_directory_path() / "ov-progress-XXXXXX").string();
        _path = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempDirectory() {
        std::error_code ignored;
        if (!_path.empty()) std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// One run of the game: a project container and bus, and the manager bound in it.
struct GameRun {
    // The manager is given only the store and the container, so the bus must be declared and bound
    // before BindProgress.
    explicit GameRun(platform::SaveStore& store) : manager(store) {
        Ostrivale::Game::DeclareProjectSignals(bus);
        container.Bind<platform::SignalBus>().FromInstance(bus);
        manager.BindProgress(container);
    }
    void Pause(bool status) { bus.Fire(Ostrivale::Game::SignalApplicationPause(status)); }
    void Quit() { bus.Fire(Ostrivale::Game::SignalApplicationQuit{}); }

    // Members are destroyed in reverse order, so the bus outlives the container and the manager.
    platform::SignalBus bus;
    platform::di::Container container;
    Ostrivale::Game::SaveLoadDataManager manager;
};

class SavingTest : public testing::Test {
protected:
    std::unique_ptr<GameRun> StartRun() { return std::make_unique<GameRun>(store); }
    std::string SavedText() const {
        auto text = store.Load(progressFile, progressFile);
        EXPECT_TRUE(text) << (text ? "" : text.Error().message);
        return text ? text.Value() : std::string();
    }
    std::string FileBytes(std::string_view name) const {
        auto bytes = platform::ReadWholeFile(directory.Path() / name);
        return bytes ? bytes.Value() : std::string();
    }

    TempDirectory directory;
    platform::SaveStore store{directory.Path()};
};

}  // namespace saving_test
