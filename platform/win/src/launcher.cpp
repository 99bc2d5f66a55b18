/*
 * Starts a helper program that lies in the calling module's own folder, and holds the helper's
 * side of the same conversation. The starter passes a secret through the tool's standard input,
 * closes it, and may then wait for a ready line on the tool's standard output. The tool reads the
 * secret with readLaunchSecret and answers with announceReady. The tool runs in its own session,
 * and a detached thread collects its exit status.
 */
#include "win/launcher.h"
#include "win/loader.h"
#include "win/wtext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <chrono>
#include <thread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace win
{

namespace
{

void closeFd(int& fd)
{
    if (fd >= 0) ::close(fd);
    fd = -1;
}

// writes all of data to fd without the process dying of SIGPIPE when the reader has gone
bool writeAll(int fd, const std::string& data)
{
    // With SIGPIPE blocked in this thread, writing to a pipe without a reader fails with EPIPE and
    // leaves the signal pending instead of ending the process.
    sigset_t pipeSet, old;
    sigemptyset(&pipeSet);
    sigaddset(&pipeSet, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSet, &old);
    size_t done = 0;
    bool ok = true;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (!ok) {
        // take the SIGPIPE this thread raised, if any, before unblocking
        const timespec zero{0, 0};
        sigtimedwait(&pipeSet, nullptr, &zero);
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    return ok;
}

// reads lines from fd until the ready line, end of file or the time limit
bool waitForReady(int fd, int timeoutMs)
{
    using clock = std::chrono::steady_clock;
    // The deadline is fixed once and each poll gets only the time left, so a tool that keeps
    // printing other lines cannot stretch the wait.
    const auto deadline = clock::now() + std::chrono::milliseconds(timeoutMs);
    std::string buffer;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now()).count();
        if (left <= 0) return false;
        pollfd p{fd, POLLIN, 0};
        const int r = ::poll(&p, 1, static_cast<int>(left));
        if (r < 0 && errno == EINTR) continue;
        if (r <= 0) return false;
        char chunk[256];
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        buffer.append(chunk, static_cast<size_t>(n));
        size_t eol;
        // One read may bring several lines or part of one: whole lines are checked and removed,
        // and an unfinished tail waits for the next read.
        while ((eol = buffer.find('\n')) != std::string::npos) {
            std::string line = buffer.substr(0, eol);
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line == kToolReadyLine) return true;
            buffer.erase(0, eol + 1);
        }
        // Drops an overlong unfinished line, so output without line ends cannot grow the buffer
        // without limit.
        if (buffer.size() > 4096) buffer.clear();
    }
}

LaunchResult launchFrom(const std::u16string& programPath, const std::vector<std::u16string>& args,
                        const LaunchOptions& options, const std::u16string& callerFolder)
{
    // The limit leaves room for a NUL: 259 characters pass, 260 are refused.
    if (programPath.size() >= static_cast<size_t>(MAX_PATH)) {
        qWarning("launcher: path longer than %d characters refused", MAX_PATH);
        return LaunchResult::NotStarted;
    }
    QString path = QString::fromStdU16String(toNativePath(programPath));
    // Callers may keep Windows names: "/opt/x/tool.exe" starts "/opt/x/tool".
    if (path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) path.chop(4);
    const QFileInfo fi(path);
    // canonicalPath resolves symbolic links and is empty for a missing file, so a missing program
    // is refused here too. callerFolder must already be in canonical form for the comparison to
    // match.
    if (!QDir::isAbsolutePath(path) || callerFolder.empty() ||
        fi.canonicalPath() != QString::fromStdU16String(callerFolder)) {
        qWarning("launcher: %s refused: not a full path in the caller's folder", qPrintable(path));
        return LaunchResult::NotStarted;
    }
    if (!fi.isFile() || !fi.isExecutable()) return LaunchResult::NotStarted;

    const std::string program = QFile::encodeName(fi.absoluteFilePath()).toStdString();
    const std::string folder = QFile::encodeName(fi.absolutePath()).toStdString();
    std::vector<std::string> argStore{program};
    for (const auto& a : args) argStore.push_back(QString::fromStdU16String(a).toUtf8().toStdString());
    std::vector<char*> argv;
    // argv points into argStore's strings, so argStore must not change from here until the spawn.
    for (auto& a : argStore) argv.push_back(a.data());
    argv.push_back(nullptr);

    int in[2] = {-1, -1}, out[2] = {-1, -1};
    // O_CLOEXEC keeps these descriptors out of the started program; the dup2 actions below give it
    // copies without that flag, as its standard input and output.
    if (pipe2(in, O_CLOEXEC) != 0) return LaunchResult::NotStarted;
    if (pipe2(out, O_CLOEXEC) != 0) {
        closeFd(in[0]);
        closeFd(in[1]);
        return LaunchResult::NotStarted;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    // its own session: the tool outlives its starter and its starter's terminal
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    // The parent drops the child's ends at once. While it held out[1], waitForReady would never
    // see end of file when the tool exits early.
    closeFd(in[0]);
    closeFd(out[1]);
    if (rc != 0) {
        closeFd(in[1]);
        closeFd(out[0]);
        return LaunchResult::NotStarted;
    }
    // the child is reaped whenever it ends; nobody waits for its result
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();

    if (!options.secret.empty()) writeAll(in[1], QString::fromStdU16String(options.secret).toUtf8().toStdString());
    // Closing comes before the wait because readLaunchSecret reads until end of file; a tool that
    // reads its secret first would otherwise never get to its ready line.
    closeFd(in[1]);
    LaunchResult result = LaunchResult::Started;
    // A timeout or early end of output still reports Started, and the tool is left running.
    if (options.waitReady && waitForReady(out[0], options.readyTimeoutMs)) result = LaunchResult::Ready;
    closeFd(out[0]);
    return result;
}

} // namespace

LaunchResult launchTool(const std::u16string& programPath, const std::vector<std::u16string>& args,
                        const LaunchOptions& options, const void* caller)
{
    // The return address must be taken here, where it lies in the code that called launchTool;
    // inside launchFrom it would point into this module instead.
    const void* where = caller ? caller : __builtin_return_address(0);
    return launchFrom(programPath, args, options, moduleFolderOf(where));
}

std::u16string readLaunchSecret()
{
    // On a terminal there is no starter to send a secret, and reading would wait for the user to
    // type.
    if (::isatty(STDIN_FILENO)) return {};
    std::string data;
    char chunk[512];
    while (data.size() < 4096) {
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        data.append(chunk, static_cast<size_t>(n));
    }
    // The last chunk can overshoot: 4000 bytes already read plus 512 make 4512, cut back to 4096.
    if (data.size() > 4096) data.resize(4096);
    return QString::fromUtf8(data.c_str(), static_cast<int>(data.size())).toStdU16String();
}

void announceReady()
{
    const std::string line = std::string(kToolReadyLine) + "\n";
    writeAll(STDOUT_FILENO, line);
    // The starter closes its end of the pipe once it has the ready line, so later prints would
    // raise SIGPIPE; standard output now goes to /dev/null.
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
        ::dup2(null, STDOUT_FILENO);
        ::close(null);
    }
}

} // namespace win
