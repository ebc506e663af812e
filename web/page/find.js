// The find box in the header: a combobox whose list shows the core's answers to what is typed,
// as on the desktop. Choosing a conversion types its amount into its unit's box, as a user's key
// release there would; choosing a unit focuses its box. The answers come whole from the core.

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

// `box` the find input, `list` its listbox, `status` a live region that a screen reader reads
// as the answers change; `loading` the core's promise; `go` carries out a chosen answer, its
// page, source box, amount and focus box (main.js).
export function bindFind(box, list, status, loading, go) {
  let core = null;
  let answers = [];
  let active = -1;

  const options = () => [...list.children];
  const setActive = (index) => {
    active = index;
    options().forEach((option, i) => option.setAttribute('aria-selected', String(i === index)));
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

  // The list of answers to the box's text, drawn anew on every edit.
  const update = () => {
    if (core === null) return; // answered once the core has come
    answers = core.query(box.value);
    list.replaceChildren(...answers.map((answer, index) => {
      const option = document.createElement('li');
      option.id = `find-answer-${index + 1}`;
      option.setAttribute('role', 'option');
      option.setAttribute('aria-selected', 'false');
      option.className = 'answer';
      option.dataset.kind = answer.kind; // not a class: the page's "unit" is the box's label
      if (answer.kind === 'error') option.setAttribute('aria-disabled', 'true');
      option.textContent = answer.text;
      return option;
    }));
    setActive(-1);
    show(true);
    // Said once the typing pauses, without moving into the list: how many lines, and the first.
    status.textContent = answers.length < 2 ? answers[0]?.text ?? '' : `共${answers.length}条，第1条：${answers[0].text}`;
  };

  // An error is only read: choosing it leaves everything as it is.
  const choose = (index) => {
    const answer = answers[index];
    if (!answer || answer.kind === 'error') return;
    show(false);
    go(answer);
  };

  box.addEventListener('input', update);
  box.addEventListener('focus', () => show(true));
  box.addEventListener('keydown', (event) => {
    if (event.isComposing) return;
    const last = answers.length - 1;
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
    default:
      return;
    }
    event.preventDefault();
  });
  // A click chooses; the press must not take the focus from the box first.
  list.addEventListener('mousedown', (event) => event.preventDefault());
  list.addEventListener('click', (event) => {
    const option = event.target.closest('[role="option"]');
    if (option) choose(options().indexOf(option));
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
  return loading.then((loaded) => {
    core = loaded;
    if (linked !== null) update();
    else if (document.activeElement === box && box.value !== '') update();
  });
}
