#pragma once

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

// Log lines the PC code wrote during a case, taken by a library's log hook (`setDisplayLogHook(&LogLines::hook)`)
// from any thread.
struct LogLines {
    static void hook(int level, const QString& line);
    static void clear();
    // the lines so far, with their levels
    static std::vector<std::pair<int, QString>> lines();
    static QStringList texts();
    // a line that is `line` (at `level`, or at any level when it is negative)
    static bool contains(const QString& line, int level = -1);
    // a line at `level` that contains `part`
    static bool has(int level, const QString& part);
};
