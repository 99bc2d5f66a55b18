#pragma once

// The registry of the suite's classes (the system's HKEY_CLASSES_ROOT): one file of ours in the user's configuration
// folder ($XDG_CONFIG_HOME, else ~/.config) "Oxwyn/registry.ini", owner-only (0600, its folder 0700). Keys are
// paths with "\\" between their parts ("CLSID\\{...}\\InprocServer32"), compared without case; a key holds named
// text values, "" naming its default value. Written in one step (a reader sees the old or the new file); edits
// from several processes are serialised by a lock file beside it. Any thread; one object per thread.

#include "win/records.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace win
{

class WIN_EXPORT Registry
{
public:
    // the registry at file (empty: the user's registry file)
    explicit Registry(std::u16string file = {});

    const std::u16string& file() const { return m_file; }
    // reads the file; a missing file is an empty registry; false when it cannot be read
    bool load();
    // writes the file; false when it cannot be written
    bool save() const;
    // load, change, save under the lock; false (and nothing written) when any step fails or change says so
    bool edit(const std::function<bool(Registry&)>& change);

    bool hasKey(const std::u16string& key) const;
    // creates the key (and its parents) when missing
    void createKey(const std::u16string& key);
    void setValue(const std::u16string& key, const std::u16string& name, const std::u16string& value);
    // the value, or fallback when the key or the name is missing
    std::u16string value(const std::u16string& key, const std::u16string& name,
                         const std::u16string& fallback = {}) const;
    // removes the key with every key under it; false when it did not exist
    bool removeTree(const std::u16string& key);
    // every key in the file, in its order
    std::vector<std::u16string> keys() const;

private:
    struct Key {
        std::u16string path;
        std::vector<std::pair<std::u16string, std::u16string>> values;
    };
    Key* find(const std::u16string& key);
    const Key* find(const std::u16string& key) const;

    std::u16string m_file;
    std::vector<Key> m_keys;
};

// the user's registry file
WIN_EXPORT std::u16string registryFile();

// a GUID as the registry writes it: "{CD72A6B6-C53B-4021-8136-EA703868CCDA}"
WIN_EXPORT std::u16string guidText(const GUID& guid);

} // namespace win
