#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "server/awards.h"
#include "server/boards.h"
#include "server/database.h"
#include "server/form.h"
#include "server/matches.h"

namespace skyrend::server {

enum class Status {
    ok = 200,
    badRequest = 400,
    notFound = 404,
    wrongMethod = 405,
    tooLarge = 413,
    failed = 500
};

struct Response {
    Status status = Status::ok;
    std::string text;
    std::string fault;  ///< why the service itself failed; for the log, not for the caller
};

struct ServiceOptions {
    std::filesystem::path databaseFile;  ///< or ":memory:"
    std::function<std::int64_t()> utcSeconds;
    std::uint32_t seed = 0;
    HousePilots housePilots;
};

/// The game's back end: answers the eleven scripts. For one thread at a time; several services may
/// share a database file.
class Service {
public:
    /// The name of the database within a data folder.
    static constexpr const char* kDatabaseName = "service.db";

    /// Throws if the database cannot be opened.
    explicit Service(ServiceOptions options);
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    /// Answers a post to a path such as "/skyrend/getdeviceid.php" from a player in `country`.
    /// Whatever is answered "done" has been committed.
    Response answer(std::string_view path, const Form& form, std::string_view country);

private:
    /// A post whose sender is known.
    struct Call {
        const Form& form;
        Player player;
    };
    using Script = std::string (*)(Service&, const Call&);

    static Script scriptAt(std::string_view path);
    std::string requestMatch(const Call& call, MatchKind kind);
    std::string saveMatch(const Call& call, MatchKind kind);
    std::string requestBoard(const Call& call, Board board);
    std::string saveScore(const Call& call, Board board);
    std::string collectAward(const Call& call, std::initializer_list<Board> boards);
    std::string registerDevice(const Call& call);

    std::function<std::int64_t()> utcSeconds_;
    Database database_;
    Matches matches_;
    Boards boards_;
    Awards awards_;
};

}  // namespace skyrend::server
