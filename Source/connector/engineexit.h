#pragma once

// Process exit without an unload: an engine library ends and deletes the engines still alive from its own static
// destructors, which run before those of the connector that loaded it. A connector that made an engine registers
// here; at exit (before the engine library's destructors) it is asked to end and delete its engine first.

namespace oxwyn
{

using EngineEnder = void (*)(void* owner);
// after an engine was made from a loaded library
void watchEngineAtExit(void* owner, EngineEnder end);
// when the owner lets go of its engine itself
void forgetEngineAtExit(void* owner);

} // namespace oxwyn
