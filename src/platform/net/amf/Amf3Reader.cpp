/*
 * Decodes AMF3 bytes into Values by reading a marker and dispatching to one method per type, with
 * containers recursing through readValue. Strings, objects and traits each fill a table in stream
 * order, and later headers refer back to them by index. Each object slot is therefore reserved
 * before the contents are read and completed afterwards. Malformed input raises AmfDecodeError,
 * which decode turns into nullopt.
 */
#include "platform/net/amf/Amf3Reader.h"

#include <utility>

#include "platform/net/amf/Amf3Marker.h"
#include "platform/net/amf/AmfNamedEntries.h"

namespace platform::net {

Value Amf3Reader::readValue() {
    return readValueOfMarker(in_.u8());
}

std::optional<Value> Amf3Reader::decode(std::span<const std::uint8_t> bytes, std::string* error) {
    ByteReader in(bytes);
    // The budget grows with the input size and is shared by everything this call reads.
    AmfDecodeLimits limits(bytes.size());
    Amf3Reader reader(in, limits);
    try {
        return reader.readValue();
    } catch (const AmfDecodeError& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
}

// Reads 7 bits from each of up to three bytes while the high bit is set, then 8 full bits from a
// fourth. 0x82 0x2C gives (2 << 7) | 44 = 300; four 0xFF bytes give the maximum, 0x1FFFFFFF.
std::uint32_t Amf3Reader::readU29() {
    std::uint32_t value = 0;
    for (int i = 0; i < 3; ++i) {
        std::uint8_t b = in_.u8();
        value = (value << 7) | (b & 0x7F);
        if (!(b & 0x80)) return value;
    }
    return (value << 8) | in_.u8();
}

std::string Amf3Reader::readString() {
    std::uint32_t header = readU29();
    // The low bit tells inline data from a reference: 0x07 announces 3 bytes of text, 0x04 refers
    // to string 2.
    if (!(header & 1)) {
        std::uint32_t index = header >> 1;
        if (index >= strings_.size()) throw AmfDecodeError("string reference out of range");
        // A reference is charged like fresh text, because it costs few input bytes but copies the
        // whole string.
        limits_.charge(strings_[index].size());
        return strings_[index];
    }
    std::string text = in_.text(header >> 1);
    limits_.charge(text.size());
    // Empty strings take no index, matching Amf3Writer::writeString; storing them would shift
    // later string references.
    if (!text.empty()) strings_.push_back(text);
    return text;
}

Value Amf3Reader::readValueOfMarker(std::uint8_t marker) {
    switch (marker) {
        case Amf3Marker::Undefined:
            return Value();
        case Amf3Marker::Null:
            return Value(nullptr);
        case Amf3Marker::False:
            return Value(false);
        case Amf3Marker::True:
            return Value(true);
        case Amf3Marker::Integer: {
            // For example, 0x1FFFFFFF becomes -1, while 0x0FFFFFFF stays 268435455.
            std::int32_t v = static_cast<std::int32_t>(readU29());
            if (v & 0x10000000) v -= 0x20000000;  // sign-extend from 29 bits
            return Value(v);
        }
        case Amf3Marker::Double:
            return Value(in_.f64());
        case Amf3Marker::String:
            return Value(readString());
        // Both XML forms come back as plain string values holding the markup.
        case Amf3Marker::XmlDoc:
        case Amf3Marker::Xml:
            return readText();
        case Amf3Marker::Date:
            return readDate();
        case Amf3Marker::Array:
            return readArray();
        case Amf3Marker::Object:
            return readObject();
        case Amf3Marker::ByteArray:
            return readByteArray();
        default:
            throw AmfDecodeError("unsupported AMF3 marker " + std::to_string(marker));
    }
}

Value Amf3Reader::objectReference(std::uint32_t header) const {
    std::uint32_t index = header >> 1;
    if (index >= objects_.size()) throw AmfDecodeError("object reference out of range");
    // A reference to an object still being read would make a cycle; such input is refused.
    if (!objects_[index].complete) throw AmfDecodeError("reference to an unfinished object");
    return objects_[index].value;
}

// Call this before reading any nested value, so that an outer container gets a lower index than
// those inside it. It returns an index because nested reads may grow objects_ and move its
// entries.
std::size_t Amf3Reader::reserveObject() {
    objects_.emplace_back();
    return objects_.size() - 1;
}

void Amf3Reader::completeObject(std::size_t slot, Value value) {
    objects_[slot].value = std::move(value);
    objects_[slot].complete = true;
}

// The text takes a slot in the object table, not the string table, so a repeat of it arrives as an
// object reference.
Value Amf3Reader::readText() {
    std::uint32_t header = readU29();
    if (!(header & 1)) return objectReference(header);
    std::size_t slot = reserveObject();
    Value text(in_.text(header >> 1));
    limits_.charge(text.stringValue().size());
    completeObject(slot, text);
    return text;
}

Value Amf3Reader::readDate() {
    std::uint32_t header = readU29();
    if (!(header & 1)) return objectReference(header);
    std::size_t slot = reserveObject();
    // Dates fill object slots as well; Amf3Writer counts them in the same way.
    Value date = Value::date(in_.f64());
    completeObject(slot, date);
    return date;
}

Value Amf3Reader::readByteArray() {
    std::uint32_t header = readU29();
    if (!(header & 1)) return objectReference(header);
    std::size_t slot = reserveObject();
    auto raw = in_.take(header >> 1);
    limits_.charge(raw.size());
    Value bytes = Value::byteArray(Value::Bytes(raw.begin(), raw.end()));
    completeObject(slot, bytes);
    return bytes;
}

Value Amf3Reader::readArray() {
    std::uint32_t header = readU29();
    if (!(header & 1)) return objectReference(header);
    // Entered after the reference check, so a back reference uses no nesting level. The guard
    // gives the level back on exceptions too.
    AmfDepthGuard depth(limits_);
    std::size_t slot = reserveObject();
    std::uint32_t denseCount = header >> 1;
    // Named entries come first in the stream but are held here until the dense part has been
    // built.
    std::vector<std::pair<std::string, Value>> named;
    for (std::string key = readString(); !key.empty(); key = readString()) {
        Value v = readValue();
        named.emplace_back(std::move(key), std::move(v));
    }
    in_.require(denseCount);  // every value takes at least one byte
    // One unit per element is charged before reserve, so an oversized count fails ahead of the
    // allocation.
    limits_.charge(denseCount);
    std::vector<Value> dense;
    dense.reserve(denseCount);
    for (std::uint32_t i = 0; i < denseCount; ++i)
        dense.push_back(readValue());
    Value array = Value::arrayOf(std::move(dense));
    // A named key that is an index may extend the dense part, so it goes through
    // AmfNamedEntries::set, which charges for that growth.
    for (auto& [key, v] : named)
        AmfNamedEntries::set(array, std::move(key), std::move(v), limits_);
    completeObject(slot, array);
    return array;
}

// Bit 1 marks inline traits, bit 2 externalizable, bit 3 dynamic, and the rest is the sealed
// count: 0x23 means inline, not dynamic, two sealed names. Without bit 1 the rest is an index, so
// 0x0D refers to traits 3. The returned reference is valid only until traits_ grows.
const Amf3Reader::Traits& Amf3Reader::readTraits(std::uint32_t header) {
    if (!(header & 2)) {
        std::uint32_t index = header >> 2;
        if (index >= traits_.size()) throw AmfDecodeError("traits reference out of range");
        return traits_[index];
    }
    if (header & 4) throw AmfDecodeError("externalizable objects are not supported");
    Traits traits;
    traits.dynamic = (header & 8) != 0;
    std::uint32_t sealedCount = header >> 4;
    traits.className = readString();
    in_.require(sealedCount);  // every name takes at least one byte
    traits.sealed.reserve(sealedCount);
    for (std::uint32_t i = 0; i < sealedCount; ++i)
        traits.sealed.push_back(readString());
    traits_.push_back(std::move(traits));
    return traits_.back();
}

Value Amf3Reader::readObject() {
    std::uint32_t header = readU29();
    if (!(header & 1)) return objectReference(header);
    AmfDepthGuard depth(limits_);
    std::size_t slot = reserveObject();
    // Copied: reading members may add traits and move the table.
    Traits traits = readTraits(header);
    Value object = Value::object(traits.className);
    for (const auto& name : traits.sealed) {
        // Charged for each object, since a traits reference repeats the names without spending
        // input bytes on them.
        limits_.charge(name.size());
        Value v = readValue();
        object.set(name, std::move(v));
    }
    if (traits.dynamic) {
        // Dynamic members follow the sealed values as name and value pairs, and an empty name ends
        // them.
        for (std::string key = readString(); !key.empty(); key = readString()) {
            Value v = readValue();
            object.set(std::move(key), std::move(v));
        }
    }
    completeObject(slot, object);
    return object;
}

}  // namespace platform::net
