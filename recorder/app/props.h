#pragma once

#include "app/gobj.h"
#include "app/tconfig.h"

// The one typed accessor of the settings sections, for every layer above the settings: section idx of the edit copy
// (copy 0) or of the live copy (copy 1) as its record type, null before the configuration manager exists. Ask for a
// const type where the section is only read. The copies are the GUI thread's (see TSetupth for the apply thread).
namespace props
{

template <typename Section> Section* section(int idx, int copy)
{
    return g_obj.config ? static_cast<Section*>(g_obj.config->getproperty(idx, copy)) : nullptr;
}

} // namespace props
