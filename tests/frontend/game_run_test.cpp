// End-to-end runs of the real program with SDL's offscreen video driver: a scripted game with
// the keyboard and the mouse, checked on the screenshot's pixels; and the program's answers to
// bad arguments, bad scripts, no display and a second copy.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "frontend/png_writer.h"
#include "frontend/sdl_app.h"
#include "platform/game_object.h"
#include "platform/scene.h"
#include "platform/services.h"

extern char** environ;

namespace frontend {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test: the game's data (XDG_DATA_HOME) and the files of the run.
class GameRun : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() /
              ("sudoku-run-" + std::to_string(::getpid()) + "-" + info->test_suite_name() + "-" + info->name());
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
    }
    void TearDown() override {
        if (!HasFailure()) {
            fs::remove_all(dir);
        }
    }

    struct Result {
        int status = -1;
        std::string err;
    };

    pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
                const fs::path& errFile) {
        std::vector<std::string> env;
        for (char** e = environ; *e != nullptr; ++e) {
            std::string v(*e);
            if (v.rfind("XDG_DATA_HOME=", 0) != 0 && v.rfind("SDL_VIDEODRIVER=", 0) != 0 &&
                v.rfind("SDL_RENDER_DRIVER=", 0) != 0) {
                env.push_back(v);
            }
        }
        env.push_back("XDG_DATA_HOME=" + (dir / "data").string());
        env.push_back("SDL_AUDIODRIVER=dummy");
        env.push_back("ASAN_OPTIONS=detect_leaks=0");  // fontconfig and GL drivers keep caches
        bool video = false;
        for (const std::string& e : extraEnv) {
            video = video || e.rfind("SDL_VIDEODRIVER=", 0) == 0;
            env.push_back(e);
        }
        if (!video) {
            env.push_back("SDL_VIDEODRIVER=offscreen");
        }
        std::vector<std::string> argv{SUDOKU_GAME_BINARY};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> cargv, cenv;
        for (std::string& a : argv) cargv.push_back(a.data());
        cargv.push_back(nullptr);
        for (std::string& e : env) cenv.push_back(e.data());
        cenv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_t pid = -1;
        int rc = posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), cenv.data());
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(rc, 0) << "cannot start " << SUDOKU_GAME_BINARY;
        return rc == 0 ? pid : -1;
    }
    Result Wait(pid_t pid, const fs::path& errFile) {
        Result r;
        int status = 0;
        if (pid > 0 && waitpid(pid, &status, 0) == pid) {
            r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        std::ifstream in(errFile);
        std::stringstream text;
        text << in.rdbuf();
        r.err = text.str();
        return r;
    }
    Result Run(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv = {}) {
        fs::path errFile = dir / ("stderr-" + std::to_string(runs++) + ".txt");
        return Wait(Spawn(args, extraEnv, errFile), errFile);
    }
    fs::path Script(const std::string& name, const std::string& text) {
        fs::path p = dir / name;
        std::ofstream(p) << text;
        return p;
    }

    fs::path dir;
    int runs = 0;
};

struct Pixel {
    int r, g, b;
    int Distance(int hex) const {
        return std::abs(r - ((hex >> 16) & 0xFF)) + std::abs(g - ((hex >> 8) & 0xFF)) + std::abs(b - (hex & 0xFF));
    }
    int Luma() const { return (r * 3 + g * 6 + b) / 10; }
};

class Shot {
public:
    bool Load(const fs::path& path) {
        std::string error;
        return PngWriter::Read(path.string(), &width, &height, &rgba, &error);
    }
    // Screenshot pixels count y down from the top.
    Pixel At(int x, int y) const {
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2]};
    }
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Where an object of the scene lands in a screenshot (y down), found by building the same
// scene in this process.
struct Box {
    int left, top, right, bottom;
    int cx() const { return (left + right) / 2; }
    int cy() const { return (top + bottom) / 2; }
};

Box ScreenBox(platform::Scene& scene, const std::string& name) {
    platform::GameObject* o = scene.Find(name);
    if (o == nullptr) {
        ADD_FAILURE() << "no object " << name;
        return {};
    }
    platform::RectF r = o->WorldBounds();
    const float h = scene.canvasSize().y;
    return {static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(h - r.y - r.height)),
            static_cast<int>(std::lround(r.x + r.width)), static_cast<int>(std::lround(h - r.y))};
}

// Pixels in the box's middle that are close to a colour.
int CountNear(const Shot& shot, const Box& b, int hex, int tolerance) {
    int n = 0;
    for (int y = b.top + 8; y < b.bottom - 8; ++y) {
        for (int x = b.left + 8; x < b.right - 8; ++x) {
            n += shot.At(x, y).Distance(hex) <= tolerance;
        }
    }
    return n;
}

// Width of the dark run that crosses row y around column x.
int DarkRun(const Shot& shot, int x, int y, int below) {
    int left = x, right = x;
    while (left > 0 && shot.At(left - 1, y).Luma() < below) --left;
    while (right + 1 < shot.width && shot.At(right + 1, y).Luma() < below) ++right;
    return shot.At(x, y).Luma() < below ? right - left + 1 : 0;
}

class PlayedGame : public GameRun, public ::testing::WithParamInterface<const char*> {};

TEST_P(PlayedGame, KeyboardAndMouseMovesShowOnTheScreenshot) {
    platform::Services::ResetToDefaults();
    platform::Scene layout;
    SdlApp::BuildGameScene(layout);
    layout.RunFrame(1.0f / 60);
    // The stand-in board: cells "Cell_<row>_<col>", entered digits blue (#2F6FE4), the
    // selected cell #BBD3FB, its row, column and box #E4ECFA, box lines #3B4866 6 units wide.
    Box first = ScreenBox(layout, "Cell_0_2");
    Box second = ScreenBox(layout, "Cell_1_2");
    Box peer = ScreenBox(layout, "Cell_1_7");
    Box stranger = ScreenBox(layout, "Cell_5_7");
    Box boxEdgeLeft = ScreenBox(layout, "Cell_4_2");
    Box cellEdgeLeft = ScreenBox(layout, "Cell_4_0");
    fs::path shotPath = dir / "board.png";
    std::ostringstream script;
    script << "wait 0.3\n"
           << "click " << first.cx() << " " << first.cy() << "\n"  // mouse selects the cell
           << "key 4\n"                                             // keyboard enters a digit
           << "key Down\n"
           << "key 7\n"
           << "wait 0.2\n"
           << "screenshot " << shotPath.string() << "\n"
           << "quit\n";
    std::vector<std::string> env;
    if (std::string(GetParam()) != "default") {
        env.push_back(std::string("SDL_RENDER_DRIVER=") + GetParam());
    }
    Result r = Run({"--script", Script("play.txt", script.str()).string()}, env);
    ASSERT_EQ(r.status, 0) << r.err;
    Shot shot;
    ASSERT_TRUE(shot.Load(shotPath));
    ASSERT_EQ(shot.width, 1080);
    ASSERT_EQ(shot.height, 1920);

    // Digits drawn in their cells, in the entered colour.
    EXPECT_GT(CountNear(shot, first, 0x2F6FE4, 60), 150) << "the 4 typed into the clicked cell";
    EXPECT_GT(CountNear(shot, second, 0x2F6FE4, 60), 150) << "the 7 after moving down";
    // The selected cell is shaded; its row is lighter; an unrelated cell is white.
    Pixel selected = shot.At(second.left + 10, second.top + 10);
    EXPECT_LE(selected.Distance(0xBBD3FB), 30) << selected.r << "," << selected.g << "," << selected.b;
    EXPECT_LE(shot.At(peer.left + 10, peer.top + 10).Distance(0xE4ECFA), 30);
    EXPECT_LE(shot.At(stranger.left + 10, stranger.top + 10).Distance(0xFFFFFF), 12);
    // Thick lines where the boxes meet, thin ones between cells.
    const int row = boxEdgeLeft.top + 12;
    const int thick = DarkRun(shot, boxEdgeLeft.right, row, 110);
    EXPECT_GE(thick, 4) << "box line";
    EXPECT_LE(thick, 9);
    EXPECT_EQ(DarkRun(shot, cellEdgeLeft.right, row, 110), 0) << "thin lines are light";
    EXPECT_LT(shot.At(cellEdgeLeft.right, row).Luma(), 240) << "but drawn";
}

INSTANTIATE_TEST_SUITE_P(Renderers, PlayedGame, ::testing::Values("default", "software"));

TEST_F(GameRun, BadScriptStopsWithItsLineNumberAndStatusTwo) {
    Result r = Run({"--script", Script("bad.txt", "wait 0.1\n\nfly away\nquit\n").string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("line 3"), std::string::npos) << r.err;
    Result missing = Run({"--script", Script("tap.txt", "wait 0.1\ntap NoSuchObject\nquit\n").string()});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("line 2"), std::string::npos) << missing.err;
    Result absent = Run({"--script", (dir / "none.txt").string()});
    EXPECT_EQ(absent.status, 2);
}

TEST_F(GameRun, ArgumentsOtherThanScriptHelpAndVersionAreRefused) {
    EXPECT_EQ(Run({"--help"}).status, 0);
    EXPECT_EQ(Run({"--version"}).status, 0);
    Result r = Run({"--fullscreen"});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("usage"), std::string::npos);
}

TEST_F(GameRun, NoDisplayIsAClearErrorWithStatusOne) {
    Result r = Run({}, {"SDL_VIDEODRIVER=no_such_display"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("cannot open a display"), std::string::npos) << r.err;
}

TEST_F(GameRun, ASecondCopyShowsTheLockMessageAndLeaves) {
    fs::path ready = dir / "ready.png";
    fs::path errFile = dir / "first.txt";
    pid_t first = Spawn({"--script", Script("hold.txt", "screenshot " + ready.string() + "\nwait 600\n").string()},
                        {"SDL_RENDER_DRIVER=software"}, errFile);
    for (int i = 0; i < 600 && !fs::exists(ready); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(fs::exists(ready));
    Result second = Run({"--script", Script("quit.txt", "quit\n").string()}, {"SDL_RENDER_DRIVER=software"});
    kill(first, SIGTERM);  // SDL turns it into a quit: the first copy saves and leaves
    Result firstResult = Wait(first, errFile);
    EXPECT_EQ(second.status, 0);
    EXPECT_FALSE(second.err.empty()) << "the player is told why";
    EXPECT_EQ(firstResult.status, 0) << firstResult.err;
}

}  // namespace
}  // namespace frontend
