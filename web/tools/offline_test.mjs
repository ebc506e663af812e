// The hosted site keeps working offline: loaded once from a static server on 127.0.0.1, it
// must load and convert again after that server has stopped.
// Usage: node offline_test.mjs SITE_DIR
import { resolve } from 'node:path';
import { launchBrowser, useChineseLocale } from './browser.mjs';
import { serveSite } from './static_server.mjs';

const server = await serveSite(resolve(process.argv[2]));
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launchBrowser();
let failure = null;
try {
  const page = await browser.newPage();
  await useChineseLocale(page);
  await page.goto(url);
  await page.waitForSelector('body.ready');
  // The service worker has cached the site once it controls the page.
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
  await server.stopNow();
  await page.reload();
  await page.waitForSelector('body.ready', { timeout: 10000 });
  await page.click('#tab-3');
  await page.focus('#edKm2');
  await page.keyboard.type('1');
  const mu = await page.$eval('#edMu2', (input) => input.value);
  if (mu !== '1500') failure = `after the server stopped, 1 平方公里 showed ${mu} 亩, not 1500`;
} catch (error) {
  failure = `the site did not load again without its server: ${error.message}`;
} finally {
  await browser.close();
  server.close();
}
if (failure) {
  console.log(`FAILED: ${failure}`);
  process.exitCode = 1;
} else {
  console.log('the hosted site loaded and converted again after its server stopped');
}
