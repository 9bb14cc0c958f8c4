/*
 * Turns a program name and its arguments into a running viewer window. The file is read before the
 * window exists, and the outcome, text or problem, goes into a ViewerData that the window takes
 * over at WM_CREATE. From then on the window's own procedure releases the menu and ends the
 * instance; until then start_accessory must undo what it made.
 */
#include "win16/apps/accessories.h"

#include <memory>

#include "win16/apps/text_viewer.h"
#include "win16/dos/disk.h"
#include "win16/dos/names83.h"
#include "win16/kernel/exec_errors.h"
#include "win16/kernel/kernel.h"
#include "win16/kernel/windows_directory.h"
#include "win16/user/environment.h"
#include "win16/user/system.h"

namespace win16::apps {

namespace {

struct Identity {
    const char* name;   // the program's name, in its caption and its boxes
    const char* module; // its module name
};

Identity identity(Accessory accessory) {
    return accessory == Accessory::write ? Identity{"Write", "WRITE"}
                                         : Identity{"Notepad", "NOTEPAD"};
}

std::string upper_case(std::string text) {
    for (char& c : text)
        c = dos::upper(c);
    return text;
}

// "C:\DOCS\A.TXT" gives "A.TXT", and "C:A.TXT" does too, since the colon also separates. A path
// that ends in a separator comes back whole.
std::string final_name(const std::string& path) {
    std::size_t cut = path.find_last_of("\\/:");
    if (cut == std::string::npos || cut + 1 == path.size())
        return path; // a root has no name of its own
    return path.substr(cut + 1);
}

// Reads the file into the viewer's document, or says what kept it from showing.
void load(user::Environment& environment, Accessory accessory, const std::string& file,
          const std::string& shown, ViewerData& data) {
    // Each failure sets data.problem and leaves the document empty. The file is looked up by the
    // path as given; shown serves the messages.
    auto host = environment.disk().host_path(file);
    if (!host) {
        data.problem = "Cannot find the file " + shown + ".";
        return;
    }
    auto bytes = read_host_file(*host, max_document_bytes);
    if (!bytes) {
        data.problem = bytes.error() == ReadError::too_large
                           ? "The file " + shown + " is too large for " + data.name + "."
                           : "Cannot open the file " + shown + ".";
        return;
    }
    // Both this view and the part write_document_text returns point into bytes, which therefore
    // has to live until the lines are made.
    std::string_view text = *bytes;
    if (accessory == Accessory::write) {
        // A file without a valid Write header is shown whole, as plain text.
        if (auto written = write_document_text(text))
            text = *written;
    }
    data.document = text_from_bytes(text);
}

} // namespace

std::optional<Accessory> accessory_named(std::string_view canonical_name) {
    // The match is exact, so the name must already be in capitals.
    if (canonical_name == "NOTEPAD.EXE")
        return Accessory::notepad;
    if (canonical_name == "WRITE.EXE")
        return Accessory::write;
    return std::nullopt;
}

UINT Accessories::start(std::string_view canonical_name, const std::vector<std::string>& arguments,
                        UINT show) {
    std::optional<Accessory> accessory = accessory_named(canonical_name);
    if (!accessory)
        return kernel::exec_error::file_not_found;
    return start_accessory(*accessory, arguments, show);
}

UINT start_accessory(Accessory accessory, const std::vector<std::string>& arguments, UINT show) {
    user::Environment& environment = user::Environment::current();
    if (!environment.has_display())
        return kernel::exec_error::insufficient_memory;
    Identity id = identity(accessory);
    auto data = std::make_unique<ViewerData>();
    data->name = id.name;
    std::string title = std::string(id.name) + " - (Untitled)";
    // An empty first argument counts as none, and later arguments are ignored.
    if (!arguments.empty() && !arguments.front().empty()) {
        const std::string& file = arguments.front();
        std::optional<std::string> absolute = kernel::absolute_dos_path(environment.disk(), file);
        std::string shown = absolute ? *absolute : upper_case(file);
        title = std::string(id.name) + " - " + final_name(shown);
        load(environment, accessory, file, shown, *data);
    }
    // Noted now because creating the window moves the data out of this pointer.
    bool has_problem = data->problem.has_value();

    kernel::Kernel& kernel = environment.kernel();
    HINSTANCE instance = kernel.start_instance(id.module, nullptr);
    if (instance == 0)
        return kernel::exec_error::insufficient_memory;
    // The window needs the handle to end the instance at WM_NCDESTROY.
    data->instance = instance;
    const char* class_name = viewer_class(environment.user(), accessory);
    HMENU menu = make_viewer_menu();
    HWND hwnd = CreateWindow(class_name, title.c_str(),
                             WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL, CW_USEDEFAULT,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, 0, menu, instance, &data);
    // A window refused at WM_CREATE never received its data, so its WM_NCDESTROY leaves the menu
    // and the instance alone and they are released here.
    if (hwnd == 0) {
        DestroyMenu(menu);
        kernel.end_instance(instance);
        return kernel::exec_error::insufficient_memory;
    }
    // A show value above SW_RESTORE is no known command and falls back to a normal window.
    ShowWindow(hwnd, show <= SW_RESTORE ? static_cast<int>(show) : SW_SHOWNORMAL);
    UpdateWindow(hwnd);
    // Posted, not sent, so the message box opens later from the message loop and the caller gets
    // its handle at once.
    if (has_problem)
        PostMessage(hwnd, WM_VIEWER_PROBLEM, 0, 0);
    return instance;
}

} // namespace win16::apps
