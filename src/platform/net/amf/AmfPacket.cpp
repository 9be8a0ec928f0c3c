/*
 * Encodes and decodes a whole remoting packet: a version, counted headers, then counted messages.
 * Each value sits behind its own byte length and gets a new reader or writer, so reference indexes
 * start again at zero for every header and message. The version selects AMF0 or AMF3 when writing;
 * when reading, the markers inside each value decide.
 */
#include "platform/net/amf/AmfPacket.h"

#include <algorithm>

#include "platform/net/amf/Amf0Marker.h"
#include "platform/net/amf/Amf0Reader.h"
#include "platform/net/amf/Amf0Writer.h"
#include "platform/net/amf/AmfNamedEntries.h"
#include "platform/net/amf/ByteReader.h"
#include "platform/net/amf/ByteWriter.h"

namespace platform::net {

namespace {

void writeShortString(ByteWriter& out, const std::string& text) {
    std::size_t length = std::min<std::size_t>(text.size(), 0xFFFF);
    out.u16(static_cast<std::uint16_t>(length));
    out.raw(std::string_view(text).substr(0, length));
}

// True for an array with no named entries, including an empty one; writeBody sends such a list as
// a strict array.
bool isPlainList(const Value& value) {
    return value.isArray() && AmfNamedEntries::keys(value).empty();
}

// Writes one header or message value behind a u32 length, with fresh reference tables.
void writeBody(ByteWriter& out, const Value& value, std::uint16_t version) {
    // The length is unknown until the value has been written, so a zero holds its place and is
    // patched below.
    std::size_t lengthAt = out.size();
    out.u32(0);
    std::size_t start = out.size();
    Amf0Writer writer(out);
    if (version != AmfPacket::kVersionAmf3) {
        writer.writeValue(value);
    } else if (isPlainList(value)) {
        // The outer list stays AMF0 while each element switches to AMF3. The elements share one
        // writer, so an object passed in two arguments is written once and then referenced.
        out.u8(Amf0Marker::StrictArray);
        out.u32(static_cast<std::uint32_t>(value.length()));
        for (const auto& element : value.elements())
            writer.writeAmf3(element);
    } else {
        writer.writeAmf3(value);
    }
    // Counts from start, so the four length bytes themselves are not included.
    out.patchU32(lengthAt, static_cast<std::uint32_t>(out.size() - start));
}

// Reads one header or message value; a known length bounds the value to its own bytes.
Value readBody(ByteReader& in) {
    std::uint32_t length = in.u32();
    // The outer reader moves past the full stated length here, whatever part of it the value uses,
    // so the next field starts in the right place.
    std::span<const std::uint8_t> bytes =
        length == AmfPacket::kUnknownLength ? in.take(in.remaining()) : in.take(length);
    ByteReader body(bytes);
    // Each value has its own budget and depth count, based on its own size and not the packet's.
    AmfDecodeLimits limits(bytes.size());
    return Amf0Reader(body, limits).readValue();
}

std::string readShortString(ByteReader& in) {
    return in.text(in.u16());
}

}  // namespace

std::vector<std::uint8_t> AmfPacket::encode() const {
    ByteWriter out;
    out.u16(version);
    out.u16(static_cast<std::uint16_t>(headers.size()));
    for (const auto& header : headers) {
        writeShortString(out, header.name);
        out.u8(header.mustUnderstand ? 1 : 0);
        writeBody(out, header.value, version);
    }
    out.u16(static_cast<std::uint16_t>(messages.size()));
    for (const auto& message : messages) {
        writeShortString(out, message.target);
        writeShortString(out, message.response);
        writeBody(out, message.body, version);
    }
    return out.take();
}

std::optional<AmfPacket> AmfPacket::decode(std::span<const std::uint8_t> bytes, std::string* error) {
    ByteReader in(bytes);
    AmfPacket packet;
    // One failure anywhere rejects the whole packet: the parts already read are dropped, and the
    // reason goes to error if the caller supplied it.
    try {
        packet.version = in.u16();
        std::uint16_t headerCount = in.u16();
        for (std::uint16_t i = 0; i < headerCount; ++i) {
            AmfHeader header;
            header.name = readShortString(in);
            header.mustUnderstand = in.u8() != 0;
            header.value = readBody(in);
            packet.headers.push_back(std::move(header));
        }
        std::uint16_t messageCount = in.u16();
        for (std::uint16_t i = 0; i < messageCount; ++i) {
            AmfMessage message;
            message.target = readShortString(in);
            message.response = readShortString(in);
            message.body = readBody(in);
            packet.messages.push_back(std::move(message));
        }
    } catch (const AmfDecodeError& e) {
        if (error) *error = e.what();
        return std::nullopt;
    }
    return packet;
}

}  // namespace platform::net
