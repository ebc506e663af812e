// The texts of the About dialog and of the main window's tool buttons and quiet banner, shared
// by the desktop window and the web page.
#pragma once

#include "pages/page_table.h"

#include <string_view>
#include <vector>

namespace hdb::pages {

enum class TextColour {
    window, // the style's text colour
    black,
    blue,
};

struct AboutLine {
    std::string_view name; // objectName
    std::string_view text;
    Position at; // in the dialog's framed panel
    TextColour colour = TextColour::window;
};

struct AboutTable {
    std::string_view title;        // the dialog's caption
    std::string_view closeCaption; // its one button
    std::string_view pictureHint;  // the program picture's tooltip
    std::vector<AboutLine> lines;  // one-line texts
    std::string_view notice;       // two wrapped lines below them
    std::string_view comments;
    std::string_view memo;     // quoted lines, shown when the picture is double-clicked
    std::string_view memoName; // what a screen reader calls the memo
};

const AboutTable& aboutTable();

struct WindowTexts {
    std::string_view title;       // the main window's caption
    std::string_view bannerText;  // what the banner panel shows without a banner control
    std::string_view aboutName;   // what a screen reader calls the About button, a picture alone
    std::string_view aboutHint;   // the About button's tooltip
    std::string_view exitCaption; // the Exit button's text under its icon
    std::string_view exitHint;
    std::string_view tabsName;        // what a screen reader calls the row of tabs
    std::string_view findName;        // what a screen reader calls the find box
    std::string_view findExample;     // the find box's text while it is empty
    std::string_view findListName;    // what a screen reader calls the list of answers under it
    std::string_view findKeepRecent;  // the find box's menu: keep the queries chosen lately
    std::string_view findClearRecent; // the find box's menu: forget them
    // The fields' menu: how the boxes write their values.
    std::string_view writingMenu;    // its submenu
    std::string_view writingClassic; // each box from the hub's text, the pages' own constants
    std::string_view writingExact;   // every box from the true sizes, nine decimals
    std::string_view writingDigits;  // every box from the true sizes, so many significant digits
    std::string_view digitsCount;    // one of those counts, "%1" the number
};

// The counts of significant digits the boxes may be written with, in the desktop's menu and the
// web page's settings alike.
inline constexpr int kFewestOfferedDigits = 4;
inline constexpr int kMostOfferedDigits = 18;

const WindowTexts& windowTexts();

} // namespace hdb::pages
