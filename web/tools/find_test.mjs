// The find box on the single file in one engine: its combobox and listbox as a screen reader
// reads them, "/" and Ctrl+K, the list on every edit, Up, Down, Escape, Enter and a click,
// choosing a conversion (the page then stands as if the amount had been typed into its unit's
// box) and a unit, errors as list lines and never a dialog, the ?q= and #q= links, the OpenSearch
// description, and the list laid over the page in every layout, moving nothing. The queries
// chosen lately, listed in the empty box, kept, forgotten and not kept as the settings dialog
// says; copying a line's digits or the whole line to the engine's real clipboard.
// Usage: node find_test.mjs PAGE_FILE [chromium|firefox|webkit]
import { copyFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { browserPool } from './engines.mjs';
import { expectInto } from './expectations.mjs';
import { serveSite } from './static_server.mjs';

const url = `file://${resolve(process.argv[2])}`;
const engine = process.argv[3] ?? 'chromium';
const failures = [];
const expect = expectInto(failures);

async function ready(page, address = url) {
  await page.goto(address);
  for (let waited = 0; !(await page.evaluate(() => document.body?.classList.contains('ready') ?? false)); waited += 50) {
    if (waited > 20000) throw new Error(`${address} did not become ready`);
    await new Promise((done) => setTimeout(done, 50));
  }
}

const browsers = browserPool(engine);

// Each check starts with nothing kept: the pages of one browser share the file's storage.
async function withPage(options, viewport, check) {
  await browsers.onPage(options, viewport, async (page) => {
    await ready(page);
    await page.evaluate(() => localStorage.clear());
    await check(page);
  });
}

const type = async (page, text) => { for (const character of text) await page.press(character); };
const control = async (page, key) => { await page.keyDown('Control'); await page.press(key); await page.keyUp('Control'); };
// Types `text` into the find box over what it holds, as after Ctrl+K.
const find = async (page, text) => {
  await page.evaluate(() => { const box = document.getElementById('find'); box.focus(); box.select(); });
  await type(page, text);
};

// The combobox as a screen reader meets it: its state, the listbox it controls, its options.
function findState() {
  const box = document.getElementById('find');
  const list = document.getElementById(box.getAttribute('aria-controls'));
  const options = [...list.querySelectorAll('[role="option"]')];
  const activeId = box.getAttribute('aria-activedescendant');
  return {
    focused: document.activeElement === box,
    expanded: box.getAttribute('aria-expanded'),
    listShown: !list.hidden && list.getBoundingClientRect().height > 0,
    lines: options.map((option) => option.textContent),
    active: activeId === null ? 0 : options.findIndex((option) => option.id === activeId) + 1,
    selected: options.map((option) => option.getAttribute('aria-selected')).indexOf('true') + 1,
    dialog: document.querySelector('dialog[open]') !== null,
  };
}
const state = (page) => page.evaluate(findState);

// Every box of the current tab by name, its value; the chosen tab; the focused element.
const pageState = (page) => page.evaluate(() => ({
  tab: document.querySelector('[role="tab"][aria-selected="true"]').id,
  focused: document.activeElement?.id ?? null,
  values: Object.fromEntries([...document.querySelectorAll('.sheet:not([hidden]) input[type="text"]')].map((input) => [input.id, input.value])),
}));

// --- The box, its name and its keys ---------------------------------------------------------
await withPage({}, { width: 1280, height: 800 }, async (page) => {
  expect('the find box as a combobox', await page.evaluate(() => {
    const box = document.getElementById('find');
    const list = document.getElementById(box.getAttribute('aria-controls') ?? '');
    return { role: box.getAttribute('role'), name: box.labels[0]?.textContent ?? null, list: list?.getAttribute('role') ?? null,
      expanded: box.getAttribute('aria-expanded'), inHeader: box.closest('header') !== null };
  }), { role: 'combobox', name: '查找单位或换算', list: 'listbox', expanded: 'false', inHeader: true });

  // "/" from a tab, Ctrl+K from a conversion box; "/" in a conversion box stays there.
  await page.click('#tab-2');
  await page.press('/');
  expect('"/" on a tab', { focused: (await state(page)).focused, text: await page.evaluate(() => document.getElementById('find').value) },
    { focused: true, text: '' });
  await page.evaluate(() => document.getElementById('edM').focus());
  await page.press('/');
  expect('"/" in a conversion box', await page.evaluate(() => document.activeElement.id), 'edM');
  await control(page, 'k');
  expect('Ctrl+K in a conversion box', (await state(page)).focused, true);

  // The list follows every edit; an error is a line of it, never a dialog.
  await type(page, 'xyz');
  const error = await state(page);
  expect('"xyz": one error line, no dialog', { lines: error.lines.length, expanded: error.expanded, shown: error.listShown, dialog: error.dialog },
    { lines: 1, expanded: 'true', shown: true, dialog: false });
  expect('"xyz": the error names the first character', error.lines[0]?.startsWith('第1个字：'), true);
  await control(page, 'a');
  await type(page, '分');
  const readings = await state(page);
  expect('"分": a line per reading', readings.lines.length >= 2, true);
  // Down, Down, Up walk the list, and the active line is the selected option.
  const walked = [];
  for (const key of ['ArrowDown', 'ArrowDown', 'ArrowUp']) {
    await page.press(key);
    const { active, selected } = await state(page);
    walked.push([active, selected]);
  }
  expect('Down, Down, Up in the list', walked, [[1, 1], [2, 2], [1, 1]]);
  // Up and Down stop at the list's ends.
  for (let i = 0; i <= readings.lines.length; ++i) await page.press('ArrowDown');
  const atEnd = (await state(page)).active;
  for (let i = 0; i <= readings.lines.length; ++i) await page.press('ArrowUp');
  expect('Down and Up past the ends', [atEnd, (await state(page)).active], [readings.lines.length, 1]);
  // Escape closes the list and keeps the query; an edit opens it again.
  await page.press('Escape');
  expect('Escape with the list open', { ...(await state(page)), lines: null }, { focused: true, expanded: 'false', listShown: false, lines: null, active: 0, selected: 0, dialog: false });
  expect('Escape keeps the query', await page.evaluate(() => document.getElementById('find').value), '分');
  await control(page, 'a');
  await type(page, '英寸');
  expect('typing again opens the list', (await state(page)).expanded, 'true');
  // Ctrl+K from a button, the About button, also reaches it, its text selected to be typed over.
  await page.evaluate(() => document.getElementById('about-button').focus());
  await control(page, 'k');
  expect('Ctrl+K from the About button: the text selected', await page.evaluate(() => {
    const box = document.getElementById('find');
    return [document.activeElement === box, box.selectionStart, box.selectionEnd];
  }), [true, 0, 2]);
});

// --- Choosing -------------------------------------------------------------------------------
// A conversion: the page stands exactly as after typing its amount into its unit's box by keys,
// the focus on its target's box, whose value the chosen line shows.
// query, its tab, the box its amount goes into and that amount, the target's box and unit
const kChoices = [
  ['5尺3寸 to 米', 'tab-2', 'edRul', '5.3', 'edM', '米'],
  ['3分 to 秒', 'tab-1', 'edMin', '3', 'edSec', '秒'],
  ['1.5米 to 厘米', 'tab-2', 'edM', '1.5', 'edCm', '厘米'],
];
await withPage({}, { width: 1280, height: 800 }, async (page) => {
  for (const [query, tab, source, amount, target, unit] of kChoices) {
    await ready(page);
    await find(page, query);
    const chosenLine = (await state(page)).lines[0];
    await page.press('Enter');
    const chosen = await pageState(page);
    expect(`Enter on "${query}": tab and focus`, [chosen.tab, chosen.focused], [tab, target]);
    expect(`Enter on "${query}": the target's value selected`, await page.evaluate(() => {
      const box = document.activeElement;
      return box.selectionStart === 0 && box.selectionEnd === box.value.length;
    }), true);
    expect(`Enter on "${query}": the list closed`, (await state(page)).expanded, 'false');
    expect(`the chosen line "${chosenLine}" shows ${unit}'s box`, chosenLine?.includes(` ${chosen.values[target]} ${unit}`), true);
    await ready(page);
    await page.click(`#${tab}`);
    await page.evaluate((id) => { const box = document.getElementById(id); box.focus(); box.select(); }, source);
    await type(page, amount);
    expect(`the tab after choosing "${query}", against ${amount} typed into ${source}`, chosen.values, (await pageState(page)).values);
  }

  // A unit by a click: its tab and its box, nothing typed.
  await ready(page);
  await find(page, '英寸');
  const before = (await pageState(page)).values;
  await page.click('#find-answer-1');
  const clicked = await pageState(page);
  expect('a click on "英寸": tab and focus', [clicked.tab, clicked.focused], ['tab-2', 'edInch']);
  await page.click('#tab-1');
  await page.click('#tab-2');
  expect('a click on "英寸": nothing typed', (await pageState(page)).values.edInch, before.edInch ?? '');
  // Enter on an error changes nothing.
  await find(page, '5尺3寸 to xyz');
  await page.press('Enter');
  const afterError = await state(page);
  expect('Enter on an error', { focused: afterError.focused, dialog: afterError.dialog }, { focused: true, dialog: false });
});

// A German browser: the amount goes in with the decimal comma, as its full stop key types it.
await withPage({ locale: 'de-DE' }, { width: 1280, height: 800 }, async (page) => {
  await find(page, '1.5米 to 厘米');
  await page.press('Enter');
  const chosen = await pageState(page);
  expect('de-DE: 1.5米 to 厘米 chosen', [chosen.values.edM, chosen.values.edCm, await page.evaluate(() => document.getElementById('error').open)],
    ['1,5', '150', false]);
});

// --- Recent queries ---------------------------------------------------------------------------
// The empty box with the focus lists the queries chosen (by Enter or a click; an error is not
// kept), the latest first, each once; Up and Down move, Enter puts one back, Delete forgets one.
const emptyFind = async (page) => { await find(page, ''); await page.press('Backspace'); };
const openSettings = (page) => page.click('#settings-button');
const stored = (page) => page.evaluate(() => localStorage.getItem('hengdubao.recentQueries'));
await withPage({}, { width: 1280, height: 800 }, async (page) => {
  await page.evaluate(() => document.getElementById('find').focus());
  expect('nothing kept yet: no list', (await state(page)).expanded, 'false');
  for (const [query, how] of [['5尺3寸 to 米', 'Enter'], ['英寸', 'click'], ['3分 to 秒', 'Enter'], ['5尺3寸 to xyz', 'Enter'], ['英寸', 'Enter']]) {
    await find(page, query);
    if (how === 'click') await page.click('#find-answer-1'); else await page.press('Enter');
  }
  await emptyFind(page);
  expect('recent queries: the latest first, each once, no error', (await state(page)).lines, ['英寸', '3分 to 秒', '5尺3寸 to 米']);
  await page.evaluate(() => document.getElementById('about-button').focus());
  expect('an empty box without the focus lists nothing', (await state(page)).listShown, false);
  await emptyFind(page);
  await page.press('ArrowDown');
  await page.press('ArrowDown');
  await page.press('Delete');
  const afterDelete = await state(page);
  expect('Delete forgets the line reached, the next one reached instead', [afterDelete.lines, afterDelete.active], [['英寸', '5尺3寸 to 米'], 2]);
  await page.press('ArrowUp');
  await page.press('Enter');
  expect('Enter puts a recent query back, with its answers', { text: await page.evaluate(() => document.getElementById('find').value), lines: (await state(page)).lines },
    { text: '英寸', lines: ['英寸（长度）— “长度”页'] });
  await ready(page);
  await emptyFind(page);
  expect('recent queries after a reload', (await state(page)).lines, ['英寸', '5尺3寸 to 米']);
  // Twenty at most: the oldest goes.
  for (let n = 1; n <= 21; ++n) {
    await find(page, `${n}米`);
    await page.press('Enter');
  }
  await emptyFind(page);
  const many = (await state(page)).lines;
  expect('twenty kept at most, the oldest gone', [many.length, many[0], many[19]], [20, '21米', '2米']);

  // The settings dialog: clearing forgets every query; turning keeping off forgets them and
  // keeps none after; turning it on keeps again.
  await openSettings(page);
  await page.click('#settings .clear');
  expect('cleared: the button disabled, nothing stored', [await page.evaluate(() => document.querySelector('#settings .clear').disabled), await stored(page)], [true, null]);
  await page.press('Escape');
  await find(page, '英寸');
  await page.press('Enter');
  await openSettings(page);
  await page.click('#settings input[type="checkbox"]');
  await page.press('Escape');
  expect('keeping off: what was kept forgotten', await stored(page), null);
  await find(page, '3分 to 秒');
  await page.press('Enter');
  await emptyFind(page);
  expect('keeping off: nothing kept, no list', [await stored(page), (await state(page)).expanded], [null, 'false']);
  await openSettings(page);
  await page.click('#settings input[type="checkbox"]');
  await page.press('Escape');
  await find(page, '3分 to 秒');
  await page.press('Enter');
  await emptyFind(page);
  expect('keeping on again', (await state(page)).lines, ['3分 to 秒']);
});

// --- Copy ---------------------------------------------------------------------------------------
// Ctrl+C copies the line reached: its digits alone, or a unit's or a recent query's line;
// Ctrl+Shift+C the whole line; a line's copy button as Ctrl+C. Never a separator between groups
// of digits. Read back from the engine's real clipboard: pasted by Ctrl+V into a text box of the
// test's own in every engine, and where the engine lets the page read it (Chromium with the
// permission granted, Firefox for what the page itself wrote; WebKit refuses), read by the page.
async function clipboard(page) {
  const read = await page.evaluate(() => navigator.clipboard.readText().catch(() => null));
  await page.evaluate(() => {
    const scratch = document.createElement('textarea');
    scratch.id = 'scratch';
    document.body.append(scratch);
    scratch.focus();
  });
  await control(page, 'v');
  const pasted = await page.evaluate(() => { const scratch = document.getElementById('scratch'); scratch.remove(); return scratch.value; });
  return read === null || read === pasted ? pasted : `pasted ${pasted}, read ${read}`;
}
const shiftControl = async (page, key) => { await page.keyDown('Shift'); await control(page, key); await page.keyUp('Shift'); };
// query, line reached by Down, how it is copied, what the clipboard holds
const kCopies = [
  ['1 英磅 to 克', 1, 'Ctrl+C', '453.59237'],
  ['1 英磅 to 克', 1, 'Ctrl+Shift+C', '1 英磅 = 453.59237 克（经典：453.514739229）'],
  ['1 英磅 to 克', 1, 'button', '453.59237'],
  ['英寸', 1, 'Ctrl+C', '英寸（长度）— “长度”页'],
  ['1,000米 to 厘米', 1, 'Ctrl+C', '100000'],
  ['1,000米 to 厘米', 1, 'Ctrl+Shift+C', '1000米 = 100000 厘米（长度）'],
  ['', 1, 'Ctrl+C', '1 英磅 to 克'], // a recent query
];
await withPage({}, { width: 1280, height: 800 }, async (page) => {
  if (page.session) await page.session.send('Browser.grantPermissions', { permissions: ['clipboardReadWrite', 'clipboardSanitizedWrite'] });
  await find(page, '1 英磅 to 克');
  await page.press('Enter');
  for (const [query, line, how, copied] of kCopies) {
    if (query === '') await emptyFind(page); else await find(page, query);
    for (let i = 0; i < line; ++i) await page.press('ArrowDown');
    if (how === 'Ctrl+C') await control(page, 'c');
    else if (how === 'Ctrl+Shift+C') await shiftControl(page, 'C');
    else await page.click(`#find-answer-${line} .copy`);
    const open = (await state(page)).expanded;
    expect(`${how} on line ${line} of "${query}"`, { clipboard: await clipboard(page), open }, { clipboard: copied, open: 'true' });
  }
  // Text selected in the box is copied as in any box, the line reached or not.
  await find(page, '1 英磅 to 克');
  await page.press('ArrowDown');
  await control(page, 'a');
  await control(page, 'c');
  expect('Ctrl+C with the query selected', await clipboard(page), '1 英磅 to 克');
});

// --- Links ----------------------------------------------------------------------------------
// ?q= and #q= open the page with the query in the box and the same lines as typing it shows.
await withPage({}, { width: 1280, height: 800 }, async (page) => {
  const typed = {};
  for (const query of ['5尺3寸 to 米', '英寸', '3分']) {
    await find(page, query);
    typed[query] = (await state(page)).lines;
  }
  for (const [link, query] of [[`?q=${encodeURIComponent('5尺3寸 to 米')}`, '5尺3寸 to 米'], ['?q=5尺3寸+to+米', '5尺3寸 to 米'],
    [`#q=${encodeURIComponent('英寸')}`, '英寸']]) {
    await ready(page, `${url}${link}`);
    const shown = await state(page);
    expect(`${link}: the box and its lines`, { text: await page.evaluate(() => document.getElementById('find').value), lines: shown.lines, shown: shown.listShown },
      { text: query, lines: typed[query], shown: true });
  }
  await page.evaluate(() => { window.location.hash = `q=${encodeURIComponent('3分')}`; });
  await page.evaluate(() => new Promise((done) => setTimeout(done, 100)));
  expect('a new #q= on the open page', (await state(page)).lines, typed['3分']);
});

// The hosted site as a browser's address bar uses it: the page's search link names a description
// served beside it, whose template, filled in and resolved against the description's address,
// opens the page with the query's answers. The single file copied alone, without its
// description, shows a linked query's answers too.
{
  const server = await serveSite(join(dirname(resolve(process.argv[2])), 'site'));
  const lonely = mkdtempSync(join(tmpdir(), 'hengdubao-'));
  try {
    const site = `http://127.0.0.1:${server.address().port}/`;
    await withPage({}, { width: 1280, height: 800 }, async (page) => {
      const typed = await (async () => { await find(page, '英寸'); return (await state(page)).lines; })();
      await ready(page, site);
      const link = await page.evaluate(() => {
        const node = document.querySelector('link[rel="search"]');
        return node && { type: node.type, href: node.href };
      });
      expect('the search link', link?.type, 'application/opensearchdescription+xml');
      const response = await fetch(link.href);
      const description = await response.text();
      const template = /<Url type="text\/html" method="get" template="([^"]+)"\/>/.exec(description)?.[1] ?? '';
      expect('the description served', { type: response.headers.get('content-type'), template: template.endsWith('?q={searchTerms}') },
        { type: 'application/opensearchdescription+xml', template: true });
      const searched = new URL(template.replace('{searchTerms}', encodeURIComponent('英寸')), link.href).href;
      await ready(page, searched);
      expect(`the address bar's search ${searched}`, { text: await page.evaluate(() => document.getElementById('find').value), lines: (await state(page)).lines },
        { text: '英寸', lines: typed });
      copyFileSync(resolve(process.argv[2]), join(lonely, 'hengdubao.html'));
      await ready(page, `file://${join(lonely, 'hengdubao.html')}?q=${encodeURIComponent('英寸')}`);
      expect('the single file alone, ?q=', (await state(page)).lines, typed);
    });
  } finally {
    await server.stopNow();
    rmSync(lonely, { recursive: true, force: true });
  }
}

// --- Layouts --------------------------------------------------------------------------------
// In every layout the box is in the header, whole on the screen, and its list lies over the page
// within the screen's width, moving nothing; on touch screens (where the engine has them) it is
// a 44-pixel target.
const headerAt = () => ['.panel', '#about-button', '#tabs', '#sheets'].map((selector) => {
  const box = document.querySelector(selector).getBoundingClientRect();
  return [box.left, box.top, box.width, box.height].map((x) => Math.round(x));
});
const kLayouts = [
  { where: 'phone 390x844', viewport: { width: 390, height: 844 }, options: { touch: true } },
  { where: 'tablet 820x1180', viewport: { width: 820, height: 1180 }, options: { touch: true } },
  { where: 'desktop 1280x800', viewport: { width: 1280, height: 800 }, options: {} },
];
for (const { where, viewport, options } of kLayouts) {
  for (const colorScheme of ['light', 'dark']) {
    await withPage({ ...options, colorScheme }, viewport, async (page) => {
      const closed = await page.evaluate(headerAt);
      await find(page, '分');
      const placed = await page.evaluate(() => {
        const box = document.getElementById('find').getBoundingClientRect();
        const list = document.getElementById('find-list').getBoundingClientRect();
        return {
          inScreen: box.left >= 0 && box.right <= window.innerWidth && list.left >= 0 && list.right <= window.innerWidth,
          below: list.top >= box.bottom,
          target: !matchMedia('(pointer: coarse)').matches || box.height >= 44,
          scrolls: document.scrollingElement.scrollWidth > window.innerWidth,
        };
      });
      expect(`${colorScheme} ${where}: the box and its list`, placed, { inScreen: true, below: true, target: true, scrolls: false });
      expect(`${colorScheme} ${where}: nothing moved by the list`, await page.evaluate(headerAt), closed);
    });
  }
}

await browsers.closeAll();
for (const failure of failures) console.log(`FAILED (${engine}): ${failure}`);
console.log(failures.length === 0 ? `${engine}: the find box's keys, list, choosing, links and layouts behave`
  : `${engine}: ${failures.length} find box checks failed`);
process.exitCode = failures.length === 0 ? 0 : 1;
