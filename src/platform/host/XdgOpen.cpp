/*
 * Checks an address and starts xdg-open on it as a separate process, reporting only whether the
 * start succeeded, not whether a page opened.
 */
#include "platform/host/XdgOpen.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <thread>

extern char** environ;

namespace platform::host {

bool XdgOpen::isWebAddress(const std::string& url) {
    std::string head = url.substr(0, 8);
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool web = head.starts_with("http://") || head.starts_with("https://");
    return web && std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

bool XdgOpen::open(const std::string& url) {
    if (!isWebAddress(url)) return false;
    std::string program = "xdg-open";
    // argv needs writable character pointers, so the constant address is copied.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) return false;
    // Reaped aside, so that the loop never waits for the browser.
    std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
    return true;
}

}  // namespace platform::host
