/*
 * Exports marked symbols when MCADGPS_LIBRARY is defined, otherwise imports them.
 */
#pragma once

#include <QtGlobal>

#ifdef MCADGPS_LIBRARY
#define MCADGPS_EXPORT Q_DECL_EXPORT
#else
#define MCADGPS_EXPORT Q_DECL_IMPORT
#endif
