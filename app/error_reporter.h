// The one application-wide error report: each error is shown in a modal message box captioned
// with the application title, its message as shownMessage gives it (ending in a full stop, a
// long one cut in the middle). Nothing else reports errors.
#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace hdb {

// The title derived from an executable's file name: cut at the first full stop, the first
// letter in upper case, the rest in lower case. "hengdubao" -> "Hengdubao", "HENGDUBAO.EXE" ->
// "Hengdubao".
QString applicationTitleFor(const QString& executableFileName);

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
