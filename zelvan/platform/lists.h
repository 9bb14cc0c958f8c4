/* The list boxes' directory fill as the program uses it: every fill lists the current
   directory with the pattern "*.*", in the entry forms the list boxes give
   ("[sub]", "[..]", "[-c-]", "name.ext"). */
#pragma once

#include <windows.h>

#define ALL_FILES "*.*"

#define FILL_DRIVES (DDL_DRIVES | DDL_EXCLUSIVE)                       /* 0xC000 */
#define FILL_DIRECTORIES (DDL_DIRECTORY | DDL_EXCLUSIVE)               /* 0x8010 */
#define FILL_FILES (DDL_HIDDEN | DDL_SYSTEM)                           /* 6 */
#define FILL_DESTINATIONS (DDL_DRIVES | DDL_DIRECTORY | DDL_EXCLUSIVE) /* 0xC010 */

/* A subdirectory entry, its brackets included, fits in this. */
#define DIR_ENTRY_SIZE 26
/* A drive entry "[-c-]" with its zero. */
#define DRIVE_TEXT_SIZE 6

/* LB_DIR with the attributes and "*.*"; the result is not examined. */
void FillList(HWND hwndList, UINT attributes);
