// The visible windows as a tree of lines, for dumps on a pixel display: each window's
// class, control identifier, text, screen rectangle and client area, in pixels.
#pragma once

#include <string>

namespace win16::user {
class System;
}

namespace win16::user::script {

std::string window_dump(System& system);

} // namespace win16::user::script
