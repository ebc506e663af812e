// Characters, words and sentences of a one-line text, as the accessible text interfaces of the
// edit boxes and date pickers hand them to a screen reader reading by character or by word.
// Qt 6.4's own helpers never return for a word or sentence at the end of a text, so the boxes
// answer from these, which stop on every offset.
#pragma once

#include <QAccessible>
#include <QString>

namespace hdb {

// A piece of a text: [start, end), and its characters.
struct TextItem {
    int start = -1;
    int end = -1;
    QString text;
    bool operator==(const TextItem&) const = default;
};

// The item of `boundary` that holds `offset`: a word, the gap between two words, a character,
// or for a line, a paragraph or no boundary, the whole text.
//   ("0.34", 2, Word) -> [0, 4) "0.34"        ("-2.5E-20", 0, Word) -> [0, 1) "-"
//   ("90", 1, Char) -> [1, 2) "0"             ("90", 2, Word) -> [2, 2) "" (after the last word)
//   ("90", 2, Line) -> [0, 2) "90"            ("", 0, any) -> [0, 0) ""
// An offset past the end reads as the end; -1 is the end as well (Qt's convention); any other
// negative offset is an error: [-1, -1) "".
TextItem textItemAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary);
// The item that ends where the one at `offset` starts, or [0, 0) "" where there is none.
//   ("-2.5E-20", 3, Word) -> [0, 1) "-"       ("90", 1, Char) -> [0, 1) "9"
TextItem textItemBefore(const QString& text, int offset, QAccessible::TextBoundaryType boundary);
// The item that starts where the one at `offset` ends, or [length, length) "" where there is
// none.   ("-2.5E-20", 0, Word) -> [1, 5) "2.5E"   ("90", 2, Word) -> [2, 2) ""
TextItem textItemAfter(const QString& text, int offset, QAccessible::TextBoundaryType boundary);

// `item` as a text interface answers it: its offsets in *startOffset and *endOffset, its text
// returned.
QString answerWith(const TextItem& item, int* startOffset, int* endOffset);

} // namespace hdb
