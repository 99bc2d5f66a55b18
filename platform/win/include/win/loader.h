#pragma once

// The loader of the PC suite's libraries over dlopen. A library is taken only by its full path, and only from the
// calling module's own folder (the folder of the shared library or program whose code calls): a bare name or a path
// elsewhere is refused, so no search path can put another file in its place. "X.dll" and "X.ocx" name "X.so".
// Libraries stay mapped after FreeLibrary (unmapping Qt code is unsafe): when the last reference goes,
// FreeLibrary runs the library's exported "DvrModuleUnload" (its unload steps), and a later load of the same path
// runs its "DvrModuleLoad" (its load steps again). Safe from any thread.

#include "win/types.h"

#include <string>
#include <vector>

WIN_EXPORT HMODULE LoadLibraryW(LPCWSTR fileName);
// the entry point by name, or null (GetLastError ERROR_PROC_NOT_FOUND)
WIN_EXPORT FARPROC GetProcAddress(HMODULE module, LPCSTR name);
WIN_EXPORT BOOL FreeLibrary(HMODULE module);
// the full path of a loaded library, or of the program for a null module; 0 when it does not fit size
WIN_EXPORT DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size);

// The names a module exports for the loader's unload and reload steps.
extern "C" {
using DvrModuleHook = void (*)();
}
constexpr const char* kModuleUnloadExport = "DvrModuleUnload";
constexpr const char* kModuleLoadExport = "DvrModuleLoad";

namespace win
{

// The folder of the module (shared library or program) whose code holds address; empty when unknown.
WIN_EXPORT std::u16string moduleFolderOf(const void* address);
// Loads name ("Pendrel.dll") from the folder of the module that holds self.
WIN_EXPORT HMODULE loadBeside(const void* self, const char16_t* name);
// The file our loader opens for a Windows library name: "\\" read as "/", ".dll" and ".ocx" become ".so".
WIN_EXPORT std::u16string libraryFileName(const std::u16string& name);

// One entry point of a binding table: its name and the slot that receives it.
struct ProcEntry {
    const char* name;
    FARPROC* slot;
};
template <typename F> ProcEntry procEntry(const char* name, F*& slot)
{
    static_assert(sizeof(F*) == sizeof(FARPROC));
    return ProcEntry{name, reinterpret_cast<FARPROC*>(&slot)};
}
// Fills every slot by name (null where missing, and every slot null for a null module); returns the missing names.
WIN_EXPORT std::vector<std::string> bindProcs(HMODULE module, const std::vector<ProcEntry>& entries);

// For test programs: the folder that counts as the program's own (its sandbox module folder); empty: the real one.
WIN_EXPORT void setProgramFolder(const std::u16string& folder);

} // namespace win
