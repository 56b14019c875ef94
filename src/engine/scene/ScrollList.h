#pragma once

#include <map>

#include "engine/scene/Clip.h"

namespace engine {

/// A vertical list, filled from the top and placed by its lower left corner. It scrolls with the finger, and makes
/// cells only for the rows in view.
class ScrollList : public Chained<ScrollList, Clip> {
public:
    /// Gives the rows, and hears of taps. It must outlive the list's use of it; the list's parent is a natural one.
    class Source {
    public:
        virtual int cellCount() const = 0;
        virtual float cellHeight(int index) const = 0;
        /// The cell has its size already. It is empty when new; one that is reused has the children it was given
        /// before.
        virtual void fillCell(Node& cell, int index) = 0;
        virtual void cellTapped(int index) = 0;

    protected:
        ~Source() = default;
    };

    /// It is empty until it is reloaded.
    ScrollList(Size extent, Source& source);

    /// Asks the source afresh and goes back to the top.
    void reload();

    bool onTouchBegan(Vec2 point) override;
    void onTouchMoved(Vec2 point) override;
    void onTouchEnded(Vec2 point) override;

private:
    void scrollTo(float offset);
    void recycle(Node& cell);
    /// Where the row is now, in the list's own space.
    Rect rowBox(int index) const;

    Source& source;
    std::vector<float> rowEdges{0};  ///< Distances from the top of the first row.
    std::map<int, Node*> cellsInView;
    std::vector<Node*> spareCells;
    float scrolled = 0;
    Vec2 touchStart;
    float scrolledAtTouch = 0;
    bool isScrolling = false;
};

}  // namespace engine
