// PageControl: tabs that wrap onto as many rows as the width needs, over a stack of pages.
// QTabBar can only scroll or elide, and the converter's many captions must all stay in view.
#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <vector>

class QEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QPoint;
class QResizeEvent;
class QStackedWidget;
class QStyleOptionTab;
class QStyleOptionTabWidgetFrame;

namespace hdb {

class TabStrip;

// A tabbed page control: a strip of tabs that wraps onto as many rows as the width needs, over a
// stack of pages. As in the native multi-line tab control, the row holding the current tab is the
// one next to the pages.
class PageControl : public QWidget {
    Q_OBJECT
  public:
    explicit PageControl(QWidget* parent = nullptr);
    ~PageControl() override;

    // Returns the new page's index, or -1 for a null page; the control takes ownership of page.
    int addPage(QWidget* page, const QString& caption);
    int count() const;
    int currentIndex() const;
    // Ignores out-of-range indexes; emits currentChanged when the page changes.
    void setCurrentIndex(int index);
    QWidget* page(int index) const;
    QWidget* currentPage() const;
    // The caption of tab `index`; empty for an out-of-range index.
    QString tabText(int index) const;
    // The row of tabs as a widget: the keyboard focus of the control, and its page tab list
    // for a screen reader.
    TabStrip* tabStrip() const { return strip_; }
    // In PageControl coordinates; an empty rect for an out-of-range index.
    QRect tabRect(int index) const;
    int rowCount() const;
    // Ctrl+Tab, Ctrl+Shift+Tab, Ctrl+PgDown and Ctrl+PgUp move to the next or previous page,
    // wrapping; returns whether `event` was one of them.
    bool cyclePages(const QKeyEvent& event);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

  signals:
    void currentChanged(int index);

  protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // Cached until the captions, the font or the style change.
    const std::vector<QSize>& naturalTabSizes() const;
    QSize pagesSizeHint() const;
    int stripHeightFor(int width) const;
    QSize chromeAround(int stripHeight) const;
    QStyleOptionTabWidgetFrame frameOption(const QRect& area, int stripHeight) const;
    QStyleOptionTab tabOption(int index) const;
    int tabAt(const QPoint& position) const;
    bool handleArrowKey(const QKeyEvent& event);
    void invalidateLayout();
    void ensureLaidOut() const;
    void relayout();
    void updateHover();
    void forgetPage(int index);
    void announceCurrentTab(int previous);

    TabStrip* strip_ = nullptr; // first, so that it comes before the pages in the focus chain
    QStackedWidget* stack_ = nullptr;
    QStringList captions_;
    std::vector<QRect> tabRects_;
    std::vector<int> tabRows_; // in caption order, before the current row moves to the bottom
    int rowCount_ = 0;
    int rowHeight_ = 0;
    QSize laidOutSize_;
    mutable std::vector<QSize> naturalSizes_;
    int current_ = -1;
    int hovered_ = -1;
};

} // namespace hdb
