#pragma once

#include <memory>
#include <string>
#include <vector>

// A real web server on loopback that serves whatever files a test gives it, and 404 for the rest.
class FileHost {
public:
    FileHost();
    ~FileHost();

    std::string Url(const std::string& path = "") const;
    void Put(const std::string& path, std::string bytes);
    // A GET of this path gets the first half of its file and then nothing more for as long as the host lives.
    void Stall(const std::string& path);
    // As "GET /path", oldest first, since the last call.
    std::vector<std::string> TakeRequests();

private:
    struct Server;
    std::unique_ptr<Server> m_Server;
};
