// The program's own accessible interfaces, for the widgets whose parts Qt cannot describe by
// itself: the page tab list and its tabs, the sheets with their notes, the date pickers and the
// result lines of the date-span calculator; and the fields' edit boxes, whose text Qt 6.4
// serves so that Orca hears values short and a word asked at the end hangs the program.
#pragma once

#include <functional>

class QAccessibleEvent;

namespace hdb {

// Registers the factory that hands them out; safe to call more than once.
void installAccessibleInterfaces();

// Whether anyone hears announce(): a screen reader, or a test's listener. Events are made only
// then, as Qt's own widgets make theirs only while a screen reader listens.
bool screenReaderListens();
// Tells the screen reader of `event`.
void announce(QAccessibleEvent& event);
// Every announcement goes to `listener` as well, for tests, which run with no screen reader;
// an empty listener removes it.
void setAnnouncementListener(std::function<void(QAccessibleEvent&)> listener);

} // namespace hdb
