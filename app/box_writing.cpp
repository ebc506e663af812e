// The writing menu and its settings. The choices are radio items in one group, the counts of
// digits a submenu of their own, so the menu stays short however many counts there are.
#include "app/box_writing.h"

#include "app/table_widgets.h"
#include "pages/about_table.h"

#include <QActionGroup>
#include <QMenu>
#include <QSettings>

namespace hdb {
namespace {

const QString kExactKey = QStringLiteral("boxes/exact");
const QString kDigitsKey = QStringLiteral("boxes/significantDigits");

bool sameWriting(const Writing& a, const Writing& b) {
    return a.exact == b.exact && (!a.exact || a.significantDigits == b.significantDigits);
}

} // namespace

QMenu* createWritingMenu(const Writing& current, QWidget* parent,
                         std::function<void(const Writing&)> chosen) {
    const pages::WindowTexts& texts = pages::windowTexts();
    auto* menu = new QMenu(qstring(texts.writingMenu), parent);
    auto* group = new QActionGroup(menu);
    const auto offer = [&](QMenu* into, const QString& text, const Writing& writing) {
        QAction* action = into->addAction(text);
        action->setCheckable(true);
        action->setChecked(sameWriting(writing, current));
        action->setActionGroup(group);
        QObject::connect(action, &QAction::triggered, menu,
                         [chosen, writing] { chosen(writing); });
    };
    offer(menu, qstring(texts.writingClassic), Writing{});
    offer(menu, qstring(texts.writingExact), Writing{.exact = true});
    QMenu* digits = menu->addMenu(qstring(texts.writingDigits));
    for (int count = pages::kFewestOfferedDigits; count <= pages::kMostOfferedDigits; ++count)
        offer(digits, qstring(texts.digitsCount).arg(count),
              Writing{.exact = true, .significantDigits = count});
    // The submenu says whether its choice is the current one.
    digits->menuAction()->setCheckable(true);
    digits->menuAction()->setChecked(current.exact && current.significantDigits > 0);
    return menu;
}

Writing readWriting(const QSettings& settings) {
    Writing writing;
    writing.exact = settings.value(kExactKey, false).toBool();
    const int digits = settings.value(kDigitsKey, 0).toInt();
    if (writing.exact && digits >= pages::kFewestOfferedDigits &&
        digits <= pages::kMostOfferedDigits)
        writing.significantDigits = digits;
    return writing;
}

void keepWriting(QSettings& settings, const Writing& writing) {
    settings.setValue(kExactKey, writing.exact);
    settings.setValue(kDigitsKey, writing.exact ? writing.significantDigits : 0);
    settings.sync();
}

} // namespace hdb
