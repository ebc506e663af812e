// The error dialog as the user sees it, in both layouts, for the README.
// Usage: node error_screenshots.mjs PAGE_FILE OUT_DIR
import { join, resolve } from 'node:path';
import { launchBrowser, useChineseLocale } from './browser.mjs';

const [file, outDir] = process.argv.slice(2);
const browser = await launchBrowser();
try {
  const page = await browser.newPage();
  await useChineseLocale(page);
  for (const [layout, viewport] of [['desktop', { width: 1280, height: 800 }], ['phone', { width: 390, height: 844 }]]) {
    await page.setViewport(viewport);
    await page.goto(`file://${resolve(file)}`);
    await page.waitForSelector('body.ready');
    await page.click('#tab-3');
    await page.focus('#edKm2');
    await page.keyboard.type('1..');
    await page.screenshot({ path: join(outDir, `${layout}-error.png`) });
  }
} finally {
  await browser.close();
}
