// About dialog. Positions are those of the dialog's layout, in pixels of its client area and
// of its framed panel.
#include "app/about_dialog.h"

#include "app/application.h"
#include "app/fixed_dialog.h"
#include "app/window_placement.h"

#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <functional>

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

const QString kMemoLines = QStringLiteral("工欲善其事，必先利其器。——《论语·卫灵公》\n"
                                          "不以规矩，不能成方圆。——《孟子·离娄上》\n"
                                          "白日依山尽，黄河入海流。\n"
                                          "欲穷千里目，更上一层楼。——王之涣《登鹳雀楼》");

void setTextColour(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget->setPalette(palette);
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
    setWindowTitle(QStringLiteral("关于本软件..."));
    makeFixedDialog(this);
    setFixedSize(kClientSize);
    QWidget* panel = createPanel();

    closeButton_ = new QPushButton(QStringLiteral("关闭"), this);
    closeButton_->setObjectName(QStringLiteral("OKButton"));
    closeButton_->setGeometry(kCloseButtonGeometry);
    closeButton_->setDefault(true);
    connect(closeButton_, &QPushButton::clicked, this, &AboutDialog::closeClicked);
    setTabOrder(memo_, closeButton_);
    closeButton_->setFocus();
    panel->lower();
}

QWidget* AboutDialog::createPanel() {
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
    picture->setToolTip(QStringLiteral("我是帅哥，请DoubleClick me!"));
    picture->setToolTipDuration(kHintDurationMs);

    createText(panel, "ProductName", QStringLiteral("产品名称: 衡度宝"), {88, 16});
    QLabel* version = createText(panel, "Version", QStringLiteral("版本:     0.81β"), {88, 40});
    setTextColour(version, Qt::black);
    QLabel* dedication =
        createText(panel, "Label1", QStringLiteral("献给每一位较真到最后一位小数的人"), {149, 64});
    setTextColour(dedication, Qt::blue);
    QLabel* notice =
        createText(panel, "",
                   QStringLiteral("本软件为免费软件，欢迎复制与分发。换算结果仅供参考，作者不对"
                                  "因使用本软件造成的任何损失负责。"),
                   kNoticeGeometry.topLeft());
    notice->setWordWrap(true);
    notice->setGeometry(kNoticeGeometry);
    // The face's own line height lets the two lines touch.
    notice->setTextFormat(Qt::RichText);
    notice->setText(QStringLiteral("<div style='line-height:%1px'>%2</div>")
                        .arg(kNoticeLineHeight)
                        .arg(notice->text().toHtmlEscaped()));
    QLabel* comments = createText(
        panel, "Comments", QStringLiteral("注释: 本软件提供了常用计量法定单位与非法定单位的转换。"),
        kCommentsGeometry.topLeft());
    comments->setWordWrap(true);
    comments->setGeometry(kCommentsGeometry);
    createText(panel, "Label2", QStringLiteral("作者: 衡度宝开发组    意见与建议请在项目主页留言"),
               {31, 164});

    memo_ = new QPlainTextEdit(kMemoLines, panel);
    memo_->setObjectName(QStringLiteral("Memo1"));
    memo_->setGeometry(kMemoGeometry);
    memo_->setReadOnly(true);
    setTextColour(memo_, Qt::blue);
    memo_->hide();
    return panel;
}

QLabel* AboutDialog::createText(QWidget* panel, const char* name, const QString& text, QPoint at) {
    auto* label = new QLabel(text, panel);
    label->setObjectName(QString::fromLatin1(name));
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
