#pragma once

// The search pane's queue of work commands: filled from the window thread, the answer thread and the work thread,
// emptied in arrival order by the one work thread. Division, channel and mode records coalesce: only the newest of
// each kind waits.

#include "connector/vqcommand.h"

#include <cstdint>
#include <deque>
#include <mutex>

enum WorkCommandKind : int32_t {
    CmdReady = 0,
    CmdText = 1,
    CmdChangeDivision = 2,
    CmdChangeChannel = 3,
    CmdChangeMode = 4,
    CmdConnector = 5,
};

// One queued command; the payload is owned by the record (kind 1 and 2: an array of char16_t, kind 5: one
// VQCommand).
struct WorkCommand {
    int32_t kind = CmdReady;
    void* payload = nullptr;
    int32_t value = 0; // division, channel (low 16 bits) or search mode

    static WorkCommand* make(int32_t kind, int32_t value = 0) { return new WorkCommand{kind, nullptr, value}; }
    // a connector request carrying a copy of command
    static WorkCommand* request(const VQCommand& command)
    {
        return new WorkCommand{CmdConnector, new VQCommand(command), 0};
    }
    VQCommand* vq() const { return kind == CmdConnector ? static_cast<VQCommand*>(payload) : nullptr; }
};

// frees the payload by kind, then the record; null is fine
void freeCommand(WorkCommand* command);

// The queue; every call takes its lock, none keeps it.
class WorkCommandQueue
{
public:
    ~WorkCommandQueue() { clearCommands(); }
    // appends (a null record is ignored); a division, channel or mode record first drops waiting ones of its kind
    void pushCommand(WorkCommand* command);
    // the oldest record, owned by the caller; null when empty
    WorkCommand* popCommand();
    void clearCommands();
    size_t size() const;
    // the kinds and values waiting, oldest first (a connector request's value is its type); tests and logs
    std::deque<WorkCommand> snapshot() const;

private:
    mutable std::mutex m_lock; // guards m_records
    std::deque<WorkCommand*> m_records;
};
