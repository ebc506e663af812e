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

// A text's width as measureText gives it, from its characters' advances and each adjacent
// pair's kerning, each measured once per font: number texts use a dozen characters, and
// measureText, which shapes its text anew at each call, was most of a key release's cost.
let measuredFont = null;
let advances = new Map();
let kernings = new Map();

function measured(cache, key, measure) {
  let value = cache.get(key);
  if (value === undefined) cache.set(key, value = measure());
  return value;
}

function advance(character) {
  return measured(advances, character, () => canvas.measureText(character).width);
}

function kerning(left, right) {
  return measured(kernings, left + right,
    () => canvas.measureText(left + right).width - advance(left) - advance(right));
}

function textWidth(text, font) {
  if (measuredFont !== font) {
    canvas.font = measuredFont = font;
    advances = new Map();
    kernings = new Map();
  }
  let width = 0;
  let previous = null;
  for (const character of text) {
    width += advance(character);
    if (previous !== null) width += kerning(previous, character);
    previous = character;
  }
  return width;
}

export function shortenedToWidth(text, font, width) {
  const fits = (part) => part.length <= kLongestMeasuredText && textWidth(part, font) <= width;
  if (fits(text)) return text;
  const tail = kEllipsis + text.slice(text.length - exponentLength(text));
  const head = text.slice(0, text.length - (tail.length - 1));
  // The sign alone says nothing: keep at least one character after it.
  const least = Math.min(head.startsWith('-') ? 2 : 1, head.length);
  let kept = least;
  while (kept < head.length && fits(head.slice(0, kept + 1) + tail)) ++kept;
  return head.slice(0, kept) + tail;
}

// Every field has the same font and text width within a layout (73 pixels on the desktop, the
// column's width on a phone): read once, so that a recompute's writes cause no forced layout.
let metrics = null;

// The layout changed (a resize, the other layout): measure again at the next refresh.
export function forgetFieldMetrics() {
  metrics = null;
}

// The field's font for the canvas, from its longhands: the shorthand reads empty in some
// engines and modes (Chromium under forced colours).
function canvasFont(style) {
  return `${style.fontStyle} ${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
}

// Where an engine draws a field's text: the box's own width less its borders and paddings. Its
// clientWidth will not do, as Firefox leaves the padding out of it and Chromium and WebKit not.
function textWidthOf(input, style) {
  const sides = ['borderLeftWidth', 'borderRightWidth', 'paddingLeft', 'paddingRight'];
  return input.getBoundingClientRect().width - sides.reduce((sum, side) => sum + parseFloat(style[side]), 0);
}

function fieldMetrics(input) {
  if (metrics === null) {
    const style = getComputedStyle(input);
    const width = textWidthOf(input, style);
    if (width <= 0) return null; // on a hidden tab: measured when shown
    metrics = { font: canvasFont(style), width };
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
    // Most writes leave a field as it was drawn: touch the page only where it changes.
    const overlay = input.nextElementSibling;
    const overlayText = shortened ? shown : '';
    if (overlay.textContent !== overlayText) overlay.textContent = overlayText;
    if (input.classList.contains('shortened') !== shortened) input.classList.toggle('shortened', shortened);
    if (shortened) input.title = input.value; else if (input.hasAttribute('title')) input.removeAttribute('title');
  }
}

export function refreshShortened(input) {
  refreshAllShortened([input]);
}
