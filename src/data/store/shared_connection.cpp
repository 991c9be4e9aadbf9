/*
 * One recursive mutex guards both queue and connection, so a step may call Use again; the queue is
 * emptied before its steps run, so none runs twice.
 */
#include "data/store/shared_connection.h"

#include <utility>

void SharedConnection::Use(const Step& step) {
    const std::scoped_lock turn(m_Turn);
    RunQueued();
    step(m_Connection);
}

void SharedConnection::Queue(Step step) {
    const std::scoped_lock turn(m_Turn);
    m_Queued.push_back(std::move(step));
}

SqlConnection& SharedConnection::Settle() {
    const std::scoped_lock turn(m_Turn);
    RunQueued();
    return m_Connection;
}

void SharedConnection::RunQueued() {
    for (const Step& step : std::exchange(m_Queued, {})) step(m_Connection);
}
