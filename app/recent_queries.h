// The queries the user chose in the find box, most recent first, kept in the settings so that
// they outlive the program; the user may turn keeping them off, which forgets them.
#pragma once

#include <QStringList>

#include <memory>

class QSettings;

namespace hdb {

class RecentQueries {
  public:
    // More queries than this: the oldest is forgotten.
    static constexpr int kMostKept = 20;

    // Reads what `settings` holds. Without settings nothing outlives this object, and keeping is
    // off until turned on: a window driven by a script or a test starts the same every time.
    explicit RecentQueries(std::unique_ptr<QSettings> settings);
    ~RecentQueries();

    const QStringList& queries() const { return queries_; }
    bool keeping() const { return keeping_; }
    // Turning keeping off forgets every query kept, in the settings too.
    void setKeeping(bool keep);

    // `query` first, once; nothing while keeping is off or for a blank query.
    void add(const QString& query);
    // Ignores an index out of range.
    void remove(int index);
    void clear();

  private:
    void save();

    std::unique_ptr<QSettings> settings_;
    QStringList queries_;
    bool keeping_ = false;
};

} // namespace hdb
