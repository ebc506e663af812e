// Text colours that stay readable in any palette: the contrast of two colours as the Web
// Content Accessibility Guidelines measure it, and colours of the program's own kept above it.
#pragma once

#include <QColor>
#include <QPalette>

class QCalendarWidget;
class QWidget;

namespace hdb {

// The least contrast that normal-sized text keeps against its background.
inline constexpr double kReadableContrast = 4.5;
// The least for text that is there to be read in a lighter colour than the window's text (the
// find box's example, the date-span results). At the window's 12 pixels the Song face's strokes
// are a pixel wide or less and its antialiasing draws few of their pixels in the full colour:
// the example's grey at 4.6:1 on white shows at 3.4:1 at its darkest pixel. At this nominal
// contrast the strokes' own pixels read.
inline constexpr double kThinStrokeContrast = 7.0;

// The relative luminance of a colour: 0 for black, 1 for white.
double relativeLuminance(const QColor& colour);
// From 1:1 (the same luminance) to 21:1 (black on white); the order of the two does not matter.
double contrastRatio(const QColor& first, const QColor& second);

// `wanted` itself when it reaches `least` against `background`; else `wanted` moved towards
// white on a dark background, towards black on a light one, just far enough. Pure blue stays
// pure blue on light grey, and becomes a light blue on dark grey.
QColor readableAgainst(const QColor& wanted, const QColor& background,
                       double least = kReadableContrast);

// Draws `widget`'s text in `wanted`, made readable (to `least`) against its palette's
// `background` (Window for a label, Base for a text box), now and whenever the palette changes.
// A grey or black that cannot be read gives way to the palette's own text colour: it meant
// plain text.
void keepTextReadable(QWidget* widget, const QColor& wanted,
                      QPalette::ColorRole background = QPalette::Window,
                      double least = kReadableContrast);

// The calendar's weekends in the toolkit's red and its month bar and picked day in the
// selection's colours, made readable now and whenever the palette changes: pure red on white is
// 4:1, white on the toolkit's own selection blue 3.7:1.
void keepCalendarReadable(QCalendarWidget* calendar);

} // namespace hdb
