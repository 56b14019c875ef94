#pragma once

#include "services/Basics.h"

namespace kukivo {

/// The bin, in the design that was chosen in the store.
class Trash : public Chained<Trash, Sprite> {
public:
    Trash();

    void trashOpen() { picture(openPicture); }
    void trashClose() { picture(closedPicture); }
    /// Whether something let go there is thrown away; if so, that is heard.
    bool takes(Vec2 finger) const;

private:
    Picture closedPicture;
    Picture openPicture;
};

}  // namespace kukivo
