// The find box of the top panel: as the user types, a list under it shows the query's answers
// (conversions, units found, errors); Up and Down move through it, Enter or a click chooses an
// answer, Escape closes it. The list never takes the focus from the box.
#pragma once

#include "fields/query/query.h"

#include <QLineEdit>

#include <vector>

class QListWidget;

namespace hdb {

class FindBox : public QLineEdit {
    Q_OBJECT
  public:
    // The list is drawn over `overlayParent` (the window), so that it can reach below the panel.
    FindBox(QWidget* overlayParent, QWidget* parent);

    // The answers to the box's text as it is now, in the list's order.
    const std::vector<query::Answer>& answers() const { return answers_; }
    QListWidget* list() const { return list_; }
    bool listOpen() const;

    // Chooses answer `row` (from 0) as Enter on it does: an error is not chosen.
    void choose(int row);

    // Whether the user's numbers have a decimal comma: "1,5" is then 1.5, and "1,500" is
    // answered as 1500 and then as 1.5.
    void setDecimalComma(bool decimalComma);

  signals:
    // An answer the user chose: a conversion or a unit, never an error.
    void answerChosen(const hdb::query::Answer& answer);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createList(QWidget* overlayParent);
    void showAnswers(const QString& text);
    void openList();
    void closeList();
    void placeList();
    void moveCurrent(int step);
    void announceCurrent();
    void keepColoursReadable();

    QListWidget* list_ = nullptr;
    std::vector<query::Answer> answers_;
    query::QueryOptions options_;
};

} // namespace hdb
