#pragma once

#include <memory>
#include <string>

#include "bingo/offlinegameplay/sfs/OfflineSFSClientCommunicator.h"

namespace bingo {

class OfflineBingoSFSManager;
class OfflineSFSBingoGame;
class OfflineSFSCardData;

// Serves one diverted client command. The base serves codes without a handler of their own, and
// commands that need a round when there is none: it answers nothing.
class OfflineSFSIncomingHandlerBase : public OfflineSFSClientCommunicator {
public:
    OfflineSFSIncomingHandlerBase(OfflineSFSHost& host, OfflineBingoSFSManager& manager)
        : OfflineSFSClientCommunicator(host),
          _manager(manager) {}

    // The handler for the message {xtName, cmd, paramObj} given the current round (or none).
    static std::unique_ptr<OfflineSFSIncomingHandlerBase> getHandlerType(const platform::Value& message,
                                                                         const OfflineSFSBingoGame* game,
                                                                         OfflineSFSHost& host,
                                                                         OfflineBingoSFSManager& manager);

    void processClientMsg(const platform::Value& message);

protected:
    virtual void process(const platform::Value& fields);
    // Card commands act on the card their "cid" names; without one they are ignored.
    virtual bool needsCard() const { return false; }
    OfflineSFSBingoGame* game() const;
    // A whole number in the fields, or fallback.
    static int intField(const platform::Value& fields, const char* key, int fallback = -1);

    OfflineBingoSFSManager& _manager;
    std::string _command;
    platform::Value _clientData;
    OfflineSFSCardData* _card = nullptr;
};

}  // namespace bingo
