// The date-span calculator on the time tab: two native date inputs and the core's two lines.
import { decimalSeparator, shortDate } from './locale.js';
import { element, place } from './build_page.js';

const isoDate = ([year, month, day]) =>
  `${String(year).padStart(4, '0')}-${String(month).padStart(2, '0')}-${String(day).padStart(2, '0')}`;
const partsOf = (value) => value.split('-').map(Number);

function labelElement(label, forId) {
  const node = place(element('label', { class: 'note', for: forId }, label.caption), label.at);
  node.dataset.name = label.name;
  return node;
}

function pickerElement(id, rect, initial) {
  const input = place(element('input', { type: 'date', id, required: '' }), rect);
  input.style.setProperty('--w', String(rect[2]));
  input.value = isoDate(initial);
  return input;
}

function lineElement(label) {
  const line = place(element('output', { class: 'note result', 'aria-live': 'polite' }, label.caption), label.at);
  line.dataset.name = label.name;
  return line;
}

// `loading` is the promise of the core, which computes the lines.
export function buildDateSpan(loading, table, sheet) {
  const block = element('div', { class: 'date-span' });
  const first = pickerElement('DateTimePicker1', table.firstPicker, table.initialDate);
  const second = pickerElement('DateTimePicker2', table.secondPicker, table.initialDate);
  const span = lineElement(table.spanResult);
  const year = lineElement(table.yearResult);
  block.append(labelElement(table.fromLabel, first.id), first,
    labelElement(table.toLabel, second.id), second, span, year);
  sheet.insertBefore(block, sheet.querySelector('.notes')); // the notes close the sheet

  // An emptied or impossible date keeps the lines as they were, as a picker keeps its date.
  const changed = async () => {
    if (!first.value || !second.value) return;
    const core = await loading;
    const to = partsOf(second.value);
    const lines = core.dateSpan(partsOf(first.value), to, shortDate(to), decimalSeparator);
    span.textContent = lines.span;
    year.textContent = lines.year;
  };
  // Both events: WebKit sends only input while a picker's date is changed by its keys (its
  // change comes later, if at all), so that the lines lagged behind; the others send both.
  for (const picker of [first, second]) {
    picker.addEventListener('input', changed);
    picker.addEventListener('change', changed);
  }
}
