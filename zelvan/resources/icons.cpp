/* The icons: 32 by 32 pixels in the 16 standard colours, one hexadecimal digit a pixel
   (0 black, 2 green, 3 olive, 7 silver, 8 grey, A lime, B yellow, F white; . clear). */
#include "zelvan/resources/resources.h"

// Resource tables keep the layout of the data they describe.
// clang-format off

/* idZelvan: the application, a turtle. */
static const LPCSTR ZelvanPixels[] = {
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "...............0................",
    "..........00002220000...........",
    "........002222222222200.........",
    ".......00222223332222200........",
    "......0222222233322222220.......",
    ".....002233322333223332200......",
    ".....022233322222223332220.AA0..",
    ".....022233322222223332220AAA0A.",
    "....0023332233322333233320AAAAA.",
    ".....023332233322333233320AAAAA.",
    "...AA023332233322333233320.AAA..",
    "..A..000000000000000000000......",
    ".......BBBBBBBBBBBBBBBBB........",
    ".......AAAA..........AAAA.......",
    ".......AAAA..........AAAA.......",
    ".......AAAA..........AAAA.......",
    ".......2222..........2222.......",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

/* idFiles: a directory window, a folder holding a sheet. */
static const LPCSTR FilesPixels[] = {
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "...3333333333...................",
    "...3BBBBBBBB3...................",
    "...3BBBBBBBBB3333333333333333...",
    "...3BBBBBBBBBBBBBBBBBBBBBBBB3...",
    "...3BBBB7777777777777777BBBB3...",
    "...3BBBBFFFFFFFFFFFFFFFFBBBB3...",
    "...3BBBBFF888888888888FFBBBB3...",
    "...3BBBBFFFFFFFFFFFFFFFFBBBB3...",
    "...3BBBBFF888888888888FFBBBB3...",
    "...33333333333333333333333333...",
    "...3BBBBBBBBBBBBBBBBBBBBBBBB3...",
    "...3BBBBBBBBBBBBBBBBBBBBBBBB3...",
    "...3BBBBBBBBBBBBBBBBBBBBBBBB3...",
    "...3BBBBBBBBBBBBBBBBBBBBBBBB3...",
    "...3BBBBBBBBBBBBBBBBBBBBBBBB3...",
    "...3BBBBBBBBBBBBBBBBBBBBBBBB3...",
    "...3BBBBBBBBBBBBBBBBBBBBBBBB3...",
    "...3BBBBBBBBBBBBBBBBBBBBBBBB3...",
    "...3BBBBBBBBBBBBBBBBBBBBBBBB3...",
    "...3BBBBBBBBBBBBBBBBBBBBBBBB3...",
    "...3BBBBBBBBBBBBBBBBBBBBBBBB3...",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
    "................................",
};

// The two 32s must match the table: 32 strings of 32 characters, read as rows and columns. Counted
// from 0, row 10 has its single 0 at column 15, so that row gives one black pixel and is clear
// elsewhere; rows 0 to 9 and 27 to 31 are wholly clear. WinMain loads the icon under the name
// ICON_ZELVAN for the frame window's class, and the About box gives the same name as the text of
// an SS_ICON static, so all three must use the one macro.
const ICONRESOURCE IconZelvan = {ICON_ZELVAN, 32, 32, ZelvanPixels};
// WinMain loads this one by ICON_FILES for the class MdiChild. The drawing fills rows 5 to 25 and
// columns 3 to 28, with the sheet at rows 9 to 13, columns 8 to 23. The extern declarations in
// resources.h give both icons external linkage; without them a const at file scope would be
// private to this source and module.cpp could not list it.
const ICONRESOURCE IconFiles = {ICON_FILES, 32, 32, FilesPixels};
// clang-format on
