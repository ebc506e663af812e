// The web tests' comparison: objects compare member by member, whatever order the engine's
// driver returns them in, and a mismatch is recorded rather than thrown, so one run lists every
// fault.
export const canonical = (value) => JSON.stringify(value, (key, member) => (member && typeof member === 'object' && !Array.isArray(member)
  ? Object.fromEntries(Object.entries(member).sort(([a], [b]) => a.localeCompare(b))) : member));

// An `expect(what, actual, wanted)` that appends each mismatch to `failures`.
export const expectInto = (failures) => (what, actual, wanted) => {
  if (canonical(actual) !== canonical(wanted)) failures.push(`${what}: ${canonical(actual)}, expected ${canonical(wanted)}`);
};
