// About dialog. Positions are those of the dialog's layout, in pixels of its client area and
// of its framed panel.
#include "app/about_dialog.h"

#include "app/application.h"
#include "app/fixed_dialog.h"
#include "app/readable_colour.h"
#include "app/table_widgets.h"
#include "app/window_placement.h"
#include "pages/about_table.h"

#include <QAccessible>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>
#include <functional>
#include <utility>

namespace hdb {
namespace {

constexpr QSize kClientSize{404, 289};
constexpr QRect kPanelGeometry{6, 8, 393, 251};
constexpr QRect kPictureGeometry{16, 5, 56, 73};
// Three pixels taller than the layout's 27, for two lines that do not touch; the comment below
// still starts five pixels lower.
constexpr QRect kNoticeGeometry{8, 83, 377, 30};
constexpr QRect kCommentsGeometry{8, 118, 377, 26};
constexpr QRect kMemoGeometry{6, 179, 379, 67};
constexpr QRect kCloseButtonGeometry{161, 262, 75, 25};
constexpr int kNoticeLineHeight = 14;

void setTextColour(QWidget* widget, pages::TextColour colour) {
    if (colour == pages::TextColour::window)
        return;
    keepTextReadable(widget,
                     colour == pages::TextColour::blue ? QColor(Qt::blue) : QColor(Qt::black));
}

// The program's picture, drawn to the control's size; double-clicking it reveals the memo.
class ProgramPicture : public QLabel {
  public:
    ProgramPicture(QWidget* parent, std::function<void()> onDoubleClick)
        : QLabel(parent), onDoubleClick_(std::move(onDoubleClick)) {}

  protected:
    void mouseDoubleClickEvent(QMouseEvent*) override { onDoubleClick_(); }

  private:
    std::function<void()> onDoubleClick_;
};

} // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AboutBox"));
    const pages::AboutTable& table = pages::aboutTable();
    setWindowTitle(qstring(table.title));
    makeFixedDialog(this);
    setFixedSize(kClientSize);
    QWidget* panel = createPanel();

    closeButton_ = new QPushButton(qstring(table.closeCaption), this);
    closeButton_->setObjectName(QStringLiteral("OKButton"));
    closeButton_->setGeometry(kCloseButtonGeometry);
    closeButton_->setDefault(true);
    connect(closeButton_, &QPushButton::clicked, this, &AboutDialog::closeClicked);
    setTabOrder(memo_, closeButton_);
    closeButton_->setFocus();
    panel->lower();
    describeWithLinesOf(panel);
}

// A screen reader reads a dialog's labels that are tied to no control only when they look like
// sentences of three words or more, counted by spaces: of Chinese lines, hardly any. So the
// dialog's description holds every line the panel shows, top to bottom, and each line is a label
// for the dialog (LABEL_FOR over AT-SPI), tied to it and so not read a second time on its own.
void AboutDialog::describeWithLinesOf(QWidget* panel) {
    QList<QLabel*> lines;
    for (QLabel* label : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!label->text().isEmpty()) // the picture has none
            lines << label;
    }
    std::ranges::sort(lines, {},
                      [](const QLabel* line) { return std::pair(line->y(), line->x()); });
    QStringList texts;
    for (QLabel* line : lines) {
        // What a screen reader reads of it: the notice's plain text, not its markup.
        texts << QAccessible::queryAccessibleInterface(line)->text(QAccessible::Name);
        line->setBuddy(this); // how Qt tells a label's LABEL_FOR; no mnemonic, so no shortcut
    }
    setAccessibleDescription(texts.join(u'\n'));
}

QWidget* AboutDialog::createPanel() {
    const pages::AboutTable& table = pages::aboutTable();
    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    // The double bevel: the outer line lowered, the inner one raised.
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel->setGeometry(kPanelGeometry);

    auto* picture = new ProgramPicture(panel, [this] { showMemo(); });
    picture->setObjectName(QStringLiteral("ProgramIcon"));
    picture->setGeometry(kPictureGeometry);
    picture->setScaledContents(true);
    picture->setPixmap(QIcon(QStringLiteral(":/icons/program-picture.png"))
                           .pixmap(kPictureGeometry.size(), devicePixelRatioF()));
    picture->setToolTip(qstring(table.pictureHint));
    picture->setToolTipDuration(kHintDurationMs);

    for (const pages::AboutLine& line : table.lines) {
        QLabel* text =
            createText(panel, line.name, qstring(line.text), {line.at.left, line.at.top});
        setTextColour(text, line.colour);
        keepSizedToCaption(text);
    }
    QLabel* notice = createText(panel, "", qstring(table.notice), kNoticeGeometry.topLeft());
    notice->setWordWrap(true);
    notice->setGeometry(kNoticeGeometry);
    // The face's own line height lets the two lines touch.
    notice->setTextFormat(Qt::RichText);
    notice->setText(QStringLiteral("<div style='line-height:%1px'>%2</div>")
                        .arg(kNoticeLineHeight)
                        .arg(notice->text().toHtmlEscaped()));
    QLabel* comments =
        createText(panel, "Comments", qstring(table.comments), kCommentsGeometry.topLeft());
    comments->setWordWrap(true);
    comments->setGeometry(kCommentsGeometry);

    memo_ = new QPlainTextEdit(qstring(table.memo), panel);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setAccessibleName(qstring(table.memoName)); // a screen reader finds it even hidden
    memo_->setGeometry(kMemoGeometry);
    memo_->setReadOnly(true);
    keepTextReadable(memo_, Qt::blue, QPalette::Base);
    memo_->hide();
    return panel;
}

QLabel* AboutDialog::createText(QWidget* panel, std::string_view name, const QString& text,
                                QPoint at) {
    auto* label = new QLabel(text, panel);
    label->setObjectName(qstring(name));
    label->setTextFormat(Qt::PlainText);
    label->move(at);
    label->adjustSize();
    return label;
}

void AboutDialog::showMemo() {
    memo_->show();
}

void AboutDialog::closeClicked() {
    memo_->hide();
    accept();
}

void AboutDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void showAboutDialog(QWidget* owner) {
    AboutDialog dialog(owner);
    placeCentred(&dialog);
    dialog.exec();
}

} // namespace hdb
