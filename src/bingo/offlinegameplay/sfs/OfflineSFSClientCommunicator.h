#pragma once

#include <string>

#include "platform/value/Value.h"

namespace bingo {

class OfflineSFSHost;

// Base of every part of the local game server that answers the client.
class OfflineSFSClientCommunicator {
public:
    explicit OfflineSFSClientCommunicator(OfflineSFSHost& host) : _host(host) {}
    virtual ~OfflineSFSClientCommunicator() = default;
    OfflineSFSClientCommunicator(const OfflineSFSClientCommunicator&) = delete;
    OfflineSFSClientCommunicator& operator=(const OfflineSFSClientCommunicator&) = delete;

    // Delivers {aevt, data} to the client as if the room extension had sent it.
    void sendMsgToClient(const std::string& aevt, const platform::Value& data);

protected:
    OfflineSFSHost& host() const { return _host; }

private:
    OfflineSFSHost& _host;
};

}  // namespace bingo
