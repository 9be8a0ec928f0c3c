#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/net/amf/Amf3Writer.h"
#include "platform/net/amf/ByteWriter.h"
#include "platform/value/Value.h"

namespace platform::net {

// Writes AMF0 values with references to repeated containers. Arrays with named entries become
// ECMA arrays, plain lists strict arrays, objects with a class alias typed objects. Byte arrays
// have no AMF0 form and switch to AMF3; writeAmf3 switches any value.
class Amf0Writer {
public:
    explicit Amf0Writer(ByteWriter& out) : out_(out), amf3_(out) {}

    void writeValue(const Value& value);
    // The avmplus marker and the value in AMF3.
    void writeAmf3(const Value& value);

    static std::vector<std::uint8_t> encode(const Value& value);

private:
    void writeShortString(const std::string& text);
    void writeProperties(const Value& container, const std::vector<std::string>& keys);
    bool writeReferenceIfSeen(const Value& container);

    ByteWriter& out_;
    Amf3Writer amf3_;
    std::vector<Value> objects_;
    std::unordered_map<const void*, std::size_t> objectIndex_;
};

}  // namespace platform::net
