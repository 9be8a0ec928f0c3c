/*
 * Keeps a field's text, as plain characters and, for HTML, also as Pango markup, and turns both
 * into one Pango layout that serves measuring and drawing. Setters store their value and then
 * either mark the layout stale through relayout() or, where the layout doesn't depend on the
 * value, only ask for a redraw. Methods that need sizes go through ensureLayout(), which runs
 * applyLayout() at most once per change. That step may also resize the box and shift the field
 * when auto-sizing is on. The box is held in the field's own unscaled units.
 */
#include "platform/display/TextField.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace platform::display {

namespace {

// Free space between the box and the text on each side. It counts twice in every size: text 50
// wide and 14 high auto-sizes to a box of 54 by 18.
constexpr double gutter = 2;

// One context, built on first use and never released, serves the layouts of all fields; callers
// must not unref it. With hinting and metric hinting off, glyph advances are not rounded to whole
// pixels, so text keeps its proportions when scaled.
PangoContext* sharedContext() {
    static PangoContext* context = [] {
        PangoContext* c = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(c, options);
        cairo_font_options_destroy(options);
        return c;
    }();
    return context;
}

std::string familyOf(const std::string& font) {
    // applyLayout() passes an empty name for a format without a font, so that case ends here too.
    if (font.empty() || font == "_sans") return "DejaVu Sans";
    if (font == "_serif") return "DejaVu Serif";
    if (font == "_typewriter") return "DejaVu Sans Mono";
    return font;
}

std::string escape(const std::string& text) {
    gchar* e = g_markup_escape_text(text.c_str(), static_cast<gssize>(text.size()));
    std::string out(e);
    g_free(e);
    return out;
}

// The name="value" (or name='value') pairs of a tag's text.
std::vector<std::pair<std::string, std::string>> attributesOf(const std::string& tag) {
    std::vector<std::pair<std::string, std::string>> out;
    size_t i = 0;
    while (i < tag.size()) {
        size_t eq = tag.find('=', i);
        if (eq == std::string::npos) break;
        size_t keyEnd = eq;
        // Walks back from the '=' over blanks and then over the name. Stopping at i keeps the walk
        // out of the previous pair's value.
        while (keyEnd > i && std::isspace(static_cast<unsigned char>(tag[keyEnd - 1])))
            --keyEnd;
        size_t keyStart = keyEnd;
        while (keyStart > i && std::isalnum(static_cast<unsigned char>(tag[keyStart - 1])))
            --keyStart;
        size_t q = eq + 1;
        while (q < tag.size() && std::isspace(static_cast<unsigned char>(tag[q])))
            ++q;
        // An unquoted or unclosed value ends the parse; pairs found before it are still returned.
        if (q >= tag.size() || (tag[q] != '"' && tag[q] != '\'')) break;
        size_t close = tag.find(tag[q], q + 1);
        if (close == std::string::npos) break;
        std::string key = tag.substr(keyStart, keyEnd - keyStart);
        for (char& c : key)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        out.emplace_back(key, tag.substr(q + 1, close - q - 1));
        i = close + 1;
    }
    return out;
}

// Fallback for HTML whose markup Pango refuses. Entities stay as written, and text after a '<'
// that is never closed is lost.
std::string stripTags(const std::string& html) {
    std::string out;
    bool inTag = false;
    for (char c : html) {
        if (c == '<')
            inTag = true;
        else if (c == '>')
            inTag = false;
        else if (!inTag)
            out += c;
    }
    return out;
}

// The classic HTML subset turned into Pango markup.
std::string htmlToMarkup(const std::string& html) {
    std::string out;
    // One entry for each font tag still open. A closing font tag takes the last one, and a closing
    // tag with none open is ignored.
    std::vector<std::string> closers;
    size_t i = 0;
    while (i < html.size()) {
        if (html[i] != '<') {
            size_t next = html.find('<', i);
            std::string chunk = html.substr(i, next == std::string::npos ? std::string::npos : next - i);
            // Text is copied without escaping, so entities such as &amp; reach Pango's parser,
            // which decodes them. A bare '&' makes that parser fail, and setHtmlText() then falls
            // back to stripped text.
            out += chunk;
            i = next == std::string::npos ? html.size() : next;
            continue;
        }
        size_t end = html.find('>', i);
        // A '<' without a '>' ends the conversion; the rest of the input is dropped.
        if (end == std::string::npos) break;
        std::string tag = html.substr(i + 1, end - i - 1);
        i = end + 1;
        bool closing = !tag.empty() && tag[0] == '/';
        std::string name;
        // Reading stops at the first non-letter, so "br/" and "br" give the same name. A tag with
        // a name not handled below vanishes while its inner text stays.
        for (char ch : tag.substr(closing ? 1 : 0)) {
            if (!std::isalpha(static_cast<unsigned char>(ch))) break;
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        }
        if (name == "br") {
            out += "\n";
        } else if (name == "p") {
            // Only the end of a paragraph breaks the line, so two paragraphs take two lines; the
            // break after the last one is trimmed below.
            if (closing) out += "\n";
        } else if (name == "b" || name == "i" || name == "u") {
            out += closing ? "</" + name + ">" : "<" + name + ">";
        } else if (name == "font") {
            if (closing) {
                if (!closers.empty()) {
                    out += closers.back();
                    closers.pop_back();
                }
                continue;
            }
            std::string span = "<span";
            for (const auto& [key, value] : attributesOf(tag)) {
                // Values are escaped because they are put between single quotes: a quote or '<'
                // inside one would otherwise break the span.
                if (key == "color") span += " foreground='" + escape(value) + "'";
                if (key == "face") span += " face='" + escape(familyOf(value)) + "'";
                if (key == "size") {
                    double px = std::strtod(value.c_str(), nullptr);
                    // Pango reads a bare number here as 1024ths of a point, and a pixel is taken
                    // as 0.75 point: size 16 gives 12 points, written as 12288. Zero, negative or
                    // non-numeric sizes add nothing.
                    if (px > 0) span += " size='" + std::to_string(static_cast<long>(px * 0.75 * 1024)) + "'";
                }
            }
            out += span + ">";
            closers.push_back("</span>");
        }
    }
    while (!out.empty() && out.back() == '\n')
        out.pop_back();
    // Closes font tags left open, since Pango rejects unbalanced markup. The b, i and u tags are
    // not tracked, so an unclosed one leads to the fallback.
    for (auto it = closers.rbegin(); it != closers.rend(); ++it)
        out += *it;
    return out;
}

}  // namespace

TextField::TextField() {
    defaultFormat_ = TextFormat("DejaVu Sans", 12.0, 0x000000u, false);
    defaultFormat_.italic = false;
    defaultFormat_.underline = false;
    defaultFormat_.align = TextFormatAlign::Left;
    defaultFormat_.leading = 0.0;
    defaultFormat_.letterSpacing = 0.0;
    format_ = defaultFormat_;
}

TextField::~TextField() {
    // The layout is made on first need, so a field never measured or drawn has none to release.
    if (layout_) g_object_unref(layout_);
}

// Counts Unicode characters, not bytes: "é" held as two bytes counts as one.
int TextField::length() const {
    return static_cast<int>(g_utf8_strlen(text_.c_str(), static_cast<gssize>(text_.size())));
}

void TextField::setText(const std::string& text) {
    std::string t = text;
    // Pango needs valid UTF-8, so bad input is repaired before it is stored. The repaired copy is
    // GLib's allocation and is freed here.
    if (!g_utf8_validate(t.c_str(), static_cast<gssize>(t.size()), nullptr)) {
        gchar* fixed = g_utf8_make_valid(t.c_str(), static_cast<gssize>(t.size()));
        t = fixed;
        g_free(fixed);
    }
    text_ = t;
    // Empty markup is what makes applyLayout() use the plain text. The format also restarts from
    // the default, dropping earlier setTextFormat() and setTextColor() changes. All of this must
    // precede relayout(), which may lay out at once.
    markup_.clear();
    format_ = defaultFormat_.merged(TextFormat{});
    relayout();
}

void TextField::setHtmlText(const std::string& html) {
    std::string markup = htmlToMarkup(html);
    char* plain = nullptr;
    // The parse also yields the text without tags and with entities decoded, so length() and the
    // empty-text checks work on what is shown. Unlike setText(), this keeps the current format_.
    if (pango_parse_markup(markup.c_str(), -1, 0, nullptr, &plain, nullptr, nullptr)) {
        text_ = plain;
        markup_ = markup;
        g_free(plain);
    } else {
        text_ = stripTags(html);
        markup_.clear();
    }
    relayout();
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
    // Leaves the present text alone; the new default is taken up by the next setText().
    defaultFormat_ = defaultFormat_.merged(format);
}

void TextField::setTextFormat(const TextFormat& format) {
    format_ = format_.merged(format);
    relayout();
}

void TextField::setTextColor(std::uint32_t color) {
    // Colour is no part of the layout: drawContent() reads it when painting, so a redraw is
    // enough.
    format_.color = color & 0xFFFFFF;
    invalidate();
}

void TextField::setAutoSize(TextFieldAutoSize mode) {
    autoSize_ = mode;
    relayout();
}

void TextField::setWordWrap(bool v) {
    wordWrap_ = v;
    relayout();
}

void TextField::setMultiline(bool v) {
    multiline_ = v;
    relayout();
}

void TextField::setBorder(bool v) {
    border_ = v;
    invalidate();
}

void TextField::setBorderColor(std::uint32_t c) {
    borderColor_ = c;
    invalidate();
}

void TextField::setBackground(bool v) {
    background_ = v;
    invalidate();
}

void TextField::setBackgroundColor(std::uint32_t c) {
    backgroundColor_ = c;
    invalidate();
}

PangoLayout* TextField::layout() const {
    // The pointer stays owned by the field. applyLayout() can arrive here through textWidth() and
    // textHeight(); ensureLayout() then returns at once because the stale flag is already cleared.
    if (!layout_) layout_ = pango_layout_new(sharedContext());
    ensureLayout();
    return layout_;
}

void TextField::relayout() {
    layoutStale_ = true;
    invalidate();
    // Layout normally waits until a size is asked for, so several setters in a row cost one pass.
    // Centre and right auto-sizing move x, so they are worked out at once, or the field's position
    // would lag behind its text.
    if (autoSize_ == TextFieldAutoSize::Center || autoSize_ == TextFieldAutoSize::Right) ensureLayout();
}

void TextField::ensureLayout() const {
    if (!layoutStale_) return;
    auto* self = const_cast<TextField*>(this);
    // Cleared before the work, not after: applyLayout() measures through layout(), which calls
    // back here and would otherwise recurse without end.
    self->layoutStale_ = false;
    self->applyLayout();
}

Rectangle TextField::contentBounds() const {
    ensureLayout();
    return {0, 0, boxWidth_, boxHeight_};
}

void TextField::applyLayout() {
    PangoLayout* l = layout_ ? layout_ : layout();
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, familyOf(format_.font.value_or("")).c_str());
    // An absolute size is in pixels rather than points, hence no 0.75 factor as for HTML sizes.
    // Sizes under 1 are raised to 1.
    pango_font_description_set_absolute_size(desc, std::max(format_.size.value_or(12), 1.0) * PANGO_SCALE);
    pango_font_description_set_weight(desc, format_.bold.value_or(false) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(desc, format_.italic.value_or(false) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(l, desc);
    pango_font_description_free(desc);

    PangoAttrList* attrs = pango_attr_list_new();
    if (format_.underline.value_or(false))
        pango_attr_list_insert(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (double ls = format_.letterSpacing.value_or(0); ls != 0)
        pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(static_cast<int>(ls * PANGO_SCALE)));
    pango_layout_set_attributes(l, attrs);
    pango_attr_list_unref(attrs);
    if (markup_.empty())
        pango_layout_set_text(l, text_.c_str(), static_cast<int>(text_.size()));
    else
        pango_layout_set_markup(l, markup_.c_str(), static_cast<int>(markup_.size()));
    pango_layout_set_spacing(l, static_cast<int>(format_.leading.value_or(0) * PANGO_SCALE));

    PangoAlignment align = PANGO_ALIGN_LEFT;
    if (format_.align == TextFormatAlign::Center) align = PANGO_ALIGN_CENTER;
    if (format_.align == TextFormatAlign::Right) align = PANGO_ALIGN_RIGHT;
    pango_layout_set_alignment(l, align);
    pango_layout_set_justify(l, format_.align == TextFormatAlign::Justify);
    if (wordWrap_) {
        pango_layout_set_wrap(l, PANGO_WRAP_WORD_CHAR);
        // A box 100 wide wraps at 96. The floor of 1 keeps the width positive in a box narrower
        // than its gutters, as -1 tells Pango not to wrap.
        pango_layout_set_width(l, static_cast<int>(std::max(boxWidth_ - 2 * gutter, 1.0) * PANGO_SCALE));
    } else {
        pango_layout_set_width(l, -1);
    }

    if (autoSize_ != TextFieldAutoSize::None) {
        double newHeight = std::ceil(textHeight()) + 2 * gutter;
        // A wrapping field keeps its width and fits only its height. Otherwise the width fits too,
        // and x moves to hold the centre or right edge: unscaled at x 10, going from 100 to 54
        // wide, centre moves x to 33 and right to 56. The shift needs the old boxWidth_, so it
        // comes before the assignment.
        if (!wordWrap_) {
            double newWidth = std::ceil(textWidth()) + 2 * gutter;
            if (autoSize_ == TextFieldAutoSize::Center) setX(x() + (boxWidth_ - newWidth) / 2);
            if (autoSize_ == TextFieldAutoSize::Right) setX(x() + boxWidth_ - newWidth);
            boxWidth_ = newWidth;
        }
        boxHeight_ = newHeight;
    }
}

double TextField::textWidth() const {
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout(), nullptr, &logical);
    // Pango gives even an empty layout a line's height; reporting 0 for both measures makes an
    // empty auto-sized box 4 by 4.
    return text_.empty() ? 0 : logical.width;
}

double TextField::textHeight() const {
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout(), nullptr, &logical);
    return text_.empty() ? 0 : logical.height;
}

int TextField::numLines() const {
    return pango_layout_get_line_count(layout());
}

double TextField::width() const {
    // Auto-sizing may still have to change the box, so it is brought up to date before being read.
    ensureLayout();
    return boxWidth_ * std::abs(scaleX());
}

double TextField::height() const {
    ensureLayout();
    return boxHeight_ * std::abs(scaleY());
}

void TextField::setWidth(double w) {
    if (std::isnan(w) || w < 0) return;
    // Takes the scale out, as width() multiplies it back in: 100 at scale 2 is stored as 50. A
    // zero scale counts as 1 to avoid dividing by zero. Without wrapping, auto-sizing then
    // replaces this width at the next layout.
    boxWidth_ = w / (scaleX() == 0 ? 1 : std::abs(scaleX()));
    relayout();
}

void TextField::setHeight(double h) {
    if (std::isnan(h) || h < 0) return;
    // Any auto-size mode replaces this height with that of the text at the next layout.
    boxHeight_ = h / (scaleY() == 0 ? 1 : std::abs(scaleY()));
    relayout();
}

std::shared_ptr<const TextLook> TextField::look() const {
    // Comes first because a pending layout can still change the box that the snapshot copies.
    ensureLayout();
    if (look_ && lookVersion_ == contentVersion()) return look_;
    // A changed field gets a new snapshot instead of an edit to the old one, so whoever still
    // holds the old one sees it unchanged.
    auto look = std::make_shared<TextLook>();
    look->text = text_;
    look->markup = markup_;
    look->format = format_;
    look->boxWidth = boxWidth_, look->boxHeight = boxHeight_;
    look->wordWrap = wordWrap_, look->border = border_, look->background = background_;
    look->borderColor = borderColor_, look->backgroundColor = backgroundColor_;
    look_ = std::move(look);
    lookVersion_ = contentVersion();
    return look_;
}

void TextField::drawContent(cairo_t* cr, bool) const {
    ensureLayout();
    auto rgb = [cr](std::uint32_t c) {
        cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    };
    if (background_) {
        rgb(backgroundColor_);
        cairo_rectangle(cr, 0, 0, boxWidth_, boxHeight_);
        cairo_fill(cr);
    }
    if (border_) {
        rgb(borderColor_);
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, 0.5, 0.5, boxWidth_ - 1, boxHeight_ - 1);
        cairo_stroke(cr);
    }
    if (text_.empty()) return;
    cairo_save(cr);
    // Cuts off text that overflows the box; the restore at the end lifts the clip again.
    cairo_rectangle(cr, 0, 0, boxWidth_, boxHeight_);
    cairo_clip(cr);
    double dx = gutter;
    // Without a wrap width Pango aligns lines only against the longest one, so the whole block is
    // shifted here. Box 100 and text 50 leave 46 spare: centred text starts at 25, right-aligned
    // at 48. Text wider than the box makes spare negative and starts further left.
    if (!wordWrap_) {
        double spare = boxWidth_ - 2 * gutter - textWidth();
        if (format_.align == TextFormatAlign::Center) dx += spare / 2;
        if (format_.align == TextFormatAlign::Right) dx += spare;
    }
    // Colours set by the markup's own spans take precedence over this one.
    rgb(format_.color.value_or(0));
    cairo_move_to(cr, dx, gutter);
    pango_cairo_show_layout(cr, layout());
    cairo_restore(cr);
}

}  // namespace platform::display
