// Copied text. A plain space is left alone: between digits it parts two numbers of a line.
#include "app/copied_text.h"

#include <QRegularExpression>

namespace hdb {

QString withoutDigitGroups(const QString& text) {
    static const QRegularExpression separator(
        QStringLiteral("(?<=\\d)[,'\\x{00A0}\\x{2009}\\x{202F}\\x{2019}](?=\\d{3}(?!\\d))"));
    QString plain = text;
    return plain.remove(separator);
}

} // namespace hdb
