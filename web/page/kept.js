// What the page keeps in the browser's storage, as the desktop keeps it in its settings: how the
// boxes write, and the queries chosen lately. Nothing is stored until the user chooses something,
// and everything is read afresh at each use, so that another tab of the page is followed.
const kWritingKey = 'hengdubao.boxWriting';
const kKeepingKey = 'hengdubao.keepRecentQueries';
const kRecentKey = 'hengdubao.recentQueries';
const kMostRecentKept = 20;

// A browser that refuses its storage to the page (a private window, a file in some engines)
// keeps nothing, and the page works as before.
function storedText(key) {
  try { return localStorage.getItem(key); } catch { return null; }
}
function storeText(key, text) {
  try {
    if (text === null) localStorage.removeItem(key); else localStorage.setItem(key, text);
  } catch { /* nothing kept */ }
}

// {exact, digits}: "exact" is nine decimals, "exact:12" twelve significant digits; nothing, or
// anything else, is classic, and a count outside `offered` ([fewest, most]) nine decimals.
export function readWriting([fewest, most]) {
  const [mode, count] = (storedText(kWritingKey) ?? '').split(':');
  if (mode !== 'exact') return { exact: false, digits: 0 };
  const digits = Number(count);
  return { exact: true, digits: Number.isInteger(digits) && digits >= fewest && digits <= most ? digits : 0 };
}
export function keepWriting({ exact, digits }) {
  storeText(kWritingKey, !exact ? null : digits > 0 ? `exact:${digits}` : 'exact');
}

// The queries chosen in the find box, latest first, each once, twenty at most. Keeping is on
// unless the user turned it off; turning it off forgets them all.
export const recentQueries = {
  keeping: () => storedText(kKeepingKey) !== 'false',
  list() {
    if (!this.keeping()) return [];
    let kept;
    try { kept = JSON.parse(storedText(kRecentKey) ?? '[]'); } catch { kept = []; }
    if (!Array.isArray(kept)) return [];
    return [...new Set(kept.filter((query) => typeof query === 'string' && query.trim() !== ''))].slice(0, kMostRecentKept);
  },
  add(query) {
    const kept = query.trim();
    if (kept !== '' && this.keeping()) this.save([kept, ...this.list().filter((other) => other !== kept)]);
  },
  remove(index) { this.save(this.list().filter((_, i) => i !== index)); },
  clear() { this.save([]); },
  setKeeping(keep) {
    storeText(kKeepingKey, keep ? null : 'false');
    if (!keep) this.clear();
  },
  save(queries) {
    storeText(kRecentKey, queries.length === 0 ? null : JSON.stringify(queries.slice(0, kMostRecentKept)));
  },
};
