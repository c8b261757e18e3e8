// Loading fontconfig's configuration (reading and parsing its XML files, mapping its
// caches) is the largest part of the first font a process realises. A short-lived
// process that will draw text starts the loading on a thread of its own as soon as it
// can, so that it runs beside Qt's start and the reading of the galaxy; the first font
// waits for it. Fontconfig is safe against concurrent callers, but one that came while
// the loading ran would load the whole configuration again instead of waiting.
#pragma once

namespace platform {

// Starts loading the configuration on a thread, once a process. Call it after the
// environment is set: fontconfig reads it meanwhile, and setenv beside getenv is a race.
void StartLoadingFontConfig();

// Returns once the loading that StartLoadingFontConfig began has ended: at once when it
// has, or when none was begun.
void AwaitFontConfig();

} // namespace platform
