// Debug mode (?debug=1 in the page's address): the game records what the
// player does from the first frame, in memory, and a "save replay" button
// downloads the recording so far as a touch script that the desktop game
// replays (pencatch --headless --script FILE).
(function () {
  var query = new URLSearchParams(typeof location !== 'undefined' ? location.search : '');
  if (query.get('debug') !== '1') return;
  Module.arguments.push('--debug');

  // The game calls this with the whole script, its closing frame count included.
  Module.downloadReplay = function (text) {
    var url = URL.createObjectURL(new Blob([text], { type: 'text/plain' }));
    var link = document.createElement('a');
    link.href = url;
    link.download = 'pencatch-replay.txt';
    document.body.appendChild(link);
    link.click();
    link.remove();
    // The download has its own copy by then.
    setTimeout(function () { URL.revokeObjectURL(url); }, 10000);
  };

  function addButton() {
    var button = document.createElement('button');
    button.id = 'save-replay';
    button.textContent = 'save replay';
    button.style.cssText = 'position:fixed;left:4px;bottom:4px;z-index:10;font:12px sans-serif;' +
      'padding:6px 8px;opacity:0.7;touch-action:manipulation';
    // A press on the button is the page's, not a touch of the game.
    ['touchstart', 'touchend', 'mousedown', 'mouseup', 'pointerdown', 'pointerup'].forEach(function (e) {
      button.addEventListener(e, function (ev) { ev.stopPropagation(); });
    });
    button.addEventListener('click', function () {
      if (Module.calledRun && Module._pencatch_save_replay) Module._pencatch_save_replay();
    });
    document.body.appendChild(button);
  }
  if (document.body) addButton();
  else document.addEventListener('DOMContentLoaded', addButton);
})();
