#pragma once

#include <span>

#include "engine/web/PageLayout.h"
#include "engine/web/PageSource.h"

namespace engine {

/// Lays a page out with litehtml, scaled to the width of its view, and paints as much of it as `pixels` holds. If the
/// page needs resources that it has not got, it is not painted, and up to `mostWanted` of them are named instead.
///
/// A hostile page can make litehtml crash, or run for years: call this in a ChildProcess only.
PageLayout typeset(const PageSource& source, size_t mostWanted, std::span<Color> pixels);

}  // namespace engine
