"""Headless Chromium driven through ChromeDriver's WebDriver protocol, and the built page served
on 127.0.0.1: what the browser test and the web benchmarks share. Python's standard library
only; the browser and its driver are Debian's (scripts/setup web)."""

import base64
import contextlib
import functools
import http.server
import json
import os
import shutil
import signal
import socket
import subprocess
import tempfile
import threading
import time
import urllib.request

CHROMIUM = os.environ.get("SUDOKU_CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("SUDOKU_CHROMEDRIVER", "/usr/bin/chromedriver")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


class Page(http.server.ThreadingHTTPServer):
    """The built page (build/web) on 127.0.0.1, counting what it sends."""

    def __init__(self, folder):
        self.sent = {}
        outer = self

        class Handler(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".wasm": "application/wasm", ".js": "text/javascript",
                              ".webmanifest": "application/manifest+json",
                              ".data": "application/octet-stream"}

            def __init__(self, *args, **kwargs):
                super().__init__(*args, directory=folder, **kwargs)

            def end_headers(self):
                self.send_header("Cache-Control", "no-cache")
                super().end_headers()

            def copyfile(self, source, destination):
                data = source.read()
                outer.sent[self.path] = outer.sent.get(self.path, 0) + len(data)
                destination.write(data)

            def log_message(self, *args):
                pass

        super().__init__(("127.0.0.1", 0), Handler)
        self.url = "http://127.0.0.1:%d/" % self.server_address[1]
        self.thread = threading.Thread(target=self.serve_forever, daemon=True)
        self.thread.start()

    def close(self):
        self.shutdown()
        self.server_close()


class WebDriverError(RuntimeError):
    pass


class Browser:
    """One Chromium process (ours, so it can be killed like a phone killing the app) and a
    WebDriver session attached to it. `profile` is kept between browsers: the page's storage."""

    def __init__(self, profile, width=390, height=844, scale=1.0, log=None):
        self.debug_port = free_port()
        args = [CHROMIUM, "--headless=new", "--no-sandbox", "--disable-gpu-sandbox",
                "--no-first-run", "--no-default-browser-check", "--disable-extensions",
                "--enable-unsafe-swiftshader", "--use-angle=swiftshader",
                "--autoplay-policy=user-gesture-required",
                "--remote-debugging-port=%d" % self.debug_port,
                "--user-data-dir=" + profile, "--window-size=%d,%d" % (width, height),
                "--force-device-scale-factor=%g" % scale, "about:blank"]
        self.log = log or open(os.devnull, "w")
        self.chromium = subprocess.Popen(args, stdout=self.log, stderr=self.log,
                                         start_new_session=True)
        self.driver_port = free_port()
        self.driver = subprocess.Popen([CHROMEDRIVER, "--port=%d" % self.driver_port],
                                       stdout=self.log, stderr=self.log, start_new_session=True)
        self.base = "http://127.0.0.1:%d" % self.driver_port
        self.session = None
        deadline = time.time() + 30
        while True:
            try:
                self._call("GET", "/status")
                break
            except (OSError, WebDriverError):
                if time.time() > deadline:
                    self.kill()
                    raise
                time.sleep(0.1)
        while True:
            try:
                urllib.request.urlopen("http://127.0.0.1:%d/json/version" % self.debug_port,
                                       timeout=2).read()
                break
            except OSError:
                if time.time() > deadline:
                    self.kill()
                    raise
                time.sleep(0.1)
        caps = {"capabilities": {"alwaysMatch": {
            "browserName": "chrome",
            "goog:chromeOptions": {"debuggerAddress": "127.0.0.1:%d" % self.debug_port},
            "goog:loggingPrefs": {"browser": "ALL"}}}}
        self.session = self._call("POST", "/session", caps)["sessionId"]
        # A phone's screen: its size in CSS pixels, its pixel ratio, touch.
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": True})
        self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def cdp(self, command, params):
        return self.call("POST", "/goog/cdp/execute", {"cmd": command, "params": params})

    def _call(self, method, path, body=None, timeout=60):
        data = json.dumps(body).encode() if body is not None else None
        request = urllib.request.Request(self.base + path, data=data, method=method,
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=timeout) as response:
                answer = json.loads(response.read() or b"{}")
        except urllib.error.HTTPError as e:
            answer = json.loads(e.read() or b"{}")
            raise WebDriverError("%s %s: %s" % (method, path, answer.get("value")))
        return answer.get("value")

    def call(self, method, path, body=None, timeout=60):
        return self._call(method, "/session/%s%s" % (self.session, path), body, timeout)

    def go(self, url):
        self.call("POST", "/url", {"url": url})

    def reload(self):
        self.call("POST", "/refresh", {})

    def js(self, script, *args):
        return self.call("POST", "/execute/sync", {"script": script, "args": list(args)})

    def wait_for(self, script, seconds, what, *args):
        """Runs `script` until it returns something truthy; that value, or an error naming
        `what` after `seconds`."""
        deadline = time.time() + seconds
        while True:
            value = self.js(script, *args)
            if value:
                return value
            if time.time() > deadline:
                raise AssertionError("timed out after %gs waiting for %s" % (seconds, what))
            time.sleep(0.1)

    def screenshot(self, path):
        png = base64.b64decode(self.call("GET", "/screenshot"))
        with open(path, "wb") as f:
            f.write(png)
        return png

    def tap(self, x, y, kind="touch"):
        """A finger (or the mouse) down and up at (x, y) in CSS pixels of the viewport."""
        pointer = {"type": "pointer", "id": "finger", "parameters": {"pointerType": kind},
                   "actions": [{"type": "pointerMove", "duration": 0, "x": int(round(x)),
                                "y": int(round(y)), "origin": "viewport"},
                               {"type": "pointerDown", "button": 0},
                               {"type": "pause", "duration": 60},
                               {"type": "pointerUp", "button": 0}]}
        self.call("POST", "/actions", {"actions": [pointer]})
        self.call("DELETE", "/actions")

    def drag(self, x0, y0, x1, y1, ms=400, kind="touch"):
        """A finger pressed at (x0, y0), moved to (x1, y1) over `ms`, then lifted."""
        steps = 8
        moves = [{"type": "pointerMove", "duration": ms // steps, "origin": "viewport",
                  "x": int(x0 + (x1 - x0) * k / steps), "y": int(y0 + (y1 - y0) * k / steps)}
                 for k in range(1, steps + 1)]
        pointer = {"type": "pointer", "id": "finger", "parameters": {"pointerType": kind},
                   "actions": [{"type": "pointerMove", "duration": 0, "x": int(x0),
                                "y": int(y0), "origin": "viewport"},
                               {"type": "pointerDown", "button": 0}] + moves +
                              [{"type": "pause", "duration": 100},
                               {"type": "pointerUp", "button": 0}]}
        self.call("POST", "/actions", {"actions": [pointer]})
        self.call("DELETE", "/actions")

    def key(self, text):
        keys = {"type": "key", "id": "keyboard", "actions": []}
        for ch in text:
            keys["actions"] += [{"type": "keyDown", "value": ch}, {"type": "keyUp", "value": ch}]
        self.call("POST", "/actions", {"actions": [keys]})
        self.call("DELETE", "/actions")

    def console(self):
        try:
            return self.call("POST", "/se/log", {"type": "browser"}) or []
        except WebDriverError:
            return []

    def kill(self):
        """Ends the browser at once, as a phone ends an app: nothing gets to save."""
        for process in (self.chromium, self.driver):
            if process.poll() is None:
                with contextlib.suppress(ProcessLookupError):
                    os.killpg(process.pid, signal.SIGKILL)
                process.wait()

    def close(self):
        self.kill()


# Scripts run in the page. The game answers where a named object is and what it shows.
WHERE = """
const name = arguments[0];
if (!window.Module || !Module.sudokuReady) return null;
const at = Module.ccall('sudoku_web_where', 'string', ['string'], [name]);
if (!at) return null;
const [x, y] = at.split(' ').map(Number);
const r = Module.canvas.getBoundingClientRect();
return [r.left + x, r.top + y];
"""
TEXT = """
if (!window.Module || !Module.sudokuReady) return null;
return Module.ccall('sudoku_web_text', 'string', ['string'], [arguments[0]]);
"""
# The lines a text wraps into: text, pixel size, width in pixels.
WRAP = """
if (!window.Module || !Module.sudokuReady) return null;
const lines = Module.ccall('sudoku_web_wrap', 'string', ['string', 'number', 'number'],
                           [arguments[0], arguments[1], arguments[2]]);
return lines.split('\\n').filter((line) => line.length > 0);
"""
