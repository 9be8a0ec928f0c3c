/*
 * Shows a sale offer from art that is loaded separately. When the art arrives, setDisplay unwraps
 * it, installs it as the popup's asset, writes the record's texts into its named fields and hooks
 * up the close button. Subclasses change the texts by overriding saleTexts, which setSaleTexts
 * calls virtually.
 */
#include "bingo/view/popups/sales/PopupSales.h"

#include "platform/art/ClassSpace.h"
#include "platform/art/LibraryRoot.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/TextField.h"
#include "platform/mvc/ClassRegistration.h"

BINGO_REGISTER_CLASS(bingo::PopupSales, "com.torvik.bingo.view.popups.sales::PopupSales")

namespace bingo {

namespace {

// An offer's file is a library whose first symbol is the offer itself.
platform::display::DisplayObjectPtr offerArt(const platform::display::DisplayObjectPtr& display) {
    auto root = std::dynamic_pointer_cast<platform::art::LibraryRoot>(display);
    // Art that is not a library, or a library without symbols, is used as it came. A first symbol
    // whose class is not found yields null instead.
    if (!root || !root->library() || root->library()->symbols().empty()) return display;
    auto cls = platform::art::ClassSpace::application().getDefinition(root->library()->symbols().front()->name);
    return cls ? cls->create() : nullptr;
}

}  // namespace

void PopupSales::setDisplay(const platform::display::DisplayObjectPtr& display) {
    setAsset(nsViewSetterKey(), offerArt(display));
    // The texts and the button live inside the art, so nothing more is done when no display was
    // set.
    if (!_display) return;
    setSaleTexts();
    registerToClose(part<platform::display::SimpleButton>(_display, "closeBtn"));
}

std::vector<std::pair<std::string, std::string>> PopupSales::saleTexts() const {
    std::vector<std::pair<std::string, std::string>> texts;
    auto vo = sale();
    if (!vo) return texts;
    // Field names and record keys pair up by index, and the shorter list decides: 3 names with 2
    // keys give 2 texts.
    const auto count = std::min(vo->textInstanceNames.size(), vo->textKeys.size());
    for (std::size_t i = 0; i < count; ++i) {
        const platform::Value value = vo->data().get(vo->textKeys[i]);
        texts.emplace_back(vo->textInstanceNames[i], value.isNullish() ? std::string() : value.toString());
    }
    return texts;
}

void PopupSales::setSaleTexts() {
    for (const auto& [name, text] : saleTexts())
        setText(part<platform::display::TextField>(_display, name), text);
}

bool PopupSales::isButton(const platform::events::Event& click, const std::string& name) const {
    // Compares object identity, so the click counts only if its current target is the very child
    // of the art that bears this name.
    auto* target = dynamic_cast<platform::display::DisplayObject*>(click.currentTarget());
    return target && _display && target == _display->getChildByName(name).get();
}

}  // namespace bingo
