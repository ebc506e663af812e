// Builds the tabs, fields, captions and notes from the core's tables. Each element carries the
// table's position as CSS variables; the stylesheet decides whether they are used (the desktop
// layout) or the elements flow in one column (narrow screens).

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

// The desktop draws a note in a 12-pixel Song face, half-width characters 6 pixels wide and the
// rest 12: enough to find which character of a note an exponent label stands over.
function characterAt(text, offset) {
  let x = 0;
  const characters = [...text];
  for (let i = 0; i < characters.length; ++i) {
    x += characters[i].codePointAt(0) < 0x2000 ? 6 : 12;
    if (x > offset) return i;
  }
  return characters.length;
}

// Where an exponent stands in a note: the blank nearest to it, within two characters (the
// width estimate drifts over a long note), or the note's end where it stands just after the
// text ("10" and its "-4"); -1 where it stands elsewhere.
function blankUnder(note, exponent) {
  const characters = [...note.caption];
  const index = characterAt(note.caption, exponent.at[0] - note.at[0]);
  for (const step of [0, 1, -1, 2, -2]) {
    if (characters[index + step] === ' ') return index + step;
  }
  return index === characters.length ? index : -1;
}

// An exponent label belongs to the note it overlaps, in the blanks left for it there.
function hostOf(exponent, notes) {
  return notes.find((note) => Math.abs(note.at[1] - exponent.at[1]) <= 8 &&
    exponent.at[0] >= note.at[0] && blankUnder(note, exponent) >= 0);
}

// A note as text with its exponents set as superscripts in the blanks they stood over.
function noteElement(note, exponents) {
  const span = place(element('span', { class: 'note' }), note.at);
  if (note.name) span.dataset.name = note.name;
  span.dataset.caption = note.caption; // the text as the table gives it, blanks included
  const characters = [...note.caption];
  const marks = exponents
    .map((exponent) => ({ exponent, index: blankUnder(note, exponent) }))
    .sort((a, b) => a.index - b.index);
  let from = 0;
  for (const { exponent, index } of marks) {
    let end = index; // the run of blanks that holds the exponent
    while (end < characters.length && characters[end] === ' ') ++end;
    let start = index;
    while (start > from && characters[start - 1] === ' ') --start;
    span.append(characters.slice(from, start).join(''));
    const sup = element('sup', {}, exponent.caption);
    if (exponent.name) sup.dataset.name = exponent.name;
    span.append(sup);
    from = end;
  }
  span.append(characters.slice(from).join(''));
  return span;
}

function fieldElement(field) {
  const row = element('div', { class: 'field' });
  const input = element('input', {
    type: 'text', id: field.name, inputmode: 'decimal', autocomplete: 'off',
    spellcheck: 'false', 'aria-label': field.label,
  });
  input.value = field.initialText;
  // The input and the overlay that draws a long value shortened (shortened.js).
  const box = place(element('span', { class: 'box' }), field.at);
  box.append(input, element('span', { class: 'shown', 'aria-hidden': 'true' }));
  const caption = place(element('span', { class: 'caption', 'aria-hidden': 'true' }, field.caption.caption),
    field.caption.at);
  if (field.caption.name) caption.dataset.name = field.caption.name;
  const unit = element('span', { class: 'unit', 'aria-hidden': 'true' }, field.label);
  row.append(unit, box, caption);
  return { row, input };
}

// The page for one tab; returns its sheet and its fields as [group][field] inputs.
function buildSheet(page, index) {
  const sheet = element('section', {
    class: 'sheet', id: `sheet-${index + 1}`, role: 'tabpanel', 'aria-labelledby': `tab-${index + 1}`,
  });
  sheet.dataset.name = page.sheet;
  const groups = page.groups.map((group) => {
    const list = element('div', { class: 'group' });
    const inputs = group.fields.map((field) => {
      const { row, input } = fieldElement(field);
      list.append(row);
      return input;
    });
    sheet.append(list);
    return inputs;
  });
  const notes = page.labels.filter((label) => !label.exponent);
  const exponents = page.labels.filter((label) => label.exponent);
  const loose = [];
  const hosted = new Map(notes.map((note) => [note, []]));
  for (const exponent of exponents) {
    const host = hostOf(exponent, notes);
    if (host) hosted.get(host).push(exponent); else loose.push(exponent);
  }
  const noteBlock = element('div', { class: 'notes' });
  for (const note of notes) {
    const span = noteElement(note, hosted.get(note));
    // Blanks and "＝" alone only join fields, and a bare power of ten ("10" before a unit
    // caption) only completes one, in the desktop layout; the one column names the units in full.
    // Neither is read: the field's spoken unit says it in full.
    if (/^[\s＝=]*$/.test(note.caption) || /^\d+$/.test(note.caption)) {
      span.classList.add('joiner');
      span.setAttribute('aria-hidden', 'true');
    }
    noteBlock.append(span);
  }
  for (const exponent of loose) noteBlock.append(place(element('sup', { class: 'note' }, exponent.caption), exponent.at));
  sheet.append(noteBlock);
  return { sheet, groups };
}

// Tabs and sheets for every page: { tabs: [button], sheets: [{sheet, groups}] }.
export function buildPages(tables, tabList, sheetHost) {
  const tabs = [];
  const sheets = tables.pages.map((page, index) => {
    const tab = element('button', {
      type: 'button', role: 'tab', id: `tab-${index + 1}`, 'aria-controls': `sheet-${index + 1}`,
      'aria-selected': 'false', tabindex: '-1',
    }, page.caption);
    tabs.push(tab);
    tabList.append(tab);
    const built = buildSheet(page, index);
    sheetHost.append(built.sheet);
    return built;
  });
  return { tabs, sheets };
}

export { element, place };
