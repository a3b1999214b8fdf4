// The page's side of the game: the settings store's folder kept in IndexedDB, the sound
// started on the first touch, the back gesture, leaving the page, and fonts fetched late.
(function () {
  var dataFolder = '/home/web_user/.local/share/sudoku';

  // --- Storage: the data folder lives in IndexedDB. It is read before the game starts, and
  // written back right after any file in it changes (coalesced within one task).
  var syncing = false;
  var again = false;
  var queued = false;
  Module.sudokuSyncs = 0;
  function sync() {
    queued = false;
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.log('Saving to IndexedDB failed: ' + err);
      else Module.sudokuSyncs++;
      if (again) { again = false; sync(); }
    });
  }
  function changed(path) {
    if (!queued && typeof path === 'string' && path.indexOf(dataFolder) === 0) {
      queued = true;
      Promise.resolve().then(sync);
    }
  }
  Module.sudokuSync = sync;

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdirTree(dataFolder);
    FS.mount(IDBFS, {}, dataFolder);
    addRunDependency('sudoku-store');
    FS.syncfs(true, function (err) {
      if (err) console.log('Reading IndexedDB failed: ' + err + '; the game starts fresh');
      removeRunDependency('sudoku-store');
    });
    // Every way a file of the store changes: writes, truncation, removal and renames.
    var write = FS.write;
    FS.write = function (stream) {
      var n = write.apply(FS, arguments);
      changed(stream && stream.path);
      return n;
    };
    ['truncate', 'unlink', 'rename'].forEach(function (name) {
      var op = FS[name];
      FS[name] = function (path) {
        var r = op.apply(FS, arguments);
        changed(path);
        return r;
      };
    });
    var ftruncate = FS.ftruncate;
    FS.ftruncate = function (fd) {
      var r = ftruncate.apply(FS, arguments);
      var stream = FS.getStream(fd);
      changed(stream && stream.path);
      return r;
    };
  });

  // --- Sound: browsers start audio only from a touch, click or key.
  function resumeAudio() {
    var sdl = Module.SDL2;
    if (sdl && sdl.audioContext && sdl.audioContext.state !== 'running') {
      sdl.audioContext.resume();
    }
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
    window.addEventListener(type, resumeAudio, true);
  });

  // --- Back: one history entry of our own above the page's; going back from it is the
  // game's back key, and the entry is put back for the next one.
  var onTop = false;
  function pushTop() {
    if (!onTop) { history.pushState({ sudoku: 'top' }, ''); onTop = true; }
  }
  window.addEventListener('popstate', function () {
    onTop = false;
    if (Module._sudoku_web_back) Module._sudoku_web_back();
    pushTop();
  });
  // The game quit: back to wherever the player came from once the store is written. Where
  // there is nothing to go back to (an installed app opened fresh) the game stays.
  Module.sudokuLeave = function () {
    var go = function () {
      var steps = onTop ? -2 : -1;
      onTop = false;
      history.go(steps);
      setTimeout(pushTop, 1000);
    };
    if (syncing || queued) setTimeout(go, 300); else go();
  };

  Module.sudokuStarted = function () {
    var status = document.getElementById('status');
    if (status) status.remove();
    history.replaceState({ sudoku: 'base' }, '');
    pushTop();
    Module.sudokuReady = true;
  };

  // --- Frames: when the first was drawn, and each drawn frame's cost while recording.
  Module.sudokuFirstFrameMs = null;
  Module.sudokuFrameCosts = null;  // an array while recording
  Module.sudokuFrameDrawn = function (start, cost) {
    if (Module.sudokuFirstFrameMs === null) Module.sudokuFirstFrameMs = start + cost;
    if (Module.sudokuFrameCosts) Module.sudokuFrameCosts.push(cost);
  };

  // --- Fonts: the CJK collections are fetched the first time a text needs them.
  Module.sudokuFontsArrived = 0;
  Module.sudokuFetchFont = function (url, path) {
    fetch(url).then(function (r) {
      if (!r.ok) throw new Error(r.status + ' ' + r.statusText);
      return r.arrayBuffer();
    }).then(function (data) {
      FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
      FS.writeFile(path, new Uint8Array(data));
      Module.sudokuFontsArrived++;
      if (Module._sudoku_web_font_arrived) Module._sudoku_web_font_arrived();
    }).catch(function (e) {
      console.log('The font ' + url + ' could not be fetched: ' + e);
    });
  };
})();
