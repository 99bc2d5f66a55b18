#pragma once

#include "app/gobj.h"
#include "app/tconfig.h"

// The one typed accessor of the settings sections, for every layer above the settings: section Idx of the edit copy
// (copy 0) or of the live copy (copy 1) as its record type (SectionType<Idx>), null before the configuration manager
// exists. Take it as `const auto*` where the section is only read. The copies are the GUI thread's (see TSetupth for
// the apply thread).
namespace props
{

template <int Idx> SectionType<Idx>* section(TConfig* config, int copy)
{
    return config ? static_cast<SectionType<Idx>*>(config->getproperty(Idx, copy)) : nullptr;
}

template <int Idx> SectionType<Idx>* section(int copy)
{
    return section<Idx>(g_obj.config, copy);
}

// The bytes of section idx, for code that copies or compares whole sections by their id (TProperty::sectionSize
// bytes); null outside 0..33 or before the manager exists.
inline void* sectionBytes(int idx, int copy)
{
    return g_obj.config ? g_obj.config->getproperty(idx, copy) : nullptr;
}

} // namespace props
