// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
// Loads the program behind the start screen, which comes with the page, and watches the page
// until the program is running: tells the pupil and the teacher, in words and to screen
// readers, when the drill cannot start, and keeps a press of the start button made before the
// program is ready. It is written into index.html ahead of every file it watches, so it is
// there even when all the others are missing; plain old JavaScript, so that a browser too old
// for the drill still reads it and says so.
(function () {
  'use strict';
  var state = 'loading';
  var pressed = false;
  var root = document.documentElement;
  // Without this mark, as when scripts are off, the page shows no drill, only what says so.
  root.setAttribute('data-drill', 'loading');

  var PUPIL =
    'ドリルを始められませんでした。ページを読み込み直してください。直らないときは、先生に知らせてください。';
  var BROWSERS =
    '動くブラウザー：Chrome と Edge は 97 以降、Safari は 16 以降（iPad は iPadOS 16 以降）、Firefox は 102 以降。';
  var COPYING =
    'サーバーのフォルダーを更新している途中なら、すべてのファイルをコピーし終えてから読み込み直してください。';
  var PROXY =
    'コピーが終わっても直らないときは、途中のプロキシ（キャッシュサーバー）が古い写しか途中までの写しを持っているのかもしれません。IT担当の方に、その写しを消してもらってください。';

  function show(teacher) {
    var drill = document.getElementById('Form1');
    if (drill) drill.hidden = true;
    var box = document.getElementById('failure');
    var pupil = document.createElement('p');
    pupil.textContent = PUPIL;
    var note = document.createElement('p');
    note.className = 'teacher';
    note.textContent = '（先生へ）' + teacher + BROWSERS;
    box.appendChild(pupil);
    box.appendChild(note);
    root.setAttribute('data-drill', 'failed');
  }

  // A build that the service worker kept and that does not start is not kept: the next visit
  // asks the server again. Only this folder's own worker and its caches: the drill in a folder
  // above this one, whose worker's scope covers this page too, keeps its own.
  function drop() {
    var workers = navigator.serviceWorker;
    if (!workers || !workers.controller) return;
    var folder = new URL('./', location.href).href;
    if (workers.controller.scriptURL.split('?')[0] !== folder + 'sw.js') return;
    workers.getRegistration().then(function (registration) {
      if (!registration || registration.scope !== folder) return;
      // The worker's caches, named as it names them.
      var prefix = 'sector-drill ' + registration.scope + ' ';
      return Promise.all([
        registration.unregister(),
        caches.keys().then(function (keys) {
          var deleted = [];
          for (var i = 0; i < keys.length; ++i) {
            if (keys[i].indexOf(prefix) === 0) deleted.push(caches['delete'](keys[i]));
          }
          return Promise.all(deleted);
        }),
      ]).then(function () {
        // For whoever watches the page: the browser has let go of this build.
        root.setAttribute('data-kept', 'dropped');
      });
    });
  }

  // `teacher` is the teacher's line, or a function that finds it out and hands it on.
  function fail(teacher) {
    if (state !== 'loading') return;
    state = 'failed';
    drop();
    var find =
      typeof teacher === 'function'
        ? teacher
        : function (say) {
            say(teacher);
          };
    find(function (text) {
      if (document.readyState === 'loading') {
        document.addEventListener('DOMContentLoaded', function () {
          show(text);
        });
      } else {
        show(text);
      }
    });
  }

  // A file of the build that did not come, or not as this page's build wrote it. The check of
  // its digest hides the server's answer, so the server is asked once more, to tell the teacher
  // which it was.
  function notLoaded(file) {
    return function (say) {
      var said = function (why, more) {
        say('「' + file + '」を読み込めませんでした（' + why + '）。' + COPYING + (more || ''));
      };
      if (!window.fetch) return said('サーバーにないか、中身がこのページの版と違います', PROXY);
      fetch(file, { method: 'HEAD', cache: 'no-store' }).then(
        function (response) {
          if (response.ok) said('中身がこのページの版のものと違います', PROXY);
          else said('サーバーの応答 ' + response.status);
        },
        function () {
          said('サーバーにつながりません');
        }
      );
    };
  }

  // The script and the style sheet: without either the drill cannot run or look right. A
  // picture or a font that does not come leaves the drill playable.
  window.addEventListener(
    'error',
    function (event) {
      var target = event.target;
      if (target === window) {
        fail('起動中にエラーが起きました（' + event.message + '）。');
      } else if (
        target.tagName === 'SCRIPT' ||
        (target.tagName === 'LINK' && target.rel === 'stylesheet')
      ) {
        fail(notLoaded(target.getAttribute('src') || target.getAttribute('href')));
      }
    },
    true
  );
  window.addEventListener('unhandledrejection', function (event) {
    fail('起動中にエラーが起きました（' + event.reason + '）。');
  });
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    fail('このブラウザーでは WebAssembly が使えないか、止められています。');
  }

  // The start button has the focus from the start, as autofocus would give it; but not inside
  // another site's page, whose own focus it would take (and where autofocus is refused).
  document.addEventListener('DOMContentLoaded', function () {
    var start = document.getElementById('Command1');
    if (start && window.top === window) start.focus();
  });

  // A click, a tap, a key or a screen reader's press on the start button before the program is
  // ready; it is made again once the program is.
  document.addEventListener(
    'click',
    function (event) {
      if (state === 'loading' && event.target && event.target.id === 'Command1') pressed = true;
    },
    true
  );

  // The program, its script and its WebAssembly, named and checked by their content. Both are
  // asked for while the start screen's own files are still coming, below them: once the page's
  // HTML is in, after half the time the HTML took to come. The start screen's files, asked for as
  // the HTML came in, take about as long again on a slow link; the program's answers, a round
  // trip after it is asked for, then follow theirs on the link rather than share it with them.
  // On a fast link that is at once.
  var asked = false;
  function preload(href, as, integrity) {
    var link = document.createElement('link');
    link.rel = 'preload';
    link.as = as;
    link.href = href;
    // The script's digest, as its element gives it; the WebAssembly's the script's own fetch
    // of it checks (browsers check none on a preload of a fetch).
    if (integrity) link.integrity = integrity;
    // As that fetch asks, or the preload is not taken.
    if (as === 'fetch') link.crossOrigin = 'anonymous';
    link.setAttribute('fetchpriority', 'low');
    document.head.appendChild(link);
  }
  function ask() {
    if (asked) return;
    asked = true;
    preload('@SCRIPT_FILE@', 'script', '@SCRIPT_INTEGRITY@');
    preload('@WASM_FILE@', 'fetch');
    afterPaint(run);
  }
  // Sooner where the start screen's pictures and style sheet are all in (or failed) before that
  // time is over, as on a fast link: then at once, before the page's load event.
  var parsed = false;
  var settled = [];
  function askIfIn() {
    if (!parsed || asked) return;
    var files = document.querySelectorAll('img, link[rel="stylesheet"]');
    for (var i = 0; i < files.length; ++i) {
      var file = files[i];
      if (file.tagName === 'IMG' ? !file.complete : settled.indexOf(file) < 0) return;
    }
    ask();
  }
  function settle(event) {
    if (event.target && event.target.tagName === 'LINK') settled.push(event.target);
    askIfIn();
  }
  document.addEventListener('load', settle, true);
  document.addEventListener('error', settle, true);
  function whenParsed() {
    parsed = true;
    var page =
      window.performance &&
      performance.getEntriesByType &&
      performance.getEntriesByType('navigation')[0];
    var took = page ? page.responseEnd - page.requestStart : 0;
    // However long a server or a cache on the way kept the HTML waiting, a quarter of a second
    // at most.
    setTimeout(ask, Math.min(took / 2, 250));
    askIfIn();
  }
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', whenParsed);
  else whenParsed();

  // The script is run once the start screen has been painted, so that its start does not hold
  // that paint back where the program comes quickly.
  var ran = false;
  function run() {
    if (ran) return;
    ran = true;
    var script = document.createElement('script');
    script.src = '@SCRIPT_FILE@';
    script.integrity = '@SCRIPT_INTEGRITY@';
    document.head.appendChild(script);
  }
  function afterPaint(then) {
    var painted =
      window.performance &&
      performance.getEntriesByName &&
      performance.getEntriesByName('first-contentful-paint');
    if (painted && painted.length) return then();
    var types = window.PerformanceObserver && PerformanceObserver.supportedEntryTypes;
    if (types && types.indexOf('paint') >= 0) {
      new PerformanceObserver(then).observe({ type: 'paint', buffered: true });
    } else {
      requestAnimationFrame(function () {
        setTimeout(then, 0);
      });
    }
    // A tab in the background paints nothing.
    setTimeout(then, document.hidden ? 0 : 500);
  }

  window.sectorDrill = {
    started: function () {
      if (state !== 'loading') return;
      state = 'started';
      root.setAttribute('data-drill', 'started');
      var start = document.getElementById('Command1');
      if (pressed && !start.hidden) start.click();
    },
    fileFailed: function (file) {
      fail(notLoaded(file));
    },
    wasmFailed: function (error) {
      fail('このブラウザーでは WebAssembly が使えないか、止められています（' + error + '）。');
    },
    startFailed: function (what) {
      fail('起動中にエラーが起きました（' + what + '）。');
    },
  };
})();
