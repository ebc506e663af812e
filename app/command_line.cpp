// Command line. Parsed with QCommandLineParser, whose messages follow the toolkit's translation.
#include "app/command_line.h"

#include "fields/query/shown_text.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace hdb {
namespace {

void describe(QCommandLineParser& parser, const QCommandLineOption& query) {
    parser.setApplicationDescription(QStringLiteral("衡度宝：单位换算"));
    parser.addOption(query);
    parser.addHelpOption();
}

QCommandLineOption queryOption() {
    return QCommandLineOption(QStringLiteral("query"),
                              QStringLiteral("启动时在查找框中填入 TEXT 并列出答案，"
                                             "例如 --query \"5尺3寸 换算成 米\"。"),
                              QStringLiteral("TEXT"));
}

// The error goes to a terminal, and quotes what was typed: its control characters escaped.
QString shown(const QString& error) {
    return QString::fromStdString(query::shownText(error.toStdString()));
}

} // namespace

CommandLine parseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption query = queryOption();
    describe(parser, query);
    CommandLine line;
    if (!parser.parse(arguments)) {
        line.error = shown(parser.errorText());
        return line;
    }
    if (!parser.positionalArguments().isEmpty()) {
        line.error = shown(QStringLiteral("多余的参数：") + parser.positionalArguments().join(' '));
        return line;
    }
    line.help = parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"));
    if (parser.isSet(query))
        line.query = parser.values(query).constLast(); // the last one given wins
    return line;
}

QString commandLineHelp() {
    QCommandLineParser parser;
    describe(parser, queryOption());
    return parser.helpText();
}

} // namespace hdb
