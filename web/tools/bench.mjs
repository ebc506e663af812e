// The web edition's figures, as ratios within one run in headless Chromium:
//  - first contentful paint of the single file against a plain static page with the same
//    fields and captions and no WebAssembly, and the time until the fields are built;
//  - a key release in 平方公里 until the 16 other area fields are written, median, at full
//    speed and under 4x CPU throttling (against a 16 ms frame);
//  - the single file's size, raw and gzip-compressed.
// Usage: node bench.mjs PAGE_FILE
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launchBrowser, useChineseLocale } from './browser.mjs';

const file = resolve(process.argv[2]);
const kLoads = 15;
const kReleases = 400;
const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The built page's markup, frozen: the same inputs, captions and styles, no script at all.
async function writePlainPage(page, dir) {
  await page.goto(`file://${file}`);
  await page.waitForSelector('body.ready');
  const html = await page.evaluate(() => {
    const style = document.querySelector('style').outerHTML;
    return `<!doctype html><html lang="zh-CN"><head><meta charset="utf-8"><title>plain</title>${style}</head>` +
      `<body>${document.querySelector('header').outerHTML}${document.querySelector('main').outerHTML}</body></html>`;
  });
  const plain = join(dir, 'plain.html');
  writeFileSync(plain, html);
  return plain;
}

// First contentful paint, and the moment the page's fields stand (the plain page has them at once).
async function paintTimes(browser, url) {
  const page = await browser.newPage();
  await useChineseLocale(page);
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0);
  const times = await page.evaluate(async () => {
    const fcp = performance.getEntriesByName('first-contentful-paint')[0].startTime;
    const ready = document.body.classList.contains('ready') || !document.querySelector('script')
      ? performance.now() : null;
    return { fcp, ready };
  });
  if (await page.$('script')) {
    await page.waitForSelector('body.ready');
    times.ready = await page.evaluate(() => window.hengdubaoReadyAt ?? performance.now());
  }
  await page.close();
  return times;
}

// Key releases in edKm2, each with another text, timed from the event to the last write.
async function releaseTimes(page) {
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

const dir = mkdtempSync(join(tmpdir(), 'hengdubao-bench-'));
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
  const row = (figure, value, baseline, ratio, goal, met) =>
    console.log(`${figure.padEnd(52)}${value.padStart(12)}${baseline.padStart(12)}${ratio.padStart(9)}${goal.padStart(11)}  ${met ? 'yes' : 'NO'}`);
  console.log(`${'web edition (headless Chromium)'.padEnd(52)}${'ours'.padStart(12)}${'baseline'.padStart(12)}${'ratio'.padStart(9)}${'goal'.padStart(11)}  met`);
  const fcpRatio = median(ours) / median(base);
  row('first contentful paint, single file', `${median(ours).toFixed(1)} ms`, `${median(base).toFixed(1)} ms`, fcpRatio.toFixed(3), '<= 1.5', fcpRatio <= 1.5);
  row('  fields built and bound (informative)', `${median(ready).toFixed(1)} ms`, `${median(base).toFixed(1)} ms`, (median(ready) / median(base)).toFixed(3), '', true);
  row('key release in edKm2 to 16 written fields, median', `${fast.toFixed(3)} ms`, '', '', '<= 1 ms', fast <= 1);
  row('  the same under 4x CPU throttling', `${throttled.toFixed(3)} ms`, '16 ms', (throttled / 16).toFixed(3), '<= 1', throttled <= 16);
  row('single file size', `${(bytes.length / 1024).toFixed(1)} KB`, '400 KB', (bytes.length / 1024 / 400).toFixed(3), '<= 1', bytes.length <= 400 * 1024);
  row('  gzip-compressed', `${(gzipped / 1024).toFixed(1)} KB`, '150 KB', (gzipped / 1024 / 150).toFixed(3), '<= 1', gzipped <= 150 * 1024);
} finally {
  await browser.close();
  rmSync(dir, { recursive: true, force: true });
}
