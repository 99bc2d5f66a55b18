/*
 * Puts Windows-style library calls on top of dlopen, dlsym and dlclose, and loads a file only from
 * the folder of the module that asks. A request passes the path checks and then a shared table
 * that hands out numeric handles and counts references; later calls find the library through its
 * handle. One mutex guards the table and is released before dlopen, dlclose or a hook runs, since
 * library code may call back in. Libraries stay mapped after release, so exported hooks repeat the
 * load and unload steps that the dynamic linker would not run again.
 */
#include "win/loader.h"
#include "win/wtext.h"

#include <QDir>
#include <QFileInfo>
#include <QString>

#include <dlfcn.h>
#include <link.h>
#include <map>
#include <mutex>
#include <set>

namespace
{

struct Library {
    void* dl = nullptr;
    std::string path;
    int refs = 0;
};

// every library loaded through LoadLibraryW, by handle; handles are numbers never reused
struct LoaderState {
    std::mutex mutex;
    std::map<uintptr_t, Library> libraries; // guarded by mutex
    std::set<std::string> unloaded;         // paths whose unload steps ran; guarded by mutex
    uintptr_t next = 0x1000;                // guarded by mutex
    QString programFolder;                  // guarded by mutex
};

LoaderState& state()
{
    // Left undestroyed, so code that runs during static destruction still finds the table and its
    // mutex.
    static LoaderState* s = new LoaderState;
    return *s;
}

QString programPath()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

// The linker tells which module holds the address. For the program itself, programFolder wins if
// it is set, else the executable's folder; a library gives its own folder. The result is empty
// when nothing matches. It takes the state mutex, so a caller must not hold it.
QString canonicalFolderOf(const void* address)
{
    Dl_info info{};
    link_map* map = nullptr;
    if (!address || !dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) || !info.dli_fname)
        return QString();
    const QString file = QString::fromLocal8Bit(info.dli_fname);
    // the program's own map has no name: its dli_fname is how it was started, which may be relative to a folder
    // that is no longer current
    const bool program = map && map->l_name && !map->l_name[0];
    const QString canonical = program ? QString() : QFileInfo(file).canonicalFilePath();
    if (program || !file.contains(QLatin1Char('/')) || canonical == programPath()) {
        {
            std::lock_guard<std::mutex> lock(state().mutex);
            if (!state().programFolder.isEmpty()) return QFileInfo(state().programFolder).canonicalFilePath();
        }
        return QFileInfo(programPath()).canonicalPath();
    }
    return QFileInfo(canonical).canonicalPath();
}

void runHook(void* dl, const char* name)
{
    // Hooks are optional: a library that does not export the name is left alone.
    if (auto hook = reinterpret_cast<DvrModuleHook>(dlsym(dl, name))) hook();
}

HMODULE loadFrom(LPCWSTR fileName, const QString& callerFolder)
{
    if (!fileName || !*fileName) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (win::wlen(fileName) >= static_cast<size_t>(MAX_PATH)) {
        qWarning("loader: path longer than %d characters refused", MAX_PATH);
        SetLastError(ERROR_FILENAME_EXCED_RANGE);
        return nullptr;
    }
    // The name is converted before the checks, so they judge the file that dlopen will really get.
    const QString path = QString::fromStdU16String(win::libraryFileName(fileName));
    if (!QDir::isAbsolutePath(path)) {
        qWarning("loader: %s refused: not a full path", qPrintable(path));
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    const QFileInfo fi(path);
    if (!fi.isFile()) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    // Both sides are canonical, so links or ".." cannot make one folder look like two. An empty
    // caller folder means the caller is unknown and is refused.
    if (callerFolder.isEmpty() || fi.canonicalPath() != callerFolder) {
        qWarning("loader: %s refused: not in the caller's folder", qPrintable(path));
        SetLastError(ERROR_ACCESS_DENIED);
        return nullptr;
    }
    const std::string file = QFile::encodeName(fi.absoluteFilePath()).toStdString();
    auto& s = state();
    // Needs the mutex held. A hit adds a reference, so every successful load has to be matched by
    // its own FreeLibrary.
    auto reuse = [&]() -> HMODULE {
        for (auto& [id, lib] : s.libraries) {
            if (lib.path == file) {
                ++lib.refs;
                return reinterpret_cast<HMODULE>(id);
            }
        }
        return nullptr;
    };
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        if (HMODULE known = reuse()) return known;
    }
    // not under the lock: the library's static start-up loads its own libraries
    void* dl = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!dl) {
        qWarning("loader: %s", dlerror());
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    std::unique_lock<std::mutex> lock(s.mutex);
    if (HMODULE known = reuse()) {
        // another thread loaded it meanwhile
        lock.unlock();
        // dlopen counted this library a second time; dropping that count leaves the one that the
        // table entry owns.
        dlclose(dl);
        return known;
    }
    // The first library gets 0x1000, the next 0x1010. A library loaded again after its release
    // gets a new number, so its old handle stays invalid.
    const uintptr_t id = s.next;
    s.next += 0x10;
    s.libraries[id] = Library{dl, file, 1};
    // True only if this path was fully released before: load, free, load runs the load hook on the
    // second load alone.
    const bool reload = s.unloaded.erase(file) > 0;
    lock.unlock();
    // the first mapping ran the library's static start-up; a reload runs its load steps again
    if (reload) runHook(dl, kModuleLoadExport);
    return reinterpret_cast<HMODULE>(id);
}

} // namespace

HMODULE LoadLibraryW(LPCWSTR fileName)
{
    // The return address lies in the calling module and so decides the permitted folder. It has to
    // be read here; inside a helper it would point into this file's own module.
    return loadFrom(fileName, canonicalFolderOf(__builtin_return_address(0)));
}

FARPROC GetProcAddress(HMODULE module, LPCSTR name)
{
    if (!module || !name) {
        SetLastError(ERROR_INVALID_HANDLE);
        return nullptr;
    }
    void* dl = nullptr;
    {
        auto& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        auto it = s.libraries.find(reinterpret_cast<uintptr_t>(module));
        if (it == s.libraries.end()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return nullptr;
        }
        dl = it->second.dl;
    }
    void* sym = dlsym(dl, name);
    if (!sym) {
        SetLastError(ERROR_PROC_NOT_FOUND);
        return nullptr;
    }
    return reinterpret_cast<FARPROC>(sym);
}

BOOL FreeLibrary(HMODULE module)
{
    auto& s = state();
    std::unique_lock<std::mutex> lock(s.mutex);
    auto it = s.libraries.find(reinterpret_cast<uintptr_t>(module));
    if (it == s.libraries.end()) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // After two loads the first call only lowers the count to 1 and the handle stays valid; the
    // second goes on to unload.
    if (--it->second.refs > 0) return TRUE;
    // Copied because the erase below destroys the entry while the hook and dlclose still need its
    // pointer.
    const Library lib = it->second;
    s.libraries.erase(it);
    s.unloaded.insert(lib.path);
    // A hook that calls these functions would block on the mutex if it were still held.
    lock.unlock();
    runHook(lib.dl, kModuleUnloadExport);
    // RTLD_NODELETE keeps the code mapped; this only drops our reference
    dlclose(lib.dl);
    return TRUE;
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size)
{
    if (!buffer || size == 0) return 0;
    QString path;
    if (!module) {
        // A null handle stands for the program itself.
        path = programPath();
    } else {
        auto& s = state();
        std::lock_guard<std::mutex> lock(s.mutex);
        auto it = s.libraries.find(reinterpret_cast<uintptr_t>(module));
        if (it == s.libraries.end()) {
            SetLastError(ERROR_INVALID_HANDLE);
            return 0;
        }
        path = QFile::decodeName(it->second.path.c_str());
    }
    if (!win::wcopy(buffer, size, path.toStdU16String())) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    return static_cast<DWORD>(path.size());
}

namespace win
{

std::u16string moduleFolderOf(const void* address)
{
    return canonicalFolderOf(address).toStdU16String();
}

HMODULE loadBeside(const void* self, const char16_t* name)
{
    // The folder both builds the path and serves as the permitted folder, so a name that leads
    // elsewhere fails the check in loadFrom.
    const QString folder = canonicalFolderOf(self);
    if (folder.isEmpty() || !name) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return nullptr;
    }
    const std::u16string path = joinPath(folder.toStdU16String(), name);
    return loadFrom(path.c_str(), folder);
}

std::u16string libraryFileName(const std::u16string& name)
{
    std::u16string p = toNativePath(name);
    const QString q = QString::fromStdU16String(p);
    // "Codec.DLL" loses its last four characters and becomes "Codec.so"; names with other endings
    // keep theirs.
    if (q.endsWith(QLatin1String(".dll"), Qt::CaseInsensitive) ||
        q.endsWith(QLatin1String(".ocx"), Qt::CaseInsensitive))
        p = p.substr(0, p.size() - 4) + u".so";
    return p;
}

std::vector<std::string> bindProcs(HMODULE module, const std::vector<ProcEntry>& entries)
{
    std::vector<std::string> missing;
    // Every slot is written, with null where the symbol is missing, so none keeps an old pointer.
    // A null module reports all the names.
    for (const ProcEntry& e : entries) {
        *e.slot = module ? GetProcAddress(module, e.name) : nullptr;
        if (!*e.slot) missing.emplace_back(e.name);
    }
    return missing;
}

void setProgramFolder(const std::u16string& folder)
{
    std::lock_guard<std::mutex> lock(state().mutex);
    // Stored as given and made canonical at each lookup; if the folder does not exist then, the
    // lookup gives an empty folder and loads by the program are refused.
    state().programFolder = QString::fromStdU16String(folder);
}

} // namespace win
