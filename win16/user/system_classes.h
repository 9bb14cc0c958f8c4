// The window classes that the environment itself provides.
#pragma once

#include <windows.h>

namespace win16::user {

class ClassRegistry;

inline constexpr const char* desktop_class_name = "#32769";

// Each part of the window system registers its classes here.
void register_desktop_class(ClassRegistry& classes);
// The controls show the arrow over them, an edit field the I-beam.
void register_control_classes(ClassRegistry& classes, HCURSOR arrow, HCURSOR ibeam);
void register_menu_classes(ClassRegistry& classes);
void register_mdi_classes(ClassRegistry& classes);
void register_dialog_classes(ClassRegistry& classes);

} // namespace win16::user
