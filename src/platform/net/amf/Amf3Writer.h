#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/net/amf/ByteWriter.h"
#include "platform/value/Value.h"

namespace platform::net {

// Writes AMF3 values with string, object and trait references. One writer serves one message
// body. Arrays with named entries become associative arrays; objects without a class alias are
// anonymous dynamic objects; typed objects carry their alias and their keys as sealed members.
// Functions and native objects have no AMF form and are written as undefined.
class Amf3Writer {
public:
    explicit Amf3Writer(ByteWriter& out) : out_(out) {}

    void writeValue(const Value& value);

    static std::vector<std::uint8_t> encode(const Value& value);

private:
    void writeU29(std::uint32_t value);
    void writeString(const std::string& text);
    void writeArray(const Value& array);
    void writeObject(const Value& object);
    void writeByteArray(const Value& bytes);
    // Writes a reference and answers true when the container was written before.
    bool writeReferenceIfSeen(const Value& container);

    ByteWriter& out_;
    std::unordered_map<std::string, std::uint32_t> strings_;
    // Holds the written containers, so their identities stay unique; the index finds them at once.
    std::vector<Value> objects_;
    std::unordered_map<const void*, std::size_t> objectIndex_;
    // One table of traits, numbered as written: typed objects' by alias and members, and the one
    // trait all anonymous objects share.
    std::map<std::vector<std::string>, std::uint32_t> traits_;
    std::optional<std::uint32_t> anonymousTraits_;
    std::uint32_t traitsWritten_ = 0;
};

}  // namespace platform::net
