#include "toolbox/prepare_save.h"

#include "model/galaxy_name.h"

#include <cstring>

namespace {

// The name the info bar would show: the one loaded, or the default name.
void ShownGalaxyName(char* pBuf, int16_t cbBuf) {
    char szName[GALAXY_NAME_BUFFER];
    std::strncpy(pBuf, GetGalaxyName(szName), size_t(cbBuf - 1));
    pBuf[cbBuf - 1] = 0;
}

} // namespace

SAVE_PREPARATION PrepareSave(CHECKSUM_RULE rule) {
    SetGalaxyNameSource(ShownGalaxyName);
    SAVE_STEPS steps;
    steps.rule = rule;
    const SAVE_PREPARATION prepared = PrepareGalaxySave(steps);
    SetGalaxyNameSource(nullptr);
    return prepared;
}
