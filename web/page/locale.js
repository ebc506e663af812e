// What the browser's language says about numbers and dates, as the desktop takes them from the
// system locale.
// Intl's default locale is the browser's language.
const language = undefined;

// The decimal separator: "." in Chinese and English, "," in German.
export const decimalSeparator =
  new Intl.NumberFormat(language).formatToParts(1.5).find((part) => part.type === 'decimal')?.value ?? '.';

// A date as the language writes it short, always with the four-digit year: "2001/4/10".
export function shortDate([year, month, day]) {
  const format = new Intl.DateTimeFormat(language, {
    year: 'numeric', month: 'numeric', day: 'numeric', timeZone: 'UTC',
  });
  const date = new Date(0);
  date.setUTCFullYear(year, month - 1, day); // Date.UTC would read years below 100 as 19xx
  return format.format(date);
}
