// The main window DWMainForm: the top panel with the banner and the two tool buttons, and the
// page control with the sixteen conversion pages.
#pragma once

#include <QLocale>
#include <QString>
#include <QWidget>

#include "fields/query/query.h"

#include <functional>
#include <memory>
#include <vector>

class QLineEdit;
class QSettings;
class QToolButton;

namespace hdb {

class BannerHost;
class ConversionFields;
class DateSpanPanel;
class FindBox;
class PageControl;

inline constexpr int kClientWidth = 767; // 775 by 455 with the frame
inline constexpr int kClientHeight = 421;
inline constexpr int kPanelHeight = 64;

class MainWindow : public QWidget {
    Q_OBJECT
  public:
    struct Options {
        // The locale of numbers and dates, read at start-up and on every locale change.
        std::function<QLocale()> locale;
        // What the About button opens; by default a modal About dialog.
        std::function<void(QWidget* owner)> showAbout;
        // Where the find box keeps the queries chosen lately, opened once at start-up. Without
        // it, the box keeps none until its menu turns keeping on, and then for this window only:
        // the replay driver and the tests leave the user's settings alone.
        std::function<std::unique_ptr<QSettings>()> openSettings;
    };

    explicit MainWindow(std::unique_ptr<BannerHost> banner, Options options = {},
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    PageControl* pageControl() const { return pageControl_; }
    // The conversion fields of page `index` (0 to 15) in tab order.
    const std::vector<QLineEdit*>& fieldsOfPage(int index) const;
    BannerHost& banner() const { return *banner_; }
    FindBox* findBox() const { return findBox_; }

    // Focuses the find box with `text` in it and its answers shown, as at `--query TEXT`.
    void startFind(const QString& text);

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void followWritingChoice();
    QWidget* createPanel();
    QToolButton* createToolButton(const QString& name, QWidget* panel);
    void createFindBox(QWidget* panel);
    void focusFindBox();
    void chooseAnswer(const query::Answer& answer);
    QRect placeInWindow(const QWidget* widget, const QWidget* page) const;
    std::vector<QRect> boxesOf(const query::Answer& answer) const;
    void createPages();
    void formCreate();
    void formClose();
    void showWindowChanged(Qt::WindowStates oldState);
    void readLocale();
    bool isConversionField(const QWidget* widget) const;

    std::unique_ptr<BannerHost> banner_;
    Options options_;
    ConversionFields* fields_ = nullptr;
    PageControl* pageControl_ = nullptr;
    DateSpanPanel* dateSpan_ = nullptr;
    FindBox* findBox_ = nullptr;
    std::unique_ptr<QSettings> writingSettings_; // where the boxes' way of writing is kept
    std::vector<std::vector<QLineEdit*>> pageFields_;
    bool closed_ = false;
    QMetaObject::Connection helpFollowsFocus_;
};

} // namespace hdb
