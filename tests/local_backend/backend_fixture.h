#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/reflect/json_value.h"
#include "local_backend/local_backend.h"
#include "support/engine_test.h"

// A local backend on loopback with a folder of its own, a fixed clock and a small content file, spoken to over
// real HTTP.
class LocalBackendTest : public EngineTest {
protected:
    using Query = std::vector<std::pair<std::string, std::string>>;

    struct Answer {
        int status = 0;  // 0: no whole answer came
        std::string body;
        Json json;

        int Success() const { return json["success"].AsInt(); }
        int Error() const { return json["error_code"].AsInt(); }
    };

    LocalBackendTest();
    ~LocalBackendTest() override;

    // Stops the server and starts it again on the same folder.
    void Restart();
    LocalBackend& Backend() { return *m_Backend; }

    // The token goes in the query and in the "token" header, as the game sends it.
    Answer Get(const std::string& path, const std::string& token = "", Query query = {});
    Answer Post(const std::string& path, const std::string& body, const std::string& token = "");
    // With the body's MD5 in the "hash" header, or the given one.
    Answer Upload(const std::string& path, const std::string& body, const std::string& token,
                  const std::optional<std::string>& hash = std::nullopt);

    // A new account as the create-player task makes it; its token.
    std::string CreatePlayer(const std::string& uid, const std::string& name = "guest");

    // When set, how long the client waits for an answer before it gives up, as a test of a slow backend wants; else
    // the client waits as long as the library's own limit allows, so that a loaded machine fails no ordinary call.
    std::optional<float> m_GiveUpAfter;
    DateTime m_Now = DateTime(2026, 2, 10, 12, 0, 0);
    // How long a connection may take to send its request, from the next Restart on.
    float m_RequestSeconds = LocalBackend::Settings().requestSeconds;
    std::filesystem::path m_ShippedTables;
    // A tester's mails and gift codes, from the next Restart on.
    std::string m_TesterContent;
    // The pictures it draws, from the next Restart on.
    std::map<std::string, std::string, std::less<>> m_Pictures;

private:
    LocalBackend::Settings Settings();
    Answer Send(const std::string& method, const std::string& target, const std::string& body,
                const std::vector<std::pair<std::string, std::string>>& headers);

    std::unique_ptr<LocalBackend> m_Backend;
};
