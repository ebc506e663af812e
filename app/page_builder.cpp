// Page builder. Widgets are created in table order, which is also the focus order.
#include "page_builder.h"

#include "song_font.h"

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace hdb {

QString qstring(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QLabel* createLabel(const pages::Label& label, QWidget* sheet) {
    auto* widget = new QLabel(qstring(label.caption), sheet);
    widget->setObjectName(qstring(label.name));
    widget->setTextFormat(Qt::PlainText);
    if (label.font == pages::LabelFont::exponent)
        widget->setFont(songFont(kExponentFontPixels));
    widget->move(label.at.left, label.at.top);
    // A label without a size of its own is sized to its caption when its page is first shown,
    // so pages that are never opened cost no text measuring at start-up.
    if (label.width > 0 || label.height > 0) {
        const QSize natural = widget->sizeHint();
        widget->resize(label.width > 0 ? label.width : natural.width(),
                       label.height > 0 ? label.height : natural.height());
    }
    return widget;
}

namespace {

constexpr int kFieldTextMargin = 1;

QLineEdit* createField(const pages::Field& field, QWidget* sheet) {
    auto* edit = new QLineEdit(sheet);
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
            QLineEdit* edit = createField(field, built.sheet);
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
