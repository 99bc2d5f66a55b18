/*
 * Keeps log lines in one process-wide list behind a lock. The hook appends to it, and the queries
 * search the copy that lines() returns, so the lock is held only while copying and lines logged
 * meanwhile are missed. Lines stay from case to case until clear() is called.
 */
#include "loglines.h"

#include <mutex>

namespace
{
std::mutex g_lock;
std::vector<std::pair<int, QString>> g_lines; // guarded by g_lock
} // namespace

void LogLines::hook(int level, const QString& line)
{
    std::lock_guard<std::mutex> l(g_lock);
    g_lines.emplace_back(level, line);
}

void LogLines::clear()
{
    std::lock_guard<std::mutex> l(g_lock);
    g_lines.clear();
}

std::vector<std::pair<int, QString>> LogLines::lines()
{
    std::lock_guard<std::mutex> l(g_lock);
    return g_lines;
}

QStringList LogLines::texts()
{
    QStringList out;
    for (const auto& [level, line] : lines()) out << line;
    return out;
}

bool LogLines::contains(const QString& line, int level)
{
    for (const auto& [l, text] : lines())
        if (text == line && (level < 0 || l == level)) return true;
    return false;
}

bool LogLines::has(int level, const QString& part)
{
    for (const auto& [l, text] : lines())
        if (l == level && text.contains(part)) return true;
    return false;
}
