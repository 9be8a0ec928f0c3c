/*
 * Turns a Value tree into AMF0 bytes appended to the caller's ByteWriter. writeValue picks a
 * marker by kind and recurses into container contents. Arrays and objects first pass
 * writeReferenceIfSeen, which numbers them in the order they are met, so one writer should serve
 * one message body. Byte arrays go to the member AMF3 writer, whose separate tables live as long
 * as this object.
 */
#include "platform/net/amf/Amf0Writer.h"

#include <algorithm>

#include "platform/net/amf/Amf0Marker.h"
#include "platform/net/amf/AmfNamedEntries.h"

namespace platform::net {

namespace {

constexpr std::size_t kMaxShortString = 0xFFFF;

}  // namespace

std::vector<std::uint8_t> Amf0Writer::encode(const Value& value) {
    ByteWriter out;
    Amf0Writer(out).writeValue(value);
    return out.take();
}

// Cuts text at 65,535 bytes so that the u16 length and the bytes after it agree. writeValue sends
// longer strings as LongString, so the cut can only affect property names and class aliases.
void Amf0Writer::writeShortString(const std::string& text) {
    std::size_t length = std::min(text.size(), kMaxShortString);
    out_.u16(static_cast<std::uint16_t>(length));
    out_.raw(std::string_view(text).substr(0, length));
}

void Amf0Writer::writeAmf3(const Value& value) {
    out_.u8(Amf0Marker::AvmPlus);
    amf3_.writeValue(value);
}

// Both tests and registers, so call it once per container and before its contents: an outer object
// gets index 0 and the first container inside it index 1. Meeting the outer one again writes
// Reference and 0.
bool Amf0Writer::writeReferenceIfSeen(const Value& container) {
    const auto seen = objectIndex_.find(container.referenceIdentity());
    if (seen != objectIndex_.end()) {
        out_.u8(Amf0Marker::Reference);
        out_.u16(static_cast<std::uint16_t>(seen->second));
        return true;
    }
    // References count to 0xFFFF; later containers are written out in full.
    if (objects_.size() <= 0xFFFF) objectIndex_.emplace(container.referenceIdentity(), objects_.size());
    // Keeping a copy holds the container's identity, so the pointer key in objectIndex_ cannot
    // come to mean another container.
    objects_.push_back(container);
    return false;
}

void Amf0Writer::writeProperties(const Value& container, const std::vector<std::string>& keys) {
    for (const auto& key : keys) {
        if (key.empty()) continue;  // an empty name would end the entries
        writeShortString(key);
        writeValue(container.get(key));
    }
    // A zero-length name followed by ObjectEnd closes the entries, for objects and ECMA arrays
    // alike.
    out_.u16(0);
    out_.u8(Amf0Marker::ObjectEnd);
}

void Amf0Writer::writeValue(const Value& value) {
    switch (value.kind()) {
        case ValueKind::Undefined:
        case ValueKind::Function:
        case ValueKind::Native:
            out_.u8(Amf0Marker::Undefined);
            return;
        case ValueKind::Null:
            out_.u8(Amf0Marker::Null);
            return;
        case ValueKind::Bool:
            out_.u8(Amf0Marker::Boolean);
            out_.u8(value.toBool() ? 1 : 0);
            return;
        // AMF0 has a single number type, so integers go out as doubles too.
        case ValueKind::Int:
        case ValueKind::Number:
            out_.u8(Amf0Marker::Number);
            out_.f64(value.toNumber());
            return;
        case ValueKind::String: {
            const std::string& text = value.stringValue();
            if (text.size() <= kMaxShortString) {
                out_.u8(Amf0Marker::String);
                writeShortString(text);
            } else {
                out_.u8(Amf0Marker::LongString);
                out_.u32(static_cast<std::uint32_t>(text.size()));
                out_.raw(text);
            }
            return;
        }
        case ValueKind::Date:
            out_.u8(Amf0Marker::Date);
            out_.f64(value.dateValue());
            // The format has a 16-bit time zone after the milliseconds; it is written as zero.
            // Dates take no index in objects_.
            out_.s16(0);
            return;
        case ValueKind::ByteArray:
            // Byte arrays are numbered in the AMF3 writer's table and not in objects_, so they do
            // not shift AMF0 reference indexes.
            writeAmf3(value);
            return;
        case ValueKind::Array: {
            if (writeReferenceIfSeen(value)) return;
            auto named = AmfNamedEntries::keys(value);
            if (named.empty()) {
                out_.u8(Amf0Marker::StrictArray);
                out_.u32(static_cast<std::uint32_t>(value.length()));
                for (const auto& element : value.elements())
                    writeValue(element);
            } else {
                out_.u8(Amf0Marker::EcmaArray);
                // The dense elements are written as properties under their index keys. Two
                // elements plus the key "name" give a count of 3.
                out_.u32(static_cast<std::uint32_t>(value.length() + named.size()));
                writeProperties(value, value.keys());
            }
            return;
        }
        case ValueKind::Object: {
            if (writeReferenceIfSeen(value)) return;
            if (value.classAlias().empty()) {
                out_.u8(Amf0Marker::Object);
            } else {
                out_.u8(Amf0Marker::TypedObject);
                writeShortString(value.classAlias());
            }
            writeProperties(value, value.keys());
            return;
        }
    }
}

}  // namespace platform::net
