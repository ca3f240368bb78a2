/*
 * Answers the game's posts. A path selects a handler, the sender is read from the form, the shared
 * fields are checked, and only then does the handler run on matches, boards or awards, which all
 * use one database. Handlers return the reply text, either a plain word or JSON, and leave
 * exceptions to answer, which alone turns them into a status. The time comes from the function
 * given in the options, and the current week is derived from it on each call.
 */
#include "server/service.h"

#include <fmt/core.h>

#include <map>

#include "server/replies.h"

namespace skyrend::server {
namespace {

constexpr const char* kDone = "done";

constexpr int kMaxOpponents = 100;
constexpr int kMaxPlaneId = 999;
constexpr int kMaxBet = 100'000;
constexpr int kMaxCount = 100'000;
constexpr std::size_t kLongestPostId = 64;
// A request for more opponents than a draw looks at could never be met from stored games alone.
static_assert(kMaxOpponents <= Matches::kRecentGames);

/// The Christmas mode shares the tournament's scripts.
Board tournamentBoard(const Form& form) {
    // No mode means the plain tournament, and "halloween" selects the Christmas board. Any other
    // word is refused, so a score cannot land on the wrong board by default.
    const std::string_view mode = form.text("gamemode");
    if (mode.empty()) return Board::tournament;
    if (mode == "halloween") return Board::christmas;
    throw BadField("gamemode");
}

int planeOf(const Form& form) {
    return form.number("planeid", 0, kMaxPlaneId);
}

/// Refuses nonsense also in the fields that a script has no use for.
void checkCommonFields(const Form& form) {
    if (!form.isWellEncoded()) throw BadField("broken escape");
    if (!form.holdsOnlyPlainText()) throw BadField("not plain text");
    // Called for its range check alone; the result is dropped. Scripts that need no plane may
    // leave the field out, hence the test for presence.
    if (form.has("planeid")) planeOf(form);
    if (form.has("betamount")) form.number("betamount", 0, kMaxBet);
}

Player senderOf(const Form& form, std::string_view country) {
    Player player{std::string(form.text("userid")), shownName(form.text("playername")), countryCode(country)};
    // A name can also become empty because shownName removed all of it. The id then stands in, and
    // publicName recognises that name and id are equal and masks it for others.
    if (player.name.empty()) player.name = player.id;
    return player;
}

}  // namespace

// Members are built in the order in which the class declares them, whatever the order here. The
// database must come before the three members that take it, and boards_ before awards_.
Service::Service(ServiceOptions options)
    : utcSeconds_(std::move(options.utcSeconds)),
      database_(options.databaseFile),
      matches_(database_, std::move(options.housePilots), options.seed),
      boards_(database_),
      awards_(database_, boards_) {}

Response Service::answer(std::string_view path, const Form& form, std::string_view country) {
    const Script script = scriptAt(path);
    if (!script) return {Status::notFound, "not found"};
    try {
        const Call call{form, senderOf(form, country)};
        // Comes before the field checks, so a post without a user id gets this word with status
        // 200 even if its other fields are malformed.
        if (call.player.id.empty()) return {Status::ok, "nullerror"};
        checkCommonFields(form);
        return {Status::ok, script(*this, call)};
    } catch (const BadField& error) {
        return {Status::badRequest, error.what()};
    } catch (const std::exception& error) {
        // The exception's text goes into the fault, and the caller sees only the general words.
        return {Status::failed, "server error", error.what()};
    }
}

Service::Script Service::scriptAt(std::string_view path) {
    // Built once, on the first call. The lambdas capture nothing, which lets them convert to the
    // plain function pointer Script, and the keys are views of literals that last as long as the
    // program.
    static const std::map<std::string_view, Script> scripts{
        {"/skyrend/gamerequestv2.php",
         [](Service& s, const Call& c) { return s.requestMatch(c, MatchKind::multiplayer); }},
        {"/skyrend/gamerequest-duels.php",
         [](Service& s, const Call& c) { return s.requestMatch(c, MatchKind::duel); }},
        {"/skyrend/savegamev2.php",
         [](Service& s, const Call& c) { return s.saveMatch(c, MatchKind::multiplayer); }},
        {"/skyrend/savegame-duels.php",
         [](Service& s, const Call& c) { return s.saveMatch(c, MatchKind::duel); }},
        {"/skyrend/leaderboardrequest.php",
         [](Service& s, const Call& c) { return s.requestBoard(c, tournamentBoard(c.form)); }},
        {"/skyrend/leaderboardrequest_events.php",
         [](Service& s, const Call& c) { return s.requestBoard(c, Board::events); }},
        {"/skyrend/savegame_tournament.php",
         [](Service& s, const Call& c) { return s.saveScore(c, tournamentBoard(c.form)); }},
        {"/skyrend/savegame_events.php",
         [](Service& s, const Call& c) { return s.saveScore(c, Board::events); }},
        {"/skyrend/collectaward.php",
         [](Service& s, const Call& c) {
             return s.collectAward(c, {Board::tournament, Board::christmas});
         }},
        {"/skyrend/collectaward_events.php",
         [](Service& s, const Call& c) { return s.collectAward(c, {Board::events}); }},
        {"/skyrend/getdeviceid.php", [](Service& s, const Call& c) { return s.registerDevice(c); }},
    };
    const auto found = scripts.find(path);
    return found == scripts.end() ? nullptr : found->second;
}

std::string Service::requestMatch(const Call& call, MatchKind kind) {
    // At least 1, so an empty draw means too few games and not a request for none.
    const int count = call.form.number("noofopponents", 1, kMaxOpponents);
    const std::vector<Opponent> opponents = matches_.draw(kind, call.player.id, count);
    return opponents.empty() ? "nomatches" : matchReply(opponents, call.player);
}

std::string Service::saveMatch(const Call& call, MatchKind kind) {
    const Form& form = call.form;
    // The public name is stored because matchReply later shows it to other players as it stands. A
    // player known only by id is thus masked before the row is written.
    RecordedGame game{.name = call.player.publicName()};
    game.plane = planeOf(form);
    game.missilesHit = form.number("missileshit", 0, kMaxCount);
    game.deaths = form.number("totaldeaths", 0, kMaxCount);
    game.finalScore = form.number("finalscore", 0, kMaxScore);
    // The posted fields run from "1sec" to "60sec", with "1sec" going to index 0. The replies turn
    // the words round, to "sec1".
    for (int i = 0; i < kMatchSeconds; ++i)
        game.scores[i] = form.number(fmt::format("{}sec", i + 1), 0, kMaxScore);
    matches_.record(kind, call.player, game);
    return kDone;
}

std::string Service::requestBoard(const Call& call, Board board) {
    // The clock is read once, so the award and the board refer to the same week even if it turns
    // during the call.
    const Week week = Week::at(utcSeconds_());
    // An unpaid award takes the place of the board in the reply. The standings are sent only when
    // there is none.
    if (const auto award = awards_.unpaid(board, week.number, call.player.id)) {
        return awardReply(board, *award, week);
    }
    const std::vector<Standing> standings = boards_.view(board, week.number, call.player);
    return standings.empty() ? "norecords" : boardReply(board, standings, week, call.player);
}

std::string Service::saveScore(const Call& call, Board board) {
    const int plane = planeOf(call.form);
    const int points = call.form.number("finalscore", 0, kMaxScore);
    // Only the events board adds up its posts, so only there can a post that is sent twice count twice.
    const std::string_view postId = board == Board::events ? call.form.text("postid") : std::string_view{};
    // For the other boards the id is empty and passes.
    if (postId.size() > kLongestPostId) throw BadField("postid");
    boards_.post(board, Week::at(utcSeconds_()).number, call.player, plane, points, postId);
    return kDone;
}

std::string Service::collectAward(const Call& call, std::initializer_list<Board> boards) {
    for (const Board board : boards) {
        // Tournament and Christmas share the key "tournamentid", so the same number is tried on
        // both in turn until one pays. An id that does not parse is passed over, and if no board
        // pays, the answer is "updateerror".
        const auto id = parseInteger(call.form.text(idKey(board)));
        if (id && awards_.pay(board, *id, call.player.id)) return kDone;
    }
    return "updateerror";
}

std::string Service::registerDevice(const Call& call) {
    // The device token is a secret that nothing here needs, so it is not kept.
    database_.run("REPLACE INTO devices (user, name, platform, version, last_seen) VALUES (?, ?, ?, ?, ?)",
                  call.player.id, call.player.name, call.form.text("platform"), call.form.text("appversion"),
                  utcSeconds_());
    return kDone;
}

}  // namespace skyrend::server
