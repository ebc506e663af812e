// Main window. Its constructor builds every component and then runs the creation steps;
// closing runs the closing steps once, whatever way the window is closed.
#include "app/main_window.h"

#include "app/about_dialog.h"
#include "app/accessibility.h"
#include "app/application.h"
#include "app/box_writing.h"
#include "app/banner_host.h"
#include "app/conversion_fields.h"
#include "app/date_span_panel.h"
#include "app/error_reporter.h"
#include "app/find_box.h"
#include "app/page_builder.h"
#include "app/page_control.h"
#include "app/tab_strip.h"
#include "app/table_widgets.h"
#include "pages/about_table.h"
#include "pages/pages.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QDate>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QSettings>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

#include <algorithm>

namespace hdb {
namespace {

constexpr int kToolButtonSize = 40;
constexpr int kToolButtonTop = 9;
constexpr int kAboutButtonLeft = 667;
constexpr int kExitButtonLeft = 707;
constexpr QRect kBannerGeometry{1, 1, 471, 62};
const QLatin1String kAboutButtonName("SpeedButton7");
const QLatin1String kExitButtonName("SpeedButton8");
// In the free space between the banner and the About button, centred in the panel's height.
constexpr QRect kFindBoxGeometry{482, 21, 175, 22};

} // namespace

MainWindow::MainWindow(std::unique_ptr<BannerHost> banner, Options options, QWidget* parent)
    : QWidget(parent), banner_(std::move(banner)), options_(std::move(options)) {
    if (!options_.locale)
        options_.locale = [] { return QLocale::system(); };
    if (!options_.showAbout)
        options_.showAbout = showAboutDialog;
    installAccessibleInterfaces();
    setObjectName(QStringLiteral("DWMainForm"));
    setWindowTitle(qstring(pages::windowTexts().title));
    resize(kClientWidth, kClientHeight);
    // The pages are laid out for this size, and the tool buttons sit near its right edge:
    // smaller, they would be cut off with no way to reach them.
    setMinimumSize(kClientWidth, kClientHeight);

    fields_ = new ConversionFields(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(createPanel());
    createPages();
    layout->addWidget(pageControl_, 1);
    // The tool buttons come right after the tabs: Tab from the tabs reaches About, then Exit,
    // then the current page's first field.
    QWidget::setTabOrder(pageControl_->tabStrip(), findChild<QToolButton*>(kAboutButtonName));
    QWidget::setTabOrder(findChild<QToolButton*>(kAboutButtonName),
                         findChild<QToolButton*>(kExitButtonName));
    // The find box is the last stop of the panel, before the page's first field.
    QWidget::setTabOrder(findChild<QToolButton*>(kExitButtonName), findBox_);
    readLocale();
    followWritingChoice();
    formCreate();
}

// The boxes write as the user last chose, kept in the settings where there are any; the find
// list follows, so that it says the boxes' digits only where they differ.
void MainWindow::followWritingChoice() {
    if (options_.openSettings) {
        writingSettings_ = options_.openSettings();
        const Writing writing = readWriting(*writingSettings_);
        fields_->setWriting(writing);
        findBox_->setBoxesExact(writing.exact);
    }
    connect(fields_, &ConversionFields::writingChosen, this, [this](const Writing& writing) {
        if (writingSettings_)
            keepWriting(*writingSettings_, writing);
        findBox_->setBoxesExact(writing.exact);
    });
}

// The focus moves while the children go, after the fields' list has gone.
MainWindow::~MainWindow() {
    disconnect(helpFollowsFocus_);
}

const std::vector<QLineEdit*>& MainWindow::fieldsOfPage(int index) const {
    return pageFields_.at(std::size_t(index));
}

QWidget* MainWindow::createPanel() {
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setFixedHeight(kPanelHeight);

    QWidget* bannerView = banner_->createView(panel);
    if (!bannerView)
        bannerView = new QWidget(panel);
    bannerView->setObjectName(QStringLiteral("BannerSoft_AD1"));
    bannerView->setGeometry(kBannerGeometry);

    QToolButton* about = createToolButton(kAboutButtonName, panel);
    about->move(kAboutButtonLeft, kToolButtonTop);
    about->setIcon(QIcon(QStringLiteral(":/icons/about.png")));
    about->setIconSize({32, 32});
    about->setToolTip(qstring(pages::windowTexts().aboutHint));
    about->setAccessibleName(qstring(pages::windowTexts().aboutName)); // it shows no text
    connect(about, &QToolButton::clicked, this, [this] { options_.showAbout(this); });
    // Help's key opens the About dialog from anywhere in the window but a conversion field,
    // where every key that types nothing has always been left to the field, doing nothing.
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, about, &QToolButton::click);
    helpFollowsFocus_ =
        connect(qApp, &QApplication::focusChanged, help, [this, help](QWidget*, QWidget* now) {
            help->setEnabled(!isConversionField(now));
        });

    QToolButton* exit = createToolButton(kExitButtonName, panel);
    exit->move(kExitButtonLeft, kToolButtonTop);
    QIcon exitIcon(QStringLiteral(":/icons/exit.png"));
    exitIcon.addFile(QStringLiteral(":/icons/exit-disabled.png"), {}, QIcon::Disabled);
    exit->setIcon(exitIcon);
    exit->setIconSize({16, 16});
    exit->setText(qstring(pages::windowTexts().exitCaption));
    exit->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    exit->setToolTip(qstring(pages::windowTexts().exitHint));
    connect(exit, &QToolButton::clicked, this, &QWidget::close);
    createFindBox(panel);
    return panel;
}

void MainWindow::createFindBox(QWidget* panel) {
    findBox_ = new FindBox(this, panel);
    findBox_->setObjectName(QStringLiteral("edFind"));
    findBox_->setGeometry(kFindBoxGeometry);
    findBox_->setPlaceholderText(qstring(pages::windowTexts().findExample));
    findBox_->setAccessibleName(qstring(pages::windowTexts().findName));
    findBox_->setAccessibleDescription(findBox_->placeholderText()); // how a query reads
    findBox_->list()->setAccessibleName(qstring(pages::windowTexts().findListName));
    findBox_->setClearButtonEnabled(false);
    connect(findBox_, &FindBox::answerChosen, this, &MainWindow::chooseAnswer);
    if (options_.openSettings)
        findBox_->keepRecentQueriesIn(options_.openSettings());
    // The list leaves in view the tabs, and the boxes that choosing its answer acts on.
    findBox_->setClearance([this](const query::Answer* answer) {
        ListClearance clearance;
        if (pageControl_) {
            const TabStrip* tabs = pageControl_->tabStrip();
            clearance.tabs = QRect(tabs->mapTo(this, QPoint()), tabs->size());
        }
        if (answer)
            clearance.boxes = boxesOf(*answer);
        return clearance;
    });
    // From anywhere in the window, a conversion field too: these keys type nothing there. "/"
    // too, but a box that takes text claims it first (a conversion field drops it, as ever).
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_F), QKeySequence(Qt::Key_F3),
                                     QKeySequence(Qt::Key_Slash)})
        connect(new QShortcut(keys, this), &QShortcut::activated, this, &MainWindow::focusFindBox);
}

void MainWindow::focusFindBox() {
    findBox_->setFocus(Qt::ShortcutFocusReason);
    if (!findBox_->text().isEmpty())
        findBox_->selectAll(); // typing replaces the last query
}

void MainWindow::startFind(const QString& text) {
    focusFindBox();
    findBox_->setText(text);
}

// A conversion is typed into its unit's field, so that the page's own recompute fills every
// field; then the focus moves to the target's field. A unit found is focused on its page.
void MainWindow::chooseAnswer(const query::Answer& answer) {
    if (answer.page < 0 || answer.page >= pageControl_->count())
        return;
    pageControl_->setCurrentIndex(answer.page);
    const auto& fields = pageFields_[std::size_t(answer.page)];
    const auto named = [&fields](const std::string& name) -> QLineEdit* {
        const auto found = std::find_if(fields.begin(), fields.end(), [&name](QLineEdit* field) {
            return field->objectName() == QString::fromStdString(name);
        });
        return found == fields.end() ? nullptr : *found;
    };
    if (QLineEdit* source = named(answer.sourceField))
        fields_->enterAsTyped(source, QString::fromStdString(answer.amountText));
    if (QLineEdit* focus = named(answer.focusField))
        focus->setFocus(Qt::TabFocusReason); // as Tab gives it: the whole value selected
}

// Where `widget` of `page` shows in the window once its page is current: every page lies where
// the current one does, and a page not yet shown may not have been placed.
QRect MainWindow::placeInWindow(const QWidget* widget, const QWidget* page) const {
    const QWidget* current = pageControl_->currentPage();
    return QRect(current->mapTo(this, widget->mapTo(page, QPoint())), widget->size());
}

std::vector<QRect> MainWindow::boxesOf(const query::Answer& answer) const {
    std::vector<QRect> boxes;
    if (answer.page < 0 || answer.page >= pageControl_->count())
        return boxes;
    const QWidget* page = pageControl_->page(answer.page);
    for (const QLineEdit* field : pageFields_[std::size_t(answer.page)]) {
        const std::string name = field->objectName().toStdString();
        if (name == answer.sourceField || name == answer.focusField)
            boxes.push_back(placeInWindow(field, page));
    }
    return boxes;
}

QToolButton* MainWindow::createToolButton(const QString& name, QWidget* panel) {
    auto* button = new QToolButton(panel);
    button->setObjectName(name);
    button->setAutoRaise(true);
    // Like a speed button, a click leaves the focus where it was; unlike one, Tab reaches it,
    // so that the keyboard alone can use it (Space presses it).
    button->setFocusPolicy(Qt::TabFocus);
    button->resize(kToolButtonSize, kToolButtonSize);
    button->setToolTipDuration(kHintDurationMs);
    return button;
}

bool MainWindow::isConversionField(const QWidget* widget) const {
    return std::any_of(pageFields_.begin(), pageFields_.end(), [widget](const auto& fields) {
        return std::find(fields.begin(), fields.end(), widget) != fields.end();
    });
}

void MainWindow::createPages() {
    pageControl_ = new PageControl(this);
    pageControl_->setObjectName(QStringLiteral("PageControl1"));
    QWidget* dateSpanSheet = nullptr;
    for (const pages::Page* page : pages::allPages()) {
        BuiltPage built = buildPage(*page, nullptr);
        for (BuiltGroup& group : built.groups)
            fields_->addGroup(std::move(group.plan), std::move(group.edits));
        pageFields_.push_back(std::move(built.fields));
        pageControl_->addPage(built.sheet, qstring(page->caption));
        if (page->hostsDateSpan)
            dateSpanSheet = built.sheet;
    }
    // Made once every page stands, so that its controls come last in the focus chain.
    if (dateSpanSheet)
        dateSpan_ = new DateSpanPanel(dateSpanSheet, options_.locale());
    pageControl_->setCurrentIndex(0);
}

// Creation: the banner starts and the calendar shows today. A failing banner is reported and must
// not keep the rest of the window from starting.
void MainWindow::formCreate() {
    try {
        banner_->start();
    } catch (const std::exception& error) {
        ErrorReporter::report(error);
    }
    if (dateSpan_) {
        QCalendarWidget* calendar = dateSpan_->monthCalendar();
        calendar->setSelectedDate(QDate::currentDate());
        calendar->showSelectedDate();
    }
}

// Closing stops the banner; a failing banner is reported and the window closes all the same,
// so that an advertising component can never keep the user from quitting.
void MainWindow::formClose() {
    if (closed_)
        return;
    closed_ = true;
    try {
        banner_->stop();
    } catch (const std::exception& error) {
        ErrorReporter::report(error);
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    formClose();
    event->accept();
}

// The banner hears when the application is minimised (0) and restored (1); maximising and
// resizing say nothing. A failing write is reported and the ordinary handling still runs.
void MainWindow::showWindowChanged(Qt::WindowStates oldState) {
    const bool wasMinimized = oldState & Qt::WindowMinimized;
    const bool isMinimized = windowState() & Qt::WindowMinimized;
    if (wasMinimized == isMinimized)
        return;
    try {
        banner_->setIWinState(isMinimized ? 0 : 1);
    } catch (const std::exception& error) {
        ErrorReporter::report(error);
    }
}

// Ctrl+Tab and its friends change pages from the tool buttons too, which lie outside the
// page control that handles them.
void MainWindow::keyPressEvent(QKeyEvent* event) {
    if (pageControl_->cyclePages(*event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange)
        showWindowChanged(static_cast<QWindowStateChangeEvent*>(event)->oldState());
    else if (event->type() == QEvent::LocaleChange)
        readLocale();
    QWidget::changeEvent(event);
}

void MainWindow::readLocale() {
    const QLocale locale = options_.locale();
    fields_->setDecimalSeparator(locale.decimalPoint());
    if (findBox_)
        findBox_->setDecimalComma(locale.decimalPoint() == QStringLiteral(","));
    if (dateSpan_) // a locale change can arrive before the pages exist
        dateSpan_->setLocale(locale);
}

} // namespace hdb
