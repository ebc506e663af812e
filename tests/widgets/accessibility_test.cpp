// Every conversion field has a spoken name, its unit and symbol, and Tab walks each page's
// fields in the order of its table.
#include "app/main_window.h"
#include "app/page_control.h"
#include "pages/pages.h"
#include "tests/widgets/recording_banner.h"
#include "tests/widgets/widget_checks.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace hdb {
namespace {

TEST(Accessibility, FieldsAreNamedByTheirUnitAndSymbol) {
    BannerLog banner;
    MainWindow window(std::make_unique<RecordingBanner>(banner));
    const std::pair<const char*, const char*> cases[] = {
        {"edM", "米 (m)"},          {"edSec", "秒 (S)"},         {"edHour", "小时"},
        {"edKg", "千克(公斤) (kg)"}, {"edSS", "摄氏度 (°C)"},    {"edSl", "市升"},
        {"edBq", "10¹⁰ 贝可 (Bq)"}, {"edKkg", "10⁻⁴ 库仑每千克 (C/kg)"},
        {"edKanm", "坎/米2 (cd/m2)"}, {"EdSm", "海里 (n Mile)"},
    };
    for (const auto& [name, spoken] : cases)
        EXPECT_EQ(child<QLineEdit>(&window, name)->accessibleName(), QString::fromUtf8(spoken))
            << name;
    for (int page = 0; page < window.pageControl()->count(); ++page)
        for (const QLineEdit* field : window.fieldsOfPage(page))
            EXPECT_FALSE(field->accessibleName().isEmpty()) << field->objectName().toStdString();
}

// Tab from each page's first field visits its fields in table order, one key at a time.
TEST(Accessibility, TabWalksEveryPageInTableOrder) {
    BannerLog banner;
    MainWindow window(std::make_unique<RecordingBanner>(banner));
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const std::vector<const pages::Page*>& tables = pages::allPages();
    for (int page = 0; page < int(tables.size()); ++page) {
        window.pageControl()->setCurrentIndex(page);
        QStringList expected, visited;
        for (const pages::Group& group : tables[page]->groups)
            for (const pages::Field& field : group.fields)
                expected << QString::fromUtf8(field.name.data(), qsizetype(field.name.size()));
        const std::vector<QLineEdit*>& fields = window.fieldsOfPage(page);
        fields.front()->setFocus(Qt::TabFocusReason);
        for (int step = 0; step < expected.size(); ++step) {
            visited << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        EXPECT_EQ(visited, expected) << "tab " << page + 1;
    }
}

} // namespace
} // namespace hdb
