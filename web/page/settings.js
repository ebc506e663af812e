// The settings dialog behind the header's settings button: how the boxes write (经典, or the
// true sizes with nine decimals or so many significant digits) and whether the find box keeps
// the queries chosen lately, with a button that forgets them; the desktop has the same in its
// boxes' and its find box's context menus. Every choice takes effect, and is kept, at once.
import { keepWriting, recentQueries } from './kept.js';

// `texts` the window's texts from the core's tables, `writing` the boxes' writing now;
// `chosen(writing)` applies another.
export function createSettingsDialog(dialog, button, texts, writing, chosen) {
  const node = (tag, attributes, text) => {
    const made = Object.assign(document.createElement(tag), attributes);
    if (text !== undefined) made.append(text);
    return made;
  };
  const labelled = (control, text, className) => {
    const label = node('label', { className }, control);
    label.append(' ', text);
    return label;
  };
  const writingSet = node('fieldset', {}, node('legend', {}, texts.writingMenu));
  const radios = [['classic', texts.writingClassic], ['exact', texts.writingExact], ['digits', texts.writingDigits]]
    .map(([value, text]) => {
      const radio = node('input', { type: 'radio', name: 'writing', value });
      writingSet.append(labelled(radio, text, 'choice'));
      return radio;
    });
  // The count of digits beside its choice; picking one picks the choice too.
  const [fewest, most] = texts.digitsOffered;
  const counts = node('select', { className: 'digits' });
  counts.setAttribute('aria-label', texts.writingDigits);
  for (let count = fewest; count <= most; ++count) {
    counts.append(node('option', { value: String(count) }, texts.digitsCount.replace('%1', count)));
  }
  writingSet.append(counts);
  const keep = node('input', { type: 'checkbox' });
  const clear = node('button', { type: 'button', className: 'clear' }, texts.findClearRecent);
  dialog.querySelector('.choices').append(writingSet, labelled(keep, texts.findKeepRecent, 'keep'), clear);

  counts.value = String(writing.digits || 12);
  radios[!writing.exact ? 0 : writing.digits > 0 ? 2 : 1].checked = true;
  const choose = () => {
    const mode = radios.find((radio) => radio.checked).value;
    const picked = { exact: mode !== 'classic', digits: mode === 'digits' ? Number(counts.value) : 0 };
    keepWriting(picked);
    chosen(picked);
  };
  for (const radio of radios) radio.addEventListener('change', choose);
  counts.addEventListener('change', () => { radios[2].checked = true; choose(); });
  // The recent queries as they stand when the dialog opens: another tab may have changed them.
  const showKept = () => {
    keep.checked = recentQueries.keeping();
    clear.disabled = recentQueries.list().length === 0;
  };
  keep.addEventListener('change', () => { recentQueries.setKeeping(keep.checked); showKept(); });
  clear.addEventListener('click', () => { recentQueries.clear(); showKept(); });

  dialog.querySelector('.close').addEventListener('click', () => dialog.close());
  // The close event comes a task after Escape or the close button: by then the user may have
  // put the focus elsewhere, which it must not be taken from.
  dialog.addEventListener('close', () => {
    if (document.activeElement === document.body || dialog.contains(document.activeElement)) button.focus();
  });
  button.addEventListener('click', () => {
    showKept();
    dialog.showModal();
    radios.find((radio) => radio.checked).focus();
  });
}
