// What the golden scenarios cannot show, checked in headless Chromium on the single file:
// touch typing, the German decimal comma, the key that closes the error dialog, that nothing
// is stored, values drawn shortened, a long value's start shown on Tab, a drop converting at
// once, the About picture's memo from the keyboard, the desktop layout's rows of tabs, and the
// one-column layout at a phone's width.
// Usage: node behaviour_test.mjs PAGE_FILE
import { resolve } from 'node:path';
import { launchBrowser } from './browser.mjs';

const url = `file://${resolve(process.argv[2])}`;
const failures = [];
const expect = (what, actual, wanted) => {
  if (actual !== wanted) failures.push(`${what}: ${JSON.stringify(actual)}, expected ${JSON.stringify(wanted)}`);
};

async function openPage(browser, { locale = 'zh-CN', width = 1280, height = 800, touch = false } = {}) {
  const page = await browser.newPage();
  const session = await page.createCDPSession();
  await session.send('Emulation.setLocaleOverride', { locale });
  await page.setViewport({ width, height, hasTouch: touch, isMobile: touch });
  await page.goto(url);
  await page.waitForSelector('body.ready');
  return { page, session };
}

const value = (page, id) => page.$eval(`#${id}`, (input) => input.value);
const dialogOpen = (page) => page.$eval('#error', (dialog) => dialog.open);

const browser = await launchBrowser();
try {
  // A touch keyboard inserts text with no key events: each edit recomputes.
  {
    const { page, session } = await openPage(browser, { width: 390, height: 844, touch: true });
    await page.tap('#tab-3');
    await page.tap('#edKm2');
    await session.send('Input.insertText', { text: '1' });
    expect('touch: 1 平方公里 in 亩', await value(page, 'edMu2'), '1500');
    await session.send('Input.insertText', { text: '0' });
    expect('touch: 10 平方公里 in 亩', await value(page, 'edMu2'), '15000');
    await page.close();
  }
  // Where the language writes decimal commas, a typed full stop enters the comma.
  {
    const { page } = await openPage(browser, { locale: 'de-DE' });
    await page.click('#tab-3');
    await page.focus('#edKm2');
    await page.keyboard.type('1.5');
    expect('de-DE: the typed text', await value(page, 'edKm2'), '1,5');
    expect('de-DE: 1,5 平方公里 in 平方米', await value(page, 'edM2'), '1500000');
    await page.close();
  }
  // The key that closes the error dialog reaches the field only as a release, which must not
  // recompute the same text and open the dialog again; Ctrl+V types nothing.
  {
    const { page } = await openPage(browser);
    await page.click('#tab-3');
    await page.focus('#edKm2');
    await page.keyboard.type('1..');
    expect('error dialog after "1.."', await dialogOpen(page), true);
    await page.keyboard.press('Enter');
    expect('error dialog after Enter', await dialogOpen(page), false);
    await page.keyboard.type('5');
    expect('error dialog again on the next edit', await dialogOpen(page), true);
    await page.keyboard.press('Escape');
    expect('error dialog after Escape', await dialogOpen(page), false);
    // Ctrl+C, V, X and Z do nothing in a field: their key presses are refused.
    await page.evaluate(() => window.addEventListener('keydown', (event) => {
      window.refused = event.defaultPrevented;
    }));
    for (const letter of ['C', 'V', 'X', 'Z']) {
      await page.keyboard.down('Control');
      await page.keyboard.press(`Key${letter}`);
      await page.keyboard.up('Control');
      expect(`Ctrl+${letter} refused`, await page.evaluate(() => window.refused), true);
    }
    expect('the text after them', await value(page, 'edKm2'), '1..5');
    // After all that typing the page has set no cookie and stored nothing.
    const stored = await page.evaluate(() => document.cookie.length + localStorage.length + sessionStorage.length);
    expect('cookies and stored items', stored, 0);
    await page.close();
  }
  // A value wider than its field is drawn as its longest head that fits before "…" and its
  // exponent; a value that fits is drawn whole; the focused field shows its value whole.
  {
    const { page } = await openPage(browser);
    await page.click('#tab-3');
    await page.focus('#edKm2');
    await page.keyboard.type('-98765432109876.5');
    const drawn = await page.evaluate(() => {
      const canvas = document.createElement('canvas').getContext('2d');
      return [...document.querySelectorAll('.sheet:not([hidden]) input[type="text"]')].map((input) => {
        const style = getComputedStyle(input);
        canvas.font = style.font;
        const width = input.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
        const fits = (text) => canvas.measureText(text).width <= width;
        const value = input.value;
        const overlay = input.nextElementSibling.textContent;
        if (overlay === '') return { id: input.id, shortened: false, right: document.activeElement === input || fits(value) };
        const tail = '…' + (/[Ee][+-]?[0-9]+$/.exec(value)?.[0] ?? '');
        const head = overlay.slice(0, overlay.length - tail.length);
        const right = overlay.endsWith(tail) && value.startsWith(head) && fits(overlay) &&
          (head.length === value.length - tail.length + 1 || !fits(value.slice(0, head.length + 1) + tail)) &&
          input.title === value;
        return { id: input.id, shortened: true, right };
      });
    });
    expect('fields drawn shortened for a 14-digit 平方公里', drawn.filter((field) => field.shortened).length > 3, true);
    for (const field of drawn) expect(`${field.id} drawn ${field.shortened ? 'shortened' : 'whole'}`, field.right, true);
    await page.focus('#edMm2');
    expect('the focused field drawn whole', await page.$eval('#edMm2', (input) => input.nextElementSibling.textContent), '');
    await page.close();
  }
  // Tab into a field whose value is wider than it: the field scrolls to its start, the whole
  // value selected from its end back to its start; the next digit replaces it all. A click
  // instead leaves the caret where it fell.
  {
    const { page } = await openPage(browser);
    await page.click('#tab-2');
    await page.focus('#edM');
    await page.keyboard.type('-12345678901234567890.123456789');
    await page.keyboard.press('Tab');
    await page.evaluate(() => new Promise((settled) => requestAnimationFrame(() => setTimeout(settled))));
    const focused = await page.$eval('#edMM', (input) => ({
      focused: document.activeElement === input, value: input.value, scrollLeft: input.scrollLeft,
      selection: [input.selectionStart, input.selectionEnd, input.selectionDirection],
    }));
    expect('Tab into 毫米: what it holds and shows', JSON.stringify(focused), JSON.stringify({
      focused: true, value: '-1.23456789012346E22', scrollLeft: 0, selection: [0, 20, 'backward'],
    }));
    await page.keyboard.type('5');
    expect('the digit typed after Tab', await value(page, 'edMM'), '5');
    const box = await (await page.$('#edCm')).boundingBox();
    await page.mouse.click(box.x + 12, box.y + box.height / 2);
    expect('a click selects nothing', await page.$eval('#edCm', (input) => input.selectionStart === input.selectionEnd), true);
    await page.close();
  }
  // Text dropped into a field converts at once, as a paste from the context menu does: the
  // browser's own drop, with no key in the field, in both layouts.
  for (const width of [1280, 390]) {
    const { page, session } = await openPage(browser, { width });
    const box = await (await page.$('#edMin')).boundingBox();
    const at = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    const data = { items: [{ mimeType: 'text/plain', data: '2' }], dragOperationsMask: 1 };
    for (const type of ['dragEnter', 'dragOver', 'drop']) {
      await session.send('Input.dispatchDragEvent', { type, ...at, data });
    }
    expect(`at ${width} px, 2 dropped into 分: 秒`, await value(page, 'edSec'), '120');
    await page.close();
  }
  // The About dialog's picture shows its hidden memo from the keyboard as on a double click.
  {
    const { page } = await openPage(browser);
    expect('the About button\'s name', await page.$eval('#about-button', (button) => button.getAttribute('aria-label')), '关于本软件');
    await page.click('#about-button');
    await page.focus('#about .picture');
    await page.keyboard.press('Enter');
    expect('the memo after Enter on the picture', await page.$eval('#about-memo', (memo) => memo.hidden), false);
    await page.close();
  }
  // The desktop layout's two rows of tabs: the chosen tab's row lies next to the pages.
  {
    const { page } = await openPage(browser);
    for (let tab = 1; tab <= 16; ++tab) {
      await page.click(`#tab-${tab}`);
      const nextToPages = await page.evaluate((index) => {
        const tabs = [...document.querySelectorAll('[role="tab"]')];
        const sheets = document.getElementById('sheets').getBoundingClientRect().top;
        return Math.abs(tabs[index].getBoundingClientRect().bottom - sheets) <= 2;
      }, tab - 1);
      expect(`tab ${tab}'s row next to the pages`, nextToPages, true);
    }
    await page.close();
  }
  // One column at 360 pixels: no sideways scrolling, boxes at least 44 pixels high in a font of
  // at least 16 pixels, the numeric keypad asked for.
  {
    const { page } = await openPage(browser, { width: 360, height: 740 });
    for (let tab = 1; tab <= 16; ++tab) {
      await page.click(`#tab-${tab}`);
      const layout = await page.evaluate(() => {
        const inputs = [...document.querySelectorAll('.sheet:not([hidden]) input[type="text"]')];
        const tops = [...document.querySelectorAll('[role="tab"]')].map((tab) => tab.getBoundingClientRect().top);
        return {
          tabRows: new Set(tops.map((top) => Math.round(top / 20))).size,
          scrolls: document.scrollingElement.scrollWidth > window.innerWidth,
          low: inputs.filter((input) => input.getBoundingClientRect().height < 44).length,
          small: inputs.filter((input) => parseFloat(getComputedStyle(input).fontSize) < 16).length,
          noKeypad: inputs.filter((input) => input.inputMode !== 'decimal').length,
        };
      });
      expect(`tab ${tab} at 360 px`, JSON.stringify(layout), JSON.stringify({ tabRows: 1, scrolls: false, low: 0, small: 0, noKeypad: 0 }));
    }
    await page.close();
  }
} finally {
  await browser.close();
}
for (const failure of failures) console.log(`FAILED: ${failure}`);
console.log(failures.length === 0 ? 'touch typing, the decimal comma, the dialog\'s closing key, long values and both layouts behave'
  : `${failures.length} behaviour checks failed`);
process.exitCode = failures.length === 0 ? 0 : 1;
