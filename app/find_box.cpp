// Find box. The list is a child of the window, not a window of its own: a popup window would
// take the keyboard from the box, and a screen reader would hear it as a new window.
#include "app/find_box.h"

#include "app/accessibility.h"
#include "app/readable_colour.h"

#include <QAccessible>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QListWidget>
#include <QScrollBar>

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

FindBox::FindBox(QWidget* overlayParent, QWidget* parent) : QLineEdit(parent) {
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

bool FindBox::listOpen() const {
    return list_->isVisible();
}

void FindBox::setDecimalComma(bool decimalComma) {
    options_.decimalComma = decimalComma;
}

void FindBox::showAnswers(const QString& text) {
    answers_ = query::answer(text.toStdString(), options_);
    list_->clear();
    for (const query::Answer& answer : answers_)
        list_->addItem(QString::fromStdString(answer.text));
    list_->setCurrentRow(-1); // Down reaches the first answer, Enter chooses it
    if (answers_.empty())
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

// Under the box, as wide as its widest line allows within the window, never narrower than the
// box; moved left where it would pass the window's right edge.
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
    if (list_->count() > kMostRowsShown) // the scroll bar takes its room from the lines
        widest += list_->verticalScrollBar()->sizeHint().width();
    const int width = std::min(widest, window->width() - 2 * kListMargin);
    const int left = std::clamp(window->width() - kListMargin - width, kListMargin, below.x());
    const int rows = std::min(list_->count(), kMostRowsShown);
    const int height = rows * list_->sizeHintForRow(0) + 2 * list_->frameWidth();
    list_->setVerticalScrollBarPolicy(list_->count() > kMostRowsShown ? Qt::ScrollBarAsNeeded
                                                                      : Qt::ScrollBarAlwaysOff);
    list_->setGeometry(left, below.y(), width, height);
}

void FindBox::choose(int row) {
    if (row < 0 || row >= int(answers_.size()) || answers_[row].kind == query::AnswerKind::error)
        return;
    const query::Answer answer = answers_[row]; // what the receiver does may change the list
    closeList();
    emit answerChosen(answer);
}

void FindBox::moveCurrent(int step) {
    if (answers_.empty())
        return;
    if (!listOpen())
        openList();
    const int current = list_->currentRow();
    const int last = list_->count() - 1;
    const int next = current < 0 ? (step > 0 ? 0 : last) : std::clamp(current + step, 0, last);
    list_->setCurrentRow(next);
    list_->scrollToItem(list_->item(next));
    announceCurrent();
}

// The list never has the focus, so it tells no screen reader of its current line itself: the
// line is announced as focused, as the line of a focused list would be.
void FindBox::announceCurrent() {
    QAccessibleEvent focus(list_, QAccessible::Focus);
    focus.setChild(list_->currentRow());
    announce(focus);
}

void FindBox::keyPressEvent(QKeyEvent* event) {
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
    if (!text().isEmpty() && !listOpen() && event->reason() != Qt::PopupFocusReason)
        showAnswers(text());
}

// The list belongs to the box: it closes when the focus leaves for another control. A click
// on the list leaves the focus here.
void FindBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        closeList();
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

// The toolkit draws the example text in the text colour at half strength, about 4:1 on white,
// and the list's current line in white on its selection blue, 3.4:1 in its own style: each is
// moved just far enough to read. The colours are read from the window, since the box's and the
// list's own palettes hold the colours set here. Setting the same colours again sends no
// further change, so this ends.
void FindBox::keepColoursReadable() {
    const QPalette source = list_->parentWidget()->palette();
    const QColor base = source.color(QPalette::Base);
    const QColor example =
        readableAgainst(opaqueOver(source.color(QPalette::PlaceholderText), base), base);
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
