/*
 * Answers system colours from the scheme in use, or gdi's defaults without one.
 */
#include "win16/user/style.h"

#include "win16/gdi/objects.h"
#include "win16/gdi/palette.h"

namespace win16::user {

COLORREF Style::system_colour(int index) const {
    return scheme_ != nullptr ? scheme_->system_colour(index) : gdi::default_system_colour(index);
}

} // namespace win16::user
