// Find box. The list is a child of the window, not a window of its own: a popup window would
// take the keyboard from the box, and a screen reader would hear it as a new window.
#include "app/find_box.h"

#include "app/accessibility.h"
#include "app/copied_text.h"
#include "app/list_placement.h"
#include "app/readable_colour.h"
#include "app/recent_queries.h"
#include "app/spoken_number.h"
#include "app/table_widgets.h"
#include "pages/about_table.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QSettings>

#include <algorithm>

namespace hdb {
namespace {

// More answers than this scroll within the list.
constexpr int kMostRowsShown = 8;
// Room kept between the list and the window's right edge, and beside the widest line.
constexpr int kListMargin = 4;
constexpr int kLinePadding = 12;
// Room above and below a line's text: the Song face's glyphs reach past its line height.
constexpr int kLineLeading = 6;

// `colour` drawn over `background`, as its alpha blends it.
QColor opaqueOver(const QColor& colour, const QColor& background) {
    const qreal alpha = colour.alphaF();
    return QColor::fromRgbF(colour.redF() * alpha + background.redF() * (1 - alpha),
                            colour.greenF() * alpha + background.greenF() * (1 - alpha),
                            colour.blueF() * alpha + background.blueF() * (1 - alpha));
}

} // namespace

FindBox::FindBox(QWidget* overlayParent, QWidget* parent)
    : QLineEdit(parent), recents_(std::make_unique<RecentQueries>(nullptr)) {
    createList(overlayParent);
    connect(this, &QLineEdit::textChanged, this, &FindBox::showAnswers);
    keepColoursReadable();
}

void FindBox::createList(QWidget* overlayParent) {
    list_ = new QListWidget(overlayParent);
    list_->setObjectName(QStringLiteral("lstFind"));
    list_->setFocusPolicy(Qt::NoFocus); // the box keeps the keyboard
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_->setTextElideMode(Qt::ElideRight);
    list_->hide();
    list_->installEventFilter(this);
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { choose(list_->row(item)); });
}

FindBox::~FindBox() = default;

bool FindBox::listOpen() const {
    return list_->isVisible();
}

void FindBox::keepRecentQueriesIn(std::unique_ptr<QSettings> settings) {
    recents_ = std::make_unique<RecentQueries>(std::move(settings));
    if (text().isEmpty() && hasFocus())
        showRecentQueries();
}

void FindBox::setKeepingRecentQueries(bool keep) {
    recents_->setKeeping(keep);
    if (showingRecents_)
        showRecentQueries();
}

void FindBox::clearRecentQueries() {
    recents_->clear();
    if (showingRecents_)
        showRecentQueries();
}

void FindBox::setClearance(std::function<ListClearance(const query::Answer*)> clearance) {
    clearance_ = std::move(clearance);
}

void FindBox::setDecimalComma(bool decimalComma) {
    options_.decimalComma = decimalComma;
}

void FindBox::setBoxesExact(bool exact) {
    options_.boxesExact = exact;
}

void FindBox::showAnswers(const QString& text) {
    if (text.isEmpty())
        return showRecentQueries();
    showingRecents_ = false;
    answers_ = query::answer(text.toStdString(), options_);
    QStringList lines;
    for (const query::Answer& answer : answers_)
        lines << QString::fromStdString(answer.text);
    fillList(lines);
}

// Only while the box has the focus: an empty box elsewhere in the window offers nothing.
void FindBox::showRecentQueries() {
    answers_.clear();
    showingRecents_ = hasFocus() && !recents_->queries().isEmpty();
    fillList(showingRecents_ ? recents_->queries() : QStringList());
}

// Each line's text is its accessible name too, so a screen reader reads a recent query as it
// reads an answer; a number with an exponent is named in words ("1乘10的负15次方").
void FindBox::fillList(const QStringList& lines) {
    list_->clear();
    list_->addItems(lines);
    for (int row = 0; row < list_->count(); ++row)
        if (holdsExponent(lines[row]))
            list_->item(row)->setData(Qt::AccessibleTextRole, spokenExponents(lines[row]));
    list_->setCurrentRow(-1); // Down reaches the first line, Enter chooses it
    if (lines.isEmpty())
        closeList();
    else
        openList();
}

void FindBox::openList() {
    placeList();
    list_->show();
    list_->raise();
}

void FindBox::closeList() {
    if (!list_->isVisible())
        return;
    list_->hide();
    if (hasFocus()) { // a screen reader's attention comes back from the list to the box
        QAccessibleEvent focus(this, QAccessible::Focus);
        announce(focus);
    }
}

// As wide as its widest line allows within the window, never narrower than the box, left-aligned
// with the box and moved left where it would pass the window's right edge; below the box and
// the row of tabs, clear of the boxes that the answer Enter would choose fills and focuses.
void FindBox::placeList() {
    QWidget* window = list_->parentWidget();
    const QPoint below = mapTo(window, QPoint(0, height()));
    // Measured in the list's font as it is now: a desktop theme's font can reach it first, for
    // the moment before the window's own comes back.
    const QFontMetrics metrics = list_->fontMetrics();
    int widest = width();
    for (int row = 0; row < list_->count(); ++row) {
        QListWidgetItem* line = list_->item(row);
        line->setSizeHint(QSize(metrics.horizontalAdvance(line->text()) + kLinePadding,
                                metrics.height() + kLineLeading));
        widest = std::max(widest, line->sizeHint().width() + 2 * list_->frameWidth());
    }
    const int rowHeight = list_->sizeHintForRow(0);
    const int row = std::max(list_->currentRow(), 0);
    const query::Answer* answer = row < int(answers_.size()) ? &answers_[row] : nullptr;
    const ListClearance clearance = clearance_ ? clearance_(answer) : ListClearance{};
    ListRoom room;
    room.bounds = window->rect().adjusted(kListMargin, 0, -kListMargin, -kListMargin);
    room.top = std::max(below.y(), clearance.tabs.isNull() ? 0 : clearance.tabs.bottom() + 1);
    room.clear = clearance.boxes;
    if (!clearance.tabs.isNull())
        room.clear.push_back(clearance.tabs);
    room.rowHeight = rowHeight;
    room.chrome = 2 * list_->frameWidth();
    // The scroll bar takes its room from the lines, where it shows.
    const auto place = [&](bool scrollBar) {
        const int width =
            std::min(widest + (scrollBar ? list_->verticalScrollBar()->sizeHint().width() : 0),
                     window->width() - 2 * kListMargin);
        const int left = std::clamp(window->width() - kListMargin - width, kListMargin, below.x());
        const int rows = std::min(list_->count(), kMostRowsShown);
        return hdb::placeList(QRect(left, room.top, width, rows * rowHeight + room.chrome), room);
    };
    const auto scrolls = [&](const QRect& placed) {
        return (placed.height() - room.chrome) / rowHeight < list_->count();
    };
    QRect placed = place(list_->count() > kMostRowsShown);
    if (scrolls(placed) && list_->count() <= kMostRowsShown) // shortened to leave a box in view
        placed = place(true);
    list_->setVerticalScrollBarPolicy(scrolls(placed) ? Qt::ScrollBarAsNeeded
                                                      : Qt::ScrollBarAlwaysOff);
    list_->setGeometry(placed);
}

void FindBox::choose(int row) {
    if (showingRecents_) {
        if (row >= 0 && row < recents_->queries().size())
            setText(recents_->queries()[row]); // which shows its answers
        return;
    }
    if (row < 0 || row >= int(answers_.size()) || answers_[row].kind == query::AnswerKind::error)
        return;
    const query::Answer answer = answers_[row]; // what the receiver does may change the list
    recents_->add(text());
    closeList();
    emit answerChosen(answer);
}

void FindBox::moveCurrent(int step) {
    if (list_->count() == 0) // no answers, or no recent queries
        return;
    if (!listOpen())
        openList();
    const int current = list_->currentRow();
    const int last = list_->count() - 1;
    const int next = current < 0 ? (step > 0 ? 0 : last) : std::clamp(current + step, 0, last);
    list_->setCurrentRow(next);
    placeList(); // clear of the boxes of the answer now current
    list_->scrollToItem(list_->item(next));
    announceCurrent();
}

// The digits alone, as a box would take them, or the whole line; a unit found has no digits,
// and a recent query is its line. Nothing without a current line.
bool FindBox::copyCurrent(bool wholeLine) {
    const int row = list_->currentRow();
    if (!listOpen() || row < 0)
        return false;
    QString copied = list_->item(row)->text();
    if (!wholeLine && row < int(answers_.size()) && !answers_[row].value.empty())
        copied = QString::fromStdString(answers_[row].value);
    QGuiApplication::clipboard()->setText(withoutDigitGroups(copied));
    return true;
}

void FindBox::removeCurrentRecentQuery() {
    const int row = list_->currentRow();
    recents_->remove(row);
    showRecentQueries();
    if (showingRecents_) { // the line that took its place is current, for the next Delete
        list_->setCurrentRow(std::min(row, list_->count() - 1));
        announceCurrent();
    }
}

// The list never has the focus, so it tells no screen reader of its current line itself: the
// line is announced as focused, as the line of a focused list would be.
void FindBox::announceCurrent() {
    QAccessibleEvent focus(list_, QAccessible::Focus);
    focus.setChild(list_->currentRow());
    announce(focus);
}

void FindBox::keyPressEvent(QKeyEvent* event) {
    // A selection in the box is copied as in any edit box; without one, the current line is.
    if (event->matches(QKeySequence::Copy) && !hasSelectedText() && copyCurrent(false))
        return event->accept();
    if (event->key() == Qt::Key_C &&
        event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier) && copyCurrent(true))
        return event->accept();
    switch (event->key()) {
    case Qt::Key_Down:
    case Qt::Key_Up:
        moveCurrent(event->key() == Qt::Key_Down ? 1 : -1);
        return event->accept();
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!listOpen())
            showAnswers(text());
        else
            choose(std::max(list_->currentRow(), 0));
        return event->accept();
    case Qt::Key_Delete:
        if (showingRecents_ && listOpen() && list_->currentRow() >= 0) {
            removeCurrentRecentQuery();
            return event->accept();
        }
        break;
    case Qt::Key_Escape:
        if (listOpen()) {
            closeList();
            return event->accept();
        }
        break;
    default:
        break;
    }
    QLineEdit::keyPressEvent(event);
}

// Back in the box, the last query's answers show again.
//
// Taking the focus by Tab, the line edit selects its whole text, and an empty one tells of its
// caret instead, before the toolkit tells of the focus: Orca moves its attention to the box on
// the caret's event, silently, then hears the focus as old news, and said nothing of the box.
// An empty text has nothing to select, so it takes the focus as from anywhere else.
void FindBox::focusInEvent(QFocusEvent* event) {
    if (text().isEmpty()) {
        QFocusEvent plain(event->type(), Qt::OtherFocusReason);
        QLineEdit::focusInEvent(&plain);
    } else {
        QLineEdit::focusInEvent(event);
    }
    if (!listOpen() && event->reason() != Qt::PopupFocusReason)
        showAnswers(text()); // an empty box lists the recent queries
}

// The list belongs to the box: it closes when the focus leaves for another control. A click
// on the list leaves the focus here.
void FindBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        closeList();
}

QMenu* FindBox::createContextMenu() {
    QMenu* menu = createStandardContextMenu();
    menu->addSeparator();
    QAction* keep = menu->addAction(qstring(pages::windowTexts().findKeepRecent));
    keep->setObjectName(QStringLiteral("actKeepRecentQueries"));
    keep->setCheckable(true);
    keep->setChecked(recents_->keeping());
    connect(keep, &QAction::toggled, this, &FindBox::setKeepingRecentQueries);
    QAction* clear = menu->addAction(qstring(pages::windowTexts().findClearRecent));
    clear->setObjectName(QStringLiteral("actClearRecentQueries"));
    clear->setEnabled(!recents_->queries().isEmpty());
    connect(clear, &QAction::triggered, this, &FindBox::clearRecentQueries);
    return menu;
}

void FindBox::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

bool FindBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list_ && event->type() == QEvent::FontChange && listOpen())
        placeList();
    return QLineEdit::eventFilter(watched, event);
}

void FindBox::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        keepColoursReadable();
}

// The toolkit draws the example text in the text colour at half strength, about 4:1 on white
// and fainter still in the Song face's thin strokes, and the list's current line in white on
// its selection blue, 3.4:1 in its own style: each is moved just far enough to read, the
// example to the thin strokes' contrast. The colours are read from the window, since the box's and
// the list's own palettes hold the colours set here. Setting the same colours again sends no
// further change, so this ends.
void FindBox::keepColoursReadable() {
    const QPalette source = list_->parentWidget()->palette();
    const QColor base = source.color(QPalette::Base);
    const QColor example = readableAgainst(
        opaqueOver(source.color(QPalette::PlaceholderText), base), base, kThinStrokeContrast);
    const QColor selection =
        readableAgainst(source.color(QPalette::Highlight), source.color(QPalette::HighlightedText));
    QPalette boxPalette = palette();
    QPalette listPalette = list_->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        boxPalette.setColor(group, QPalette::PlaceholderText, example);
        listPalette.setColor(group, QPalette::Highlight, selection);
    }
    if (boxPalette != palette())
        setPalette(boxPalette);
    if (listPalette != list_->palette())
        list_->setPalette(listPalette);
}

} // namespace hdb
