// Runs inside the game's module before it starts: where its files are, where progress is kept,
// and the page's life (back gesture, going out of sight, the first touch that lets sound play).

Module.preRun = [].concat(Module.preRun || []);
Module.preRun.push(function () {
  // The data file holds the levels and sounds (/assets) and the fonts (/fonts).
  ENV.VOLTINA_ASSETS = '/assets';
  ENV.VOLTINA_FONTS = '/fonts';
  // SDL names /libsdl/<org>/<app>/ as the data folder: it lives on the browser's persistent
  // storage, read in before the game starts.
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('voltina-progress');
  FS.syncfs(true, function (err) {
    if (err) console.warn('voltina: saved progress could not be read:', err);
    removeRunDependency('voltina-progress');
  });
});

// The progress store calls this after every flush: the files written go to persistent storage.
// One write at a time; a flush during a write is written right after it.
(function () {
  var writing = false;
  var again = false;
  Module.voltinaSyncs = 0;
  Module.voltinaSyncIdle = function () { return !writing && !again; };
  Module.voltinaSyncFiles = function () {
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    FS.syncfs(false, function (err) {
      writing = false;
      if (err) console.warn('voltina: progress could not be written to storage:', err);
      else Module.voltinaSyncs++;
      if (again) {
        again = false;
        Module.voltinaSyncFiles();
      }
    });
  };
})();

if (typeof window !== 'undefined') {
  (function () {
    var running = function () { return Module.calledRun && !ABORT; };
    // Out of sight: the game flushes its progress and stops until it is seen again. pagehide
    // comes when the tab is closed or the page is left.
    document.addEventListener('visibilitychange', function () {
      if (running()) Module._voltina_page_hidden(document.hidden ? 1 : 0);
    });
    window.addEventListener('pagehide', function () {
      if (running()) Module._voltina_page_hidden(1);
    });
    window.addEventListener('pageshow', function (e) {
      if (e.persisted && running()) Module._voltina_page_hidden(0);
    });
    // The browser's back gesture is the phone's back key: an entry of our own stays on the
    // history, and going back from it is handed to the game.
    history.pushState({ voltina: true }, '');
    window.addEventListener('popstate', function () {
      history.pushState({ voltina: true }, '');
      if (running()) Module._voltina_back();
    });
    // Browsers let sound start only from a touch, click or key: the first one wakes SDL's audio.
    var wake = function () {
      var ctx = Module.SDL2 && Module.SDL2.audioContext;
      if (ctx && ctx.state === 'suspended') ctx.resume();
    };
    ['touchend', 'pointerup', 'click', 'keydown'].forEach(function (name) {
      document.addEventListener(name, wake, { capture: true, passive: true });
    });
  })();
}
