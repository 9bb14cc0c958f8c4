#include "win16/kernel/kernel.h"

#include <algorithm>
#include <strings.h>

#include "win16/kernel/environment.h"
#include "win16/kernel/handles.h"

namespace win16::kernel {

Kernel::Kernel(Environment& environment) : environment_(environment) {}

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

const Module* Kernel::module(HINSTANCE instance) const {
    for (const Module& m : modules_) {
        if (m.instance == instance)
            return &m;
    }
    return nullptr;
}

FARPROC Kernel::make_proc_instance(FARPROC proc, HINSTANCE) {
    if (proc != nullptr)
        ++live_proc_instances_;
    return proc;
}

void Kernel::free_proc_instance(FARPROC proc) {
    if (proc != nullptr && live_proc_instances_ > 0)
        --live_proc_instances_;
}

} // namespace win16::kernel
