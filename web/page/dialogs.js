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
