// Builds the tabs, fields, captions and notes from the core's tables. Each element carries the
// table's position as CSS variables; the stylesheet decides whether they are used (the desktop
// arrangement) or the elements flow in columns of labelled boxes.

function element(tag, attributes = {}, text) {
  const node = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes)) node.setAttribute(name, value);
  if (text !== undefined) node.textContent = text;
  return node;
}

// In table pixels, which the desktop arrangement scales (style.css).
function place(node, [left, top]) {
  node.style.setProperty('--x', String(left));
  node.style.setProperty('--y', String(top));
  return node;
}

// A caption or note drawn without its trailing blanks: in the table they only pad the text up
// to the next field, and drawn they reach into it, where forced colours paint their backplate
// over the field's first digit. The text as the table gives it stays in data-caption.
function setCaption(node, caption) {
  node.dataset.caption = caption;
  node.textContent = caption.trimEnd();
  return node;
}

// A note as the core reads it: its text with each raised exponent set as a superscript where
// the table leaves blanks for it, and for a screen reader the whole as one text ("10⁻¹⁵米").
function noteElement(label) {
  const span = place(element('span', { class: 'note' }), label.at);
  if (label.name) span.dataset.name = label.name;
  if (!label.note) return setCaption(span, label.caption);
  span.dataset.caption = label.caption;
  const drawn = element('span', { 'aria-hidden': 'true' });
  const parts = label.note.parts;
  for (const part of parts) {
    if (part.exponent === undefined) {
      drawn.append(part === parts.at(-1) ? part.text.trimEnd() : part.text);
    } else {
      const sup = element('sup', {}, part.exponent);
      if (part.name) sup.dataset.name = part.name;
      drawn.append(sup);
    }
  }
  span.append(drawn, element('span', { class: 'sr-only' }, label.note.text));
  return span;
}

function fieldElement(field, quantity) {
  const row = element('div', { class: 'field' });
  const input = element('input', {
    type: 'text', id: field.name, inputmode: 'decimal', autocomplete: 'off',
    spellcheck: 'false', 'aria-label': field.label, 'aria-description': quantity,
  });
  input.value = field.initialText;
  // The input and the overlay that draws a long value shortened (shortened.js).
  const box = place(element('span', { class: 'box' }), field.at);
  box.append(input, element('span', { class: 'shown', 'aria-hidden': 'true' }));
  const caption = place(setCaption(element('span', { class: 'caption', 'aria-hidden': 'true' }), field.caption.caption),
    field.caption.at);
  if (field.caption.name) caption.dataset.name = field.caption.name;
  const unit = element('span', { class: 'unit', 'aria-hidden': 'true' }, field.label);
  row.append(unit, box, caption);
  return { row, input };
}

// Fills the sheet of one tab; returns its fields as [group][field] inputs.
export function fillSheet(page, sheet) {
  const groups = page.groups.map((group) => {
    const list = element('div', { class: 'group' });
    const inputs = group.fields.map((field) => {
      const { row, input } = fieldElement(field, group.quantity);
      list.append(row);
      return input;
    });
    sheet.append(list);
    return inputs;
  });
  const notes = element('div', { class: 'notes' });
  for (const label of page.labels) {
    if (label.exponent) { // an exponent that stands in no note
      notes.append(place(element('sup', { class: 'note' }, label.caption), label.at));
      continue;
    }
    const span = noteElement(label);
    // Blanks and "＝" alone only join fields, and a bare power of ten ("10" before a unit
    // caption) only completes one, in the desktop arrangement; the flowing one names the units
    // in full. Neither is read: the field's spoken unit says it in full.
    if (/^[\s＝=]*$/.test(label.caption) || /^\d+$/.test(label.caption)) {
      span.classList.add('joiner');
      span.setAttribute('aria-hidden', 'true');
    }
    notes.append(span);
  }
  sheet.append(notes);
  return groups;
}

// The tabs and an empty sheet for every page: { tabs: [button], sheets: [section] }.
export function buildTabs(tables, tabList, sheetHost) {
  const tabs = [];
  const sheets = tables.pages.map((page, index) => {
    const tab = element('button', {
      type: 'button', role: 'tab', id: `tab-${index + 1}`, 'aria-controls': `sheet-${index + 1}`,
      'aria-selected': 'false', tabindex: '-1',
    }, page.caption);
    tabs.push(tab);
    tabList.append(tab);
    const sheet = element('section', {
      class: 'sheet', id: `sheet-${index + 1}`, role: 'tabpanel', 'aria-labelledby': `tab-${index + 1}`,
    });
    sheet.dataset.name = page.sheet;
    sheet.hidden = true;
    sheetHost.append(sheet);
    return sheet;
  });
  return { tabs, sheets };
}

export { element, place };
