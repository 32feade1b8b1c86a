/*
 * Switches the export mark between building the library and using it.
 */
#pragma once

#include <QtGlobal>

#if defined(FRAMIL_LIBRARY)
#define FRAMIL_EXPORT Q_DECL_EXPORT
#else
#define FRAMIL_EXPORT Q_DECL_IMPORT
#endif
