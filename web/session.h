// What the web page asks of the core while the user types: one session holds, for every group
// of every tab, the recompute's plan and the texts the program last wrote or settled, as the
// desktop window's bound groups do.
#pragma once

#include "fields/key_release.h"

#include <string>
#include <string_view>
#include <vector>

namespace hdb::web {

class Session {
  public:
    Session();

    // Every field back to its text at start, as a fresh window.
    void reset();

    // A key release in a field whose text is now `text`. Answers JSON:
    //   {"recomputed":true,"writes":[[field,"text"],...],"error":null}
    // with fields numbered in the group's tab order; "error" holds the message to show when the
    // recompute failed (the writes before the failure stand). Unknown places answer
    // {"recomputed":false,"writes":[],"error":null}.
    std::string keyRelease(int page, int group, int field, std::string_view text,
                           std::string_view separator);

    // How every recompute writes from now on (classic unless told). Each group that a key
    // release recomputed is written again at once from the field last typed into, as it stands,
    // as the desktop window does when its user chooses; a group whose text fails stays as it
    // is. Answers JSON: {"writes":[[page,group,field,"text"],...]}.
    std::string setWriting(const Writing& writing, std::string_view separator);

  private:
    struct GroupState {
        GroupPlan plan;
        std::vector<std::string> startTexts;
        std::vector<std::string> texts;
        SettledTexts settled;
        int lastSender = -1; // the field whose key release last recomputed the group
    };
    std::vector<std::vector<GroupState>> pages_;
    Writing writing_;
};

} // namespace hdb::web
