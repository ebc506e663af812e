// The date-span calculator's widgets on the time tab: two date pickers, two result lines and a
// month calendar for reference. None of it touches the conversion fields.
#pragma once

#include "pages/date_span.h"

#include <QLocale>
#include <QObject>

class QCalendarWidget;
class QDate;
class QLabel;
class QWidget;

namespace hdb {

class DatePicker;

class DateSpanPanel : public QObject {
    Q_OBJECT
  public:
    // Creates the controls on `timeSheet` after its conversion fields, in focus order.
    DateSpanPanel(QWidget* timeSheet, const QLocale& locale);

    QCalendarWidget* monthCalendar() const { return monthCalendar_; }
    // The pickers' date format and the short date of the result line follow the locale.
    void setLocale(const QLocale& locale);

  private:
    DatePicker* createPicker(const pages::Rect& at, QWidget* sheet);
    QLabel* createResultLine(const pages::Label& label, QWidget* sheet);
    pages::DateTimeValue valueOf(const DatePicker* picker) const;
    void pickerChanged(); // both pickers, whichever changed

    QLocale locale_;
    pages::DateTimeValue initial_;
    DatePicker* firstPicker_ = nullptr;
    DatePicker* secondPicker_ = nullptr;
    QLabel* spanResult_ = nullptr;
    QLabel* yearResult_ = nullptr;
    QCalendarWidget* monthCalendar_ = nullptr;
};

} // namespace hdb
