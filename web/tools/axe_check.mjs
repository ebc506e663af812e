// WCAG 2.1 A and AA on every tab in both layouts, and with each dialog open, by axe-core.
// Usage: node axe_check.mjs PAGE_FILE
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { resolve } from 'node:path';
import { launchBrowser, useChineseLocale } from './browser.mjs';

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const layouts = { desktop: { width: 1280, height: 800 }, phone: { width: 390, height: 844 } };

async function violationsOf(page, where) {
  // Evaluated through the debugging protocol, which the page's Content-Security-Policy allows.
  await page.evaluate(axeSource);
  const result = await page.evaluate(() => window.axe.run(document, {
    runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
  }));
  return result.violations.map((v) =>
    `${where}: ${v.id} (${v.impact}): ${v.help} — ${v.nodes.slice(0, 3).map((n) => n.target.join(' ')).join(', ')}`);
}

const browser = await launchBrowser();
const found = [];
let checked = 0;
try {
  const page = await browser.newPage();
  await useChineseLocale(page);
  for (const [layout, viewport] of Object.entries(layouts)) {
    await page.setViewport(viewport);
    await page.goto(`file://${resolve(process.argv[2])}`);
    await page.waitForSelector('body.ready');
    const tabs = await page.$$eval('[role="tab"]', (all) => all.map((tab) => tab.id));
    for (const tab of tabs) {
      await page.click(`#${tab}`);
      found.push(...await violationsOf(page, `${layout} ${tab}`));
      ++checked;
    }
    // The error dialog over the area tab.
    await page.click('#tab-3');
    await page.focus('#edKm2');
    await page.keyboard.type('1..');
    found.push(...await violationsOf(page, `${layout} error dialog`));
    await page.keyboard.press('Enter');
    // The About dialog with its memo shown.
    await page.click('#about-button');
    await page.click('#about .picture', { clickCount: 2 });
    found.push(...await violationsOf(page, `${layout} About dialog`));
    checked += 2;
  }
} finally {
  await browser.close();
}
for (const line of found) console.log(`FAILED: ${line}`);
console.log(`axe-core: ${found.length} WCAG 2.1 A/AA violations in ${checked} states (every tab in both layouts, the error and About dialogs)`);
process.exitCode = found.length === 0 ? 0 : 1;
