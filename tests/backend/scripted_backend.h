#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A real web server on loopback that answers every request as the test says: with a status and a body, or with one
// of the faults of a hostile or broken server.
class ScriptedBackend {
public:
    enum class Fault {
        None,
        Hang,        // never answers
        Drop,        // closes the connection halfway through the answer
        CloseEarly,  // closes it once the headers are out, before any of the body
        Trickle,     // sends a byte every 50 ms
        Huge,        // a body of 200 MB
        Redirect,    // sends the client to another host
    };
    struct Seen {
        std::string method;
        std::string target;                          // path and query, as sent
        std::map<std::string, std::string> headers;  // the last value of each name
        int tokenHeaders = 0;
        std::string body;
    };

    ScriptedBackend();
    ~ScriptedBackend();

    std::string Url() const;
    void Answer(int status, std::string body);
    // The next requests get these bodies with status 200, one each, before the standing answer.
    void AnswerInTurn(std::vector<std::string> bodies);
    // Requests whose path starts with `path` get this body with status 200, before any other answer.
    void AnswerAt(std::string path, std::string body);
    void Fail(Fault fault);
    std::vector<Seen> TakeRequests();

private:
    struct Server;
    std::unique_ptr<Server> m_Server;
};
