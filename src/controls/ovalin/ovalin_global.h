/*
 * Marks the control's symbols as exported while building its library and as imported elsewhere.
 */
#pragma once

#include <QtGlobal>

#if defined(OVALIN_LIBRARY)
#define OVALIN_EXPORT Q_DECL_EXPORT
#else
#define OVALIN_EXPORT Q_DECL_IMPORT
#endif
