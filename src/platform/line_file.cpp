/*
 * Append only queues a line, and the writer thread takes the whole queue and writes it with the
 * lock released, so callers do not wait for the disk. m_Mutex guards the queue and both flags, and
 * m_Changed wakes the writer as well as ReadLines.
 */
#include "platform/line_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <utility>

namespace {

// Created with the owner's rights only; an existing one is given them.
void MakePrivate(const std::filesystem::path& path) {
    if (const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600); descriptor >= 0) {
        // The mode given to open counts only for a new file, so an existing one needs this call.
        fchmod(descriptor, 0600);
        close(descriptor);
    }
}

}  // namespace

LineFile::LineFile(std::filesystem::path path, size_t limitBytes)
    : m_Path(std::move(path)), m_LimitBytes(limitBytes), m_Writer([this] { WriteUntilClosed(); }) {}

LineFile::~LineFile() {
    {
        const std::scoped_lock lock(m_Mutex);
        // Set under the lock, so the writer cannot miss it between its check and its wait.
        m_Closing = true;
    }
    m_Changed.notify_all();
    m_Writer.join();
}

void LineFile::Append(std::string line) {
    const std::scoped_lock lock(m_Mutex);
    m_Waiting.push_back(std::move(line));
    m_Changed.notify_all();
}

std::vector<std::string> LineFile::ReadLines() {
    std::unique_lock lock(m_Mutex);
    // An empty queue is not enough, as the batch just taken may still be on its way to the file.
    m_Changed.wait(lock, [this] { return m_Waiting.empty() && !m_Writing; });
    std::vector<std::string> lines;
    std::ifstream file(m_Path);
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
}

void LineFile::WriteUntilClosed() {
    std::unique_lock lock(m_Mutex);
    while (!m_Closing || !m_Waiting.empty()) {
        m_Changed.wait(lock, [this] { return m_Closing || !m_Waiting.empty(); });
        const std::vector<std::string> lines = std::exchange(m_Waiting, {});
        m_Writing = true;
        lock.unlock();
        Write(lines);
        lock.lock();
        m_Writing = false;
        m_Changed.notify_all();
    }
}

void LineFile::Write(const std::vector<std::string>& lines) const {
    MakePrivate(m_Path);
    for (const std::string& line : lines) {
        std::error_code missing;
        const uintmax_t size = std::filesystem::file_size(m_Path, missing);
        // With a limit of 100, a file of 90 bytes and a line of 10 rotate, leaving room for the
        // line break.
        if (!missing && size + line.size() >= m_LimitBytes) {
            std::filesystem::rename(m_Path, m_Path.string() + ".old", missing);
            MakePrivate(m_Path);
        }
        std::ofstream(m_Path, std::ios::app) << line << '\n';
    }
}
