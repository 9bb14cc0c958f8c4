/* The command identifiers of the menu bar and the context menu: the one list that every
   part of the program uses. Identifiers from 200 upward belong to the MDI client, which
   numbers the directory windows from IDM_FIRSTCHILD. */
#pragma once

#define IDM_ABOUT 100
#define IDM_NEWWINDOW 101
#define IDM_COPY 102
#define IDM_DELETE 103
#define IDM_MOVE 104
#define IDM_RENAME 105
#define IDM_EXIT 106
#define IDM_MKDIR 109
#define IDM_RMDIR 110
#define IDM_RENAMEDIR 111
#define IDM_TILE 300
#define IDM_CASCADE 301
#define IDM_RUN 302
#define IDM_HELPINDEX 303
#define IDM_HELPHELP 304
#define IDM_FILEINFO 305
#define IDM_EDITFILE 306
#define IDM_SELECTALL 307
#define IDM_DESELECTALL 308

#define IDM_FIRSTCHILD 200

/* The MDI client's control identifier in the frame window. */
#define ID_CLIENT 1
