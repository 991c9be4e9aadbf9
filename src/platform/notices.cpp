#include "platform/notices.h"

void Notices::Add(std::string text) {
    const std::scoped_lock lock(m_Mutex);
    m_Texts.push_back(std::move(text));
}

bool Notices::IsEmpty() const {
    const std::scoped_lock lock(m_Mutex);
    return m_Texts.empty();
}

std::vector<std::string> Notices::Take() {
    const std::scoped_lock lock(m_Mutex);
    return std::exchange(m_Texts, {});
}
