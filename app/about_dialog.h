// The About dialog AboutBox: product name and version, a few texts of the author's, and a memo
// of quoted lines that a double-click on the picture reveals.
#pragma once

#include <QDialog>

#include <string_view>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace hdb {

class AboutDialog : public QDialog {
    Q_OBJECT
  public:
    explicit AboutDialog(QWidget* parent = nullptr);

  protected:
    // Escape does not close the dialog: it has no cancel button.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QWidget* createPanel();
    void describeWithLinesOf(QWidget* panel);
    QLabel* createText(QWidget* panel, std::string_view name, const QString& text, QPoint at);
    void showMemo();
    void closeClicked();

    QPlainTextEdit* memo_ = nullptr;
    QPushButton* closeButton_ = nullptr;
};

// The About button's action: a new dialog, modal, centred on the screen, destroyed on return.
void showAboutDialog(QWidget* owner);

} // namespace hdb
