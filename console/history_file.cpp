// The history file's place and the lines it keeps.
#include "console/history_file.h"

#include <cerrno>
#include <sys/stat.h>

namespace hdb::console {
namespace {

constexpr std::string_view kIdeographicSpace = "\u3000";

bool isAbsolute(const char* path) {
    return path && path[0] == '/';
}

} // namespace

std::optional<std::string> historyPath(const char* stateHome, const char* home) {
    if (isAbsolute(stateHome))
        return std::string(stateHome) + "/hengdubao/history";
    if (isAbsolute(home))
        return std::string(home) + "/.local/state/hengdubao/history";
    return std::nullopt;
}

// Each folder from the top down, so that every one made gets 0700; the ones already there are
// left as they are.
bool makeHistoryFolder(const std::string& file) {
    const std::size_t end = file.rfind('/');
    for (std::size_t slash = file.find('/', 1); slash != std::string::npos && slash <= end;
         slash = file.find('/', slash + 1)) {
        const std::string folder = file.substr(0, slash);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    return true;
}

bool worthRemembering(std::string_view line) {
    while (!line.empty()) {
        if (line.starts_with(kIdeographicSpace))
            line.remove_prefix(kIdeographicSpace.size());
        else if (line.front() == ' ' || line.front() == '\t' || line.front() == '\r')
            line.remove_prefix(1);
        else
            return true;
    }
    return false;
}

} // namespace hdb::console
