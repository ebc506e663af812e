// GNOME Shell's search provider interface, org.gnome.Shell.SearchProvider2: the overview's
// search asks it for results as the user types, and for each row's name, description and icon.
#pragma once

#include <QObject>
#include <QStringList>
#include <QVariantMap>

namespace hdb::search {

class IdleExit;

class GnomeSearchProvider : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.Shell.SearchProvider2")
  public:
    explicit GnomeSearchProvider(IdleExit& idle, QObject* parent = nullptr);

    // aa{sv}, for QtDBus to marshal the metas.
    static void registerTypes();

  public slots:
    QStringList GetInitialResultSet(const QStringList& terms);
    // The whole query again, not a filter of the previous results: "5尺" finds nothing that
    // "5尺3寸 to 米" would keep.
    QStringList GetSubsearchResultSet(const QStringList& previous_results,
                                      const QStringList& terms);
    QList<QVariantMap> GetResultMetas(const QStringList& identifiers);
    void ActivateResult(const QString& identifier, const QStringList& terms, uint timestamp);
    void LaunchSearch(const QStringList& terms, uint timestamp);

  private:
    IdleExit& idle_;
};

} // namespace hdb::search
