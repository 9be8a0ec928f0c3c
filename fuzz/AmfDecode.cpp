// Feeds arbitrary bytes to the AMF0 reader, the AMF3 reader and the remoting packet reader.
// A decode may fail, never crash; whatever decodes must encode and decode again.
// Fuzzes: bingo_base
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/net/amf/Amf0Reader.h"
#include "platform/net/amf/Amf0Writer.h"
#include "platform/net/amf/Amf3Reader.h"
#include "platform/net/amf/Amf3Writer.h"
#include "platform/net/amf/AmfPacket.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace platform::net;
    std::span<const std::uint8_t> bytes(data, size);
    if (auto v = Amf3Reader::decode(bytes)) {
        if (!Amf3Reader::decode(Amf3Writer::encode(*v))) __builtin_trap();
    }
    if (auto v = Amf0Reader::decode(bytes)) {
        if (!Amf0Reader::decode(Amf0Writer::encode(*v))) __builtin_trap();
    }
    if (auto packet = AmfPacket::decode(bytes)) {
        if (!AmfPacket::decode(packet->encode())) __builtin_trap();
    }
    return 0;
}
