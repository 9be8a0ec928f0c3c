/*
 * Passes a launch link from one process to another over a Unix stream socket, as a single line
 * ended by a newline. The sending side connects, writes and closes; the listening side owns the
 * socket file from construction to destruction and collects links whenever poll is called. Both
 * sides must work out the same path and keep the same length limit.
 */
#include "LaunchLinkChannel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {

// The path must be shorter than sun_path: the copy leaves out the terminator, and the zeroed byte
// after it serves instead.
bool fillAddress(const std::string& path, sockaddr_un& address) {
    if (path.empty() || path.size() >= sizeof(address.sun_path)) return false;
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.c_str(), path.size());
    return true;
}

}  // namespace

std::string LaunchLinkChannel::socketPath(const std::string& dataDir) {
    if (!dataDir.empty()) return dataDir + "/launch-link.sock";
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        return std::string(runtime) + "/bingo-party-launch-link.sock";
    // The user id keeps the sockets of different users apart in the shared folder.
    return "/tmp/bingo-party-" + std::to_string(getuid()) + "-launch-link.sock";
}

bool LaunchLinkChannel::handOver(const std::string& path, const std::string& url) {
    sockaddr_un address;
    // A newline inside the link would end it early for the reader.
    if (url.empty() || url.size() > MAX_LINK || url.find('\n') != std::string::npos || !fillAddress(path, address))
        return false;
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    bool sent = connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    const std::string line = url + "\n";
    // MSG_NOSIGNAL makes a closed peer an error here rather than a SIGPIPE that ends the process.
    // A short write counts as not sent.
    sent = sent && send(fd, line.data(), line.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(line.size());
    close(fd);
    return sent;
}

LaunchLinkChannel::LaunchLinkChannel(std::string path) : path_(std::move(path)) {
    sockaddr_un address;
    if (!fillAddress(path_, address)) return;
    // A socket left by a game that ended without removing it answers nobody: it goes.
    unlink(path_.c_str());
    // Non-blocking, so that accept4 in poll returns at once when nobody waits.
    fd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd_ < 0) return;
    // bind creates the socket file under this mask, which leaves access to the owner alone. The
    // mask belongs to the whole process, so it is put back at once.
    const mode_t before = umask(0077);
    const bool bound = bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    umask(before);
    if (!bound || listen(fd_, 4) != 0) {
        close(fd_);
        // With -1, listening() is false, and poll and the destructor do nothing.
        fd_ = -1;
    }
}

LaunchLinkChannel::~LaunchLinkChannel() {
    if (fd_ < 0) return;
    close(fd_);
    unlink(path_.c_str());
}

void LaunchLinkChannel::poll(const std::function<void(const std::string&)>& received) {
    if (fd_ < 0) return;
    for (;;) {
        const int client = accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) return;
        // The sender writes its one line at once; a slow or silent peer is not waited for long.
        std::string line;
        char buffer[512];
        for (;;) {
            // Each wait for more bytes lasts at most 200 ms.
            pollfd ready{client, POLLIN, 0};
            if (::poll(&ready, 1, 200) <= 0) break;
            const ssize_t got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            line.append(buffer, static_cast<std::size_t>(got));
            if (line.size() > MAX_LINK + 1 || line.find('\n') != std::string::npos) break;
        }
        close(client);
        const auto end = line.find('\n');
        // Only a finished line of 1 to MAX_LINK bytes is passed on; anything after its newline is
        // dropped.
        if (end != std::string::npos && end > 0 && end <= MAX_LINK) received(line.substr(0, end));
    }
}
