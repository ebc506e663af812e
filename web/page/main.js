// The page's start: the core, then the tabs and fields built from its tables, then the
// bindings. Nothing here knows a unit or a rule.
import { loadCore } from './core.js';
import { buildPages } from './build_page.js';
import { bindFields } from './fields.js';
import { buildDateSpan } from './date_span.js';
import { createAboutDialog, createErrorDialog } from './dialogs.js';
import { forgetFieldMetrics, refreshAllShortened } from './shortened.js';

// The single file carries the module's bytes inline; the hosted site fetches them.
function inlineWasm() {
  const carrier = document.getElementById('core-wasm');
  if (!carrier) return undefined;
  const text = atob(carrier.textContent.trim());
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return bytes;
}

// Where the tabs wrap onto two rows (the desktop layout), the chosen tab's row lies next to
// the pages, as on the desktop: the rows wrap upwards unless the tab is in a later row.
function placeChosenRow(tabs, index) {
  const list = tabs[0].parentElement;
  // A chosen tab stands a pixel lower than its row: only a whole row's height is another row.
  const rowHeight = tabs[0].offsetHeight;
  const firstRowEnd = tabs.findIndex((tab) => Math.abs(tab.offsetTop - tabs[0].offsetTop) > rowHeight / 2);
  list.classList.toggle('later-row-chosen', firstRowEnd > 0 && index >= firstRowEnd);
}

function bindTabs(tabs, sheets) {
  const select = (index, focus) => {
    tabs.forEach((tab, i) => {
      const selected = i === index;
      tab.setAttribute('aria-selected', String(selected));
      tab.tabIndex = selected ? 0 : -1;
      sheets[i].sheet.hidden = !selected;
    });
    placeChosenRow(tabs, index);
    // Fields measured on a hidden tab were left whole: measure them now that they show.
    refreshAllShortened([...sheets[index].sheet.querySelectorAll('.box input')]);
    if (focus) tabs[index].focus();
    tabs[index].scrollIntoView({ block: 'nearest', inline: 'nearest' });
  };
  tabs.forEach((tab, index) => {
    tab.addEventListener('click', () => select(index, false));
    tab.addEventListener('keydown', (event) => {
      const step = { ArrowRight: 1, ArrowLeft: -1 }[event.key];
      if (step === undefined) return;
      event.preventDefault();
      select((index + step + tabs.length) % tabs.length, true);
    });
  });
  select(0, false);
}

async function start() {
  const core = await loadCore(inlineWasm());
  const tables = core.tables();
  const { tabs, sheets } = buildPages(tables, document.getElementById('tabs'),
    document.getElementById('sheets'));
  tables.pages.forEach((page, index) => {
    if (page.dateSpan) buildDateSpan(core, tables.dateSpan, sheets[index].sheet);
  });
  document.querySelector('.banner').textContent = tables.window.bannerText;
  document.getElementById('tabs').setAttribute('aria-label', tables.window.tabsName);
  createAboutDialog(document.getElementById('about'), document.getElementById('about-button'),
    tables.about, tables.window);
  bindTabs(tabs, sheets);
  bindFields(core, sheets, createErrorDialog(document.getElementById('error')));
  // The other layout, or another width, may shorten values differently.
  const refreshAll = () => {
    forgetFieldMetrics();
    refreshAllShortened([...document.querySelectorAll('.box input')]);
  };
  new ResizeObserver(refreshAll).observe(document.body);
  document.body.classList.add('ready');
  window.hengdubaoReadyAt = performance.now(); // for the benchmark: when the fields stand
}

start();
