/*
 * Plays whole visits to the tournament, events and Christmas boards through a GameDriver and
 * checks the rows, messages, coins and saved state that result. Some tests leave the answers to
 * the service behind the driver, some share one SharedServer between games, and others script
 * replies by script name in game.http().answers, where an entry stays in force until it is
 * replaced or erased. Weekly awards are reached by posting a score, moving the time on by kWeek
 * and opening the board again.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "../online/shared_server.h"
#include "competitions/player_data.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "flow/save_manager.h"
#include "flow/score_handler.h"
#include "lab/pilot/competitions.h"
#include "lab/pilot/take_off.h"
#include "platform/log.h"
#include "run/in_game_gui.h"
#include "shop/plane_icon.h"
#include "text/localization_manager.h"

namespace skyrend::lab {
namespace {

using Texts = LocalizationManager;
using Words = std::vector<std::string>;

// Tests tell the boards apart by address, as in board == &kEvents, so this holds pointers to the
// named constants and not copies.
const std::array kBoards{&kTournament, &kEvents, &kChristmas};

// Returns non-owning pointers in the order the list visits its shown children, skipping those
// without a PlayerData. A missing list gives an empty vector, just as a list without rows does.
std::vector<const PlayerData*> rowsShown(const GameDriver& game) {
    std::vector<const PlayerData*> rows;
    if (Object* list = game.find("board/list")) {
        forEachShown(*list, [&](Object& each) {
            if (const auto* row = each.get<PlayerData>()) rows.push_back(row);
        });
    }
    return rows;
}

// Joins rank, name and score as the labels show them, for example "1. Ada 500" on the tournament
// board or "#1 Noel 70" on the Christmas board.
Words standings(const GameDriver& game) {
    Words lines;
    for (const PlayerData* row : rowsShown(game)) {
        lines.push_back(row->rankText->text + " " + row->idText->text + " " + row->scoreText->text);
    }
    return lines;
}

/// From the tournament screen to the results of a run with that score.
void flyTournament(GameDriver& game, int score) {
    tapWhenReady(game, "Tournament/play");
    game.waitFor("ModeDisplay");
    // The score is set directly instead of being flown for. This has to come after the mode
    // display has appeared and before the crash that ends the run.
    InGameGUI::instance->tscore = score;
    crashToResults(game);
}

/// From the main menu to the award for the first place of last week.
void openAward(GameDriver& game, const BoardNames& board) {
    openBoard(game, board);
    // The score of 10 is posted in the current week, and only then is the clock moved. With no
    // rival posted it takes first place, and the second openBoard is the one that brings the
    // award.
    postOwnScore(game, board, 10);
    leaveBoard(game, board);
    game.clock().now += kWeek;
    openBoard(game, board);
}

TEST(Boards, TheOwnRowCutsTheNameButNeverTheTagThatMarksIt) {
    for (const platform::Language language : {platform::Language::japanese, platform::Language::russian}) {
        for (const BoardNames* board : {&kTournament, &kEvents}) {
            SCOPED_TRACE(board->screen + " in " + std::string(platform::languageCode(language)));
            GameSetup setup = seasonedPlayer(2);
            setup.language = language;
            GameDriver game{setup};
            openBoard(game, *board);
            postOwnScore(game, *board, 10);
            leaveBoard(game, *board);
            openBoard(game, *board);
            Label& name = *game.find("ownRow/name")->get<Label>();
            // Fitting alone would also hold for a name cut off at its end, so the start of the
            // name and the whole bracketed tag are checked as well.
            EXPECT_TRUE(name.fits()) << name.text;
            EXPECT_TRUE(name.text.starts_with("ID0")) << name.text;
            EXPECT_TRUE(name.text.ends_with(Texts::bracketed(Texts::youtext))) << name.text;
        }
    }
}

TEST(Tournament, ARunIsRankedOnBothBoardsAndItsAwardsArePaidOnce) {
    GameDriver game{seasonedPlayer(2)};
    postRival(game, kTournament, "Ada", 500);
    postRival(game, kTournament, "Grace", 100);
    openBoard(game, kTournament);
    // The rivals are listed, but without a run of the player's own there is no own row yet.
    EXPECT_FALSE(game.isShown("ownRow"));

    const int coins = game.coins();
    flyTournament(game, 403);
    // The run itself pays 100 coins for a score of 403, separately from the weekly awards claimed
    // below.
    EXPECT_EQ(game.coins(), coins + 100);
    EXPECT_EQ(game.text("Results/status"), Texts::scoreSubmittedTrackYourRankingOnMainMenu);
    game.tap("Results/retry");
    game.waitFor("Tournament/ranking");

    const std::string me = savedState().tPlayerName;
    const std::string markedAsMine = me + " (" + Texts::youtext + ")";
    // 403 lies between the rivals' 500 and 100, so the player is second on both tabs. The prizes
    // shown here, 1500 and 300, are the ones paid out a week later.
    for (const auto& [tab, prize] : {std::pair{"globalTab", "1500"}, {"countryTab", "300"}}) {
        tapWhenReady(game, tab);
        ASSERT_EQ(standings(game), (Words{"1. Ada 500", "2. " + me + " 403", "3. Grace 100"}));
        EXPECT_NE(rowsShown(game)[1]->bgImg->face.fill, rowsShown(game)[0]->bgImg->face.fill);
        EXPECT_EQ(game.text("ownRow/name"), markedAsMine);
        EXPECT_EQ(game.text("ownRow/prize"), prize);
    }

    leaveBoard(game, kTournament);
    game.clock().now += kWeek;
    openBoard(game, kTournament);
    const int beforeAwards = game.coins();
    // The global and the country ranking each give an award, so there are two claims, worth 1500 +
    // 300 = 1800 coins. The wait leaves time for the second award to follow the first.
    for (int award = 0; award < 2; ++award) {
        tapWhenReady(game, "claim");
        game.wait(0.5F);
    }
    EXPECT_EQ(game.coins(), beforeAwards + 1800);
    EXPECT_TRUE(game.isShown("rewardPopup"));
    game.wait(3);
    EXPECT_FALSE(game.isShown("rewardPopup"));

    // The restart shows that the claims were saved: no award is offered again, and both tournament
    // entries are still there.
    game.restart();
    openBoard(game, kTournament);
    EXPECT_EQ(game.text("board/message"), Texts::noScoresInfo);
    EXPECT_EQ(savedState().tournamentEntries, 2);
}

TEST(Tournament, AnAwardNamesItsBoardInOneSentenceOfThePlayersLanguage) {
    using platform::Language;
    // The first places: the global board's award, of 2000 coins, then the country's, of 500.
    const struct {
        Language language;
        const char* place;
        std::array<const char*, 2> sentences, paid;
    } cases[] = {
        {Language::english,
         "RANK 1",
         {"You Won an Award in the Global Ranking", "You Won an Award in the Country Ranking"},
         {"2000 COINS REWARDED", "500 COINS REWARDED"}},
        {Language::russian,
         "1-Е\u00A0МЕСТО",
         {"Награда за\u00A0место в\u00A0мировом рейтинге", "Награда за\u00A0место в\u00A0рейтинге страны"},
         {"ПОЛУЧЕНО 2000\u00A0МОНЕТ", "ПОЛУЧЕНО 500\u00A0МОНЕТ"}},
        {Language::japanese,
         "1位",
         {"世界\u200Bランキングで\u200B入賞\u200Bおめでとう！",
          "国内\u200Bランキングで\u200B入賞\u200Bおめでとう！"},
         {"2000コイン\u200B獲得", "500コイン\u200B獲得"}},
        {Language::korean,
         "1위",
         {"전 세계 순위에 입상했습니다!", "국가 순위에 입상했습니다!"},
         {"코인 2000개 획득", "코인 500개 획득"}},
        {Language::chinese,
         "第 1 名",
         {"恭喜你\u200B获得全球榜\u200B奖励！", "恭喜你\u200B获得地区榜\u200B奖励！"},
         {"获得 2000 金币", "获得 500 金币"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(platform::languageCode(test.language));
        GameSetup setup = seasonedPlayer(1);
        setup.language = test.language;
        GameDriver game{setup};
        openAward(game, kTournament);
        // The player is first in both rankings, so two awards come one after the other. Index 0 is
        // the global one and index 1 the country's, in sentences as in paid.
        for (std::size_t award = 0; award < test.sentences.size(); ++award) {
            EXPECT_EQ(game.text("place"), test.place);
            EXPECT_EQ(game.text("sentence"), test.sentences.at(award));
            tapWhenReady(game, "claim");
            game.wait(0.5F);
            EXPECT_EQ(game.text("rewardPopup"), test.paid.at(award));
        }
    }
}

TEST(Tournament, AScoreThatDidNotArriveCanBeSentAgain) {
    GameDriver game{seasonedPlayer(2)};
    // The failure is set for kAny and not for one script, so the board's request fails as well as
    // the score's. The tournament must still be playable from a board that could not load.
    game.http().answers[ScriptedHttp::kAny] = {.failed = true};
    openBoard(game, kTournament);
    flyTournament(game, 40);
    EXPECT_EQ(game.text("Results/status"), Texts::errorSubmittingScore);

    // The answers are cleared before the resend, so this time the score of 40 can arrive. Retry
    // then leads back to the board, where the own row has to show it.
    game.http().answers.clear();
    game.tap("Results/resend");
    tapWhenReady(game, "Results/retry");
    game.waitFor("ownRow");
    EXPECT_EQ(game.text("ownRow/score"), "40");
}

TEST(Boards, PlayersOfASharedServiceSeeEachOtherButNotEachOthersIds) {
    const auto service = std::make_shared<SharedServer>();
    // Each round destroys its game, while the shared pointer keeps the service and its scores
    // alive. The first player therefore sees 1 row and no masked id, and the second sees 2 rows,
    // one of them with the other player's id masked.
    for (std::size_t player = 1; player <= 2; ++player) {
        GameSetup setup = seasonedPlayer(2, player);
        setup.server = service;
        GameDriver game{setup};
        openBoard(game, kTournament);
        flyTournament(game, 100 * static_cast<int>(player));
        game.tap("Results/home");
        openCompetition(game, GameMode::events);
        winChallenge(game);
        game.tap("Results/home");

        for (const BoardNames* board : {&kTournament, &kEvents}) {
            openBoard(game, *board);
            EXPECT_EQ(rowsShown(game).size(), player);
            EXPECT_EQ(game.showsText("ID******"), player == 2);
            leaveBoard(game, *board);
        }
    }
}

TEST(Boards, ASharedServerPaysAnAwardOnce) {
    const auto service = std::make_shared<SharedServer>();
    GameSetup setup = seasonedPlayer(1);
    setup.server = service;
    GameDriver game{setup};
    openCompetition(game, GameMode::events);
    winChallenge(game);
    game.tap("Results/home");

    // The shared server has a time of its own, and that is what is moved here instead of
    // game.clock().
    service->now += static_cast<std::int64_t>(kWeek);
    openBoard(game, kEvents);
    const int coins = game.coins();
    tapWhenReady(game, "claim");
    game.wait(1);
    EXPECT_EQ(game.coins(), coins + 2000);
    // The claimed award is gone, and the new week has no scores yet, so the board falls back to
    // its message.
    EXPECT_EQ(game.text("board/message"), Texts::noScoresInfo);
}

TEST(Boards, ASignInAfterPlayKeepsTheStandingAndTheAwardOfTheIdsUsed) {
    for (const BoardNames* board : {&kTournament, &kEvents}) {
        SCOPED_TRACE(board->screen);
        GameSetup setup = seasonedPlayer(1);
        // The new callback first runs the one it replaces, then takes back only the sign-in. The
        // capture copies the old callback before the assignment overwrites it.
        setup.record = [seasoned = setup.record](SaveState& state) {
            seasoned(state);
            state.googleSignIn = false;
        };
        setup.config.playerName = "Amelia";
        GameDriver game{setup};
        openBoard(game, *board);
        postOwnScore(game, *board, 10);
        leaveBoard(game, *board);
        // The events board goes by ePlayerID and the tournament by tPlayerID, so the id to watch
        // depends on the board.
        const auto idUsed = [board] {
            return board == &kEvents ? savedState().ePlayerID : savedState().tPlayerID;
        };
        const std::string id = idUsed();

        // Opening the leaderboard signs the player in. The names change to the signed-in one for
        // both competitions, but the id must stay, because the score already posted and its award
        // belong to it.
        game.tap("MainMenu/leaderboard");
        game.back();
        ASSERT_TRUE(savedState().googleSignIn);
        EXPECT_EQ(idUsed(), id);
        EXPECT_EQ(savedState().tPlayerName, "Amelia");
        EXPECT_EQ(savedState().ePlayerName, "Amelia");

        openBoard(game, *board);
        EXPECT_TRUE(game.isShown("ownRow"));
        EXPECT_FALSE(game.showsText("ID******"));
        leaveBoard(game, *board);
        game.clock().now += kWeek;
        openBoard(game, *board);
        const int coins = game.coins();
        tapWhenReady(game, "claim");
        game.wait(0.5F);
        EXPECT_GT(game.coins(), coins);
    }
}

TEST(Boards, TheLogHoldsNoTokenAndNoWholeId) {
    GameSetup setup = seasonedPlayer(1);
    setup.record = [](SaveState& state) {
        // Known values are planted so that the log can be searched for them. Masking keeps the
        // first two and the last two characters: ID12345678 becomes ID******78.
        state.tPlayerID = state.tPlayerName = "ID12345678";
        state.deviceToken = "secret";
    };
    testing::internal::CaptureStderr();
    platform::setVerbose(true);
    GameDriver game{setup};
    postOwnScore(game, kTournament, 10);
    openBoard(game, kTournament);
    EXPECT_TRUE(game.isShown("ownRow"));
    leaveBoard(game, kTournament);
    openAward(game, kChristmas);
    game.tap("claim");
    // Verbose logging outlasts this test's objects, so it is switched off again for the tests that
    // follow.
    platform::setVerbose(false);
    const std::string log = testing::internal::GetCapturedStderr();

    // These two finds show that ids were logged at all. Without them, the checks below would pass
    // on an empty log.
    EXPECT_NE(log.find("userid: ID******78"), std::string::npos);
    EXPECT_NE(log.find("Userid: ID******78"), std::string::npos);
    EXPECT_EQ(log.find("12345678"), std::string::npos);
    EXPECT_EQ(log.find("secret"), std::string::npos);
}

TEST(Boards, EveryReplyWithoutRowsEndsInAMessage) {
    for (const BoardNames* board : kBoards) {
        GameDriver game{seasonedPlayer(1)};
        // When the probe fails, the game must not even ask for the board, which is why no post to
        // its script is expected below.
        game.http().answers[ScriptedHttp::kProbe] = {.failed = true};
        openBoard(game, *board);
        EXPECT_EQ(game.text("board/message"),
                  board == &kChristmas ? Texts::couldNotConnectString : Texts::tournamentNoInternetMsg);
        EXPECT_TRUE(game.http().postsTo(board->boardScript).empty());

        // "norecords" and "[]" both mean a board without scores. "nullerror" has a message of its
        // own, while a failed request, an empty reply and text that is no board, such as "<html>",
        // share one.
        const std::pair<ScriptedHttp::Answer, std::string> cases[] = {
            {{.failed = true}, Texts::tEmptyErrorMsg},
            {{"nullerror"}, Texts::tNullErrorMsg},
            {{""}, Texts::tEmptyErrorMsg},
            {{"norecords"}, Texts::noScoresInfo},
            {{"<html>"}, Texts::tEmptyErrorMsg},
            {{"[]"}, Texts::noScoresInfo}};
        for (const auto& [answer, message] : cases) {
            SCOPED_TRACE(board->screen + ": " + answer.text.value_or("no answer"));
            leaveBoard(game, *board);
            // Assigning the whole map also drops the failing probe set above, so the board's own
            // answer is what counts from here on.
            game.http().answers = {{board->boardScript, answer}};
            openBoard(game, *board);
            EXPECT_EQ(game.text("board/message"), message);
            EXPECT_FALSE(game.isShown("board/loading"));
        }
    }
}

TEST(Boards, TheResetTimeTheOwnRowAndTheHeadingsReadInThePlayersLanguage) {
    const struct {
        platform::Language language;
        const char* resets;
        const char* ownRow;
        const char*
            prizeColumn;  // it also gives each row's country, which the country tab's word does not name
        bool onOneLine;   // where the column is wide enough
    } cases[] = {
        {platform::Language::english, "4d 12h", "ME (YOU)", "PRIZE / COUNTRY", false},
        {platform::Language::japanese, "4日12時間", "ME（あなた）", "報酬／\u200B国", true},
        {platform::Language::chinese, "4天12小时", "ME（你）", "奖励/地区", true},
        {platform::Language::russian, "4\u00A0дн 12\u00A0ч", "ME\u00A0(ты)", "ПРИЗ / СТРАНА", false},
        {platform::Language::korean, "4일 12시간", "ME (나)", "보상 / 국가", true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(platform::languageCode(test.language));
        GameSetup setup = seasonedPlayer(1);
        setup.language = test.language;
        GameDriver game{setup};
        // The reply gives the remaining time in one fixed form, "4d 12h", whatever the language.
        // The game has to rewrite it, for example as "4日12時間".
        game.http().answers[kTournament.boardScript] = {
            R"([{"tournamenttype": "global", "rank": 1, "name": "ME", "player": "yes", "resets": "4d 12h"}])"};
        openBoard(game, kTournament);
        EXPECT_EQ(game.text("resets"), test.resets);
        EXPECT_EQ(game.text("ownRow/name"), test.ownRow);
        const auto& headings = game.find("ranking/headings")->children();
        const auto prize = std::ranges::find_if(headings, [&test](const std::unique_ptr<Object>& heading) {
            return heading->get<Label>()->text == test.prizeColumn;
        });
        // An ASSERT is needed here, because the iterator is dereferenced on the next line.
        ASSERT_NE(prize, headings.end());
        Label& words = *(*prize)->get<Label>();
        // A text area lower than two lines of the shown size holds a single line: at a size of 20,
        // the limit is a height of 40.
        EXPECT_EQ(words.textArea().size().y < 2 * words.shownSize(), test.onOneLine);
    }
}

TEST(Boards, ARowShowsItsPrizeOrElseItsCountryAndTrustsNoPlane) {
    GameDriver game{seasonedPlayer(1)};
    // The "moon" row belongs to neither tab, so two rows remain and the country tab stays empty.
    // Its "3d" must not count either: the time shown is "2d", from the later of the two global
    // rows.
    game.http().answers[kTournament.boardScript] = {R"([
        {"tournamenttype": "global", "planeid": 13, "winnings": 50, "country": "NZ", "resets": "1d"},
        {"tournamenttype": "global", "planeid": -1, "country": "JP", "resets": "2d"},
        {"tournamenttype": "moon", "resets": "3d"}])"};
    openBoard(game, kTournament);

    const auto rows = rowsShown(game);
    ASSERT_EQ(rows.size(), 2);
    // The first row has both winnings and a country, and the winnings are what it shows; the
    // second has only a country. Plane -1 matches no plane and gets the null sprite.
    EXPECT_TRUE(rows[0]->coinImg->isShown() && !rows[0]->countryText->isLive());
    EXPECT_TRUE(rows[0]->vehicleImg->hasExtraPart());
    EXPECT_TRUE(!rows[1]->coinImg->isShown() && rows[1]->countryText->isLive());
    EXPECT_EQ(rows[1]->vehicleImg->picture(), PlaneIcon::nullSprite);
    EXPECT_EQ(game.text("resets"), "2d");

    game.tap("countryTab");
    EXPECT_EQ(game.text("board/message"), Texts::noScoresInfo);
    game.tap("globalTab");
    EXPECT_EQ(rowsShown(game).size(), 2);
}

TEST(Boards, AFullBoardIsDraggedToItsLastRow) {
    GameDriver game{seasonedPlayer(1)};
    // The scores fall from 1000 to 951 without a tie, so the fiftieth row is the last one.
    for (int i = 0; i < 50; ++i) postRival(game, kTournament, std::to_string(i), 1000 - i);
    openBoard(game, kTournament);
    for (int swipe = 0; swipe < 10; ++swipe) game.drag({0, -100}, {0, 120});
    game.wait(2);

    const Object& list = *game.find("board/list");
    const Object& last = rowsShown(game).at(49)->object();
    // Position less half the height gives the bottom edge. The last row's edge must meet the
    // list's to within one unit, so the row is neither cut off nor dragged past the end.
    EXPECT_NEAR(last.worldPosition().y - last.rectSize().y / 2,
                list.worldPosition().y - list.rectSize().y / 2, 1);
}

TEST(Boards, AReplyOfManyRowsKeepsTheTopPlacesAndTheOwnRow) {
    std::string rows = "[";
    // Only the row of rank 120 is marked as the player's, far below the places that are kept.
    for (int i = 1; i <= 120; ++i) {
        rows += fmt::format(R"({{"tournamenttype": "global", "rank": {}, "name": "P{}", "player": "{}"}},)",
                            i, i, i == 120 ? "yes" : "no");
    }
    std::string empties = "[";
    for (int i = 0; i < 100'000; ++i) empties += "{},";
    // Each element was added with a comma after it; turning the last comma into the bracket closes
    // both arrays as valid JSON.
    rows.back() = empties.back() = ']';
    // The first reply keeps 50 top places plus the own row, 51 in all. The 100,000 empty objects
    // contain no own row, so 50 are kept.
    const std::pair<std::string, std::size_t> cases[] = {{rows, 51}, {empties, 50}};
    for (const auto& [reply, kept] : cases) {
        GameDriver game{seasonedPlayer(1)};
        game.http().answers[kEvents.boardScript] = {reply};
        openBoard(game, kEvents);
        const auto shown = rowsShown(game);
        ASSERT_EQ(shown.size(), kept);
        if (kept == 51) {
            EXPECT_EQ(shown.back()->rankText->text, "120.");
        }
    }
}

TEST(Boards, AnAwardIsAddedToTheBalanceEvenAfterThePlayerHasLeft) {
    for (const BoardNames* board : kBoards) {
        SCOPED_TRACE(board->screen);
        GameDriver game{seasonedPlayer(1)};
        openAward(game, *board);
        // The 7 are the points added below while the claim is still unanswered. With 300 coins and
        // winnings of 2000, the end must be 300 + 7 + 2000 = 2307; a balance remembered from
        // before the claim would lose the 7.
        const int expected = game.coins() + 7 + std::stoi(game.text("winnings"));
        // The answer takes 120 frames, so the player has left the board before it comes.
        game.http().answers[board->claimScript] = {.frames = 120};
        game.tap("claim");
        EXPECT_FALSE(game.isShown("claim"));
        leaveBoard(game, *board);
        ScoreHandler::instance->increaseSpecialPoints(7);
        game.wait(3);
        EXPECT_EQ(game.coins(), expected);
        // One paid tournament award leaves one tournament entry; an award from either of the other
        // boards leaves none.
        EXPECT_EQ(savedState().tournamentEntries, board == &kTournament ? 1 : 0);
    }
}

TEST(Boards, AFailedClaimPaysNothingAndIsOfferedAgain) {
    for (const BoardNames* board : kBoards) {
        SCOPED_TRACE(board->screen);
        GameDriver game{seasonedPlayer(1)};
        openAward(game, *board);
        const int coins = game.coins();
        // The reply has to match exactly: "done" with a line break after it does not count as done
        // and is reported as a contact error. After each message is closed, the claim must be on
        // offer again.
        for (const auto& [reply, message] : {std::pair{"updateerror", Texts::errorAwardingCoins},
                                             {"done\n", Texts::errorContactingServer}}) {
            game.http().answers[board->claimScript] = {reply};
            tapWhenReady(game, "claim");
            game.wait(0.5F);
            EXPECT_TRUE(game.showsText(message));
            game.tap(board->screen + "/ok");
        }
        EXPECT_EQ(game.coins(), coins);
    }
}

TEST(Boards, AClaimWhoseAnswerWasLostIsOfferedAgainAndPaidOnce) {
    for (const bool restarted : {false, true}) {
        for (const BoardNames* board : kBoards) {
            SCOPED_TRACE(board->screen + (restarted ? ", after a restart" : ""));
            GameDriver game{seasonedPlayer(1)};
            openAward(game, *board);
            const int winnings = std::stoi(game.text("winnings"));
            int expected = game.coins() + winnings;
            // The game cannot tell whether the claim went through, so it reports an error and has
            // to keep the award open for another try.
            game.http().answers[board->claimScript] = {.lost = true};
            game.tap("claim");
            game.wait(0.5F);
            EXPECT_TRUE(game.showsText(Texts::errorContactingServer));
            game.tap(board->screen + "/ok");

            game.http().answers.erase(board->claimScript);
            if (restarted) {
                game.restart();
                openBoard(game, *board);
                // The sum is worked out anew from the balance after the restart, so that only the
                // award itself is measured.
                expected = game.coins() + winnings;
            }
            tapWhenReady(game, "claim");
            game.waitFor("rewardPopup");
            EXPECT_EQ(game.coins(), expected);
            EXPECT_EQ(savedState().tournamentEntries, board == &kTournament ? 1 : 0);

            if (board != &kTournament) {  // whose country award comes next
                leaveBoard(game, *board);
                openBoard(game, *board);
                EXPECT_FALSE(game.isShown("claim")) << "once paid, it is offered no more";
            }
        }
    }
}

TEST(Boards, AnAwardThatIsAnsweredTwiceIsPaidAndAnnouncedOnce) {
    for (const BoardNames* board : kBoards) {
        SCOPED_TRACE(board->screen);
        GameDriver game{seasonedPlayer(1)};
        // The award's id comes under a different key on the events board than on the other two.
        const char* idKey = board == &kEvents ? "eventid" : "tournamentid";
        game.http().answers = {
            {board->boardScript, {fmt::format(R"([{{"award": "yes", "winnings": 500, "{}": "7"}}])", idKey)}},
            {board->claimScript, {"done"}}};
        openBoard(game, *board);
        const int coins = game.coins();
        tapWhenReady(game, "claim");
        game.waitFor("rewardPopup");
        EXPECT_EQ(game.text("rewardPopup"), "500 COINS REWARDED");
        // The first popup has to be gone before the next claim, or it would be taken for a second
        // announcement.
        game.wait(4);

        // The scripted board offers award 7 again and the claim is answered "done" again, so the
        // game itself has to know that it has paid this one. The second claim is still posted,
        // which makes two posts, but adds no coins and no error.
        tapWhenReady(game, "claim");
        EXPECT_FALSE(game.waitUntil([&] { return game.isShown("rewardPopup"); }, 2));
        EXPECT_FALSE(game.showsText(Texts::errorContactingServer));
        EXPECT_EQ(game.coins(), coins + 500);
        EXPECT_EQ(game.http().postsTo(board->claimScript).size(), 2);
    }
}

TEST(Boards, NegativeWinningsTakeNothing) {
    GameDriver game{{.coins = 300}};
    // Taken as they stand, winnings of -50 would lower a balance of 300 to 250. The claim still
    // ends in the usual popup, with the balance unchanged.
    game.http().answers = {{kEvents.boardScript, {R"([{"award": "yes", "winnings": -50}])"}},
                           {kEvents.claimScript, {"done"}}};
    openBoard(game, kEvents);
    const int coins = game.coins();
    game.tap("claim");
    game.waitFor("rewardPopup");
    EXPECT_EQ(game.coins(), coins);
}

TEST(ChristmasBoard, ListsOnlyChristmasScoresAndKeepsThemWhenAReloadFails) {
    GameDriver game{seasonedPlayer(1)};
    // Ada's tournament score must not turn up on the Christmas board, where Noel is expected to be
    // the only row.
    postRival(game, kTournament, "Ada", 500);
    postRival(game, kChristmas, "Noel", 70);
    openBoard(game, kChristmas);
    leaveBoard(game, kChristmas);
    // The first visit has loaded the rows. When the second fails, they stay in place, and the
    // error appears in the separate notice instead of replacing the list.
    game.http().answers[kChristmas.boardScript] = {.failed = true};
    openBoard(game, kChristmas);
    EXPECT_EQ(standings(game), Words{"#1 Noel 70"});
    EXPECT_EQ(game.text("notice"), Texts::tEmptyErrorMsg);
}

TEST(ChristmasBoard, AnAwardClaimedOnTheResultsGivesWayToTheRunJustPosted) {
    GameDriver game{seasonedPlayer(1)};
    openAward(game, kChristmas);
    // The popup is closed without claiming, so the award is still due when the results of the next
    // run appear.
    game.tap("boardPopup/close");
    tapWhenReady(game, "ChristmasBriefing/play");
    crashToResults(game, "ChristmasResults");
    game.waitFor("ChristmasResults/claim", 20);

    const int coins = game.coins();
    tapWhenReady(game, "claim");
    // Once the award is claimed, the results go on to the board with the run's own row, while the
    // popup is still up.
    game.waitFor("ChristmasResults/ownRow");
    EXPECT_TRUE(game.isShown("rewardPopup"));
    EXPECT_EQ(game.coins(), coins + 2000);
    // The coin display on the results must follow the award as well, not just the balance behind
    // it.
    EXPECT_EQ(game.text("ChristmasResults/coins"), std::to_string(game.coins()));
}

}  // namespace
}  // namespace skyrend::lab
