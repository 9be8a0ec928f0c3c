/*
 * Encodes Values as AMF3 into the caller's ByteWriter. writeValue emits the marker, then the
 * type's own method writes a U29 header that either announces inline data or refers to something
 * written before. Strings, objects and traits are numbered separately, in exactly the order a
 * reader fills its tables. A new kind of value must keep those counts in step, or later references
 * will point at the wrong entry.
 */
#include "platform/net/amf/Amf3Writer.h"

#include "platform/net/amf/Amf3Marker.h"
#include "platform/net/amf/AmfNamedEntries.h"

namespace platform::net {

namespace {

// Keeps the low 29 bits, which turns a negative integer into its two's complement form: -1 becomes
// 0x1FFFFFFF.
constexpr std::uint32_t kU29Mask = 0x1FFFFFFF;

}  // namespace

std::vector<std::uint8_t> Amf3Writer::encode(const Value& value) {
    ByteWriter out;
    Amf3Writer(out).writeValue(value);
    return out.take();
}

// Uses the fewest bytes that fit, highest bits first, with the high bit meaning that more follow.
// 300 becomes 0x82 0x2C.
void Amf3Writer::writeU29(std::uint32_t value) {
    value &= kU29Mask;
    if (value < 0x80) {
        out_.u8(static_cast<std::uint8_t>(value));
    } else if (value < 0x4000) {
        out_.u8(static_cast<std::uint8_t>((value >> 7) | 0x80));
        out_.u8(static_cast<std::uint8_t>(value & 0x7F));
    } else if (value < 0x200000) {
        out_.u8(static_cast<std::uint8_t>((value >> 14) | 0x80));
        out_.u8(static_cast<std::uint8_t>(((value >> 7) & 0x7F) | 0x80));
        out_.u8(static_cast<std::uint8_t>(value & 0x7F));
    } else {
        // The fourth byte carries 8 data bits instead of 7, so the shifts here are 22, 15 and 8.
        out_.u8(static_cast<std::uint8_t>((value >> 22) | 0x80));
        out_.u8(static_cast<std::uint8_t>(((value >> 15) & 0x7F) | 0x80));
        out_.u8(static_cast<std::uint8_t>(((value >> 8) & 0x7F) | 0x80));
        out_.u8(static_cast<std::uint8_t>(value & 0xFF));
    }
}

void Amf3Writer::writeString(const std::string& text) {
    if (text.empty()) {
        // This is the inline header for length zero. Empty strings are never numbered, and the
        // same byte ends lists of named members.
        out_.u8(0x01);
        return;
    }
    // The size is taken before the insertion, so the first string gets index 0 and its repeat is
    // written as header 0x00.
    const auto [seen, added] = strings_.try_emplace(text, static_cast<std::uint32_t>(strings_.size()));
    if (!added) {
        writeU29(seen->second << 1);
        return;
    }
    writeU29(static_cast<std::uint32_t>(text.size() << 1) | 1);
    out_.raw(text);
}

void Amf3Writer::writeValue(const Value& value) {
    switch (value.kind()) {
        case ValueKind::Null:
            out_.u8(Amf3Marker::Null);
            return;
        case ValueKind::Bool:
            out_.u8(value.toBool() ? Amf3Marker::True : Amf3Marker::False);
            return;
        case ValueKind::Int: {
            std::int64_t v = value.toInt64();
            if (v >= Amf3Marker::kMinInteger && v <= Amf3Marker::kMaxInteger) {
                out_.u8(Amf3Marker::Integer);
                writeU29(static_cast<std::uint32_t>(v));
            } else {
                out_.u8(Amf3Marker::Double);
                out_.f64(static_cast<double>(v));
            }
            return;
        }
        case ValueKind::Number:
            out_.u8(Amf3Marker::Double);
            out_.f64(value.toNumber());
            return;
        case ValueKind::String:
            out_.u8(Amf3Marker::String);
            writeString(value.stringValue());
            return;
        case ValueKind::Date:
            // Dates are plain values here, so each one is written in full.
            out_.u8(Amf3Marker::Date);
            // Takes the object index a reader gives this date. Without it, references to
            // containers that follow would be one too low.
            objects_.push_back(value);
            writeU29(1);
            out_.f64(value.dateValue());
            return;
        case ValueKind::Array:
            writeArray(value);
            return;
        case ValueKind::Object:
            writeObject(value);
            return;
        case ValueKind::ByteArray:
            writeByteArray(value);
            return;
        case ValueKind::Undefined:
        case ValueKind::Function:
        case ValueKind::Native:
            out_.u8(Amf3Marker::Undefined);
            return;
    }
}

// Expects the caller to have written the marker, since a reference is only a header in its place:
// index 2 gives 0x04. A new container is registered before its contents, so one that contains
// itself ends in a reference instead of endless recursion.
bool Amf3Writer::writeReferenceIfSeen(const Value& container) {
    const auto [seen, added] = objectIndex_.try_emplace(container.referenceIdentity(), objects_.size());
    if (!added) {
        writeU29(static_cast<std::uint32_t>(seen->second << 1));
        return true;
    }
    objects_.push_back(container);
    return false;
}

void Amf3Writer::writeArray(const Value& array) {
    out_.u8(Amf3Marker::Array);
    if (writeReferenceIfSeen(array)) return;
    // The header counts only the dense elements; the named entries come next, ended by an empty
    // string, and then the elements.
    writeU29(static_cast<std::uint32_t>(array.length() << 1) | 1);
    for (const auto& key : AmfNamedEntries::keys(array)) {
        if (key.empty()) continue;  // an empty name would end the named part
        writeString(key);
        writeValue(array.get(key));
    }
    writeString("");
    for (const auto& element : array.elements())
        writeValue(element);
}

void Amf3Writer::writeObject(const Value& object) {
    out_.u8(Amf3Marker::Object);
    if (writeReferenceIfSeen(object)) return;
    const std::string& alias = object.classAlias();
    std::vector<std::string> keys = object.keys();
    // Anonymous objects share one dynamic trait; typed ones are keyed by alias and members.
    std::optional<std::uint32_t> traits = anonymousTraits_;
    std::vector<std::string> traitsKey;
    if (!alias.empty()) {
        traitsKey.reserve(keys.size() + 1);
        traitsKey.push_back(alias);
        // Member order is part of the key, because sealed values are written by position. The same
        // names in another order need traits of their own.
        traitsKey.insert(traitsKey.end(), keys.begin(), keys.end());
        const auto it = traits_.find(traitsKey);
        traits = it == traits_.end() ? std::nullopt : std::optional(it->second);
    }
    if (traits) {
        // The low bits 01 mean inline object, referenced traits: index 3 gives 0x0D.
        writeU29((*traits << 2) | 1);
    } else {
        if (alias.empty())
            anonymousTraits_ = traitsWritten_;
        else
            traits_.emplace(std::move(traitsKey), traitsWritten_);
        // Anonymous and typed traits share this counter, as a reader keeps them in one table.
        ++traitsWritten_;
        if (alias.empty()) {
            writeU29(0x0B);  // inline object, inline traits, dynamic, no sealed members
        } else {
            // The low bits 0011 mean inline object, inline traits, not dynamic. Two keys give
            // 0x23, and their names follow the alias.
            writeU29(static_cast<std::uint32_t>(keys.size() << 4) | 0x03);
        }
        writeString(alias);
        if (!alias.empty()) {
            for (const auto& key : keys)
                writeString(key);
        }
    }
    if (alias.empty()) {
        for (const auto& key : keys) {
            if (key.empty()) continue;  // an empty name would end the members
            writeString(key);
            writeValue(object.get(key));
        }
        writeString("");
    } else {
        // Values follow the order of the names in the traits, with no names between them and no
        // terminator.
        for (const auto& key : keys)
            writeValue(object.get(key));
    }
}

void Amf3Writer::writeByteArray(const Value& bytes) {
    out_.u8(Amf3Marker::ByteArray);
    if (writeReferenceIfSeen(bytes)) return;
    auto data = bytes.bytes();
    // A missing buffer is written as an empty byte array, with header 1 and no data.
    std::size_t size = data ? data->size() : 0;
    writeU29(static_cast<std::uint32_t>(size << 1) | 1);
    if (data) out_.raw(*data);
}

}  // namespace platform::net
