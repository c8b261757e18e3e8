/*
 * Defines the shared unsaved-edits flag, false until an edit sets it.
 */
#include "model/modified.h"

bool bGalaxyModified = false;
