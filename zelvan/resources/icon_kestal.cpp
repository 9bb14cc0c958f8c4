/* idKestal: the publisher's logo, a hovering kestrel in a navy ring. 32 by 32 pixels in
   the 16 standard colours, one hexadecimal digit a pixel (0 black, 1 maroon, 4 navy,
   8 grey, 9 red, B yellow, F white; . clear). */
#include "zelvan/resources/resources.h"

// Resource tables keep the layout of the data they describe.
// clang-format off

static const LPCSTR KestalPixels[] = {
    "..............4444..............",
    "..........444444444444..........",
    "........44444FFFFFF44444........",
    ".......444FFFFFFFFFFFF444.......",
    ".....444FFFFFFFFFFFFFFFF444.....",
    "....444FFFFFFFFFFFFFFFFFF444....",
    "....44FFFFFFFFFFFFFFFFFFFF44....",
    "...44FFFFFFFFF8888FFFFFFFFF44...",
    "..44001FFFFFFF0880FFFFFFF10044..",
    "..44F01111FFFF8888FFFF11110F44..",
    ".44FFFF111111F8BB8F111111FFFF44.",
    ".44FFFFFF111111BB111111FFFFFF44.",
    ".44FFFFFFFF1119999111FFFFFFFF44.",
    ".4FFFFFFFFFFF199991FFFFFFFFFFF4.",
    "44FFFFFFFFFFFF9999FFFFFFFFFFFF44",
    "44FFFFFFFFFFFF9999FFFFFFFFFFFF44",
    "44FFFFFFFFFFFF9999FFFFFFFFFFFF44",
    "44FFFFFFFFFFFF9999FFFFFFFFFFFF44",
    ".4FFFFFFFFFFFF9999FFFFFFFFFFFF4.",
    ".44FFFFFFFFFFFF99FFFFFFFFFFFF44.",
    ".44FFFFFFFFFFF8998FFFFFFFFFFF44.",
    ".44FFFFFFFFFFF8888FFFFFFFFFFF44.",
    "..44FFFFFFFFF888888FFFFFFFFF44..",
    "..44FFFFFFFFF000000FFFFFFFFF44..",
    "...44FFFFFFF88888888FFFFFFF44...",
    "....44FFFFFFFFFFFFFFFFFFFF44....",
    "....444FFFFFFFFFFFFFFFFFF444....",
    ".....444FFFFFFFFFFFFFFFF444.....",
    ".......444FFFFFFFFFFFF444.......",
    "........44444FFFFFF44444........",
    "..........444444444444..........",
    "..............4444..............",
};

const ICONRESOURCE IconKestal = {ICON_KESTAL, 32, 32, KestalPixels};
// clang-format on
