#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/net/amf/AmfDecodeLimits.h"
#include "platform/net/amf/ByteReader.h"
#include "platform/value/Value.h"

namespace platform::net {

// Reads AMF3 values. One reader holds the string, object and trait tables of one message body,
// so every value read through it may refer to the ones before. Vectors, dictionaries and
// externalizable objects are refused.
class Amf3Reader {
public:
    Amf3Reader(ByteReader& in, AmfDecodeLimits& limits) : in_(in), limits_(limits) {}

    // Raises AmfDecodeError on malformed input.
    Value readValue();

    // One AMF3 value from the whole buffer, or nullopt with the reason.
    static std::optional<Value> decode(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

private:
    struct Traits {
        std::string className;
        std::vector<std::string> sealed;
        bool dynamic = false;
    };
    struct Entry {
        Value value;
        bool complete = false;
    };

    std::uint32_t readU29();
    std::string readString();
    Value readValueOfMarker(std::uint8_t marker);
    Value readText();
    Value readDate();
    Value readArray();
    Value readObject();
    Value readByteArray();
    const Traits& readTraits(std::uint32_t header);
    // Looks a reference up, refusing indexes past the table and objects still being read.
    Value objectReference(std::uint32_t header) const;
    std::size_t reserveObject();
    void completeObject(std::size_t slot, Value value);

    ByteReader& in_;
    AmfDecodeLimits& limits_;
    std::vector<std::string> strings_;
    std::vector<Entry> objects_;
    std::vector<Traits> traits_;
};

}  // namespace platform::net
