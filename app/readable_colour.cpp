// Readable text colours. A desktop may hand the program a dark palette at any time (a platform
// theme applies its palette once the event loop runs), so colours are chosen again on every
// palette change rather than once.
#include "app/readable_colour.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QEvent>
#include <QPalette>
#include <QTextCharFormat>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace hdb {
namespace {

// The steps from `wanted` to white or black: fine enough that the colour found is never more
// than a shade beyond what the contrast needs.
constexpr int kMixSteps = 64;

double linearChannel(double srgb) {
    return srgb <= 0.04045 ? srgb / 12.92 : std::pow((srgb + 0.055) / 1.055, 2.4);
}

QColor mixed(const QColor& from, const QColor& to, double share) {
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                            float(from.greenF() + (to.greenF() - from.greenF()) * share),
                            float(from.blueF() + (to.blueF() - from.blueF()) * share));
}

QPalette::ColorRole textRoleOn(QPalette::ColorRole background) {
    return background == QPalette::Base ? QPalette::Text : QPalette::WindowText;
}

QColor textColourFor(const QWidget* widget, const QColor& wanted, QPalette::ColorRole role,
                     double least) {
    const QColor background = widget->palette().color(role);
    if (contrastRatio(wanted, background) >= least)
        return wanted;
    if (wanted.hslSaturation() == 0) {
        // The parent's text colour: the widget's own palette holds `wanted`.
        const QWidget* parent = widget->parentWidget();
        const QColor text =
            (parent ? parent->palette() : widget->palette()).color(textRoleOn(role));
        if (contrastRatio(text, background) >= least)
            return text;
    }
    return readableAgainst(wanted, background, least);
}

class ReadableText : public QObject {
  public:
    ReadableText(QWidget* widget, const QColor& wanted, QPalette::ColorRole background,
                 double least)
        : QObject(widget), wanted_(wanted), background_(background), least_(least) {
        widget->installEventFilter(this);
        apply(widget);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange)
            apply(static_cast<QWidget*>(watched));
        return false;
    }

  private:
    // Setting the same colour again sends no further change, so this ends.
    void apply(QWidget* widget) {
        const QColor colour = textColourFor(widget, wanted_, background_, least_);
        QPalette palette = widget->palette();
        if (palette.color(textRoleOn(background_)) == colour)
            return;
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::WindowText, colour);
            palette.setColor(group, QPalette::Text, colour);
        }
        widget->setPalette(palette);
    }

    QColor wanted_;
    QPalette::ColorRole background_;
    double least_;
};

// The calendar's own colours come from its parent's palette: the calendar's palette holds the
// colours set here, which would otherwise outlive a change of the desktop's palette.
class ReadableCalendar : public QObject {
  public:
    explicit ReadableCalendar(QCalendarWidget* calendar) : QObject(calendar) {
        calendar->installEventFilter(this);
        apply(calendar);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
            apply(static_cast<QCalendarWidget*>(watched));
        return false;
    }

  private:
    static void apply(QCalendarWidget* calendar) {
        const QWidget* parent = calendar->parentWidget();
        const QPalette source = parent ? parent->palette() : QApplication::palette(calendar);
        const QColor red = readableAgainst(Qt::red, source.color(QPalette::Base));
        for (Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
            QTextCharFormat format = calendar->weekdayTextFormat(day);
            format.setForeground(red);
            calendar->setWeekdayTextFormat(day, format);
        }
        // The month and year over the days, and the picked day, are drawn in the selection's
        // colours; the selection's background moves until its text reads on it.
        const QColor selection = readableAgainst(source.color(QPalette::Highlight),
                                                 source.color(QPalette::HighlightedText));
        QPalette palette = calendar->palette();
        if (palette.color(QPalette::Highlight) == selection)
            return;
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
            palette.setColor(group, QPalette::Highlight, selection);
        calendar->setPalette(palette);
    }
};

} // namespace

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linearChannel(rgb.redF()) + 0.7152 * linearChannel(rgb.greenF()) +
           0.0722 * linearChannel(rgb.blueF());
}

double contrastRatio(const QColor& first, const QColor& second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor readableAgainst(const QColor& wanted, const QColor& background, double least) {
    if (contrastRatio(wanted, background) >= least)
        return wanted;
    // White gives more contrast than black against a background darker than this luminance.
    const QColor towards =
        relativeLuminance(background) < 0.179 ? QColor(Qt::white) : QColor(Qt::black);
    for (int step = 1; step < kMixSteps; ++step) {
        const QColor candidate = mixed(wanted, towards, double(step) / kMixSteps);
        if (contrastRatio(candidate, background) >= least)
            return candidate;
    }
    return towards;
}

void keepTextReadable(QWidget* widget, const QColor& wanted, QPalette::ColorRole background,
                      double least) {
    new ReadableText(widget, wanted, background, least);
}

void keepCalendarReadable(QCalendarWidget* calendar) {
    new ReadableCalendar(calendar);
}

} // namespace hdb
