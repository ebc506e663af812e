// The web session. Each group's texts live here, so the recompute reads the hub's text after
// writing it just as it reads an edit box on the desktop.
#include "web/session.h"

#include "fields/shown_message.h"
#include "pages/pages.h"
#include "fields/query/json_writer.h"

#include <exception>
#include <utility>

namespace hdb::web {
namespace {

// Fields write into the group's texts and remember what they wrote, in order.
class RecordingTexts : public FieldTexts {
  public:
    // Holds a reference, so the vector must outlive this object. The caller's choice of vector
    // decides the effect: keyRelease passes the session's own texts, setWriting a copy it can
    // drop.
    explicit RecordingTexts(std::vector<std::string>& texts) : texts_(texts) {}
    std::string text(int field) const override { return texts_[std::size_t(field)]; }
    // Updates the text and the log together, so a later text() sees the new value. A field written
    // twice is logged twice.
    void setText(int field, std::string_view text) override {
        texts_[std::size_t(field)] = text;
        writes_.emplace_back(field, std::string(text));
    }
    const std::vector<std::pair<int, std::string>>& writes() const { return writes_; }

  private:
    std::vector<std::string>& texts_;
    std::vector<std::pair<int, std::string>> writes_;
};

// The writes are listed whether or not there is an error, since those made before a failure have
// already changed the session's texts. A null pointer becomes JSON null.
std::string answer(bool recomputed, const std::vector<std::pair<int, std::string>>& writes,
                   const std::string* error) {
    JsonWriter json;
    json.beginObject().member("recomputed", recomputed);
    json.key("writes").beginArray();
    for (const auto& [field, text] : writes)
        json.beginArray().value(field).value(text).endArray();
    json.endArray().key("error");
    if (error)
        json.value(*error);
    else
        json.null();
    json.endObject();
    return json.text();
}

} // namespace

// Pages, groups and fields are stored in the order of the tables, and these positions are the
// numbers keyRelease takes. tablesJson walks the same lists in the same order, so its array
// positions match.
Session::Session() {
    for (const pages::Page* page : pages::allPages()) {
        std::vector<GroupState> groups;
        for (const pages::Group& group : page->groups) {
            std::vector<std::string> start;
            for (const pages::Field& field : group.fields)
                start.emplace_back(field.initialText);
            // The values follow the order of GroupState's members. lastSender is left out and
            // keeps its -1.
            groups.push_back({pages::planFor(group), start, start, SettledTexts(start)});
        }
        pages_.push_back(std::move(groups));
    }
}

void Session::reset() {
    for (auto& groups : pages_)
        for (GroupState& group : groups) {
            group.texts = group.startTexts;
            // Goes back together with the texts, so the two agree again as they do after
            // construction. writing_ is not touched by a reset.
            group.settled = SettledTexts(group.startTexts);
            // With -1 setWriting passes the group over until a key release recomputes it.
            group.lastSender = -1;
        }
}

std::string Session::keyRelease(int page, int group, int field, std::string_view text,
                                std::string_view separator) {
    // The page is checked before it indexes pages_ for the group's check, and negatives are
    // refused before the casts, which would turn -1 into a huge index.
    if (page < 0 || page >= int(pages_.size()) || group < 0 ||
        group >= int(pages_[std::size_t(page)].size()))
        return answer(false, {}, nullptr);
    GroupState& state = pages_[std::size_t(page)][std::size_t(group)];
    if (field < 0 || field >= int(state.texts.size()))
        return answer(false, {}, nullptr);
    // Stored before the recompute, which reads the typed text through RecordingTexts. It stays
    // even if nothing is recomputed or the recompute throws.
    state.texts[std::size_t(field)] = text;
    RecordingTexts texts(state.texts);
    try {
        const bool recomputed =
            recomputeIfChanged(state.plan, field, texts, state.settled, separator, writing_);
        // A release that recomputed nothing, or threw, leaves the earlier sender in place for
        // setWriting.
        if (recomputed)
            state.lastSender = field;
        return answer(recomputed, texts.writes(), nullptr);
    } catch (const std::exception& error) {
        // A named local, because answer takes a pointer and the text must last until that call
        // returns.
        const std::string message = shownMessage(error.what());
        return answer(true, texts.writes(), &message);
    }
}

std::string Session::setWriting(const Writing& writing, std::string_view separator) {
    // Set first, since the recomputes below read writing_, as do later key releases.
    writing_ = writing;
    JsonWriter json;
    json.beginObject().key("writes").beginArray();
    for (std::size_t page = 0; page < pages_.size(); ++page)
        for (std::size_t group = 0; group < pages_[page].size(); ++group) {
            GroupState& state = pages_[page][group];
            if (state.lastSender < 0)
                continue;
            // Written into a copy: a recompute that fails part way leaves the group whole.
            std::vector<std::string> rewritten = state.texts;
            RecordingTexts texts(rewritten);
            try {
                // Called directly, not through recomputeIfChanged: the way of writing has changed
                // here, not the sender's text.
                recomputeGroup(state.plan, state.lastSender, texts, separator, writing_);
            } catch (const std::exception&) {
                continue;
            }
            // Reached only when the recompute succeeded. The loop below reads the recorder's own
            // log, not the vector moved from here.
            state.texts = std::move(rewritten);
            for (const auto& [field, text] : texts.writes()) {
                // Settles each new text, so the settled texts keep step with what the program
                // wrote. A write of "5" to field 1 of group 2 on page 0 is reported as
                // [0,2,1,"5"].
                state.settled.settle(field, text);
                json.beginArray().value(int(page)).value(int(group)).value(field).value(text);
                json.endArray();
            }
        }
    json.endArray().endObject();
    return json.text();
}

} // namespace hdb::web
