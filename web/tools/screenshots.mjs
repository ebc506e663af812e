// The README's pictures of the web edition on other screens, in one engine: a tablet and a
// landscape phone (touch screens), a 1920x1080 desktop, the dark colour scheme and, where the
// engine can emulate them, forced colours. Each shows a tab with a value typed. Then the find
// box with its list open on a phone, a tablet and a desktop, in the light and the dark scheme,
// and under forced colours. Then each way the boxes may write (经典, 精确：九位小数, 精确：有效数字),
// chosen in the settings dialog, in Chinese and in German with its decimal comma.
// Usage: node screenshots.mjs PAGE_FILE OUT_DIR [chromium|firefox|webkit]
import { mkdirSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { launch } from './engines.mjs';

const url = `file://${resolve(process.argv[2])}`;
const out = process.argv[3];
const engine = process.argv[4] ?? 'chromium';

// name, browser options, viewport, tab, field, what is typed
const kViews = [
  ['tablet-820x1180', { touch: true }, [820, 1180], 3, 'edKm2', '1'],
  ['landscape-phone-844x390', { touch: true }, [844, 390], 3, 'edKm2', '1'],
  ['desktop-1920x1080', {}, [1920, 1080], 2, 'edM', '-12345678901234567890.123456789'],
  ['dark-1280x800', { colorScheme: 'dark' }, [1280, 800], 2, 'edM', '-12345678901234567890.123456789'],
  ['dark-phone-390x844', { colorScheme: 'dark', touch: true }, [390, 844], 8, 'edHS', '451'],
  ['forced-colours-1280x800', { forcedColors: true }, [1280, 800], 2, 'edM', '-12345678901234567890.123456789'],
];
// name, browser options, viewport, what is typed into the find box, how many Down keys follow
const kFindViews = [
  ['find-phone-390x844', { touch: true }, [390, 844], '分', 1],
  ['find-tablet-820x1180', { touch: true }, [820, 1180], '5尺3寸 to 米', 0],
  ['find-desktop-1280x800', {}, [1280, 800], '分', 2],
  ['find-dark-phone-390x844', { colorScheme: 'dark', touch: true }, [390, 844], '一斤二两', 0],
  ['find-dark-tablet-820x1180', { colorScheme: 'dark', touch: true }, [820, 1180], 'yc', 1],
  ['find-dark-desktop-1280x800', { colorScheme: 'dark' }, [1280, 800], '5尺3寸 to xyz', 0],
  ['find-forced-colours-1280x800', { forcedColors: true }, [1280, 800], '分', 2],
];

// name, the choice's radio button, the count of digits typed on its list, whether the dialog
// stays open in the picture; each shot after 5.3 typed into 尺 on the length tab.
const kWritingViews = [
  ['classic', 'classic', '', false],
  ['exact', 'exact', '', false],
  ['digits-6', 'digits', '6', false],
  ['digits-6-dialog', 'digits', '6', true],
];

async function openPage(browser, width, height) {
  const page = await browser.newPage({ width, height });
  await page.goto(url);
  while (!(await page.evaluate(() => document.body.classList.contains('ready')))) await new Promise((done) => setTimeout(done, 50));
  return page;
}

mkdirSync(out, { recursive: true });
for (const [name, options, [width, height], tab, field, text] of kViews) {
  const browser = await launch(engine, options);
  try {
    if ((options.touch && !browser.can.touch) || (options.forcedColors && !browser.can.forcedColors)) continue;
    const page = await openPage(browser, width, height);
    await page.click(`#tab-${tab}`);
    await page.evaluate((id) => document.getElementById(id).focus(), field);
    for (const character of text) await page.press(character);
    await page.evaluate(() => document.activeElement.blur());
    await page.screenshot(join(out, `${engine}-${name}.png`));
    await page.close();
  } finally {
    await browser.close();
  }
}

for (const [name, options, [width, height], text, downs] of kFindViews) {
  const browser = await launch(engine, options);
  try {
    if ((options.touch && !browser.can.touch) || (options.forcedColors && !browser.can.forcedColors)) continue;
    const page = await openPage(browser, width, height);
    await page.click('#find');
    for (const character of text) await page.press(character);
    for (let i = 0; i < downs; ++i) await page.press('ArrowDown');
    await page.screenshot(join(out, `${engine}-${name}.png`));
    await page.close();
  } finally {
    await browser.close();
  }
}

for (const locale of ['zh-CN', 'de-DE']) {
  const browser = await launch(engine, { locale });
  try {
    for (const [name, choice, count, dialogOpen] of kWritingViews) {
      const page = await openPage(browser, 1280, 800);
      await page.click('#tab-2');
      await page.evaluate(() => document.getElementById('edRul').focus());
      for (const character of '5.3') await page.press(character);
      await page.click('#settings-button');
      await page.click(`#settings input[value="${choice}"]`);
      if (count !== '') {
        await page.evaluate(() => document.querySelector('#settings select').focus());
        await page.press(count);
      }
      if (!dialogOpen) await page.press('Escape');
      await page.evaluate(() => document.activeElement.blur());
      await page.screenshot(join(out, `${engine}-writing-${locale}-${name}.png`));
      await page.close();
    }
  } finally {
    await browser.close();
  }
}
