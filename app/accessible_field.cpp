// Edit box interface: Qt's line-edit behaviour through QLineEdit's public functions, with the
// text items of text_boundaries.
#include "app/accessible_field.h"

#include "app/spoken_number.h"
#include "app/text_boundaries.h"

#include <QFontMetrics>
#include <QLineEdit>

namespace hdb {
namespace {

// -2 asks for the item at the caret (Qt's convention).
constexpr int kAtCaret = -2;

} // namespace

FieldAccessible::FieldAccessible(QLineEdit* field)
    : QAccessibleWidget(field, QAccessible::EditableText) {
    // The signals by which a field acts on other objects; Qt derives the controller relation from
    // their connections. They are given as text, so the compiler does not notice when a signature
    // stops matching.
    addControllingSignal(QStringLiteral("textChanged(const QString&)"));
    addControllingSignal(QStringLiteral("returnPressed()"));
}

QLineEdit* FieldAccessible::field() const {
    return static_cast<QLineEdit*>(widget());
}

QString FieldAccessible::text(QAccessible::Text t) const {
    // An empty field falls through to the base class, as do the name and the other kinds of text.
    if (t == QAccessible::Value && !field()->text().isEmpty())
        return field()->text();
    // A value with an exponent is also said in words, before the quantity.
    if (t == QAccessible::Description && holdsExponent(field()->text()))
        return spokenExponents(field()->text()) + QStringLiteral("，") +
               QAccessibleWidget::text(t);
    return QAccessibleWidget::text(t); // named by its unit, described by its quantity
}

void FieldAccessible::setText(QAccessible::Text t, const QString& text) {
    if (t != QAccessible::Value)
        return QAccessibleWidget::setText(t, text);
    // Setting the value replaces the whole text and, as QLineEdit does, emits textChanged but not
    // textEdited.
    field()->setText(text);
}

QAccessible::State FieldAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = field()->isReadOnly();
    state.editable = !field()->isReadOnly();
    state.selectable = true;
    state.selected = field()->hasSelectedText();
    // The field counts as having a popup unless its context menu policy rules a menu out.
    state.hasPopup = field()->contextMenuPolicy() != Qt::NoContextMenu &&
                     field()->contextMenuPolicy() != Qt::PreventContextMenu;
    return state;
}

// Both text interfaces are base classes with their own addresses, so each request is cast to its
// exact type before it becomes void*.
void* FieldAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString FieldAccessible::text(int startOffset, int endOffset) const {
    // A negative length makes mid() return the rest of the string: 2 to 1 of "0.34" would give
    // "34" without this test.
    if (startOffset > endOffset)
        return {};
    return field()->text().mid(startOffset, endOffset - startOffset);
}

int FieldAccessible::characterCount() const {
    return int(field()->text().size());
}

int FieldAccessible::cursorPosition() const {
    return field()->cursorPosition();
}

void FieldAccessible::setCursorPosition(int position) {
    field()->setCursorPosition(position);
}

void FieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    // A line edit has at most one selection, number 0. For another number, or with nothing
    // selected, both offsets stay 0, where selectionStart() would answer -1.
    if (selectionIndex != 0 || !field()->hasSelectedText())
        return;
    *startOffset = field()->selectionStart();
    *endOffset = field()->selectionEnd();
}

int FieldAccessible::selectionCount() const {
    return field()->hasSelectedText() ? 1 : 0;
}

void FieldAccessible::addSelection(int startOffset, int endOffset) {
    // With only one selection to hold, adding one replaces the one before.
    setSelection(0, startOffset, endOffset);
}

void FieldAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        field()->deselect();
}

void FieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    // QLineEdit takes a start and a length, not an end: offsets 1 to 3 select two characters.
    if (selectionIndex == 0)
        field()->setSelection(startOffset, endOffset - startOffset);
}

QString FieldAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const {
    // The caret's place is read at the time of the call, and the marker never reaches
    // textItemBefore, which expects a real offset.
    const int at = offset == kAtCaret ? cursorPosition() : offset;
    return answerWith(textItemBefore(field()->text(), at, boundaryType), startOffset, endOffset);
}

QString FieldAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const {
    const int at = offset == kAtCaret ? cursorPosition() : offset;
    return answerWith(textItemAfter(field()->text(), at, boundaryType), startOffset, endOffset);
}

QString FieldAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                      int* startOffset, int* endOffset) const {
    const int at = offset == kAtCaret ? cursorPosition() : offset;
    return answerWith(textItemAt(field()->text(), at, boundaryType), startOffset, endOffset);
}

// Measured from the caret, whose place QLineEdit tells, however far a long text is scrolled.
QRect FieldAccessible::characterRect(int offset) const {
    const QString text = field()->text();
    // Offsets run from 0 to one less than the length; the place after the last character has no
    // rectangle.
    if (offset < 0 || offset >= text.size())
        return {};
    const QFontMetrics metrics(field()->font());
    const int caret = field()->cursorPosition();
    const QRect caretRect = field()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    // For "0.34" with the caret at the end and characters 8 pixels wide, offset 2 lies at the
    // caret's middle + 16 - 32, 16 pixels to its left.
    const int x = caretRect.center().x() + metrics.horizontalAdvance(text.left(offset)) -
                  metrics.horizontalAdvance(text.left(caret));
    const QRect character(x, caretRect.top(), metrics.horizontalAdvance(text.mid(offset, 1)),
                          caretRect.height());
    // The rectangle so far is in the field's coordinates; callers expect the screen's.
    return character.translated(field()->mapToGlobal(QPoint(0, 0)));
}

int FieldAccessible::offsetAtPoint(const QPoint& point) const {
    return field()->cursorPositionAt(field()->mapFromGlobal(point));
}

void FieldAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // Each move of the caret scrolls the field until the caret shows. The end goes first so that
    // the start has the last word: of a range wider than the field, the beginning stays in view,
    // and the caret rests there.
    field()->setCursorPosition(endIndex);
    field()->setCursorPosition(startIndex);
}

// The whole text is one run with no attributes. Qt's line edit answers an empty run at the
// offset, [3, 3) for the last digit of "0.34", and Orca, which reads a text run by run, then
// read "0.3" for the value on each focus.
QString FieldAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void FieldAccessible::deleteText(int startOffset, int endOffset) {
    // The edit is made on a copy and set in one step, so textChanged tells only of the finished
    // text. Offsets 1 to 3 of "0.34" leave "04".
    field()->setText(field()->text().remove(startOffset, endOffset - startOffset));
}

void FieldAccessible::insertText(int offset, const QString& text) {
    // As with the other edits here, setText leaves the caret at the end of the text, not after the
    // inserted part.
    field()->setText(field()->text().insert(offset, text));
}

void FieldAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    // Removing and inserting in a single setText spares listeners a half-changed value: replacing
    // 2 to 4 of "0.34" with "5" goes straight to "0.5".
    field()->setText(field()->text().replace(startOffset, endOffset - startOffset, text));
}

} // namespace hdb
