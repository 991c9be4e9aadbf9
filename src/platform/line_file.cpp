#include "platform/line_file.h"

#include <fstream>
#include <utility>

LineFile::LineFile(std::filesystem::path path, size_t limitBytes)
    : m_Path(std::move(path)), m_LimitBytes(limitBytes), m_Writer([this] { WriteUntilClosed(); }) {}

LineFile::~LineFile() {
    {
        const std::scoped_lock lock(m_Mutex);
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
    for (const std::string& line : lines) {
        std::error_code missing;
        const uintmax_t size = std::filesystem::file_size(m_Path, missing);
        if (!missing && size + line.size() >= m_LimitBytes)
            std::filesystem::rename(m_Path, m_Path.string() + ".old", missing);
        std::ofstream(m_Path, std::ios::app) << line << '\n';
    }
}
