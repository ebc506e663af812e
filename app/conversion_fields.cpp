// Key handling of the conversion fields. Keys that edit without typing a character (Delete,
// arrows, Home, End, Shift+Insert) and Tab are never filtered; Tab must reach the focus logic.
#include "app/conversion_fields.h"

#include "app/box_writing.h"
#include "app/error_reporter.h"
#include "app/field_context_menu.h"
#include "app/number_field.h"
#include "fields/key_filter.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>

#include <exception>
#include <limits>
#include <string>

namespace hdb {
namespace {

// The texts of one bound group: the sender's read from its edit box, the others written.
class EditTexts : public FieldTexts {
  public:
    explicit EditTexts(const std::vector<QLineEdit*>& edits) : edits_(edits) {}
    std::string text(int field) const override { return edits_[field]->text().toStdString(); }
    // A written field's caret goes to its start, where a paste into it then lands (a text
    // wider than the field is drawn shortened by the field itself, wherever the caret is).
    void setText(int field, std::string_view text) override {
        edits_[field]->setText(QString::fromUtf8(text.data(), qsizetype(text.size())));
        edits_[field]->setCursorPosition(0);
    }

  private:
    const std::vector<QLineEdit*>& edits_;
};

constexpr char32_t kNoCharacter = 0;

// The character a key press types into an edit box, or kNoCharacter for keys that only edit
// or move. Ctrl+letter reaches an edit box as its control character (Ctrl+V as 22), whatever
// text the platform attaches to the event.
char32_t typedCharacter(const QKeyEvent* event) {
    const int key = event->key();
    if ((event->modifiers() & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
        return char32_t(key - Qt::Key_A + 1);
    switch (key) {
    case Qt::Key_Backspace:
        return kBackspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return U'\r';
    case Qt::Key_Escape:
        return U'\x1b';
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
    case Qt::Key_Insert:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return kNoCharacter;
    default:
        break;
    }
    const QString text = event->text();
    if (text.isEmpty())
        return kNoCharacter;
    return text.toUcs4().value(0);
}

} // namespace

ConversionFields::ConversionFields(QObject* parent) : QObject(parent) {}

void ConversionFields::addGroup(GroupPlan plan, std::vector<NumberField*> fields) {
    const int group = int(groups_.size());
    std::vector<std::string> startTexts; // the builder's texts count as written by the program
    std::vector<QLineEdit*> edits(fields.begin(), fields.end());
    for (int field = 0; field < int(edits.size()); ++field) {
        NumberField* edit = fields[field];
        edit->setMaxLength(std::numeric_limits<int>::max()); // no limit of our own on the text
        edit->setAttribute(Qt::WA_InputMethodEnabled,
                           false); // composed text would bypass the filter
        edit->installEventFilter(this);
        connect(edit, &NumberField::editedWithoutKey, this, [this, edit] { recomputeSoon(edit); });
        places_.insert(edit, {group, field});
        startTexts.push_back(edit->text().toStdString());
    }
    groups_.push_back({std::move(plan), std::move(edits), SettledTexts(std::move(startTexts))});
}

void ConversionFields::setDecimalSeparator(const QString& separator) {
    if (separator.size() != 1)
        return; // the core reads one character; keep the last good one
    separator_ = separator;
    separatorUtf8_ = separator.toStdString();
}

bool ConversionFields::keyPressAdmitted(const QKeyEvent* event, const QLineEdit* edit) const {
    const char32_t typed = typedCharacter(event);
    const int insertsAt = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    return typed == kNoCharacter ||
           keyFilterAdmits(typed, separator_.toUcs4().value(0), insertsAt == 0);
}

// Where the locale writes decimal commas, a typed full stop is entered as the locale's
// separator, as the keypad's decimal key does: "1.5" typed reads 1,5, not an error at the ".".
bool ConversionFields::typesSeparatorInstead(const QKeyEvent* event) const {
    return separator_ != QStringLiteral(".") && typedCharacter(event) == U'.';
}

void ConversionFields::recomputeFrom(QLineEdit* edit) {
    const auto place = places_.find(edit);
    if (place == places_.end())
        return;
    BoundGroup& group = groups_[place->group];
    try {
        EditTexts texts(group.edits);
        if (recomputeIfChanged(group.plan, place->field, texts, group.settled, separatorUtf8_,
                               writing_))
            group.lastSender = place->field;
    } catch (const std::exception& error) {
        ErrorReporter::report(error);
    }
}

void ConversionFields::setWriting(const Writing& writing) {
    writing_ = writing;
    for (BoundGroup& group : groups_)
        rewrite(group);
}

// The group again from its last sender's text, as the sender stands: a text that holds no
// number, or one that fails, leaves the group as it is and says nothing.
void ConversionFields::rewrite(BoundGroup& group) {
    if (group.lastSender < 0)
        return;
    EditTexts texts(group.edits);
    try {
        recomputeGroup(group.plan, group.lastSender, texts, separatorUtf8_, writing_);
    } catch (const std::exception&) {
        return;
    }
    for (int field = 0; field < int(group.edits.size()); ++field)
        group.settled.settle(field, texts.text(field));
}

void ConversionFields::enterAsTyped(QLineEdit* edit, const QString& text) {
    QString typed = text;
    edit->setText(typed.replace(QLatin1Char('.'), separator_));
    recomputeFrom(edit);
}

void ConversionFields::recomputeSoon(NumberField* edit) {
    QMetaObject::invokeMethod(
        this,
        [this, edit = QPointer<NumberField>(edit)] {
            if (edit)
                recomputeFrom(edit);
        },
        Qt::QueuedConnection);
}

bool ConversionFields::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = static_cast<NumberField*>(watched);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (typesSeparatorInstead(key)) {
            edit->insertAsTyped(separator_);
            return true;
        }
        return !keyPressAdmitted(key, edit);
    }
    case QEvent::KeyRelease:
        if (!static_cast<QKeyEvent*>(event)->isAutoRepeat())
            recomputeFrom(edit);
        return false;
    case QEvent::ContextMenu: {
        QMenu* menu = createFieldContextMenu(edit);
        menu->addSeparator();
        menu->addMenu(createWritingMenu(writing_, menu, [this](const Writing& writing) {
            setWriting(writing);
            emit writingChosen(writing);
        }));
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    default:
        return false;
    }
}

} // namespace hdb
