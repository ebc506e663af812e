// Numbers in the exponent form are the display format's: a digit, perhaps a separator and more
// digits, "E", an optional minus and the exponent's digits.
#include "app/spoken_number.h"

#include <QRegularExpression>

namespace hdb {
namespace {

const QRegularExpression& exponentForm() {
    static const QRegularExpression form(QStringLiteral("(\\d(?:[.,]\\d+)?)E(-?)(\\d+)"));
    return form;
}

} // namespace

QString spokenExponents(const QString& text) {
    QString spoken;
    qsizetype from = 0;
    auto matches = exponentForm().globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        spoken += text.mid(from, match.capturedStart() - from);
        spoken += match.captured(1) + QStringLiteral("乘10的") +
                  (match.captured(2).isEmpty() ? QString() : QStringLiteral("负")) +
                  match.captured(3) + QStringLiteral("次方");
        from = match.capturedEnd();
    }
    return spoken + text.mid(from);
}

bool holdsExponent(const QString& text) {
    return exponentForm().match(text).hasMatch();
}

} // namespace hdb
