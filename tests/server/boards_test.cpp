/*
 * Posts scores to the service as forms and checks the boards, places and awards that each player
 * then gets back. The tournament board keeps a player's best score, while the events board adds
 * scores up; both run for a week, after which the winners claim their awards. The fixture supplies
 * the service, the call that sends a form to a script, and the clock `now`, which the tests move
 * by hand. Several tests restart the service or open a second one on the same options, so what
 * they check has to come from the stored data and not from the memory of one object.
 */
#include <fmt/core.h>

#include <atomic>
#include <latch>
#include <thread>

#include "service_fixture.h"

namespace skyrend::server {
namespace {

using Lines = std::vector<std::string>;

// The helpers turn a short name into two values, "ann" into the id "id-ann" and the name "ann", so
// that a test can tell which of them a board gives away.
class BoardsTest : public ServiceTest {
protected:
    // Relies on the name being the second field of scoreForm. A failed ASSERT leaves this helper
    // but not the test that called it.
    void post(const std::string& user, int points, std::string_view country = "DE",
              const std::string& script = "savegame_tournament", const std::string& mode = "") {
        Fields fields = scoreForm("id-" + user, points);
        fields[1].second = user;
        fields.emplace_back("gamemode", mode);
        ASSERT_EQ(call(script, fields, country).text, "done");
    }
    // Turns the answer "norecords" into an empty array, so that callers can treat a board without
    // rows like any other.
    Json board(const std::string& user, const std::string& script = "leaderboardrequest",
               const std::string& mode = "") {
        const std::string text = call(script, {{"userid", "id-" + user}, {"gamemode", mode}}).text;
        return text == "norecords" ? Json::array() : Json::parse(text);
    }
    std::string claim(const std::string& user, const std::string& id) {
        return call("collectaward", {{"userid", "id-" + user}, {"tournamentid", id}}).text;
    }

    /// Each row as "list place name score prize", with "*" for the own row and "!" for an award.
    static Lines lines(const Json& rows) {
        Lines shown;
        for (const Json& row : rows) {
            shown.push_back(fmt::format("{} {} {} {} {}{}{}", row.value("tournamenttype", "events"),
                                        row.value("rank", 0), row.value("name", ""),
                                        row.value("finalscore", 0), row.value("winnings", 0),
                                        row["player"] == "yes" ? "*" : "", row["award"] == "yes" ? "!" : ""));
        }
        return shown;
    }
};

TEST_F(BoardsTest, EachBoardRanksItsOwnScoresAndTiesGoToTheEarlierOne) {
    // Ann's best is the 50 in the middle, and the later 20 does not lower it. Kei reached 50 first
    // and so stays ahead, even though the same score is posted again after ann's.
    post("ann", 10);
    post("kei", 50, "JP");
    post("ann", 50, "FR");
    post("kei", 50, "JP");
    post("ann", 20);
    for (const char* user : {"kei", "ann", "ann"}) post(user, 10, "DE", "savegame_events");
    post("bob", 7, "DE", "savegame_tournament", "halloween");

    EXPECT_EQ(lines(board("ann")),
              (Lines{"global 1 kei 50 2000", "global 2 ann 50 1500*", "country 1 ann 50 500*"}));
    // Here scores add up: ann's two posts of 10 make 20 and pass kei's single 10.
    EXPECT_EQ(lines(board("ann", "leaderboardrequest_events")),
              (Lines{"events 1 ann 20 2000*", "events 2 kei 10 1500"}));
    EXPECT_EQ(lines(board("ann", "leaderboardrequest", "halloween")), Lines{"global 1 bob 7 2000"});
    EXPECT_EQ(board("ann").dump().find("id-kei"), std::string::npos);
}

TEST_F(BoardsTest, APlayerBelowTheTopFiftyGetsTheirTruePlace) {
    // Scores run from 100 to 179. The first ten players are in JP, which leaves 70 in DE.
    for (int i = 0; i < 80; ++i) post("p" + std::to_string(i), 100 + i, i < 10 ? "JP" : "DE");
    const auto expectOwnRows = [&](const Lines& expected) {
        const Lines rows = lines(board("me"));
        // Fifty rows and the player's own, for the world and then for the country: 51 + 51 = 102,
        // with the own rows at 50 and 101. The ASSERT keeps a shorter answer from being read past
        // its end.
        ASSERT_EQ(rows.size(), 102);
        EXPECT_EQ((Lines{rows[50], rows[101]}), expected);
    };
    post("me", 1);
    expectOwnRows({"global 81 me 1 0*", "country 71 me 1 0*"});
    post("me", 120);
    post("p0", 500, "JP");
    post("p79", 600);
    // Ahead of 120 are p21 to p79, which is 59 players, then p20, who had 120 earlier, and now p0
    // with 500: place 62. In DE p0 does not count, so the place is 61. The 600 of p79 changes
    // nothing, as that player was ahead already.
    expectOwnRows({"global 62 me 120 0*", "country 61 me 120 0*"});

    // A second service writes to the same data. The first must count the new score at its next
    // answer, so it cannot rely on places it worked out before.
    Service other(options());
    other.answer("/skyrend/savegame_tournament.php", Form(scoreForm("late", 900)), "DE");
    expectOwnRows({"global 63 me 120 0*", "country 62 me 120 0*"});
}

TEST_F(BoardsTest, OthersSeeANameThatIsAnIdOnlyMasked) {
    call("savegame_tournament", scoreForm("ID12345678", 5));
    // The first two and the last two characters stay, and the six between become stars. The owner
    // gets the name in full.
    EXPECT_EQ(board("me")[0]["name"], "ID******78");
    EXPECT_EQ(Json::parse(call("leaderboardrequest", {{"userid", "ID12345678"}}).text)[0]["name"],
              "ID12345678");
}

TEST_F(BoardsTest, ANameIsStoredWithoutWhatHidesOrReordersItAndANameLeftEmptyIsTheMaskedId) {
    // A right-to-left override in front and two zero-width spaces behind; just "nimda" is left.
    post("\u202Enimda\u200B\u200B", 5);
    Fields hidden = scoreForm("ID12345678", 7);
    // Nothing but invisible characters, so no name remains and the masked id takes its place.
    hidden[1].second = "\u200B\u2066\uFEFF";
    call("savegame_tournament", hidden);
    const Json rows = board("me");
    EXPECT_EQ(rows[0]["name"], "ID******78");
    EXPECT_EQ(rows[1]["name"], "nimda");
}

TEST_F(BoardsTest, AFormWithABrokenEscapeIsRefusedAndStoresNothing) {
    for (const char* body : {"userid=%G1", "userid=ann&playername=%", "userid=ann&playername=a%4",
                             "userid=ann&playername=%%41", "userid=ann&x%ZZ=1"}) {
        // The rest of the form is in order, so the broken escape is the one reason left to refuse
        // it.
        const std::string form = std::string(body) + "&planeid=1&finalscore=5";
        EXPECT_EQ(service->answer("/skyrend/savegame_tournament.php", Form::decode(form), "DE").status,
                  Status::badRequest)
            << body;
    }
    EXPECT_TRUE(board("me").empty());
    // Decoded exactly once: "+" becomes a space, "%25" a percent sign whose following "41" stays
    // as it is, and "%2b" a plus, with small hex digits allowed.
    const std::string fine = "userid=ann&playername=%E7%A9%BA+%2541%2b&planeid=1&finalscore=5";
    EXPECT_EQ(service->answer("/skyrend/savegame_tournament.php", Form::decode(fine), "DE").text, "done");
    EXPECT_EQ(board("me")[0]["name"], "空 %41+");
}

TEST_F(BoardsTest, WhenTheWeekEndsEachAwardIsOfferedUntilItsOwnerClaimsItOnce) {
    post("ann", 50);
    post("bob", 60);
    post("ann", 10, "DE", "savegame_events");
    EXPECT_EQ(board("ann")[0]["resets"], "7d 00h");
    // One second before the end. The time left is rounded up to a minute, and awards cannot be
    // claimed yet.
    now += kWeek - 1;
    EXPECT_EQ(board("ann")[0]["resets"], "0h 01m");
    EXPECT_EQ(claim("ann", board("ann")[0]["tournamentid"]), "updateerror");

    now += 1;
    EXPECT_TRUE(board("newcomer").empty());
    now += 5 * kWeek;
    // The global award is offered first, and the country one after the first is claimed. Both have
    // waited five weeks and outlast a restart before each round.
    for (const char* expected : {"global 2 ann 50 1500*!", "country 2 ann 50 300*!"}) {
        restart();
        EXPECT_EQ(lines(board("ann")), Lines{expected});
        const std::string id = board("ann")[0]["tournamentid"];
        EXPECT_EQ(claim("bob", id), "updateerror");
        EXPECT_EQ(claim("ann", id), "done");
        EXPECT_EQ(claim("bob", id), "updateerror");
    }
    EXPECT_TRUE(board("ann").empty());

    const std::string id = board("ann", "leaderboardrequest_events")[0]["eventid"];
    // An award of the events board is paid through its own script and refused by the tournament's.
    EXPECT_EQ(claim("ann", id), "updateerror");
    EXPECT_EQ(call("collectaward_events", {{"userid", "id-ann"}, {"eventid", id}}).text, "done");
}

TEST_F(BoardsTest, AnEventPostSentAgainCountsOnce) {
    const auto postAs = [&](const std::string& postId) {
        Fields fields = scoreForm("id-ann", 10);
        if (!postId.empty()) fields.emplace_back("postid", postId);
        return call("savegame_events", fields).status;
    };
    // The ids "1-1" and "1-2" count once each, and the two posts without an id count each time: 4
    // times 10 makes 40. A repeated post is still answered with ok, so its sender can stop trying.
    for (const std::string postId : {"1-1", "1-1", "1-2", "", "", "1-2"})
        EXPECT_EQ(postAs(postId), Status::ok);
    EXPECT_EQ(postAs(std::string(65, '1')), Status::badRequest);
    EXPECT_EQ(lines(board("ann", "leaderboardrequest_events")), Lines{"events 1 id-ann 40 2000*"});
}

// The answer to a claim can be lost after the service has paid. The claim made again hears the same.
TEST_F(BoardsTest, AClaimMadeAgainByItsOwnerIsAnsweredAsTheFirst) {
    post("ann", 50);
    post("ann", 50, "DE", "savegame_events");
    now += kWeek;
    const std::string id = board("ann")[0]["tournamentid"];
    for (int attempt = 0; attempt < 3; ++attempt) {
        restart();
        EXPECT_EQ(claim("ann", id), "done") << attempt;
        EXPECT_EQ(claim("bob", id), "updateerror");
        EXPECT_EQ(call("collectaward_events", {{"userid", "id-ann"}, {"eventid", id}}).text, "updateerror");
    }
    // Paid once: the board goes on to the next award, the country one.
    EXPECT_EQ(lines(board("ann")), Lines{"country 1 ann 50 500*!"});
}

TEST_F(BoardsTest, SimultaneousClaimsPayOnce) {
    constexpr int kClaimants = 6;
    post("ann", 50, "DE", "savegame_tournament", "halloween");
    now += kWeek;
    const Form form(
        Fields{{"userid", "id-ann"},
               {"tournamentid", board("ann", "leaderboardrequest", "halloween")[0]["tournamentid"]}});
    std::atomic<int> paid = 0;
    std::latch ready(kClaimants);
    std::vector<std::jthread> claimants(kClaimants);
    for (auto& claimant : claimants) {
        claimant = std::jthread([&] {
            Service own(options());
            // Each thread has built its service by now, so the claims start as close together as
            // they can.
            ready.arrive_and_wait();
            if (own.answer("/skyrend/collectaward.php", form, "DE").text == "done") ++paid;
        });
    }
    // Destroying a jthread joins it, so every claim has been answered before `paid` is read.
    claimants.clear();
    // Each is its owner's, and hears "done"; the award itself is paid once and offered no more.
    EXPECT_EQ(paid, kClaimants);
    EXPECT_TRUE(board("ann", "leaderboardrequest", "halloween").empty());
}

TEST_F(BoardsTest, BadFieldsAreRefusedAndStoreNothing) {
    // Beside the plain mistakes there are a number too big for 64 bits, a UTF-8 lead byte on its
    // own, an overlong slash, a line break, an encoded surrogate and two texts that are too long.
    const Fields cases{{"finalscore", ""},
                       {"finalscore", "12x"},
                       {"finalscore", "-1"},
                       {"finalscore", "99999999999999999999"},
                       {"planeid", "-1"},
                       {"betamount", "1.5"},
                       {"playername", "\xC3"},
                       {"playername", "\xC0\xAF"},
                       {"playername", "a\nb"},
                       {"playername", "\xED\xA0\x80"},
                       {"userid", std::string(200, 'u')},
                       {"devicetoken", std::string(5000, 't')}};
    for (const char* script : {"savegame_tournament", "savegame_events", "savegamev2"}) {
        for (const auto& bad : cases) {
            Fields fields = gameForm("ann", 0);
            // The bad field goes in front of any good one of the same name, so the good one must
            // not make up for it.
            fields.insert(fields.begin(), bad);
            EXPECT_EQ(call(script, fields).status, Status::badRequest) << script << " " << bad.first;
        }
        EXPECT_EQ(call(script, gameForm("", 0)).text, "nullerror");
    }
    EXPECT_EQ(call("getdeviceid", {}).text, "nullerror");
    EXPECT_EQ(call("../other", scoreForm("ann", 1)).status, Status::notFound);
    EXPECT_TRUE(board("me").empty());
    EXPECT_TRUE(board("me", "leaderboardrequest_events").empty());
    EXPECT_EQ(call("gamerequestv2", {{"userid", "me"}, {"noofopponents", "1"}}).text, "nomatches");
}

TEST_F(BoardsTest, AFailedWriteIsNotDoneAndTheServiceGoesOn) {
    // A second connection to the same file. Its trigger makes each insert into the scores fail
    // until it is dropped again.
    Database saboteur(scratch / "service.db");
    saboteur.run("CREATE TRIGGER refuse BEFORE INSERT ON scores BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    const Response response = call("savegame_tournament", scoreForm("ann", 5));
    EXPECT_EQ(response.status, Status::failed);
    EXPECT_NE(response.text, "done");
    saboteur.run("DROP TRIGGER refuse");
    post("bob", 1);
    // Bob's global row and his country row. Ann's refused score would have added more.
    EXPECT_EQ(board("me").size(), 2);
}

}  // namespace
}  // namespace skyrend::server
