/*
 * Shows a long column of rows with only as many cells as are in view. reload() turns the row
 * heights into running sums, and scrollTo() uses these to find the visible rows, hides cells that
 * have left and gives them to rows that appear. Touches either scroll or, if they stay close to
 * their start, tap a row.
 */
#include "engine/scene/ScrollList.h"

#include <cmath>

namespace engine {
namespace {

/// A small child's tap wanders; only beyond this is it a scroll.
constexpr float kTapSlack = 16;

}  // namespace

ScrollList::ScrollList(Size extent, Source& source) : Chained(Rect{0, 0, extent.width, extent.height}), source(source) {
    size(extent);
}

void ScrollList::reload() {
    for (const auto& [index, cell] : cellsInView) recycle(*cell);
    cellsInView.clear();
    rowEdges = {0};
    for (int index = 0; index < source.cellCount(); ++index) {
        rowEdges.push_back(rowEdges.back() + source.cellHeight(index));
    }
    scrollTo(0);
}

void ScrollList::recycle(Node& cell) {
    spareCells.push_back(&cell.hide());
}

Rect ScrollList::rowBox(int index) const {
    // Row 0 is at the top and y grows upwards: in a list 300 high, a first row of 60 lies at 240,
    // and at 270 once scrolled by 30.
    return {0, size().height + scrolled - rowEdges[index + 1], size().width, rowEdges[index + 1] - rowEdges[index]};
}

void ScrollList::scrollTo(float offset) {
    // Rows shorter than the list in total leave a range of zero, so it stays at the top.
    scrolled = std::clamp(offset, 0.f, std::max(rowEdges.back() - size().height, 0.f));
    const auto isInView = [this](int index) { return !rowBox(index).intersection(region()).isEmpty(); };
    // Leaving cells are freed first, so the loop below can reuse them at once.
    std::erase_if(cellsInView, [&](const auto& entry) {
        if (isInView(entry.first)) return false;
        recycle(*entry.second);
        return true;
    });

    for (int index = 0; index + 1 < int(rowEdges.size()); ++index) {
        if (!isInView(index)) continue;
        const Rect row = rowBox(index);
        Node*& cell = cellsInView[index];
        if (!cell) {
            if (spareCells.empty()) spareCells.push_back(&add());
            cell = &spareCells.back()->show().size({row.width, row.height});
            spareCells.pop_back();
            // A reused cell still holds what its earlier row put into it.
            source.fillCell(*cell, index);
        }
        cell->at({row.x, row.y});
    }
}

bool ScrollList::onTouchBegan(Vec2 point) {
    touchStart = fromScreen(point);
    scrolledAtTouch = scrolled;
    isScrolling = false;
    return covers(point);
}

void ScrollList::onTouchMoved(Vec2 point) {
    const float travel = fromScreen(point).y - touchStart.y;
    // Once scrolling, a touch stays a scroll even if it returns to its start.
    isScrolling = isScrolling || std::abs(travel) > kTapSlack;
    if (isScrolling) scrollTo(scrolledAtTouch + travel);
}

void ScrollList::onTouchEnded(Vec2 point) {
    onTouchMoved(point);
    if (isScrolling) return;
    for (const auto& [index, cell] : cellsInView) {
        // Returning at once matters: a tap that reloads the list changes the map being walked.
        if (rowBox(index).contains(touchStart)) return source.cellTapped(index);
    }
}

}  // namespace engine
