// The binding between the edit boxes of the window and the conversion core: every field gets
// the key filter on key presses and its group's recompute on key releases.
#pragma once

#include "fields/group.h"
#include "fields/key_release.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <vector>

class QKeyEvent;
class QLineEdit;

namespace hdb {

class ConversionFields : public QObject {
    Q_OBJECT
  public:
    explicit ConversionFields(QObject* parent = nullptr);

    // Binds a group: edits[i] is field i of the plan, in tab order.
    void addGroup(GroupPlan plan, std::vector<QLineEdit*> edits);

    // The decimal separator of parser and display format: one character.
    void setDecimalSeparator(const QString& separator);

    // The recompute a key release in `edit` runs when it finds the edit's text changed since
    // the program last wrote it or recomputed from it. Errors are reported, never thrown.
    void recomputeFrom(QLineEdit* edit);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct BoundGroup {
        GroupPlan plan;
        std::vector<QLineEdit*> edits;
        SettledTexts settled;
    };
    struct Place {
        int group = 0;
        int field = 0;
    };

    bool keyPressAdmitted(const QKeyEvent* event, const QLineEdit* edit) const;
    bool typesSeparatorInstead(const QKeyEvent* event) const;

    std::vector<BoundGroup> groups_;
    QHash<const QObject*, Place> places_;
    QString separator_ = QStringLiteral(".");
    std::string separatorUtf8_ = ".";
};

} // namespace hdb
