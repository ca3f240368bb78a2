#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace skyrend {

/// Everything the game remembers about the player that has no preference key of its own.
///
/// The names and the order of the fields are those of the stored document. Reserved fields are stored and
/// read back, and mean nothing to the game. Moments are 100-ns ticks of the local clock.
struct SaveState {
    static constexpr std::size_t kEventCount = 10;
    static constexpr int kNoEvent = 1000;

    // Mirrors of the flown plane and of keys of their own; written every frame, never read.
    std::string plane = "Glider";
    float turnSpeed = 180;
    float speed = 6;
    float firerate = 0.05f;
    int flareCount = 2;
    int bonusSTime = 7;
    int bonusBTime = 7;
    int bonusATime = 7;
    int controllerIndex = 0;

    // Reserved.
    std::string playerID = "NAME";
    int winCount = 0;
    bool fromMenu = true;
    bool win = false;
    bool draw = false;
    int coinsEarned = 0;
    std::string player2Name = "Player2";
    std::string player2Plane = "Glider";
    int player1Score = 0;
    int player2Score = 0;

    // Rewarded videos, the hangar and the daily bonus.
    int rewardAdId = 0;                ///< what the running video pays; 0 none
    std::uint64_t gameStartTime2 = 0;  ///< reserved
    bool offerTime = false;            ///< reserved
    bool firstTimeOffer = true;        ///< reserved
    float timeForSpOffer = 0;          ///< reserved
    int vipPlaneSelected = 0;          ///< 1-based page of the special tab; 0 none
    std::string lastLoginDate;         ///< the day of the last coin bonus

    // The plane of the day and its trial.
    bool isTrial = false;
    int trailPlaneSelected = 0;       ///< reserved
    int trialPlaneTries = 0;          ///< runs left in the trial
    int minsToTry = 10;               ///< reserved
    std::uint64_t trytime = 0;        ///< when the trial began; 0 sets it at the next check
    std::uint64_t gameStartTime = 0;  ///< when the offer began
    bool planeTried = false;          ///< during the current offer
    float timeForNewTrialPlane = 0;   ///< seconds the offer lasts
    std::string todayShopItem;        ///< name of the plane on offer
    std::string planeBeforeTrial;     ///< restored when the trial ends

    // The seasonal jet.
    bool USJetTrialOver = true;
    bool isUSJetTrial = false;
    std::uint64_t gameStartTimeUSJet = 0;  ///< when its free period began

    // The power of the flown plane.
    bool shieldPlaneSelected = false;
    bool flarePlaneSelected = false;
    int planeFlareCount = 10;  ///< flares of the flare plane
    bool shooterPlaneSelected = false;
    bool boosterPlaneSelected = false;
    bool shockwavePlaneSelected = false;
    bool laserPlaneSelected = false;
    bool invisiblePlaneSelected = false;

    // Online matches.
    std::string multiPlayerId = "PlayerID";  ///< the name shown to other players
    std::string multiPlayerProfilePicUrl;    ///< reserved
    std::string multiSocialId;               ///< the user id sent to the match server
    int multiWins = 0;                       ///< win points

    // The five-day daily reward.
    std::uint64_t dailyRewardTime = 0;  ///< when the last reward was claimed
    int rewardNo = 1;                   ///< the day of the streak that is claimed next
    bool rewardClaimed = false;

    // Options.
    bool overlay = true;  ///< show the objectives during a run
    bool darkMode = false;
    bool autoMode = false;          ///< always false
    int appearanceSetting = 1;      ///< 1 light, 2 dark
    bool showOverlayPopup = false;  ///< show the hint about the objectives

    // Tournaments and the games services.
    int tournamentEntries = 0;
    std::string tPlayerID;
    std::string tPlayerName;
    std::string tId;           ///< reserved
    std::string deviceToken;   ///< sent with posts; nothing sets it
    bool googleSignIn = true;  ///< try to sign in at start

    // Duels.
    int duelWins = 0;
    bool isDuelTrial = false;       ///< flown with a borrowed plane
    bool isDuelIncomplete = false;  ///< started and not finished

    // Event challenges.
    int checkEventNumber = 1;                        ///< the current challenge, 1 to 10
    std::uint64_t eventsRewardTime = 0;              ///< when the 24-hour period began; 0 begins it now
    bool eventExist = false;                         ///< a ladder has been drawn
    std::array<std::string, kEventCount> allEvents;  ///< goal of each challenge; empty until drawn
    std::array<bool, kEventCount> eventCompleted{};
    std::array<int, kEventCount> eventIndex{
        kNoEvent, kNoEvent, kNoEvent, kNoEvent, kNoEvent,
        kNoEvent, kNoEvent, kNoEvent, kNoEvent, kNoEvent};  ///< kind of each challenge
    int eventEntries = 0;                                   ///< challenges completed
    std::string ePlayerID;
    std::string ePlayerName;
    std::string eId;  ///< reserved

    // Goals of earlier event draws, kept so that a repeat can be drawn again.
    std::vector<std::string> lastSurvivalMission;
    std::vector<std::string> lastPowerupMission;
    std::vector<std::string> lastFlaresMission;
    std::vector<std::string> lastEvadesMission;
    std::vector<std::string> lastCoinsMission;

    // Career.
    bool isProMode = false;

    // Happy hours.
    bool isHHTriedOnce = false;         ///< the video was used in the current window
    bool isHH = false;                  ///< happy hours are running
    std::uint64_t hhTryTime = 0;        ///< when they began
    std::uint64_t hhGameStartTime = 0;  ///< when the 24-hour window began
    float hhTotalValidTime = 0;         ///< seconds the window lasts
    bool onceTriedHH = false;           ///< reserved
    bool startedHH = false;             ///< reserved
    std::uint64_t currentTicks = 0;     ///< reserved
    std::uint64_t startGameTimeHH = 0;  ///< reserved
    float oneDayTimeHH = 0;             ///< reserved
    std::string lastSavedDate;          ///< reserved

    // The current run.
    bool extraFlaresBought = false;

    // Christmas.
    bool isXmas2022 = false;   ///< the news banner was closed or used
    bool isFirstPlay = false;  ///< the drag hint is done
    bool isCoinsPlaneBought = false;

    bool operator==(const SaveState&) const = default;
};

}  // namespace skyrend
