/*
 * Builds the notice shown after sharing: a pop-up with one entry for the message and one for the
 * picture's path. ShareNotice receives the labels whose text is not known yet, and its close
 * method serves both the button and the layer.
 */
#include "text/share_notice.h"

#include "flow/top_layer.h"
#include "scene/services/services.h"
#include "scene/widgets/widgets.h"
#include "text/localization_manager.h"

namespace skyrend {
namespace {

// References into the scene tree, which owns the labels; an Entry is only a way to hand them back.
struct Entry {
    Label& note;
    Label& value;
};

Entry buildEntry(Object& card, const std::string& name, const std::string& glyph, float y) {
    Object& entry = ui::group(card, name, ui::top(0, y, 280, 96));
    ui::icon(entry, glyph, ui::top(-130, -12, 20, 20), theme::kAccentText);
    Label& note =
        ui::label(entry, "note", ui::top(14, -12, 252, 20), "", {.bold = true, .align = Align::left});
    // The top 28 units of the entry's 96 are left to the icon and note, and the well takes the
    // other 68.
    Object& well = ui::panel(entry, "well", ui::inset(0, 28, 0, 0), theme::well()).object();
    Label& value = ui::label(well, "value", ui::fill(8), "");
    value.mayBeCut = true;
    return {note, value};
}

}  // namespace

void buildShareNotice(TopLayer& layer) {
    Object& screen = ui::screen(layer.object(), "ShareNotice");
    auto& notice = screen.add<ShareNotice>();
    const ui::Popup popup = ui::popup(screen, "popup", {312, 352}, LocalizationManager::shareTitleString);
    popup.root.setActive(true);
    Object& card = popup.card.object();

    const Entry message = buildEntry(card, "message", "document", -108);
    notice.clipboardNote = message.note;
    notice.message = message.value;
    // Entries are 96 tall and 108 apart, which leaves a gap of 12. This one's note is fixed, while
    // the first one's is left to ShareNotice.
    const Entry picture = buildEntry(card, "picture", "share", -216);
    picture.note.text = LocalizationManager::sharePictureString;
    notice.picturePath = picture.value;

    const ui::Action close = ui::call(notice, &ShareNotice::close);
    ui::button(card, "ok", ui::bottom(0, 44, 176, 48),
               {.face = theme::primary(), .text = LocalizationManager::PopupOkString}, close);
    layer.add(screen, close);
}

}  // namespace skyrend
