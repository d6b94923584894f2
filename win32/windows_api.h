// SPDX-FileCopyrightText: 2026 The sector-drill authors
// SPDX-License-Identifier: MIT
#pragma once

// Windows' own headers, as the front-end uses them, in the order they need: <windows.h> first,
// whose types the others take for granted.
// clang-format off
#include <windows.h>
#include <commctrl.h>
#include <objbase.h>
#include <oleacc.h>
#include <oleauto.h>
// clang-format on
