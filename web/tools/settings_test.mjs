// The settings dialog on the single file in one engine, through its own controls: how the boxes
// write (经典, 精确：九位小数, 精确：有效数字 with a count) rewriting the group last typed into and
// every key release after, followed by the find list, kept across a reload, in a German browser
// with its decimal comma; the dialog as a screen reader meets it; the button and the dialog in
// every layout and scheme.
// Usage: node settings_test.mjs PAGE_FILE [chromium|firefox|webkit]
import { resolve } from 'node:path';
import { browserPool } from './engines.mjs';
import { expectInto } from './expectations.mjs';

const url = `file://${resolve(process.argv[2])}`;
const engine = process.argv[3] ?? 'chromium';
const failures = [];
const expect = expectInto(failures);
const browsers = browserPool(engine);

async function ready(page) {
  await page.goto(url);
  for (let waited = 0; !(await page.evaluate(() => document.body.classList.contains('ready'))); waited += 50) {
    if (waited > 20000) throw new Error('the page did not become ready');
    await new Promise((done) => setTimeout(done, 50));
  }
}

async function withPage(options, viewport, check) {
  await browsers.onPage(options, viewport, async (page) => {
    await ready(page);
    await check(page);
  });
}

const type = async (page, text) => { for (const character of text) await page.press(character); };
// `text` typed by keys into box `id` over what it holds.
const typeInto = async (page, id, text) => {
  await page.evaluate((box) => { const input = document.getElementById(box); input.focus(); input.select(); }, id);
  await type(page, text);
};
const values = (page, ids) => page.evaluate((names) => names.map((id) => document.getElementById(id).value), ids);
const findLine = async (page, query) => {
  await typeInto(page, 'find', query);
  return page.evaluate(() => document.querySelector('#find-list [role="option"]')?.textContent ?? null);
};
// A choice of the dialog, by a click on its radio button.
const pick = (page, value) => page.click(`#settings input[value="${value}"]`);
const stored = (page) => page.evaluate(() => localStorage.getItem('hengdubao.boxWriting'));

// The length tab's boxes that differ between the ways of writing, after 5.3 typed into 尺:
// 米, 毫米, 寸 (5.3尺 through the hub's nine decimals is 53.00000001 寸), and 尺 itself.
const kLength = ['edM', 'edMM', 'edCun', 'edRul'];

// --- The dialog as a screen reader meets it --------------------------------------------------
await withPage({}, { width: 1280, height: 800 }, async (page) => {
  await page.click('#settings-button');
  expect('the settings dialog', await page.evaluate(() => {
    const button = document.getElementById('settings-button');
    const dialog = document.getElementById('settings');
    const name = (control) => control.labels?.[0]?.textContent.trim() ?? control.getAttribute('aria-label');
    const select = dialog.querySelector('select');
    return {
      button: [button.getAttribute('aria-label'), button.getAttribute('aria-haspopup')],
      open: dialog.open && dialog.matches(':modal'),
      title: document.getElementById(dialog.getAttribute('aria-labelledby')).textContent,
      group: dialog.querySelector('fieldset legend').textContent,
      radios: [...dialog.querySelectorAll('input[type="radio"]')].map((radio) => [name(radio), radio.checked]),
      focused: document.activeElement === dialog.querySelector('input[value="classic"]'),
      counts: [name(select), select.options.length, select.options[0].text, select.options[14].text],
      keep: [name(dialog.querySelector('input[type="checkbox"]')), dialog.querySelector('input[type="checkbox"]').checked],
      clear: [dialog.querySelector('.clear').textContent, dialog.querySelector('.clear').disabled],
    };
  }), {
    button: ['设置', 'dialog'], open: true, title: '设置', group: '数字',
    radios: [['经典', true], ['精确：九位小数', false], ['精确：有效数字', false]], focused: true,
    counts: ['精确：有效数字', 15, '4 位', '18 位'], keep: ['记住最近的查询', true], clear: ['清除最近的查询', true],
  });
  await page.press('Escape');
  expect('Escape closes the dialog, the focus back on its button', await page.evaluate(() => [document.getElementById('settings').open, document.activeElement.id]),
    [false, 'settings-button']);
});

// --- Each choice on the boxes and the find list ----------------------------------------------
await withPage({}, { width: 1280, height: 800 }, async (page) => {
  await page.click('#tab-2');
  await typeInto(page, 'edRul', '5.3');
  expect('经典: 5.3 尺', await values(page, kLength), ['1.766666667', '1766.666667', '53.00000001', '5.3']);
  expect('经典: the find list', await findLine(page, '1 英磅 to 克'), '1 英磅 = 453.59237 克（经典：453.514739229）');

  await page.click('#settings-button');
  await pick(page, 'exact');
  expect('精确：九位小数: the group rewritten from 尺', await values(page, kLength), ['1.766666667', '1766.666666667', '53', '5.3']);
  expect('精确：九位小数: kept', await stored(page), 'exact');
  // A count typed on the focused list of counts picks it and its choice.
  await page.evaluate(() => document.querySelector('#settings select').focus());
  await page.press('4');
  expect('精确：有效数字, 4 位', { boxes: await values(page, kLength), digits: await page.evaluate(() => document.querySelector('#settings input[value="digits"]').checked) },
    { boxes: ['1.767', '1767', '53', '5.3'], digits: true });
  await page.press('Escape');
  expect('4 位: a key release writes so', await (async () => { await typeInto(page, 'edM', '2'); return values(page, ['edRul', 'edCun', 'edMM']); })(), ['6', '60', '2000']);
  expect('exact boxes: no classic digits in the find list', await findLine(page, '1 英磅 to 克'), '1 英磅 = 453.59237 克（质量）');

  // Kept across a reload: the dialog shows it, and the boxes write so.
  await ready(page);
  await page.click('#tab-2');
  await typeInto(page, 'edRul', '5.3');
  expect('4 位 after a reload', await values(page, kLength), ['1.767', '1767', '53', '5.3']);
  await page.click('#settings-button');
  expect('the dialog after a reload', await page.evaluate(() => [document.querySelector('#settings input:checked').value, document.querySelector('#settings select').value]),
    ['digits', '4']);
  await pick(page, 'classic');
  await page.press('Escape');
  expect('经典 again: the group rewritten, nothing kept', { boxes: await values(page, kLength), stored: await stored(page) },
    { boxes: ['1.766666667', '1766.666667', '53.00000001', '5.3'], stored: null });
  expect('经典 again: the find list', await findLine(page, '1 英磅 to 克'), '1 英磅 = 453.59237 克（经典：453.514739229）');
});

// A German browser: the boxes write exact values with its decimal comma.
await withPage({ locale: 'de-DE' }, { width: 1280, height: 800 }, async (page) => {
  await page.click('#tab-2');
  await typeInto(page, 'edRul', '5.3');
  await page.click('#settings-button');
  await pick(page, 'exact');
  await page.press('Escape');
  expect('de-DE: 精确：九位小数', await values(page, kLength), ['1,766666667', '1766,666666667', '53', '5,3']);
});

// --- Layouts -------------------------------------------------------------------------------------
// The button beside the find box and the About button, whole on the screen and overlapping
// neither; the dialog whole on the screen; on touch screens every control of it a 44-pixel target.
function laidOut() {
  const rect = (node) => node.getBoundingClientRect();
  const inScreen = (box) => box.left >= 0 && box.top >= 0 && box.right <= window.innerWidth && box.bottom <= window.innerHeight;
  const apart = (a, b) => a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
  const button = rect(document.getElementById('settings-button'));
  const dialog = document.getElementById('settings');
  const coarse = matchMedia('(pointer: coarse)').matches;
  const targets = [...dialog.querySelectorAll('label, select, button')].map(rect);
  return {
    button: inScreen(button) && apart(button, rect(document.getElementById('find'))) && apart(button, rect(document.getElementById('about-button'))),
    inPanel: document.querySelector('.panel').scrollWidth <= document.querySelector('.panel').clientWidth,
    target: !coarse || button.height >= 44,
    dialog: inScreen(rect(dialog)),
    targets: !coarse || targets.every((box) => box.height >= 44),
    scrolls: document.scrollingElement.scrollWidth > window.innerWidth,
  };
}
const kLayouts = [
  { where: 'phone 390x844', viewport: { width: 390, height: 844 }, options: { touch: true } },
  { where: 'phone 320x568', viewport: { width: 320, height: 568 }, options: { touch: true } },
  { where: 'tablet 820x1180', viewport: { width: 820, height: 1180 }, options: { touch: true } },
  { where: 'desktop 800x600', viewport: { width: 800, height: 600 }, options: {} },
  { where: 'desktop 1920x1080', viewport: { width: 1920, height: 1080 }, options: {} },
];
const schemes = [{ colorScheme: 'light' }, { colorScheme: 'dark' }];
if ((await browsers.get({ forcedColors: true })).can.forcedColors) schemes.push({ forcedColors: true });
for (const { where, viewport, options } of kLayouts) {
  for (const scheme of schemes) {
    await withPage({ ...options, ...scheme }, viewport, async (page) => {
      await page.click('#settings-button');
      expect(`${scheme.forcedColors ? 'forced colours' : scheme.colorScheme} ${where}: the settings`, await page.evaluate(laidOut),
        { button: true, inPanel: true, target: true, dialog: true, targets: true, scrolls: false });
    });
  }
}

await browsers.closeAll();
for (const failure of failures) console.log(`FAILED (${engine}): ${failure}`);
console.log(failures.length === 0 ? `${engine}: the settings dialog's choices, their effect on the boxes and the find list, and its layouts behave`
  : `${engine}: ${failures.length} settings checks failed`);
process.exitCode = failures.length === 0 ? 0 : 1;
