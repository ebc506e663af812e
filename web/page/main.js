// The page's start: the tabs and the first tab's fields from the tables the page carries, then
// the other tabs one task each, so that no task keeps the page from answering for long, while
// the core loads; the fields take edits once it has. Nothing here knows a unit or a rule.
import { loadCore } from './core.js';
import { buildTabs, fillSheet } from './build_page.js';
import { bindFields } from './fields.js';
import { buildDateSpan } from './date_span.js';
import { createAboutDialog, createErrorDialog } from './dialogs.js';
import { bindFind } from './find.js';
import { readWriting } from './kept.js';
import { createSettingsDialog } from './settings.js';
import { forgetFieldMetrics, refreshAllShortened } from './shortened.js';

// The single file carries the module's bytes inline; the hosted site's head started the
// module's download before this script arrived, and it compiles as it downloads.
function coreSource() {
  const carrier = document.getElementById('core-wasm');
  if (!carrier) return { response: window.hengdubaoCore };
  const text = atob(carrier.textContent.trim());
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return { wasmBinary: bytes };
}
const core = loadCore(coreSource());

// Where the tabs wrap onto two rows (the desktop arrangement), the chosen tab's row lies next
// to the pages, as on the desktop: the rows wrap upwards unless the tab is in a later row.
function placeChosenRow(tabs, index) {
  const list = tabs[0].parentElement;
  if (index === 0) { // the first row's: nothing to measure, which would force a layout at start
    list.classList.remove('later-row-chosen');
    return;
  }
  // A chosen tab stands a pixel lower than its row: only a whole row's height is another row.
  const rowHeight = tabs[0].offsetHeight;
  const firstRowEnd = tabs.findIndex((tab) => Math.abs(tab.offsetTop - tabs[0].offsetTop) > rowHeight / 2);
  list.classList.toggle('later-row-chosen', firstRowEnd > 0 && index >= firstRowEnd);
}

// The tab list itself takes no Tab stop (index.html): Firefox would stop on a phone's
// scrolling row of tabs before the chosen tab. Returns select(index, focus).
function bindTabs(tabs, sheets, fill) {
  const select = (index, focus) => {
    fill(index); // a tab chosen before its turn is built now
    tabs.forEach((tab, i) => {
      const selected = i === index;
      tab.setAttribute('aria-selected', String(selected));
      tab.tabIndex = selected ? 0 : -1;
      sheets[i].hidden = !selected;
    });
    placeChosenRow(tabs, index);
    // Fields measured on a hidden tab were left whole: measure them now that they show.
    refreshAllShortened([...sheets[index].querySelectorAll('.box input')]);
    if (focus) tabs[index].focus();
    tabs[index].scrollIntoView({ block: 'nearest', inline: 'nearest' });
  };
  tabs.forEach((tab, index) => {
    tab.addEventListener('click', () => select(index, false));
    // The arrows move through the tabs and round, Home and End go to the first and last.
    tab.addEventListener('keydown', (event) => {
      const target = {
        ArrowRight: (index + 1) % tabs.length, ArrowLeft: (index - 1 + tabs.length) % tabs.length,
        Home: 0, End: tabs.length - 1,
      }[event.key];
      if (target === undefined) return;
      event.preventDefault();
      select(target, true);
    });
  });
  select(0, false);
  return select;
}

const nextTask = () => new Promise((done) => setTimeout(done));

async function start() {
  // The core's tables, written into the page when it was built.
  const tables = JSON.parse(document.getElementById('tables').textContent);
  document.getElementById('tabs').setAttribute('aria-label', tables.window.tabsName);
  const { tabs, sheets } = buildTabs(tables, document.getElementById('tabs'), document.getElementById('sheets'));
  const bind = bindFields(core, createErrorDialog(document.getElementById('error')));
  const writing = readWriting(tables.window.digitsOffered);
  bind.setWriting(writing);
  const filled = new Set();
  const fill = (index) => {
    if (filled.has(index)) return;
    filled.add(index);
    const page = tables.pages[index];
    bind(fillSheet(page, sheets[index]), index);
    if (page.dateSpan) buildDateSpan(core, tables.dateSpan, sheets[index]);
  };
  await nextTask();
  fill(0);
  await nextTask();
  const select = bindTabs(tabs, sheets, fill);
  // Choosing an answer: its tab, its amount typed into its unit's box, the focus on its target
  // with the target's value selected.
  const go = (answer) => {
    select(answer.page, false);
    if (answer.sourceField !== '') bind.enter(answer.sourceField, answer.amountText);
    const target = document.getElementById(answer.focusField);
    target?.focus();
    target?.select();
  };
  const find = bindFind(document.getElementById('find'), document.getElementById('find-list'),
    document.getElementById('find-status'), core, go);
  find.setBoxesExact(writing.exact);
  // For the figures: when the first tab first takes edits.
  core.then(() => { window.hengdubaoUsableAt = performance.now(); });
  await nextTask();
  createAboutDialog(document.getElementById('about'), document.getElementById('about-button'),
    tables.about, tables.window);
  createSettingsDialog(document.getElementById('settings'), document.getElementById('settings-button'),
    tables.window, writing, (chosen) => {
      bind.setWriting(chosen);
      find.setBoxesExact(chosen.exact);
    });
  for (let index = 1; index < sheets.length; ++index) {
    await nextTask();
    fill(index);
  }
  // The other arrangement, or another width, may shorten values differently.
  const refreshAll = () => {
    forgetFieldMetrics();
    refreshAllShortened([...document.querySelectorAll('.box input')]);
  };
  new ResizeObserver(refreshAll).observe(document.body);
  await core;
  await find.loaded; // a link's query answered
  document.body.classList.add('ready');
  window.hengdubaoReadyAt = performance.now(); // for the tests and the figures: all fields stand
  // The hosted site keeps working offline: its service worker keeps every file it fetched.
  if ('serviceWorker' in navigator && location.protocol.startsWith('http')) {
    navigator.serviceWorker.register('sw.js');
  }
}

start();
