/*
 * Starts the server from its command line and keeps it up until SIGTERM or SIGINT arrives. The
 * options are parsed into one structure, from which the service and then the HTTP server in front
 * of it are built, while the main thread just waits for a signal. On the way out they are
 * destroyed in reverse, so that no request reaches a service that is gone. A fault thrown during
 * the start ends in main, which prints it and returns 1.
 */
#include <fmt/core.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <ctime>
#include <fstream>
#include <random>
#include <sstream>

#include "platform/posix/asset_folder.h"
#include "server/http/http_server.h"
#include "server/service.h"

namespace skyrend::server {
namespace {

constexpr unsigned kMostConnections = 60'000;

struct Arguments {
    HttpOptions http;
    std::string dataFolder;
    std::string certificateFile;
    std::string keyFile;
};

// CLI11 keeps references to these fields and fills them only when main parses, so the structure
// must stay where it is until then.
void describe(CLI::App& app, Arguments& arguments) {
    app.add_option("--listen", arguments.http.listen, "HOST:PORT to listen on")->capture_default_str();
    app.add_option("--data-dir", arguments.dataFolder, "Folder of the database")->required();
    auto* certificate =
        app.add_option("--cert", arguments.certificateFile, "PEM certificate; turns HTTPS on");
    auto* key = app.add_option("--key", arguments.keyFile, "PEM key of the certificate");
    // Each option demands the other, so later code need only test for the certificate.
    certificate->needs(key);
    key->needs(certificate);
    // CLI11 takes an empty result as approval and anything else as the error to show.
    app.add_option("--country", arguments.http.country, "Two-letter country of the players")
        ->check([](const std::string& code) { return isCountryCode(code) ? "" : "must be two letters"; });
    app.add_option("--country-header", arguments.http.countryHeader,
                   "Header in which a trusted proxy names a player's country");
    app.add_option("--connections", arguments.http.connections,
                   "Connections held at once; a newcomer beyond them ends an idle or slow one")
        ->capture_default_str()
        ->check(CLI::Range(1U, kMostConnections));
    app.add_option("--per-address", arguments.http.connectionsPerAddress,
                   "Connections that one address may hold at once; raise it behind a proxy")
        ->capture_default_str()
        ->check(CLI::Range(1U, kMostConnections));
}

std::string readFile(const std::string& path) {
    std::ostringstream text;
    // Inserting a stream buffer that yields no characters sets the fail bit, so this one test
    // catches both a file that did not open and an empty one.
    if (!(text << std::ifstream(path).rdbuf()))
        throw std::runtime_error(path + ": cannot be read, or is empty");
    return text.str();
}

/// The usual limit of 1,024 open files is fewer than the connections that the server takes.
void allowManyConnections() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
    // A process may raise its soft limit as far as the hard one without privileges. If that fails,
    // the server simply runs with the old limit.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

/// Must come before any thread starts, so that the signals reach none but the waiting one.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    // Threads started later inherit this mask. sigwait needs the signals blocked too: otherwise
    // their default action would end the process without running any destructor.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

void logLine(std::string_view line) {
    // Unlike fmt::print this does not throw: a full or closed log must not stop the service.
    std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
    // Output to a file or pipe is buffered in blocks, so without the flush lines would show up
    // late.
    std::fflush(stdout);
}

void serve(Arguments arguments) {
    const sigset_t stopSignals = blockStopSignals();
    // Writing to a pipe or socket whose reader has gone would otherwise kill the process.
    std::signal(SIGPIPE, SIG_IGN);
    allowManyConnections();
    if (!arguments.certificateFile.empty()) {
        arguments.http.certificate = readFile(arguments.certificateFile);
        arguments.http.key = readFile(arguments.keyFile);
    }
    arguments.http.log = logLine;

    ServiceOptions options;
    options.databaseFile = std::filesystem::path(arguments.dataFolder) / Service::kDatabaseName;
    options.utcSeconds = [] { return std::time(nullptr); };
    options.seed = std::random_device{}();
    // A missing or bad file throws here, before the server starts to listen.
    options.housePilots = HousePilots::load(platform::findAssetFolder() / HousePilots::kAssetPath);
    Service service(std::move(options));
    const HttpServer server(service, std::move(arguments.http));
    logLine("listening on " + server.baseUrl());

    int received = 0;
    sigwait(&stopSignals, &received);
    logLine("stopping");
}

}  // namespace
}  // namespace skyrend::server

int main(int argc, char** argv) try {
    CLI::App app("The shared back end of Skyrend: matches, boards and awards.", "skyrend-server");
    skyrend::server::Arguments arguments;
    skyrend::server::describe(app, arguments);
    // On a bad option or --help this macro prints the text and returns from main itself, so
    // nothing below it runs.
    CLI11_PARSE(app, argc, argv);
    skyrend::server::serve(std::move(arguments));
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "skyrend-server: %s\n", error.what());
    return 1;
}
