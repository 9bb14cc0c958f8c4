// MakeProcInstance and FreeProcInstance.
#include <windows.h>

#include "win16/kernel/environment.h"
#include "win16/kernel/kernel.h"

// The instance has no effect on the result: a non-null procedure comes back unchanged and is
// counted as live.
FARPROC MakeProcInstance(FARPROC proc, HINSTANCE instance) {
    return win16::kernel::Environment::current().kernel().make_proc_instance(proc, instance);
}

void FreeProcInstance(FARPROC proc) {
    win16::kernel::Environment::current().kernel().free_proc_instance(proc);
}
