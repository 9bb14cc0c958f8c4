/*
 * Keeps the live instances in a list in the order they started, each with a handle from the
 * environment's shared handle table, and answers questions from that list. A resource lookup first
 * turns the instance into its module, then searches that module's table for a string name, and
 * gives null when either step fails. Procedure instances are only counted, and the Windows
 * directory is a stored path, replaced once a new one is accepted.
 */
#include "win16/kernel/kernel.h"

#include <algorithm>
#include <cctype>
#include <strings.h>

#include "win16/kernel/environment.h"
#include "win16/kernel/handles.h"
#include "win16/kernel/windows_directory.h"

namespace win16::kernel {

// The environment's disk is already read here to pick the default directory, so it must be usable
// before the kernel is built.
Kernel::Kernel(Environment& environment)
    : environment_(environment), windows_directory_(default_windows_directory(environment.disk())) {
}

Kernel::~Kernel() = default;

HINSTANCE Kernel::start_instance(std::string_view module_name, const RESOURCETABLE* resources) {
    HINSTANCE instance = environment_.handles().allocate(HandleKind::instance);
    if (instance == 0)
        return 0;
    modules_.push_back(Module{std::string(module_name), instance, resources});
    return instance;
}

HINSTANCE Kernel::previous_instance(HINSTANCE instance) const {
    const Module* self = module(instance);
    if (self == nullptr)
        return 0;
    // Walked from the newest entry back, skipping the instance itself: with instances 1, 2 and 3
    // of one name started in that order, asking for 3 gives 2.
    for (auto it = modules_.rbegin(); it != modules_.rend(); ++it) {
        if (it->instance != instance && strcasecmp(it->name.c_str(), self->name.c_str()) == 0)
            return it->instance;
    }
    return 0;
}

void Kernel::end_instance(HINSTANCE instance) {
    auto it = std::find_if(modules_.begin(), modules_.end(),
                           [&](const Module& m) { return m.instance == instance; });
    if (it == modules_.end())
        return;
    environment_.handles().release(instance);
    modules_.erase(it);
}

// The pointer leads into the vector, so starting or ending an instance can leave it dangling; use
// it before either call.
const Module* Kernel::module(HINSTANCE instance) const {
    for (const Module& m : modules_) {
        if (m.instance == instance)
            return &m;
    }
    return nullptr;
}

namespace {

// An integer resource id travels in the pointer value itself, so it must be ruled out before
// strcasecmp would read it as an address.
bool same_name(LPCSTR a, LPCSTR b) {
    return a != nullptr && b != nullptr && !IS_INTRESOURCE(a) && !IS_INTRESOURCE(b) &&
           strcasecmp(a, b) == 0;
}

} // namespace

const MENURESOURCE* Kernel::find_menu(HINSTANCE instance, LPCSTR name) const {
    const Module* m = module(instance);
    if (m == nullptr || m->resources == nullptr)
        return nullptr;
    for (const MENURESOURCE& menu : m->resources->menus) {
        if (same_name(menu.name, name))
            return &menu;
    }
    return nullptr;
}

const DLGRESOURCE* Kernel::find_dialog(HINSTANCE instance, LPCSTR name) const {
    const Module* m = module(instance);
    if (m == nullptr || m->resources == nullptr)
        return nullptr;
    for (const DLGRESOURCE& dialog : m->resources->dialogs) {
        if (same_name(dialog.name, name))
            return &dialog;
    }
    return nullptr;
}

const ICONRESOURCE* Kernel::find_icon(HINSTANCE instance, LPCSTR name) const {
    const Module* m = module(instance);
    if (m == nullptr || m->resources == nullptr || name == nullptr || IS_INTRESOURCE(name))
        return nullptr;
    for (const ICONRESOURCE& icon : m->resources->icons) {
        if (same_name(icon.name, name))
            return &icon;
    }
    return nullptr;
}

FARPROC Kernel::make_proc_instance(FARPROC proc, HINSTANCE) {
    if (proc != nullptr)
        ++live_proc_instances_;
    return proc;
}

void Kernel::free_proc_instance(FARPROC proc) {
    // The floor at zero keeps an unmatched free from driving the count negative.
    if (proc != nullptr && live_proc_instances_ > 0)
        --live_proc_instances_;
}

std::optional<std::string> Kernel::set_windows_directory(std::string_view dos_path) {
    auto directory = windows_directory_from(environment_.disk(), dos_path);
    if (!directory)
        return directory.error();
    windows_directory_ = std::move(*directory);
    return std::nullopt;
}

} // namespace win16::kernel
