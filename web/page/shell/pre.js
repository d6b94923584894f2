// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Hosts the module. Its WebAssembly must be the very bytes this script was built with: the
// page's build writes their name and digest in here, and the browser checks them. The page's
// start-up watch (in index.html) hears when the drill is on the page or cannot start. Then a
// service worker keeps the build for working offline. The start-up watch has asked for the
// WebAssembly already, by the same name and digest: this fetch takes that answer.

Module['instantiateWasm'] = function (imports, receive) {
  var file = '@WASM_FILE@';
  var boot = window.sectorDrill;
  fetch(file, { integrity: '@WASM_INTEGRITY@', credentials: 'same-origin' }).then(
    function (response) {
      if (!response.ok) {
        boot.fileFailed(file);
        return;
      }
      var bytes = response.clone();
      var compiled = WebAssembly.instantiateStreaming
        ? WebAssembly.instantiateStreaming(response, imports)
        : Promise.reject();
      // A server that does not send application/wasm: compiled from the bytes instead.
      compiled
        .catch(function () {
          return bytes.arrayBuffer().then(function (buffer) {
            return WebAssembly.instantiate(buffer, imports);
          });
        })
        .then(
          function (result) {
            receive(result.instance, result.module);
          },
          function (error) {
            boot.wasmFailed(error);
          }
        );
    },
    function () {
      boot.fileFailed(file);
    }
  );
  return {};
};

Module['onAbort'] = function (what) {
  window.sectorDrill.startFailed(what);
};

Module['postRun'] = function () {
  window.sectorDrill.started();
  // The faces the start screen does not show, the fixed-pitch one and the rest of the
  // proportional one, are first needed once it is pressed: asked for now, not beside the
  // program, whose bytes they would share the link with.
  var faces = document.fonts
    ? Promise.all([
        document.fonts.load('1em "Drill Gothic"'),
        document.fonts.load('1em "Drill PGothic"', '発'),
      ])
    : Promise.resolve();
  if (!navigator.serviceWorker) return;
  // What only working offline needs after all the page shows, the faces too, so that it does not
  // compete with them, nor, on a link a class shares, with the classmates' program for longer
  // than it must.
  var shown = new Promise(function (done) {
    if (document.readyState === 'complete') done();
    else addEventListener('load', done);
  });
  var settled = function () {};
  Promise.all([shown, faces.then(settled, settled)])
    .then(keepServersBuild)
    .then(function () {
      // For whoever watches the page: the check is over, and what it found is with the browser.
      document.documentElement.setAttribute('data-update', 'checked');
    });
};

// An address that no cache has seen, so that the server itself answers.
function unique() {
  return Date.now().toString(36) + Math.random().toString(36).slice(2);
}

// The build of a worker of this page, as the page that registered it was told by the server.
function buildOf(worker) {
  return worker ? new URL(worker.scriptURL).searchParams.get('build') : null;
}

// Asks the server which build it holds, past every cache: a proxy that keeps old copies, or an
// ETag that stayed the same because the new files were copied with their times, would answer
// "unchanged" for the server. When that is not the build this folder's worker keeps, the
// server's is registered under an address of its own, and its worker fetches and checks it
// whole. On a visit without a network, nothing changes.
function keepServersBuild() {
  var folder = new URL('./', location.href).href;
  var asked = fetch('build.txt?check=' + unique(), { cache: 'no-store' })
    .then(function (response) {
      return response.ok ? response.text() : '';
    })
    .then(function (text) {
      text = text.trim();
      return /^[0-9a-f]{16}$/.test(text) ? text : null;
    });
  return Promise.all([asked, navigator.serviceWorker.getRegistration()])
    .then(function (found) {
      var build = found[0];
      // Only this folder's own: the drill in a folder above this one has a registration that
      // covers this page too.
      var registration = found[1] && found[1].scope === folder ? found[1] : null;
      if (registration) {
        var newest = registration.installing || registration.waiting || registration.active;
        if (!build || buildOf(newest) === build) return takeOverWhenKept(registration);
      }
      // A server without the build's version: the worker as it has it.
      var script = build ? 'sw.js?build=' + build + '&check=' + unique() : 'sw.js';
      keepRedirect();
      return navigator.serviceWorker
        .register(script, { updateViaCache: 'none' })
        .then(takeOverWhenKept);
    })
    .catch(function () {});
}

// The folder's address without its slash, as a pupil may type it, is outside the worker's scope:
// the server sends it on to the folder. Fetched once, that redirect is kept by the browser, and
// the address opens the kept drill without a network too.
function keepRedirect() {
  var bare = location.pathname.replace(/\/[^/]*$/, '');
  if (bare) fetch(bare, { redirect: 'manual' }).catch(function () {});
}

// A new build takes over as soon as its worker has kept it whole. Chromium sets such a worker
// aside, waiting, when the one before is started again at that moment (for a fetch of this
// page); told once more, it takes over. So while one waits, it is told again, for a while.
function takeOverWhenKept(registration) {
  var tries = 0;
  function tell() {
    var waiting = registration.waiting;
    if (!waiting || ++tries > 15) return;
    waiting.postMessage('take over');
    setTimeout(tell, 2000);
  }
  function watch(worker) {
    if (!worker) return;
    worker.addEventListener('statechange', function () {
      if (worker.state !== 'installed') return;
      tries = 0;
      setTimeout(tell, 1000);
    });
  }
  watch(registration.installing);
  registration.addEventListener('updatefound', function () {
    watch(registration.installing);
  });
  tell();
}
