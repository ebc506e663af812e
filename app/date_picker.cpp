// Date picker. The edit box inside the picker receives the mouse itself, so clicks are watched
// through an event filter; keys reach the picker, which forwards them to its edit box.
#include "app/date_picker.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionSpinBox>

namespace hdb {
namespace {

// The edit box keeps this much room beside its text: two pixels of margin on either side and
// one for the caret.
constexpr int kEditBoxOwnRoom = 5;

} // namespace

QString longDateWithoutWeekday(const QLocale& locale) {
    static const QRegularExpression weekday(QStringLiteral("(?<!d)dddd?(?!d)[,，、\\s]*"));
    static const QRegularExpression trailingSeparators(QStringLiteral("[,，、\\s]+$"));
    QString format = locale.dateFormat(QLocale::LongFormat);
    format.remove(weekday);
    format.remove(trailingSeparators);
    return format;
}

QString shortDateWithFullYear(const QLocale& locale) {
    static const QRegularExpression twoDigitYear(QStringLiteral("(?<!y)yy(?!y)"));
    return locale.dateFormat(QLocale::ShortFormat).replace(twoDigitYear, QStringLiteral("yyyy"));
}

DatePicker::DatePicker(QWidget* parent) : QDateEdit(parent) {
    setCalendarPopup(true);
    lineEdit()->installEventFilter(this);
}

void DatePicker::useLocale(const QLocale& locale) {
    setLocale(locale);
    const QString longFormat = longDateWithoutWeekday(locale);
    setDisplayFormat(widestDate(longFormat, locale) <= roomForText()
                         ? longFormat
                         : shortDateWithFullYear(locale));
}

// The widest date of the format: every month's name, with a two-digit day.
int DatePicker::widestDate(const QString& format, const QLocale& locale) const {
    int widest = 0;
    for (int month = 1; month <= 12; ++month) {
        const QString text = locale.toString(QDate(2000, month, 28), format);
        widest = std::max(widest, lineEdit()->fontMetrics().horizontalAdvance(text));
    }
    return widest;
}

int DatePicker::roomForText() const {
    QStyleOptionSpinBox option;
    initStyleOption(&option);
    const QRect editField =
        style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, this);
    const QMargins margins = lineEdit()->textMargins();
    return editField.width() - margins.left() - margins.right() - kEditBoxOwnRoom;
}

void DatePicker::setResultLines(const QList<QLabel*>& lines) {
    resultLines_.assign(lines);
}

QList<QLabel*> DatePicker::resultLines() const {
    return resultLines_.living();
}

// One focus stop: Tab and Shift+Tab leave the picker instead of stepping through its parts.
bool DatePicker::focusNextPrevChild(bool next) {
    return QWidget::focusNextPrevChild(next);
}

void DatePicker::keyPressEvent(QKeyEvent* event) {
    const bool left = event->key() == Qt::Key_Left;
    if ((left || event->key() == Qt::Key_Right) && !(event->modifiers() & ~Qt::KeypadModifier)) {
        const int part = currentSectionIndex() + (left ? -1 : 1);
        if (part >= 0 && part < sectionCount())
            setCurrentSectionIndex(part);
        setSelectedSection(currentSection());
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

void DatePicker::selectPartAt(int cursorPosition) {
    lineEdit()->setCursorPosition(cursorPosition);
    setSelectedSection(currentSection());
}

// A click selects the part it falls on, so that digits or Up and Down change that part; a
// double click does the same instead of selecting a "word" that may be the whole date.
bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
    const bool release = event->type() == QEvent::MouseButtonRelease;
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    if (watched != lineEdit() || !(release || doubleClick))
        return QDateEdit::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (mouse->button() != Qt::LeftButton)
        return QDateEdit::eventFilter(watched, event);
    if (doubleClick) {
        selectPartAt(lineEdit()->cursorPositionAt(mouse->position().toPoint()));
        return true;
    }
    if (!lineEdit()->hasSelectedText()) // a drag that selected text keeps its selection
        selectPartAt(lineEdit()->cursorPosition());
    return QDateEdit::eventFilter(watched, event);
}

} // namespace hdb
