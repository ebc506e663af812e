// The three engines the web edition is tested in, behind one small interface: Chromium (Debian's
// chromium, over the DevTools protocol) and Firefox (Debian's firefox-esr, over WebDriver BiDi),
// both through puppeteer-core, and WebKit (WebKitGTK's MiniBrowser under WebKitWebDriver, over
// classic WebDriver) through selenium-webdriver. Keys are real key events in each; what an
// engine cannot emulate (a touch screen in WebKit, forced colours in WebKit) it says so through
// `can`.
import { execFileSync, spawn } from 'node:child_process';
import { writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import puppeteer from 'puppeteer-core';
import { Builder, Capabilities } from 'selenium-webdriver';

export const kEngines = ['chromium', 'firefox', 'webkit'];

// A browser that cannot start for a reason its message says whole, in one line.
export class LaunchError extends Error {}

const kChromium = process.env.CHROMIUM ?? '/usr/bin/chromium';
const kFirefox = process.env.FIREFOX ?? '/usr/bin/firefox-esr';
const kMiniBrowser = process.env.MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// The WebDriver names of the keys the tools press; characters stand for themselves.
const kWebDriverKeys = {
  Backspace: '\uE003', Tab: '\uE004', Enter: '\uE007', Shift: '\uE008', Control: '\uE009',
  Alt: '\uE00A', Escape: '\uE00C', ' ': ' ', End: '\uE010', Home: '\uE011', ArrowLeft: '\uE012',
  ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', Delete: '\uE017', F1: '\uE031',
};

// A real click on the element `selector` finds, scrolled into view first: at its centre, or
// `fromLeft` (or, negative, `-fromRight`) pixels in from one of its sides, at mid-height.
async function clickElement(page, selector, { fromLeft = null, count = 1 } = {}) {
  const { x, y } = await page.evaluate((query, inset) => {
    const element = document.querySelector(query);
    element.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    const box = element.getBoundingClientRect();
    const x = inset === null ? box.x + box.width / 2 : inset >= 0 ? box.x + inset : box.x + box.width + inset;
    return { x, y: box.y + box.height / 2 };
  }, selector, fromLeft);
  await page.clickAt(x, y, count);
}

const kDefaultOptions = { locale: 'zh-CN', colorScheme: 'light', forcedColors: false, touch: false };

// Options: locale ('zh-CN'), colorScheme ('light' | 'dark'), forcedColors (boolean), touch
// (a coarse pointer). Chromium applies them per page; Firefox and WebKit per browser.
// Navigation (`goto`) returns at the load event; `start` returns at once, and in WebKit only
// with loadWaits: false, which makes no command wait for a page's load.
export async function launch(engine, options = {}) {
  const settings = { ...kDefaultOptions, ...options };
  if (engine === 'chromium') return launchChromium(settings);
  if (engine === 'firefox') return launchFirefox(settings);
  if (engine === 'webkit') return launchWebKit(settings);
  throw new Error(`unknown browser engine: ${engine}`);
}

// Browsers started once and kept for the checks that follow: starting one costs one or two
// seconds in Chromium, several in WebKit and seven in Firefox, more than most checks take. One
// browser for each set of options, since Firefox and WebKit take them for the whole browser;
// each check still gets a page of its own (`onPage`). At most `kept` stay open, the least
// recently used closed first, so that a run of many settings does not hold a browser for each.
// `closeAll` ends them.
export function browserPool(engine, kept = 3) {
  const started = new Map(); // in order of last use
  return {
    async get(options = {}) {
      const settings = { ...kDefaultOptions, ...options };
      const key = JSON.stringify(Object.keys(settings).sort().map((name) => [name, settings[name]]));
      const browser = started.get(key) ?? launch(engine, options);
      started.delete(key);
      started.set(key, browser);
      if (started.size > kept) {
        const [oldest, leaving] = started.entries().next().value;
        started.delete(oldest);
        await (await leaving).close();
      }
      return browser;
    },
    // Runs `check(page, browser)` on a new page of the browser for `options`. A check that
    // throws ends the run, and takes every browser with it.
    async onPage(options, viewport, check) {
      const browser = await this.get(options);
      try {
        const page = await browser.newPage(viewport);
        try {
          await check(page, browser);
        } finally {
          await page.close();
        }
      } catch (error) {
        await this.closeAll();
        throw error;
      }
    },
    async closeAll() {
      const browsers = await Promise.allSettled([...started.values()]);
      started.clear();
      for (const { status, value } of browsers) if (status === 'fulfilled') await value.close();
    },
  };
}

// --- Chromium and Firefox: puppeteer --------------------------------------------------------

async function launchChromium(settings) {
  const browser = await puppeteer.launch({
    executablePath: kChromium,
    args: ['--no-sandbox', '--disable-background-networking', '--disable-component-update'],
  });
  return puppeteerBrowser('chromium', browser, settings, async (page) => {
    const session = await page.createCDPSession();
    await session.send('Emulation.setLocaleOverride', { locale: settings.locale });
    const features = [{ name: 'prefers-color-scheme', value: settings.colorScheme }];
    if (settings.forcedColors) features.push({ name: 'forced-colors', value: 'active' });
    await session.send('Emulation.setEmulatedMedia', { features });
    return session;
  });
}

// Firefox takes the locale from its language packs (firefox-esr-l10n-*), the colour scheme,
// forced colours and the pointer from its preferences.
async function launchFirefox(settings) {
  const prefs = {
    'intl.locale.requested': settings.locale, 'intl.accept_languages': settings.locale,
    'layout.css.prefers-color-scheme.content-override': settings.colorScheme === 'dark' ? 0 : 1,
  };
  if (settings.forcedColors) Object.assign(prefs, { 'ui.useAccessibilityTheme': 1, 'browser.display.document_color_use': 2 });
  if (settings.touch) Object.assign(prefs, { 'ui.primaryPointerCapabilities': 1, 'ui.allPointerCapabilities': 1 });
  const browser = await puppeteer.launch({ browser: 'firefox', executablePath: kFirefox, headless: true, extraPrefsFirefox: prefs });
  return puppeteerBrowser('firefox', browser, settings, async () => null);
}

function puppeteerBrowser(engine, browser, settings, prepare) {
  return {
    engine,
    can: { touch: engine === 'chromium' || settings.touch, forcedColors: true, offline: engine === 'chromium', devtools: engine === 'chromium' },
    async newPage({ width = 1280, height = 800 } = {}) {
      const page = await browser.newPage();
      const touch = settings.touch && engine === 'chromium';
      const session = await prepare(page);
      const adapted = puppeteerPage(engine, page, session, touch);
      await adapted.setViewport(width, height);
      return adapted;
    },
    close: () => browser.close(),
  };
}

function puppeteerPage(engine, page, session, touch) {
  return {
    engine,
    raw: page,
    session, // Chromium's DevTools session, else null
    goto: (url) => page.goto(url),
    start(url) { page.goto(url, { timeout: 0 }).catch(() => {}); },
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    // A script of the tools' own (axe-core) run in the page.
    inject: (source) => page.evaluate(source),
    setViewport: (width, height) => page.setViewport({ width, height, hasTouch: touch, isMobile: touch }),
    // A character beyond puppeteer's US keyboard ("五") goes to Chromium as a key of its own;
    // puppeteer refuses it without sending anything.
    async keyDown(key) {
      try {
        await page.keyboard.down(key);
      } catch (error) {
        if (!session) throw error;
        await session.send('Input.dispatchKeyEvent', { type: 'keyDown', key, text: key, unmodifiedText: key });
      }
    },
    async keyUp(key) {
      try {
        await page.keyboard.up(key);
      } catch (error) {
        if (!session) throw error;
        await session.send('Input.dispatchKeyEvent', { type: 'keyUp', key });
      }
    },
    async press(key) { await this.keyDown(key); await this.keyUp(key); },
    clickAt: (x, y, count = 1) => page.mouse.click(x, y, { count }),
    click(selector, options) { return clickElement(this, selector, options); },
    async screenshot(path) { await page.screenshot({ path }); },
    setOffline: (offline) => (engine === 'chromium' ? page.setOfflineMode(offline) : Promise.resolve()),
    close: () => page.close(),
  };
}

// --- WebKit: WebKitWebDriver and selenium-webdriver ------------------------------------------

function freePort() {
  return new Promise((resolve) => {
    const server = createServer();
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// WebKitGTK falls back to American English, silently, when the C library's locale it is given
// has not been generated; the page's dates would then read 4/10/2001.
function requireLocale(lang) {
  const wanted = lang.toLowerCase().replace('utf-8', 'utf8');
  const generated = execFileSync('locale', ['-a'], { encoding: 'utf8' }).toLowerCase().split('\n');
  if (!generated.includes(wanted)) {
    throw new Error(`the locale ${lang} has not been generated: run 'make test-locales'`);
  }
}

// The MiniBrowser needs a display, and without one its driver waits for it for ever. Where
// none is set, it gets an Xvfb of its own (a free display number, which Xvfb writes to the
// descriptor -displayfd names); where Xvfb is missing too, the launch fails at once.
function startVirtualDisplay() {
  return new Promise((resolve, reject) => {
    let xvfb;
    try {
      xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '2600x1700x24', '-nolisten', 'tcp'],
        { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    } catch (error) {
      reject(error);
      return;
    }
    let number = '';
    xvfb.stdio[3].on('data', (chunk) => {
      number += chunk;
      if (number.includes('\n')) resolve({ display: `:${number.trim()}`, stop: () => xvfb.kill() });
    });
    xvfb.on('error', () => reject(new LaunchError('WebKit needs a display: none is set (DISPLAY) and Xvfb could not be started (apt-get install xvfb)')));
    xvfb.on('exit', (code) => reject(new LaunchError(`WebKit needs a display: none is set (DISPLAY) and Xvfb stopped at once (status ${code})`)));
  });
}

// WebKit takes the locale from the environment and the colour scheme from the GTK theme.
async function launchWebKit(settings) {
  const port = await freePort();
  const lang = `${settings.locale.replace('-', '_')}.UTF-8`;
  requireLocale(lang);
  const env = { ...process.env, LANG: lang, LC_ALL: lang, LANGUAGE: settings.locale.replace('-', '_') };
  if (settings.colorScheme === 'dark') env.GTK_THEME = 'Adwaita:dark';
  const ownDisplay = env.DISPLAY || env.WAYLAND_DISPLAY ? null : await startVirtualDisplay();
  if (ownDisplay) env.DISPLAY = ownDisplay.display;
  const server = spawn('WebKitWebDriver', [`--port=${port}`], { env, stdio: 'ignore' });
  const caps = new Capabilities({
    browserName: 'MiniBrowser',
    'webkitgtk:browserOptions': { binary: kMiniBrowser, args: ['--automation'] },
  });
  // For `start`: commands that do not wait for the page's load, which a held file holds back.
  if (settings.loadWaits === false) caps.setPageLoadStrategy('none');
  let driver = null;
  for (let attempt = 0; driver === null; ++attempt) {
    try {
      driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities(caps).build();
    } catch (error) {
      if (attempt > 40) { server.kill(); ownDisplay?.stop(); throw error; }
      await new Promise((resolve) => setTimeout(resolve, 250));
    }
  }
  let pageOpen = false;
  return {
    engine: 'webkit',
    can: { touch: false, forcedColors: false, offline: false, devtools: false },
    // One page per session: WebDriver drives one window.
    async newPage({ width = 1280, height = 800 } = {}) {
      if (pageOpen) throw new Error('the WebKit driver holds one page at a time');
      pageOpen = true;
      // The session's keys and buttons and its window outlive a page: none stays held into the
      // next one, which starts blank, as a new page does, so that nothing waiting for a page
      // that is still loading can find the last one instead.
      await driver.actions().clear();
      await driver.get('about:blank');
      for (let waited = 0; await driver.executeScript('return location.href').catch(() => '') !== 'about:blank'; waited += 50) {
        if (waited > 20000) throw new Error('WebKit did not open a blank page');
        await new Promise((resolve) => setTimeout(resolve, 50));
      }
      const page = webKitPage(driver, () => { pageOpen = false; });
      await page.setViewport(width, height);
      return page;
    },
    async close() {
      try { await driver.quit(); } finally { server.kill(); ownDisplay?.stop(); }
    },
  };
}

function webKitPage(driver, closed) {
  const keyOf = (key) => kWebDriverKeys[key] ?? key;
  return {
    engine: 'webkit',
    raw: driver,
    session: null,
    // Navigation returns at the load event; the callers wait for the page's own ready marker.
    goto: (url) => driver.get(url),
    start(url) { driver.get(url).catch(() => {}); },
    // Functions run as async scripts, so that one that returns a promise is awaited.
    evaluate(fn, ...args) {
      const source = typeof fn === 'function' ? fn.toString() : `() => (${fn})`;
      return driver.executeAsyncScript(
        `const done = arguments[arguments.length - 1];
         Promise.resolve((${source}).apply(null, Array.prototype.slice.call(arguments, 0, -1)))
           .then((value) => done(value === undefined ? null : value), (error) => done({ __error: String(error) }));`,
        ...args).then((value) => {
        if (value && typeof value === 'object' && '__error' in value) throw new Error(value.__error);
        return value;
      });
    },
    inject: (source) => driver.executeScript(source),
    // The window is sized so that the page's viewport is width by height. The window takes its
    // new size a little after the driver has asked for it, so the viewport is read until it
    // stands, and the window's frame allowed for, until the viewport is the size asked for or
    // the window stops following: the MiniBrowser's window is never narrower than its toolbar
    // (a viewport of 447 pixels here).
    async setViewport(width, height) {
      const frame = driver.manage().window();
      const viewport = () => driver.executeScript('return [window.innerWidth, window.innerHeight]');
      let outer = { width, height };
      let last = null;
      for (let attempt = 0; attempt < 10; ++attempt) {
        await frame.setRect(outer);
        let inner = await viewport();
        for (let settled = 0; settled < 10; ++settled) {
          await new Promise((resolve) => setTimeout(resolve, 20));
          const again = await viewport();
          if (again[0] === inner[0] && again[1] === inner[1]) break;
          inner = again;
        }
        if ((inner[0] === width && inner[1] === height) || (last && inner[0] === last[0] && inner[1] === last[1])) return;
        last = inner;
        outer = { width: Math.max(1, outer.width + width - inner[0]), height: Math.max(1, outer.height + height - inner[1]) };
      }
    },
    keyDown: (key) => driver.actions().keyDown(keyOf(key)).perform(),
    keyUp: (key) => driver.actions().keyUp(keyOf(key)).perform(),
    // WebKitWebDriver types a capital letter as its small one, and a shifted sign such as "(" or
    // ">" as the key's own sign ("9", "."), unless Shift is held, as a user does.
    press: (key) => (/^[A-Z~!@#$%^&*()_+{}|:"<>?]$/.test(key)
      ? driver.actions().keyDown(kWebDriverKeys.Shift).keyDown(key).keyUp(key).keyUp(kWebDriverKeys.Shift).perform()
      : driver.actions().keyDown(keyOf(key)).keyUp(keyOf(key)).perform()),
    click(selector, options) { return clickElement(this, selector, options); },
    async clickAt(x, y, count = 1) {
      let actions = driver.actions().move({ x: Math.round(x), y: Math.round(y), origin: 'viewport' });
      for (let i = 0; i < count; ++i) actions = actions.press().release();
      await actions.perform();
    },
    // Taken after two frames: a screenshot at once may show an older frame.
    async screenshot(path) {
      await this.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
      writeFileSync(path, Buffer.from(await driver.takeScreenshot(), 'base64'));
    },
    setOffline: () => Promise.resolve(),
    async close() { closed(); },
  };
}
