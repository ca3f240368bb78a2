// Reads arbitrary text as each kind of reply that the service sends. A reader may refuse the text, but what
// it accepts must hold all that the screens go on to use.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "competitions/board_reply.h"
#include "online/match_record.h"
#include "platform/http.h"

namespace {

using namespace skyrend;

void require(bool holds) {
    if (!holds) std::abort();
}

void readAsMatch(const std::string& text, std::size_t opponents) {
    const auto records = readMatchRecords(text, opponents);
    require(!records || records->size() == opponents);
}

void readAsBoard(const std::string& text, const std::string& awardIdKey) {
    using State = BoardReply::State;
    const BoardReply board = BoardReply::read({.done = true, .text = text}, awardIdKey);
    require(board.state != State::connecting && board.state != State::offline);
    require(board.rows.empty() != (board.state == State::award || board.state == State::ranking));
    require(board.state != State::award || board.rows.front().award);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const std::size_t opponents : {1, 24}) readAsMatch(text, opponents);
    for (const char* awardIdKey : {"tournamentid", "eventid"}) readAsBoard(text, awardIdKey);
    return 0;
}
