// Number field. Only the drawing is shortened: the text itself, which the recompute reads and
// Copy copies, stays whole. The shortened text is drawn where QLineEdit draws its own.
#include "app/number_field.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

namespace hdb {
namespace {

// QLineEdit keeps this many pixels between its contents rectangle and its text on either side.
constexpr int kLineEditHorizontalMargin = 2;
// No field is anywhere near this many characters wide: a longer text is too wide unmeasured,
// so that a pasted megabyte is not laid out once more just to learn that.
constexpr qsizetype kLongestMeasuredText = 256;
const QString kEllipsis = QStringLiteral("…");

bool fits(const QString& text, const QFontMetrics& metrics, int width) {
    return text.size() <= kLongestMeasuredText && metrics.horizontalAdvance(text) <= width;
}

// The length of the exponent that ends `text` ("E22", "e-5"), or 0 where there is none.
qsizetype exponentLength(const QString& text) {
    static const QRegularExpression exponent(QStringLiteral("[Ee][+-]?[0-9]+$"));
    const QRegularExpressionMatch match = exponent.match(text);
    return match.hasMatch() && match.capturedStart() > 0 ? match.capturedLength() : 0;
}

} // namespace

QString shortenedToWidth(const QString& text, const QFontMetrics& metrics, int width) {
    if (fits(text, metrics, width))
        return text;
    const QString tail = kEllipsis + text.right(exponentLength(text));
    const QString head = text.left(text.size() - (tail.size() - 1));
    // The sign alone says nothing: keep at least one character after it.
    const qsizetype least =
        std::min<qsizetype>(head.startsWith(QLatin1Char('-')) ? 2 : 1, head.size());
    // Characters are added while their advances still fit, then the whole is measured once:
    // one measuring per character of a field would make every repaint of a page far dearer.
    int used = metrics.horizontalAdvance(tail);
    qsizetype kept = 0;
    while (kept < head.size() && used + metrics.horizontalAdvance(head[kept]) <= width)
        used += metrics.horizontalAdvance(head[kept++]);
    while (kept > least && !fits(head.left(kept) + tail, metrics, width))
        --kept; // kerning made the whole wider than its parts
    return head.left(std::max(kept, least)) + tail;
}

NumberField::NumberField(QWidget* parent) : QLineEdit(parent) {
    // textEdited comes for every change the user makes, never for setText; a key press in the
    // box is left to its release, which recomputes once however long the key is held.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (!inKeyPress_)
            emit editedWithoutKey();
    });
}

void NumberField::keyPressEvent(QKeyEvent* event) {
    inKeyPress_ = true;
    QLineEdit::keyPressEvent(event);
    inKeyPress_ = false;
}

// QLineEdit selects the whole text on keyboard focus with the caret at its end, and scrolls a
// long text so that the caret shows: "-1.23456789012346E22" would read "89012346E22". A click
// places the caret where it fell and selects nothing, so it is left alone.
void NumberField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (!text().isEmpty() && selectedText().size() == text().size())
        selectAllFromStart();
}

void NumberField::insertAsTyped(const QString& typed) {
    inKeyPress_ = true;
    insert(typed);
    inKeyPress_ = false;
}

void NumberField::selectAllFromStart() {
    setSelection(int(text().size()), -int(text().size()));
}

QString NumberField::shownText() const {
    if (hasFocus())
        return text();
    return shortenedToWidth(text(), fontMetrics(), textRect().width());
}

QRect NumberField::textRect() const {
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    return contents.marginsRemoved(textMargins())
        .adjusted(kLineEditHorizontalMargin, 0, -kLineEditHorizontalMargin, 0);
}

// A shortened field shows its whole text as its tooltip.
bool NumberField::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const QString shown = shownText();
        if (shown != text()) {
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
            return true;
        }
    }
    return QLineEdit::event(event);
}

void NumberField::paintEvent(QPaintEvent* event) {
    const QString shown = shownText();
    if (shown == text())
        return QLineEdit::paintEvent(event);

    QPainter painter(this);
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    // Where QLineEdit puts a text scrolled to its start: centred in height, and moved right by
    // the font's largest left overhang only where the text leaves room for it.
    const QRect line = textRect();
    const QFontMetrics metrics = fontMetrics();
    const int lineHeight = std::max(metrics.boundingRect(shown).height(), metrics.height());
    const int top = line.y() + (line.height() - lineHeight + 1) / 2;
    const int leftOverhang = std::max(0, -metrics.minLeftBearing());
    const int widthUsed =
        metrics.horizontalAdvance(shown) + 1 + std::max(0, -metrics.minRightBearing());
    const int left = line.x() + (leftOverhang + widthUsed <= line.width() ? leftOverhang : 0);
    painter.setClipRect(line);
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(QPoint(left, top + metrics.ascent()), shown);
}

} // namespace hdb
