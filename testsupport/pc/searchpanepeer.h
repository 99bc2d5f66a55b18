#pragma once

#include "display/search/caxpanesearch.h"
#include "display/search/cpanecommands.h"

// Test access to the search pane commands' private state: the playback choices the tests set up, and the dialogs
// they replace. Product code goes through the commands' operations and the pane's const accessor.
class CPaneCommandsPeer
{
public:
    explicit CPaneCommandsPeer(CPaneCommands& commands) : m_commands(commands) {}

    PlaybackChoices& choices() { return m_commands.m_choices; }

private:
    CPaneCommands& m_commands;
};

// the peer of a pane's own commands (not a test's recording ones)
inline CPaneCommandsPeer commandsState(IPaneCommands& commands)
{
    return CPaneCommandsPeer(dynamic_cast<CPaneCommands&>(commands));
}
