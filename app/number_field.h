// The edit box of a conversion field. While it lacks the focus, a text wider than the box is
// drawn shortened around "…" so that its sign, leading digits and exponent stay in sight:
// "1.23456789E22" shown as "1.2345…E22", never as a bare "1.234567890".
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

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect textRect() const;
};

} // namespace hdb
