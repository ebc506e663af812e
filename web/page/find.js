// The find box in the header: a combobox whose list shows the core's answers to what is typed,
// as on the desktop. Choosing a conversion types its amount into its unit's box, as a user's key
// release there would; choosing a unit focuses its box. The answers come whole from the core.
// Empty and focused, the box lists the queries chosen lately instead (kept.js).
import { decimalSeparator } from './locale.js';
import { recentQueries } from './kept.js';

// The query a link carries: "?q=5尺3寸" or "#q=5尺3寸" ("+" reads as a blank, as forms write it).
export function linkedQuery(location) {
  const fromSearch = new URLSearchParams(location.search).get('q');
  if (fromSearch !== null) return fromSearch;
  return location.hash.startsWith('#q=') ? new URLSearchParams(location.hash.slice(1)).get('q') : null;
}

// A key typed outside every text box, with nothing modal open: "/" there goes to the find box.
function typedOutsideFields(event) {
  const target = event.target;
  const editable = target instanceof HTMLInputElement || target instanceof HTMLTextAreaElement
    || target instanceof HTMLSelectElement || target?.isContentEditable;
  return !editable && document.querySelector('dialog[open]') === null;
}

// `text` on the clipboard, without the separators between a digit and a group of three digits
// that a query may carry ("1,234.5" goes as "1234.5"), so that any program reads the number. A
// plain blank stays: between digits it parts two numbers. The copy command, which a key or a
// click allows in every engine, else the asynchronous clipboard.
function copyToClipboard(text) {
  const plain = text.replace(/(?<=\d)[,'\u00A0\u2009\u202F\u2019](?=\d{3}(?!\d))/g, '');
  const put = (event) => { event.clipboardData.setData('text/plain', plain); event.preventDefault(); };
  document.addEventListener('copy', put);
  const copied = document.execCommand('copy');
  document.removeEventListener('copy', put);
  if (!copied) navigator.clipboard?.writeText(plain).catch(() => {});
}

// `box` the find input, `list` its listbox, `status` a live region that a screen reader reads
// as the answers change; `loading` the core's promise; `go` carries out a chosen answer, its
// page, source box, amount and focus box (main.js). Returns {loaded, setBoxesExact}: the
// promise of a link's query answered, and how the boxes write now being told.
export function bindFind(box, list, status, loading, go) {
  let core = null;
  // The lines shown: the core's answers, or the recent queries as {kind: 'recent', text}.
  let answers = [];
  let active = -1;
  const options = { boxesExact: false, decimalComma: decimalSeparator === ',' };

  const lines = () => [...list.children];
  const setActive = (index) => {
    active = index;
    lines().forEach((option, i) => option.setAttribute('aria-selected', String(i === index)));
    if (index < 0) {
      box.removeAttribute('aria-activedescendant');
    } else {
      box.setAttribute('aria-activedescendant', list.children[index].id);
      list.children[index].scrollIntoView({ block: 'nearest' });
    }
  };
  const show = (open) => {
    const expanded = open && answers.length > 0;
    list.hidden = !expanded;
    box.setAttribute('aria-expanded', String(expanded));
    if (!expanded) setActive(-1);
  };

  // The list of answers to the box's text, drawn anew on every edit; for an empty box that has
  // the focus, the recent queries.
  const update = (open = true) => {
    if (core === null) return; // answered once the core has come
    answers = box.value !== '' ? core.query(box.value, options)
      : document.activeElement !== box ? []
        : recentQueries.list().map((query) => ({ kind: 'recent', text: query, value: '' }));
    list.replaceChildren(...answers.map((answer, index) => {
      const option = document.createElement('li');
      option.id = `find-answer-${index + 1}`;
      option.setAttribute('role', 'option');
      option.setAttribute('aria-selected', 'false');
      option.className = 'answer';
      option.dataset.kind = answer.kind; // not a class: the page's "unit" is the box's label
      if (answer.kind === 'error') option.setAttribute('aria-disabled', 'true');
      option.textContent = answer.text;
      // For touch: copies as Ctrl+C does. A picture, not a control: an option's parts are no
      // controls of their own, and the keyboard and a screen reader have Ctrl+C.
      const copyPicture = document.createElement('span');
      Object.assign(copyPicture, { className: 'copy', title: '复制' });
      copyPicture.setAttribute('aria-hidden', 'true');
      option.append(copyPicture);
      return option;
    }));
    setActive(-1);
    show(open);
    // Said once the typing pauses, without moving into the list: how many lines, and the first.
    status.textContent = answers.length < 2 ? answers[0]?.text ?? '' : `共${answers.length}条，第1条：${answers[0].text}`;
  };

  // An error is only read: choosing it leaves everything as it is. A recent query goes back into
  // the box, which shows its answers.
  const choose = (index) => {
    const answer = answers[index];
    if (!answer || answer.kind === 'error') return;
    if (answer.kind === 'recent') {
      box.value = answer.text;
      update();
      return;
    }
    recentQueries.add(box.value);
    show(false);
    go(answer);
  };

  // A line's digits alone, as a box would take them, or the whole line; a unit found, an error
  // and a recent query have no digits but their line.
  const copy = (index, wholeLine) => {
    const answer = answers[index];
    copyToClipboard(!wholeLine && answer.value ? answer.value : answer.text);
  };

  box.addEventListener('input', () => update());
  box.addEventListener('focus', () => (box.value === '' ? update() : show(true)));
  box.addEventListener('keydown', (event) => {
    if (event.isComposing) return;
    const last = answers.length - 1;
    // Ctrl+C copies the line the arrows reached, unless text of the box is selected, which it
    // copies as any box does; Ctrl+Shift+C copies the whole line.
    const copying = (event.ctrlKey || event.metaKey) && !event.altKey && event.key.toLowerCase() === 'c';
    if (copying && !list.hidden && active >= 0 && (event.shiftKey || box.selectionStart === box.selectionEnd)) {
      event.preventDefault();
      copy(active, event.shiftKey);
      return;
    }
    switch (event.key) {
    // Down reaches the first line; Up and Down stop at the list's ends.
    case 'ArrowDown':
      if (list.hidden) show(true); else setActive(Math.min(active + 1, last));
      break;
    case 'ArrowUp':
      if (list.hidden) show(true); else if (active > 0) setActive(active - 1);
      break;
    case 'Enter':
      if (list.hidden) return;
      choose(Math.max(active, 0)); // the likeliest answer unless another is chosen
      break;
    case 'Escape': // closes the list and keeps the query
      if (list.hidden) return;
      show(false);
      break;
    case 'Delete': { // forgets a recent query; the one that takes its place is reached next
      if (list.hidden || active < 0 || answers[active].kind !== 'recent') return;
      const removed = active;
      recentQueries.remove(removed);
      update();
      if (answers.length > 0) setActive(Math.min(removed, answers.length - 1));
      break;
    }
    default:
      return;
    }
    event.preventDefault();
  });
  // A click chooses; the press must not take the focus from the box first.
  list.addEventListener('mousedown', (event) => event.preventDefault());
  list.addEventListener('click', (event) => {
    const option = event.target.closest('[role="option"]');
    if (!option) return;
    if (event.target.closest('.copy')) copy(lines().indexOf(option), false);
    else choose(lines().indexOf(option));
  });
  // The list closes as the focus or a click goes elsewhere.
  box.addEventListener('blur', () => show(false));
  document.addEventListener('pointerdown', (event) => {
    if (!box.parentElement.contains(event.target)) show(false);
  });

  // "/" outside the boxes and Ctrl+K anywhere go to the find box, its text selected to be typed
  // over. Caught before the boxes see them: a conversion box refuses Ctrl+K as a key it types.
  document.addEventListener('keydown', (event) => {
    const control = (event.ctrlKey || event.metaKey) && !event.altKey && event.key.toLowerCase() === 'k';
    const slash = event.key === '/' && !event.ctrlKey && !event.metaKey && !event.altKey && typedOutsideFields(event);
    if (!control && !slash) return;
    if (control && document.querySelector('dialog[open]') !== null) return;
    event.preventDefault();
    event.stopPropagation();
    box.focus();
    box.select();
  }, true);

  // A link's query shows its answers as soon as the core can give them; the page keeps its focus.
  const showLinked = () => {
    const linked = linkedQuery(window.location);
    if (linked === null) return;
    box.value = linked;
    update();
  };
  window.addEventListener('hashchange', showLinked);
  const linked = linkedQuery(window.location);
  if (linked !== null) box.value = linked; // shown at once; its answers follow with the core
  const loaded = loading.then((arrived) => {
    core = arrived;
    if (linked !== null) update();
    else if (document.activeElement === box) update();
  });
  // Boxes that write true sizes agree with every answer: no classic digits beside one.
  const setBoxesExact = (exact) => {
    options.boxesExact = exact;
    if (box.value !== '') update(!list.hidden);
  };
  return { loaded, setBoxesExact };
}
