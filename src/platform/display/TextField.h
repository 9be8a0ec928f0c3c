#pragma once

#include <pango/pangocairo.h>

#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/TextFormat.h"
#include "platform/display/TextLook.h"

namespace platform::display {

enum class TextFieldAutoSize { None, Left, Center, Right };

// A box of text laid out with Pango. The box has its own width and height (100 x 100 at
// first); text sits 2 pixels inside it. With auto-size on the box follows the text, keeping
// its left edge, centre or right edge.
class TextField : public DisplayObject {
public:
    TextField();
    ~TextField() override;

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    void appendText(const std::string& text) { setText(text_ + text); }
    // A subset of the classic HTML text: <b>, <i>, <u>, <br>, <p>, <font color= size= face=>.
    void setHtmlText(const std::string& html);
    int length() const;

    const TextFormat& defaultTextFormat() const { return defaultFormat_; }
    void setDefaultTextFormat(const TextFormat& format);
    // Applies the format to the whole text (the range form of the source is not needed here).
    void setTextFormat(const TextFormat& format);
    TextFormat getTextFormat() const { return format_; }
    std::uint32_t textColor() const { return format_.color.value_or(0); }
    void setTextColor(std::uint32_t color);

    TextFieldAutoSize autoSize() const { return autoSize_; }
    void setAutoSize(TextFieldAutoSize mode);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    bool multiline() const { return multiline_; }
    void setMultiline(bool v);
    bool selectable() const { return selectable_; }
    void setSelectable(bool v) { selectable_ = v; }
    bool embedFonts() const { return embedFonts_; }
    void setEmbedFonts(bool v) { embedFonts_ = v; }
    bool border() const { return border_; }
    void setBorder(bool v);
    std::uint32_t borderColor() const { return borderColor_; }
    void setBorderColor(std::uint32_t c);
    bool background() const { return background_; }
    void setBackground(bool v);
    std::uint32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::uint32_t c);
    int maxChars() const { return maxChars_; }
    void setMaxChars(int n) { maxChars_ = n; }

    double textWidth() const;
    double textHeight() const;
    int numLines() const;

    double width() const override;
    double height() const override;
    void setWidth(double w) override;
    void setHeight(double h) override;

    bool isInteractive() const override { return true; }
    Rectangle contentBounds() const override;
    void drawContent(cairo_t* cr, bool) const override;
    // What the field draws now; the same object until the field changes.
    std::shared_ptr<const TextLook> look() const;
    bool hitTestContent(double x, double y) const override { return contentBounds().contains(x, y); }

private:
    // Setters only mark the layout stale; it is redone once, when something reads or draws it.
    // Centred and right auto-size move the field, so they lay out at once.
    void relayout();
    void ensureLayout() const;
    void applyLayout();
    PangoLayout* layout() const;

    std::string text_;
    std::string markup_;
    TextFormat defaultFormat_;
    TextFormat format_;
    TextFieldAutoSize autoSize_ = TextFieldAutoSize::None;
    bool wordWrap_ = false, multiline_ = false, selectable_ = true, embedFonts_ = false;
    bool border_ = false, background_ = false;
    std::uint32_t borderColor_ = 0, backgroundColor_ = 0xFFFFFF;
    int maxChars_ = 0;
    double boxWidth_ = 100, boxHeight_ = 100;
    mutable PangoLayout* layout_ = nullptr;
    mutable std::shared_ptr<const TextLook> look_;
    mutable std::uint64_t lookVersion_ = 0;
    bool layoutStale_ = false;
};

}  // namespace platform::display
