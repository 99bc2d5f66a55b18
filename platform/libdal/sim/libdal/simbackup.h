// The simulated backup media (internal): what the layer's reset needs of them.
#pragma once

namespace dal
{

// Forgets the media (read again from the settings file at the next use) and drops pending backup jobs.
void resetBackup();

} // namespace dal
