// The binding between the edit boxes of the window and the conversion core: every field gets
// the key filter on key presses, and its group's recompute on key releases and on every change
// of its text that the user makes without a key (a paste by mouse, a drop).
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

class NumberField;

class ConversionFields : public QObject {
    Q_OBJECT
  public:
    explicit ConversionFields(QObject* parent = nullptr);

    // Binds a group: edits[i] is field i of the plan, in tab order.
    void addGroup(GroupPlan plan, std::vector<NumberField*> edits);

    // The decimal separator of parser and display format: one character.
    void setDecimalSeparator(const QString& separator);

    // The recompute a key release in `edit` runs when it finds the edit's text changed since
    // the program last wrote it or recomputed from it. Errors are reported, never thrown.
    void recomputeFrom(QLineEdit* edit);

    // `text` entered into `edit` as the user would type it, its full stops as the locale's
    // separator, then the key release's recompute: every field of the group shows it.
    void enterAsTyped(QLineEdit* edit, const QString& text);

    // How every group writes its other fields. A change rewrites each group from the field
    // the user last entered a value into, so the boxes show the new way at once.
    void setWriting(const Writing& writing);
    const Writing& writing() const { return writing_; }

  signals:
    // The user chose another way of writing in a field's menu.
    void writingChosen(const hdb::Writing& writing);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct BoundGroup {
        GroupPlan plan;
        std::vector<QLineEdit*> edits;
        SettledTexts settled;
        int lastSender = -1; // the field the user last entered a value into
    };
    struct Place {
        int group = 0;
        int field = 0;
    };

    bool keyPressAdmitted(const QKeyEvent* event, const QLineEdit* edit) const;
    bool typesSeparatorInstead(const QKeyEvent* event) const;
    // A change without a key recomputes once the change is complete, as a key release over
    // the changed text would: after the menu, the drop or the click that made it has returned.
    void recomputeSoon(NumberField* edit);

    void rewrite(BoundGroup& group);

    std::vector<BoundGroup> groups_;
    Writing writing_;
    QHash<const QObject*, Place> places_;
    QString separator_ = QStringLiteral(".");
    std::string separatorUtf8_ = ".";
};

} // namespace hdb
