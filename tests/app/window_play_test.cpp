// The game in a real window on a virtual X server: arrow keys and a mouse drag on the
// stick walk the hero, a click on the Digging button digs, and the save written on quit
// holds the dug cell away from where the hero started.
#include "game/ground/mesh_binary_serializer.h"
#include "game/startup/game_application.h"
#include "game/progress/player_progress.h"
#include "game/progress/progress_text.h"
#include "platform/storage/save_store.h"

#include "ov_test/temp_directory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using namespace std::chrono_literals;

bool onPath(const std::string& tool) { return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0; }

// A child process, ended (politely, then not) when it goes out of scope.
class Child {
public:
    // `stdoutFd`: where the child's output and log go (-1: this process's).
    Child(std::vector<std::string> args, const std::vector<std::string>& extraEnv, int stdoutFd = -1) {
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        // The given variables replace inherited ones of the same name (the tests' own
        // SDL_VIDEODRIVER=offscreen among them).
        const auto overridden = [&](std::string_view entry) {
            for (const auto& e : extraEnv)
                if (entry.substr(0, entry.find('=') + 1) == std::string_view(e).substr(0, e.find('=') + 1)) return true;
            return false;
        };
        for (char** e = environ; *e; ++e)
            if (!overridden(*e)) _env.emplace_back(*e);
        for (const auto& e : extraEnv) _env.push_back(e);
        std::vector<char*> envp;
        for (auto& e : _env) envp.push_back(e.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (stdoutFd >= 0) {
            posix_spawn_file_actions_adddup2(&actions, stdoutFd, 1);
            posix_spawn_file_actions_adddup2(&actions, stdoutFd, 2);   // the log
        }
        if (posix_spawnp(&_pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) _pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Child() {
        if (_pid <= 0) return;
        ::kill(_pid, SIGKILL);
        ::waitpid(_pid, nullptr, 0);
    }
    bool Started() const { return _pid > 0; }
    // Asks it to quit and waits; the exit status, or nothing when it would not end.
    std::optional<int> Stop(int signal, std::chrono::seconds patience) {
        if (_pid <= 0) return std::nullopt;
        ::kill(_pid, signal);
        const auto until = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (::waitpid(_pid, &status, WNOHANG) == _pid) {
                _pid = -1;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            std::this_thread::sleep_for(50ms);
        }
        return std::nullopt;
    }

private:
    pid_t _pid = -1;
    std::vector<std::string> _env;
};

int run(const std::string& display, const std::string& command) {
    return std::system(("DISPLAY=" + display + " " + command + " >/dev/null 2>&1").c_str());
}

// Deepest point of a saved cell's top, in the cell's own frame (cells stand at y = 0 and
// are centred on their position). The rim is left out: edge cells' sides reach the floor.
std::optional<float> lowestTopPoint(const Ostrivale::Game::StorageData::SerializedMesh& saved) {
    platform::Mesh mesh;
    if (!Ostrivale::Game::MeshBinarySerializer::Deserialize(saved.Data(), mesh).Ok()) return std::nullopt;
    float lowest = 1e9f;
    for (const auto& v : mesh.Vertices())
        if (std::abs(v.x) < 0.35f && std::abs(v.z) < 0.35f) lowest = std::min(lowest, v.y);
    return lowest;
}

}  // namespace

TEST(GameWindow, KeysAndAMouseDragWalkTheHeroAndAClickOnDiggingDigsTheCellInFrontOfIt) {
    if (!onPath("Xvfb") || !onPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool (scripts/setup.sh installs them)";
    ov_test::TempDirectory saveDir;

    // The server names its display on a pipe once it listens.
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // The pipe's write end is inherited: descriptors stay open across exec.
    Child server({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x720x24", "-nolisten", "tcp"}, {});
    ::close(fds[1]);
    ASSERT_TRUE(server.Started());
    std::string number;
    char c;
    while (::read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    ::close(fds[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb named no display";
    const std::string display = ":" + number;

    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    Child game({OV_GAME_EXE, "--size", "1280x720", "--save-dir", saveDir.Path().string()},
               {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11", "ASAN_OPTIONS=detect_leaks=0"}, out[1]);
    ::close(out[1]);
    ASSERT_TRUE(game.Started());
    // The game says when the island's scene has loaded.
    std::string said;
    const auto until = std::chrono::steady_clock::now() + 60s;
    while (said.find("] loaded") == std::string::npos && std::chrono::steady_clock::now() < until) {
        pollfd p{out[0], POLLIN, 0};
        if (::poll(&p, 1, 200) <= 0) continue;
        char buffer[512];
        const ssize_t n = ::read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        said.append(buffer, static_cast<size_t>(n));
    }
    ASSERT_NE(said.find("] loaded"), std::string::npos) << "the game scene never loaded:\n" << said;
    bool shown = false;
    for (int i = 0; i < 600 && !shown; ++i) {
        shown = run(display, "xdotool search --name Ostrivale") == 0;
        if (!shown) std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(shown) << "no game window appeared";
    std::this_thread::sleep_for(1s);   // the scene stands a frame after it loaded

    // Without a window manager nothing gives the window the keyboard: give it, and keep
    // the pointer over it.
    ASSERT_EQ(run(display, "xdotool search --name Ostrivale windowfocus --sync"), 0);
    ASSERT_EQ(run(display, "xdotool mousemove 640 360"), 0);
    // North first, then east: going east first from the start walks into the upgrade
    // stall, whose window would hold the stick and the buttons.
    // Off the buttons a press grabs the stick; dragging up walks toward +z.
    // Each step in frames of its own, as a hand would: the press where the pointer rests.
    ASSERT_EQ(run(display, "xdotool mousemove 500 400 sleep 0.3 mousedown 1 sleep 0.3 mousemove 500 370 sleep 0.1 "
                           "mousemove 500 330 sleep 0.1 mousemove 500 300 sleep 1.2 mouseup 1"),
              0);
    std::this_thread::sleep_for(500ms);
    ASSERT_EQ(run(display, "xdotool mousemove 640 360"), 0);
    ASSERT_EQ(run(display, "xdotool keydown Right sleep 1.2 keyup Right"), 0);
    std::this_thread::sleep_for(300ms);
    // The Digging button: the mode panel's left button, centred 275 and 110 pixels from
    // the bottom-right corner.
    ASSERT_EQ(run(display, "xdotool mousemove 1005 610 sleep 0.3 click 1"), 0);
    std::this_thread::sleep_for(4s);
    // Keep draining its output so that a chatty game never blocks on a full pipe.
    std::thread drain([fd = out[0]] {
        char buffer[512];
        while (::read(fd, buffer, sizeof buffer) > 0) {
        }
    });
    const std::optional<int> quit = game.Stop(SIGTERM, 30s);
    if (!quit) game.Stop(SIGKILL, 5s);
    drain.join();
    EXPECT_EQ(quit, std::optional<int>(0)) << "the game did not quit cleanly";
    ::close(out[0]);
    server.Stop(SIGTERM, 5s);

    platform::SaveStore store(saveDir.Path());
    auto text = store.Load("player_progress_v1", "player_progress_v1");
    ASSERT_TRUE(text.Ok()) << "no save written on quit";
    auto read = Ostrivale::Game::StorageData::ReadProgressText(text.Value());
    ASSERT_TRUE(read);
    const auto& meshes = read.progress->IslandCurrentProgress().IslandProgress().GroundMeshStoredData();
    // Fresh ground keeps its floor-to-surface shape; a dug cell reaches well below its neighbours.
    std::optional<platform::Vector2Int> deepest;
    float deepestY = 1e9f, shallowest = -1e9f;
    for (int x = -50; x < 100; ++x)
        for (int y = -50; y < 100; ++y)
            if (const auto* saved = meshes.GetMesh({x, y}))
                if (auto low = lowestTopPoint(*saved)) {
                    shallowest = std::max(shallowest, *low);
                    if (*low < deepestY) {
                        deepestY = *low;
                        deepest = platform::Vector2Int{x, y};
                    }
                }
    ASSERT_TRUE(deepest.has_value()) << "the save holds no ground";
    EXPECT_LT(deepestY, shallowest - 0.2f) << "no cell was dug";
    // The hero walked right and up before digging: the dug cell is not the one in front of
    // the start mark.
    ov_test::TempDirectory unused;
    Ostrivale::Game::GameConfig config;
    config.dataDir = OV_DATA_DIR;
    config.saveDir = unused.Path();
    Ostrivale::Game::GameApplication data(config);
    ASSERT_TRUE(data.Load());
    const IslandData& island = data.Settings().islandSettingsCollection.GetIslandSettings(0).GetIslandMockup().GetIslandData();
    platform::Vector2Int start{0, 0};
    for (const auto& m : island.OthersMarks)
        if (m.Tag == MarkOtherTag::HeroStartPosition) start = m.Position;
    EXPECT_GE(deepest->x - start.x, 1) << "the keys walked the hero to +x";
    EXPECT_GE(deepest->y - start.y, 1) << "the drag walked the hero to +z";
    std::printf("start (%d, %d), deepest dug cell (%d, %d) at %.3f\n", start.x, start.y, deepest->x, deepest->y, deepestY);
}
