#pragma once

#include "engine/core/object.h"
#include "platform/service_views.h"

namespace skyrend {

class Label;

/// Tells the player what a share has put on the clipboard, and where the picture is.
class ShareNotice : public Component {
public:
    Handle<Label> clipboardNote, message, picturePath;

    void close() const;

private:
    void onCreate() override;

    void open(const platform::ShareReceipt& receipt) const;
};

}  // namespace skyrend
