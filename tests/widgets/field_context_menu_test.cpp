// A field's context menu: the edit box's actions, in the user's language, without shortcut
// texts that the key filter would make false.
#include "app/field_context_menu.h"
#include "app/main_window.h"
#include "app/toolkit_translations.h"
#include "recording_banner.h"
#include "widget_checks.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTest>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace hdb {
namespace {

QStringList actionTexts(QLineEdit& field) {
    std::unique_ptr<QMenu> menu(createFieldContextMenu(&field));
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

TEST(FieldContextMenu, KeepsTheActionsWithoutShortcutTexts) {
    QLineEdit field;
    field.setText("12");
    const QStringList texts = actionTexts(field);
    // undo, redo, cut, copy, paste, delete, select all
    EXPECT_EQ(texts.size(), 7) << texts.join('|').toStdString();
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains('\t')) << text.toStdString();
    EXPECT_TRUE(texts.contains("&Paste")) << texts.join('|').toStdString();
}

// The toolkit's texts follow the user's language: the Chinese menu says 粘贴 for paste.
TEST(FieldContextMenu, SpeaksTheUsersLanguage) {
    std::unique_ptr<QTranslator> chinese =
        toolkitTranslator(QLocale(QLocale::Chinese, QLocale::China));
    ASSERT_NE(chinese, nullptr) << "Qt's Chinese translation is not installed";
    QApplication::installTranslator(chinese.get());
    QLineEdit field;
    const QStringList texts = actionTexts(field);
    QApplication::removeTranslator(chinese.get());
    EXPECT_TRUE(texts.filter("粘贴").size() == 1) << texts.join('|').toStdString();
    for (const QString& text : texts)
        EXPECT_FALSE(text.contains('\t')) << text.toStdString();
}

// A right click in a field of the window opens that menu, not the edit box's own.
TEST(FieldContextMenu, IsTheMenuAFieldOfTheWindowOpens) {
    BannerLog banner;
    MainWindow window(std::make_unique<RecordingBanner>(banner));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* minutes = child<QLineEdit>(&window, "edMin");
    const QPoint inside = minutes->rect().center();
    QContextMenuEvent click(QContextMenuEvent::Mouse, inside, minutes->mapToGlobal(inside));
    QApplication::sendEvent(minutes, &click);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "no menu opened";
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts << action->text();
    menu->close();
    EXPECT_TRUE(texts.contains("&Paste")) << texts.join('|').toStdString();
    EXPECT_TRUE(texts.filter("\t").isEmpty()) << texts.join('|').toStdString();
}

} // namespace
} // namespace hdb
