#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/command_line.h"
#include "frontend/sdl_app.h"
#include "platform/application.h"
#include "platform/resource_locator.h"
#include "platform/resources.h"

#ifdef __EMSCRIPTEN__
#include "audio/audio_clip_loader.h"
#include "frontend/web_page.h"
#endif

int main(int argc, char** argv) {
#ifdef __EMSCRIPTEN__
    // The page packs the resources at a fixed place and has no command line. It has one
    // thread, so the sound clips are made between frames instead of on a worker.
    (void)argc;
    (void)argv;
    platform::Resources::SetRoot("/resources");
    AudioClipLoader::mode = AudioClipLoader::Mode::Manual;
    static frontend::SdlApp app;
    if (std::optional<int> stop = app.Start({})) {
        return *stop;
    }
    frontend::WebPage::Run(app);
    return 0;
#else
    std::vector<std::string> args(argv + 1, argv + argc);
    frontend::CommandLine command = frontend::CommandLine::Parse(args);
    switch (command.action) {
        case frontend::CommandLine::Action::Help:
            std::fputs(frontend::CommandLine::Usage().c_str(), stdout);
            return 0;
        case frontend::CommandLine::Action::Version:
            std::printf("sudoku %s\n", platform::Application::version().c_str());
            return 0;
        case frontend::CommandLine::Action::Error:
            std::fprintf(stderr, "sudoku: %s\n%s", command.error.c_str(),
                         frontend::CommandLine::Usage().c_str());
            return 2;
        case frontend::CommandLine::Action::Play:
            break;
    }
    const platform::ResourceLocator::Result resources =
        platform::ResourceLocator::LocateForThisProgram();
    if (!resources.root) {
        std::fprintf(stderr, "sudoku: %s\n",
                     platform::ResourceLocator::Describe(resources).c_str());
        return 1;
    }
    platform::Resources::SetRoot(*resources.root);
    frontend::SdlApp::Options options;
    options.scriptSeed = command.seed;
    if (!command.scriptPath.empty()) {
        std::error_code ec;
        if (std::filesystem::is_directory(command.scriptPath, ec)) {
            std::fprintf(stderr, "sudoku: %s is a directory, not a script file\n",
                         command.scriptPath.c_str());
            return 1;
        }
        frontend::Script::Error error;
        options.script =
            frontend::Script::Load(command.scriptPath, &frontend::SdlApp::IsKnownKeyName, &error);
        if (!options.script) {
            if (error.line > 0) {
                std::fprintf(stderr, "sudoku: %s line %d: %s\n", command.scriptPath.c_str(),
                             error.line, error.message.c_str());
            } else {
                std::fprintf(stderr, "sudoku: %s\n", error.message.c_str());
            }
            return 2;
        }
    }
    frontend::SdlApp app;
    if (std::optional<int> stop = app.Start(std::move(options))) {
        return *stop;
    }
    return app.Run();
#endif
}
