// The date-span calculator as a screen reader finds it. A picker is a spin box named by its
// label ("从", "到") whose value and text are the date it shows; its description is what the
// result lines say, and it controls them. A result line says it is controlled by the pickers.
// A calendar's table of days is named by its calendar, and each day is read as its date.
#pragma once

#include <QAccessibleTextInterface>
#include <QAccessibleWidget>
#include <QList>

class QCalendarWidget;
class QTableView;

namespace hdb {

class DatePicker;
class DateResultLine;

class DatePickerAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit DatePickerAccessible(DatePicker* picker);

    QString text(QAccessible::Text t) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // The date as text, read-only: the picker is changed part by part, never typed into.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    int cursorPosition() const override;
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;

  private:
    DatePicker* picker() const;
};

class DateResultAccessible : public QAccessibleWidget {
  public:
    explicit DateResultAccessible(DateResultLine* line);

    QString text(QAccessible::Text t) const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;
};

// The table of days of a calendar (the month calendar's or a picker's): named as its calendar,
// its cells read as dates ("2001年4月3日") and the day names in full ("星期二"). The children
// are numbered as the toolkit numbers them in its focus events: row and column 0 stand for the
// table's hidden headers.
class CalendarDaysAccessible : public QAccessibleWidget {
  public:
    explicit CalendarDaysAccessible(QTableView* days);
    ~CalendarDaysAccessible() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

  private:
    QTableView* days() const;

    // The cells' interfaces, made when first asked for and owned here.
    mutable QList<QAccessible::Id> cells_;
};

// Whether `object` is a calendar's table of days, which CalendarDaysAccessible describes.
bool isCalendarDays(const QObject* object);

// Once the calendar's days have the focus, tells a screen reader which day is focused: the
// toolkit names only the table, and names a day only when the focus moves to another.
void announceFocusedDay(QCalendarWidget* calendar);

} // namespace hdb
