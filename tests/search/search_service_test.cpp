// The installed search service over a real session bus: started by activation, asked as GNOME
// Shell and KRunner ask, checked against the window's own answers (through hengdubao-replay),
// against Debian's interface descriptions, and under bad input and a burst of calls.
#include "tests/search/search_client.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>

using namespace hdb::search::test;

// Failures print texts as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// "5尺3寸 = 1.766666667 米（长度）" -> "1.766666667 米", the name a search row shows; empty
// for a line that is not a conversion.
QString answerOfFindLine(const QString& line) {
    static const QRegularExpression conversion(QStringLiteral("^.* = (.+)（[^（]+）$"));
    const QRegularExpressionMatch found = conversion.match(line);
    return found.hasMatch() ? found.captured(1) : QString();
}

QStringList namesOf(const QList<QVariantMap>& metas) {
    QStringList names;
    for (const QVariantMap& meta : metas)
        names << meta.value(QStringLiteral("name")).toString();
    return names;
}

QStringList words(const QString& query) {
    return query.split(u' ', Qt::SkipEmptyParts);
}

// The README's examples of the query language, as a user would type them into a search field.
const char* const agreementQueries[] = {
    "5尺3寸 to 米", "5尺3寸是多少米",    "5'11\" to cm",
    "一斤二两",     "两斤半 to 克",      "半斤 to 两",
    "一米八",       "1/3亩 to 平方米",   "3坪",
    "1甲 to 坪",    "1司马斤 to 司马两", "1.5万公里 to 公里",
    "三百零五米",   "(3+4)*2 ft",        "3 m + 20 cm",
    "2 h - 15 min", "100°F to °C",       "37℃",
    "-40 F",        "300 K to °F",       "3分",
    "3分 to 秒",
};

TEST(SearchService, AnswersAsTheWindowsFindBoxDoes) {
    QStringList queries;
    for (const char* text : agreementQueries)
        queries << QString::fromUtf8(text);
    const QList<QStringList> findLists = replayFindLines(queries);
    ASSERT_EQ(findLists.size(), queries.size());
    for (qsizetype q = 0; q < queries.size(); ++q) {
        const QString& query = queries[q];
        SCOPED_TRACE(query.toStdString());
        QStringList expected;
        for (const QString& line : findLists[q]) {
            const QString answer = answerOfFindLine(line);
            if (!answer.isEmpty() && expected.size() < 5)
                expected << answer;
        }
        ASSERT_FALSE(expected.isEmpty()) << "the window finds no conversion";
        EXPECT_EQ(namesOf(resultMetas(initialResults(words(query)))), expected);
        QStringList runnerTexts;
        for (const Match& match : runnerMatches(query))
            runnerTexts << match.text;
        EXPECT_EQ(runnerTexts, expected);
    }
}

TEST(SearchService, GivesNothingForTextThatIsNoConversion) {
    const char* const notQueries[] = {"hello", "xyz", "5斤 to 米", "米 to 尺", "12",
                                      "英寸",  "in",  "yingcun",   "5/0 米",   "   "};
    for (const char* text : notQueries) {
        SCOPED_TRACE(text);
        EXPECT_EQ(initialResults(words(QString::fromUtf8(text))), QStringList());
        EXPECT_TRUE(runnerMatches(QString::fromUtf8(text)).isEmpty());
    }
}

TEST(SearchService, DescribesEachResultForTheShell) {
    const QList<QVariantMap> metas = resultMetas(initialResults({"5尺3寸", "to", "米"}));
    ASSERT_EQ(metas.size(), 1);
    const QVariantMap& meta = metas.constFirst();
    EXPECT_EQ(meta.value("name").toString(), "1.766666667 米");
    EXPECT_EQ(meta.value("description").toString(), "5尺3寸 to 米（长度）");
    EXPECT_EQ(meta.value("gicon").toString(), "hengdubao");
    EXPECT_EQ(meta.value("clipboardText").toString(), "1.766666667");
    EXPECT_FALSE(meta.value("id").toString().isEmpty());
}

TEST(SearchService, SubsearchAnswersTheWholeQueryAgain) {
    // Typed one character at a time: "5尺" alone finds no conversion, so filtering the previous
    // results would never reach the answer.
    const QStringList early = initialResults({"5尺"});
    EXPECT_EQ(namesOf(resultMetas(subsearchResults(early, {"5尺3寸", "to", "米"}))),
              QStringList{"1.766666667 米"});
    // And a longer query can lose the results of a shorter one.
    const QStringList before = initialResults({"3分"});
    ASSERT_FALSE(before.isEmpty());
    EXPECT_EQ(subsearchResults(before, {"3分", "to", "xyz"}), QStringList());
}

TEST(SearchService, AtMostFiveResults) {
    const QStringList ids = initialResults({"3分"});
    EXPECT_GE(ids.size(), 2);
    EXPECT_LE(ids.size(), 5);
    EXPECT_LE(runnerMatches(QStringLiteral("3分")).size(), 5);
}

TEST(SearchService, IdsItDidNotMakeGiveNothing) {
    const QStringList strangers = {"",
                                   ":",
                                   "0:",
                                   "99:5尺3寸 to 米",
                                   "-1:5尺3寸 to 米",
                                   "x:5尺3寸 to 米",
                                   "00:5尺3寸 to 米",
                                   "1:5尺3寸 to 米",
                                   "0:hello",
                                   QString(100000, u'9') + ":3分"};
    EXPECT_TRUE(resultMetas(strangers).isEmpty());
    clearLaunches();
    for (const QString& id : strangers) {
        callGnome("ActivateResult", {id, QStringList{}, 0u});
        callRunner("Run", {id, QString()});
        callRunner("Run", {id, QStringLiteral("open")});
    }
    EXPECT_TRUE(ping());
    EXPECT_TRUE(launches().isEmpty());
}

// The window program is a stand-in in the test's prefix that logs its arguments.
TEST(SearchService, ActivationOpensTheWindowOnTheQuery) {
    clearLaunches();
    const QStringList ids = initialResults({"5尺3寸", "to", "米"});
    ASSERT_EQ(ids.size(), 1);
    callGnome("ActivateResult", {ids.constFirst(), QStringList{"5尺3寸", "to", "米"}, 0u});
    ASSERT_TRUE(waitFor([] { return launches().size() == 1; }));
    EXPECT_EQ(launches().constFirst(), (QStringList{"--query", "5尺3寸 to 米"}));

    // No shell reads the terms: quotes, $(…) and ; arrive as typed.
    clearLaunches();
    const QStringList terms = {"5'11\"", "$(touch", "/tmp/x);", "`id`", "to", "cm"};
    callGnome("LaunchSearch", {terms, 0u});
    ASSERT_TRUE(waitFor([] { return launches().size() == 1; }));
    EXPECT_EQ(launches().constFirst(), (QStringList{"--query", terms.join(' ')}));

    clearLaunches();
    const QList<Match> matches = runnerMatches("一斤二两");
    ASSERT_FALSE(matches.isEmpty());
    callRunner("Run", {matches.constFirst().id, QStringLiteral("open")});
    ASSERT_TRUE(waitFor([] { return launches().size() == 1; }));
    EXPECT_EQ(launches().constFirst(), (QStringList{"--query", "一斤二两"}));
}

TEST(SearchService, RunnerOffersCopyAndOpen) {
    const QList<Action> actions = runnerActions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0].id, "copy");
    EXPECT_EQ(actions[0].text, "复制");
    EXPECT_EQ(actions[0].icon, "edit-copy");
    EXPECT_EQ(actions[1].id, "open");
    EXPECT_EQ(actions[1].text, "在衡度宝中打开");
    EXPECT_EQ(actions[1].icon, "hengdubao");

    const QList<Match> matches = runnerMatches("3分");
    ASSERT_GE(matches.size(), 2);
    EXPECT_EQ(matches[0].type, 100) << "the likeliest reading is KRunner's exact match";
    EXPECT_EQ(matches[1].type, 30);
    for (qsizetype i = 1; i < matches.size(); ++i)
        EXPECT_LT(matches[i].relevance, matches[i - 1].relevance);
    EXPECT_EQ(matches[0].icon, "hengdubao");
    EXPECT_EQ(matches[0].text, "180 秒");
    EXPECT_EQ(matches[0].properties.value("subtext").toString(), "3分（时间）");
    EXPECT_EQ(matches[0].properties.value("actions").toStringList(), (QStringList{"copy", "open"}));
}

// Plasma's clipboard service, as the runner finds it on the session bus.
class FakeKlipper : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.klipper.klipper")
  public:
    QStringList copied;
  public slots:
    void setClipboardContents(const QString& text) { copied << text; }
};

TEST(SearchService, RunnerCopiesThroughTheDesktopsClipboard) {
    FakeKlipper klipper;
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.registerObject("/klipper", &klipper, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService("org.kde.klipper"));
    clearLaunches();
    const QList<Match> matches = runnerMatches("5尺3寸 to 米");
    ASSERT_EQ(matches.size(), 1);
    // Enter on the row and the copy button both copy, the value alone.
    QDBusConnection::sessionBus().asyncCall(
        QDBusMessage::createMethodCall(busName, runnerPath, runnerInterface, "Run")
        << matches[0].id << QString());
    QDBusConnection::sessionBus().asyncCall(
        QDBusMessage::createMethodCall(busName, runnerPath, runnerInterface, "Run")
        << matches[0].id << QString("copy"));
    EXPECT_TRUE(waitFor([&] { return klipper.copied.size() == 2; }));
    EXPECT_EQ(klipper.copied, (QStringList{"1.766666667", "1.766666667"}));
    bus.unregisterService("org.kde.klipper");
    bus.unregisterObject("/klipper");
    EXPECT_TRUE(launches().isEmpty());

    // Without a clipboard service the window opens on the query, whose find box shows it.
    callRunner("Run", {matches[0].id, QStringLiteral("copy")});
    ASSERT_TRUE(waitFor([] { return launches().size() == 1; }));
    EXPECT_EQ(launches().constFirst(), (QStringList{"--query", "5尺3寸 to 米"}));
}

// One interface of an introspection document: each method's and signal's arguments as
// "direction type", the ins in order, then the outs in order; each property as "access type".
// Names of arguments, and whether ins or outs are listed first, do not matter on the wire.
std::map<QString, QStringList> membersOf(const QString& xml, const QString& interface) {
    std::map<QString, QStringList> members;
    QXmlStreamReader reader(xml);
    bool inside = false;
    QString member;
    while (!reader.atEnd()) {
        reader.readNext();
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.isStartElement() && reader.name() == u"interface")
            inside = attributes.value("name") == interface;
        else if (reader.isEndElement() && reader.name() == u"interface")
            inside = false;
        if (!inside || !reader.isStartElement())
            continue;
        if (reader.name() == u"method" || reader.name() == u"signal") {
            member = reader.name().toString() + ' ' + attributes.value("name").toString();
            members[member];
        } else if (reader.name() == u"arg") {
            const QString direction = attributes.hasAttribute("direction")
                                          ? attributes.value("direction").toString()
                                          : QStringLiteral("in");
            // Debian's krunner1 file writes Config's dictionary as "{sv}", which is no D-Bus
            // type by itself: a dictionary's entries always stand in an array, "a{sv}".
            QString type = attributes.value("type").toString();
            if (type.startsWith(u'{'))
                type.prepend(u'a');
            QStringList& arguments = members[member];
            const auto firstOut =
                std::find_if(arguments.begin(), arguments.end(),
                             [](const QString& a) { return a.startsWith("out"); });
            arguments.insert(direction == u"in" ? firstOut : arguments.end(),
                             direction + ' ' + type);
        } else if (reader.name() == u"property") {
            members["property " + attributes.value("name").toString()]
                << attributes.value("access").toString() + ' ' +
                       attributes.value("type").toString();
        }
    }
    return members;
}

QString introspect(const QString& path) {
    const QDBusMessage reply = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(busName, path, "org.freedesktop.DBus.Introspectable",
                                       "Introspect"),
        QDBus::Block, callTimeoutMs);
    return reply.arguments().value(0).toString();
}

TEST(SearchService, IntrospectionMatchesDebiansInterfaceFiles) {
    const QDir interfaces(qEnvironmentVariable("HENGDUBAO_DBUS_INTERFACES"));
    const struct {
        const char* file;
        QString path;
        QString interface;
    } cases[] = {
        {"org.gnome.ShellSearchProvider2.xml", gnomePath, gnomeInterface},
        {"kf5_org.kde.krunner1.xml", runnerPath, runnerInterface},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.file);
        QFile debians(interfaces.filePath(each.file));
        if (!debians.open(QIODevice::ReadOnly))
            GTEST_SKIP() << "no " << each.file << " in " << qPrintable(interfaces.path())
                         << ": `make search-interfaces` fetches Debian's";
        const auto expected = membersOf(QString::fromUtf8(debians.readAll()), each.interface);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(membersOf(introspect(each.path), each.interface), expected);
    }
}

TEST(SearchService, KeepsAnsweringAfterStrangeText) {
    const QString strange[] = {
        QString::fromUtf8("\xff\xfe 5尺 \xc3 \xc0\xaf to 米"), // bytes that are no UTF-8
        QString(QChar(0xD800)) + "5尺3寸 to 米",               // a lone surrogate
        QString::fromUtf8("\xef\xbf\xbf\xef\xb7\x90 \x01\x1b[2J 5尺"),
        QString::fromUtf8("5\xcc\x81尺 to 米"), // a combining mark after the digit
        QString(),
    };
    for (const QString& text : strange) {
        initialResults({text});
        initialResults({text, text});
        runnerMatches(text);
        resultMetas({text});
        ASSERT_TRUE(ping());
    }
    EXPECT_EQ(initialResults({}), QStringList());
    EXPECT_EQ(initialResults({"", ""}), QStringList());
    EXPECT_TRUE(runnerMatches("").isEmpty());
    EXPECT_EQ(namesOf(resultMetas(initialResults({"5尺3寸", "to", "米"}))),
              QStringList{"1.766666667 米"});
}

TEST(SearchService, LongTextIsAnsweredOrRefusedButNeverWrong) {
    // Four thousand bytes is still a query, answered in full...
    const QString sum = "(" + QString("1+").repeated(1300) + "1) 米";
    EXPECT_EQ(namesOf(resultMetas(initialResults({sum}))).value(0), "1301 米");
    // ...a megabyte is not, even one the core would answer, and gets nothing rather than hold
    // every other search for the parse's time.
    const QString megabyte = "(" + QString("1+").repeated(1 << 19) + "1) 米";
    EXPECT_EQ(initialResults({megabyte}), QStringList());
    EXPECT_TRUE(runnerMatches(megabyte).isEmpty());
    EXPECT_TRUE(resultMetas({"0:" + megabyte}).isEmpty());
    EXPECT_TRUE(ping());
}

// A thousand calls in flight at once, of every kind, with pings among them.
void burst(int calls) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QStringList ids = initialResults({"一斤二两"});
    QList<QDBusPendingCall> pending;
    for (int i = 0; i < calls; ++i) {
        QDBusMessage message;
        switch (i % 4) {
        case 0:
            message = QDBusMessage::createMethodCall(busName, gnomePath, gnomeInterface,
                                                     "GetInitialResultSet")
                      << QStringList{QString::number(i) + "尺", "to", "米"};
            break;
        case 1:
            message =
                QDBusMessage::createMethodCall(busName, gnomePath, gnomeInterface, "GetResultMetas")
                << ids;
            break;
        case 2:
            message = QDBusMessage::createMethodCall(busName, runnerPath, runnerInterface, "Match")
                      << QString::number(i) + " kg to 斤";
            break;
        default:
            message = QDBusMessage::createMethodCall(busName, gnomePath,
                                                     "org.freedesktop.DBus.Peer", "Ping");
        }
        pending << bus.asyncCall(message, callTimeoutMs);
    }
    for (QDBusPendingCall& call : pending)
        call.waitForFinished();
    for (int i = 0; i < calls; ++i) {
        ASSERT_FALSE(pending[i].isError()) << i << ": " << qPrintable(pending[i].error().message());
        if (i % 4 == 0) {
            const QStringList results = pending[i].reply().arguments().value(0).toStringList();
            ASSERT_EQ(results.size(), 1) << i;
        }
    }
}

TEST(SearchService, ABurstOfCallsKeepsMemoryFlat) {
    ASSERT_TRUE(ping());
    const std::optional<uint> pid = servicePid();
    ASSERT_TRUE(pid);
    burst(1000); // the first burst settles the allocator's pools
    const long before = residentKb(*pid);
    burst(1000);
    const long after = residentKb(*pid);
    std::printf("VmRSS of the service around a burst of 1000 calls: %ld kB, then %ld kB\n", before,
                after);
    ASSERT_GT(before, 0);
    EXPECT_LT(after - before, 1024) << before << " kB before, " << after << " kB after";
    EXPECT_EQ(servicePid(), pid) << "the service restarted during the burst";
    EXPECT_EQ(namesOf(resultMetas(initialResults({"5尺3寸", "to", "米"}))),
              QStringList{"1.766666667 米"});
}

// Run last: the tests' bus sets HENGDUBAO_SEARCH_IDLE_SECONDS to a few seconds.
TEST(SearchServiceZ, ExitsWhenIdleAndIsStartedAgain) {
    ASSERT_TRUE(ping());
    ASSERT_TRUE(servicePid());
    EXPECT_TRUE(waitFor([] { return !servicePid(); }, 60)) << "still running when idle";
    EXPECT_EQ(namesOf(resultMetas(initialResults({"一斤二两"}))).value(0), "600 克");
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

#include "search_service_test.moc"
