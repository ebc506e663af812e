// Where the prompt's history lives between runs, and which typed lines it keeps. The rules sit
// here, apart from libedit, so that they read in one place.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hdb::console {

// As many lines as the history keeps: years of typing for a converter, and a file of a few
// dozen kilobytes that is read whole at every prompt's start.
inline constexpr int kHistoryLines = 1000;

// The history file by the XDG base directory rules, from XDG_STATE_HOME and HOME:
//   historyPath("/s", "/h")       -> "/s/hengdubao/history"
//   historyPath(nullptr, "/h")    -> "/h/.local/state/hengdubao/history"
//   historyPath("", "/h")         -> "/h/.local/state/hengdubao/history"
//   historyPath("state", "/h")    -> "/h/.local/state/hengdubao/history" (relative: ignored)
//   historyPath(nullptr, nullptr) -> nothing: without a home no history is kept
std::optional<std::string> historyPath(const char* stateHome, const char* home);

// Creates the folders above `file` that are missing, each for its owner alone (0700), as the
// XDG rules ask of a state folder; false when one cannot be made.
bool makeHistoryFolder(const std::string& file);

// A line worth recalling: one with more than blanks (ASCII or the ideographic space U+3000).
bool worthRemembering(std::string_view line);

} // namespace hdb::console
