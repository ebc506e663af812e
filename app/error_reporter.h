// The one application-wide error report: each error is shown in a modal message box captioned
// with the application title, its message ending in a full stop. Nothing else reports errors.
#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace hdb {

// The title derived from an executable's file name: cut at the first full stop, the first
// letter in upper case, the rest in lower case. "hengdubao" -> "Hengdubao", "HENGDUBAO.EXE" ->
// "Hengdubao".
QString applicationTitleFor(const QString& executableFileName);

// "'..' is not a valid floating point value" -> "'..' is not a valid floating point value.";
// a message that already ends in a full stop is left as it is.
QString withFullStop(const QString& message);

// A message of more than 240 characters keeps its start and its end around a "…":
// the quoted text of a conversion error can be a megabyte long.
QString elidedInTheMiddle(const QString& message);

class ErrorReporter {
  public:
    // Shows (or, in the replay driver, prints) one report; must not throw.
    using Presenter = std::function<void(const QString& caption, const QString& message)>;

    static void setApplicationTitle(const QString& title);
    static QString applicationTitle();

    // Replaces the message box, e.g. by a printer; an empty presenter restores the box.
    static void setPresenter(Presenter presenter);

    // Reports an error caught at a binding, so that no exception crosses the event loop.
    static void report(const std::exception& error) noexcept;
    static void report(const QString& message) noexcept;
};

} // namespace hdb
