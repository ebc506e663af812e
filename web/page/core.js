// The conversion core in WebAssembly: every unit, caption, rule and digit comes from here.
import createCore from './hengdubao-core.js';

// Loads the module; `wasmBinary` is the module's bytes where the page carries them inline.
export async function loadCore(wasmBinary) {
  const module = await createCore(wasmBinary ? { wasmBinary } : {});
  const call = (name, returns, types, args) => module.ccall(name, returns, types, args);
  return {
    tables: () => JSON.parse(call('hdb_tables', 'string', [], [])),
    reset: () => call('hdb_reset', null, [], []),
    // {recomputed, writes: [[field, text]...], error}
    keyRelease: (page, group, field, text, separator) =>
      JSON.parse(call('hdb_key_release', 'string',
        ['number', 'number', 'number', 'string', 'string'],
        [page, group, field, text, separator])),
    keyAdmits: (typed, separator, atStart) =>
      call('hdb_key_admits', 'number', ['number', 'number', 'number'],
        [typed, separator, atStart ? 1 : 0]) !== 0,
    // {span, year}: the date-span calculator's two lines.
    dateSpan: (from, to, shortDate, separator) =>
      JSON.parse(call('hdb_date_span', 'string',
        ['number', 'number', 'number', 'number', 'number', 'number', 'string', 'string'],
        [...from, ...to, shortDate, separator])),
  };
}
