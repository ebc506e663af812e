// The conversion core in WebAssembly: every unit, caption, rule and digit comes from here.
import createCore from './hengdubao-core.js';

// Loads the module from `source`: { wasmBinary } where the page carries the module's bytes
// inline, or { response }, the fetch of the module that the page started at once and that
// compiles as it downloads.
export async function loadCore(source) {
  const options = source.wasmBinary ? { wasmBinary: source.wasmBinary } : {
    instantiateWasm(imports, receive) {
      WebAssembly.instantiateStreaming(source.response, imports)
        .then(({ instance, module }) => receive(instance, module));
      return {}; // the exports come through receive
    },
  };
  const module = await createCore(options);
  const call = (name, returns, types, args) => module.ccall(name, returns, types, args);
  return {
    reset: () => call('hdb_reset', null, [], []),
    // {recomputed, writes: [[field, text]...], error}
    keyRelease: (page, group, field, text, separator) =>
      JSON.parse(call('hdb_key_release', 'string',
        ['number', 'number', 'number', 'string', 'string'],
        [page, group, field, text, separator])),
    // How the boxes write: {exact, digits} (digits 0 for nine decimals); answers {writes:
    // [[page, group, field, text]...]}, the groups typed into written again.
    setWriting: ({ exact, digits }, separator) =>
      JSON.parse(call('hdb_set_writing', 'string', ['number', 'number', 'string'],
        [exact ? 1 : 0, digits, separator])),
    keyAdmits: (typed, separator, atStart) =>
      call('hdb_key_admits', 'number', ['number', 'number', 'number'],
        [typed, separator, atStart ? 1 : 0]) !== 0,
    // {span, year}: the date-span calculator's two lines.
    dateSpan: (from, to, shortDate, separator) =>
      JSON.parse(call('hdb_date_span', 'string',
        ['number', 'number', 'number', 'number', 'number', 'number', 'string', 'string'],
        [...from, ...to, shortDate, separator])),
    // [{kind, text, page, sourceField, amountText, focusField, position, value, classic?}]: the
    // find box's answers; boxesExact where the boxes write true sizes, decimalComma where the
    // language writes one.
    query: (text, { boxesExact, decimalComma }) => JSON.parse(call('hdb_query', 'string',
      ['string', 'number', 'number'], [text, boxesExact ? 1 : 0, decimalComma ? 1 : 0])),
  };
}
