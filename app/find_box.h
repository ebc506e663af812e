// The find box of the top panel: as the user types, a list under it shows the query's answers
// (conversions, units found, errors); Up and Down move through it, Enter or a click chooses an
// answer, Escape closes it, Ctrl+C copies the current answer's digits and Ctrl+Shift+C its
// whole line. Empty and focused, the box lists the queries chosen lately instead. The list
// never takes the focus from the box.
#pragma once

#include "fields/query/query.h"

#include <QLineEdit>
#include <QRect>

#include <functional>
#include <memory>
#include <vector>

class QListWidget;
class QMenu;
class QSettings;

namespace hdb {

class RecentQueries;

// What the list must leave in view, in the overlay parent's coordinates: the row of tabs, which
// it opens below, and the boxes that choosing an answer fills and focuses.
struct ListClearance {
    QRect tabs;
    std::vector<QRect> boxes;
};

class FindBox : public QLineEdit {
    Q_OBJECT
  public:
    // The list is drawn over `overlayParent` (the window), so that it can reach below the panel.
    FindBox(QWidget* overlayParent, QWidget* parent);
    ~FindBox() override;

    // The answers to the box's text as it is now, in the list's order; none while the list
    // shows recent queries.
    const std::vector<query::Answer>& answers() const { return answers_; }
    QListWidget* list() const { return list_; }
    bool listOpen() const;
    bool showingRecentQueries() const { return showingRecents_; }

    // Chooses answer `row` (from 0) as Enter on it does: an error is not chosen. On a recent
    // query, puts the query back into the box.
    void choose(int row);

    // Keeps the chosen queries in `settings`, read from there now. Without a call, queries are
    // kept for no one: keeping is off until the context menu turns it on.
    void keepRecentQueriesIn(std::unique_ptr<QSettings> settings);
    const RecentQueries& recentQueries() const { return *recents_; }
    void setKeepingRecentQueries(bool keep);
    void clearRecentQueries();

    // Asked each time the list is placed, for the answer that Enter would choose (none for a
    // recent query).
    void setClearance(std::function<ListClearance(const query::Answer* answer)> clearance);

    // The box's edit menu with the recent queries' two actions after it: a child of the box, for
    // the caller to delete when it closes.
    QMenu* createContextMenu();
    // Whether the user's numbers have a decimal comma: "1,5" is then 1.5, and "1,500" is
    // answered as 1500 and then as 1.5.
    void setDecimalComma(bool decimalComma);
    // Whether the boxes write true sizes too: the list then says no classic digits beside an
    // answer, for the boxes agree with it.
    void setBoxesExact(bool exact);

  signals:
    // An answer the user chose: a conversion or a unit, never an error.
    void answerChosen(const hdb::query::Answer& answer);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createList(QWidget* overlayParent);
    void showAnswers(const QString& text);
    void showRecentQueries();
    void fillList(const QStringList& lines);
    void openList();
    void closeList();
    void placeList();
    void moveCurrent(int step);
    void announceCurrent();
    bool copyCurrent(bool wholeLine);
    void removeCurrentRecentQuery();
    void keepColoursReadable();

    QListWidget* list_ = nullptr;
    std::vector<query::Answer> answers_;
    std::unique_ptr<RecentQueries> recents_;
    bool showingRecents_ = false;
    std::function<ListClearance(const query::Answer*)> clearance_;
    query::QueryOptions options_;
};

} // namespace hdb
