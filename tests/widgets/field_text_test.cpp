// A screen reader reads a field by character, word, sentence, line and paragraph, at every
// offset from 0 to past the end. Every request answers, with the item that holds the offset:
// Qt 6.4's line edit never answered a word asked at the end of its text and hung the program.
// And every character lies in the attribute run asked at its offset: Orca reads a text run by
// run, and read "0.3" for "0.34" from runs that held nothing. The find box answers the same way.
#include "app/accessibility.h"
#include "app/date_picker.h"
#include "app/find_box.h"
#include "app/number_field.h"

#include <QAccessible>
#include <QAccessibleTextInterface>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace hdb {
namespace {

// Ends the test program, naming the request, when a request has not answered in a few
// seconds: a request that loops must fail its test, not hang the suite.
class Watchdog {
  public:
    explicit Watchdog(std::string request)
        : thread_([this, request = std::move(request)] {
              std::unique_lock lock(mutex_);
              if (!answered_.wait_for(lock, std::chrono::seconds(10), [this] { return done_; })) {
                  std::fprintf(stderr, "no answer to %s\n", request.c_str());
                  std::_Exit(EXIT_FAILURE);
              }
          }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        answered_.notify_one();
        thread_.join();
    }

  private:
    std::mutex mutex_;
    std::condition_variable answered_;
    bool done_ = false;
    std::thread thread_;
};

enum class Ask { At, Before, After };
using enum QAccessible::TextBoundaryType;

const char* nameOf(Ask ask) {
    return ask == Ask::At ? "at" : ask == Ask::Before ? "before" : "after";
}

const char* nameOf(QAccessible::TextBoundaryType boundary) {
    const char* const names[] = {"character", "word", "sentence", "paragraph", "line", "whole"};
    return names[int(boundary)];
}

struct Request {
    const char* text;
    Ask ask;
    int offset;
    QAccessible::TextBoundaryType boundary;
    int start, end; // the answer expected
};

// One line per request; the text answered is always the text's [start, end).
const Request kRequests[] = {
    // a word, a sentence at the end: the requests that hung
    {"90", Ask::At, 2, WordBoundary, 2, 2},
    {"90", Ask::At, 2, SentenceBoundary, 2, 2},
    {"0.34", Ask::At, 4, WordBoundary, 4, 4},
    {"0.34", Ask::At, 4, SentenceBoundary, 4, 4},
    {"-", Ask::At, 1, WordBoundary, 1, 1},
    {"-1.23456789012346E22", Ask::At, 20, WordBoundary, 20, 20},
    {"-2.5E-20", Ask::At, 8, SentenceBoundary, 8, 8},
    // -1 is the end, and an offset past the end reads as the end
    {"90", Ask::At, -1, WordBoundary, 2, 2},
    {"90", Ask::At, 7, WordBoundary, 2, 2},
    {"90", Ask::At, 7, LineBoundary, 0, 2},
    {"90", Ask::Before, 7, WordBoundary, 0, 2},
    // inside the text: the item that holds the offset
    {"90", Ask::At, 0, CharBoundary, 0, 1},
    {"90", Ask::At, 1, CharBoundary, 1, 2},
    {"90", Ask::At, 2, CharBoundary, 2, 2},
    {"90", Ask::At, 1, WordBoundary, 0, 2},
    {"0.34", Ask::At, 2, WordBoundary, 0, 4},
    {"0.34", Ask::At, 0, SentenceBoundary, 0, 4},
    {"-", Ask::At, 0, WordBoundary, 0, 1},
    {"-", Ask::At, 0, CharBoundary, 0, 1},
    {"-1.23456789012346E22", Ask::At, 0, WordBoundary, 0, 1},
    {"-1.23456789012346E22", Ask::At, 9, WordBoundary, 1, 20},
    {"-2.5E-20", Ask::At, 3, WordBoundary, 1, 5},
    {"-2.5E-20", Ask::At, 5, WordBoundary, 5, 6},
    {"-2.5E-20", Ask::At, 7, WordBoundary, 6, 8},
    // a line and a paragraph are the whole text, the caret at its end as well
    {"90", Ask::At, 0, LineBoundary, 0, 2},
    {"90", Ask::At, 2, LineBoundary, 0, 2},
    {"0.34", Ask::At, 4, ParagraphBoundary, 0, 4},
    {"-1.23456789012346E22", Ask::At, 20, LineBoundary, 0, 20},
    {"-2.5E-20", Ask::At, 8, NoBoundary, 0, 8},
    // the item before and after
    {"90", Ask::Before, 2, WordBoundary, 0, 2},
    {"90", Ask::Before, 2, CharBoundary, 1, 2},
    {"90", Ask::Before, 1, WordBoundary, 0, 0},
    {"90", Ask::Before, 2, LineBoundary, 0, 0},
    {"90", Ask::After, 0, WordBoundary, 2, 2},
    {"90", Ask::After, 0, CharBoundary, 1, 2},
    {"90", Ask::After, 2, WordBoundary, 2, 2},
    {"90", Ask::After, 2, SentenceBoundary, 2, 2},
    {"90", Ask::After, 1, LineBoundary, 2, 2},
    {"-2.5E-20", Ask::Before, 3, WordBoundary, 0, 1},
    {"-2.5E-20", Ask::Before, 8, WordBoundary, 6, 8},
    {"-2.5E-20", Ask::After, 0, WordBoundary, 1, 5},
    {"-2.5E-20", Ask::After, 6, WordBoundary, 8, 8},
    {"-", Ask::Before, 1, WordBoundary, 0, 1},
    {"-", Ask::After, 0, SentenceBoundary, 1, 1},
    // an empty field: an empty item at 0, whatever is asked
    {"", Ask::At, 0, CharBoundary, 0, 0},
    {"", Ask::At, 0, WordBoundary, 0, 0},
    {"", Ask::At, 3, SentenceBoundary, 0, 0},
    {"", Ask::At, 0, LineBoundary, 0, 0},
    {"", Ask::Before, 0, WordBoundary, 0, 0},
    {"", Ask::After, 0, ParagraphBoundary, 0, 0},
    // an offset before the start is an error
    {"90", Ask::At, -5, WordBoundary, -1, -1},
};

// Asks `field` for request `r`, under a watchdog, and checks the item answered.
void askAndCheck(QLineEdit& field, const Request& r) {
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&field)->textInterface();
    ASSERT_NE(text, nullptr);
    field.setText(QString::fromUtf8(r.text));
    const std::string request = std::string(field.metaObject()->className()) + ": " +
                                nameOf(r.ask) + " offset " + std::to_string(r.offset) + " by " +
                                nameOf(r.boundary) + " in \"" + r.text + "\"";
    SCOPED_TRACE(request);
    int start = -9, end = -9;
    QString answer;
    {
        Watchdog watchdog(request);
        if (r.ask == Ask::At)
            answer = text->textAtOffset(r.offset, r.boundary, &start, &end);
        else if (r.ask == Ask::Before)
            answer = text->textBeforeOffset(r.offset, r.boundary, &start, &end);
        else
            answer = text->textAfterOffset(r.offset, r.boundary, &start, &end);
    }
    EXPECT_EQ(start, r.start);
    EXPECT_EQ(end, r.end);
    EXPECT_EQ(answer, field.text().mid(std::max(start, 0), end - start));
}

// The conversion fields and the find box alike.
TEST(FieldText, EveryRequestAnswersWithTheItemAtItsOffset) {
    installAccessibleInterfaces();
    NumberField number;
    QWidget window;
    FindBox find(&window, &window);
    for (QLineEdit* field : {static_cast<QLineEdit*>(&number), static_cast<QLineEdit*>(&find)})
        for (const Request& r : kRequests)
            askAndCheck(*field, r);
}

// -2 asks for the item at the caret, wherever the focus put it.
TEST(FieldText, TheCaretsOffsetIsTheCaretsItem) {
    installAccessibleInterfaces();
    NumberField field;
    field.setText(QStringLiteral("-2.5E-20"));
    QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(&field)->textInterface();
    int start = -9, end = -9;
    field.setCursorPosition(3);
    EXPECT_EQ(text->textAtOffset(-2, WordBoundary, &start, &end), QStringLiteral("2.5E"));
    field.setCursorPosition(8);
    Watchdog watchdog("the word at the caret at the end");
    EXPECT_EQ(text->textAtOffset(-2, WordBoundary, &start, &end), QString());
    EXPECT_EQ(start, 8);
}

// The fields, the find box and the date pickers alike: Orca reads a value, a query or a date as
// the runs it is told ("inc" for "inch" in a plain line edit).
TEST(FieldText, EveryCharacterLiesInTheRunAskedAtItsOffset) {
    installAccessibleInterfaces();
    NumberField field;
    field.setText(QStringLiteral("0.34"));
    QWidget window;
    FindBox find(&window, &window);
    find.setText(QStringLiteral("inch"));
    DatePicker picker;
    for (QObject* box : {static_cast<QObject*>(&field), static_cast<QObject*>(&find),
                         static_cast<QObject*>(&picker)}) {
        QAccessibleTextInterface* text =
            QAccessible::queryAccessibleInterface(box)->textInterface();
        ASSERT_NE(text, nullptr);
        const int length = text->characterCount();
        ASSERT_GT(length, 0);
        for (int offset = 0; offset < length; ++offset) {
            int start = -9, end = -9;
            text->attributes(offset, &start, &end);
            EXPECT_LE(start, offset) << box->metaObject()->className() << " at " << offset;
            EXPECT_GT(end, offset) << box->metaObject()->className() << " at " << offset;
        }
    }
}

// The picker's date is read by word as well, and its last word asked at its end.
TEST(FieldText, ThePickerAnswersTheWordAtTheEndOfItsDate) {
    installAccessibleInterfaces();
    DatePicker picker;
    QAccessibleTextInterface* text =
        QAccessible::queryAccessibleInterface(&picker)->textInterface();
    const int length = text->characterCount();
    int start = -9, end = -9;
    {
        Watchdog watchdog("the word at the end of the picker's date");
        text->textAtOffset(length, WordBoundary, &start, &end);
    }
    EXPECT_EQ(start, length);
    EXPECT_EQ(end, length);
    {
        Watchdog watchdog("the word before the end of the picker's date");
        EXPECT_FALSE(text->textBeforeOffset(length, WordBoundary, &start, &end).isEmpty());
    }
    EXPECT_EQ(end, length);
}

} // namespace
} // namespace hdb
