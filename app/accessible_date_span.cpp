// Date-span interfaces. Qt's own interface for a date edit offers a numeric value, which a date
// has not: a screen reader read it as 0.0. The picker's text, the date as shown, is its value.
#include "app/accessible_date_span.h"

#include "app/accessibility.h"
#include "app/date_picker.h"
#include "app/date_span_panel.h"
#include "app/text_boundaries.h"

#include <QCalendarWidget>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTableView>

namespace hdb {

using Relations = QList<QPair<QAccessibleInterface*, QAccessible::Relation>>;

namespace {

// Returns null when the table's parent is not a QCalendarWidget. isCalendarDays relies on that
// answer, while the cells and CalendarDaysAccessible use the result unchecked, so they must be
// made only for tables that passed that test.
QCalendarWidget* calendarOf(const QTableView* days) {
    return qobject_cast<QCalendarWidget*>(days->parentWidget());
}

// The toolkit's number of a cell in its focus events: it counts the table's headers, shown or
// hidden, as row and column 0.
int childNumber(const QTableView* days, const QModelIndex& index) {
    // With 7 columns in the model, the cell at row 2, column 3 gets (2 + 1) * 8 + 3 + 1 = 28.
    // CalendarDaysAccessible::child undoes exactly this sum, so the two must change together.
    return (index.row() + 1) * (days->model()->columnCount() + 1) + index.column() + 1;
}

// The date a cell of the calendar shows. The table shows six weeks around the month: a day
// number in its first two weeks above 14 is the month before's, one in its last two weeks
// below 15 the month after's.
QDate dateOfCell(const QCalendarWidget* calendar, int weekRow, const QString& dayText) {
    bool number = false;
    const int day = dayText.toInt(&number);
    // A cell that holds no number, such as a day name, gives a null date, which callers take to
    // mean "not a day".
    if (!number)
        return {};
    constexpr int kWeeks = 6;
    const QDate first(calendar->yearShown(), calendar->monthShown(), 1);
    int monthStep = 0;
    // Two full weeks hold 14 days, so this month's own days in rows 0 and 1 never pass 14. With
    // April 2001 shown, a "30" in row 0 is 30 March and a "5" in row 5 is 5 May.
    if (weekRow < 2 && day > 14)
        monthStep = -1;
    else if (weekRow >= kWeeks - 2 && day < 15)
        monthStep = 1;
    // Stepping from the first of the month keeps addMonths from clamping the day, and it carries
    // the year: a "31" in row 0 of January becomes 31 December of the year before.
    const QDate month = first.addMonths(monthStep);
    return {month.year(), month.month(), day};
}

// One cell of the calendar's table, or a stand-in for a hidden header (row or column -1).
class CalendarCellAccessible : public QAccessibleInterface {
  public:
    CalendarCellAccessible(QTableView* days, int row, int column)
        : days_(days), row_(row), column_(column) {}

    int row() const { return row_; }
    int column() const { return column_; }

    bool isValid() const override {
        return days_ && row_ < days_->model()->rowCount() &&
               column_ < days_->model()->columnCount();
    }
    // A cell has no QObject behind it. CalendarDaysAccessible::indexOfChild uses this null to tell
    // cells from the table's child widgets.
    QObject* object() const override { return nullptr; }
    QAccessible::Role role() const override {
        if (isHeader())
            return QAccessible::ColumnHeader;
        // The day names and the week numbers are ordinary cells of the table; having no date is
        // what marks them as headers here.
        return date().isValid() ? QAccessible::Cell : QAccessible::ColumnHeader;
    }
    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        if (isHeader() || !days_->isVisible()) {
            state.invisible = true;
            return state;
        }
        const QDate shown = date();
        // Day names and week numbers stop here, and so are offered neither as focusable nor as
        // selectable.
        if (!shown.isValid())
            return state;
        state.focusable = true;
        state.selectable = true;
        // Selection is compared by date, taken from the calendar, while focus below is compared by
        // the table's current index.
        state.selected = shown == calendarOf(days_)->selectedDate();
        state.focused = days_->hasFocus() && days_->currentIndex() == index();
        return state;
    }
    QRect rect() const override {
        if (!isValid() || isHeader())
            return {};
        // visualRect answers in the viewport's coordinates, so the corner is mapped through the
        // viewport and not through the table itself.
        const QRect cell = days_->visualRect(index());
        return {days_->viewport()->mapToGlobal(cell.topLeft()), cell.size()};
    }
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name || !isValid() || isHeader())
            return {};
        const QCalendarWidget* calendar = calendarOf(days_);
        const QDate shown = date();
        // A day is read as its full date in the calendar's own locale, because the bare number
        // shown would not tell which month it belongs to.
        if (shown.isValid())
            return calendar->locale().toString(shown, longDateWithoutWeekday(calendar->locale()));
        return dayName();
    }
    void setText(QAccessible::Text, const QString&) override {}

    // The query gives the interface already held for the table, so indexOfChild can compare this
    // pointer with its own.
    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(days_.data());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  private:
    bool isHeader() const { return row_ < 0 || column_ < 0; }
    QModelIndex index() const { return days_->model()->index(row_, column_); }
    // The row of the cell among the six weeks, the day names taking the table's first row.
    int weekRow() const {
        // With day names shown, table row 0 becomes week row -1 and table row 1 becomes week row
        // 0; without them the rows agree.
        const bool dayNames =
            calendarOf(days_)->horizontalHeaderFormat() != QCalendarWidget::NoHorizontalHeader;
        return row_ - (dayNames ? 1 : 0);
    }
    QDate date() const {
        // A week number is a number too, and dateOfCell would take a "14" in column 0 for the
        // 14th, so that column is ruled out first.
        const bool weekNumber = column_ == 0 && calendarOf(days_)->verticalHeaderFormat() ==
                                                    QCalendarWidget::ISOWeekNumbers;
        if (weekRow() < 0 || weekNumber)
            return {};
        return dateOfCell(calendarOf(days_), weekRow(), index().data().toString());
    }
    // The day names' row reads each name in full ("星期二"), not as the table shows it.
    QString dayName() const {
        const QCalendarWidget* calendar = calendarOf(days_);
        const bool weekNumbers =
            calendar->verticalHeaderFormat() == QCalendarWidget::ISOWeekNumbers;
        // Week numbers push the day names one column to the right; taking that column off again
        // makes 0 the first day of the week.
        const int column = column_ - (weekNumbers ? 1 : 0);
        // Week numbers, and the corner above them, are not day names and are read as the table
        // holds them.
        if (weekRow() >= 0 || column < 0)
            return index().data().toString();
        // Qt numbers the weekdays 1 for Monday to 7 for Sunday. In a week that starts on Sunday,
        // column 1 gives (7 - 1 + 1) % 7 + 1 = 1, Monday; the remainder wraps the week round.
        const int weekday = (int(calendar->firstDayOfWeek()) - 1 + column) % 7 + 1;
        return calendar->locale().dayName(weekday, QLocale::LongFormat);
    }

    // Becomes null when the table is destroyed, which isValid() then reports to whoever still
    // holds the cell.
    QPointer<QTableView> days_;
    int row_;
    int column_;
};

// Sends the focus to the focused day once the toolkit has told of the focus on the table.
class FocusedDayAnnouncer : public QObject {
  public:
    // The object name by which announceFocusedDay finds an announcer already attached to a table.
    static constexpr const char* kName = "hdb_focused_day_announcer";

    // The table is the parent, so the announcer is destroyed with it.
    explicit FocusedDayAnnouncer(QTableView* days) : QObject(days), days_(days) {
        setObjectName(QLatin1String(kName));
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The call is queued so that it runs after the table has handled the event; announced at
        // once, the day would come before the table's own focus and be overridden by it.
        if (watched == days_ && event->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(this, &FocusedDayAnnouncer::announceDay,
                                      Qt::QueuedConnection);
        // The event is only watched: returning true would keep the focus from reaching the table.
        return false;
    }

  private:
    void announceDay() {
        // Checked when the queued call runs, since the focus may have moved on in the meantime.
        // The event is made only if someone listens.
        if (!days_ || !days_->hasFocus() || !days_->currentIndex().isValid() ||
            !screenReaderListens())
            return;
        QAccessibleEvent focus(days_.data(), QAccessible::Focus);
        // The event names the table and a child number, which a screen reader resolves through
        // CalendarDaysAccessible::child.
        focus.setChild(childNumber(days_, days_->currentIndex()));
        announce(focus);
    }

    QPointer<QTableView> days_;
};

} // namespace

DatePickerAccessible::DatePickerAccessible(DatePicker* picker)
    : QAccessibleWidget(picker, QAccessible::SpinBox) {}

DatePicker* DatePickerAccessible::picker() const {
    return static_cast<DatePicker*>(widget());
}

QString DatePickerAccessible::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Value:
        return picker()->text();
    // Built afresh from the result lines at each request, so it follows whatever they say at that
    // moment.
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
    // The base class is asked for the other relations only; the controlled result lines are added
    // here, when the caller asks for them.
    Relations relations = QAccessibleWidget::relations(match & ~QAccessible::Controlled);
    if (match & QAccessible::Controlled)
        for (QLabel* line : picker()->resultLines())
            relations.append(
                {QAccessible::queryAccessibleInterface(line), QAccessible::Controlled});
    return relations;
}

// The text interface is a second base class at its own address within the object. The cast must
// name it before the pointer turns into void*, or callers would use the wrong part.
void* DatePickerAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString DatePickerAccessible::text(int startOffset, int endOffset) const {
    // The end offset is exclusive: 0 to 4 of "2001年4月3日" gives "2001".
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
    // An offset equal to the length is a valid caret place but has no character, so it gets an
    // empty rectangle.
    if (offset < 0 || offset >= text.size())
        return {};
    const QRect caret = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics = edit->fontMetrics();
    // With characters 8 pixels wide, the caret after the fifth at x = 40 and offset 2 asked for,
    // this gives 40 + 16 - 40 = 16. Working from the caret takes in the edit box's margins and
    // scrolling.
    const int left = caret.left() + metrics.horizontalAdvance(text.left(offset)) -
                     metrics.horizontalAdvance(text.left(edit->cursorPosition()));
    const QRect character(left, caret.top(), metrics.horizontalAdvance(text.at(offset)),
                          caret.height());
    return {edit->mapToGlobal(character.topLeft()), character.size()};
}

int DatePickerAccessible::offsetAtPoint(const QPoint& point) const {
    QLineEdit* edit = picker()->editBox();
    // The point comes in screen coordinates, and the edit box expects its own.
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
    // An offset of -2 is Qt's way of asking for the item at the caret; it must be replaced before
    // the text is searched, here and in the two methods below.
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
    // The line's text is its name as it stands, while the picker's description trims the same text
    // before joining the lines.
    if (t == QAccessible::Name)
        return static_cast<QLabel*>(widget())->text();
    return QAccessibleWidget::text(t);
}

Relations DateResultAccessible::relations(QAccessible::Relation match) const {
    // The other half of DatePickerAccessible::relations: each side names the other, so a change to
    // one needs the same change in the other.
    Relations relations = QAccessibleWidget::relations(match & ~QAccessible::Controller);
    if (match & QAccessible::Controller)
        for (DatePicker* picker : static_cast<DateResultLine*>(widget())->pickers())
            relations.append(
                {QAccessible::queryAccessibleInterface(picker), QAccessible::Controller});
    return relations;
}

CalendarDaysAccessible::CalendarDaysAccessible(QTableView* days)
    : QAccessibleWidget(days, QAccessible::Table) {}

// Registering a cell hands it to Qt's accessibility cache, which frees it by its id; without this
// loop the cells would outlive their table's interface.
CalendarDaysAccessible::~CalendarDaysAccessible() {
    for (QAccessible::Id id : std::as_const(cells_))
        QAccessible::deleteAccessibleInterface(id);
}

QTableView* CalendarDaysAccessible::days() const {
    return static_cast<QTableView*>(widget());
}

QString CalendarDaysAccessible::text(QAccessible::Text t) const {
    // A name set on the table itself wins; the calendar's name only fills in for an empty one.
    if (t == QAccessible::Name && days()->accessibleName().isEmpty())
        return calendarOf(days())->accessibleName();
    return QAccessibleWidget::text(t);
}

int CalendarDaysAccessible::childCount() const {
    const QAbstractItemModel* model = days()->model();
    // The added row and column are the headers: a model of 7 rows and 7 columns has 8 * 8 = 64
    // children.
    return (model->rowCount() + 1) * (model->columnCount() + 1);
}

QAccessibleInterface* CalendarDaysAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    const int columns = days()->model()->columnCount() + 1;
    // Cells are made in order up to the one asked for, so that a cell's place in the list is its
    // child number. Asking for child 28 first makes 0 to 27 as well.
    while (cells_.size() <= index) {
        const int number = int(cells_.size());
        // With 8 columns, headers counted, number 28 is row 28 / 8 - 1 = 2 and column 28 % 8 - 1 =
        // 3; number 0 is the corner, -1 and -1.
        auto* cell = new CalendarCellAccessible(days(), number / columns - 1, number % columns - 1);
        cells_.append(QAccessible::registerAccessibleInterface(cell));
    }
    return QAccessible::accessibleInterface(cells_[index]);
}

int CalendarDaysAccessible::indexOfChild(const QAccessibleInterface* child) const {
    // Child widgets of the table have an object and are turned away here. What remains is a cell
    // made by child(), which the cast below depends on.
    if (!child || child->object() || child->parent() != this)
        return -1;
    const auto* cell = static_cast<const CalendarCellAccessible*>(child);
    return (cell->row() + 1) * (days()->model()->columnCount() + 1) + cell->column() + 1;
}

QAccessibleInterface* CalendarDaysAccessible::childAt(int x, int y) const {
    // indexAt expects viewport coordinates; a point outside the cells gives an invalid index and
    // so no child.
    const QModelIndex index = days()->indexAt(days()->viewport()->mapFromGlobal(QPoint(x, y)));
    return index.isValid() ? child(childNumber(days(), index)) : nullptr;
}

// Answers with the current day only while the table itself has the focus, as the cell's own
// focused state does.
QAccessibleInterface* CalendarDaysAccessible::focusChild() const {
    const QModelIndex current = days()->currentIndex();
    return days()->hasFocus() && current.isValid() ? child(childNumber(days(), current)) : nullptr;
}

bool isCalendarDays(const QObject* object) {
    const auto* days = qobject_cast<const QTableView*>(object);
    return days && calendarOf(days);
}

void announceFocusedDay(QCalendarWidget* calendar) {
    auto* days = calendar->findChild<QTableView*>();
    // One announcer for each table: a second call for the same calendar finds the first by name
    // and leaves, so a day is not announced twice.
    if (!days || days->findChild<QObject*>(QLatin1String(FocusedDayAnnouncer::kName),
                                           Qt::FindDirectChildrenOnly))
        return;
    days->installEventFilter(new FocusedDayAnnouncer(days));
}

} // namespace hdb
