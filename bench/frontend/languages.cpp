// language_switch_ms: the running game, every screen built and a game on the board, switched
// from English to Japanese in the open language list: from the call to the end of the first
// frame drawn and presented after it (every text record refilled; the shown labels redrawn in
// the new faces). language_switch_repeat_ms: the median of 20 more such switches (each after
// an unmeasured switch back). language_switch_cold_fonts_ms: the same first switch made from
// the board, before any CJK face was opened (opening the CJK faces is most of it).
// rss_mb_all_languages: the peak memory of the program after showing all 27 languages once
// (a few frames of the board and the settings in each). Each run is a child process with a data
// folder of its own, so none starts in the language another left stored.
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_common.h"
#include "frontend/sdl_app.h"
#include "navigation/dialog_number.h"
#include "navigation/ui_screen_flow.h"
#include "screens/localization_and_language_controller.h"

namespace {

constexpr int kEnglish = 0;
constexpr int kJapanese = 24;

double NowMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

bool StartOnBoard(frontend::SdlApp& app) {
    if (app.Start(frontend::SdlApp::Options{})) {
        std::fprintf(stderr, "bench_languages: the game did not start\n");
        return false;
    }
    if (!bench::OpenBoard(app)) {
        std::fprintf(stderr, "bench_languages: the board did not open\n");
        return false;
    }
    if (LocalizationAndLanguageController::_instance == nullptr) {
        return false;
    }
    // In English whatever this machine's locale picked on the first start.
    LocalizationAndLanguageController::_instance->SetActiveLanguage(kEnglish);
    bench::Play(app, 0.5f);
    return true;
}

// One switch to Japanese, timed up to the end of the frame after it.
double TimedSwitch(frontend::SdlApp& app, int language) {
    const std::uint64_t drawnBefore = app.renderer()->texts().rasterized();
    const double start = NowMs();
    LocalizationAndLanguageController::_instance->SetActiveLanguage(language);
    const double switched = NowMs();
    app.Frame(1.0f / 60);
    if (std::getenv("SUDOKU_BENCH_VERBOSE") != nullptr) {
        std::printf(
            "# switch %.2f ms, frame %.2f ms, %llu labels rasterized\n", switched - start,
            NowMs() - switched,
            static_cast<unsigned long long>(app.renderer()->texts().rasterized() - drawnBefore));
    }
    return NowMs() - start;
}

// fromList: the switch is made with the language list open, as a player makes it (its
// entries have drawn the CJK names, so those faces are open); else from the board, with no
// CJK face opened yet.
bool MeasureSwitch(bool fromList) {
    frontend::SdlApp app;
    if (!StartOnBoard(app)) {
        return false;
    }
    if (fromList) {
        UIScreenFlow* flow = UIScreenFlow::Find();
        if (flow == nullptr) {
            return false;
        }
        flow->ActivateDialog(DialogNumber::LanguageChoice);
        bench::Play(app, 1.0f);
    }
    const double first = TimedSwitch(app, kJapanese);
    std::vector<double> samples;
    for (int i = 0; i < 20; ++i) {
        LocalizationAndLanguageController::_instance->SetActiveLanguage(kEnglish);
        bench::Play(app, 0.2f);
        samples.push_back(TimedSwitch(app, kJapanese));
        bench::Play(app, 0.2f);
    }
    std::sort(samples.begin(), samples.end());
    if (fromList) {
        std::printf("language_switch_ms: %.2f ms\n", first);
        std::printf("language_switch_repeat_ms: %.2f ms\n", samples[samples.size() / 2]);
    } else {
        std::printf("language_switch_cold_fonts_ms: %.2f ms\n", first);
    }
    app.Shutdown();
    return true;
}

int VisitAll() {
    frontend::SdlApp app;
    if (!StartOnBoard(app)) {
        return 1;
    }
    LocalizationAndLanguageController* languages = LocalizationAndLanguageController::_instance;
    for (int i = 0; i < static_cast<int>(languages->languages.size()); ++i) {
        languages->SetActiveLanguage(i);
        bench::Play(app, 0.1f);
        // The board's header has its gear on the right.
        if (!bench::Tap(app, "HeaderSettingsButtonRight")) {
            std::fprintf(stderr, "bench_languages: no settings button in language %d\n", i);
            return 1;
        }
        bench::Play(app, 0.6f);
        if (app.scene()->Find("HeaderTitle_Settings") == nullptr) {
            std::fprintf(stderr, "bench_languages: the settings did not open in language %d\n", i);
            return 1;
        }
        if (!bench::Tap(app, "HeaderBackButton")) {
            std::fprintf(stderr, "bench_languages: no way back from the settings in language %d\n",
                         i);
            return 1;
        }
        bench::Play(app, 0.6f);
        if (app.scene()->Find("Field_0") == nullptr) {
            std::fprintf(stderr, "bench_languages: the board did not come back in language %d\n",
                         i);
            return 1;
        }
    }
    app.Shutdown();
    return 0;
}

double PeakMbAllLanguages() {
    pid_t pid = fork();
    if (pid == 0) {
        _exit(VisitAll());
    }
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "bench_languages: the all-languages run failed\n");
        return -1;
    }
    return usage.ru_maxrss / 1024.0;
}

}  // namespace

int main() {
    std::filesystem::path dir = bench::PrivateDataFolder("languages-all");
    const double peak = PeakMbAllLanguages();
    std::filesystem::remove_all(dir);
    bool ok = peak > 0;
    std::printf("rss_mb_all_languages: %.1f MB\n", peak);
    // Each switch measurement in a fresh process, so no file or face is open from another.
    for (bool fromList : {true, false}) {
        dir = bench::PrivateDataFolder(fromList ? "languages-list" : "languages-board");
        std::fflush(stdout);
        pid_t pid = fork();
        if (pid == 0) {
            const bool measured = MeasureSwitch(fromList);
            std::fflush(stdout);
            _exit(measured ? 0 : 1);
        }
        int status = 0;
        ok = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 && ok;
        std::filesystem::remove_all(dir);
    }
    return ok ? 0 : 1;
}
