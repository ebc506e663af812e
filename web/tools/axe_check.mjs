// WCAG 2.1 A and AA by axe-core, in one engine: every tab in the desktop arrangement and in a
// phone's column, with the find box's list open (answers, and recent queries), with each dialog
// open, in the light and the dark colour scheme and, where the
// engine can emulate them, under forced colours.
// Usage: node axe_check.mjs PAGE_FILE [chromium|firefox|webkit]
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { resolve } from 'node:path';
import { launch } from './engines.mjs';

const url = `file://${resolve(process.argv[2])}`;
const engine = process.argv[3] ?? 'chromium';
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const layouts = { desktop: { width: 1280, height: 800 }, phone: { width: 390, height: 844 } };

async function violationsOf(page, where) {
  // Evaluated through the driver, which the page's Content-Security-Policy lets through.
  if (!(await page.evaluate(() => typeof window.axe !== 'undefined'))) await page.inject(axeSource);
  const result = await page.evaluate(() => window.axe.run(document, {
    runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
  }).then((run) => run.violations.map((v) => ({ id: v.id, impact: v.impact, help: v.help,
    nodes: v.nodes.slice(0, 3).map((n) => n.target.join(' ')) }))));
  return result.map((v) => `${where}: ${v.id} (${v.impact}): ${v.help} — ${v.nodes.join(', ')}`);
}

const clickOn = (page, selector, count = 1) => page.click(selector, { count });

async function checkScheme(options, scheme, found) {
  const browser = await launch(engine, options);
  let checked = 0;
  try {
    for (const [layout, viewport] of Object.entries(layouts)) {
      const page = await browser.newPage(viewport);
      await page.goto(url);
      while (!(await page.evaluate(() => document.body.classList.contains('ready')))) await new Promise((done) => setTimeout(done, 50));
      const where = `${scheme} ${layout}`;
      const tabs = await page.evaluate(() => [...document.querySelectorAll('[role="tab"]')].map((tab) => tab.id));
      for (const tab of tabs) {
        await clickOn(page, `#${tab}`);
        found.push(...await violationsOf(page, `${where} ${tab}`));
        ++checked;
      }
      // The find box with its list open, a line chosen by Down.
      await page.evaluate(() => document.getElementById('find').focus());
      for (const character of '分') await page.press(character);
      await page.press('ArrowDown');
      found.push(...await violationsOf(page, `${where} find list`));
      // Chosen, it is a recent query, which the emptied box lists.
      await page.press('Enter');
      await page.evaluate(() => { const box = document.getElementById('find'); box.focus(); box.select(); });
      await page.press('Backspace');
      await page.press('ArrowDown');
      found.push(...await violationsOf(page, `${where} recent queries`));
      await page.press('Escape');
      // The settings dialog.
      await clickOn(page, '#settings-button');
      found.push(...await violationsOf(page, `${where} settings dialog`));
      await page.press('Escape');
      checked += 3;
      // The error dialog over the area tab.
      await clickOn(page, '#tab-3');
      await page.evaluate(() => document.getElementById('edKm2').focus());
      for (const character of '1..') await page.press(character);
      found.push(...await violationsOf(page, `${where} error dialog`));
      await page.press('Enter');
      // The About dialog with its memo shown.
      await clickOn(page, '#about-button');
      await clickOn(page, '#about .picture', 2);
      found.push(...await violationsOf(page, `${where} About dialog`));
      checked += 2;
      await page.close();
    }
  } finally {
    await browser.close();
  }
  return checked;
}

const found = [];
let checked = 0;
const schemes = [['light', { colorScheme: 'light' }], ['dark', { colorScheme: 'dark' }]];
const probe = await launch(engine);
if (probe.can.forcedColors) schemes.push(['forced colours', { forcedColors: true }]);
await probe.close();
for (const [scheme, options] of schemes) checked += await checkScheme(options, scheme, found);
for (const line of found) console.log(`FAILED (${engine}): ${line}`);
console.log(`${engine}: axe-core found ${found.length} WCAG 2.1 A/AA violations in ${checked} states ` +
  `(every tab in both layouts, the find list, its recent queries, the settings, error and About dialogs; ${schemes.map(([name]) => name).join(', ')})`);
process.exitCode = found.length === 0 ? 0 : 1;
