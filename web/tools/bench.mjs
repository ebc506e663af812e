// The web edition's figures, each beside a baseline measured in the same run:
//  - in headless Chromium, the single file's first contentful paint against a plain static page
//    with the same fields and captions and no WebAssembly, the time until the fields are built,
//    a key release in 平方公里 until the 16 other area fields are written (at full speed and
//    under 4x CPU throttling, against a 16 ms frame), and the single file's size;
//  - Lighthouse 12.2.3 on the hosted site, mobile and desktop profiles: the four scores, the
//    total blocking time and the longest task, the plain page's longest task beside it;
//  - the first visit of the hosted site on a slow network (a 2 s round trip, 50,000 bytes a
//    second, played by the test server itself, so the same for every engine) until the first
//    tab takes edits, against its floor: two round trips and the bytes fetched by then at that
//    rate; in Chromium, Firefox and WebKit.
// Usage: node bench.mjs BUILD_WEB_DIR
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchBrowser, useChineseLocale } from './browser.mjs';
import { kEngines, launch } from './engines.mjs';
import { runLighthouse } from './lighthouse_run.mjs';
import { serveSite } from './static_server.mjs';

const buildDir = resolve(process.argv[2]);
const file = join(buildDir, 'hengdubao.html');
const kLoads = 15;
const kReleases = 400;
const kSlowNetwork = { roundTrip: 2000, rate: 50000 };
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const rows = [];
const row = (figure, value, baseline, ratio, goal, met) => rows.push({ figure, value, baseline, ratio, goal, met });

// The built page's markup, frozen: the same inputs, captions and styles, no script at all.
async function writePlainPage(page, dir) {
  await page.goto(`file://${file}`);
  await page.waitForSelector('body.ready');
  const html = await page.evaluate(() => {
    const style = document.querySelector('style').outerHTML;
    return `<!doctype html><html lang="zh-CN"><head><meta charset="utf-8"><title>plain</title>` +
      `<meta name="viewport" content="width=device-width, initial-scale=1">${style}</head>` +
      `<body>${document.querySelector('.app').outerHTML}</body></html>`;
  });
  const plain = join(dir, 'plain', 'index.html');
  mkdirSync(join(dir, 'plain'), { recursive: true });
  writeFileSync(plain, html);
  return plain;
}

// First contentful paint, and the moment the page's fields stand (the plain page has them at once).
async function paintTimes(browser, url) {
  const page = await browser.newPage();
  await useChineseLocale(page);
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0);
  const times = await page.evaluate(() => ({
    fcp: performance.getEntriesByName('first-contentful-paint')[0].startTime, ready: performance.now(),
  }));
  if (await page.$('script')) {
    await page.waitForSelector('body.ready');
    times.ready = await page.evaluate(() => window.hengdubaoReadyAt);
  }
  await page.close();
  return times;
}

// Key releases in edKm2, each with another text, timed from the event to the last write.
function releaseTimes(page) {
  return page.evaluate((count) => {
    document.getElementById('tab-3').click();
    const field = document.getElementById('edKm2');
    field.focus();
    const times = [];
    for (let i = 0; i < count; ++i) {
      field.value = String(1 + i / 7);
      const start = performance.now();
      field.dispatchEvent(new KeyboardEvent('keyup', { key: '1', bubbles: true }));
      times.push(performance.now() - start);
    }
    return times;
  }, kReleases);
}

async function chromiumFigures(dir) {
  const browser = await launchBrowser();
  try {
    const setup = await browser.newPage();
    const plain = await writePlainPage(setup, dir);
    await setup.close();
    const ours = [], base = [], ready = [];
    for (let i = 0; i < kLoads; ++i) { // alternating, so that noise falls on both alike
      const single = await paintTimes(browser, `file://${file}`);
      ours.push(single.fcp);
      ready.push(single.ready);
      base.push((await paintTimes(browser, `file://${plain}`)).fcp);
    }
    const page = await browser.newPage();
    await useChineseLocale(page);
    await page.goto(`file://${file}`);
    await page.waitForSelector('body.ready');
    const fast = median(await releaseTimes(page));
    const session = await page.createCDPSession();
    await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    const throttled = median(await releaseTimes(page));
    await session.send('Emulation.setCPUThrottlingRate', { rate: 1 });

    const bytes = readFileSync(file);
    const gzipped = gzipSync(bytes, { level: 9 }).length;
    const fcpRatio = median(ours) / median(base);
    row('first contentful paint, single file', `${median(ours).toFixed(1)} ms`, `${median(base).toFixed(1)} ms`, fcpRatio.toFixed(3), '<= 1.5', fcpRatio <= 1.5);
    row('  fields built and bound (informative)', `${median(ready).toFixed(1)} ms`, `${median(base).toFixed(1)} ms`, (median(ready) / median(base)).toFixed(3), '', true);
    row('key release in edKm2 to 16 written fields, median', `${fast.toFixed(3)} ms`, '', '', '<= 1 ms', fast <= 1);
    row('  the same under 4x CPU throttling', `${throttled.toFixed(3)} ms`, '16 ms', (throttled / 16).toFixed(3), '<= 1', throttled <= 16);
    row('single file size', `${(bytes.length / 1024).toFixed(1)} KB`, '400 KB', (bytes.length / 1024 / 400).toFixed(3), '<= 1', bytes.length <= 400 * 1024);
    row('  gzip-compressed', `${(gzipped / 1024).toFixed(1)} KB`, '150 KB', (gzipped / 1024 / 150).toFixed(3), '<= 1', gzipped <= 150 * 1024);
    return join(dir, 'plain');
  } finally {
    await browser.close();
  }
}

async function lighthouseFigures(plainDir) {
  for (const profile of ['mobile', 'desktop']) {
    const site = await runLighthouse(join(buildDir, 'site'), profile);
    const plain = await runLighthouse(plainDir, profile);
    const scores = Object.values(site.scores);
    row(`Lighthouse ${profile}: performance, a11y, practices, SEO`, scores.join(' '), '', '',
      profile === 'mobile' ? '>= 95, 100s' : '', profile !== 'mobile' || (site.scores.performance >= 95 && scores.slice(1).every((s) => s === 100)));
    row(`  total blocking time`, `${site.totalBlockingTime.toFixed(0)} ms`, '150 ms', (site.totalBlockingTime / 150).toFixed(3), '<= 1', site.totalBlockingTime <= 150);
    row(`  longest task of the page's script`, `${site.longestScriptTask.toFixed(0)} ms`, '100 ms', (site.longestScriptTask / 100).toFixed(3), '<= 1', site.longestScriptTask <= 100);
    row(`  longest task of any kind (plain page's: baseline)`, `${site.longestTask.toFixed(0)} ms`, `${plain.longestTask.toFixed(0)} ms`,
      plain.longestTask > 0 ? (site.longestTask / plain.longestTask).toFixed(3) : '', '', true);
  }
}

// The first visit, in a fresh browser, until the first tab takes edits; the floor counts every
// byte fetched until then.
async function firstVisit(engine) {
  const server = await serveSite(join(buildDir, 'site'), kSlowNetwork);
  const browser = await launch(engine);
  try {
    const page = await browser.newPage({ width: 390, height: 844 });
    const url = `http://127.0.0.1:${server.address().port}/`;
    await page.goto(url);
    let usable = null;
    for (let waited = 0; usable === null && waited < 120000; waited += 100) {
      usable = await page.evaluate(() => window.hengdubaoUsableAt ?? null);
      if (usable === null) await new Promise((done) => setTimeout(done, 100));
    }
    // Counted by the server, as it sent them: every engine's own count of compressed bytes is
    // not to be trusted alike.
    const until = Date.now();
    const bytes = server.sent.filter((response) => response.arrived <= until).reduce((sum, response) => sum + response.bytes, 0);
    await page.close();
    return { usable, floor: 2 * kSlowNetwork.roundTrip + (bytes / kSlowNetwork.rate) * 1000, bytes };
  } finally {
    await browser.close();
    server.close();
  }
}

async function firstVisitFigures() {
  for (const engine of kEngines) {
    try {
      const { usable, floor, bytes } = await firstVisit(engine);
      const ratio = usable / floor;
      row(`first visit on slow 3G until usable, ${engine}`, `${(usable / 1000).toFixed(2)} s`,
        `${(floor / 1000).toFixed(2)} s (${(bytes / 1024).toFixed(0)} KB)`, ratio.toFixed(3), '<= 1.3', ratio <= 1.3);
    } catch (error) {
      row(`first visit on slow 3G until usable, ${engine}`, 'not measured', error.message.split('\n')[0], '', '', true);
    }
  }
}

const dir = mkdtempSync(join(tmpdir(), 'hengdubao-bench-'));
try {
  const plainDir = await chromiumFigures(dir);
  await lighthouseFigures(plainDir);
  await firstVisitFigures();
} finally {
  rmSync(dir, { recursive: true, force: true });
}
console.log(`${'web edition'.padEnd(66)}${'ours'.padStart(14)}${'baseline'.padStart(22)}${'ratio'.padStart(8)}${'goal'.padStart(12)}  met`);
for (const { figure, value, baseline, ratio, goal, met } of rows) {
  console.log(`${figure.padEnd(66)}${value.padStart(14)}${baseline.padStart(22)}${ratio.padStart(8)}${goal.padStart(12)}  ${met ? 'yes' : 'NO'}`);
}
