// hengdubao-web-replay [--browser chromium|firefox|webkit] [--file] [FILE]: the replay driver's
// commands, read from FILE or standard input, played on the web edition with real key and mouse
// events in the chosen engine (Chromium unless told); it prints what hengdubao-replay prints.
// Without --file it drives the hosted site from a static server on 127.0.0.1; with it, the
// single file from file://.
// hengdubao-web-replay [--browser …] [--file] --into DIR FILE…: plays each FILE in turn in one
// browser, each on a page of its own as a new start (on the site, each from a server of its
// own, so that every one is the origin's first visit), and writes what it would print to
// DIR/NAME.out, its complaints to DIR/NAME.err and its exit status to DIR/NAME.status, NAME
// being FILE's name without its extension. Starting a browser takes longer than most scenarios.
// Environment: HENGDUBAO_WEB (the build folder), HENGDUBAO_WEB_VIEWPORT (the page's size,
// 1280x800 unless set); CHROMIUM, FIREFOX and MINIBROWSER name other browsers.
import { createReadStream, mkdirSync, writeFileSync } from 'node:fs';
import { basename, extname, join, resolve } from 'node:path';
import { createInterface } from 'node:readline';
import { kEngines, launch, LaunchError } from './engines.mjs';
import { serveSite } from './static_server.mjs';

function parseArguments(args) {
  const options = { engine: 'chromium', singleFile: false, into: null, inputs: [] };
  for (let i = 0; i < args.length; ++i) {
    if (args[i] === '--browser') options.engine = args[++i];
    else if (args[i] === '--file') options.singleFile = true;
    else if (args[i] === '--into') options.into = args[++i];
    else options.inputs.push(args[i]);
  }
  if (!kEngines.includes(options.engine)) {
    process.stderr.write(`unknown browser: ${options.engine} (one of ${kEngines.join(', ')})\n`);
    process.exit(2);
  }
  if (options.into === undefined || (options.into === null && options.inputs.length > 1)) {
    process.stderr.write('usage: hengdubao-web-replay [--browser ENGINE] [--file] [FILE | --into DIR FILE…]\n');
    process.exit(2);
  }
  return options;
}

const { engine, singleFile, into, inputs } = parseArguments(process.argv.slice(2));
const buildDir = resolve(process.env.HENGDUBAO_WEB ?? 'build-web');

// What one scenario prints, and whether it complained: a complaint is said at once, where
// `say` puts it.
class Transcript {
  constructor(say) { this.lines = []; this.failed = false; this.say = say; }
  print(line) { this.lines.push(`${line}\n`); }
  complain(message) { this.say(`${message}\n`); this.failed = true; }
}

// "NAME REST": REST is everything after the one blank that follows NAME.
function splitFirst(text) {
  const blank = text.indexOf(' ');
  return blank < 0 ? [text, ''] : [text.slice(0, blank), text.slice(blank + 1)];
}

const kNamedKeys = {
  Backspace: ['Backspace'], Delete: ['Delete'], Tab: ['Tab'], Backtab: ['Tab', 'Shift'],
  Left: ['ArrowLeft'], Right: ['ArrowRight'], Home: ['Home'], End: ['End'], Return: ['Enter'],
  Escape: ['Escape'], Shift: ['Shift'], Control: ['Control'], Alt: ['Alt'], F1: ['F1'],
};

class Driver {
  constructor(page, url, transcript) { this.page = page; this.url = url; this.transcript = transcript; }

  print(line) { this.transcript.print(line); }

  complain(message) { this.transcript.complain(message); }

  // A fresh page, as a new start. Once it is ready it must ask the network for nothing more.
  // It starts as the desktop driver's window does, which has no settings: the boxes classic, no
  // query kept and keeping off. The page reads keeping at each use, the boxes' writing at
  // start, so a page that found anything else stored starts again.
  async reset() {
    await this.page.goto(this.url);
    await this.waitUntilReady();
    const foundOther = await this.page.evaluate(() => {
      try {
        const other = Object.keys(localStorage).some((key) => key !== 'hengdubao.keepRecentQueries');
        localStorage.clear();
        localStorage.setItem('hengdubao.keepRecentQueries', 'false');
        return other;
      } catch {
        return false; // storage refused: nothing is kept anyway
      }
    });
    if (!foundOther) return;
    await this.page.goto(this.url);
    await this.waitUntilReady();
  }

  async waitUntilReady() {
    for (let waited = 0; waited < 20000; waited += 50) {
      if (await this.page.evaluate(() => document.body?.classList.contains('ready') ?? false)) return;
      await new Promise((done) => setTimeout(done, 50));
    }
    throw new Error('the page did not become ready');
  }

  // Every resource the page fetched after it became ready, by Resource Timing, which each
  // engine keeps. What the browser fetches for itself, the page's icon, its manifest and its
  // icons, its search description, its service worker's script, is not the page's request. Chromium and Firefox report
  // those as "other"; WebKit sometimes reports its favicon fetch as "link", so every address
  // the head's links name is left out as well.
  async requestsAfterLoad() {
    return this.page.evaluate(() => {
      const browserOwn = new Set([...document.querySelectorAll('link[rel~="icon"], link[rel="apple-touch-icon"], link[rel="manifest"], link[rel="search"]')]
        .map((link) => link.href));
      return performance.getEntriesByType('resource')
        .filter((entry) => entry.startTime > (window.hengdubaoReadyAt ?? Infinity)
          && entry.initiatorType !== 'other' && !browserOwn.has(entry.name))
        .map((entry) => entry.name);
    });
  }

  // A report of the error dialog, as the desktop driver's presenter prints it; the dialog is
  // then closed without a key, so that the commands that follow reach the page.
  async reportErrors() {
    const report = await this.page.evaluate(() => {
      const dialog = document.getElementById('error');
      if (!dialog.open) return null;
      const text = `${dialog.querySelector('.caption').textContent}: ${dialog.querySelector('.message').textContent}`;
      dialog.close();
      return text;
    });
    if (report !== null) this.print(`error: ${report}`);
  }

  async field(name, mustShow = true) {
    const state = await this.page.evaluate((id) => {
      const node = document.getElementById(id);
      if (!node || node.type !== 'text') return 'unknown';
      return node.offsetParent === null ? 'hidden' : 'shown';
    }, name);
    if (state === 'unknown') { this.complain(`unknown field: ${name}`); return false; }
    if (mustShow && state === 'hidden') { this.complain(`field ${name} is not on the current tab`); return false; }
    return true;
  }

  // Focus as the Tab key gives it: the whole text selected, which the page turns to run from
  // its end back to its start once the selection has settled.
  async focusField(name) {
    await this.page.evaluate(async (id) => {
      const node = document.getElementById(id);
      node.focus();
      node.select();
      await new Promise((done) => requestAnimationFrame(() => setTimeout(done)));
    }, name);
  }

  async focusUnlessFocused(name) {
    const focused = await this.page.evaluate((id) => document.activeElement?.id === id, name);
    if (!focused) await this.focusField(name);
  }

  async tab(argument) {
    const count = await this.page.evaluate(() => document.querySelectorAll('[role="tab"]').length);
    const number = Number(argument);
    if (!/^\d+$/.test(argument) || number < 1 || number > count) return this.complain(`unknown tab: ${argument}`);
    await this.page.click(`#tab-${number}`);
  }

  async focus(name) { if (await this.field(name)) await this.focusField(name); }

  // A click after the field's last character: the caret at the end, nothing selected.
  async click(name) {
    if (!(await this.field(name))) return;
    await this.page.click(`#${name}`, { fromLeft: -3 });
    await this.page.evaluate((id) => { const node = document.getElementById(id); node.setSelectionRange(node.value.length, node.value.length); }, name);
  }

  async type(name, text) {
    if (!(await this.field(name))) return;
    await this.focusUnlessFocused(name);
    for (const character of text) {
      await this.page.press(character); // any character, also beyond the US keyboard layout
      await this.reportErrors();
    }
  }

  async key(name, keyName) {
    const keys = kNamedKeys[keyName];
    if (!keys) return this.complain(`unknown key: ${keyName}`);
    if (!(await this.field(name))) return;
    await this.focusUnlessFocused(name);
    const [key, modifier] = keys;
    if (modifier) await this.page.keyDown(modifier);
    await this.page.press(key);
    if (modifier) await this.page.keyUp(modifier);
    await this.reportErrors();
  }

  // As the context menu's Paste: inserted at the caret with no filter, and announced as the
  // browser announces a paste, which converts at once.
  async paste(name, text) {
    if (!(await this.field(name))) return;
    await this.page.evaluate((id, pasted) => {
      const node = document.getElementById(id);
      node.setRangeText(pasted, node.selectionStart, node.selectionEnd, 'end');
      node.dispatchEvent(new InputEvent('input', { inputType: 'insertFromPaste', data: pasted, bubbles: true }));
    }, name, text);
    await this.reportErrors();
  }

  async pasteTimes(name, countAndText) {
    const [countText, text] = splitFirst(countAndText);
    if (!/^\d+$/.test(countText)) return this.complain(`not a count: ${countText}`);
    await this.paste(name, text.repeat(Number(countText)));
  }

  async get(name) {
    const text = await this.page.evaluate((wanted) => {
      const field = document.getElementById(wanted);
      if (field && field.type === 'text') return field.value;
      const label = document.querySelector(`[data-name="${CSS.escape(wanted)}"]`);
      if (!label) return null;
      return label.dataset.caption ?? label.textContent;
    }, name);
    if (text === null) this.complain(`unknown name: ${name}`); else this.print(`${name}=${text}`);
  }

  async cursor(name) {
    if (!(await this.field(name, false))) return;
    const position = await this.page.evaluate((id) => {
      const node = document.getElementById(id);
      return node.selectionDirection === 'backward' ? node.selectionStart : node.selectionEnd;
    }, name);
    this.print(`${name}.cursor=${position}`);
  }

  async dump(argument) {
    if (argument !== '' && argument !== 'all') return this.complain(`unknown command: dump ${argument}`);
    const lines = await this.page.evaluate((all) => [...document.querySelectorAll('.sheet')]
      .filter((sheet) => all || !sheet.hidden)
      .flatMap((sheet) => [...sheet.querySelectorAll('input[type="text"]')].map((node) => `${node.id}=${node.value}`)),
    argument === 'all');
    lines.forEach((line) => this.print(line));
  }

  async date(name, isoDate) {
    const found = await this.page.evaluate((id) => document.getElementById(id)?.type === 'date', name);
    if (!found) return this.complain(`unknown date picker: ${name}`);
    if (!/^\d{4}-\d{2}-\d{2}$/.test(isoDate) || Number.isNaN(Date.parse(isoDate))) return this.complain(`not a date: ${isoDate}`);
    await this.page.evaluate((id, value) => {
      const node = document.getElementById(id);
      node.value = value;
      node.dispatchEvent(new Event('change', { bubbles: true }));
    }, name, isoDate);
  }

  // Types TEXT into the find box over what it held, as after Ctrl+K, and prints the lines of its
  // list while it is open.
  async find(text) {
    await this.page.evaluate(() => { const box = document.getElementById('find'); box.focus(); box.select(); });
    if (text === '') await this.page.press('Backspace');
    for (const character of text) await this.page.press(character);
    const lines = await this.page.evaluate(() => (document.getElementById('find').getAttribute('aria-expanded') === 'true'
      ? [...document.querySelectorAll('#find-list [role="option"]')].map((option) => option.textContent) : []));
    lines.forEach((line, index) => this.print(`find ${index + 1}: ${line}`));
  }

  // As Enter on answer N of the open find list, which has the focus: Down or Up from the line
  // the keys last reached until N is, then Enter.
  async choose(argument) {
    const { focused, count, current } = await this.page.evaluate(() => {
      const box = document.getElementById('find');
      const options = [...document.querySelectorAll('#find-list [role="option"]')];
      const active = box.getAttribute('aria-activedescendant');
      return { focused: document.activeElement === box, count: box.getAttribute('aria-expanded') === 'true' ? options.length : 0,
        current: options.findIndex((option) => option.id === active) + 1 };
    });
    const number = Number(argument);
    if (!/^\d+$/.test(argument) || number < 1 || number > count) return this.complain(`unknown answer: ${argument}`);
    if (!focused) return this.complain('the find box does not have the focus');
    const [key, presses] = current === 0 || number > current ? ['ArrowDown', number - current] : ['ArrowUp', current - number];
    for (let i = 0; i < presses; ++i) await this.page.press(key);
    await this.page.press('Enter');
    await this.reportErrors();
  }

  async screenshot(file) { await this.page.screenshot(file); }

  // A click on the About button; the dialog stays open until `reset`.
  async about() { await this.page.click('#about-button'); }

  async run(line) {
    if (line.trim() === '' || line.startsWith('#')) return;
    const [command, rest] = splitFirst(line);
    switch (command) {
      case 'tab': return this.tab(rest);
      case 'focus': return this.focus(rest);
      case 'click': return this.click(rest);
      case 'type': return this.type(...splitFirst(rest));
      case 'paste': return this.paste(...splitFirst(rest));
      case 'paste-times': return this.pasteTimes(...splitFirst(rest));
      case 'key': return this.key(...splitFirst(rest));
      case 'get': return this.get(rest);
      case 'cursor': return this.cursor(rest);
      case 'dump': return this.dump(rest);
      case 'date': return this.date(...splitFirst(rest));
      case 'reset': if (rest === '') return this.reset(); break;
      case 'screenshot': if (rest !== '') return this.screenshot(rest); break;
      case 'about': if (rest === '') return this.about(); break;
      case 'find': return this.find(rest);
      case 'choose': return this.choose(rest);
      default: break;
    }
    return this.complain(`unknown command: ${line}`);
  }
}

async function readLines(file) {
  const lines = [];
  for await (const line of createInterface({ input: file ? createReadStream(file) : process.stdin, crlfDelay: Infinity })) lines.push(line);
  return lines;
}

// Plays `lines` on a new page of `browser`, from a fresh start of the site or the single file.
async function play(browser, lines, transcript) {
  const server = singleFile ? null : await serveSite(join(buildDir, 'site'));
  const url = singleFile ? `file://${join(buildDir, 'hengdubao.html')}`
    : `http://127.0.0.1:${server.address().port}/`;
  try {
    // HENGDUBAO_WEB_VIEWPORT=390x844 plays the commands at a phone's width.
    const [width, height] = (process.env.HENGDUBAO_WEB_VIEWPORT ?? '1280x800').split('x').map(Number);
    const page = await browser.newPage({ width, height });
    try {
      page.raw.on?.('pageerror', (error) => transcript.complain(`page error: ${error.message}`));
      // The single file needs no network at all.
      if (singleFile) await page.setOffline(true);
      const driver = new Driver(page, url, transcript);
      await driver.reset();
      const reported = new Set();
      for (const line of lines) {
        await driver.run(line.replace(/\r$/, ''));
        for (const request of await driver.requestsAfterLoad()) {
          if (!reported.has(request)) transcript.complain(`request after load: ${request}`);
          reported.add(request);
        }
      }
    } finally {
      await page.close();
    }
  } finally {
    server?.close();
  }
}

const failureText = (error) => (error instanceof LaunchError ? `hengdubao-web-replay: ${error.message}\n` : `${error.stack}\n`);

async function playOne(input) {
  // Read whole before the browser starts: lines would be lost while it starts.
  const lines = await readLines(input);
  const browser = await launch(engine);
  const transcript = new Transcript((text) => process.stderr.write(text));
  try {
    await play(browser, lines, transcript);
  } finally {
    await browser.close();
  }
  process.stdout.write(transcript.lines.join(''));
  process.exitCode = transcript.failed ? 2 : 0;
}

// A scenario that fails in the driver (status 1) may have taken the browser with it: the next
// one gets a new browser.
async function playEach(files) {
  mkdirSync(into, { recursive: true });
  let browser = await launch(engine);
  try {
    for (const file of files) {
      const name = basename(file, extname(file));
      const errors = [];
      const transcript = new Transcript((text) => errors.push(text));
      let status;
      try {
        await play(browser, await readLines(file), transcript);
        status = transcript.failed ? 2 : 0;
      } catch (error) {
        errors.push(failureText(error));
        status = 1;
        await browser.close().catch(() => {});
        browser = await launch(engine);
      }
      writeFileSync(join(into, `${name}.out`), status === 1 ? '' : transcript.lines.join(''));
      writeFileSync(join(into, `${name}.err`), errors.join(''));
      writeFileSync(join(into, `${name}.status`), `${status}\n`);
    }
  } finally {
    await browser.close();
  }
}

(into === null ? playOne(inputs[0] ?? null) : playEach(inputs)).catch((error) => {
  process.stderr.write(failureText(error));
  process.exitCode = 1;
});
