// Page builder. Widgets are created in table order, which is also the focus order.
#include "app/page_builder.h"

#include "app/number_field.h"
#include "app/table_widgets.h"

#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace hdb {

namespace {

constexpr int kFieldTextMargin = 1;

NumberField* createField(const pages::Field& field, QWidget* sheet) {
    auto* edit = new NumberField(sheet);
    edit->setObjectName(qstring(field.name));
    edit->setGeometry(field.at.left, field.at.top, kFieldWidth, kFieldHeight);
    // A pixel more between the text and the border than the style's own, as native edit boxes
    // keep: in a 73-pixel box the style would let the first digit touch the frame.
    edit->setTextMargins(kFieldTextMargin, 0, kFieldTextMargin, 0);
    edit->setAccessibleName(QString::fromStdString(pages::accessibleName(field)));
    if (!field.initialText.empty())
        edit->setText(qstring(field.initialText));
    return edit;
}

} // namespace

BuiltPage buildPage(const pages::Page& page, QWidget* parent) {
    BuiltPage built;
    built.sheet = new QWidget(parent);
    built.sheet->setObjectName(qstring(page.sheet));
    for (const pages::Group& group : page.groups) {
        BuiltGroup builtGroup{pages::planFor(group), {}};
        for (const pages::Field& field : group.fields) {
            NumberField* edit = createField(field, built.sheet);
            createLabel(field.caption, built.sheet);
            builtGroup.edits.push_back(edit);
            built.fields.push_back(edit);
        }
        built.groups.push_back(std::move(builtGroup));
    }
    for (const pages::Label& label : page.labels)
        createLabel(label, built.sheet);
    return built;
}

} // namespace hdb
