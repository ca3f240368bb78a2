-- Posts one kind of request as random players; prints requests a second, the 99th percentile in ms, and failures.
local players = 100000
local posts = 0
local kinds = {
    match = { "gamerequestv2.php", function() return "&planeid=1&betamount=100&noofopponents=24" end },
    board = { "leaderboardrequest.php", function() return "" end },
    -- Scores creep upwards, so that most posts beat the player's best and have to be written.
    score = { "savegame_tournament.php", function()
        posts = posts + 1
        return "&planeid=1&finalscore=" .. (50000 + posts + math.random(5000))
    end },
}
local kind

function init(args)
    kind = kinds[args[1]]
end

function request()
    local id = string.format("ID%08d", math.random(0, players - 1))
    local body = "userid=" .. id .. "&playername=" .. id .. "&platform=android&appversion=1" .. kind[2]()
    return wrk.format("POST", "/skyrend/" .. kind[1], { ["Content-Type"] = "application/x-www-form-urlencoded" }, body)
end

function done(summary, latency)
    local e = summary.errors
    print(string.format("figures %.0f %.1f %d", summary.requests / summary.duration * 1e6,
        latency:percentile(99) / 1000, e.connect + e.read + e.write + e.status + e.timeout))
end
