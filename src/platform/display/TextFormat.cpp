/*
 * Lays one partial text format over another. Presence decides, not value, so a bold set to false
 * turns bold off while an unset bold leaves it alone.
 */
#include "platform/display/TextFormat.h"

namespace platform::display {

TextFormat TextFormat::merged(const TextFormat& o) const {
    TextFormat r = *this;
    if (o.font) r.font = o.font;
    if (o.size) r.size = o.size;
    if (o.color) r.color = o.color;
    if (o.bold) r.bold = o.bold;
    if (o.italic) r.italic = o.italic;
    if (o.underline) r.underline = o.underline;
    if (o.align) r.align = o.align;
    if (o.leading) r.leading = o.leading;
    if (o.letterSpacing) r.letterSpacing = o.letterSpacing;
    return r;
}

}  // namespace platform::display
