// Placeholder entry point until the program's start-up lands.
#include <windows.h>

const RESOURCETABLE ModuleResources = {};

int PASCAL WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return 0; }
