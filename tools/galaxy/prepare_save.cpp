/*
 * Stores the name GetGalaxyName returns, then has the names in hPlanets ordered.
 */
#include "prepare_save.h"

#include "model/galaxy.h"
#include "model/galaxy_name.h"
#include "model/name_placement.h"

void PrepareSave() {
    char szName[GALAXY_NAME_BUFFER];
    StoreGalaxyName(GetGalaxyName(szName));
    OrderPlanetNames(hPlanets);
}
