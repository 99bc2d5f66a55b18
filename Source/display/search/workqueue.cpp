/*
 * Keeps a mutex-guarded deque of owned command records: pushing takes ownership, popping passes it
 * to the caller, and clearing frees what still waits. Freeing goes by the record's kind, because
 * the void payload alone does not tell which delete fits. Snapshots carry no payload, so they stay
 * valid after the real records are gone.
 */
#include "display/search/workqueue.h"

void freeCommand(WorkCommand* command)
{
    if (!command) return;
    switch (command->kind) {
    case CmdText:
    case CmdChangeDivision:
        delete[] static_cast<char16_t*>(command->payload);
        break;
    case CmdConnector:
        delete static_cast<VQCommand*>(command->payload);
        break;
    default:
        break;
    }
    delete command;
}

void WorkCommandQueue::pushCommand(WorkCommand* command)
{
    if (!command) return;
    std::lock_guard<std::mutex> lock(m_lock);
    const int32_t kind = command->kind;
    if (kind == CmdChangeDivision || kind == CmdChangeChannel || kind == CmdChangeMode) {
        // Dropping and appending share one lock, so no other thread sees the kind missing in
        // between. The newcomer goes to the back and does not take the dropped record's place.
        for (auto it = m_records.begin(); it != m_records.end();) {
            if ((*it)->kind == kind) {
                freeCommand(*it);
                it = m_records.erase(it);
            } else {
                ++it;
            }
        }
    }
    m_records.push_back(command);
}

WorkCommand* WorkCommandQueue::popCommand()
{
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_records.empty()) return nullptr;
    WorkCommand* c = m_records.front();
    m_records.pop_front();
    return c;
}

void WorkCommandQueue::clearCommands()
{
    std::lock_guard<std::mutex> lock(m_lock);
    for (WorkCommand* c : m_records) freeCommand(c);
    m_records.clear();
}

size_t WorkCommandQueue::size() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    return m_records.size();
}

std::deque<WorkCommand> WorkCommandQueue::snapshot() const
{
    std::lock_guard<std::mutex> lock(m_lock);
    std::deque<WorkCommand> out;
    for (const WorkCommand* c : m_records) {
        const VQCommand* vq = c->vq();
        out.push_back(WorkCommand{c->kind, nullptr, vq ? vq->type : c->value});
    }
    return out;
}
