// bingo-backend: the loopback back end for the game and its tests. Prints one line
// "ready http=PORT game=PORT" once it listens and stops on SIGINT or SIGTERM.
#include <csignal>
#include <cstdio>
#include <iostream>

#include "backend/Backend.h"
#include "backend/BackendOptions.h"

int main(int argc, char** argv) {
    std::string error;
    auto options = backend::BackendOptions::parse(argc, argv, &error);
    if (!options) {
        std::cerr << "bingo-backend: " << error << "\n" << backend::BackendOptions::usage();
        return 2;
    }
    if (options->help) {
        std::cout << backend::BackendOptions::usage();
        return 0;
    }

    // Blocked before any thread starts, so every thread leaves the signals to sigwait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    backend::Backend http(*options);
    if (!http.start(&error)) {
        std::cerr << "bingo-backend: " << error << "\n";
        return 1;
    }
    // The game server starts here and reports its port with http.setGamePort().

    std::cout << "ready http=" << http.httpPort() << " game=" << http.gamePort() << std::endl;
    int signal = 0;
    sigwait(&stopSignals, &signal);
    http.stop();
    return 0;
}
