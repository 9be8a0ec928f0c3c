#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/net/amf/Amf3Reader.h"
#include "platform/net/amf/AmfDecodeLimits.h"
#include "platform/net/amf/ByteReader.h"
#include "platform/value/Value.h"

namespace platform::net {

// Reads AMF0 values, switching to AMF3 at the avmplus marker. One reader holds the reference
// tables of one message body (its AMF3 values share one AMF3 table set).
class Amf0Reader {
public:
    Amf0Reader(ByteReader& in, AmfDecodeLimits& limits) : in_(in), limits_(limits), amf3_(in, limits) {}

    // Raises AmfDecodeError on malformed input.
    Value readValue();

    static std::optional<Value> decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

private:
    struct Entry {
        Value value;
        bool complete = false;
    };

    std::string readShortString();
    void readProperties(const Value& target, bool intoArray);
    Value readObject(std::string className);
    Value readEcmaArray();
    Value readStrictArray();
    Value reference();
    std::size_t reserve();

    ByteReader& in_;
    AmfDecodeLimits& limits_;
    Amf3Reader amf3_;
    std::vector<Entry> objects_;
};

}  // namespace platform::net
