/* The destination dialogs, CopyFile with COPYPROC and MoveFile with MOVEFILEPROC: one
   design, each with its own controls and static buffers. The copy and move commands read
   the destination and the cancelled flag after the dialog has ended. */
#pragma once

#include <windows.h>

#include "zelvan/fileops/paths.h"

typedef struct {
    int idEdit;                        /* the edit box that holds the destination */
    int idList;                        /* the list of subdirectories and drives */
    char szDestination[PATH_SIZE];     /* the edit box's text at the last OK */
    WORD wCancelled;                   /* 1 after Cancel, 0 after OK */
    char szOrigin[PATH_SIZE];          /* the current directory when the dialog opened */
    char szFirstFill[PATH_SIZE];       /* the origin's copy for the first fill */
    char szBrowseSelection[PATH_SIZE]; /* the double-clicked entry */
    char szBrowseDir[PATH_SIZE];       /* the directory browsed to, as the edit box shows it */
} DESTINATIONDIALOG;

extern DESTINATIONDIALOG CopyDestination;
extern DESTINATIONDIALOG MoveDestination;
