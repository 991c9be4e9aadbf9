#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/time/date_time.h"

// What a test can make the local backend do wrong, to every request or to those whose path starts with `path`.
struct BackendFault {
    enum class Kind {
        None,
        Slow,         // answers after `seconds`
        Drop,         // closes the connection halfway through the answer
        ServerError,  // answers HTTP 500
        Truncated,    // sends the first half of the answer
        WrongTypes,   // an answer whose members are all of the wrong kind
    };
    Kind kind = Kind::None;
    float seconds = 0;
    std::string path;
};

// The backend that the game talks to when no server is configured: a real HTTP server on 127.0.0.1, on a free port,
// with a SQLite file of its own in the data folder. It keeps accounts and what they upload, serves the shipped
// configuration tables, hands out the mails, gift codes and endless seasons of its content file, and draws the
// pictures that the game's tables name by address.
class LocalBackend {
public:
    struct Settings {
        std::filesystem::path dataFolder;
        std::filesystem::path shippedTables;  // the packed database
        std::string content;                  // the JSON text of the content file
        std::string testerContent;            // more mails and gift codes, a tester's own: none ship with the game
        std::function<DateTime()> utcNow;     // called from the server's threads
        // Whether the identity service issued this ID token to this user; without it no federated sign-in succeeds.
        // Called from the server's threads.
        std::function<bool(const std::string& userId, const std::string& idToken)> verifyIdentity;
        // How long a connection has to send its whole request, and then to take its answer; a slower one is closed.
        float requestSeconds = 5;
        float answerSeconds = 30;
        // The SVG text of each picture it serves as PNG at "/images/" + its name + ".png".
        std::map<std::string, std::string, std::less<>> pictures;
    };

    // From the package, with the device's clock and the app's identity service. Main thread.
    static Settings GameSettings(const std::filesystem::path& dataFolder);

    static constexpr char kFileName[] = "local_backend.db";

    // Listening when it returns. Throws when the file, the tables or the content cannot be read, or no port is free.
    explicit LocalBackend(Settings settings);
    LocalBackend(const LocalBackend&) = delete;
    LocalBackend& operator=(const LocalBackend&) = delete;
    // Waits for the requests under way.
    ~LocalBackend();

    // "http://127.0.0.1:<port>", the base of every path.
    std::string Address() const;
    // Where the country lookup is answered.
    std::string CountryAddress() const;

    void SetFault(BackendFault fault);

private:
    struct Server;
    std::unique_ptr<Server> m_Server;
};
