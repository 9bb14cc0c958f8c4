// Resources of a module: menus, dialog templates and icons, written as data in the
// program's own sources. A module's table is handed to the environment with the module;
// LoadMenu, DialogBox and LoadIcon find a resource in it by name, without regard to case.
#pragma once

#include <span>

#include "win16api/types.h"

// One item of a menu resource. A pop-up (MF_POPUP) opens a level whose items follow it;
// MF_END marks the last item of a level. The text keeps its '&' mnemonics.
struct MENUITEMRESOURCE {
    UINT flags;
    UINT id;
    LPCSTR text;
};

struct MENURESOURCE {
    LPCSTR name;
    std::span<const MENUITEMRESOURCE> items;
};

// One control of a dialog template: its class ("button", "static", "edit", "listbox"),
// text, identifier, place and size in dialog units, and style.
struct DLGITEMRESOURCE {
    LPCSTR class_name;
    LPCSTR text;
    int id;
    int x, y, cx, cy;
    DWORD style;
};

struct DLGRESOURCE {
    LPCSTR name;
    DWORD style;
    int x, y, cx, cy;
    LPCSTR caption;
    LPCSTR menu;       // null: no menu
    LPCSTR class_name; // null: the dialog class
    LPCSTR font;       // null: the system font
    int point_size;
    std::span<const DLGITEMRESOURCE> items;
};

// An icon image: one row of text per line of pixels, one hexadecimal digit per pixel naming
// a colour of the standard 16-colour palette ('0' black ... 'F' white); a '.' is transparent.
struct ICONRESOURCE {
    LPCSTR name;
    int width;
    int height;
    std::span<const LPCSTR> rows;
};

struct RESOURCETABLE {
    std::span<const MENURESOURCE> menus;
    std::span<const DLGRESOURCE> dialogs;
    std::span<const ICONRESOURCE> icons;
};

// The resources of the program module, defined by the program; the environment's start-up
// hands them to the module it starts.
extern const RESOURCETABLE ModuleResources;
