// Page builder. Widgets are created in table order, which is also the focus order.
#include "app/page_builder.h"

#include "app/number_field.h"
#include "app/page_sheet.h"
#include "app/table_widgets.h"
#include "pages/notes.h"

#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace hdb {

namespace {

constexpr int kFieldTextMargin = 1;

NumberField* createField(const pages::Field& field, std::string_view quantity, QWidget* sheet) {
    auto* edit = new NumberField(sheet);
    edit->setObjectName(qstring(field.name));
    edit->setGeometry(field.at.left, field.at.top, kFieldWidth, kFieldHeight);
    // A pixel more between the text and the border than the style's own, as native edit boxes
    // keep: in a 73-pixel box the style would let the first digit touch the frame.
    edit->setTextMargins(kFieldTextMargin, 0, kFieldTextMargin, 0);
    edit->setAccessibleName(QString::fromStdString(pages::accessibleName(field)));
    edit->setAccessibleDescription(qstring(quantity));
    if (!field.initialText.empty())
        edit->setText(qstring(field.initialText));
    return edit;
}

// A note with raised exponents is read as one text, "10⁻¹⁵米"; its exponents are not read
// on their own.
void readNotesWhole(const pages::Page& page, const QHash<const pages::Label*, QLabel*>& labels,
                    PageSheet* sheet) {
    for (const pages::NoteWithExponents& note : pages::notesWithExponents(page)) {
        labels.value(note.note)->setAccessibleName(QString::fromStdString(note.text));
        for (const pages::Label* exponent : note.exponents)
            sheet->readWithinNote(labels.value(exponent));
    }
}

} // namespace

BuiltPage buildPage(const pages::Page& page, QWidget* parent) {
    BuiltPage built;
    auto* sheet = new PageSheet(parent);
    built.sheet = sheet;
    built.sheet->setObjectName(qstring(page.sheet));
    // A page is the window's colour, as tab pages are on the desktop it was designed for. Styles
    // shade their own tab pane each in its own way; the colours of the texts are chosen against
    // this one.
    built.sheet->setAutoFillBackground(true);
    for (const pages::Group& group : page.groups) {
        BuiltGroup builtGroup{pages::planFor(group), {}};
        for (const pages::Field& field : group.fields) {
            NumberField* edit = createField(field, pages::quantityOf(page, group), built.sheet);
            createLabel(field.caption, built.sheet);
            builtGroup.edits.push_back(edit);
            built.fields.push_back(edit);
        }
        built.groups.push_back(std::move(builtGroup));
    }
    QHash<const pages::Label*, QLabel*> labels;
    for (const pages::Label& label : page.labels)
        labels.insert(&label, createLabel(label, built.sheet));
    readNotesWhole(page, labels, sheet);
    return built;
}

} // namespace hdb
