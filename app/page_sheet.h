// The sheet of one tab: its fields, captions and notes. A raised exponent drawn over a note's
// blanks is read as part of that note, so the sheet keeps it out of what a screen reader finds:
// the note "10   米" with its "-15" is heard once, as "10⁻¹⁵米".
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

namespace hdb {

class PageSheet : public QWidget {
    Q_OBJECT
  public:
    using QWidget::QWidget;

    // `exponent` is read within the note whose accessible name holds it.
    void readWithinNote(QWidget* exponent);
    bool isReadWithinNote(const QWidget* widget) const;

  protected:
    bool focusNextPrevChild(bool next) override;

  private:
    QList<QPointer<QWidget>> readWithinNotes_;
};

} // namespace hdb
