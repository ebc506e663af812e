// The baseline for start-up time and memory: a plain Qt Widgets program that creates the same
// widgets as the main window (panel, two tool buttons, sixteen tabs, 98 line edits, the labels,
// the calendar, two date pickers) with none of the program's logic, and ends once painted.
#include "bench/first_paint.h"
#include "pages/pages.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QFont>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString qstring(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QFont songFont(int pixels) {
    QFont font; // the same face as the program's, so both render the same glyphs
    font.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"),
                      QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing TW")});
    font.setPixelSize(pixels);
    return font;
}

void addLabel(const hdb::pages::Label& label, QWidget* sheet) {
    auto* widget = new QLabel(qstring(label.caption), sheet);
    widget->move(label.at.left, label.at.top);
    if (label.font == hdb::pages::LabelFont::exponent)
        widget->setFont(songFont(9));
}

QWidget* createSheet(const hdb::pages::Page& page) {
    auto* sheet = new QWidget;
    for (const hdb::pages::Group& group : page.groups)
        for (const hdb::pages::Field& field : group.fields) {
            (new QLineEdit(sheet))->setGeometry(field.at.left, field.at.top, 73, 20);
            addLabel(field.caption, sheet);
        }
    for (const hdb::pages::Label& label : page.labels)
        addLabel(label, sheet);
    return sheet;
}

QWidget* createPanel() {
    auto* panel = new QFrame;
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setFixedHeight(64);
    (new QLabel(panel))->setGeometry(1, 1, 471, 62);
    auto* about = new QToolButton(panel);
    about->setGeometry(667, 9, 40, 40);
    about->setIcon(QIcon(QStringLiteral(":/icons/about.png")));
    auto* exit = new QToolButton(panel);
    exit->setGeometry(707, 9, 40, 40);
    exit->setIcon(QIcon(QStringLiteral(":/icons/exit.png")));
    return panel;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(resources);
    QApplication::setFont(songFont(12));
    QWidget window;
    window.resize(767, 421);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(createPanel());
    auto* tabs = new QTabWidget;
    for (const hdb::pages::Page* page : hdb::pages::allPages())
        tabs->addTab(createSheet(*page), qstring(page->caption));
    QWidget* time = tabs->widget(0);
    (new QCalendarWidget(time))->setGeometry(24, 64, 267, 161);
    (new QDateEdit(time))->setGeometry(320, 64, 113, 20);
    (new QDateEdit(time))->setGeometry(459, 64, 113, 20);
    layout->addWidget(tabs);
    new hdb::bench::QuitAfterFirstPaint(&window);
    window.show();
    return app.exec();
}
