// LB_DIR: a list box filled from the current directory of the disk.
#include "win16/user/controls/listbox_data.h"
#include "win16/user/system.h"

namespace win16::user {

LRESULT list_dir(System& s, Window& w, UINT attributes, std::string_view spec) {
    std::vector<std::string> entries = directory_entries(spec, attributes);
    add_many(s, w, std::move(entries));
    int count = list_data(w).count();
    return count > 0 ? count - 1 : LB_ERR;
}

} // namespace win16::user
