/*
 * Holds the preferences as one JSON object in memory and brings the file up to date from a
 * background thread. Setters and deletions go through Store::Change, which edits the object under
 * the values lock, raises the revision, marks it dirty and wakes the writer. Write turns the
 * object into text under that lock but does the disk work after releasing it, so a slow disk does
 * not hold up a setter. Flush and the destructor call the same Write from their own thread.
 */
#include "platform/preferences.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/services.h"
#include "platform/data_folder.h"
#include "platform/files.h"
#include "platform/json_file.h"

using nlohmann::json;

// The values, and the thread that keeps the file in step with them. Only the main thread changes them, so it reads
// them without the lock.
class Preferences::Store {
public:
    explicit Store(std::filesystem::path file) : m_File(std::move(file)) {
        m_Values = JsonFile::ReadObject(m_File).value_or(json::object());
        // Started only once the file is loaded, because the thread shares m_Values from here on.
        m_Writer = std::jthread([this](std::stop_token stop) { WriteChanges(stop); });
    }

    // A stop ends the writer's loop even with changes pending, so the last Write must come after
    // the join to pick them up.
    ~Store() {
        m_Writer.request_stop();
        m_Writer.join();
        Write();
    }

    // Null for a missing key.
    const json& Find(std::string_view key) const {
        // A shared null that can be returned by reference. It fails every type test in the
        // getters, which then give their fallback.
        static const json kMissing;
        const auto found = m_Values.find(key);
        return found == m_Values.end() ? kMissing : *found;
    }

    int Revision() const { return m_Revision; }

    void Set(std::string_view key, json value) {
        // JSON equality ignores the kind of number: 1 equals 1.0. Without the second test,
        // SetFloat of 1.0 over a stored integer 1 would be dropped, and GetFloat would go on
        // giving its fallback.
        if (const json& old = Find(key); old == value && old.is_number_float() == value.is_number_float()) return;
        Change([&](json& values) { values[key] = std::move(value); });
    }

    template <class Edit>
    void Change(Edit edit) {
        const std::scoped_lock lock(m_ValuesMutex);
        edit(m_Values);
        ++m_Revision;
        m_IsDirty = true;
        m_Changed.notify_one();
    }

    // False when the disk refused; the changes then stay pending.
    bool Write() {
        // Held through the whole write, so that Flush and the writer thread cannot put an older
        // text over a newer one. It is always taken before the values lock; the reverse order
        // could deadlock.
        const std::scoped_lock fileLock(m_FileMutex);
        std::unique_lock lock(m_ValuesMutex);
        // Cleared before the text is made, so a change that arrives during the disk write marks
        // the object dirty again and is not lost.
        if (!std::exchange(m_IsDirty, false)) return true;
        // Invalid UTF-8 is replaced, since the default handler would throw a JSON exception that
        // the catch below does not take.
        const std::string text = m_Values.dump(1, ' ', false, json::error_handler_t::replace);
        lock.unlock();
        try {
            Files::WriteAtomically(m_File, text);
            m_IsFailing = false;
        } catch (const std::system_error& error) {
            // Only the first failure in a row is logged; a write that succeeds arms the warning
            // again.
            if (!std::exchange(m_IsFailing, true)) Log::Warning("The preferences are not saved: {}", error.what());
            lock.lock();
            m_IsDirty = true;
        }
        return !m_IsFailing;
    }

private:
    void WriteChanges(std::stop_token stop) {
        using namespace std::chrono_literals;
        std::unique_lock lock(m_ValuesMutex);
        // The wait can also return true on a stop if changes are pending, hence the second test.
        while (m_Changed.wait(lock, stop, [this] { return m_IsDirty; }) && !stop.stop_requested()) {
            lock.unlock();
            // The rest gathers a burst of changes into one write.
            const std::chrono::milliseconds rest = Write() ? 100ms : 2s;
            lock.lock();
            // The predicate is never true, so new changes do not cut the rest short; only the time
            // or a stop ends it. After a failed write the dirty flag is set again, so the loop
            // retries after 2 s.
            m_Changed.wait_for(lock, stop, rest, [] { return false; });
        }
    }

    const std::filesystem::path m_File;
    std::mutex m_FileMutex;
    bool m_IsFailing = false;

    std::mutex m_ValuesMutex;
    std::condition_variable_any m_Changed;
    json m_Values = json::object();
    int m_Revision = 0;
    bool m_IsDirty = false;

    std::jthread m_Writer;
};

Preferences::Preferences()
    : m_Store(std::make_unique<Store>(
          Services::Get<DataFolder>().Resolve("preferences.json", DataFolder::Place::Settings))) {}

Preferences::~Preferences() = default;

bool Preferences::HasKey(std::string_view key) const {
    // A key stored as null counts as missing.
    return !m_Store->Find(key).is_null();
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const json& value = m_Store->Find(key);
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const json& value = m_Store->Find(key);
    return value.is_number_float() ? value.get<float>() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const json& value = m_Store->Find(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

int Preferences::Revision() const {
    return m_Store->Revision();
}

void Preferences::SetInt(std::string_view key, int value) {
    m_Store->Set(key, value);
}

void Preferences::SetFloat(std::string_view key, float value) {
    m_Store->Set(key, value);
}

void Preferences::SetString(std::string_view key, std::string_view value) {
    m_Store->Set(key, value);
}

void Preferences::DeleteKey(std::string_view key) {
    // Deleting a missing key neither raises the revision nor causes a write.
    if (HasKey(key)) m_Store->Change([key](json& values) { values.erase(key); });
}

void Preferences::DeleteAll() {
    m_Store->Change([](json& values) { values.clear(); });
}

bool Preferences::Flush() {
    return m_Store->Write();
}
