// LB_DIR: a list box filled from the current directory of the disk.
#include <algorithm>

#include "win16/dos/disk.h"
#include "win16/user/controls/listbox_data.h"
#include "win16/user/controls/tip.h"
#include "win16/user/environment.h"
#include "win16/user/system.h"
#include "win16/user/window_geometry.h"

namespace win16::user {

LRESULT list_dir(System& s, Window& w, UINT attributes, std::string_view spec) {
    std::vector<ListItem> entries = directory_entries(spec, attributes);
    list_data(w).fill_directory = Environment::current().disk().current_directory();
    add_many(s, w, std::move(entries));
    int count = list_data(w).count();
    return count > 0 ? count - 1 : LB_ERR;
}

void offer_tip(System& s, Window& w, int index) {
    ListData& d = list_data(w);
    if (d.fill_directory.empty() || !d.valid(index))
        return;
    std::string_view name = d.items[static_cast<std::size_t>(index)].text;
    if (name.size() > 2 && name.front() == '[' && name.back() == ']')
        name = name.substr(1, name.size() - 2);
    if (name.find('~') == std::string_view::npos)
        return; // every alias has a tilde; other names are the host's own
    std::string path = d.fill_directory;
    if (!path.empty() && path.back() != '\\')
        path += '\\';
    path += name;
    // From the listing, so that a link that leads outside the drives, or nowhere, still
    // tells its name.
    std::string host = Environment::current().disk().listed_host_name(path);
    auto same = [](char a, char b) {
        auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        return fold(a) == fold(b);
    };
    if (host.empty() || std::equal(host.begin(), host.end(), name.begin(), name.end(), same))
        return; // a host name that only looks like an alias
    Rect item = item_rect(s, w, index).offset(client_screen_rect(&w).origin());
    show_tip(s, w.handle, item, shown_host_name(host));
}

} // namespace win16::user
