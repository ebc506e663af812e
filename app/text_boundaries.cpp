// Text items for the accessible text interfaces. Every item is read off one list of the offsets
// where items start or end, made by a loop that stops at the end of the text: Qt 6.4's helpers
// ask for the boundary after the last one again and again, and so never answer at the end.
#include "app/text_boundaries.h"

#include <QList>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>

namespace hdb {
namespace {

// The finder's kind for `boundary`; none for lines, paragraphs and no boundary, whose one item
// in a one-line text is the whole text.
std::optional<QTextBoundaryFinder::BoundaryType>
finderType(QAccessible::TextBoundaryType boundary) {
    switch (boundary) {
    case QAccessible::CharBoundary:
        return QTextBoundaryFinder::Grapheme;
    case QAccessible::WordBoundary:
        return QTextBoundaryFinder::Word;
    case QAccessible::SentenceBoundary:
        return QTextBoundaryFinder::Sentence;
    default:
        return std::nullopt;
    }
}

// The offsets where an item starts or ends, ascending, 0 and the text's length among them.
QList<int> itemEdges(const QString& text, QAccessible::TextBoundaryType boundary) {
    const int length = int(text.size());
    QList<int> edges{0};
    if (const auto type = finderType(boundary)) {
        QTextBoundaryFinder finder(*type, text);
        const auto itemEdge = QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem;
        // The finder answers -1 once past the last boundary: that ends the walk.
        for (qsizetype at = finder.toNextBoundary(); at > 0 && at < length;
             at = finder.toNextBoundary())
            if (finder.boundaryReasons() & itemEdge)
                edges.append(int(at));
    }
    if (length > 0)
        edges.append(length);
    return edges;
}

TextItem item(const QString& text, int start, int end) {
    return {start, end, text.mid(start, end - start)};
}

// -1 and offsets past the end read as the end; other negative offsets are errors (nullopt).
std::optional<int> resolvedOffset(const QString& text, int offset) {
    if (offset == -1 || offset > text.size())
        return int(text.size());
    if (offset < 0)
        return std::nullopt;
    return offset;
}

// The edges, and the item of `boundary` at `offset`.
std::optional<std::pair<QList<int>, TextItem>>
edgesAndItem(const QString& text, int offset, QAccessible::TextBoundaryType boundary) {
    const std::optional<int> at = resolvedOffset(text, offset);
    if (!at)
        return std::nullopt;
    QList<int> edges = itemEdges(text, boundary);
    if (!finderType(boundary)) // a line holds the caret at its end as well
        return std::pair{edges, item(text, 0, int(text.size()))};
    const int start = *std::prev(std::upper_bound(edges.begin(), edges.end(), *at));
    const auto next = std::upper_bound(edges.begin(), edges.end(), start);
    return std::pair{edges, item(text, start, next == edges.end() ? start : *next)};
}

} // namespace

TextItem textItemAt(const QString& text, int offset, QAccessible::TextBoundaryType boundary) {
    const auto found = edgesAndItem(text, offset, boundary);
    return found ? found->second : TextItem{};
}

TextItem textItemBefore(const QString& text, int offset, QAccessible::TextBoundaryType boundary) {
    const auto found = edgesAndItem(text, offset, boundary);
    if (!found)
        return {};
    const auto& [edges, at] = *found;
    const auto end = std::lower_bound(edges.begin(), edges.end(), at.start);
    if (end == edges.begin())
        return item(text, 0, 0);
    return item(text, *std::prev(end), at.start);
}

TextItem textItemAfter(const QString& text, int offset, QAccessible::TextBoundaryType boundary) {
    const auto found = edgesAndItem(text, offset, boundary);
    if (!found)
        return {};
    const auto& [edges, at] = *found;
    const int length = int(text.size());
    if (at.end == at.start || at.end == length)
        return item(text, length, length);
    const auto next = std::upper_bound(edges.begin(), edges.end(), at.end);
    return item(text, at.end, next == edges.end() ? length : *next);
}

QString answerWith(const TextItem& item, int* startOffset, int* endOffset) {
    *startOffset = item.start;
    *endOffset = item.end;
    return item.text;
}

} // namespace hdb
