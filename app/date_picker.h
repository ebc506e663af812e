// A date picker that behaves like a native one: one focus stop (Tab leaves it, Left and Right
// move between its parts), a click selects the part it falls on, the date always fits, and
// Alt+Down or F4 opens its calendar, named by the picker, as the arrow does.
#pragma once

#include "app/guarded_list.h"

#include <QDateEdit>
#include <QLabel>
#include <QList>

class QLocale;

namespace hdb {

class DatePicker : public QDateEdit {
    Q_OBJECT
  public:
    explicit DatePicker(QWidget* parent = nullptr);

    // Shows dates in the locale's long format without its weekday, or in its short format
    // (with a four-digit year) where the long one does not fit the picker.
    void useLocale(const QLocale& locale);

    // The lines that show what the picked dates come to: a screen reader hears them as the
    // picker's description, and finds them as the controls the picker controls.
    void setResultLines(const QList<QLabel*>& lines);
    QList<QLabel*> resultLines() const;

    // The edit box that shows the date, for its accessible text.
    QLineEdit* editBox() const { return lineEdit(); }

    // Opens the calendar below the picker with the focus on its date, as a click on the arrow
    // does. Enter picks the focused date, Escape closes it and keeps the date it had; the focus
    // then returns here.
    void openCalendar();

  protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    GuardedList<QLabel> resultLines_;

    int widestDate(const QString& format, const QLocale& locale) const;
    int roomForText() const;
    void selectPartAt(int cursorPosition);
    void nameCalendar();
    bool calendarEvent(QEvent* event);

    QDate dateWhenOpened_;
};

// Names a calendar, its table of days and its arrows and year box, so that no part of it is
// unnamed: a picker's calendar by the picker, the time tab's month calendar by its own name.
void nameCalendarAndParts(QCalendarWidget* calendar, const QString& name);

// The locale's long date format without its weekday name, which would not fit a picker:
// "yyyy年M月d日dddd" -> "yyyy年M月d日", "dddd, MMMM d, yyyy" -> "MMMM d, yyyy".
QString longDateWithoutWeekday(const QLocale& locale);

// The locale's short date format with a four-digit year: "M/d/yy" -> "M/d/yyyy". A two-digit
// year cannot tell 1901 from 2001.
QString shortDateWithFullYear(const QLocale& locale);

} // namespace hdb
