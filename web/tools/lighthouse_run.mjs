// Lighthouse 12.2.3 (pinned: later versions need a newer Node than Debian's) on the hosted site,
// served as the README asks, in Debian's Chromium: the four categories' scores, the total blocking
// time and the longest main-thread task, for the mobile or the desktop profile.
// Usage: node lighthouse_run.mjs SITE_DIR [mobile|desktop]
import { resolve } from 'node:path';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';
import { serveSite } from './static_server.mjs';

export async function runLighthouse(siteDir, profile) {
  const server = await serveSite(resolve(siteDir));
  const chrome = await chromeLauncher.launch({
    chromePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    chromeFlags: ['--headless=new', '--no-sandbox', '--disable-background-networking', '--disable-component-update'],
  });
  try {
    const url = `http://127.0.0.1:${server.address().port}/`;
    const result = await lighthouse(url, { port: chrome.port, output: 'json', logLevel: 'error' },
      profile === 'desktop' ? desktopConfig : undefined);
    const { categories, audits } = result.lhr;
    const tasks = audits['long-tasks']?.details?.items ?? [];
    const longest = (list) => list.reduce((most, task) => Math.max(most, task.duration), 0);
    return {
      scores: Object.fromEntries(Object.entries(categories).map(([id, c]) => [id, Math.round(c.score * 100)])),
      totalBlockingTime: audits['total-blocking-time'].numericValue,
      // Lighthouse lists tasks of 50 ms and more, each with the script it ran, where it knows
      // one; the navigation's own work is "Unattributable".
      longestTask: longest(tasks),
      longestScriptTask: longest(tasks.filter((task) => task.url.endsWith('.js'))),
      longestTaskUrl: tasks.sort((a, b) => b.duration - a.duration)[0]?.url ?? '',
      failing: Object.values(audits).filter((a) => a.score !== null && a.score < 1 && a.scoreDisplayMode === 'binary').map((a) => a.id),
      metrics: Object.fromEntries(['first-contentful-paint', 'largest-contentful-paint', 'speed-index', 'interactive']
        .map((id) => [id, Math.round(audits[id].numericValue)])),
    };
  } finally {
    await chrome.kill();
    server.close();
  }
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const report = await runLighthouse(process.argv[2], process.argv[3] ?? 'mobile');
  console.log(JSON.stringify(report, null, 1));
}
