#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A file that lines are appended to, in order, by a thread of its own. When it outgrows its limit it becomes
// "<name>.old", in place of the one before, so it never takes more than twice that. Lines that cannot be written are
// lost. The lines speak of the player, so the file is the owner's alone, as is one that an older build left readable.
class LineFile {
public:
    explicit LineFile(std::filesystem::path path, size_t limitBytes = 1 << 20);
    // Writes what is still waiting.
    ~LineFile();

    void Append(std::string line);
    // Waits for the lines so far, and reads the file back.
    std::vector<std::string> ReadLines();

private:
    void WriteUntilClosed();
    void Write(const std::vector<std::string>& lines) const;

    std::filesystem::path m_Path;
    size_t m_LimitBytes;
    std::mutex m_Mutex;
    std::condition_variable m_Changed;
    std::vector<std::string> m_Waiting;
    bool m_Writing = false;
    bool m_Closing = false;
    std::thread m_Writer;
};
