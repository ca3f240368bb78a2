/*
 * Uploads recorded games to a running service, asks for opponents and checks which games come
 * back. The helpers send the fixture's forms, and each batch gets its own `start` score, so the
 * first second of a returned record tells which batch it came from.
 */
#include <set>

#include "service_fixture.h"

namespace skyrend::server {
namespace {

class MatchesTest : public ServiceTest {
protected:
    void upload(const std::string& user, int games, int start = 0, const std::string& script = "savegamev2") {
        // Uploads come from JP and requests from DE, the default of call(), which keeps the two
        // countries of a reply apart.
        for (int i = 0; i < games; ++i) ASSERT_EQ(call(script, gameForm(user, start), "JP").text, "done");
    }
    std::string request(int count, const std::string& script = "gamerequestv2") {
        return call(script, {{"userid", "me"}, {"noofopponents", std::to_string(count)}}).text;
    }
};

TEST_F(MatchesTest, AnUploadedGameComesBackWholeAsAnOpponentButWithoutItsOwnersId) {
    upload("ID12345678", 1, 100, "savegame-duels");
    restart();
    const std::string reply = request(1, "gamerequest-duels");
    // The form sends the id as the name too, so the name must come back masked: ID12345678 keeps
    // two characters at each end.
    Json expected{{"gameid", "1"},
                  {"opponentname", "ID******78"},
                  {"opponentcountry", "JP"},
                  {"opponentplaneid", 3},
                  {"opponentcountrycode", "JP"},
                  {"opponentprofilepic", ""},
                  {"missileshit", 7},
                  {"totaldeaths", 2},
                  {"playercountrycode", "DE"},
                  {"finalscore", 160}};
    for (int second = 1; second <= 60; ++second) expected["sec" + std::to_string(second)] = 100 + second;
    EXPECT_EQ(Json::parse(reply), Json::array({expected}));
}

TEST_F(MatchesTest, OpponentsAreDifferentRecentGamesOfOthersFromTheSameKindOfMatch) {
    // Only these 23 games qualify: the player's own five and the five duels do not count, and a
    // short supply gives no partial list.
    upload("other", 23, 0);
    upload("me", 5, 1000);
    upload("other", 5, 2000, "savegame-duels");
    EXPECT_EQ(request(24), "nomatches");

    // This batch displaces the 23 older games, while the player's own later uploads must not
    // displace it in turn.
    upload("other", Matches::kRecentGames, 3000);
    upload("me", Matches::kRecentGames, 1000);
    std::set<std::string> ids;
    for (const Json& record : Json::parse(request(24))) {
        ids.insert(record["gameid"].get<std::string>());
        EXPECT_EQ(record["sec1"], 3001);
    }
    EXPECT_EQ(ids.size(), 24);
    EXPECT_NE(request(24), request(24));
}

TEST_F(MatchesTest, HousePilotsOnlyFillThePlacesLeftEmpty) {
    HousePilots pilots;
    pilots.multiplayer.assign(30, {.name = "Bot \"A\"", .plane = 4, .finalScore = 9, .scores = {1, 2, 3}});
    pilots.write(scratch / "pilots.json");
    const HousePilots loaded = HousePilots::load(scratch / "pilots.json");
    ASSERT_EQ(loaded.multiplayer, pilots.multiplayer);
    restart(loaded);

    // Every pass adds 12 player games after its checks, so the house share falls from 24 to 12 to
    // none. Counting distinct ids also catches a pilot handed out twice.
    for (const int houseGames : {24, 12, 0}) {
        std::set<std::string> house;
        const Json records = Json::parse(request(24));
        for (const Json& record : records) {
            if (record["opponentname"] == "Bot \"A\"") house.insert(record["gameid"].get<std::string>());
        }
        EXPECT_EQ(records.size(), 24);
        EXPECT_EQ(house.size(), houseGames);
        upload("other", 12);
    }
    EXPECT_EQ(request(1, "gamerequest-duels"), "nomatches");

    EXPECT_THROW(HousePilots::load(scratch / "missing.json"), std::runtime_error);
    std::ofstream(scratch / "pilots.json") << R"({"multiplayer": [], "duels": [{"scores": [1]}]})";
    EXPECT_THROW(HousePilots::load(scratch / "pilots.json"), std::runtime_error);
}

}  // namespace
}  // namespace skyrend::server
