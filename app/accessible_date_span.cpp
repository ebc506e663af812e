// Date-span interfaces. Qt's own interface for a date edit offers a numeric value, which a date
// has not: a screen reader read it as 0.0. The picker's text, the date as shown, is its value.
#include "app/accessible_date_span.h"

#include "app/date_picker.h"
#include "app/date_span_panel.h"
#include "app/text_boundaries.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>

namespace hdb {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

DatePickerAccessible::DatePickerAccessible(DatePicker* picker)
    : QAccessibleWidget(picker, QAccessible::SpinBox) {}

DatePicker* DatePickerAccessible::picker() const {
    return static_cast<DatePicker*>(widget());
}

QString DatePickerAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Value:
        return picker()->text();
    case QAccessible::Description: {
        QStringList lines;
        for (const QLabel* line : picker()->resultLines())
            lines << line->text().trimmed();
        return lines.join(QLatin1Char(' '));
    }
    default:
        return QAccessibleWidget::text(t); // the name is the buddy label's: "从", "到"
    }
}

Relations DatePickerAccessible::relations(QAccessible::Relation match) const {
    Relations relations = QAccessibleWidget::relations(match & ~QAccessible::Controlled);
    if (match & QAccessible::Controlled)
        for (QLabel* line : picker()->resultLines())
            relations.append(
                {QAccessible::queryAccessibleInterface(line), QAccessible::Controlled});
    return relations;
}

void* DatePickerAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString DatePickerAccessible::text(int startOffset, int endOffset) const {
    return picker()->text().mid(startOffset, endOffset - startOffset);
}

int DatePickerAccessible::characterCount() const {
    return int(picker()->text().size());
}

int DatePickerAccessible::cursorPosition() const {
    return picker()->editBox()->cursorPosition();
}

void DatePickerAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
}

// Where the edit box draws the character, on the screen: measured from where it draws the
// caret.
QRect DatePickerAccessible::characterRect(int offset) const {
    QLineEdit* edit = picker()->editBox();
    const QString text = edit->text();
    if (offset < 0 || offset >= text.size())
        return {};
    const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics = edit->fontMetrics();
    const int left = caret.left() + metrics.horizontalAdvance(text.left(offset)) -
                     metrics.horizontalAdvance(text.left(edit->cursorPosition()));
    const QRect character(left, caret.top(), metrics.horizontalAdvance(text.at(offset)),
                          caret.height());
    return {edit->mapToGlobal(character.topLeft()), character.size()};
}

int DatePickerAccessible::offsetAtPoint(const QPoint& point) const {
    QLineEdit* edit = picker()->editBox();
    return edit->cursorPositionAt(edit->mapFromGlobal(point));
}

// The whole date is one run with no attributes: an empty run at each offset made Orca read the
// date without its last character, as it did the fields' values (see accessible_field.cpp).
QString DatePickerAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

// Qt 6.4's own never answers a word at the end of the date: the items come from
// text_boundaries.
QString DatePickerAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundary,
                                           int* startOffset, int* endOffset) const {
    return answerWith(
        textItemAt(picker()->text(), offset == -2 ? cursorPosition() : offset, boundary),
        startOffset, endOffset);
}

QString DatePickerAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary,
                                               int* startOffset, int* endOffset) const {
    return answerWith(
        textItemBefore(picker()->text(), offset == -2 ? cursorPosition() : offset, boundary),
        startOffset, endOffset);
}

QString DatePickerAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundary,
                                              int* startOffset, int* endOffset) const {
    return answerWith(
        textItemAfter(picker()->text(), offset == -2 ? cursorPosition() : offset, boundary),
        startOffset, endOffset);
}

DateResultAccessible::DateResultAccessible(DateResultLine* line)
    : QAccessibleWidget(line, QAccessible::StaticText) {}

QString DateResultAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Name)
        return static_cast<QLabel*>(widget())->text();
    return QAccessibleWidget::text(t);
}

Relations DateResultAccessible::relations(QAccessible::Relation match) const {
    Relations relations = QAccessibleWidget::relations(match & ~QAccessible::Controller);
    if (match & QAccessible::Controller)
        for (DatePicker* picker : static_cast<DateResultLine*>(widget())->pickers())
            relations.append(
                {QAccessible::queryAccessibleInterface(picker), QAccessible::Controller});
    return relations;
}

} // namespace hdb
