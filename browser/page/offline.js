// The offline copy: the service worker that keeps the page's files.
'use strict';

if ('serviceWorker' in navigator && !kParams.has('no-offline')) {
  navigator.serviceWorker.register('service_worker.js').catch(() => {});
}
