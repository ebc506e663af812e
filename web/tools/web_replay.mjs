// hengdubao-web-replay [--file] [FILE]: the replay driver's commands, read from FILE or standard
// input, played on the web edition in headless Chromium with real key and mouse events; it
// prints what hengdubao-replay prints. Without --file it drives the hosted site from a static
// server on 127.0.0.1; with it, the single file from file://.
// Environment: HENGDUBAO_WEB (the build folder), CHROMIUM (the browser, /usr/bin/chromium),
// HENGDUBAO_WEB_VIEWPORT (the page's size, 1280x800 unless set).
import { createReadStream } from 'node:fs';
import { join, resolve } from 'node:path';
import { createInterface } from 'node:readline';
import { launchBrowser, useChineseLocale } from './browser.mjs';
import { serveSite } from './static_server.mjs';

const args = process.argv.slice(2);
const singleFile = args[0] === '--file';
const input = singleFile ? args[1] : args[0];
const buildDir = resolve(process.env.HENGDUBAO_WEB ?? 'build-web');

const out = [];
const print = (line) => out.push(`${line}\n`);
let failed = false;
const complain = (message) => { process.stderr.write(`${message}\n`); failed = true; };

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
  constructor(page, url) { this.page = page; this.url = url; }

  // A fresh page, as a new start. Once it is ready it must ask the network for nothing more.
  async reset() {
    this.loaded = false;
    await this.page.goto(this.url);
    await this.page.waitForSelector('body.ready');
    this.loaded = true;
  }

  watchRequests() {
    this.page.on('request', (request) => {
      if (this.loaded) complain(`request after load: ${request.url()}`);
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
    if (report !== null) print(`error: ${report}`);
  }

  async field(name, mustShow = true) {
    const state = await this.page.evaluate((id) => {
      const node = document.getElementById(id);
      if (!node || node.type !== 'text') return 'unknown';
      return node.offsetParent === null ? 'hidden' : 'shown';
    }, name);
    if (state === 'unknown') { complain(`unknown field: ${name}`); return null; }
    if (mustShow && state === 'hidden') { complain(`field ${name} is not on the current tab`); return null; }
    return this.page.$(`#${name}`);
  }

  // Focus as the Tab key gives it: the whole text selected, which the page turns to run from
  // its end back to its start once the selection has settled.
  async focusField(name) {
    await this.page.evaluate(async (id) => {
      const node = document.getElementById(id);
      node.focus();
      node.select();
      await new Promise((settled) => requestAnimationFrame(() => setTimeout(settled)));
    }, name);
  }

  async focusUnlessFocused(name) {
    const focused = await this.page.evaluate((id) => document.activeElement?.id === id, name);
    if (!focused) await this.focusField(name);
  }

  async tab(argument) {
    const count = await this.page.$$eval('[role="tab"]', (tabs) => tabs.length);
    const number = Number(argument);
    if (!/^\d+$/.test(argument) || number < 1 || number > count) return complain(`unknown tab: ${argument}`);
    await this.page.click(`#tab-${number}`);
  }

  async focus(name) { if (await this.field(name)) await this.focusField(name); }

  // A click after the field's last character: the caret at the end, nothing selected.
  async click(name) {
    const handle = await this.field(name);
    if (!handle) return;
    const box = await handle.boundingBox();
    await this.page.mouse.click(box.x + box.width - 3, box.y + box.height / 2);
    await this.page.evaluate((id) => { const node = document.getElementById(id); node.setSelectionRange(node.value.length, node.value.length); }, name);
  }

  async type(name, text) {
    if (!(await this.field(name))) return;
    await this.focusUnlessFocused(name);
    const session = await this.page.createCDPSession();
    for (const character of text) {
      // Any character, also beyond the US keyboard layout: a press that types it, a release.
      await session.send('Input.dispatchKeyEvent', { type: 'keyDown', key: character, text: character, unmodifiedText: character });
      await session.send('Input.dispatchKeyEvent', { type: 'keyUp', key: character });
      await this.reportErrors();
    }
    await session.detach();
  }

  async key(name, keyName) {
    const keys = kNamedKeys[keyName];
    if (!keys) return complain(`unknown key: ${keyName}`);
    if (!(await this.field(name))) return;
    await this.focusUnlessFocused(name);
    const [key, modifier] = keys;
    if (modifier) await this.page.keyboard.down(modifier);
    await this.page.keyboard.press(key);
    if (modifier) await this.page.keyboard.up(modifier);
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
    if (!/^\d+$/.test(countText)) return complain(`not a count: ${countText}`);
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
    if (text === null) complain(`unknown name: ${name}`); else print(`${name}=${text}`);
  }

  async cursor(name) {
    if (!(await this.field(name, false))) return;
    const position = await this.page.evaluate((id) => {
      const node = document.getElementById(id);
      return node.selectionDirection === 'backward' ? node.selectionStart : node.selectionEnd;
    }, name);
    print(`${name}.cursor=${position}`);
  }

  async dump(argument) {
    if (argument !== '' && argument !== 'all') return complain(`unknown command: dump ${argument}`);
    const lines = await this.page.evaluate((all) => [...document.querySelectorAll('.sheet')]
      .filter((sheet) => all || !sheet.hidden)
      .flatMap((sheet) => [...sheet.querySelectorAll('input[type="text"]')].map((node) => `${node.id}=${node.value}`)),
    argument === 'all');
    lines.forEach(print);
  }

  async date(name, isoDate) {
    const found = await this.page.evaluate((id) => document.getElementById(id)?.type === 'date', name);
    if (!found) return complain(`unknown date picker: ${name}`);
    if (!/^\d{4}-\d{2}-\d{2}$/.test(isoDate) || Number.isNaN(Date.parse(isoDate))) return complain(`not a date: ${isoDate}`);
    await this.page.evaluate((id, value) => {
      const node = document.getElementById(id);
      node.value = value;
      node.dispatchEvent(new Event('change', { bubbles: true }));
    }, name, isoDate);
  }

  // The About dialog while it is open, else the page.
  async screenshot(file) {
    const about = await this.page.$('#about[open]');
    await (about ?? this.page).screenshot({ path: file });
  }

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
      default: break;
    }
    return complain(`unknown command: ${line}`);
  }
}

async function main() {
  // Read whole before the browser starts: lines would be lost while it starts.
  const lines = [];
  for await (const line of createInterface({ input: input ? createReadStream(input) : process.stdin, crlfDelay: Infinity })) lines.push(line);
  const server = singleFile ? null : await serveSite(join(buildDir, 'site'));
  const url = singleFile ? `file://${join(buildDir, 'hengdubao.html')}`
    : `http://127.0.0.1:${server.address().port}/`;
  const browser = await launchBrowser();
  try {
    const page = await browser.newPage();
    // HENGDUBAO_WEB_VIEWPORT=390x844 plays the commands at a phone's width.
    const [width, height] = (process.env.HENGDUBAO_WEB_VIEWPORT ?? '1280x800').split('x').map(Number);
    await page.setViewport({ width, height });
    await useChineseLocale(page);
    page.on('pageerror', (error) => complain(`page error: ${error.message}`));
    // The single file needs no network at all.
    if (singleFile) await page.setOfflineMode(true);
    const driver = new Driver(page, url);
    driver.watchRequests();
    await driver.reset();
    for (const line of lines) await driver.run(line.replace(/\r$/, ''));
  } finally {
    await browser.close();
    server?.close();
  }
  process.stdout.write(out.join(''));
  process.exitCode = failed ? 2 : 0;
}

main().catch((error) => { process.stderr.write(`${error.stack}\n`); process.exitCode = 1; });
