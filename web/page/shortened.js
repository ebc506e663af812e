// A value wider than its field is drawn shortened around "…", keeping its sign, its leading
// digits and its exponent, as the desktop's fields draw it: "1.7976931348623E308" reads
// "1.79769…E308", never "1.7976931348" cut by the border. Only the drawing changes: the field's
// value, which the recompute reads, stays whole, and focus shows it whole.
const kEllipsis = '…';
// No field is anywhere near this many characters wide.
const kLongestMeasuredText = 256;
const canvas = document.createElement('canvas').getContext('2d');

function exponentLength(text) {
  const match = /[Ee][+-]?[0-9]+$/.exec(text);
  return match && match.index > 0 ? match[0].length : 0;
}

export function shortenedToWidth(text, font, width) {
  if (canvas.font !== font) canvas.font = font;
  const advance = (part) => canvas.measureText(part).width;
  const fits = (part) => part.length <= kLongestMeasuredText && advance(part) <= width;
  if (fits(text)) return text;
  const tail = kEllipsis + text.slice(text.length - exponentLength(text));
  const head = text.slice(0, text.length - (tail.length - 1));
  // The sign alone says nothing: keep at least one character after it.
  const least = Math.min(head.startsWith('-') ? 2 : 1, head.length);
  let used = advance(tail);
  let kept = 0;
  while (kept < head.length && used + advance(head[kept]) <= width) used += advance(head[kept++]);
  while (kept > least && !fits(head.slice(0, kept) + tail)) --kept;
  return head.slice(0, Math.max(kept, least)) + tail;
}

// Every field has the same font and text width within a layout (73 pixels on the desktop, the
// column's width on a phone): read once, so that a recompute's writes cause no forced layout.
let metrics = null;

// The layout changed (a resize, the other layout): measure again at the next refresh.
export function forgetFieldMetrics() {
  metrics = null;
}

function fieldMetrics(input) {
  if (metrics === null) {
    const style = getComputedStyle(input);
    const width = input.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    if (width <= 0) return null; // on a hidden tab: measured when shown
    metrics = { font: style.font, width };
  }
  return metrics;
}

// Shows each input shortened in its overlay while it lacks the focus and its value is too wide.
export function refreshAllShortened(inputs) {
  for (const input of inputs) {
    const field = fieldMetrics(input);
    const shown = document.activeElement === input || field === null ? input.value
      : shortenedToWidth(input.value, field.font, field.width);
    const shortened = shown !== input.value;
    input.classList.toggle('shortened', shortened);
    input.nextElementSibling.textContent = shortened ? shown : '';
    if (shortened) input.title = input.value; else input.removeAttribute('title');
  }
}

export function refreshShortened(input) {
  refreshAllShortened([input]);
}
