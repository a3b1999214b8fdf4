#include "frontend/web_page.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "audio/audio_clip_loader.h"

#include "frontend/sdl_app.h"
#include "frontend/text_rasterizer.h"
#include "platform/game_object.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "platform/text.h"

namespace frontend {
SdlApp* theApp = nullptr;

namespace {

EM_BOOL VisibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    // The frame callback stops with the tab hidden, so the pause cannot wait for a frame to
    // read SDL's window event (this callback takes the place of SDL's own).
    if (theApp != nullptr) {
        theApp->SetPaused(event->hidden != 0);
    }
    return EM_FALSE;
}

void PushKey(SDL_EventType type) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SDLK_AC_BACK;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    SDL_PushEvent(&e);
}

}  // namespace

void WebPage::Run(SdlApp& app) {
    theApp = &app;
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, &VisibilityChanged);
    EM_ASM({ Module.sudokuStarted(); });
    emscripten_set_main_loop_arg(&WebPage::Frame, &app, 0, EM_FALSE);
}

void WebPage::BackPressed() {
    PushKey(SDL_KEYDOWN);
    PushKey(SDL_KEYUP);
}

void WebPage::Frame(void* data) {
    auto* app = static_cast<SdlApp*>(data);
    const long long drawn = app->framesDrawn();
    const double start = emscripten_get_now();
    if (!app->BrowserFrame(start / 1000.0)) {
        // The game quit (back on the main menu): the page goes back where the player came
        // from, once the store is in IndexedDB.
        platform::Log::Debug("Leaving the page");
        EM_ASM({ Module.sudokuLeave(); });
        return;
    }
    if (app->framesDrawn() != drawn) {
        // The page's script keeps when the first frame was drawn and, while asked, what each
        // drawn frame cost (the web benchmarks read both).
        EM_ASM({ Module.sudokuFrameDrawn($0, $1); }, start, emscripten_get_now() - start);
    }
    // The page has one thread: the clips are made here, one a frame (see main).
    if (AudioClipLoader::_instance != nullptr) {
        AudioClipLoader::_instance->RunNext();
    }
}

}  // namespace frontend

extern "C" {
EMSCRIPTEN_KEEPALIVE void sudoku_web_back() {
    frontend::WebPage::BackPressed();
}

// A CJK face fetched after the start is in the file system now.
EMSCRIPTEN_KEEPALIVE void sudoku_web_font_arrived() {
    if (frontend::theApp != nullptr) {
        frontend::theApp->FontsArrived();
    }
}

// Where the active object of this name is on the page ("x y" in CSS pixels of the canvas), or
// an empty text: the browser test looks up what to touch, and touches it as a player would.
EMSCRIPTEN_KEEPALIVE const char* sudoku_web_where(const char* name) {
    static char answer[64];
    answer[0] = '\0';
    if (frontend::theApp == nullptr || frontend::theApp->scene() == nullptr || name == nullptr) {
        return answer;
    }
    const platform::GameObject* object = frontend::theApp->scene()->Find(name);
    if (object != nullptr) {
        const platform::Vec2 at =
            frontend::theApp->input().view().CanvasToWindow(object->WorldCenter());
        std::snprintf(answer, sizeof answer, "%.1f %.1f", static_cast<double>(at.x),
                      static_cast<double>(at.y));
    }
    return answer;
}

// The text shown by an active object, "Name" or "Name/child/path" (the browser test reads the
// digit in a cell with it), or an empty text.
EMSCRIPTEN_KEEPALIVE const char* sudoku_web_text(const char* path) {
    static std::string answer;
    answer.clear();
    if (frontend::theApp == nullptr || frontend::theApp->scene() == nullptr || path == nullptr) {
        return answer.c_str();
    }
    const std::string_view whole(path);
    const std::size_t slash = whole.find('/');
    const platform::GameObject* object = frontend::theApp->scene()->Find(whole.substr(0, slash));
    if (object != nullptr && slash != std::string_view::npos) {
        object = object->FindChild(whole.substr(slash + 1));
    }
    if (object != nullptr && object->text && object->activeInHierarchy()) {
        answer = object->text->text;
    }
    return answer.c_str();
}

// The lines a text wraps into at this pixel size and width with the page's own faces, one a
// line: the browser test reads where a Thai paragraph breaks.
EMSCRIPTEN_KEEPALIVE const char* sudoku_web_wrap(const char* text, int pixelSize, int width) {
    static std::string answer;
    answer.clear();
    if (frontend::theApp == nullptr || frontend::theApp->renderer() == nullptr || text == nullptr) {
        return answer.c_str();
    }
    frontend::TextRequest request;
    request.text = text;
    request.pixelSize = pixelSize;
    request.wrapWidth = width;
    for (const std::string& line :
         frontend::theApp->renderer()->texts().rasterizer().Lines(request)) {
        answer += line;
        answer += '\n';
    }
    return answer.c_str();
}
}
