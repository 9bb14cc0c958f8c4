// Provisional until the disk services land: no directory has entries yet.
#include "win16/user/controls/listbox_data.h"

namespace win16::user {

std::vector<std::string> directory_entries(std::string_view, UINT) { return {}; }

} // namespace win16::user
