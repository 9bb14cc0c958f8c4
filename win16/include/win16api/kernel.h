// The kernel services: procedure instances, starting programs, the Windows directory.
#pragma once

#include "win16api/types.h"

// The program's entry point, defined by the program and called by the environment's
// start-up once the module is loaded.
int PASCAL WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR command_line, int show);

FARPROC MakeProcInstance(FARPROC proc, HINSTANCE instance);
void FreeProcInstance(FARPROC proc);
UINT WinExec(LPCSTR command_line, UINT show);
UINT GetWindowsDirectory(LPSTR buffer, UINT size);
UINT GetSystemDirectory(LPSTR buffer, UINT size);
HINSTANCE GetModuleHandle(LPCSTR module_name);
int GetModuleFileName(HINSTANCE instance, LPSTR buffer, int size);
DWORD GetVersion();
