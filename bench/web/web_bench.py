#!/usr/bin/env python3
"""The web build's benchmarks, in headless Chromium at a phone's size (390 x 844):
  web_transfer_mb          what a first visit in English downloads (the page, its program and
                           package, the service worker's copy), each file as a gzip-serving
                           server sends it
  web_first_frame_ms       page load (navigation start) to the first frame drawn; median of 3
                           first visits
  web_frame_cpu_median_ms  the game's main-thread time per drawn frame on a busy board: an
                           Easy game with a cell tapped every 150 ms
Usage: bench/web/web_bench.py [BUILD_WEB_FOLDER]"""

import gzip
import os
import statistics
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.normpath(os.path.join(here, "..", ".."))
sys.path.insert(0, os.path.join(root, "tests", "web"))
import browser as b  # noqa: E402

READY = "return !!(window.Module && Module.sudokuReady)"


def settled(browser, name, seconds=30):
    deadline = time.time() + seconds
    last = None
    while time.time() < deadline:
        at = browser.js(b.WHERE, name)
        if at and at == last and 0 <= at[0] < 390 and 0 <= at[1] < 844:
            return at
        last = at
        time.sleep(0.25)
    raise AssertionError("no %s on screen" % name)


def gzip_ratio(path, cache={}):
    if path not in cache:
        with open(path, "rb") as f:
            data = f.read()
        cache[path] = len(gzip.compress(data, 6)) / max(1, len(data))
    return cache[path]


def first_visit(folder, work, n):
    page = b.Page(folder)
    browser = b.Browser(os.path.join(work, "profile-%d" % n))
    try:
        browser.go(page.url)
        first = browser.wait_for("return window.Module && Module.sudokuFirstFrameMs", 30,
                                 "the first frame")
        menu = settled(browser, "FullScreen_0_MainMenu_Content_NewGameActiveButton")
        # The service worker copies the page for offline use once it has loaded.
        deadline = time.time() + 20
        while time.time() < deadline and not browser.js(
                "return caches.keys().then(k => k.some(n => n.indexOf('sudoku-') === 0 && "
                "n !== 'sudoku-fonts'))"):
            time.sleep(0.25)
        time.sleep(1.0)
        sent = 0.0
        for path, count in page.sent.items():
            local = os.path.join(folder, path.split("?")[0].lstrip("/") or "index.html")
            if os.path.isdir(local):
                local = os.path.join(local, "index.html")
            sent += count * (gzip_ratio(local) if os.path.isfile(local) else 1.0)
        return first, sent / 1e6, browser, page, menu
    except Exception:
        browser.close()
        page.close()
        raise


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "build", "web")
    if not os.path.isfile(os.path.join(folder, "index.html")):
        print("web_bench: no page in %s (scripts/build web)" % folder, file=sys.stderr)
        return 2
    work = tempfile.mkdtemp(prefix="sudoku-web-bench-")
    firsts = []
    transfer = None
    for n in range(3):
        first, mb, browser, page, menu = first_visit(folder, work, n)
        firsts.append(first)
        if n < 2:
            browser.close()
            page.close()
            continue
        transfer = mb
        try:
            browser.tap(*menu)
            browser.tap(*settled(browser, "Dialog_5_NewGame_Content_EasyButton"))
            settled(browser, "Field_40")
            time.sleep(1.0)
            skip = browser.js(b.WHERE, "HUD_SkipTutorialButton")
            if skip:
                browser.tap(*skip)
                time.sleep(1.0)
            cells = [browser.js(b.WHERE, "Field_%d" % i) for i in range(81)]
            browser.js("Module.sudokuFrameCosts = [];")
            for i in range(40):
                browser.tap(*cells[(i * 29) % 81])
                time.sleep(0.15)
            costs = browser.js("var c = Module.sudokuFrameCosts; Module.sudokuFrameCosts = null; "
                               "return c;")
        finally:
            browser.close()
            page.close()
    print("web_transfer_mb: %.2f MB" % transfer)
    print("web_first_frame_ms: %.0f ms" % statistics.median(firsts))
    print("web_frame_cpu_median_ms: %.2f ms" % statistics.median(costs))
    print("web_frames_measured: %d frames" % len(costs))
    return 0


if __name__ == "__main__":
    sys.exit(main())
