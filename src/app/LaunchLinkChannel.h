#pragma once

#include <functional>
#include <string>

// How a second start of the program hands its launch link to the game already running: the
// running game listens on a local socket that only its user can reach, and a start with
// --open-url first tries to give the link there. Links are one line of at most MAX_LINK bytes.
class LaunchLinkChannel {
public:
    static constexpr std::size_t MAX_LINK = 4096;

    // The socket of the given data folder (or of the user's runtime folder when it is empty).
    static std::string socketPath(const std::string& dataDir);
    // True when a running game took the link.
    static bool handOver(const std::string& path, const std::string& url);

    explicit LaunchLinkChannel(std::string path);
    ~LaunchLinkChannel();
    LaunchLinkChannel(const LaunchLinkChannel&) = delete;
    LaunchLinkChannel& operator=(const LaunchLinkChannel&) = delete;

    bool listening() const { return fd_ >= 0; }
    // Takes waiting links without blocking, each handed to received.
    void poll(const std::function<void(const std::string&)>& received);

private:
    std::string path_;
    int fd_ = -1;
};
