// Hosts the module: once the drill is on the page, a service worker keeps every file of this
// build so that it starts again without a network. A newer build's worker takes over only when
// this page has loaded all it needs, so no page ever mixes files of two builds.
Module['postRun'] = function () {
  if (!navigator.serviceWorker) return;
  var loaded = new Promise(function (done) {
    if (document.readyState === 'complete') done();
    else addEventListener('load', done);
  }).then(function () {
    return document.fonts.ready;
  });
  navigator.serviceWorker.register('sw.js').then(function (registration) {
    var activate = function (worker) {
      loaded.then(function () {
        worker.postMessage('activate');
      });
    };
    if (registration.waiting) activate(registration.waiting);
    registration.addEventListener('updatefound', function () {
      var worker = registration.installing;
      worker.addEventListener('statechange', function () {
        if (worker.state === 'installed' && navigator.serviceWorker.controller) activate(worker);
      });
    });
  });
};
