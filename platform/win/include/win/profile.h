#pragma once

// Private-profile ini files with the Windows rules: sections and keys compare without case, a missing file, section
// or key gives the caller's default, a value loses its blanks and one pair of enclosing quotes, a write changes only
// its own line and keeps every other line and comment, a relative path starts at the current folder ("\\" is read
// as "/"), files are written owner-only (0600). Texts are read as UTF-8 (UTF-16 with its byte-order mark also) and
// written back in the file's own encoding. A path that does not fit MAX_PATH is refused. Safe from any thread.

#include "win/types.h"

// The key's value as an integer (decimal, or hexadecimal after "0x"; a sign allowed); 0 for a value that is not a
// number; nDefault when the file, section or key is missing.
WIN_EXPORT UINT GetPrivateProfileIntW(LPCWSTR section, LPCWSTR key, INT nDefault, LPCWSTR fileName);
// Copies the value (or lpDefault, or "" for a null default) into buffer[size], cut to size - 1 characters; returns
// the characters copied. A null key lists the section's keys, a null section the file's sections, each with its
// NUL and one more NUL at the end (size - 2 returned when the list had to be cut).
WIN_EXPORT DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR lpDefault, LPWSTR buffer, DWORD size,
                                          LPCWSTR fileName);
// Sets key=value in section, creating the file or section when missing; a null value removes the key, a null key
// the whole section. FALSE when the file cannot be written.
WIN_EXPORT BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR fileName);
