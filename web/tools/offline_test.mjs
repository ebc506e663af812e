// The hosted site keeps working offline, in one engine: loaded once from a static server on
// 127.0.0.1, it must load and convert again after that server has stopped. Its service worker
// must have taken what the first visit fetched from the browser's cache: no file was asked of
// the server twice. A link with a query (?q=) loads offline as well. In Chromium the site must
// also be installable as an app.
// Usage: node offline_test.mjs SITE_DIR [chromium|firefox|webkit]
import { resolve } from 'node:path';
import { launch } from './engines.mjs';
import { serveSite } from './static_server.mjs';

const engine = process.argv[3] ?? 'chromium';
const server = await serveSite(resolve(process.argv[2]));
const url = `http://127.0.0.1:${server.address().port}/`;
const browser = await launch(engine);
let failure = null;
let fetched = 0;

async function waitFor(page, condition, what, patience = 20000) {
  for (let waited = 0; !(await page.evaluate(condition)); waited += 100) {
    if (waited > patience) throw new Error(`${what} did not happen within ${patience / 1000} s`);
    await new Promise((done) => setTimeout(done, 100));
  }
}

try {
  const page = await browser.newPage();
  await page.goto(url);
  await waitFor(page, () => document.body?.classList.contains('ready') ?? false, 'the first load');
  // The service worker has cached the site once it controls the page.
  await waitFor(page, () => navigator.serviceWorker?.controller != null, 'the service worker taking control');
  // WebKit's service workers fetch past the page's HTTP cache: there the files the page has
  // already fetched come a second time, once, after the page is up.
  const twice = server.requests.filter((path, index) => server.requests.indexOf(path) !== index);
  if (twice.length > 0 && engine !== 'webkit') failure = `the first visit fetched these again: ${[...new Set(twice)].join(', ')}`;
  fetched = server.requests.length;
  // Chromium can install the site as an app: its own check finds nothing missing.
  if (page.session) {
    const { installabilityErrors } = await page.session.send('Page.getInstallabilityErrors');
    if (installabilityErrors.length > 0) failure ??= `not installable: ${installabilityErrors.map((e) => e.errorId).join(', ')}`;
  }
  await server.stopNow();
  await page.goto(url);
  await waitFor(page, () => document.body?.classList.contains('ready') ?? false, 'the load without the server', 10000);
  await page.click('#tab-3');
  await page.evaluate(() => document.getElementById('edKm2').focus());
  await page.press('1');
  const mu = await page.evaluate(() => document.getElementById('edMu2').value);
  if (mu !== '1500') failure ??= `after the server stopped, 1 平方公里 showed ${mu} 亩, not 1500`;
  // A search from the address bar (?q=) while offline: the same cached page answers it.
  await page.goto(`${url}?q=${encodeURIComponent('英寸')}`);
  await waitFor(page, () => document.body?.classList.contains('ready') ?? false, 'the load of ?q= without the server', 10000);
  const lines = await page.evaluate(() => document.querySelectorAll('#find-list [role="option"]').length);
  if (lines === 0) failure ??= 'after the server stopped, ?q=英寸 showed no answer';
} catch (error) {
  failure = `the site did not load again without its server: ${error.message}`;
} finally {
  await browser.close();
  server.close();
}
if (failure) {
  console.log(`FAILED (${engine}): ${failure}`);
  process.exitCode = 1;
} else {
  console.log(`${engine}: the hosted site loaded and converted again after its server stopped; ` +
    `its first visit made ${fetched} requests for ${new Set(server.requests).size} files`);
}
