// The program's resources, compiled from resources/zenorama.rc at build time: the menu and
// icon "Zenorama", the cursor "Circle" and the dialog templates. The instance handle of
// the program carries this table.
#pragma once

#include "platform/resource.h"

const platform::ResourceTable& ZenoramaResources();
