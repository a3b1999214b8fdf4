// End-to-end runs of the real program with SDL's offscreen video driver: a scripted game with
// the keyboard and the mouse, checked on the screenshot's pixels; and the program's answers to
// bad arguments, bad scripts, no display and a second copy.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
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
#include "platform/scene_driver.h"
#include "platform/seeded_random.h"
#include "platform/services.h"
#include "platform/system_clock.h"

extern char** environ;

namespace frontend {
namespace {

namespace fs = std::filesystem;

// A fresh folder per test: the game's data (XDG_DATA_HOME) and the files of the run.
class GameRun : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = fs::temp_directory_path() / ("sudoku-run-" + std::to_string(::getpid()) + "-" +
                                           info->test_suite_name() + "-" + info->name());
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
        for (std::string& a : argv)
            cargv.push_back(a.data());
        cargv.push_back(nullptr);
        for (std::string& e : env)
            cenv.push_back(e.data());
        cenv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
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
    Result Run(const std::vector<std::string>& args,
               const std::vector<std::string>& extraEnv = {}) {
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
        return std::abs(r - ((hex >> 16) & 0xFF)) + std::abs(g - ((hex >> 8) & 0xFF)) +
               std::abs(b - (hex & 0xFF));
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

// The road from the splash to a new easy game.
constexpr float kSplashSeconds = 7.0f;
constexpr const char* kNewGameButton = "FullScreen_0_MainMenu_Content_NewGameActiveButton";
constexpr float kDialogSeconds = 1.5f;
constexpr const char* kEasyButton = "Dialog_5_NewGame_Content_EasyButton";
constexpr float kBoardSeconds = 3.0f;
// A fresh install's first game opens with the tutorial; these runs skip it.
constexpr const char* kSkipTutorialButton = "HUD_SkipTutorialButton";

class PlayedGame : public GameRun, public ::testing::WithParamInterface<const char*> {};

std::string DigitText(platform::GameObject* cell) {
    platform::GameObject* text = cell != nullptr ? cell->FindChild("FieldText") : nullptr;
    return text != nullptr && text->text && text->activeInHierarchy() ? text->text->text : "";
}

// The cell's square (its graphics draw it on a child).
platform::Color CellColour(platform::GameObject* cell) {
    platform::GameObject* square =
        cell != nullptr ? cell->FindChild("Graphics/MainField") : nullptr;
    if (square == nullptr || !square->image) {
        ADD_FAILURE() << "no cell square";
        return {};
    }
    return square->image->color;
}

platform::Color DigitColour(platform::GameObject* cell) {
    platform::GameObject* text = cell != nullptr ? cell->FindChild("FieldText") : nullptr;
    if (text == nullptr || !text->text) {
        ADD_FAILURE() << "no cell text";
        return {};
    }
    return text->text->color;
}

int Hex(platform::Color c) {
    auto ch = [](float v) {
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return (ch(c.r) << 16) | (ch(c.g) << 8) | ch(c.b);
}

// Ink of the lines crossing row y in a band around column x: darkness summed over the band.
int LineInk(const Shot& shot, int x, int y, int background) {
    int ink = 0;
    for (int dx = -7; dx <= 7; ++dx) {
        ink += std::max(0, background - shot.At(x + dx, y).Luma());
    }
    return ink;
}

TEST_P(PlayedGame, KeyboardAndMouseMovesShowOnTheScreenshot) {
#if defined(__SANITIZE_ADDRESS__)
    // Mesa's CPU OpenGL driver leaks from modules it unloads before exit, which the leak
    // checker cannot name or suppress; the other renderers still run under the sanitizers.
    if (std::string(GetParam()) == "opengl") {
        GTEST_SKIP() << "OpenGL driver leaks are outside the game under the leak checker";
    }
#endif
    // The same game played in this process first (a scripted run uses a fixed random seed, so
    // it deals the same puzzle): which cells are empty, and the colours the moves should give.
    platform::Services::ResetToDefaults();
    platform::Services::SetRandom(std::make_unique<platform::SeededRandom>(SdlApp::kScriptSeed));
    platform::Services::SetClock(std::make_unique<platform::SystemClock>());
    platform::Scene layout;
    SdlApp::BuildGameScene(layout);
    platform::SceneDriver driver(layout);
    // A fresh install: the splash, then the main menu's new game and the easy level.
    driver.Seconds(kSplashSeconds);
    ASSERT_NE(driver.Tap(kNewGameButton), nullptr) << "the main menu after the splash";
    driver.Seconds(kDialogSeconds);
    ASSERT_NE(driver.Tap(kEasyButton), nullptr) << "the level dialog";
    driver.Seconds(kBoardSeconds);
    ASSERT_NE(driver.Tap(kSkipTutorialButton), nullptr) << "the first game's tutorial";
    int empty = -1;
    for (int i = 0; i < 72 && empty < 0; ++i) {
        if (DigitText(layout.Find("Field_" + std::to_string(i))).empty() &&
            DigitText(layout.Find("Field_" + std::to_string(i + 9))).empty()) {
            empty = i;
        }
    }
    ASSERT_GE(empty, 0) << "an empty cell with an empty cell below it";
    const std::string first = "Field_" + std::to_string(empty);
    const std::string second = "Field_" + std::to_string(empty + 9);
    ASSERT_NE(driver.Tap(first), nullptr);
    driver.Key(platform::KeyCode::Alpha4);
    driver.Key(platform::KeyCode::DownArrow);
    driver.Key(platform::KeyCode::Alpha7);
    driver.Seconds(0.5f);
    ASSERT_EQ(DigitText(layout.Find(first)), "4") << "the keys reach the board";
    ASSERT_EQ(DigitText(layout.Find(second)), "7");
    const int selectedColour = Hex(CellColour(layout.Find(second)));
    const int firstDigit = Hex(DigitColour(layout.Find(first)));
    const int secondDigit = Hex(DigitColour(layout.Find(second)));
    const int plainColour =
        Hex(CellColour(layout.Find("Field_" + std::to_string((empty + 40) % 81))));
    Box a = ScreenBox(layout, first);
    Box b = ScreenBox(layout, second);
    // In one row, two plain cells side by side inside a box and two plain cells on either
    // side of a box edge (no selection or same-number shading), to compare the thin line
    // between cells with the thick one where boxes meet.
    auto plain = [&](int r, int c) {
        return Hex(CellColour(layout.Find("Field_" + std::to_string(r * 9 + c)))) == plainColour;
    };
    int plainRow = -1;
    int inside = -1;  // the line right of this column is inside a box
    int edge = -1;    // the line right of this column is where two boxes meet
    for (int r = 0; r < 9 && plainRow < 0; ++r) {
        int a = -1;
        int b = -1;
        for (int c = 0; c + 1 < 9; ++c) {
            if (!plain(r, c) || !plain(r, c + 1)) {
                continue;
            }
            if (c % 3 == 2 && b < 0) {
                b = c;
            } else if (c % 3 != 2 && a < 0) {
                a = c;
            }
        }
        if (a >= 0 && b >= 0) {
            plainRow = r;
            inside = a;
            edge = b;
        }
    }
    ASSERT_GE(plainRow, 0);
    Box col0 = ScreenBox(layout, "Field_" + std::to_string(plainRow * 9 + inside));
    Box col2 = ScreenBox(layout, "Field_" + std::to_string(plainRow * 9 + edge));

    fs::path shotPath = dir / "board.png";
    std::ostringstream script;
    script << "wait " << kSplashSeconds << "\n"
           << "tap " << kNewGameButton << "\n"
           << "wait " << kDialogSeconds << "\n"
           << "tap " << kEasyButton << "\n"
           << "wait " << kBoardSeconds << "\n"
           << "tap " << kSkipTutorialButton << "\n"
           << "tap " << first << "\n"  // the mouse selects the cell
           << "key 4\n"                // the keyboard enters a digit
           << "key Down\n"
           << "key 7\n"
           << "wait 0.5\n"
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

    // Each digit drawn in its cell, in the colour the board gave it.
    EXPECT_GT(CountNear(shot, a, firstDigit, 60), 150) << "the 4 in the clicked cell";
    EXPECT_GT(CountNear(shot, b, secondDigit, 60), 150) << "the 7 after moving down";
    EXPECT_LT(CountNear(shot, a, secondDigit, 0) + CountNear(shot, b, firstDigit, 0),
              CountNear(shot, a, firstDigit, 60) * 4)
        << "digits stay in their cells";
    // The selected cell is shaded with the selection colour, unlike a far cell.
    Pixel selected = shot.At(b.left + 8, b.top + 8);
    EXPECT_LE(selected.Distance(selectedColour), 30)
        << selected.r << "," << selected.g << "," << selected.b << " vs " << std::hex
        << selectedColour;
    EXPECT_NE(selectedColour, plainColour);
    // Where the boxes meet the line carries more ink than between two cells of a box.
    const int row = col0.top + 10;
    const int background = shot.At(col0.left + 20, row).Luma();
    EXPECT_LE(shot.At(col0.left + 20, row).Distance(plainColour), 12);
    const int boxLine = LineInk(shot, col2.right, row, background);
    const int cellLine = LineInk(shot, col0.right, row, background);
    EXPECT_GT(cellLine, 0) << "thin lines are drawn";
    EXPECT_GT(boxLine, cellLine * 3 / 2) << "box line " << boxLine << ", cell line " << cellLine;
}

// "default" is what the game picks here (the software renderer on a machine without a GPU);
// OpenGL is run by name so its path stays covered there too.
INSTANTIATE_TEST_SUITE_P(Renderers, PlayedGame, ::testing::Values("default", "software", "opengl"));

TEST_F(GameRun, BadScriptStopsWithItsLineNumberAndStatusTwo) {
    Result r = Run({"--script", Script("bad.txt", "wait 0.1\n\nfly away\nquit\n").string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("line 3"), std::string::npos) << r.err;
    Result missing =
        Run({"--script", Script("tap.txt", "wait 0.1\ntap NoSuchObject\nquit\n").string()});
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("line 2"), std::string::npos) << missing.err;
    Result absent = Run({"--script", (dir / "none.txt").string()});
    EXPECT_EQ(absent.status, 2);
}

TEST_F(GameRun, ScriptErrorsAreSaidOnceAndEchoAtMost80Characters) {
    // Found while the script runs: printed once.
    Result missing =
        Run({"--script", Script("tap.txt", "wait 0.1\ntap NoSuchObject\nquit\n").string()});
    EXPECT_EQ(missing.status, 2);
    const std::string said = "no active object named";
    const std::size_t first = missing.err.find(said);
    ASSERT_NE(first, std::string::npos) << missing.err;
    EXPECT_EQ(missing.err.find(said, first + 1), std::string::npos) << missing.err;
    // A huge key name is cut.
    const std::string huge(100000, 'q');
    Result key = Run({"--script", Script("key.txt", "key " + huge + "\n").string()});
    EXPECT_EQ(key.status, 2);
    EXPECT_NE(key.err.find("\"" + std::string(80, 'q') + "\u2026\""), std::string::npos)
        << key.err.substr(0, 300);
    EXPECT_LT(key.err.size(), 400u);
    // A folder is not a script.
    Result folder = Run({"--script", dir.string()});
    EXPECT_EQ(folder.status, 1);
    EXPECT_NE(folder.err.find("is a directory"), std::string::npos) << folder.err;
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
    pid_t first = Spawn(
        {"--script", Script("hold.txt", "screenshot " + ready.string() + "\nwait 600\n").string()},
        {"SDL_RENDER_DRIVER=software"}, errFile);
    for (int i = 0; i < 600 && !fs::exists(ready); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(fs::exists(ready));
    Result second =
        Run({"--script", Script("quit.txt", "quit\n").string()}, {"SDL_RENDER_DRIVER=software"});
    kill(first, SIGTERM);  // SDL turns it into a quit: the first copy saves and leaves
    Result firstResult = Wait(first, errFile);
    EXPECT_EQ(second.status, 0);
    EXPECT_FALSE(second.err.empty()) << "the player is told why";
    EXPECT_EQ(firstResult.status, 0) << firstResult.err;
}

// No lock file can be made (here a folder stands in its place): the game still runs, on
// settings kept in memory, and says so on screen and in its log.
TEST_F(GameRun, NoLockFileRunsOnMemorySettingsWithAVisibleWarning) {
    fs::create_directories(dir / "data" / "sudoku" / "settings.db.lock");
    fs::path shot = dir / "warned.png";
    Result r = Run({"--script", Script("look.txt", "wait 1\nscreenshot " + shot.string() +
                                                       "\nwait 13\nscreenshot " +
                                                       (dir / "later.png").string() + "\nquit\n")
                                    .string()},
                   {"SDL_RENDER_DRIVER=software"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("kept in memory only"), std::string::npos) << r.err;
    EXPECT_FALSE(fs::exists(dir / "data" / "sudoku" / "settings.db")) << "nothing is opened";

    platform::Services::ResetToDefaults();
    platform::Scene layout;
    SdlApp::BuildGameScene(layout);
    const Box banner = ScreenBox(layout, "ProgressNotice");
    const int red = Hex(layout.Find("ProgressNotice")->image->color);
    Shot warned, later;
    ASSERT_TRUE(warned.Load(shot));
    ASSERT_TRUE(later.Load(dir / "later.png"));
    EXPECT_GT(CountNear(warned, banner, red, 20), (banner.right - banner.left) * 20)
        << "the banner is on screen";
    EXPECT_EQ(CountNear(later, banner, red, 20), 0) << "and goes after a while";
}

// Under the difficulty sheet the header is dimmed as a whole, as much as the screen under it:
// its title and buttons stay, nothing of it is left bright or dimmed twice.
TEST_F(GameRun, TheHeaderUnderTheNewGameSheetIsDimmedAsAWhole) {
    const fs::path menu = dir / "menu.png";
    const fs::path sheet = dir / "sheet.png";
    std::ostringstream script;
    script << "wait " << kSplashSeconds << "\nscreenshot " << menu.string() << "\ntap "
           << kNewGameButton << "\nwait " << kDialogSeconds << "\nscreenshot " << sheet.string()
           << "\nquit\n";
    Result r = Run({"--script", Script("sheet.txt", script.str()).string()},
                   {"SDL_RENDER_DRIVER=software"});
    ASSERT_EQ(r.status, 0) << r.err;
    platform::Services::ResetToDefaults();
    platform::Scene layout;
    SdlApp::BuildGameScene(layout);
    const Box header = ScreenBox(layout, "StaticHeader");
    Shot before, after;
    ASSERT_TRUE(before.Load(menu));
    ASSERT_TRUE(after.Load(sheet));
    // How much the sheet dims: the plain background just under the header, at the left edge.
    const Pixel plain = before.At(20, header.bottom + 30);
    const Pixel dimmed = after.At(20, header.bottom + 30);
    ASSERT_GT(plain.Luma(), 150);
    const double keep = static_cast<double>(dimmed.Luma()) / plain.Luma();
    ASSERT_LT(keep, 0.8) << "the screen is dimmed";
    int off = 0;
    int total = 0;
    for (int y = std::max(0, header.top); y < header.bottom; ++y) {
        for (int x = std::max(0, header.left); x < std::min(header.right, before.width); ++x) {
            const Pixel a = before.At(x, y);
            const Pixel b = after.At(x, y);
            const auto near = [&](int was, int now) { return std::abs(was * keep - now) <= 6.0; };
            off += !(near(a.r, b.r) && near(a.g, b.g) && near(a.b, b.b));
            ++total;
        }
    }
    ASSERT_GT(total, 100000);
    EXPECT_LT(off, total / 500) << off << " of " << total
                                << " header pixels not dimmed as the rest";
}

// The board's grid in the window's own pixels at a small, the usual and a wide window: across a
// row of cells (one that passes no digit), every cell line is at least one pixel, and the box
// lines at least two and wider than any cell line.
TEST_F(GameRun, GridLinesHoldInTheWindowsPixelsAtEverySize) {
    for (auto [w, h] : {std::pair{360, 640}, {540, 960}, {1920, 1080}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        const fs::path shotPath = dir / ("grid-" + std::to_string(w) + ".png");
        std::ostringstream script;
        script << "window " << w << " " << h << "\nwait " << kSplashSeconds << "\ntap "
               << kNewGameButton << "\nwait " << kDialogSeconds << "\ntap " << kEasyButton
               << "\nwait " << kBoardSeconds << "\ntap " << kSkipTutorialButton
               << "\nwait 1\nwindowshot " << shotPath.string() << "\nquit\n";
        fs::remove_all(dir / "data");
        Result r = Run({"--script", Script("grid.txt", script.str()).string()},
                       {"SDL_RENDER_DRIVER=software"});
        ASSERT_EQ(r.status, 0) << r.err;
        Shot shot;
        ASSERT_TRUE(shot.Load(shotPath));
        ASSERT_EQ(shot.width, w);
        // Rows that cross the board between its dark frame's two sides without meeting a digit
        // (digits are as dark as the frame), and the runs of line pixels between the sides.
        int rows = 0;
        int thinnest = 1 << 20;
        int thinnestBox = 1 << 20;
        int boxNoWider = 0;
        for (int y = 0; y < shot.height; ++y) {
            auto dark = [&](int x) { return shot.At(x, y).Luma() < 100; };
            int left = 0;  // the frame's sides: the first and the last dark run of the row
            while (left < w && !dark(left)) {
                ++left;
            }
            while (left + 1 < w && dark(left + 1)) {
                ++left;
            }
            int frameRight = w - 1;
            while (frameRight > left && !dark(frameRight)) {
                --frameRight;
            }
            while (frameRight - 1 > left && dark(frameRight - 1)) {
                --frameRight;
            }
            if (left >= w || frameRight - left < w / 4) {
                continue;
            }
            std::vector<int> runs;
            int run = 0;
            bool blocked = false;
            for (int x = left + 1; x < frameRight; ++x) {
                const int luma = shot.At(x, y).Luma();
                blocked = blocked || luma < 150;
                if (luma < 250) {
                    ++run;
                } else if (run > 0) {
                    runs.push_back(run);
                    run = 0;
                }
            }
            if (run > 0) {
                runs.push_back(run);
            }
            // Frame side and first box line touch: ten runs are the two sides with their box
            // lines and the eight lines inside.
            if (blocked || runs.size() != 10) {
                continue;
            }
            ++rows;
            int thinMax = 0;
            int thinMin = 1 << 20;
            for (std::size_t i = 1; i < 9; ++i) {
                if (i != 3 && i != 6) {
                    thinMax = std::max(thinMax, runs[i]);
                    thinMin = std::min(thinMin, runs[i]);
                }
            }
            const int boxMin = std::min(runs[3], runs[6]);
            thinnest = std::min(thinnest, thinMin);
            thinnestBox = std::min(thinnestBox, boxMin);
            boxNoWider += boxMin <= thinMax;
        }
        EXPECT_GT(rows, 9) << "rows of cells that pass no digit were found";
        EXPECT_GE(thinnest, 1);
        EXPECT_GE(thinnestBox, 2);
        EXPECT_EQ(boxNoWider, 0) << "rows where a box line is no wider than a cell line, of "
                                 << rows;
    }
}

TEST_F(GameRun, AGameThatKeepsItsProgressShowsNoWarning) {
    fs::path shot = dir / "plain.png";
    Result r =
        Run({"--script",
             Script("look.txt", "wait 1\nscreenshot " + shot.string() + "\nquit\n").string()},
            {"SDL_RENDER_DRIVER=software"});
    ASSERT_EQ(r.status, 0) << r.err;
    platform::Services::ResetToDefaults();
    platform::Scene layout;
    SdlApp::BuildGameScene(layout);
    const Box banner = ScreenBox(layout, "ProgressNotice");
    Shot plain;
    ASSERT_TRUE(plain.Load(shot));
    EXPECT_EQ(CountNear(plain, banner, Hex(layout.Find("ProgressNotice")->image->color), 20), 0);
}

}  // namespace
}  // namespace frontend

namespace frontend {
namespace {

// A wide window's canvas: the menus stay a phone-wide column in the middle; in play the board
// takes the left half and the pad the right half; back to a tall window, the phone layout.
TEST(WideLayout, TheBoardGoesLeftAndTheControlsRightInAWideCanvas) {
    platform::Services::ResetToDefaults();
    platform::Services::SetRandom(std::make_unique<platform::SeededRandom>(SdlApp::kScriptSeed));
    platform::Services::SetClock(std::make_unique<platform::SystemClock>());
    platform::Scene scene;
    SdlApp::BuildGameScene(scene);
    platform::SceneDriver driver(scene);
    const float wide = 1920.0f * 1920.0f / 1080.0f;
    scene.SetCanvasSize({wide, 1920.0f});
    driver.Seconds(kSplashSeconds);
    platform::GameObject* newGame = scene.Find(kNewGameButton);
    ASSERT_NE(newGame, nullptr);
    EXPECT_NEAR(newGame->WorldCenter().x, wide / 2.0f, 1.0f) << "the menu is centred";
    ASSERT_NE(driver.Tap(kNewGameButton), nullptr);
    driver.Seconds(kDialogSeconds);
    ASSERT_NE(driver.Tap(kEasyButton), nullptr);
    driver.Seconds(kBoardSeconds);
    ASSERT_NE(driver.Tap("HUD_SkipTutorialButton"), nullptr) << "a first start's tutorial";
    driver.Seconds(2.0f);
    platform::GameObject* cell = scene.Find("Field_40");  // the middle cell
    platform::GameObject* five = scene.Find("NumberButton_5");
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(five, nullptr);
    EXPECT_NEAR(cell->WorldCenter().x, wide / 4.0f, 2.0f);
    EXPECT_NEAR(cell->WorldCenter().y, 960.0f, 2.0f);
    EXPECT_GT(cell->WorldBounds().width, 150.0f) << "the board is larger than in the column";
    EXPECT_NEAR(five->WorldCenter().x, wide * 0.75f, 2.0f);
    // The board still takes clicks where it is drawn.
    platform::GameObject* tapped = driver.Tap("Field_40");
    ASSERT_NE(tapped, nullptr);
    EXPECT_TRUE(tapped->IsDescendantOf(cell)) << tapped->name;

    scene.SetCanvasSize({1080.0f, 1920.0f});
    driver.Frames(2);
    EXPECT_NEAR(cell->WorldCenter().x, 540.0f, 2.0f);
    EXPECT_NEAR(five->WorldCenter().x, 540.0f, 2.0f);
}

}  // namespace
}  // namespace frontend
