#pragma once

// A lock named across the user's processes, in place of a named mutex and of a search for a window by its title:
// a lock file in the user's runtime folder (held for the life of the object; a lock left by a process that died is
// taken over) and, for the holder, a local socket beside it on which another process can ask it to come forward.
// Create and use it on a thread with a Qt event loop.

#include "win/types.h"

#include <functional>
#include <memory>
#include <string>

namespace win
{

class WIN_EXPORT NamedLock
{
public:
    explicit NamedLock(const std::u16string& name);
    ~NamedLock();
    NamedLock(const NamedLock&) = delete;
    NamedLock& operator=(const NamedLock&) = delete;

    // true when this object holds the lock; false when another holder had it first
    bool acquired() const;
    // holder: runs fn on this object's thread each time another process asks the holder to come forward
    void onActivate(std::function<void()> fn);
    // not the holder: asks the holder to come forward; true when it took the request
    bool activateHolder(int timeoutMs = 2000) const;

    // true while some process holds the lock of that name
    static bool isHeld(const std::u16string& name);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace win
