// The platform interface that programs of this environment are written against: the
// window, graphics and kernel services of a 16-bit windowing system, by their documented
// names and values. The environment behind it lives in win16/.
#pragma once

#include "win16api/gdi.h"
#include "win16api/kernel.h"
#include "win16api/messages.h"
#include "win16api/resources.h"
#include "win16api/styles.h"
#include "win16api/types.h"
#include "win16api/user.h"
