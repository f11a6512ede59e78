// Start-up of the game's page, run before main(): the save folder on the
// browser's lasting storage (IndexedDB), read in before the game starts;
// the options the page address may carry; the frame notices the page uses.
var SAVE_DIR = '/save';

Module.arguments = Module.arguments || [];
(function () {
  // Only these options may come from the address (?seed=4&log=1): nothing
  // that names a file or a folder.
  var query = new URLSearchParams(typeof location !== 'undefined' ? location.search : '');
  var seed = query.get('seed');
  if (seed !== null && /^[0-9]{1,10}$/.test(seed)) Module.arguments.push('--seed', seed);
  if (query.get('log') === '1') Module.arguments.push('--log');
  Module.arguments.push('--data-dir', SAVE_DIR);
})();

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir(SAVE_DIR);
  FS.mount(IDBFS, {}, SAVE_DIR);
  addRunDependency('load saves');
  FS.syncfs(true, function (error) {
    if (error) console.warn('saves: the stored saves could not be read (' + error + '); starting fresh');
    removeRunDependency('load saves');
  });
});

// Called after every save. One flush at a time; a save that comes during one
// is flushed right after it.
(function () {
  var flushing = false, again = false;
  Module.flushSaves = function () {
    if (flushing) { again = true; return; }
    flushing = true;
    FS.syncfs(false, function (error) {
      flushing = false;
      if (error) console.warn('saves: could not be stored (' + error + ')');
      if (Module.onSavesFlushed) Module.onSavesFlushed(error);
      if (again) { again = false; Module.flushSaves(); }
    });
  };
})();

// Sound: browsers let audio start only from a user gesture, and a touch
// counts as one when it ends (emscripten's OpenAL resumes once, on
// touchstart, which phones refuse). Every gesture resumes the game's audio
// until it runs; a hidden page goes quiet and comes back with its sound.
(function () {
  var gestures = ['touchend', 'pointerup', 'mouseup', 'click', 'keydown'];
  function audioContexts() {
    var out = [];
    if (typeof AL !== 'undefined' && AL.contexts)
      for (var id in AL.contexts) if (AL.contexts[id] && AL.contexts[id].audioCtx) out.push(AL.contexts[id].audioCtx);
    return out;
  }
  function resume() {
    if (document.hidden) return;
    audioContexts().forEach(function (ac) {
      if (ac.state === 'suspended') ac.resume().catch(function () {});
    });
  }
  gestures.forEach(function (e) { document.addEventListener(e, resume, true); });
  document.addEventListener('visibilitychange', function () {
    // Leaving the page: what was written since the last save (the analytics
    // lines) goes to lasting storage too.
    if (document.hidden && Module.flushSaves) Module.flushSaves();
    audioContexts().forEach(function (ac) {
      if (document.hidden && ac.state === 'running') ac.suspend();
      else if (!document.hidden && ac.state === 'suspended') ac.resume().catch(function () {});
    });
  });
})();

