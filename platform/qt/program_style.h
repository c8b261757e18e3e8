// The look that every widget of the program shares.
#pragma once

namespace platform {

// Makes the program's style (the default one with the program's own ways) the style of
// every widget; menu bars made before it do not follow it.
void InstallProgramStyle();

} // namespace platform
