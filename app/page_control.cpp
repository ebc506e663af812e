// PageControl: wraps the tabs onto rows, keeps the current tab's row next to the pages, and paints
// everything through QStyle so that the strip and its pane look like a native tab widget.
#include "app/page_control.h"

#include "app/accessibility.h"
#include "app/tab_strip.h"

#include <QAccessible>
#include <QCursor>
#include <QEvent>
#include <QFontMetrics>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPoint>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QStylePainter>
#include <QTabBar>

#include <algorithm>

namespace hdb {

namespace {

// Large enough that the style's pane never collapses while we measure the frame around the pages.
constexpr int kProbeExtent = 1000;

// Where one tab lands before the rows are ordered: its row in caption order and its span.
struct TabSlot {
    int row = 0;
    int left = 0;
    int width = 0;
};

struct TabRows {
    std::vector<TabSlot> tabs;
    int rowCount = 0;
    int rowHeight = 0;
};

// Gives each row's spare width to its tabs, the remainder one pixel each to the first ones.
void stretchRows(std::vector<TabSlot>& tabs, int available) {
    for (std::size_t first = 0; first < tabs.size();) {
        std::size_t end = first;
        while (end < tabs.size() && tabs[end].row == tabs[first].row)
            ++end;
        const int tabCount = static_cast<int>(end - first);
        const int spare = available - (tabs[end - 1].left + tabs[end - 1].width);
        // A lone tab wider than the strip has no spare width to take.
        const int share = std::max(spare, 0) / tabCount;
        int extra = std::max(spare, 0) % tabCount;
        int left = 0;
        for (std::size_t i = first; i < end; ++i) {
            tabs[i].left = left;
            tabs[i].width += share + (extra-- > 0 ? 1 : 0);
            left += tabs[i].width;
        }
        first = end;
    }
}

// A tab that does not fit the rest of its row starts the next one; a single row keeps its
// natural widths, as a one-line tab bar does.
TabRows wrapIntoRows(const std::vector<QSize>& sizes, int available) {
    TabRows rows;
    int row = 0;
    int left = 0;
    for (const QSize& size : sizes) {
        if (left > 0 && left + size.width() > available) {
            ++row;
            left = 0;
        }
        rows.tabs.push_back({row, left, size.width()});
        left += size.width();
        rows.rowHeight = std::max(rows.rowHeight, size.height());
    }
    rows.rowCount = rows.tabs.empty() ? 0 : row + 1;
    if (rows.rowCount > 1)
        stretchRows(rows.tabs, available);
    return rows;
}

// Rows counted from the top of the strip: the current one moves to the bottom, next to the pages,
// and the others keep their order above it.
int displayRow(int row, int currentRow, int rowCount) {
    if (row == currentRow)
        return rowCount - 1;
    return row < currentRow ? row : row - 1;
}

// +1 or -1 for the keys that cycle through the pages from anywhere inside the control, else 0.
int pageCycleStep(const QKeyEvent& event) {
    if (!(event.modifiers() & Qt::ControlModifier))
        return 0;
    switch (event.key()) {
    case Qt::Key_Tab:
        return event.modifiers() & Qt::ShiftModifier ? -1 : 1;
    case Qt::Key_Backtab:
    case Qt::Key_PageUp:
        return -1;
    case Qt::Key_PageDown:
        return 1;
    default:
        return 0;
    }
}

} // namespace

PageControl::PageControl(QWidget* parent)
    : QWidget(parent), strip_(new TabStrip(this)), stack_(new QStackedWidget(this)) {
    setFocusProxy(strip_);
    setAttribute(Qt::WA_Hover);
    connect(stack_, &QStackedWidget::widgetRemoved, this, &PageControl::forgetPage);
}

// Our members are gone by the time QWidget deletes the pages. Qt drops the stack's layout first, so
// no widgetRemoved comes then today; disconnecting keeps forgetPage safe should that order change.
PageControl::~PageControl() {
    disconnect(stack_, nullptr, this, nullptr);
}

int PageControl::addPage(QWidget* page, const QString& caption) {
    if (page == nullptr)
        return -1;
    captions_.append(caption);
    const int index = stack_->addWidget(page);
    // Lets a screen reader name the page after its tab; an owner's own name wins.
    if (page->accessibleName().isEmpty())
        page->setAccessibleName(caption);
    invalidateLayout(); // laid out once when shown, not once per page added
    updateGeometry();
    if (current_ < 0)
        setCurrentIndex(index);
    return index;
}

int PageControl::count() const {
    return static_cast<int>(captions_.size());
}

int PageControl::currentIndex() const {
    return current_;
}

void PageControl::setCurrentIndex(int index) {
    if (index < 0 || index >= count() || index == current_)
        return;
    const int previous = current_;
    current_ = index;
    stack_->setCurrentIndex(index);
    relayout();
    announceCurrentTab(previous);
    emit currentChanged(index);
}

// Whatever changed the page: the old tab loses its selected state and the new one gains it, the
// tab list tells that its selection changed, and the focus moves to the new tab when the strip
// has the focus. The toolkit's AT-SPI bridge turns a selection event of a tab into that tab's
// selected state as it now is, so one is sent for each of the two tabs.
void PageControl::announceCurrentTab(int previous) {
    if (!screenReaderListens())
        return;
    QAccessible::State selected;
    selected.selected = true;
    for (int tab : {previous, current_}) {
        if (tab < 0 || tab >= count())
            continue;
        QAccessibleStateChangeEvent change(strip_, selected);
        change.setChild(tab);
        announce(change);
        QAccessibleEvent selection(strip_, QAccessible::Selection);
        selection.setChild(tab);
        announce(selection);
    }
    if (strip_->hasFocus()) {
        QAccessibleEvent focus(strip_, QAccessible::Focus);
        focus.setChild(current_);
        announce(focus);
    }
    QAccessibleEvent within(strip_, QAccessible::SelectionWithin);
    announce(within);
}

QWidget* PageControl::page(int index) const {
    return stack_->widget(index);
}

QWidget* PageControl::currentPage() const {
    return stack_->currentWidget();
}

QString PageControl::tabText(int index) const {
    return captions_.value(index);
}

QRect PageControl::tabRect(int index) const {
    if (index < 0 || index >= count())
        return {};
    ensureLaidOut();
    return tabRects_[index];
}

int PageControl::rowCount() const {
    ensureLaidOut();
    return rowCount_;
}

QSize PageControl::sizeHint() const {
    const std::vector<QSize> sizes = naturalTabSizes();
    int oneRowWidth = 0;
    int widest = 0;
    for (const QSize& size : sizes) {
        oneRowWidth += size.width();
        widest = std::max(widest, size.width());
    }
    // Pages placed by absolute coordinates often give no hint; then ask for a single row of tabs.
    const int contentWidth = pagesSizeHint().width();
    const int preferred = contentWidth > 0 ? contentWidth + chromeAround(0).width() : oneRowWidth;
    const int width = std::max(preferred, widest);
    return {width, heightForWidth(width)};
}

// Only one row of tabs counts here: the height the strip needs depends on the width, which is
// what heightForWidth answers, and the narrowest width would otherwise demand one row per tab.
QSize PageControl::minimumSizeHint() const {
    int widest = 0;
    int rowHeight = 0;
    for (const QSize& size : naturalTabSizes()) {
        widest = std::max(widest, size.width());
        rowHeight = std::max(rowHeight, size.height());
    }
    const QSize content = stack_->minimumSizeHint().expandedTo(QSize(0, 0));
    const QSize chrome = chromeAround(rowHeight);
    return {std::max(widest, content.width() + chrome.width()), content.height() + chrome.height()};
}

bool PageControl::hasHeightForWidth() const {
    return true;
}

int PageControl::heightForWidth(int width) const {
    const int contentHeight = pagesSizeHint().height();
    return chromeAround(stripHeightFor(width)).height() + contentHeight;
}

bool PageControl::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove: {
        const int hovered = tabAt(static_cast<QHoverEvent*>(event)->position().toPoint());
        if (hovered != hovered_) {
            hovered_ = hovered;
            update();
        }
        break;
    }
    case QEvent::HoverLeave:
        hovered_ = -1;
        update();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void PageControl::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
        naturalSizes_.clear();
        relayout();
        updateGeometry();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void PageControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    relayout();
}

void PageControl::paintEvent(QPaintEvent*) {
    ensureLaidOut();
    QStylePainter painter(this);
    QStyleOptionTabWidgetFrame frame = frameOption(rect(), rowCount_ * rowHeight_);
    frame.rect = style()->subElementRect(QStyle::SE_TabWidgetTabPane, &frame, this);
    painter.drawPrimitive(QStyle::PE_FrameTabWidget, frame);
    // QTabBar's own widget bounds clip its tabs, and some styles rely on that: Fusion fills far
    // below a selected tab that does not sit at the top of the widget.
    painter.setClipRect(QRect(0, 0, width(), rowCount_ * rowHeight_));
    // The selected tab goes last: styles draw it larger, overlapping its neighbours and the pane.
    for (int index = 0; index < count(); ++index) {
        if (index != current_)
            painter.drawControl(QStyle::CE_TabBarTab, tabOption(index));
    }
    if (current_ >= 0)
        painter.drawControl(QStyle::CE_TabBarTab, tabOption(current_));
}

void PageControl::mousePressEvent(QMouseEvent* event) {
    const int index = tabAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && index >= 0) {
        setCurrentIndex(index);
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

bool PageControl::cyclePages(const QKeyEvent& event) {
    const int step = pageCycleStep(event);
    if (step == 0 || count() == 0)
        return false;
    setCurrentIndex((current_ + step + count()) % count());
    return true;
}

// Ctrl+Tab and friends reach us from a focused child too, since Qt passes a key press that the
// child ignores up to its parents.
void PageControl::keyPressEvent(QKeyEvent* event) {
    if (cyclePages(*event)) {
        event->accept();
        return;
    }
    if (hasFocus() && handleArrowKey(*event)) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

const std::vector<QSize>& PageControl::naturalTabSizes() const {
    if (naturalSizes_.size() == std::size_t(captions_.size()))
        return naturalSizes_;
    QStyleOptionTab option;
    option.initFrom(this);
    option.shape = QTabBar::RoundedNorth;
    const int hspace = style()->pixelMetric(QStyle::PM_TabBarTabHSpace, &option, this);
    const int vspace = style()->pixelMetric(QStyle::PM_TabBarTabVSpace, &option, this);
    const QFontMetrics metrics = fontMetrics();
    naturalSizes_.clear();
    naturalSizes_.reserve(captions_.size());
    // Measured as QTabBar measures a tab, so the style's padding matches what it will draw.
    for (const QString& caption : captions_) {
        option.text = caption;
        const int textWidth = metrics.size(Qt::TextShowMnemonic, caption).width();
        const QSize contents(textWidth + hspace, metrics.height() + vspace);
        naturalSizes_.push_back(
            style()->sizeFromContents(QStyle::CT_TabBarTab, &option, contents, this));
    }
    return naturalSizes_;
}

// QStackedLayout's hint ignores minimum sizes, the only size that pages without a layout of
// their own usually have.
QSize PageControl::pagesSizeHint() const {
    return stack_->sizeHint().expandedTo(stack_->minimumSizeHint()).expandedTo(QSize(0, 0));
}

int PageControl::stripHeightFor(int width) const {
    const TabRows rows = wrapIntoRows(naturalTabSizes(), width);
    return rows.rowCount * rows.rowHeight;
}

// Everything that is not page: the strip, the pane's frame and whatever margin the style keeps.
QSize PageControl::chromeAround(int stripHeight) const {
    const QRect probe(0, 0, kProbeExtent, kProbeExtent + stripHeight);
    const QStyleOptionTabWidgetFrame frame = frameOption(probe, stripHeight);
    const QRect contents = style()->subElementRect(QStyle::SE_TabWidgetTabContents, &frame, this);
    return probe.size() - contents.size();
}

// Described as QTabWidget describes itself, so the style places its pane and contents the same.
QStyleOptionTabWidgetFrame PageControl::frameOption(const QRect& area, int stripHeight) const {
    QStyleOptionTabWidgetFrame option;
    option.initFrom(this);
    option.rect = area;
    option.shape = QTabBar::RoundedNorth;
    option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    option.tabBarSize = QSize(area.width(), stripHeight);
    option.tabBarRect = QRect(area.topLeft(), option.tabBarSize);
    if (current_ >= 0 && current_ < static_cast<int>(tabRects_.size()))
        option.selectedTabRect = tabRects_[current_];
    return option;
}

QStyleOptionTab PageControl::tabOption(int index) const {
    QStyleOptionTab option;
    option.initFrom(this);
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.shape = QTabBar::RoundedNorth;
    option.text = captions_.at(index);
    option.rect = tabRects_[index];
    // Row 0 is the front row, the one next to the pages.
    option.row = rowCount_ - 1 - option.rect.y() / std::max(rowHeight_, 1);
    const bool first = index == 0 || tabRows_[index - 1] != tabRows_[index];
    const bool last = index == count() - 1 || tabRows_[index + 1] != tabRows_[index];
    option.position = first && last ? QStyleOptionTab::OnlyOneTab
                      : first       ? QStyleOptionTab::Beginning
                      : last        ? QStyleOptionTab::End
                                    : QStyleOptionTab::Middle;
    if (!last && index + 1 == current_)
        option.selectedPosition = QStyleOptionTab::NextIsSelected;
    else if (!first && index - 1 == current_)
        option.selectedPosition = QStyleOptionTab::PreviousIsSelected;
    if (index == current_)
        option.state |= QStyle::State_Selected;
    if (index == current_ && hasFocus())
        option.state |= QStyle::State_HasFocus;
    if (index == hovered_)
        option.state |= QStyle::State_MouseOver;
    return option;
}

int PageControl::tabAt(const QPoint& position) const {
    ensureLaidOut();
    const auto hit = std::find_if(tabRects_.begin(), tabRects_.end(),
                                  [&](const QRect& tab) { return tab.contains(position); });
    return hit == tabRects_.end() ? -1 : static_cast<int>(hit - tabRects_.begin());
}

// Left and Right step through the tabs without wrapping, as in QTabBar, mirrored right to left.
bool PageControl::handleArrowKey(const QKeyEvent& event) {
    if ((event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const Qt::Key forward = isRightToLeft() ? Qt::Key_Left : Qt::Key_Right;
    const Qt::Key backward = isRightToLeft() ? Qt::Key_Right : Qt::Key_Left;
    if (event.key() == forward)
        setCurrentIndex(current_ + 1);
    else if (event.key() == backward)
        setCurrentIndex(current_ - 1);
    else
        return false;
    return true;
}

// A hidden widget gets its resize event only when shown, yet its tabs must be right before that.
void PageControl::invalidateLayout() {
    laidOutSize_ = QSize(-1, -1);
    update();
}

void PageControl::ensureLaidOut() const {
    if (laidOutSize_ != size())
        const_cast<PageControl*>(this)->relayout();
}

void PageControl::relayout() {
    laidOutSize_ = size();
    const TabRows rows = wrapIntoRows(naturalTabSizes(), width());
    rowCount_ = rows.rowCount;
    rowHeight_ = rows.rowHeight;
    const int currentRow = current_ >= 0 ? rows.tabs[current_].row : rowCount_ - 1;
    tabRects_.clear();
    tabRows_.clear();
    for (const TabSlot& slot : rows.tabs) {
        const int top = displayRow(slot.row, currentRow, rowCount_) * rowHeight_;
        const QRect logical(slot.left, top, slot.width, rowHeight_);
        tabRects_.push_back(QStyle::visualRect(layoutDirection(), rect(), logical));
        tabRows_.push_back(slot.row);
    }
    const QStyleOptionTabWidgetFrame frame = frameOption(rect(), rowCount_ * rowHeight_);
    stack_->setGeometry(style()->subElementRect(QStyle::SE_TabWidgetTabContents, &frame, this));
    strip_->setGeometry(0, 0, width(), rowCount_ * rowHeight_);
    updateHover();
    update();
}

// Rows move under a resting mouse when the current tab changes, so the hover mark must follow.
void PageControl::updateHover() {
    hovered_ = underMouse() ? tabAt(mapFromGlobal(QCursor::pos())) : -1;
}

void PageControl::forgetPage(int index) {
    if (index < 0 || index >= count())
        return;
    captions_.removeAt(index);
    naturalSizes_.clear();
    const int previous = current_;
    current_ = stack_->currentIndex();
    relayout();
    updateGeometry();
    if (current_ != previous || index == previous)
        emit currentChanged(current_);
}

} // namespace hdb
