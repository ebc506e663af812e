// What the golden scenarios cannot show, checked on the single file in one engine: the German
// decimal comma, the key that closes the error dialog, Ctrl+C/V/X/Z refused, that nothing is
// stored, a long value's start shown on Tab, the About picture's memo from the keyboard, values
// drawn shortened as the engine lays its boxes out (also under forced colours), the desktop
// arrangement's rows of tabs and its size from 800 to 2560 pixels, the flowing arrangement on
// phones and tablets in both orientations, and no sideways scrolling anywhere; where the engine
// can, touch typing and a drop.
// Usage: node behaviour_test.mjs PAGE_FILE [chromium|firefox|webkit]
import { spawnSync } from 'node:child_process';
import { dirname, join, resolve } from 'node:path';
import { browserPool } from './engines.mjs';
import { expectInto } from './expectations.mjs';
import { serveSite } from './static_server.mjs';

const url = `file://${resolve(process.argv[2])}`;
// The hosted site and the replay driver, built beside the single file.
const buildDir = dirname(resolve(process.argv[2]));
const engine = process.argv[3] ?? 'chromium';
const failures = [];
const expect = expectInto(failures);

const settle = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done))));

const browsers = browserPool(engine);

async function withPage(options, viewport, check) {
  await browsers.onPage(options, viewport, async (page, browser) => {
    await page.goto(url);
    for (let waited = 0; !(await page.evaluate(() => document.body.classList.contains('ready'))); waited += 50) {
      if (waited > 20000) throw new Error('the page did not become ready');
      await new Promise((done) => setTimeout(done, 50));
    }
    await check(page, browser);
  });
}

const value = (page, id) => page.evaluate((field) => document.getElementById(field).value, id);
const dialogOpen = (page) => page.evaluate(() => document.getElementById('error').open);
const clickOn = (page, selector, fromLeft = null) => page.click(selector, { fromLeft });
const focus = (page, id) => page.evaluate((field) => document.getElementById(field).focus(), id);
const type = async (page, text) => { for (const character of text) await page.press(character); };

// Every field of the current tab drawn right: a value that the engine's own box shows whole is
// drawn whole, and a shortened one is the widest head before "…" and the exponent that the
// overlay shows without cutting, its whole value the tooltip. Measured by the engine's layout
// of the elements themselves, not by a width worked out beforehand.
function drawnRight() {
  const fitsIn = (element) => element.scrollWidth <= element.clientWidth;
  return [...document.querySelectorAll('.sheet:not([hidden]) input[type="text"]')].map((input) => {
    const overlay = input.nextElementSibling;
    const shown = overlay.textContent;
    if (shown === '') return { id: input.id, shortened: false, right: document.activeElement === input || fitsIn(input) };
    const value = input.value;
    const tail = '…' + (/[Ee][+-]?[0-9]+$/.exec(value)?.[0] ?? '');
    const head = shown.slice(0, shown.length - tail.length);
    const fits = fitsIn(overlay);
    overlay.textContent = value.slice(0, head.length + 1) + tail;
    const oneMoreFits = fitsIn(overlay) && head.length + 1 < value.length - tail.length + 1;
    overlay.textContent = shown;
    const wholeFits = (() => { input.classList.remove('shortened'); const whole = fitsIn(input); input.classList.add('shortened'); return whole; })();
    const right = shown.endsWith(tail) && value.startsWith(head) && fits && !oneMoreFits && !wholeFits &&
      input.title === value && getComputedStyle(input).color === 'rgba(0, 0, 0, 0)';
    return { id: input.id, shortened: true, right };
  });
}

async function checkShortened(page, where, least) {
  await clickOn(page, '#tab-2');
  await focus(page, 'edM');
  await type(page, '-12345678901234567890.123456789');
  await clickOn(page, '#tab-3');
  await focus(page, 'edKm2');
  await type(page, '98765432109876.5');
  await clickOn(page, '#tab-2');
  await settle(page);
  const drawn = await page.evaluate(drawnRight);
  expect(`${where}: fields drawn shortened on 长度`, drawn.filter((field) => field.shortened).length >= least, true);
  for (const field of drawn) expect(`${where}: ${field.id} drawn ${field.shortened ? 'shortened' : 'whole'}`, field.right, true);
}

// Sizes of the page at a viewport: sideways scrolling, the desktop window's width and scale,
// and the touch targets of the flowing arrangement.
function measureLayout() {
  const visible = (element) => element.getBoundingClientRect().width > 0;
  const inputs = [...document.querySelectorAll('.sheet:not([hidden]) input[type="text"]')];
  const tabs = [...document.querySelectorAll('[role="tab"]')];
  const window_ = document.querySelector('.app').getBoundingClientRect();
  const lefts = new Set(inputs.map((input) => Math.round(input.getBoundingClientRect().left)));
  return {
    scrolls: document.scrollingElement.scrollWidth > window.innerWidth,
    desktop: getComputedStyle(document.querySelector('.sheet:not([hidden]) .box')).position === 'absolute',
    windowWidth: window_.width,
    windowLeft: window_.left,
    windowRight: window.innerWidth - window_.right,
    scale: parseFloat(getComputedStyle(document.documentElement).getPropertyValue('--u') || '1'),
    columns: lefts.size,
    lowBoxes: inputs.filter((input) => input.getBoundingClientRect().height < 44).length,
    smallText: inputs.filter((input) => parseFloat(getComputedStyle(input).fontSize) < 16).length,
    smallTabs: tabs.filter((tab) => visible(tab) && (tab.getBoundingClientRect().height < 44 || tab.getBoundingClientRect().width < 44)).length,
    tabRows: new Set(tabs.map((tab) => Math.round(tab.getBoundingClientRect().top / 20))).size,
    noKeypad: inputs.filter((input) => input.inputMode !== 'decimal').length,
  };
}

async function layoutAt(page, width, height) {
  await page.setViewport(width, height);
  await clickOn(page, '#tab-3');
  await settle(page);
  return page.evaluate(measureLayout);
}

// The German decimal comma: a typed full stop enters the comma.
await withPage({ locale: 'de-DE' }, {}, async (page) => {
  await clickOn(page, '#tab-3');
  await focus(page, 'edKm2');
  await type(page, '1.5');
  expect('de-DE: the typed text', await value(page, 'edKm2'), '1,5');
  expect('de-DE: 1,5 平方公里 in 平方米', await value(page, 'edM2'), '1500000');
});

// The key that closes the error dialog reaches the field only as a release, which must not
// recompute the same text and open the dialog again; Ctrl+C, V, X and Z type nothing; after
// all that typing the page has set no cookie and stored nothing.
await withPage({}, {}, async (page) => {
  await clickOn(page, '#tab-3');
  await focus(page, 'edKm2');
  await type(page, '1..');
  expect('error dialog after "1.."', await dialogOpen(page), true);
  await page.press('Enter');
  expect('error dialog after Enter', await dialogOpen(page), false);
  await type(page, '5');
  expect('error dialog again on the next edit', await dialogOpen(page), true);
  await page.press('Escape');
  expect('error dialog after Escape', await dialogOpen(page), false);
  await page.evaluate(() => window.addEventListener('keydown', (event) => { window.refused = event.defaultPrevented; }));
  for (const letter of ['c', 'v', 'x', 'z']) {
    await page.keyDown('Control');
    await page.press(letter);
    await page.keyUp('Control');
    expect(`Ctrl+${letter} refused`, await page.evaluate(() => window.refused), true);
  }
  expect('the text after them', await value(page, 'edKm2'), '1..5');
  expect('cookies and stored items', await page.evaluate(() => document.cookie.length + localStorage.length + sessionStorage.length), 0);
});

// Tab into a field whose value is wider than it: the field scrolls to its start, the whole
// value selected from its end back to its start, and the next digit replaces it all. A click
// instead leaves the caret where it fell. The About picture shows its memo on Enter.
await withPage({}, {}, async (page) => {
  await clickOn(page, '#tab-2');
  await focus(page, 'edM');
  await type(page, '-12345678901234567890.123456789');
  await page.press('Tab');
  await settle(page);
  expect('Tab into 毫米', await page.evaluate(() => {
    const input = document.getElementById('edMM');
    return { focused: document.activeElement === input, value: input.value, scrollLeft: input.scrollLeft,
      selection: [input.selectionStart, input.selectionEnd, input.selectionDirection] };
  }), { focused: true, value: '-1.23456789012346E22', scrollLeft: 0, selection: [0, 20, 'backward'] });
  await type(page, '5');
  expect('the digit typed after Tab', await value(page, 'edMM'), '5');
  await clickOn(page, '#edCm', 12);
  expect('a click selects nothing', await page.evaluate(() => {
    const input = document.getElementById('edCm');
    return input.selectionStart === input.selectionEnd;
  }), true);
  expect('the About button\'s name', await page.evaluate(() => document.getElementById('about-button').getAttribute('aria-label')), '关于本软件');
  await clickOn(page, '#about-button');
  await page.evaluate(() => document.querySelector('#about .picture').focus());
  await page.press('Enter');
  expect('the memo after Enter on the picture', await page.evaluate(() => document.getElementById('about-memo').hidden), false);
});

// Shortened values in the desktop arrangement and in a phone's column, and under forced
// colours, where only the overlay's text may show.
await withPage({}, { width: 1280, height: 800 }, (page) => checkShortened(page, '1280x800', 10));
await withPage({}, { width: 390, height: 844 }, (page) => checkShortened(page, '390x844', 0));
{
  const forced = (await browsers.get({})).can.forcedColors;
  if (forced) await withPage({ forcedColors: true }, { width: 1280, height: 800 }, (page) => checkShortened(page, 'forced colours', 10));
}

// The desktop arrangement's two rows of tabs: the chosen tab's row lies next to the pages.
await withPage({}, { width: 1280, height: 800 }, async (page) => {
  for (let tab = 1; tab <= 16; ++tab) {
    await clickOn(page, `#tab-${tab}`);
    expect(`tab ${tab}'s row next to the pages`, await page.evaluate((index) => {
      const tabs = [...document.querySelectorAll('[role="tab"]')];
      const sheets = document.getElementById('sheets').getBoundingClientRect().top;
      return Math.abs(tabs[index].getBoundingClientRect().bottom - sheets) <= 3;
    }, tab - 1), true);
  }
});

// A desktop browser: the window's arrangement, centred, scaled in steps with the viewport, never
// more than twice, at least half of a 1920-pixel window; below 800 pixels, and at a browser
// zoom of 200% (half the viewport), the flowing arrangement. Nowhere sideways scrolling.
await withPage({}, { width: 1280, height: 800 }, async (page) => {
  const sizes = [[320, 568], [360, 740], [568, 320], [640, 400], [800, 600], [1024, 768], [1280, 800],
    [1366, 768], [1920, 1080], [2560, 1440], [1080, 1920]];
  for (const [width, height] of sizes) {
    const layout = await layoutAt(page, width, height);
    const where = `${width}x${height}`;
    expect(`${where}: sideways scrolling`, layout.scrolls, false);
    expect(`${where}: the desktop arrangement`, layout.desktop, width >= 800);
    if (layout.desktop) {
      expect(`${where}: the window centred`, Math.abs(layout.windowLeft - layout.windowRight) <= 1, true);
      expect(`${where}: scaled at most twice`, layout.scale >= 1 && layout.scale <= 2, true);
    }
  }
  expect('1920x1080: at least half the width', (await layoutAt(page, 1920, 1080)).windowWidth >= 960, true);
});

// Touch screens: a phone's one column with one row of tabs, tablets and landscape phones with
// as many columns as fit; boxes and tabs of at least 44 pixels, text of at least 16.
{
  const touch = (await browsers.get({ touch: true })).can.touch;
  if (touch) {
    await withPage({ touch: true }, { width: 390, height: 844 }, async (page) => {
      for (const [width, height, columns] of [[360, 740, 1], [390, 844, 1], [844, 390, 3], [820, 1180, 3], [1180, 820, 4], [1024, 1366, 3], [1366, 1024, 5]]) {
        const layout = await layoutAt(page, width, height);
        const where = `touch ${width}x${height}`;
        expect(`${where}: layout`, {
          scrolls: layout.scrolls, desktop: layout.desktop, columns: layout.columns >= columns, lowBoxes: layout.lowBoxes,
          smallText: layout.smallText, smallTabs: layout.smallTabs, noKeypad: layout.noKeypad,
        }, { scrolls: false, desktop: false, columns: true, lowBoxes: 0, smallText: 0, smallTabs: 0, noKeypad: 0 });
        if (width < 600) expect(`${where}: one row of tabs`, layout.tabRows, 1);
      }
    });
  }
}

// Where the engine's driver can: a touch keyboard's text, inserted with no key events, and a
// drop, each converts at once.
{
  const devtools = (await browsers.get({})).can.devtools;
  if (devtools) {
    await withPage({ touch: true }, { width: 390, height: 844 }, async (page) => {
      await clickOn(page, '#tab-3');
      await clickOn(page, '#edKm2');
      await page.session.send('Input.insertText', { text: '1' });
      expect('touch: 1 平方公里 in 亩', await value(page, 'edMu2'), '1500');
      await page.session.send('Input.insertText', { text: '0' });
      expect('touch: 10 平方公里 in 亩', await value(page, 'edMu2'), '15000');
    });
    for (const width of [1280, 390]) {
      await withPage({}, { width, height: 800 }, async (page) => {
        const at = await page.evaluate(() => {
          const box = document.getElementById('edMin').getBoundingClientRect();
          return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
        });
        const data = { items: [{ mimeType: 'text/plain', data: '2' }], dragOperationsMask: 1 };
        for (const type of ['dragEnter', 'dragOver', 'drop']) await page.session.send('Input.dispatchDragEvent', { type, ...at, data });
        expect(`at ${width} px, 2 dropped into 分: 秒`, await value(page, 'edSec'), '120');
      });
    }
  }
}

// --- Forced colours, slow loads and the keyboard ----------------------------------------------

// The layouts these checks run in; WebKit has no touch screen, so its 820-pixel "tablet" is a
// narrow desktop window.
const kLayouts = [
  { where: 'phone 390x844', viewport: { width: 390, height: 844 }, options: { touch: true } },
  { where: 'tablet 820x1180', viewport: { width: 820, height: 1180 }, options: { touch: true } },
  { where: 'desktop 1280x800', viewport: { width: 1280, height: 800 }, options: {} },
  { where: 'desktop 1920x1080', viewport: { width: 1920, height: 1080 }, options: {} },
];
const canForcedColours = (await browsers.get({})).can.forcedColors;

// Every text beside the fields (captions, " ＝ " joiners, notes, the date span's labels and
// lines, the units above the boxes) keeps off every field's text: its whole box, where forced
// colours paint a backplate behind the text, must not meet the box's text area.
function textsOverFields() {
  const sheet = document.querySelector('.sheet:not([hidden])');
  const textArea = (input) => {
    const box = input.getBoundingClientRect();
    const style = getComputedStyle(input);
    const inset = (side) => parseFloat(style[`border${side}Width`]) + parseFloat(style[`padding${side}`]);
    return { id: input.id, left: box.left + inset('Left'), right: box.right - inset('Right'),
      top: box.top + inset('Top'), bottom: box.bottom - inset('Bottom') };
  };
  const fields = [...sheet.querySelectorAll('input')].filter((input) => input.offsetParent !== null).map(textArea);
  const meets = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
  const overlaps = [];
  for (const text of sheet.querySelectorAll('.caption, .note, .unit')) {
    for (const rect of text.getClientRects()) {
      for (const field of fields) {
        if (rect.width > 0 && meets(rect, field)) overlaps.push(`"${text.textContent}" over ${field.id}`);
      }
    }
  }
  return overlaps;
}

for (const forced of canForcedColours ? [false, true] : [false]) {
  for (const { where, viewport, options } of kLayouts) {
    await withPage({ ...options, forcedColors: forced }, viewport, async (page) => {
      for (let tab = 1; tab <= 16; ++tab) {
        await clickOn(page, `#tab-${tab}`);
        await settle(page);
        expect(`${forced ? 'forced colours, ' : ''}${where}: texts over fields on tab ${tab}`, await page.evaluate(textsOverFields), []);
      }
    });
  }
}

// The dark scheme: every box the same background, shortened or not, on every tab.
for (const { where, viewport } of [kLayouts[0], kLayouts[2]]) {
  await withPage({ colorScheme: 'dark' }, viewport, async (page) => {
    const phone = where.startsWith('phone'); // a phone's column fits every value whole
    await checkShortened(page, `dark, ${where}`, phone ? 0 : 10);
    expect(`dark, ${where}: the boxes' backgrounds`, await page.evaluate(() => {
      const inputs = [...document.querySelectorAll('.sheet input[type="text"]')];
      return { shortened: inputs.some((input) => input.classList.contains('shortened')),
        backgrounds: new Set(inputs.map((input) => getComputedStyle(input).backgroundColor)).size };
    }), { shortened: !phone, backgrounds: 1 });
  });
}

// The tab list's keys: Home and End go to the first and last tab, which show the focus ring
// whole, inside the screen and inside every box that clips it (a phone's row of tabs scrolls).
function focusedTab() {
  const tab = document.activeElement;
  const style = getComputedStyle(tab);
  const reach = parseFloat(style.outlineOffset) + parseFloat(style.outlineWidth);
  const box = tab.getBoundingClientRect();
  const ring = { left: box.left - reach, right: box.right + reach, top: box.top - reach, bottom: box.bottom + reach };
  let clip = { left: 0, top: 0, right: window.innerWidth, bottom: window.innerHeight };
  for (let node = tab.parentElement; node !== document.documentElement; node = node.parentElement) {
    if (getComputedStyle(node).overflowX === 'visible') continue;
    const outer = node.getBoundingClientRect();
    clip = { left: Math.max(clip.left, outer.left), top: Math.max(clip.top, outer.top),
      right: Math.min(clip.right, outer.right), bottom: Math.min(clip.bottom, outer.bottom) };
  }
  return { id: tab.id, selected: tab.getAttribute('aria-selected'), ring: style.outlineStyle !== 'none' && reach > -box.height / 2,
    whole: ring.left >= clip.left && ring.right <= clip.right && ring.top >= clip.top && ring.bottom <= clip.bottom };
}

for (const { where, viewport, options } of kLayouts) {
  await withPage(options, viewport, async (page) => {
    // Into the tab list by Tab from the About button, as from the keyboard. WebKitGTK under its
    // driver matches :focus-visible for no focus at all, not even Tab's: there the ring is not
    // drawn and only the keys are checked.
    await clickOn(page, '#tab-3');
    await page.evaluate(() => document.getElementById('about-button').focus());
    await page.press('Tab');
    const ring = engine !== 'webkit';
    for (const [key, tab] of [['End', 'tab-16'], ['Home', 'tab-1'], ['ArrowLeft', 'tab-16'], ['ArrowRight', 'tab-1']]) {
      await page.press(key);
      await settle(page);
      const focused = await page.evaluate(focusedTab);
      if (!ring) focused.ring = false;
      expect(`${where}: ${key} in the tab list`, focused, { id: tab, selected: 'true', ring, whole: true });
    }
  });
}

// The error dialog keeps the focus while it is open: after a click on its backdrop or on its
// text, Enter and Escape still close it.
for (const { where, viewport, options } of [kLayouts[0], kLayouts[2]]) {
  await withPage(options, viewport, async (page) => {
    await clickOn(page, '#tab-3');
    await focus(page, 'edKm2');
    await type(page, '1..');
    for (const [click, key] of [['backdrop', 'Enter'], ['message', 'Enter'], ['backdrop', 'Escape']]) {
      expect(`${where}: the error dialog open before a click on its ${click}`, await dialogOpen(page), true);
      if (click === 'backdrop') await page.clickAt(3, viewport.height - 3); else await clickOn(page, '#error-message');
      expect(`${where}: the focus after a click on the dialog's ${click}`, await page.evaluate(() => document.activeElement.closest('dialog')?.id ?? null), 'error');
      await page.press(key);
      expect(`${where}: the error dialog after a click on its ${click} and ${key}`, await dialogOpen(page), false);
      await type(page, '5');
    }
  });
}

// The date span's lines follow every change of a picker at once: they name the second picker's
// date and the days between the two, here worked out from the pickers' values.
function dateSpanShown() {
  const [from, to] = ['DateTimePicker1', 'DateTimePicker2'].map((id) => document.getElementById(id).value.split('-').map(Number));
  const days = (Date.UTC(to[0], to[1] - 1, to[2]) - Date.UTC(from[0], from[1] - 1, from[2])) / 86400000;
  const span = document.querySelector('[data-name="lblWeek"]').textContent.trim();
  const year = document.querySelector('[data-name="Label9"]').textContent;
  return { span: span === `共有${days.toFixed(2)}天`, year: year.startsWith(`到${to.join('/')}止`), changed: days !== 0 };
}

await withPage({}, { width: 1280, height: 800 }, async (page) => {
  await page.evaluate(() => document.getElementById('DateTimePicker2').focus());
  for (const key of ['ArrowUp', 'ArrowUp', 'ArrowDown']) {
    await page.press(key);
    expect(`the date span's lines after ${key} in 到`, await page.evaluate(dateSpanShown), { span: true, year: true, changed: true });
  }
});

// Loads the hosted site with the files `held` matches held back, and calls `check` with the
// page as it stands without them and `release`, which lets them come.
// Each site is served on a port of its own, so the page's first visit is the browser's first
// visit to that origin.
async function withHeldSite(held, options, viewport, check) {
  const server = await serveSite(join(buildDir, 'site'), null, held);
  try {
    await browsers.onPage({ ...options, loadWaits: false }, viewport,
      (page, browser) => check(page, browser, `http://127.0.0.1:${server.address().port}/`, () => server.release()));
  } finally {
    await server.stopNow();
  }
}

// Waits until `probe` holds in the page, which may still be loading.
async function waitFor(page, what, probe) {
  for (let waited = 0; ; waited += 50) {
    if (await page.evaluate(probe).catch(() => false)) return;
    if (waited > 20000) throw new Error(`the page never showed ${what}`);
    await new Promise((done) => setTimeout(done, 50));
  }
}

// Keys typed before the core has loaded: the boxes say they take no edits, by their look, and
// the keys change nothing; once it has loaded, they take edits and convert.
const fieldLook = () => {
  const input = document.getElementById('edSec');
  const style = getComputedStyle(input);
  return { value: input.value, readOnly: input.readOnly, look: `${style.borderTopStyle} ${style.color} ${style.backgroundColor}` };
};
for (const { where, viewport, options } of [kLayouts[0], kLayouts[2]]) {
  await withHeldSite(/\.wasm$/, options, viewport, async (page, browser, siteUrl, release) => {
    page.start(siteUrl);
    await waitFor(page, 'its first tab', () => document.getElementById('edSec') !== null);
    await clickOn(page, '#edSec', -3);
    await type(page, '9');
    const loading = await page.evaluate(fieldLook);
    release();
    await waitFor(page, 'the core loaded', () => document.body.classList.contains('ready'));
    const loaded = await page.evaluate(fieldLook);
    expect(`${where}: a key before the core has loaded`, { value: loading.value, readOnly: loading.readOnly }, { value: '0', readOnly: true });
    expect(`${where}: the boxes look read-only until the core has loaded`, loading.look !== loaded.look, true);
    expect(`${where}: editable once it has`, loaded.readOnly, false);
    await page.evaluate(() => document.getElementById('edSec').select());
    await type(page, '90');
    expect(`${where}: 90 秒 in 分 once the core has loaded`, await value(page, 'edMin'), '1.5');
  });
}

// The page does not move when it settles: the header stands where the first paint put it,
// before the script has arrived (and in Chromium, its layout-shift entries add up to 0).
const headerAt = () => ['.panel', '#about-button', '#tabs'].map((selector) => {
  const box = document.querySelector(selector).getBoundingClientRect();
  return [box.left, box.top, box.width].map((x) => Math.round(x * 10) / 10);
});
for (const { where, viewport, options } of kLayouts) {
  await withHeldSite(/\.js$/, options, viewport, async (page, browser, siteUrl, release) => {
    await page.raw.evaluateOnNewDocument?.(() => {
      window.layoutShift = 0;
      new PerformanceObserver((list) => { for (const entry of list.getEntries()) window.layoutShift += entry.value; })
        .observe({ type: 'layout-shift', buffered: true });
    });
    page.start(siteUrl);
    await waitFor(page, 'its styles', () => getComputedStyle(document.querySelector('.panel')).display === 'flex');
    await settle(page);
    const first = await page.evaluate(headerAt);
    release();
    await waitFor(page, 'the core loaded', () => document.body.classList.contains('ready'));
    await settle(page);
    expect(`${where}: the header after the page settled`, await page.evaluate(headerAt), first);
    if (page.session) expect(`${where}: the layout shift`, await page.evaluate(() => window.layoutShift), 0);
  });
}

await browsers.closeAll();

// WebKit without a display: the replay driver starts one of its own rather than wait for ever.
if (engine === 'webkit') {
  const env = { ...process.env };
  delete env.DISPLAY;
  delete env.WAYLAND_DISPLAY;
  const run = spawnSync(join(buildDir, 'hengdubao-web-replay'), ['--browser', 'webkit', '--file'],
    { env, input: 'tab 3\ntype edKm2 1\nget edM2\n', encoding: 'utf8', timeout: 120000 }); // a watchdog, not a measure
  expect('the web replay driver in WebKit without a display', { out: run.stdout, status: run.status }, { out: 'edM2=1000000\n', status: 0 });
}

for (const failure of failures) console.log(`FAILED (${engine}): ${failure}`);
console.log(failures.length === 0 ? `${engine}: the decimal comma, the dialog's closing key, focus, shortened values and every layout behave`
  : `${engine}: ${failures.length} behaviour checks failed`);
process.exitCode = failures.length === 0 ? 0 : 1;
