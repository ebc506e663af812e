// The hosted site keeps working offline: its service worker serves every file from its cache.
if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js');
