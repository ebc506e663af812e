import { place } from './build_page.js';

// The modal error dialog: the caption, the core's message and 确定, as the desktop's message
// box. The key that closes it (Enter, Escape, Space) is handed back, so that its release in
// the field beneath does not recompute the same text and open the dialog again.
export function createErrorDialog(dialog) {
  const message = dialog.querySelector('.message');
  const ok = dialog.querySelector('button');
  let closingKey = null;
  let handBack = null;
  const held = new Set();

  dialog.addEventListener('keydown', (event) => { held.add(event.key); closingKey = event.key; });
  dialog.addEventListener('keyup', (event) => held.delete(event.key));
  ok.addEventListener('click', () => dialog.close());
  // The focus stays on 确定 while the dialog is open, as in the desktop's message box: a click
  // elsewhere, on its text or its backdrop, would leave it on the page, where Enter reaches
  // nothing.
  dialog.addEventListener('mousedown', (event) => { if (event.target !== ok) event.preventDefault(); });
  dialog.addEventListener('focusout', (event) => {
    if (dialog.open && !dialog.contains(event.relatedTarget)) ok.focus();
  });
  dialog.addEventListener('close', () => {
    if (handBack && closingKey !== null && held.has(closingKey)) handBack(closingKey);
    held.clear();
    closingKey = null;
    handBack = null;
  });

  return (text, onClosingKey) => {
    if (dialog.open) return; // one report at a time, as a modal box
    message.textContent = text;
    handBack = onClosingKey;
    dialog.showModal();
    ok.focus();
  };
}

// The About dialog from the core's table: a click on the About button opens it, a double-click
// on the picture (or Enter or Space on it) shows the memo of quoted lines, only its button
// closes it (Escape does not: it has no cancel button).
export function createAboutDialog(dialog, button, about, windowTexts) {
  button.setAttribute('aria-label', windowTexts.aboutName);
  button.setAttribute('aria-haspopup', 'dialog');
  button.title = windowTexts.aboutHint;
  dialog.querySelector('#about-title').textContent = about.title;
  const picture = dialog.querySelector('.picture');
  picture.title = about.pictureHint;
  const lines = dialog.querySelector('.lines');
  for (const line of about.lines) {
    const text = document.createElement('p');
    text.textContent = line.text;
    text.dataset.name = line.name;
    text.className = `line ${line.colour}`;
    lines.append(place(text, line.at));
  }
  dialog.querySelector('.notice').textContent = about.notice;
  dialog.querySelector('.comments').textContent = about.comments;
  const memo = dialog.querySelector('.memo');
  memo.textContent = about.memo;
  const close = dialog.querySelector('.close');
  close.textContent = about.closeCaption;

  // The picture is a button for the keyboard and a screen reader: its hint names it.
  picture.tabIndex = 0;
  picture.setAttribute('role', 'button');
  picture.setAttribute('aria-label', about.pictureHint);
  picture.setAttribute('aria-controls', memo.id);
  const showMemo = (shown) => {
    memo.hidden = !shown;
    picture.setAttribute('aria-expanded', String(shown));
  };
  showMemo(false);
  picture.addEventListener('dblclick', () => showMemo(true));
  picture.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' && event.key !== ' ') return;
    event.preventDefault();
    showMemo(true);
  });
  close.addEventListener('click', () => dialog.close());
  dialog.addEventListener('cancel', (event) => event.preventDefault());
  dialog.addEventListener('close', () => showMemo(false));
  button.addEventListener('click', () => { dialog.showModal(); close.focus(); });
}
