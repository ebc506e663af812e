// The date-span calculator's widgets on the time tab: two date pickers, two result lines and a
// month calendar for reference. None of it touches the conversion fields.
#pragma once

#include "app/guarded_list.h"
#include "pages/date_span.h"

#include <QLabel>
#include <QList>
#include <QLocale>
#include <QObject>

class QCalendarWidget;
class QDate;
class QWidget;

namespace hdb {

class DatePicker;

// A result line of the calculator, which knows the pickers whose dates it shows the outcome of.
class DateResultLine : public QLabel {
    Q_OBJECT
  public:
    using QLabel::QLabel;

    void setPickers(const QList<DatePicker*>& pickers);
    QList<DatePicker*> pickers() const;

  private:
    GuardedList<DatePicker> pickers_;
};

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
    DateResultLine* createResultLine(const pages::Label& label, QWidget* sheet);
    void nameCalendarParts(const pages::DateSpanTable& table);
    pages::DateTimeValue valueOf(const DatePicker* picker) const;
    void pickerChanged(); // both pickers, whichever changed

    QLocale locale_;
    pages::DateTimeValue initial_;
    DatePicker* firstPicker_ = nullptr;
    DatePicker* secondPicker_ = nullptr;
    DateResultLine* spanResult_ = nullptr;
    DateResultLine* yearResult_ = nullptr;
    QCalendarWidget* monthCalendar_ = nullptr;
};

} // namespace hdb
