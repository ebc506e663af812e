// Key handling of the conversion fields, as on the desktop: the core's key filter decides
// which typed characters enter, a key release recomputes the group when the field's text
// changed, an edit without a key (a paste or drop, a touch keyboard) recomputes at once, and
// the writes land with the caret at the start of each written field.
import { decimalSeparator } from './locale.js';
import { refreshAllShortened, refreshShortened } from './shortened.js';

const kBackspace = 8;

// The character a key press types, or 0 for keys that only edit or move. Ctrl+letter types
// its control character (Ctrl+V is 22), which the filter refuses: copy, paste, cut and undo
// keys do nothing in a field.
function typedCharacter(event) {
  if ((event.ctrlKey || event.metaKey) && /^[a-z]$/i.test(event.key)) {
    return event.key.toUpperCase().charCodeAt(0) - 64;
  }
  switch (event.key) {
    case 'Backspace': return kBackspace;
    case 'Enter': return 13;
    case 'Escape': return 27;
    default: return [...event.key].length === 1 ? event.key.codePointAt(0) : 0;
  }
}

// The binding of the fields: bind(groups, page) binds the [group][field] inputs of one page, and
// bind.enter(id, text) puts `text` into box `id` as typed and recomputes as its key release
// would; `report(message, after)` shows an error dialog. The fields stand before the core has
// loaded (`loading`, a promise of it), and take no edits until it has: they are read-only till
// then, and drawn so (style.css), so that no key is lost without a sign: the core's key filter
// must see every key, and until it has loaded there is no filter to keep keys for.
export function bindFields(loading, report) {
  let core = null;
  const inputs = [];
  // How the boxes write ({exact, digits}), handed to the core once it has come.
  let writing = { exact: false, digits: 0 };
  loading.then((loaded) => {
    core = loaded;
    core.setWriting(writing, decimalSeparator);
    for (const input of inputs) input.readOnly = false;
  });
  const separatorCode = decimalSeparator.codePointAt(0);
  // Keys that closed an error dialog: their release must not recompute.
  const dismissingKeys = new Set();
  // Whether the focus is moving by Tab or Shift+Tab, which selects a field's whole text.
  let tabbing = false;
  document.addEventListener('keydown', (event) => { tabbing = event.key === 'Tab'; }, true);
  document.addEventListener('keyup', () => { tabbing = false; }, true);
  // Keys pressed in a field and not yet released: a virtual keyboard sends none.
  let keysDown = 0;

  const pages = [];
  // Every bound box by its name: where the find box's choice types its amount.
  const places = new Map();

  function recompute(input, page, group, field) {
    const answer = core.keyRelease(page, group, field, input.value, decimalSeparator);
    const inputs = pages[page][group];
    for (const [written, text] of answer.writes) {
      inputs[written].value = text;
      inputs[written].setSelectionRange(0, 0);
    }
    // Measured after all the writes: one layout for the group, not one per field.
    refreshAllShortened(answer.writes.map(([written]) => inputs[written]));
    if (answer.error !== null) report(answer.error, (key) => dismissingKeys.add(key));
  }

  const bindInput = (input, page, group, field) => {
    inputs.push(input);
    places.set(input.id, { input, page, group, field });
    input.readOnly = core === null;
    input.addEventListener('keydown', (event) => {
      if (core === null) return; // read-only, and drawn so, until the core has loaded
      if (event.isComposing || event.key === 'Unidentified' || event.key === 'Process') return;
      ++keysDown;
      const typed = typedCharacter(event);
      if (typed === 0) return;
      // Where the language writes decimal commas, a typed full stop enters the comma.
      if (typed === 0x2e && decimalSeparator !== '.') {
        event.preventDefault();
        input.setRangeText(decimalSeparator, input.selectionStart, input.selectionEnd, 'end');
        return;
      }
      const insertsAtStart = Math.min(input.selectionStart, input.selectionEnd) === 0;
      if (!core.keyAdmits(typed, separatorCode, insertsAtStart)) event.preventDefault();
    });
    input.addEventListener('keyup', (event) => {
      keysDown = Math.max(0, keysDown - 1);
      if (dismissingKeys.delete(event.key) || core === null) return;
      recompute(input, page, group, field);
    });
    // An edit that no key in the field made recomputes at once, as its release would: the
    // context menu's paste, cut, delete and undo, a drop, a touch keyboard's text. A key's own
    // edit waits for its release, which recomputes once however long it is held.
    input.addEventListener('input', () => {
      if (keysDown === 0) recompute(input, page, group, field);
    });
    // Tab and Shift+Tab select the whole text, from its end back to its start, so that a value
    // wider than the field shows its sign and leading digits; typing still replaces it all.
    // A click puts the caret where it falls, and the focus coming back from a dialog leaves
    // the caret where it was.
    const showStart = () => {
      const length = input.value.length;
      const whole = length > 0 && input.selectionStart === 0 && input.selectionEnd === length;
      if (!whole || input.selectionDirection === 'backward') return;
      input.setSelectionRange(0, length, 'backward');
      input.scrollLeft = 0;
    };
    input.addEventListener('focus', () => {
      if (tabbing) input.select();
      showStart();
      requestAnimationFrame(showStart); // engines that select on Tab may do it after this event
      refreshShortened(input);
    });
    input.addEventListener('select', showStart);
    input.addEventListener('blur', () => { keysDown = 0; refreshShortened(input); });
  };

  const bind = (groups, page) => {
    pages[page] = groups;
    groups.forEach((inputs, group) => inputs.forEach((input, field) => bindInput(input, page, group, field)));
  };
  bind.enter = (id, text) => {
    const place = places.get(id);
    if (!place || core === null) return;
    place.input.value = text.replace('.', decimalSeparator); // as the full stop key would type it
    recompute(place.input, place.page, place.group, place.field);
  };
  // Another way of writing: every group typed into is written again, from the box last typed
  // into, as on the desktop.
  bind.setWriting = (chosen) => {
    writing = chosen;
    if (core === null) return;
    const written = [];
    for (const [page, group, field, text] of core.setWriting(writing, decimalSeparator).writes) {
      const input = pages[page]?.[group]?.[field];
      if (!input) continue;
      input.value = text;
      input.setSelectionRange(0, 0);
      written.push(input);
    }
    refreshAllShortened(written);
  };
  return bind;
}
