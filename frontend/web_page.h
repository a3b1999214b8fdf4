#pragma once

namespace frontend {

class SdlApp;

// The game as a web page: the browser's frame callback drives the app's frames, a hidden tab
// is the app in the background (paused and saved at once, since the page may be closed next),
// the browser's back gesture is the game's back key, and when the game quits the page goes
// back to where the player came from. The page's script (web/pre.js) keeps the settings store
// in IndexedDB and resumes the sound on the first touch.
class WebPage {
public:
    // Takes over the page's main loop; returns at once (the browser calls back).
    static void Run(SdlApp& app);

    // The page's script calls these.
    static void BackPressed();

    WebPage() = delete;

private:
    static void Frame(void* app);
};

}  // namespace frontend
