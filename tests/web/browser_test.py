#!/usr/bin/env python3
"""The web build in headless Chromium, played as a phone's player would: the page loads and
reaches the main menu, an Easy game starts, a digit goes into an empty cell through a tap on the
cell and a tap on the number pad, and the screenshot shows it. Then the browser is killed a
second after the move (the move must already be in IndexedDB), started again on the same
profile, and the same game continues; a reload continues it too.

Usage: tests/web/browser_test.py [BUILD_WEB_FOLDER] [--shots FOLDER]"""

import argparse
import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser as b  # noqa: E402

NEW_GAME = "FullScreen_0_MainMenu_Content_NewGameActiveButton"
CONTINUE = "FullScreen_0_MainMenu_Content_ContinueButton"
EASY = "Dialog_5_NewGame_Content_EasyButton"
SKIP_TUTORIAL = "HUD_SkipTutorialButton"
RESUME = "FullScreen_3_Pause_Content_ResumeButton"
SETTINGS = "HeaderSettingsButton"
LANGUAGE_ROW = "FullScreen_16_Settings_Content_Language"
LANGUAGES = "Dialog_7_Language_Content_Language%d"
HOW_TO_PLAY_ROW = "FullScreen_16_Settings_Content_HowToPlay"
HOW_TO_PLAY_TEXT = "HowToPlay_Goal_Text"
# A Thai sentence (Thai writes no spaces between words) and the words libthai finds in it.
THAI_WORDS = ["ความ", "สำเร็จ", "และ", "กระดาน", "ผู้นำ", "ระดับ", "โลก", "จัด", "เก็บ", "โดย",
              "บริการ", "เกม", "ของ", "โทรศัพท์"]
DIGIT = 5
KEYED_DIGIT = 7

# The tab hidden as a phone hides the browser when another app comes up (headless Chromium keeps
# every tab visible), and shown again.
HIDE = """
const hidden = arguments[0];
Object.defineProperty(document, 'visibilityState', {configurable: true,
                      get: () => hidden ? 'hidden' : 'visible'});
Object.defineProperty(document, 'hidden', {configurable: true, get: () => hidden});
document.dispatchEvent(new Event('visibilitychange'));
"""

passed = []
failed = []


def check(name, ok, detail=""):
    (passed if ok else failed).append(name)
    print("%s: %s%s" % ("PASS" if ok else "FAIL", name, (" (" + detail + ")") if detail else ""),
          flush=True)
    return ok


def where(browser, name, seconds=20):
    """Where the object is once it has stopped moving (screens slide in) and is on screen."""
    deadline = time.time() + seconds
    last = None
    while True:
        at = browser.js(b.WHERE, name)
        size = browser.js("return [innerWidth, innerHeight]")
        if at and at == last and 0 <= at[0] < size[0] and 0 <= at[1] < size[1]:
            return at
        if time.time() > deadline:
            raise AssertionError("timed out after %gs waiting for %s on screen (at %s)"
                                 % (seconds, name, at))
        last = at
        time.sleep(0.25)


def cell_digit(browser, i):
    return browser.js(b.TEXT, "Field_%d/FieldText" % i)


def board_ready(browser, seconds=20):
    """Waits for the board, skipping the first game's tutorial."""
    where(browser, "Field_40", seconds)
    time.sleep(1.0)
    skip = browser.js(b.WHERE, SKIP_TUTORIAL)
    if skip:
        browser.tap(*skip)
        time.sleep(1.0)


def scroll_to(browser, name, top, bottom, x=195):
    """Drags the list under the object until the object is between `top` and `bottom`."""
    for _ in range(10):
        at = browser.js(b.WHERE, name)
        if at and top < at[1] < bottom:
            return where(browser, name)
        browser.drag(x, bottom - 10, x, top + 30)
        time.sleep(0.8)
    raise AssertionError("%s does not scroll into view" % name)


def is_cjk(text):
    return any(0x4E00 <= ord(c) <= 0x9FFF for c in text)


def is_thai(text):
    return any(0x0E00 <= ord(c) <= 0x0E7F for c in text)


def thai_wraps_between_words(browser):
    """The Thai sentence wrapped at a few widths with the page's faces: every line ends where a
    word ends. Breaking between letters would cut some word at one of these widths."""
    text = "".join(THAI_WORDS)
    ends = set()
    at = 0
    for word in THAI_WORDS:
        at += len(word)
        ends.add(at)
    problems = []
    for width in (180, 240, 300, 360):
        lines = browser.js(b.WRAP, text, 40, width)
        if "".join(lines) != text or len(lines) < 2:
            problems.append("%d px: %s" % (width, lines))
            continue
        at = 0
        for line in lines[:-1]:
            at += len(line)
            if at not in ends:
                problems.append("%d px: %r cuts a word" % (width, line))
    return problems


def choose_language(browser, wanted):
    """Settings, Language, the first entry for which `wanted(its text)` holds."""
    browser.tap(*where(browser, SETTINGS))
    time.sleep(1.0)
    browser.tap(*scroll_to(browser, LANGUAGE_ROW, 120, 780))
    time.sleep(1.0)
    for i in range(60):
        text = browser.js(b.TEXT, (LANGUAGES % i) + "_PasiveTXT")
        if text is None or text == "":
            break
        if wanted(text):
            first = where(browser, LANGUAGES % 0)
            for _ in range(3):
                at = scroll_to(browser, LANGUAGES % i, first[1], first[1] + 240)
                time.sleep(0.5)
                browser.tap(*where(browser, LANGUAGES % i))
                time.sleep(1.0)
                if browser.js(b.TEXT, (LANGUAGES % i) + "_ActiveTXT") == text:
                    return text
            raise AssertionError("a tap on %s (at %s) does not choose it" % (text, at))
    raise AssertionError("no such language in the list")


def continue_game(browser, shots, label):
    browser.wait_for("return !!(window.Module && Module.sudokuReady)", 30, "the game to start")
    at = where(browser, CONTINUE, 30)
    browser.tap(*at)
    board_ready(browser)
    return at


def main():
    parser = argparse.ArgumentParser()
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    parser.add_argument("folder", nargs="?", default=os.path.join(root, "build", "web"))
    parser.add_argument("--shots", default=None)
    parser.add_argument("--scale", type=float, default=1.0)
    args = parser.parse_args()
    if not os.path.isfile(os.path.join(args.folder, "index.html")):
        print("browser_test: no page in %s (scripts/build web)" % args.folder, file=sys.stderr)
        return 2
    work = tempfile.mkdtemp(prefix="sudoku-web-test-")
    shots = args.shots or work
    os.makedirs(shots, exist_ok=True)
    profile = os.path.join(work, "profile")
    log = open(os.path.join(work, "browser.log"), "w")
    page = b.Page(args.folder)
    url = page.url
    browser = None
    try:
        browser = b.Browser(profile, scale=args.scale, log=log)
        browser.go(page.url)
        browser.wait_for("return !!(window.Module && Module.sudokuReady)", 30, "the game to start")
        check("the page loads and the game starts", True)
        menu = where(browser, NEW_GAME, 30)
        time.sleep(1.0)
        browser.screenshot(os.path.join(shots, "web-main-menu.png"))
        check("the main menu shows", bool(menu))
        problems = thai_wraps_between_words(browser)
        check("a Thai sentence wraps between words, never inside one", not problems,
              "; ".join(problems))

        browser.tap(*menu)
        browser.tap(*where(browser, EASY))
        board_ready(browser)
        check("an Easy game starts", bool(browser.js(b.WHERE, "Field_40")))

        # Hiding the tab is going to the background: the game saves at once; shown again, it
        # plays on.
        syncs = browser.js("return Module.sudokuSyncs")
        browser.js(HIDE, True)
        time.sleep(1.0)
        after = browser.js("return Module.sudokuSyncs")
        browser.js(HIDE, False)
        check("a hidden tab saves the game to IndexedDB", after > syncs,
              "IndexedDB writes %s -> %s" % (syncs, after))
        time.sleep(0.5)
        check("the game plays on when the tab shows again",
              bool(browser.js(b.WHERE, "Field_40")) and not browser.js(b.WHERE, RESUME))
        # The browser's back gesture is the game's back key: on the board it pauses.
        browser.js("history.back()")
        resume = where(browser, RESUME, 5)
        check("the browser's back pauses the game", bool(resume))
        browser.tap(*resume)
        where(browser, "Field_40")
        time.sleep(0.5)

        empties = [i for i in range(81) if cell_digit(browser, i) == ""]
        if not check("the board has empty cells", len(empties) >= 2):
            return 1
        empty, keyed = empties[0], empties[-1]
        browser.tap(*where(browser, "Field_%d" % keyed))
        time.sleep(0.3)
        browser.key(str(KEYED_DIGIT))
        browser.tap(*where(browser, "Field_%d" % empty))
        time.sleep(0.3)
        browser.tap(*where(browser, "NumberButton_%d" % DIGIT))
        time.sleep(0.5)
        shown = cell_digit(browser, empty)
        check("a tap on the cell and on the pad puts the digit in", shown == str(DIGIT),
              "cell %d shows %r" % (empty, shown))
        shown = cell_digit(browser, keyed)
        check("a key puts the digit in", shown == str(KEYED_DIGIT),
              "cell %d shows %r" % (keyed, shown))
        browser.screenshot(os.path.join(shots, "web-board.png"))

        # A second after the move the browser dies without warning; the move is on disk.
        time.sleep(1.0)
        browser.kill()
        browser = b.Browser(profile, scale=args.scale, log=log)
        browser.go(page.url)
        continue_game(browser, shots, "after-kill")
        got = cell_digit(browser, empty)
        check("after the browser was killed, the same game continues", got == str(DIGIT),
              "cell %d shows %r" % (empty, got))

        browser.reload()
        continue_game(browser, shots, "after-reload")
        got = cell_digit(browser, empty)
        check("after a reload, the same game continues", got == str(DIGIT),
              "cell %d shows %r" % (empty, got))
        browser.screenshot(os.path.join(shots, "web-board-continued.png"))

        # On the main menu the back gesture leaves the game's page.
        browser.reload()
        browser.wait_for("return !!(window.Module && Module.sudokuReady)", 30, "the game to start")
        where(browser, CONTINUE, 30)
        browser.js("history.back()")
        left = browser.wait_for("return location.href", 10, "the page")
        deadline = time.time() + 10
        while left.startswith(page.url) and time.time() < deadline:
            time.sleep(0.25)
            left = browser.js("return location.href")
        check("back on the main menu leaves the page", not left.startswith(page.url),
              "now at " + left)

        # The CJK faces come only when a CJK language is chosen.
        browser.go(url)
        browser.wait_for("return !!(window.Module && Module.sudokuReady)", 30, "the game to start")
        where(browser, CONTINUE, 30)
        fetched = [p for p in page.sent if p.startswith("/fonts/")]
        check("an English page fetches no CJK face", not fetched, "fetched %s" % fetched)
        language = choose_language(browser, is_cjk)
        arrived = browser.wait_for("return Module.sudokuFontsArrived", 60, "the CJK faces")
        fetched = [p for p in page.sent if p.startswith("/fonts/")]
        time.sleep(1.0)
        browser.screenshot(os.path.join(shots, "web-cjk.png"))
        check("choosing %s fetches the CJK faces" % language, arrived > 0 and bool(fetched),
              "%s arrived, fetched %s" % (arrived, fetched))

        # Offline: with the server gone, the service worker's copy starts the game.
        page.close()
        page = None
        browser.go(url)
        browser.wait_for("return !!(window.Module && Module.sudokuReady)", 30,
                         "the game to start offline")
        check("the game starts offline from the service worker's copy",
              bool(where(browser, CONTINUE, 30)))
        arrived = browser.wait_for("return Module.sudokuFontsArrived", 30, "the CJK faces")
        check("offline, the CJK faces come from the service worker's copy", arrived > 0)

        # In Thai, the how-to-play page's paragraphs wrap (the screenshot shows them).
        language = choose_language(browser, is_thai)
        browser.js("history.back()")  # closes the language list
        time.sleep(1.0)
        browser.tap(*scroll_to(browser, HOW_TO_PLAY_ROW, 120, 780))
        where(browser, HOW_TO_PLAY_TEXT)
        time.sleep(1.0)
        browser.screenshot(os.path.join(shots, "web-thai-how-to-play.png"))
        shown = browser.js(b.TEXT, HOW_TO_PLAY_TEXT) or ""
        check("choosing %s shows the how-to-play page in Thai" % language, is_thai(shown),
              "the first paragraph reads %r" % shown[:40])
    except Exception as e:  # a timeout or the driver failing is a failed test, with the log
        check("the browser test ran to its end", False, "%s: %s" % (type(e).__name__, e))
        if browser is not None:
            for entry in browser.console()[-30:]:
                print("  console: " + entry.get("message", ""), file=sys.stderr)
    finally:
        if browser is not None:
            browser.close()
        if page is not None:
            page.close()
        log.close()
        if failed:
            print("browser_test: the browser's log and screenshots are in " + work, file=sys.stderr)
        else:
            shutil.rmtree(work, ignore_errors=True)
    print("browser_test: %d passed, %d failed" % (len(passed), len(failed)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
