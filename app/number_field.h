// The edit box of a conversion field. While it lacks the focus, a text wider than the box is
// drawn shortened around "…" so that its sign, leading digits and exponent stay in sight:
// "1.23456789E22" shown as "1.2345…E22", never as a bare "1.234567890". With the focus from the
// keyboard it shows its start too, and it says when the user changed its text without a key.
#pragma once

#include <QLineEdit>

class QFontMetrics;

namespace hdb {

// `text` as it fits `width` pixels: unchanged when it fits, else its head cut before "…" and
// its exponent, if it ends in one, kept: "1.23456789012346E22" -> "1.2345678…E22",
// "16666666666666666.7" -> "16666666…", "-2.5E-20" -> "-2.…E-20". At least the first digit
// (after a sign) stays, even where that leaves a text wider than `width`.
QString shortenedToWidth(const QString& text, const QFontMetrics& metrics, int width);

class NumberField : public QLineEdit {
    Q_OBJECT
  public:
    explicit NumberField(QWidget* parent = nullptr);

    // What the box draws: the whole text while it has the focus, else shortenedToWidth.
    // text(), and so Copy, the recompute and the accessible value, is always the whole text.
    QString shownText() const;

    // Selects the whole text with the caret at its start, so that a text wider than the box
    // shows its sign and leading digits; typing still replaces the whole text. Keyboard focus
    // selects this way.
    void selectAllFromStart();

    // Inserts `typed` in place of the character a key press would have typed: an edit by a
    // key, which the key's release recomputes, not an edit without one.
    void insertAsTyped(const QString& typed);

  signals:
    // The user changed the text, but not by a key in this box: a paste, cut, delete, undo or
    // redo from the context menu, a middle-click paste, a drop, or a drag that moved text out.
    void editedWithoutKey();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

  private:
    QRect textRect() const;

    bool inKeyPress_ = false;
};

} // namespace hdb
