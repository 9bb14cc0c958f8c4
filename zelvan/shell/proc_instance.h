/* A dialog procedure goes to MakeProcInstance as a plain procedure and comes back for
   DialogBox as the dialog procedure it is; both casts pass through void (*)(), the type
   that may stand for any procedure. */
#pragma once

#include <windows.h>

#include "zelvan/shell/shell.h"

inline FARPROC DialogProcInstance(DLGPROC lpfnDialog) {
    return MakeProcInstance(reinterpret_cast<FARPROC>(reinterpret_cast<void (*)()>(lpfnDialog)),
                            hInst);
}

inline DLGPROC AsDialogProc(FARPROC lpProc) {
    return reinterpret_cast<DLGPROC>(reinterpret_cast<void (*)()>(lpProc));
}
