// Date picker. The edit box inside the picker receives the mouse itself, so clicks are watched
// through an event filter; keys reach the picker, which forwards them to its edit box.
#include "app/date_picker.h"

#include "app/accessible_date_span.h"
#include "app/table_widgets.h"
#include "pages/date_span.h"

#include <QAccessible>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionSpinBox>
#include <QTableView>

namespace hdb {
namespace {

// The edit box keeps this much room beside its text: two pixels of margin on either side and
// one for the caret.
constexpr int kEditBoxOwnRoom = 5;

// The keys that open a drop-down's list on every desktop: Alt+Down and F4.
bool opensCalendar(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    return (event.key() == Qt::Key_Down && modifiers == Qt::AltModifier) ||
           (event.key() == Qt::Key_F4 && modifiers == Qt::NoModifier);
}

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
    calendarWidget()->window()->installEventFilter(this); // made now, so the mouse's opens it too
    announceFocusedDay(calendarWidget());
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
    if (opensCalendar(*event)) {
        openCalendar();
        event->accept();
        return;
    }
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

// The toolkit opens its calendar only from a press on the arrow, so the press is made here: the
// calendar is placed, shown and focused exactly as for the mouse.
void DatePicker::openCalendar() {
    if (isReadOnly() || !isEnabled())
        return;
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QPoint arrow =
        style()
            ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this)
            .center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    mousePressEvent(&press);
}

// The calendar is a window of its own: it is named by the picker ("从", "到"), and its arrows
// and year box as the month calendar's are, so that no part of it is unnamed.
void DatePicker::nameCalendar() {
    QAccessibleInterface* self = QAccessible::queryAccessibleInterface(this);
    nameCalendarAndParts(calendarWidget(), self ? self->text(QAccessible::Name) : QString());
}

void nameCalendarAndParts(QCalendarWidget* calendar, const QString& name) {
    calendar->setAccessibleName(name);
    if (auto* days = calendar->findChild<QTableView*>())
        days->setAccessibleName(name);
    const pages::DateSpanTable& table = pages::dateSpanTable();
    const std::pair<const char*, std::string_view> parts[] = {
        {"qt_calendar_prevmonth", table.previousMonthName},
        {"qt_calendar_nextmonth", table.nextMonthName},
        {"qt_calendar_yearedit", table.yearBoxName},
    };
    for (const auto& [objectName, partName] : parts)
        if (auto* part = calendar->findChild<QWidget*>(QLatin1String(objectName)))
            part->setAccessibleName(qstring(partName));
}

// The calendar shows the date live as the keys move it, as the toolkit's does; Escape takes
// back what was moved and closes it, Enter keeps the date.
bool DatePicker::calendarEvent(QEvent* event) {
    if (event->type() == QEvent::Show) {
        nameCalendar();
        dateWhenOpened_ = date();
    } else if (event->type() == QEvent::KeyPress &&
               static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        setDate(dateWhenOpened_);
    }
    return false;
}

void DatePicker::selectPartAt(int cursorPosition) {
    lineEdit()->setCursorPosition(cursorPosition);
    setSelectedSection(currentSection());
}

// A click selects the part it falls on, so that digits or Up and Down change that part; a
// double click does the same instead of selecting a "word" that may be the whole date.
bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == calendarWidget()->window())
        return calendarEvent(event);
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
