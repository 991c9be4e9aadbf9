#pragma once

#include <deque>
#include <mutex>

#include "data/store/sql_connection.h"

// Lets the main thread and a worker take turns on the one connection. Queued steps always run before any later use,
// so the file sees every write in the order in which the game made it. A step may use the connection again, as the
// writes inside one transaction do.
class SharedConnection {
public:
    using Step = std::function<void(SqlConnection&)>;

    explicit SharedConnection(const std::filesystem::path& path,
                              SqlConnection::Sharing sharing = SqlConnection::Sharing::Shared)
        : m_Connection(path, sharing) {}

    void Use(const Step& step);
    // The step must not throw.
    void Queue(Step step);
    // Runs what is queued, and gives the connection to a caller that knows no worker will want it.
    SqlConnection& Settle();

private:
    void RunQueued();

    std::recursive_mutex m_Turn;
    std::deque<Step> m_Queued;
    SqlConnection m_Connection;
};
